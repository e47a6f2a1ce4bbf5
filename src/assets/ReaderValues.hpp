/*
 * Turns parsed JSON nodes into boxes, colours, paints, strokes, glows and frame numbers, and
 * reports what it can't read through the Reader. For an object, Values builds a Fields, which
 * sorts the members into slots once; the value is then pulled out slot by slot. A slot's number is
 * the position of its name in the key array, so each local enum must list its names in the same
 * order as the array beside it. A false from a Fields getter means either a missing member or one
 * already reported, so defaults set beforehand survive. Shape bounds travel as a LazyBounds and
 * are asked for only by gradients that need them.
 */
#pragma once

// Inside the asset reader: the members of one object and the single values in them,
// shared by the files that read symbols, shapes and expansions.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "assets/LibraryImpl.hpp"
#include "assets/Params.hpp"

namespace assets {
namespace {

using json::Node;
using json::Where;
using stage::Color;
using stage::Paint;
using stage::Placement;
using stage::Rect;
using stage::Shape;
using Context = Reader::Context;

// The cast matters: std::tolower is undefined for negative values, which a plain char can hold for
// bytes above 127.
inline int lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

// For "did you mean": the number of letters to change, add or drop.
inline size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough. After pass i, row[j] is the distance between the first
    // i letters of `a` and the first j of `b`; before the first pass that is j, since all j
    // letters must be added.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // row[j] still holds the previous pass's value here and is about to be overwritten.
            // Saving it in `up` lets the next column use it as its diagonal, the cost before the
            // two current letters are compared. Letters that differ only in case cost nothing.
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

inline std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The members of one object, picked by the names it may have. Unknown and repeated
// members are reported; members starting with '_' are comments and skipped.
class Fields {
public:
    static constexpr size_t kMaxKeys = 32;

    // Keeps references to the reader, context and location and a span over `keys`, so all of them
    // must outlive this object; the callers here use static key arrays. The values are kept as
    // pointers into `obj`, not as copies.
    template <size_t N>
    Fields(Reader& r, const Context& ctx, const Node& obj, const Where& w, const std::array<std::string_view, N>& keys)
        : r_(r), ctx_(ctx), w_(w), keys_(keys) {
        static_assert(N <= kMaxKeys);
        // Anything but an object leaves every slot empty and is not reported here, so the callers
        // check the type first and give their own message.
        if (!obj.isObject()) return;
        for (size_t i = 0; i < obj.size(); ++i) {
            std::string_view k = obj.keyAt(i);
            auto it = std::find_if(keys.begin(), keys.end(), [&](std::string_view key) { return json::sameText(key, k); });
            if (it == keys.end()) {
                // Tested only after the lookup has failed, so a listed name that began with '_'
                // would still be matched.
                if (!k.empty() && k[0] == '_') continue;
                std::string msg = "unknown key " + inQuotes(k);
                std::string_view best;
                // Starting at 3 means only names at most two edits away are suggested: "widht" is
                // 2 from "width" and gets a hint. On a tie the earlier key stays, because the
                // comparison is strict.
                size_t bestD = 3;
                for (auto cand : keys) {
                    size_t d = editDistance(k, cand);
                    if (d < bestD) bestD = d, best = cand;
                }
                if (!best.empty()) msg += " (did you mean " + inQuotes(best) + "?)";
                r_.error(ctx_, w_.child(k), msg);
                continue;
            }
            size_t idx = static_cast<size_t>(it - keys.begin());
            // The first occurrence keeps the slot; later ones are reported and dropped.
            if (v_[idx]) {
                r_.error(ctx_, w_.child(k), inQuotes(k) + " is given twice");
                continue;
            }
            v_[idx] = &obj.valueAt(i);
        }
    }

    const Node* get(size_t k) const { return v_[k]; }
    bool has(size_t k) const { return v_[k] != nullptr; }
    Where at(size_t k) const { return w_.child(keys_[k]); }
    std::string_view key(size_t k) const { return keys_[k]; }
    void error(size_t k, std::string msg) const { r_.error(ctx_, at(k), std::move(msg)); }

