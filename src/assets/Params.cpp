/*
 * Works out texts that refer to named parameters, such as "$w * 2", against a Binding, and gives
 * the result as a JSON node. compile sorts a text into a lone reference, an expression, plain text
 * or a fault; for expressions Parser writes a list of steps in postfix order, which Machine later
 * runs on a small stack of values. What does not parse as an expression is taken as text, and
 * interpolate spells out its references. The evaluate that takes an Expressions keeps compiled
 * texts there, so a text seen again goes straight to run. Strings that are made here are copied
 * into the caller's arena.
 */
#include "assets/Params.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace assets::params {
namespace {

using json::Node;

// Gives 0 to 15, or -1 for any other character, so callers test the sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The cast matters: passing a negative char to the std::isalpha family is undefined.
bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// "$name" or "${name}" at `pos`; returns the name and moves past it, or empty.
std::string_view readRef(std::string_view s, size_t& pos) {
    // Expects s[pos] to be the '$'. When no valid name follows, pos stays where it was, and
    // callers tell failure by the empty result.
    size_t i = pos + 1;
    if (i < s.size() && s[i] == '{') {
        size_t close = s.find('}', i);
        if (close == std::string_view::npos) return {};
        // For "${ab}" at 0, i is 1 and close is 4, so the name is the 2 characters from 2 on, and
        // pos becomes 5.
        std::string_view name = s.substr(i + 1, close - i - 1);
        if (name.empty() || !identStart(name[0]) || !std::all_of(name.begin(), name.end(), identChar)) return {};
        pos = close + 1;
        return name;
    }
    if (i >= s.size() || !identStart(s[i])) return {};
    size_t j = i;
    while (j < s.size() && identChar(s[j])) ++j;
    pos = j;
    return s.substr(i, j - i);
}

// The first entry with the name wins. The pointer leads into the binding, so it is good only as
// long as that is; null means unknown.
const Node* lookup(const Binding& scope, std::string_view name) {
    for (auto& [n, v] : scope)
        if (json::sameText(n, name)) return &v;
    return nullptr;
}

struct Value {
    enum class Kind { Number, Color, Text, Other } kind = Kind::Number;
    double number = 0;
    stage::Color color;
    Node node;              // the parameter's value, for Text and Other
    std::string_view name;  // the parameter it came from, if any
};

// Phrases made to follow "is" in the messages of Machine.
const char* kindName(Value::Kind k) {
    switch (k) {
        case Value::Kind::Number:
            return "a number";
        case Value::Kind::Color:
            return "a colour";
        case Value::Kind::Text:
            return "a text";
        case Value::Kind::Other:
            return "not a single value";
    }
    return "?";
}

// One step of a worked-out expression, in the order the values are needed: operands
// first, then what combines them, so that faults come in reading order.
struct Op {
    enum class Kind : unsigned char { Number, Color, Ref, Plus, Minus, Add, Sub, Mul, Div, Call };
    explicit Op(Kind k) : kind(k) {}
    Kind kind;
    // How many values the call takes off the stack.
    int args = 0;  // Call
    double number = 0;
    stage::Color color;
    // A view into the compiled text, which must outlive the step.
    std::string_view name;  // Ref: the parameter; Call: the function
};

}  // namespace

// A text read once: a lone reference, an expression, text to spell out, or a fault.
struct Compiled {
    enum class Form { Lone, Expression, Text, Fault } form = Form::Text;
    std::string_view name;  // Lone
    std::vector<Op> ops;    // Expression
    size_t stack = 0;       // Expression: the values it holds at most at once
    std::string fault;      // Fault
};

namespace {

// Recursive descent over one expression, into steps; false when it is no expression (a
// text to spell out) or, with error() set, when it nests too deep.
class Parser {
public:
    Parser(std::string_view s, std::vector<Op>& ops) : s_(s), ops_(ops) {}

    // The whole text must be used up. "2 apples" parses as 2 and stops at the 'a', so it is no
    // expression and ends up as text.
    bool run() {
        if (!sum()) return false;
        space();
        return pos_ == s_.size();
    }
    const std::string& error() const { return error_; }
    size_t stack() const { return static_cast<size_t>(most_); }

private:
    // Parentheses, signs and calls nest; no expression of a drawing needs many.
    static constexpr int kMaxDepth = 64;
    // Counts a level for as long as it lives, so every return path, failures included, gives the
    // level back.
    struct Nest {
        explicit Nest(int& d) : depth(++d) {}
        ~Nest() { --depth; }
        int& depth;
    };

