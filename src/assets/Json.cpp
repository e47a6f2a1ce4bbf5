/*
 * Turns JSON text into a tree of nodes whose texts and member arrays lie in the arena of the
 * returned document, so the tree lives no longer than that document. parse() first runs a strict
 * hand-written reader; whatever that refuses is read again from the start by nlohmann's parser,
 * which has the last word and supplies the error and its place. The same strict grammar drives a
 * quicker pass that only lists the names and classes of symbols and builds no tree. Around these
 * stand helpers that copy, compare, measure and describe nodes.
 */
#include "assets/Json.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

namespace assets::json {

// Makes a chunk with enough room the current one and then repeats the allocation there. Asking for
// `bytes + align` leaves room for the padding, wherever the chunk happens to start.
void* Arena::grow(size_t bytes, size_t align) {
    // A free chunk left by a release first, then a new one.
    for (size_t i = next_ ? current_ + 1 : 0; i < chunks_.size(); ++i) {
        // The search starts after the current chunk, because those before it are in use. A chunk
        // that is too small is passed over.
        if (chunks_[i].size < bytes + align) continue;
        current_ = i;
        next_ = chunks_[i].data.get();
        left_ = chunks_[i].size;
        return allocate(bytes, align);
    }
    // A request larger than the usual chunk gets a chunk of its own size.
    size_t size = std::max(chunkSize_, bytes + align);
    // The memory is left uninitialised. When the vector of chunks grows, only the owning pointers
    // move, so addresses handed out earlier stay valid.
    chunks_.push_back({std::make_unique_for_overwrite<char[]>(size), size});
    current_ = chunks_.size() - 1;
    next_ = chunks_.back().data.get();
    left_ = size;
    // Doubling keeps the number of chunks low for large texts and stops once 4 MiB is reached: 1,
    // 2, 4, then 4 again.
    if (chunkSize_ < 4 * 1024 * 1024) chunkSize_ *= 2;
    return allocate(bytes, align);
}

// Goes back to a mark: what was allocated after it may no longer be used, and what came before
// stays. The chunks are kept, so that grow() can hand them out again.
void Arena::release(const Mark& m) {
    // What was released is poisoned for the address sanitizer, so that a value kept past
    // its release is caught although the room is used again.
    if (next_) {
        // A mark without a position was taken before any chunk was in use, so everything from the
        // first chunk on is released.
        size_t from = m.next ? m.chunk : 0;
        for (size_t i = from; i < chunks_.size(); ++i) {
            char* begin = chunks_[i].data.get();
            char* start = i == from && m.next ? m.next : begin;
            // In the mark's own chunk only the room after the mark is released; the chunks behind
            // it are released whole.
            ASAN_POISON_MEMORY_REGION(start, chunks_[i].size - static_cast<size_t>(start - begin));
        }
    }
    current_ = m.chunk;
    next_ = m.next;
    left_ = m.left;
}

// The copy has no terminating zero, so it must be used with its length. An empty text takes no
// room and gives a null pointer.
std::string_view Arena::copy(std::string_view s) {
    if (s.empty()) return {};
    char* p = static_cast<char*>(allocate(s.size(), 1));
    std::memcpy(p, s.data(), s.size());
    return {p, s.size()};
}

const Node* Node::find(std::string_view key) const {
    if (type != Type::Object) return nullptr;
    // An object's items alternate, the key at 2 * i and its value at 2 * i + 1, and `count` is the
    // number of pairs. The search is linear, and of duplicate keys the first wins; the scanner
    // below keeps to the same rule.
    for (uint32_t i = 0; i < count; ++i)
        if (sameText(items[2 * i].text(), key)) return &items[2 * i + 1];
    return nullptr;
}

namespace {
// Copies the nodes byte for byte, but not the texts and arrays they point to, which must live at
// least as long as the copy. For no nodes the result is null and memcpy is not called, as `from`
// may then be null.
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
    // The vector alternates keys and values. Half its size is rounded down, so five nodes make two
    // pairs and the fifth is not copied.
    n.count = static_cast<uint32_t>(keysAndValues.size() / 2);
    n.items = copyNodes(a, keysAndValues.data(), n.count * 2);
    return n;
}

// A deep copy: texts and members are all taken over into `a`, so the result no longer depends on
// the arena of the source. It calls itself once per level of nesting.
Node copyTree(const Node& n, Arena& a) {
    Node out = n;
    if (n.isString()) {
        out.chars = a.copy(n.text()).data();
    } else if (n.isArray() || n.isObject()) {
        size_t count = n.isObject() ? 2 * n.count : n.count;
        // An empty container has no members to copy and needs no room.
        if (count == 0) return out;
        auto* items = static_cast<Node*>(a.allocate(count * sizeof(Node), alignof(Node)));
        for (size_t i = 0; i < count; ++i) items[i] = copyTree(n.items[i], a);
        out.items = items;
    }
    return out;
}

// Room that copyTree() needs for this node, counting the worst padding for each array. If a node
// took 16 bytes aligned to 8, the array ["ab", 1] would count 2 * 16 + 7 for its items and 2 for
// the text, 41 in all. The node itself is not counted, since it is returned by value.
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
            // Keys are compared as items like the values, so order matters: {"a":1,"b":2} and
            // {"b":2,"a":1} are not equal.
            size_t n = type == Type::Object ? 2 * count : count;
            for (size_t i = 0; i < n; ++i)
                if (!(items[i] == o.items[i])) return false;
            return true;
        }
    }
    return false;
}

