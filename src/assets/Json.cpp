#include "assets/Json.hpp"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace assets::json {

const Node* Node::find(std::string_view key) const {
    if (type != Type::Object) return nullptr;
    for (size_t i = 0; i + 1 < kids.size(); i += 2)
        if (kids[i].text == key) return &kids[i + 1];
    return nullptr;
}

Node Node::makeNumber(double v) {
    Node n;
    n.type = Type::Number;
    n.number = v;
    return n;
}

Node Node::makeString(std::string s) {
    Node n;
    n.type = Type::String;
    n.text = std::move(s);
    return n;
}

Node Node::makeBool(bool b) {
    Node n;
    n.type = Type::Bool;
    n.flag = b;
    return n;
}

void Node::addMember(std::string key, Node value) {
    type = Type::Object;
    kids.push_back(makeString(std::move(key)));
    kids.push_back(std::move(value));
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
            return text == o.text;
        case Type::Array:
        case Type::Object:
            return kids == o.kids;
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
        if (!w->up) {
            out += w->base;
            continue;
        }
        if (w->index >= 0)
            out += '/' + std::to_string(w->index);
        else
            appendPointerStep(out, w->key);
    }
    return out;
}

namespace {

// Builds the tree straight from the parser's events, without a DOM in between.
class TreeBuilder {
public:
    explicit TreeBuilder(ParseResult& r) : result_(r) {}

    bool null() { return put(Node{}); }
    bool boolean(bool b) { return put(Node::makeBool(b)); }
    bool number_integer(int64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_unsigned(uint64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_float(double v, const std::string&) { return put(Node::makeNumber(v)); }
    bool string(std::string& s) { return put(Node::makeString(std::move(s))); }
    bool binary(nlohmann::json::binary_t&) { return put(Node{}); }

    bool start_object(std::size_t) { return open(Node::Type::Object); }
    bool key(std::string& k) {
        size_t from = open_.back().from;
        for (size_t i = from; i + 1 < scratch_.size(); i += 2)
            if (scratch_[i].text == k) {
                std::string p = pointerHere();
                appendPointerStep(p, k);
                result_.duplicateKeys.push_back(std::move(p));
                break;
            }
        scratch_.push_back(Node::makeString(std::move(k)));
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
        if (at != std::string::npos) std::sscanf(what.c_str() + at, "line %d, column %d", &line, &column);
        auto colon = what.find(": ", at == std::string::npos ? 0 : at);
        result_.error = colon == std::string::npos ? what : what.substr(colon + 2);
        result_.line = line;
        result_.column = column;
        if (line == 0) result_.column = static_cast<int>(position);
        return false;
    }

private:
    // The members of every open container wait on one scratch stack and move into their
    // container once it closes, so each container allocates once, at its final size.
    struct Open {
        Node::Type type;
        size_t from;
    };

    bool put(Node n) {
        if (open_.empty())
            result_.root = std::move(n);
        else
            scratch_.push_back(std::move(n));
        return true;
    }
    bool open(Node::Type t) {
        open_.push_back({t, scratch_.size()});
        return true;
    }
    bool close() {
        Open o = open_.back();
        open_.pop_back();
        Node n;
        n.type = o.type;
        n.kids.reserve(scratch_.size() - o.from);
        for (size_t i = o.from; i < scratch_.size(); ++i) n.kids.push_back(std::move(scratch_[i]));
        scratch_.resize(o.from);
        return put(std::move(n));
    }
    // The pointer of the innermost open container.
    std::string pointerHere() const {
        std::string p;
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Open& parent = open_[i];
            size_t end = open_[i + 1].from;  // the child's members start here
            if (parent.type == Node::Type::Object)
                appendPointerStep(p, scratch_[end - 1].text);
            else
                p += '/' + std::to_string(end - parent.from);
        }
        return p;
    }

    std::vector<Open> open_;
    std::vector<Node> scratch_;
    ParseResult& result_;
};

}  // namespace

ParseResult parse(std::string_view text) {
    ParseResult r;
    TreeBuilder b(r);
    try {
        r.ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        r.ok = false;
        if (r.error.empty()) r.error = e.what();
    }
    if (!r.ok && r.error.empty()) r.error = "unreadable JSON";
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
            std::string s = n.text.size() > 40 ? n.text.substr(0, 37) + "..." : n.text;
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
