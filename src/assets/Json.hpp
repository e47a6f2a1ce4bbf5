#pragma once

// The asset loader's view of a JSON file: a compact tree that keeps the order of object
// members (parameters are named in the order they are declared) and notes members given
// twice, which a plain JSON map would silently drop.

#include <string>
#include <string_view>
#include <vector>

namespace assets::json {

struct Node {
    enum class Type : unsigned char { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool flag = false;   // Bool
    double number = 0;   // Number
    std::string text;    // String
    // Array: the elements. Object: keys and values interleaved (key nodes are strings).
    std::vector<Node> kids;

    bool isNull() const { return type == Type::Null; }
    bool isNumber() const { return type == Type::Number; }
    bool isString() const { return type == Type::String; }
    bool isArray() const { return type == Type::Array; }
    bool isObject() const { return type == Type::Object; }
    bool isBool() const { return type == Type::Bool; }

    size_t size() const { return type == Type::Object ? kids.size() / 2 : kids.size(); }
    // Object members by position.
    const std::string& keyAt(size_t i) const { return kids[2 * i].text; }
    const Node& valueAt(size_t i) const { return kids[2 * i + 1]; }
    // An object member, or null when absent.
    const Node* find(std::string_view key) const;

    static Node makeNumber(double v);
    static Node makeString(std::string s);
    static Node makeBool(bool b);
    void addMember(std::string key, Node value);

    bool operator==(const Node& o) const;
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
    Node root;
    bool ok = false;
    std::string error;  // parse error: the message, and where
    int line = 0, column = 0;
    std::vector<std::string> duplicateKeys;  // pointers of members given twice
};

// Parses JSON text; // and /* */ comments are allowed, so that asset files can carry notes.
ParseResult parse(std::string_view text);

// A JSON pointer step, escaped (~ and /).
void appendPointerStep(std::string& out, std::string_view key);
// A short, one-line rendering of a value for messages.
std::string brief(const Node& n);
const char* typeName(const Node& n);

}  // namespace assets::json
