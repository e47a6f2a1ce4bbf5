#include "assets/Json.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

namespace assets::json {

void* Arena::grow(size_t bytes, size_t align) {
    // A free chunk left by a release first, then a new one.
    for (size_t i = next_ ? current_ + 1 : 0; i < chunks_.size(); ++i) {
        if (chunks_[i].size < bytes + align) continue;
        current_ = i;
        next_ = chunks_[i].data.get();
        left_ = chunks_[i].size;
        return allocate(bytes, align);
    }
    size_t size = std::max(chunkSize_, bytes + align);
    chunks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
    current_ = chunks_.size() - 1;
    next_ = chunks_.back().data.get();
    left_ = size;
    if (chunkSize_ < 4 * 1024 * 1024) chunkSize_ *= 2;
    return allocate(bytes, align);
}

void Arena::release(const Mark& m) {
    // What was released is poisoned for the address sanitizer, so that a value kept past
    // its release is caught although the room is used again.
    if (next_) {
        size_t from = m.next ? m.chunk : 0;
        for (size_t i = from; i < chunks_.size(); ++i) {
            char* begin = chunks_[i].data.get();
            char* start = i == from && m.next ? m.next : begin;
            ASAN_POISON_MEMORY_REGION(start, chunks_[i].size - static_cast<size_t>(start - begin));
        }
    }
    current_ = m.chunk;
    next_ = m.next;
    left_ = m.left;
}

std::string_view Arena::copy(std::string_view s) {
    if (s.empty()) return {};
    char* p = static_cast<char*>(allocate(s.size(), 1));
    std::memcpy(p, s.data(), s.size());
    return {p, s.size()};
}

const Node* Node::find(std::string_view key) const {
    if (type != Type::Object) return nullptr;
    for (uint32_t i = 0; i < count; ++i)
        if (items[2 * i].text() == key) return &items[2 * i + 1];
    return nullptr;
}

namespace {
const Node* copyNodes(Arena& a, const Node* from, size_t n) {
    if (n == 0) return nullptr;
    auto* out = static_cast<Node*>(a.allocate(n * sizeof(Node), alignof(Node)));
    std::memcpy(static_cast<void*>(out), from, n * sizeof(Node));
    return out;
}
}  // namespace

Node Node::makeArray(Arena& a, const std::vector<Node>& items) {
    Node n;
    n.type = Type::Array;
    n.count = static_cast<uint32_t>(items.size());
    n.items = copyNodes(a, items.data(), items.size());
    return n;
}

Node Node::makeObject(Arena& a, const std::vector<Node>& keysAndValues) {
    Node n;
    n.type = Type::Object;
    n.count = static_cast<uint32_t>(keysAndValues.size() / 2);
    n.items = copyNodes(a, keysAndValues.data(), n.count * 2);
    return n;
}

Node copyTree(const Node& n, Arena& a) {
    Node out = n;
    if (n.isString()) {
        out.chars = a.copy(n.text()).data();
    } else if (n.isArray() || n.isObject()) {
        size_t count = n.isObject() ? 2 * n.count : n.count;
        if (count == 0) return out;
        auto* items = static_cast<Node*>(a.allocate(count * sizeof(Node), alignof(Node)));
        for (size_t i = 0; i < count; ++i) items[i] = copyTree(n.items[i], a);
        out.items = items;
    }
    return out;
}

size_t treeBytes(const Node& n) {
    if (n.isString()) return n.count;
    if (!n.isArray() && !n.isObject()) return 0;
    size_t count = n.isObject() ? 2 * n.count : n.count;
    if (count == 0) return 0;
    size_t bytes = count * sizeof(Node) + alignof(Node) - 1;  // and its padding after a text
    for (size_t i = 0; i < count; ++i) bytes += treeBytes(n.items[i]);
    return bytes;
}

bool Node::operator==(const Node& o) const {
    if (type != o.type) return false;
    switch (type) {
        case Type::Null:
            return true;
        case Type::Bool:
            return flag == o.flag;
        case Type::Number:
            return number == o.number;
        case Type::String:
            return text() == o.text();
        case Type::Array:
        case Type::Object: {
            if (count != o.count) return false;
            size_t n = type == Type::Object ? 2 * count : count;
            for (size_t i = 0; i < n; ++i)
                if (!(items[i] == o.items[i])) return false;
            return true;
        }
    }
    return false;
}

void appendPointerStep(std::string& out, std::string_view key) {
    out += '/';
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
}

std::string Where::pointer() const {
    std::vector<const Where*> chain;
    for (const Where* w = this; w; w = w->up) chain.push_back(w);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Where* w = *it;
        if (!w->up)
            out += w->base;
        else if (w->index >= 0)
            out += '/' + std::to_string(w->index);
        else
            appendPointerStep(out, w->key);
    }
    return out;
}

