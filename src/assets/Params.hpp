#pragma once

// Parameters of props and graphic templates, substituted at load time.
//
// Inside a parameterised definition every string that holds a '$' is worked out against
// the bound parameters:
//   "$w"            the parameter's value as given, of any type (number, colour, box ...);
//   "$w/2 + 4"      arithmetic: + - * / and parentheses on numbers, and the functions
//                   min, max, abs, round, floor, ceil;
//   "shade($wood, -0.3)"  colours: shade (towards white for positive amounts, towards
//                   black for negative), mix(a, b, t) and alpha(c, a);
//   "slot_$i"       anything else is text with each $name (or ${name}) spelled out;
//   "$$"            a dollar sign.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/Json.hpp"
#include "stage/Art.hpp"

namespace assets::params {

// Parameter values by name, in declaration order.
using Binding = std::vector<std::pair<std::string_view, json::Node>>;

// A colour written "#rgb", "#rrggbb" or "#rrggbbaa".
bool parseColor(std::string_view s, stage::Color& out);
std::string colorText(const stage::Color& c);

// Whether the string is worked out at all.
inline bool hasDollar(std::string_view s) { return s.find('$') != std::string_view::npos; }

// Works out one string against the binding. False with `error` set when it names an
// unknown parameter or its arithmetic fails.
bool evaluate(std::string_view text, const Binding& scope, json::Arena& arena, json::Node& out, std::string& error);

// The same, with each text read once into a form kept in `known`: a drawing works out the
// same few hundred texts against many bindings.
class Expressions {
public:
    Expressions();
    ~Expressions();
    Expressions(const Expressions&) = delete;
    Expressions& operator=(const Expressions&) = delete;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
bool evaluate(std::string_view text, const Binding& scope, json::Arena& arena, json::Node& out, std::string& error,
              Expressions& known);

// A copy of `body` with every string holding a '$' worked out; parts without one are
// shared, not copied. Each failure is reported through `fail` with its place, and that
// value is left as written. Texts are read into `known` when given.
template <class Fail>
json::Node substitute(const json::Node& body, const Binding& scope, json::Arena& arena, const json::Where& where,
                      Fail&& fail, Expressions* known = nullptr);

// The parameter names a string refers to.
void namesUsed(std::string_view text, std::vector<std::string_view>& out);

// A value spelled out for symbol names and text: 120, 0.5, #6b4a2f, [1,2].
std::string valueText(const json::Node& v);

// ---

namespace detail {
// Returns whether anything changed below `body`; `out` is the result.
template <class Fail>
bool substitute(const json::Node& body, const Binding& scope, json::Arena& arena, const json::Where& where, Fail& fail,
                Expressions* known, json::Node& out) {
    using json::Node;
    out = body;
    switch (body.type) {
        case Node::Type::String: {
            if (!hasDollar(body.text())) return false;
            std::string error;
            bool ok = known ? evaluate(body.text(), scope, arena, out, error, *known)
                            : evaluate(body.text(), scope, arena, out, error);
            if (!ok) {
                fail(where, error);
                out = body;
                return false;
            }
            return true;
        }
        case Node::Type::Array:
        case Node::Type::Object: {
            bool object = body.isObject();
            size_t n = object ? 2 * body.count : body.count;
            if (n == 0) return false;
            // Made in place; given back, with all made below it, when nothing changed.
            json::Arena::Mark mark = arena.mark();
            auto* items = static_cast<Node*>(arena.allocate(n * sizeof(Node), alignof(Node)));
            std::copy(body.items, body.items + n, items);
            bool changed = false;
            for (size_t i = object ? 1 : 0; i < n; i += object ? 2 : 1) {
                json::Where w = object ? where.child(body.items[i - 1].text()) : where.child(static_cast<long>(i));
                changed |= substitute(body.items[i], scope, arena, w, fail, known, items[i]);
            }
            if (changed)
                out.items = items;
            else
                arena.release(mark);
            return changed;
        }
        default:
            return false;
    }
}
}  // namespace detail

template <class Fail>
json::Node substitute(const json::Node& body, const Binding& scope, json::Arena& arena, const json::Where& where,
                      Fail&& fail, Expressions* known) {
    json::Node out;
    detail::substitute(body, scope, arena, where, fail, known, out);
    return out;
}

}  // namespace assets::params