    // Follows how many values the stack will hold once this step has run, so that Machine can size
    // it beforehand. "1+2*3" gives 1, 2, 3, then 2 after Mul and 1 after Add, so most_ is 3.
    void emit(Op op, int pops, int pushes) {
        held_ += pushes - pops;
        most_ = std::max(most_, held_);
        ops_.push_back(op);
    }
    // Emits each operator as soon as its right operand is in, which makes it group from the left:
    // "7-2-1" becomes 7 2 Sub 1 Sub, giving 4.
    bool sum() {
        Nest nest(depth_);
        // Tested before going deeper, which bounds the recursion. Setting error_ makes this a
        // fault instead of plain text.
        if (depth_ > kMaxDepth) return fail("an expression nested more than " + std::to_string(kMaxDepth) + " deep");
        if (!product()) return false;
        for (;;) {
            space();
            if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) return true;
            char op = s_[pos_++];
            if (!product()) return false;
            emit(Op(op == '+' ? Op::Kind::Add : Op::Kind::Sub), 2, 1);
        }
    }
    // Binds tighter than sum because sum takes whole products as its operands.
    bool product() {
        if (!unary()) return false;
        for (;;) {
            space();
            if (pos_ >= s_.size() || (s_[pos_] != '*' && s_[pos_] != '/')) return true;
            char op = s_[pos_++];
            if (!unary()) return false;
            emit(Op(op == '*' ? Op::Kind::Mul : Op::Kind::Div), 2, 1);
        }
    }
    // A sign applies to what directly follows it, so "2*-3" is accepted and "-2*3" negates the 2
    // first.
    bool unary() {
        space();
        if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) {
            // A run of signs recurses here without passing through sum, so it has to be counted
            // here as well.
            Nest nest(depth_);
            if (depth_ > kMaxDepth) return fail("an expression nested more than " + std::to_string(kMaxDepth) + " deep");
            char op = s_[pos_++];
            if (!unary()) return false;
            emit(Op(op == '-' ? Op::Kind::Minus : Op::Kind::Plus), 1, 1);
            return true;
        }
        return primary();
    }
    bool primary() {
        space();
        if (pos_ >= s_.size()) return false;
        char c = s_[pos_];
        // Parentheses emit no step of their own: the order of the steps inside already carries the
        // grouping.
        if (c == '(') {
            ++pos_;
            if (!sum()) return false;
            space();
            if (pos_ >= s_.size() || s_[pos_] != ')') return false;
            ++pos_;
            return true;
        }
        if (c == '$') {
            std::string_view name = readRef(s_, pos_);
            if (name.empty()) return false;
            Op op(Op::Kind::Ref);
            op.name = name;
            emit(op, 0, 1);
            return true;
        }
        // Takes as many hex digits as follow; parseColor then refuses counts other than 3, 4, 6 or
        // 8, so "#12345" is left to be text.
        if (c == '#') {
            size_t j = pos_ + 1;
            while (j < s_.size() && hexDigit(s_[j]) >= 0) ++j;
            Op op(Op::Kind::Color);
            if (!parseColor(s_.substr(pos_, j - pos_), op.color)) return false;
            pos_ = j;
            emit(op, 0, 1);
            return true;
        }
        // Starting only at a digit or a point keeps from_chars from taking words such as "inf" or
        // a sign, which unary handles. An exponent is read, so "1e3" is 1000; a number out of
        // range fails the parse.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            Op op(Op::Kind::Number);
            auto res = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), op.number);
            if (res.ec != std::errc()) return false;
            pos_ = static_cast<size_t>(res.ptr - s_.data());
            emit(op, 0, 1);
            return true;
        }
        if (identStart(c)) return call();
        return false;
    }

    // A word without '(' after it fails the parse, which is how ordinary words come to be text.
    // The arguments emit their steps before the call, so their values lie on top of the stack when
    // it runs. Their number and kinds are checked in Machine::apply, so "abs(1,2)" is an error
    // there and not text here.
    bool call() {
        size_t j = pos_;
        while (j < s_.size() && identChar(s_[j])) ++j;
        std::string_view fn = s_.substr(pos_, j - pos_);
        pos_ = j;
        space();
        if (pos_ >= s_.size() || s_[pos_] != '(') return false;
        ++pos_;
        int args = 0;
        space();
        if (pos_ < s_.size() && s_[pos_] == ')') {
            ++pos_;
        } else {
            for (;;) {
                ++args;
                if (!sum()) return false;
                space();
                if (pos_ < s_.size() && s_[pos_] == ',') {
                    ++pos_;
                    continue;
                }
                if (pos_ < s_.size() && s_[pos_] == ')') {
                    ++pos_;
                    break;
                }
                return false;
            }
        }
        // An unknown function makes the whole text plain text, not a fault. Steps already emitted
        // for its arguments are cleared in compile.
        if (!known(fn)) return false;
        Op op(Op::Kind::Call);
        op.args = args;
        op.name = fn;
        emit(op, args, 1);
        return true;
    }

    // Must agree with Machine::apply, which treats a name it has no branch for as alpha: a name
    // added here needs its branch there.
    static bool known(std::string_view fn) {
        static constexpr std::string_view kNames[] = {"min",  "max",   "abs", "round", "floor",
                                                      "ceil", "shade", "mix", "alpha"};
        return std::find(std::begin(kNames), std::end(kNames), fn) != std::end(kNames);
    }

    void space() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }
    bool fail(std::string msg) {
        error_ = std::move(msg);
        return false;
    }

    std::string_view s_;
    std::vector<Op>& ops_;
    size_t pos_ = 0;
    int depth_ = 0;
    // Signed, since a step that pops more than it pushes lowers the count.
    long held_ = 0, most_ = 0;
    std::string error_;
};

