#pragma once

// The asset loader's view of a JSON file: a compact tree that keeps every object member
// in the order written, so that parameters keep their declared order and a member given
// twice can be reported (a plain JSON map would silently keep one of them). Nodes and
// their texts live in an arena, so the tree of a large file is built and dropped in a few
// big allocations.

#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets::json {

class Arena {
public:
    Arena() = default;
    // The first chunk holds `firstChunk` bytes: an arena filled once, with what it needs
    // known beforehand, then wastes nothing.
    explicit Arena(size_t firstChunk) : chunkSize_(firstChunk) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    Arena(Arena&&) = default;
    Arena& operator=(Arena&&) = default;

    void* allocate(size_t bytes, size_t align) {
        size_t pad = (align - reinterpret_cast<uintptr_t>(next_) % align) % align;
        if (!next_ || pad + bytes > left_) return grow(bytes, align);
        char* p = next_ + pad;
        next_ = p + bytes;
        left_ -= pad + bytes;
        ASAN_UNPOISON_MEMORY_REGION(p, bytes);
        return p;
    }
    std::string_view copy(std::string_view s);

    // Scratch use: everything allocated after a mark is dropped at once when released,
    // and its room is used again. Marks are released innermost first.
    struct Mark {
        size_t chunk;
        char* next;
        size_t left;
    };
    Mark mark() const { return {current_, next_, left_}; }
    void release(const Mark& m);

private:
    void* grow(size_t bytes, size_t align);

    struct Chunk {
        std::unique_ptr<char[]> data;
        size_t size;
    };
    std::vector<Chunk> chunks_;
    size_t current_ = 0;  // the chunk being filled, when next_ is set; those after it are free
    char* next_ = nullptr;
    size_t left_ = 0;
    size_t chunkSize_ = 64 * 1024;
};

// Equal texts, told apart quickly when short: most names differ in length or first letter.
inline bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

// Sixteen bytes and trivially copyable: a copy shares the arena storage of the original.
struct Node {
    enum class Type : unsigned char { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool flag = false;   // Bool
    uint32_t count = 0;  // Array: elements; Object: members; String: bytes
    union {
        double number = 0;  // Number
        const Node* items;  // Array: the elements; Object: key, value, key, value ...
        const char* chars;  // String
    };

    std::string_view text() const { return type == Type::String ? std::string_view(chars, count) : std::string_view(); }
    bool isNull() const { return type == Type::Null; }
    bool isBool() const { return type == Type::Bool; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }

    size_t size() const { return isArray() || isObject() ? count : 0; }
    const Node& at(size_t i) const { return items[i]; }  // Array
    const Node* begin() const { return isArray() ? items : nullptr; }
    const Node* end() const { return isArray() ? items + count : nullptr; }
    std::string_view keyAt(size_t i) const { return items[2 * i].text(); }  // Object
    const Node& valueAt(size_t i) const { return items[2 * i + 1]; }        // Object
    // An object member, or null when absent.
    const Node* find(std::string_view key) const;

    static Node makeNumber(double v) {
        Node n;
        n.type = Type::Number;
        n.number = v;
        return n;
    }
    static Node makeBool(bool b) {
        Node n;
        n.type = Type::Bool;
        n.flag = b;
        return n;
    }
    // The text must outlive the node (arena or static storage).
    static Node makeString(std::string_view s) {
        Node n;
        n.type = Type::String;
        n.count = static_cast<uint32_t>(s.size());
        n.chars = s.data();
        return n;
    }
    // A container of the given nodes, copied into the arena.
    static Node makeArray(Arena& a, const std::vector<Node>& items);
    static Node makeObject(Arena& a, const std::vector<Node>& keysAndValues);

    bool operator==(const Node& o) const;
};

static_assert(sizeof(Node) == 16);

// A copy of the tree whose containers and texts all live in `a`, and the bytes of arena
// that takes at most: what must outlive the file it was read from.
Node copyTree(const Node& n, Arena& a);
size_t treeBytes(const Node& n);

// A parsed file: its tree and the storage it lives in.
struct Document {
    Arena arena;
    Node root;
};

// Where a value sits in its file, as a chain of steps up to the file's root. Cheap to
// make on the stack while reading; spelled out as a JSON pointer only for a message.
struct Where {
    const Where* up = nullptr;
    std::string_view key;   // object member, when index < 0
    long index = -1;        // array element
    std::string_view base;  // the root only: the pointer of the node the chain starts at

    Where child(std::string_view k) const { return {this, k, -1, {}}; }
    Where child(long i) const { return {this, {}, i, {}}; }
    std::string pointer() const;
};

struct ParseResult {
    std::unique_ptr<Document> doc;  // always set; root is null when parsing failed
    bool ok = false;
    std::string error;  // parse error: the message
    int line = 0, column = 0;
};

// Parses JSON text; // and /* */ comments are allowed, so that asset files can carry comments.
// Plain text is read by a quick pass of our own; whatever it is not sure of, the JSON
// library's parser reads, as parseByLibrary does for all text.
ParseResult parse(std::string_view text);
ParseResult parseByLibrary(std::string_view text);

// The names and classes of a file's symbols, as a full parse would find them: for each
// object of the root's "symbols" list, its first "name" and first "class" member when
// they are strings. False when the text does not parse or has no such list.
struct Listed {
    std::optional<std::string> name, className;
    bool operator==(const Listed&) const = default;
};
bool listSymbols(std::string_view text, std::vector<Listed>& out);

// The quick pass listSymbols tries first: it skips what it does not keep instead of
// building a tree, and accepts only text it is sure parses. Unsure (odd escapes, huge
// numbers, deep nesting, any error) means the full parse has to tell.
enum class Scan { Listed, NoList, Unsure };
Scan scanSymbols(std::string_view text, std::vector<Listed>& out);

// A JSON pointer step, escaped (~ and /).
void appendPointerStep(std::string& out, std::string_view key);
// A short, one-line rendering of a value for messages.
std::string brief(const Node& n);
const char* typeName(const Node& n);

}  // namespace assets::json