namespace {

// Builds the tree straight from the parser's events. The members of every open container
// wait on one scratch stack and are copied into the arena once it closes, so a container
// takes one allocation of its final size.
class TreeBuilder {
public:
    TreeBuilder(ParseResult& r, Arena& a) : result_(r), arena_(a) {}

    bool null() { return put(Node{}); }
    bool boolean(bool b) { return put(Node::makeBool(b)); }
    bool number_integer(int64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_unsigned(uint64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_float(double v, const std::string&) { return put(Node::makeNumber(v)); }
    bool string(std::string& s) { return put(Node::makeString(arena_.copy(s))); }
    bool binary(nlohmann::json::binary_t&) { return put(Node{}); }

    bool start_object(std::size_t) { return open(Node::Type::Object); }
    bool key(std::string& k) {
        scratch_.push_back(Node::makeString(arena_.copy(k)));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Node::Type::Array); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 7: syntax error ..."
        int line = 0, column = 0;
        auto at = what.find("line ");
        if (at != std::string::npos && std::sscanf(what.c_str() + at, "line %d, column %d", &line, &column) != 2)
            line = column = 0;
        auto colon = what.find(": ", at == std::string::npos ? 0 : at);
        result_.error = colon == std::string::npos ? what : what.substr(colon + 2);
        result_.line = line;
        result_.column = column;
        if (line == 0) {
            result_.line = 1;
            result_.column = static_cast<int>(position);
        }
        return false;
    }

private:
    static constexpr size_t kMaxDepth = 200;

    struct Open {
        Node::Type type;
        size_t from;
    };

    bool put(const Node& n) {
        if (open_.empty())
            root_ = n;
        else
            scratch_.push_back(n);
        return true;
    }
    bool open(Node::Type t) {
        // Readers walk values recursively; no asset nests anywhere near this deep.
        if (open_.size() >= kMaxDepth) {
            result_.error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        open_.push_back({t, scratch_.size()});
        return true;
    }
    bool close() {
        Open o = open_.back();
        open_.pop_back();
        Node n;
        n.type = o.type;
        size_t len = scratch_.size() - o.from;
        n.count = static_cast<uint32_t>(o.type == Node::Type::Object ? len / 2 : len);
        n.items = copyNodes(arena_, scratch_.data() + o.from, len);
        scratch_.resize(o.from);
        return put(n);
    }

public:
    Node root_;

private:
    ParseResult& result_;
    Arena& arena_;
    std::vector<Open> open_;
    std::vector<Node> scratch_;
};

}  // namespace

ParseResult parse(std::string_view text) {
    ParseResult r;
    r.doc = std::make_unique<Document>();
    TreeBuilder b(r, r.doc->arena);
    try {
        r.ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        r.ok = false;
        if (r.error.empty()) r.error = e.what();
    }
    if (r.ok)
        r.doc->root = b.root_;
    else if (r.error.empty())
        r.error = "unreadable JSON";
    return r;
}

const char* typeName(const Node& n) {
    switch (n.type) {
        case Node::Type::Null:
            return "null";
        case Node::Type::Bool:
            return "a boolean";
        case Node::Type::Number:
            return "a number";
        case Node::Type::String:
            return "a string";
        case Node::Type::Array:
            return "an array";
        case Node::Type::Object:
            return "an object";
    }
    return "?";
}

std::string brief(const Node& n) {
    switch (n.type) {
        case Node::Type::Null:
            return "null";
        case Node::Type::Bool:
            return n.flag ? "true" : "false";
        case Node::Type::Number: {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, n.number);
            return std::string(buf, res.ptr);
        }
        case Node::Type::String: {
            std::string_view t = n.text();
            std::string s(t.size() > 40 ? t.substr(0, 37) : t);
            if (t.size() > 40) s += "...";
            return "\"" + s + "\"";
        }
        case Node::Type::Array:
            return "an array";
        case Node::Type::Object:
            return "an object";
    }
    return "?";
}

}  // namespace assets::json