// Works out the steps of an expression against a binding.
class Machine {
public:
    Machine(const Binding& scope, std::string& error) : scope_(scope), error_(error) {}

    // Runs the steps in order; n is the number of values on the stack. There are no bounds checks
    // because Parser has counted the depth needed and emits an operator only after its operands.
    bool run(const Compiled& c, Value& out) {
        Value few[8];
        std::vector<Value> many;
        Value* st = few;
        // Up to 8 values fit in the local array, so common expressions need no heap allocation for
        // the stack.
        if (c.stack > std::size(few)) {
            many.resize(c.stack);
            st = many.data();
        }
        size_t n = 0;
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Kind::Number:
                    st[n] = Value{};
                    st[n++].number = op.number;
                    break;
                case Op::Kind::Color:
                    st[n] = Value{};
                    st[n].kind = Value::Kind::Color;
                    st[n++].color = op.color;
                    break;
                case Op::Kind::Ref:
                    if (!ref(op.name, st[n++])) return false;
                    break;
                case Op::Kind::Plus:
                case Op::Kind::Minus: {
                    Value& v = st[n - 1];
                    // With a value that is no number, numbers() is sure to fail; it is called to
                    // set the error.
                    if (v.kind != Value::Kind::Number) return numbers(v, v, '-');
                    if (op.kind == Op::Kind::Minus) v.number = -v.number;
                    break;
                }
                case Op::Kind::Add:
                case Op::Kind::Sub:
                case Op::Kind::Mul:
                case Op::Kind::Div: {
                    // The left operand lies below the right one and its slot takes the result. r
                    // stays readable after --n, as the slot itself is not cleared.
                    Value &v = st[n - 2], &r = st[n - 1];
                    --n;
                    char sign = op.kind == Op::Kind::Add   ? '+'
                                : op.kind == Op::Kind::Sub ? '-'
                                : op.kind == Op::Kind::Mul ? '*'
                                                           : '/';
                    if (!numbers(v, r, sign)) return false;
                    if (sign == '/' && r.number == 0) return fail("division by zero");
                    v.number = sign == '+'   ? v.number + r.number
                               : sign == '-' ? v.number - r.number
                               : sign == '*' ? v.number * r.number
                                             : v.number / r.number;
                    break;
                }
                case Op::Kind::Call: {
                    // With 3 values on the stack and 2 arguments, from is 1: the arguments are
                    // st[1] and st[2], the result goes to st[1] and n becomes 2. It is built in v
                    // first because apply still reads the arguments from those slots.
                    size_t from = n - static_cast<size_t>(op.args);
                    Value v;
                    if (!apply(op.name, std::span<const Value>(st + from, static_cast<size_t>(op.args)), v)) return false;
                    n = from;
                    st[n++] = v;
                    break;
                }
            }
        }
        // A complete expression leaves exactly one value.
        out = st[0];
        return true;
    }