// Adds one step of a JSON Pointer, where '~' and '/' inside a key have to be escaped: the key
// "a/b~c" becomes "/a~1b~0c". Each character is looked at once, so the '~' of an escape is not
// escaped again.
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

// The links lead from the innermost place outwards, while the text begins at the root, so they are
// collected first and read backwards. A base of "/symbols", then index 3, then the key "name"
// gives "/symbols/3/name". All the links have to be alive during the call.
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
    // Texts and arrays go into the arena given here. The methods below are called by the parser,
    // and one that returns false stops it.
    TreeBuilder(ParseResult& r, Arena& a) : result_(r), arena_(a) {}

    bool null() { return put(Node{}); }
    bool boolean(bool b) { return put(Node::makeBool(b)); }
    // Numbers are held as doubles, so integers beyond 2^53 may be rounded.
    bool number_integer(int64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_unsigned(uint64_t v) { return put(Node::makeNumber(static_cast<double>(v))); }
    bool number_float(double v, const std::string&) { return put(Node::makeNumber(v)); }
    // The string belongs to the parser, so its text is copied before the node refers to it.
    bool string(std::string& s) { return put(Node::makeString(arena_.copy(s))); }
    // JSON text has no binary values; the parser's interface asks for the method all the same.
    bool binary(nlohmann::json::binary_t&) { return put(Node{}); }

    bool start_object(std::size_t) { return open(Node::Type::Object); }
    bool key(std::string& k) {
        // A key goes straight onto the scratch stack and its value lands right behind it, which
        // gives the alternating order that objects need.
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
        // The search starts at the line number, so a colon earlier in the message is not taken for
        // the one before the text. The message above is cut to "syntax error ...".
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

    // `from` is the height of the scratch stack when the container opened; what lies above it
    // belongs to the container.
    struct Open {
        Node::Type type;
        size_t from;
    };

    bool put(const Node& n) {
        // A value outside all containers is the document itself.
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
    // For [1,[2,3]] the outer array opens at 0 and the inner at 1. When the inner closes, the
    // stack holds three nodes: two are copied to the arena, the stack shrinks to one, and the
    // finished array is pushed as the second member of the outer.
    bool close() {
        Open o = open_.back();
        open_.pop_back();
        Node n;
        n.type = o.type;
        size_t len = scratch_.size() - o.from;
        n.count = static_cast<uint32_t>(o.type == Node::Type::Object ? len / 2 : len);
        n.items = copyNodes(arena_, scratch_.data() + o.from, len);
        // The stack shrinks before put(), so that the finished container lands where its first
        // member stood.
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

ParseResult parseByLibrary(std::string_view text) {
    ParseResult r;
    // The document exists before the builder, which keeps a reference to its arena. It is returned
    // on failure too, with its root never assigned.
    r.doc = std::make_unique<Document>();
    TreeBuilder b(r, r.doc->arena);
    try {
        r.ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b, nlohmann::json::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        r.ok = false;
        // An error that the builder has already noted, such as nesting too deep, is not
        // overwritten.
        if (r.error.empty()) r.error = e.what();
    }
    if (r.ok)
        r.doc->root = b.root_;
    else if (r.error.empty())
        r.error = "unreadable JSON";
    return r;
}

namespace {

// JSON text read more strictly than the parser reads it: what this does not take for
// certain (odd escapes, huge numbers, deep nesting, any error) the parser has to judge,
// so that the quick passes below and the parser never disagree on what parses.
class StrictText {
protected:
    // Keeps pointers into the text, which has to outlive the reader. In the methods below false
    // means "not certain" rather than "wrong"; p_ may then stand anywhere, so the whole pass has
    // to be given up.
    explicit StrictText(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Well below the parser's own limit, so that nesting near it is the parser's to judge.
    static constexpr int kMaxDepth = 150;
    // Numbers this short cannot overflow a double, which the parser would refuse.
    static constexpr int kMaxDigits = 200, kMaxExponentDigits = 2;

    // Whitespace and comments, as the parser skips them.
    bool space() {
        while (p_ != end_) {
            char c = *p_;
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++p_;
            } else if (c == '/') {
                if (end_ - p_ < 2) return false;
                if (p_[1] == '/') {
                    p_ += 2;
                    while (p_ != end_ && *p_ != '\n' && *p_ != '\r') {
                        // A zero byte inside a comment is left for the parser to judge.
                        if (*p_ == '\0') return false;
                        ++p_;
                    }
                } else if (p_[1] == '*') {
                    // Moves past both opening characters first, so that the opening star cannot
                    // serve as the closing one as well.
                    p_ += 2;
                    for (;;) {
                        if (p_ == end_ || *p_ == '\0') return false;
                        if (*p_ == '*' && p_ + 1 != end_ && p_[1] == '/') break;
                        ++p_;
                    }
                    p_ += 2;
                } else {
                    return false;
                }
            } else {
                return true;
            }
        }
        // The end of the text is no failure here; callers that need another character test for it
        // themselves.
        return true;
    }

    template <class Member>
    bool object(Member&& member) {
        // Starts at '{' and ends past '}'. `member` is called with p_ on the first character of
        // the value and has to leave it right behind the value. The depth is lowered again only on
        // success, since a failure ends the pass.
        if (++depth_ > kMaxDepth) return false;
        ++p_;
        if (!space() || p_ == end_) return false;
        if (*p_ == '}') {
            ++p_, --depth_;
            return true;
        }
        for (;;) {
            std::string_view key;
            if (p_ == end_ || *p_ != '"' || !keyText(key)) return false;
            if (!space() || p_ == end_ || *p_ != ':') return false;
            ++p_;
            if (!space() || p_ == end_) return false;
            // The key may live in key_, which the member's own keys overwrite: members look
            // at it before they scan any further.
            if (!member(key)) return false;
            if (!space() || p_ == end_) return false;
            if (*p_ == '}') break;
            if (*p_ != ',') return false;
            ++p_;
            // The next round insists on a key, so a comma before '}' is refused: {"a":1,} is not
            // accepted.
            if (!space()) return false;
        }
        ++p_, --depth_;
        return true;
    }

    template <class Element>
    bool array(Element&& element) {
        // Works as object() does, with `element` called on the first character of each value.
        if (++depth_ > kMaxDepth) return false;
        ++p_;
        if (!space() || p_ == end_) return false;
        if (*p_ == ']') {
            ++p_, --depth_;
            return true;
        }
        for (;;) {
            if (!element()) return false;
            if (!space() || p_ == end_) return false;
            if (*p_ == ']') break;
            if (*p_ != ',') return false;
            ++p_;
            // `element` looks at *p_ straight away, so there has to be a character left. In [1,]
            // that character is ']', which no value starts with.
            if (!space() || p_ == end_) return false;
        }
        ++p_, --depth_;
        return true;
    }

    // A key at its opening quote: a view of the text, or of key_ when it has escapes.
    bool keyText(std::string_view& out) {
        // A plain ASCII key without escapes, the usual case, is returned without a copy. p_ has
        // not moved while looking, so anything else is read again from the opening quote.
        const char* from = p_ + 1;
        const char* q = from;
        while (q != end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
               static_cast<unsigned char>(*q) < 0x80)
            ++q;
        if (q != end_ && *q == '"') {
            out = std::string_view(from, static_cast<size_t>(q - from));
            p_ = q + 1;
            return true;
        }
        if (!string(&key_)) return false;
        // This view holds only until the next key that needs key_; whoever needs the text longer
        // has to copy it.
        out = key_;
        return true;
    }

    // A string at its opening quote; its text goes to `out` unless that is null.
    bool string(std::string* out) {
        if (out) out->clear();
        ++p_;
        for (;;) {
            // Runs of plain ASCII are appended in one piece; only quotes, escapes, control
            // characters and other bytes are handled one at a time.
            const char* from = p_;
            while (p_ != end_) {
                auto c = static_cast<unsigned char>(*p_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++p_;
            }
            if (out) out->append(from, p_);
            if (p_ == end_) return false;
            auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON does not allow raw control characters inside a string.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (end_ - p_ < 2) return false;
                char e = p_[1], plain;
                switch (e) {
                    case '"':
                    case '\\':
                    case '/':
                        plain = e;
                        break;
                    case 'b':
                        plain = '\b';
                        break;
                    case 'f':
                        plain = '\f';
                        break;
                    case 'n':
                        plain = '\n';
                        break;
                    case 'r':
                        plain = '\r';
                        break;
                    case 't':
                        plain = '\t';
                        break;
                    default:  // \u escapes and surrogate pairs are the parser's
                        return false;
                }
                if (out) *out += plain;
                p_ += 2;
                continue;
            }
            size_t n = utf8(p_);
            if (n == 0) return false;
            if (out) out->append(p_, n);
            p_ += n;
        }
    }

    // The length of the well-formed UTF-8 sequence at `s`, or 0.
    size_t utf8(const char* s) const {
        // Past the end of the text a byte reads as 0, which fits none of the ranges, so a sequence
        // that is cut off gives 0.
        auto at = [&](size_t i) { return s + i < end_ ? static_cast<unsigned char>(s[i]) : 0u; };
        auto in = [](unsigned v, unsigned lo, unsigned hi) { return v >= lo && v <= hi; };
        unsigned c = at(0), c1 = at(1);
        if (in(c, 0xC2, 0xDF)) return in(c1, 0x80, 0xBF) ? 2 : 0;
        if (in(c, 0xE0, 0xEF)) {
            // The second byte has narrower bounds after E0, where lower values would be an
            // overlong form, and after ED, where higher ones would encode surrogates.
            unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            return in(c1, lo, hi) && in(at(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (in(c, 0xF0, 0xF4)) {
            // After F0 lower values would again be overlong, and after F4 higher ones would lie
            // beyond U+10FFFF.
            unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            return in(c1, lo, hi) && in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // What follows the word is not looked at: in "truex" the word fits, and the caller then fails
    // on the 'x', where it needs a comma, a closing bracket or the end.
    bool word(std::string_view w) {
        if (static_cast<size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    // A number's text, checked; `integral` tells whether it has neither fraction nor exponent.
    bool number(bool* integral = nullptr) {
        auto digit = [&] { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; };
        auto digits = [&] {
            const char* from = p_;
            while (digit()) ++p_;
            return p_ - from;
        };
        if (p_ != end_ && *p_ == '-') ++p_;
        if (!digit()) return false;
        // Counts digits, not their value. "-12.50e3" has 2 + 2 = 4 of them and one exponent digit
        // and is accepted, while "1e100" has three exponent digits and is left to the parser.
        long mantissa = 0;
        // A leading zero stands alone: "012" ends after the 0, and the caller then refuses the 1.
        if (*p_ == '0')
            ++p_, mantissa = 1;
        else
            mantissa = digits();
        if (integral) *integral = p_ == end_ || (*p_ != '.' && *p_ != 'e' && *p_ != 'E');
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            long fraction = digits();
            if (fraction == 0) return false;
            mantissa += fraction;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            long exponent = digits();
            if (exponent == 0 || exponent > kMaxExponentDigits) return false;
        }
        // With 200 digits and an exponent of 99 the value stays below 10^299, well under the
        // largest double of about 1.8 * 10^308.
        return mantissa <= kMaxDigits;
    }

    const char* p_;
    const char* end_;
    int depth_ = 0;
    std::string key_;
};

// A skipping pass that keeps only the symbols' names.
class SymbolScanner : StrictText {
public:
    explicit SymbolScanner(std::string_view text) : StrictText(text) {}

    // Lists the objects in the top-level "symbols" array. The answer is certain only if the whole
    // text was read, to its last character; `out` may hold some entries even when it is not.
    Scan run(std::vector<Listed>& out) {
        if (!space() || p_ == end_) return Scan::Unsure;
        bool listed = false;
        if (*p_ == '{') {
            bool seen = false;
            if (!object([&](std::string_view key) {
                    // Only the first "symbols" key counts, as with Node::find(). If its value is
                    // not an array, there is no list, whatever a later duplicate holds.
                    if (key != "symbols" || seen) return value();
                    seen = true;
                    if (*p_ != '[') return value();
                    listed = true;
                    // Elements that are not objects are skipped and get no entry.
                    return array([&] { return *p_ == '{' ? symbol(out) : value(); });
                }))
                return Scan::Unsure;
        } else if (!value()) {
            return Scan::Unsure;
        }
        if (!space() || p_ != end_) return Scan::Unsure;
        return listed ? Scan::Listed : Scan::NoList;
    }

private:
    bool symbol(std::vector<Listed>& out) {
        // The entry is added before anything is known, so a symbol without a name is listed too,
        // with the name unset. The reference holds because `out` does not grow again until this
        // symbol is read.
        Listed& l = out.emplace_back();
        bool name = false, cls = false;
        return object([&](std::string_view key) {
            std::optional<std::string>* keep = nullptr;
            if (key == "name" && !name)
                name = true, keep = &l.name;
            else if (key == "class" && !cls)
                cls = true, keep = &l.className;
            // A key is used up by its first appearance even when its value is not a string:
            // {"name":5,"name":"x"} leaves the name unset, which is also what find() leads to.
            if (!keep || *p_ != '"') return value();
            std::string text;
            if (!string(&text)) return false;
            *keep = std::move(text);
            return true;
        });
    }

    // At a value's first character (after space()); leaves p_ past it.
    bool value() {
        // Needs p_ to be before the end. Anything that starts no other kind of value goes to
        // number(), which refuses it if it is not one.
        switch (*p_) {
            case '{':
                return object([&](std::string_view) { return value(); });
            case '[':
                return array([&] { return value(); });
            case '"':
                return string(nullptr);
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                return number();
        }
    }

};

// The whole tree, built as the parser's events would build it.
class TreeParser : StrictText {
public:
    TreeParser(std::string_view text, Arena& arena) : StrictText(text), arena_(arena) {}

    // `root` may be used only if this returns true. Text left over after the value makes it fail;
    // space and comments do not.
    bool run(Node& root) {
        if (!space() || p_ == end_ || !value(root)) return false;
        return space() && p_ == end_;
    }

private:
    bool value(Node& out) {
        switch (*p_) {
            case '{':
            case '[': {
                bool isObject = *p_ == '{';
                size_t from = scratch_.size();
                // Members wait on the scratch stack, by index: inner values grow it.
                auto element = [&] {
                    // The value is read into a local and pushed when complete: reading it can make
                    // the scratch stack move, and by then its own members are off the stack again.
                    Node v;
                    if (!value(v)) return false;
                    scratch_.push_back(v);
                    return true;
                };
                bool ok = isObject ? object([&](std::string_view key) {
                    // The key is copied before its value is read, since a key inside that value
                    // may overwrite key_.
                    scratch_.push_back(Node::makeString(arena_.copy(key)));
                    return element();
                })
                                   : array(element);
                // The stack is not cleaned up, as the whole pass ends here.
                if (!ok) return false;
                size_t len = scratch_.size() - from;
                out = Node{};
                out.type = isObject ? Node::Type::Object : Node::Type::Array;
                out.count = static_cast<uint32_t>(isObject ? len / 2 : len);
                out.items = copyNodes(arena_, scratch_.data() + from, len);
                scratch_.resize(from);
                return true;
            }
            case '"': {
                std::string_view text;
                // Values are read like keys, so a plain string goes from the text to the arena
                // without a copy in between.
                if (!keyText(text)) return false;
                out = Node::makeString(arena_.copy(text));
                return true;
            }
            case 't':
                out = Node::makeBool(true);
                return word("true");
            case 'f':
                out = Node::makeBool(false);
                return word("false");
            case 'n':
                out = Node{};
                return word("null");
            default: {
                const char* from = p_;
                bool integral = false;
                // The grammar is checked first because std::from_chars follows its own, which also
                // takes words such as "inf" and "nan". It then has to stop exactly where number()
                // did.
                if (!number(&integral)) return false;
                double d = 0;
                auto res = std::from_chars(from, p_, d);
                if (res.ec != std::errc() || res.ptr != p_) return false;
                // The parser reads "-0" as the integer 0.
                if (integral && d == 0) d = 0;
                // Of the zeros, "-0" has lost its sign by now while "-0.0" keeps it. The two
                // compare equal, but brief() would write them differently.
                out = Node::makeNumber(d);
                return true;
            }
        }
    }

    Arena& arena_;
    std::vector<Node> scratch_;
};

}  // namespace

ParseResult parse(std::string_view text) {
    ParseResult r;
    r.doc = std::make_unique<Document>();
    if (TreeParser(text, r.doc->arena).run(r.doc->root)) {
        r.ok = true;
        return r;
    }
    // Broken or odd: the library's parser says where and why.
    return parseByLibrary(text);
}

// `out` has entries only when the answer is Listed; names gathered before the scanner gave up are
// thrown away.
Scan scanSymbols(std::string_view text, std::vector<Listed>& out) {
    out.clear();
    Scan s = SymbolScanner(text).run(out);
    if (s != Scan::Listed) out.clear();
    return s;
}

bool listSymbols(std::string_view text, std::vector<Listed>& out) {
    Scan quick = scanSymbols(text, out);
    // Both certain answers end here, and only an unsure one costs a full parse. True means that
    // there is a list, which may be empty.
    if (quick != Scan::Unsure) return quick == Scan::Listed;
    ParseResult parsed = parse(text);
    const Node* symbols = parsed.ok && parsed.doc->root.isObject() ? parsed.doc->root.find("symbols") : nullptr;
    // One answer for text that does not parse, a root that is no object, and "symbols" missing or
    // not an array; `out` is empty in each case.
    if (!symbols || !symbols->isArray()) return false;
    for (const Node& s : *symbols) {
        if (!s.isObject()) continue;
        // Gives the same entries as the scanner: one for each object, with what is missing or not
        // a string left unset. The texts are copied because the parsed document ends with this
        // call.
        Listed& l = out.emplace_back();
        if (const Node* n = s.find("name"); n && n->isString()) l.name = std::string(n->text());
        if (const Node* c = s.find("class"); c && c->isString()) l.className = std::string(c->text());
    }
    return true;
}

// The words carry their article so that they fit into a sentence of a message.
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
            // std::to_chars writes the shortest text that reads back as the same double, at most
            // 24 characters, so the buffer is large enough.
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, n.number);
            return std::string(buf, res.ptr);
        }
        case Node::Type::String: {
            std::string_view t = n.text();
            // A text of more than 40 bytes is cut to 37 and gets three dots, so 40 is the most
            // that stands between the quotes.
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