    // Silent when the member is missing, reported when it has the wrong type. `out` is written
    // only on success, so the caller's default stays in both failing cases. The other getters
    // follow the same rule.
    bool number(size_t k, double& out) const {
        if (!v_[k]) return false;
        if (!v_[k]->isNumber()) return wrong(k, "a number");
        out = v_[k]->number;
        return true;
    }
    bool integer(size_t k, int& out) const {
        double d = 0;
        if (!number(k, d)) return false;
        // The limit of 1e9 keeps the cast within a 32-bit int. 3.0 passes as 3, while 2.5 is
        // refused; so is NaN, which is unequal to its own floor.
        if (d != std::floor(d) || std::abs(d) > 1e9) return wrong(k, "a whole number");
        out = static_cast<int>(d);
        return true;
    }
    bool boolean(size_t k, bool& out) const {
        if (!v_[k]) return false;
        if (!v_[k]->isBool()) return wrong(k, "true or false");
        out = v_[k]->flag;
        return true;
    }
    bool string(size_t k, std::string& out) const {
        if (!v_[k]) return false;
        if (!v_[k]->isString()) return wrong(k, "a string");
        out = v_[k]->text();
        return true;
    }
    // A number kept inside [lo, hi].
    bool ranged(size_t k, double lo, double hi, double& out) const {
        // Read into a local first, so that a number outside the range never reaches `out`. Both
        // ends of the range are allowed.
        double d = out;
        if (!number(k, d)) return false;
        if (d < lo || d > hi) {
            error(k, inQuotes(key(k)) + " must be between " + params::valueText(Node::makeNumber(lo)) + " and " +
                         params::valueText(Node::makeNumber(hi)) + ", got " + json::brief(*v_[k]));
            return false;
        }
        out = d;
        return true;
    }
    // Reads the node for its message, so the member must be present. It returns false so that
    // getters can report and leave in one statement.
    bool wrong(size_t k, const char* expected) const {
        error(k, inQuotes(key(k)) + ": expected " + expected + ", got " + json::brief(*v_[k]));
        return false;
    }

private:
    Reader& r_;
    const Context& ctx_;
    const Where& w_;
    std::span<const std::string_view> keys_;
    std::array<const Node*, kMaxKeys> v_{};
};

// A shape's bounds, worked out only for a gradient that spans them (paths are costly).
class LazyBounds {
public:
    // Keeps a reference, so the shape must outlive this object. It must also be complete before
    // the first get(): the rectangle is worked out once, and later changes to the shape would not
    // show in it.
    explicit LazyBounds(const Shape& s) : shape_(s) {}
    const Rect& get() const {
        if (!known_) rect_ = stage::shapeBounds(shape_), known_ = true;
        return rect_;
    }

private:
    const Shape& shape_;
    mutable Rect rect_;
    mutable bool known_ = false;
};

// Readers of single values: each reports its own errors and returns whether it read.
struct Values {
    Reader& r;
    const Context& ctx;