private:
    bool apply(std::string_view fn, std::span<const Value> a, Value& v) {
        // Checks the count first and then the kinds from left to right, so the error names the
        // first argument that does not fit.
        auto want = [&](std::initializer_list<Value::Kind> kinds) {
            if (a.size() != kinds.size())
                return fail(std::string(fn) + " takes " + std::to_string(kinds.size()) + " arguments");
            size_t i = 0;
            for (auto k : kinds) {
                if (a[i].kind != k)
                    return fail(std::string(fn) + ": argument " + std::to_string(i + 1) + " is " + kindName(a[i].kind) +
                                ", not " + kindName(k));
                ++i;
            }
            return true;
        };
        using K = Value::Kind;
        v = Value{};
        if (fn == "min" || fn == "max") {
            if (a.empty()) return fail(std::string(fn) + " needs at least one argument");
            for (auto& x : a)
                if (x.kind != K::Number) return fail(std::string(fn) + " takes numbers");
            v.number = a[0].number;
            for (auto& x : a) v.number = fn == "min" ? std::min(v.number, x.number) : std::max(v.number, x.number);
            return true;
        }
        if (fn == "abs" || fn == "round" || fn == "floor" || fn == "ceil") {
            if (!want({K::Number})) return false;
            double x = a[0].number;
            // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
            v.number = fn == "abs"     ? std::abs(x)
                       : fn == "round" ? std::round(x)
                       : fn == "floor" ? std::floor(x)
                                       : std::ceil(x);
            return true;
        }
        v.kind = K::Color;
        if (fn == "shade") {
            if (!want({K::Color, K::Number})) return false;
            // Above 0 the channels move towards 1, below 0 towards 0, by the fraction |k|; alpha
            // is kept. A channel of 0.4 becomes 0.7 with 0.5 and 0.2 with -0.5.
            double k = std::clamp(a[1].number, -1.0, 1.0);
            stage::Color c = a[0].color;
            double t = k > 0 ? 1 : 0, f = std::abs(k);
            v.color = {c.r + (t - c.r) * f, c.g + (t - c.g) * f, c.b + (t - c.b) * f, c.a};
            return true;
        }
        if (fn == "mix") {
            if (!want({K::Color, K::Color, K::Number})) return false;
            // 0 gives the first colour and 1 the second, alpha included. Between 0.2 and 0.6, a t
            // of 0.25 gives 0.3.
            double t = std::clamp(a[2].number, 0.0, 1.0);
            const stage::Color &p = a[0].color, &q = a[1].color;
            v.color = {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
            return true;
        }
        // alpha
        if (!want({K::Color, K::Number})) return false;
        // The given alpha replaces the colour's own; the two are not multiplied.
        v.color = a[0].color;
        v.color.a = std::clamp(a[1].number, 0.0, 1.0);
        return true;
    }

    // Sorts the parameter by its value. A string that parses as a colour counts as one, so that is
    // tried before text; a string such as "12" stays a text and cannot be calculated with. The
    // name is kept for error messages.
    bool ref(std::string_view name, Value& v) {
        const Node* n = lookup(scope_, name);
        if (!n) return fail("unknown parameter \"" + std::string(name) + "\"");
        v = Value{};
        v.node = *n;
        v.name = name;
        if (n->isNumber()) {
            v.kind = Value::Kind::Number;
            v.number = n->number;
        } else if (n->isString() && parseColor(n->text(), v.color)) {
            v.kind = Value::Kind::Color;
        } else if (n->isString()) {
            v.kind = Value::Kind::Text;
        } else {
            v.kind = Value::Kind::Other;
        }
        return true;
    }

    bool numbers(const Value& l, const Value& r, char op) {
        if (l.kind == Value::Kind::Number && r.kind == Value::Kind::Number) return true;
        // The left operand is blamed first when both are wrong.
        const Value& bad = l.kind != Value::Kind::Number ? l : r;
        if (!bad.name.empty())
            return fail("$" + std::string(bad.name) + " is " + kindName(bad.kind) + " (" + json::brief(bad.node) +
                        "), not a number");
        return fail(std::string("cannot use ") + kindName(bad.kind) + " with '" + op + "'");
    }

    bool fail(std::string msg) {
        error_ = std::move(msg);
        return false;
    }

    const Binding& scope_;
    std::string& error_;
};

// Colours are written anew while texts and other values pass through as given. With c set to
// "#FFF", "($c)" therefore gives "#ffffff", whereas a lone "$c" never comes here and stays "#FFF".
Node toNode(const Value& v, json::Arena& arena) {
    switch (v.kind) {
        case Value::Kind::Number:
            return Node::makeNumber(v.number);
        case Value::Kind::Color:
            return Node::makeString(arena.copy(colorText(v.color)));
        default:
            return v.node;
    }
}

// Text with each $name spelled out.
bool interpolate(std::string_view s, const Binding& scope, json::Arena& arena, Node& out, std::string& error) {
    std::string text;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '$') {
            text += s[i++];
            continue;
        }
        // Checked before readRef, so "$$w" comes out as "$w" and not as a parameter's value.
        if (i + 1 < s.size() && s[i + 1] == '$') {
            text += '$';
            i += 2;
            continue;
        }
        std::string_view name = readRef(s, i);
        if (name.empty()) {
            error = "a '$' that names no parameter (write $$ for a dollar sign)";
            return false;
        }
        const Node* v = lookup(scope, name);
        if (!v) {
            error = "unknown parameter \"" + std::string(name) + "\"";
            return false;
        }
        text += valueText(*v);
    }
    out = Node::makeString(arena.copy(text));
    return true;
}

// to_chars without a format writes the shortest text that reads back as the same double, so 3.0 is
// "3". That takes at most 24 characters, which fit the buffer.
void appendNumber(std::string& out, double d) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, res.ptr);
}

// Strings get no quotes or escapes, at any depth, so the result is for reading and not JSON: the
// array [1,"a"] becomes [1,a].
void appendValue(std::string& out, const Node& v) {
    switch (v.type) {
        case Node::Type::Null:
            out += "null";
            break;
        case Node::Type::Bool:
            out += v.flag ? "true" : "false";
            break;
        case Node::Type::Number:
            appendNumber(out, v.number);
            break;
        case Node::Type::String:
            out += v.text();
            break;
        case Node::Type::Array:
            out += '[';
            for (size_t i = 0; i < v.count; ++i) {
                if (i) out += ',';
                appendValue(out, v.at(i));
            }
            out += ']';
            break;
        case Node::Type::Object:
            out += '{';
            for (size_t i = 0; i < v.count; ++i) {
                if (i) out += ',';
                out += v.keyAt(i);
                out += ':';
                appendValue(out, v.valueAt(i));
            }
            out += '}';
            break;
    }
}

}  // namespace

// Takes #rgb, #rgba, #rrggbb and #rrggbbaa. `out` is written only after every digit has been
// checked, so it is unchanged on failure.
bool parseColor(std::string_view s, stage::Color& out) {
    if (s.empty() || s[0] != '#') return false;
    s.remove_prefix(1);
    int d[8] = {};
    // Also keeps the loop below within the 8 entries of d.
    if (s.size() != 3 && s.size() != 4 && s.size() != 6 && s.size() != 8) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if ((d[i] = hexDigit(s[i])) < 0) return false;
    auto channel = [&](size_t i) {
        // A single digit stands for itself doubled: 8 * 17 is 136, the same as "88". In the long
        // forms "80" is 8 * 16 + 0, or 128.
        return s.size() <= 4 ? (d[i] * 17) / 255.0 : (d[2 * i] * 16 + d[2 * i + 1]) / 255.0;
    };
    out.r = channel(0);
    out.g = channel(1);
    out.b = channel(2);
    out.a = (s.size() == 4 || s.size() == 8) ? channel(3) : 1.0;
    return true;
}

std::string colorText(const stage::Color& c) {
    static const char* hex = "0123456789abcdef";
    std::string s = "#";
    auto put = [&](double v) {
        // Clamped first, so that the value is 0 to 255 and gives exactly two digits: 0.5 becomes
        // 127.5, rounds to 128 and is written "80".
        int b = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        s += hex[b >> 4];
        s += hex[b & 15];
    };
    put(c.r);
    put(c.g);
    put(c.b);
    // Opaque is judged after rounding: an alpha of 0.999 rounds to 255 and is left out, giving the
    // six-digit form.
    if (std::lround(std::clamp(c.a, 0.0, 1.0) * 255) != 255) put(c.a);
    return s;
}