    bool fail(const Where& w, std::string msg) const {
        r.error(ctx, w, std::move(msg));
        return false;
    }
    // The size of `out` sets how many numbers the array must have. When an element is wrong, the
    // ones before it have already been written, so callers that need all or nothing pass a local
    // array, as box does.
    bool numbers(const Node& n, const Where& w, std::span<double> out, const char* what) const {
        if (!n.isArray() || n.size() != out.size())
            return fail(w, std::string("expected ") + what + ", got " + json::brief(n));
        for (size_t i = 0; i < out.size(); ++i) {
            if (!n.at(i).isNumber())
                return fail(w.child(static_cast<long>(i)),
                            std::string("expected a number, got ") + json::brief(n.at(i)));
            out[i] = n.at(i).number;
        }
        return true;
    }
    bool box(const Node& n, const Where& w, Rect& out) const {
        double v[4];
        if (!numbers(n, w, v, "a box [x, y, width, height]")) return false;
        // Zero is accepted, so a box may be flat or empty.
        if (v[2] < 0 || v[3] < 0) return fail(w, "a box's width and height must not be negative");
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    bool color(const Node& n, const Where& w, Color& out) const {
        if (n.isString() && params::parseColor(n.text(), out)) return true;
        return fail(w, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + json::brief(n));
    }

    // A colour, "none", or a gradient object. Gradients without coordinates span `bounds`.
    bool paint(const Node& n, const Where& w, const LazyBounds& lazy, Paint& out) const {
        // Clearing first makes null and "none" simply return this default paint. After a false
        // return `out` may hold a partly filled gradient, because the kind and the points are set
        // before the stops are read.
        out = Paint{};
        if (n.isNull() || (n.isString() && n.text() == "none")) return true;
        if (n.isString()) {
            Color c;
            if (!params::parseColor(n.text(), c))
                return fail(w, "expected a colour \"#rrggbb\", \"none\" or a gradient, got " + json::brief(n));
            out = Paint::solid(c);
            return true;
        }
        if (!n.isObject())
            return fail(w, "expected a colour \"#rrggbb\", \"none\" or a gradient, got " + json::brief(n));
        static constexpr std::array<std::string_view, 4> kKeys = {"linear", "radial", "focal", "stops"};
        enum { kLinear, kRadial, kFocal, kStops };
        Fields f(r, ctx, n, w, kKeys);
        // Equal means both members or neither, and either case is refused. Below, the absence of
        // "linear" therefore proves that "radial" is there.
        if (f.has(kLinear) == f.has(kRadial)) return fail(w, "a gradient is either \"linear\" or \"radial\"");
        // A lambda, so that the bounds are worked out only in the branches that call it, not for
        // gradients with their own coordinates.
        auto centre = [&] { return stage::Point{lazy.get().x + lazy.get().w / 2, lazy.get().y + lazy.get().h / 2}; };
        if (f.has(kLinear)) {
            out.kind = Paint::Kind::Linear;
            const Node& g = *f.get(kLinear);
            if (g.isNumber()) {
                // An angle in degrees across the shape: 0 runs left to right, 90 top to bottom.
                const Rect& b = lazy.get();
                auto [cx, cy] = centre();
                double a = g.number * M_PI / 180, dx = std::cos(a), dy = std::sin(a);
                // Half the length of the box's projection on the gradient's direction, so the
                // line's ends fall level with the outermost corners at any angle. For a 100 by 50
                // box at the origin, angle 0 gives half = 50 and a line from (0, 25) to (100, 25);
                // angle 90 gives half = 25 and a line from (50, 0) to (50, 50).
                double half = (std::abs(dx) * b.w + std::abs(dy) * b.h) / 2;
                out.from = {cx - dx * half, cy - dy * half};
                out.to = {cx + dx * half, cy + dy * half};
            } else {
                double v[4];
                if (!numbers(g, f.at(kLinear), v, "[x1, y1, x2, y2] or an angle")) return false;
                out.from = {v[0], v[1]};
                out.to = {v[2], v[3]};
            }
            if (f.has(kFocal)) f.error(kFocal, "\"focal\" belongs to radial gradients");
        } else {
            out.kind = Paint::Kind::Radial;
            const Node& g = *f.get(kRadial);
            // Only `true` asks for the shape's own circle; `false` goes on to numbers() and is
            // reported there as not being an array.
            if (g.isBool() && g.flag) {
                out.from = centre();
                // Half the longer side: a 100 by 50 box gets radius 50, which reaches the short
                // edges but not the corners, about 56 from the centre.
                out.radius = std::max(lazy.get().w, lazy.get().h) / 2;
            } else {
                double v[3];
                if (!numbers(g, f.at(kRadial), v, "[cx, cy, radius] or true")) return false;
                out.from = {v[0], v[1]};
                out.radius = v[2];
            }
            // For a radial gradient `to` holds the focal point, which is the centre unless "focal"
            // moves it. A bad "focal" is reported, but reading goes on with the centre.
            out.to = out.from;
            if (f.has(kFocal)) {
                double v[2];
                if (numbers(*f.get(kFocal), f.at(kFocal), v, "[x, y]")) out.to = {v[0], v[1]};
            }
        }
        if (!f.has(kStops)) return fail(w, "a gradient needs \"stops\"");
        const Node& stops = *f.get(kStops);
        Where sw = f.at(kStops);
        if (!stops.isArray() || stops.size() < 1)
            return fail(sw, "expected a list of stops, got " + json::brief(stops));
        out.stops.reserve(stops.size());
        for (size_t i = 0; i < stops.size(); ++i) {
            const Node& s = stops.at(i);
            Where ew = sw.child(static_cast<long>(i));
            stage::ColorStop cs;
            if (s.isString()) {
                // Bare colours are spread evenly.
                cs.offset = stops.size() == 1 ? 0 : static_cast<double>(i) / static_cast<double>(stops.size() - 1);
                if (!color(s, ew, cs.color)) return false;
            } else if (s.isArray() && s.size() == 2 && s.at(0).isNumber()) {
                cs.offset = s.at(0).number;
                if (cs.offset < 0 || cs.offset > 1) return fail(ew.child(0L), "a stop's offset is between 0 and 1");
                if (!color(s.at(1), ew.child(1L), cs.color)) return false;
            } else {
                return fail(ew, "expected a stop [offset, \"#rrggbb\"] or a colour, got " + json::brief(s));
            }
            // Equal offsets pass, which allows a hard edge between two colours. Bare colours mixed
            // with pairs are held to this too: after a first stop at 0.8, a bare second of three
            // gets 0.5 and is refused.
            if (!out.stops.empty() && cs.offset < out.stops.back().offset)
                return fail(ew, "stops go from offset 0 to 1 in order");
            out.stops.push_back(cs);
        }
        return true;
    }

    bool stroke(const Node& n, const Where& w, const LazyBounds& bounds, stage::Stroke& out) const {
        out = stage::Stroke{};
        // The short form sets only the paint; width, join and cap keep their defaults. A gradient
        // can't be given this way, since an object is read as the stroke itself and the gradient
        // belongs under its "color".
        if (n.isString()) return paint(n, w, bounds, out.paint);
        if (!n.isObject()) return fail(w, "expected a colour or {\"color\", \"width\", ...}, got " + json::brief(n));
        static constexpr std::array<std::string_view, 4> kKeys = {"color", "width", "join", "cap"};
        enum { kColor, kWidth, kJoin, kCap };
        Fields f(r, ctx, n, w, kKeys);
        // An object without "color" is black. This must come before the next line, which replaces
        // the paint when the member is given, "none" included.
        out.paint = Paint::solid(Color::rgb(0x000000));
        if (f.has(kColor)) paint(*f.get(kColor), f.at(kColor), bounds, out.paint);
        if (f.number(kWidth, out.width) && out.width < 0) f.error(kWidth, "a stroke's width must not be negative");
        std::string s;
        if (f.string(kJoin, s)) {
            if (s == "miter")
                out.join = stage::Stroke::Join::Miter;
            else if (s == "round")
                out.join = stage::Stroke::Join::Round;
            else if (s == "bevel")
                out.join = stage::Stroke::Join::Bevel;
            else
                f.error(kJoin, "\"join\" is \"miter\", \"round\" or \"bevel\"");
        }
        if (f.string(kCap, s)) {
            if (s == "butt")
                out.cap = stage::Stroke::Cap::Butt;
            else if (s == "round")
                out.cap = stage::Stroke::Cap::Round;
            else if (s == "square")
                out.cap = stage::Stroke::Cap::Square;
            else
                f.error(kCap, "\"cap\" is \"butt\", \"round\" or \"square\"");
        }
        // True means the stroke's form was recognised. Errors in single members have been reported
        // by now but don't change the result.
        return true;
    }

    bool glow(const Node& n, const Where& w, stage::GlowFilter& out) const {
        if (!n.isObject()) return fail(w, "expected a glow {\"color\", \"blur\", ...}, got " + json::brief(n));
        static constexpr std::array<std::string_view, 7> kKeys = {"color", "alpha",    "blur",   "blurX",
                                                                  "blurY", "strength", "quality"};
        enum { kColor, kAlpha, kBlur, kBlurX, kBlurY, kStrength, kQuality };
        Fields f(r, ctx, n, w, kKeys);
        out = stage::GlowFilter{};
        if (f.has(kColor)) color(*f.get(kColor), f.at(kColor), out.color);
        f.ranged(kAlpha, 0, 1, out.alpha);
        double blur = out.blurX;
        // "blur" sets both axes and must be read before "blurX" and "blurY", which then override
        // it one by one: {"blur": 4, "blurX": 8} ends with 8 across and 4 down.
        if (f.ranged(kBlur, 0, 255, blur)) out.blurX = out.blurY = blur;
        f.ranged(kBlurX, 0, 255, out.blurX);
        f.ranged(kBlurY, 0, 255, out.blurY);
        f.ranged(kStrength, 0, 255, out.strength);
        f.integer(kQuality, out.quality);
        return true;
    }

    // A frame given by number or by label.
    bool frame(const Node& n, const Where& w, const stage::SymbolDef& def, int& out) const {
        // A whole number is taken as it stands; `def` is consulted only for labels. The size limit
        // keeps the cast to int defined.
        if (n.isNumber() && n.number == std::floor(n.number) && std::abs(n.number) < 1e9) {
            out = static_cast<int>(n.number);
            return true;
        }
        if (n.isString()) {
            out = def.frameOfLabel(std::string(n.text()));
            // A result of 0 from frameOfLabel is taken as "no such label".
            if (out == 0) return fail(w, def.name + " has no label " + inQuotes(n.text()));
            return true;
        }
        return fail(w, "expected a frame number or label, got " + json::brief(n));
    }
};

}  // namespace
}  // namespace assets