namespace {

// The result holds views into `text`, so `text` must stay in place as long as the result is used.
Compiled compile(std::string_view text) {
    Compiled c;
    // A lone reference keeps the value as given, whatever its type.
    size_t pos = 0;
    if (!text.empty() && text[0] == '$') {
        std::string_view name = readRef(text, pos);
        // The reference must be the whole text. "$a$b" stops at 2 of 4, fails in the parser as
        // well and is spelled out as text.
        if (!name.empty() && pos == text.size()) {
            c.form = Compiled::Form::Lone;
            c.name = name;
            return c;
        }
    }
    Parser parser(text, c.ops);
    if (parser.run()) {
        c.form = Compiled::Form::Expression;
        c.stack = parser.stack();
    } else if (!parser.error().empty()) {
        c.form = Compiled::Form::Fault;
        c.fault = parser.error();
    } else {
        c.form = Compiled::Form::Text;
    }
    // A parse that failed midway leaves steps behind, which mean nothing for the other forms.
    if (c.form != Compiled::Form::Expression) c.ops.clear();
    c.ops.shrink_to_fit();
    return c;
}

// `text` must be the one c was compiled from: the text form is spelled out from it, and errors
// quote it.
bool run(const Compiled& c, std::string_view text, const Binding& scope, json::Arena& arena, Node& out,
         std::string& error) {
    switch (c.form) {
        case Compiled::Form::Lone: {
            const Node* v = lookup(scope, c.name);
            if (!v) {
                error = "unknown parameter \"" + std::string(c.name) + "\"";
                return false;
            }
            // Copied as it stands, so arrays, objects and booleans pass through a lone reference
            // unchanged.
            out = *v;
            return true;
        }
        case Compiled::Form::Fault:
            error = c.fault;
            return false;
        case Compiled::Form::Text:
            return interpolate(text, scope, arena, out, error);
        case Compiled::Form::Expression:
            break;
    }
    Value v;
    if (!Machine(scope, error).run(c, v)) {
        if (error.empty()) error = "cannot work out \"" + std::string(text) + "\"";
        return false;
    }
    // Division by zero is caught earlier; this catches overflow, such as 1e308 * 10.
    if (v.kind == Value::Kind::Number && !std::isfinite(v.number)) {
        error = "\"" + std::string(text) + "\" is not a finite number";
        return false;
    }
    out = toNode(v, arena);
    return true;
}

}  // namespace

struct Expressions::Impl {
    struct Hash {
        using is_transparent = void;
        // Hashing a string_view lets the map be searched with the caller's text without making a
        // std::string.
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Map = std::unordered_map<std::string, Compiled, Hash, std::equal_to<>>;
    // The parts of each form point into its key, which stays where it is in the map.
    Map byText;
    // The same found by where the text lies, without hashing it: most texts are a
    // definition's, worked out again and again at the same place. A place may hold
    // another text later (a file's tree let go), so the text is compared too.
    struct Seen {
        const char* at = nullptr;
        const Map::value_type* entry = nullptr;
    };
    // Each place in memory has one slot; another text that falls on it takes the slot over and
    // costs the first one a search of byText next time.
    std::array<Seen, 1024> seen{};
};

Expressions::Expressions() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying impl_ needs the complete Impl.
Expressions::~Expressions() = default;

bool evaluate(std::string_view text, const Binding& scope, json::Arena& arena, Node& out, std::string& error) {
    return run(compile(text), text, scope, arena, out, error);
}

// Changes `known` without a lock, so one Expressions must not be used by two threads at once.
bool evaluate(std::string_view text, const Binding& scope, json::Arena& arena, Node& out, std::string& error,
              Expressions& known) {
    auto& impl = *known.impl_;
    // Dropping the low two bits spreads texts that lie close together: address 4096 gives slot 0,
    // and 4100 gives slot 1.
    auto& seen = impl.seen[(reinterpret_cast<uintptr_t>(text.data()) >> 2) % impl.seen.size()];
    if (!seen.entry || seen.at != text.data() || seen.entry->first != text) {
        auto it = impl.byText.find(text);
        if (it == impl.byText.end()) {
            // The entry goes in empty and is compiled from its own key, so that the views in
            // Compiled point to the map's string and not to the caller's text, which may go away.
            it = impl.byText.emplace(std::string(text), Compiled{}).first;
            it->second = compile(it->first);
        }
        seen = {text.data(), &*it};
    }
    return run(seen.entry->second, seen.entry->first, scope, arena, out, error);
}

// Lists names in the order they appear, repeats included, as views into `text`. Nothing is looked
// up, so unknown parameters are listed too.
void namesUsed(std::string_view text, std::vector<std::string_view>& out) {
    size_t i = 0;
    while ((i = text.find('$', i)) != std::string_view::npos) {
        if (i + 1 < text.size() && text[i + 1] == '$') {
            i += 2;
            continue;
        }
        // readRef does not move i when it fails, so the search goes on just after this '$';
        // otherwise it would find the same one for ever.
        size_t at = i;
        std::string_view name = readRef(text, i);
        if (name.empty())
            i = at + 1;
        else
            out.push_back(name);
    }
}

std::string valueText(const Node& v) {
    std::string out;
    appendValue(out, v);
    return out;
}

}  // namespace assets::params
