#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <span>

#include "assets/LibraryImpl.hpp"
#include "assets/Params.hpp"
#include "assets/PathData.hpp"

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

int lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

// For "did you mean": the number of letters to change, add or drop.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }
std::string frameCount(int n) { return std::to_string(n) + (n == 1 ? " frame" : " frames"); }

// The members of one object, picked by the names it may have. Unknown and repeated
// members are reported; members starting with '_' are comments and skipped.
class Fields {
public:
    static constexpr size_t kMaxKeys = 32;

    template <size_t N>
    Fields(Reader& r, const Context& ctx, const Node& obj, const Where& w, const std::array<std::string_view, N>& keys)
        : r_(r), ctx_(ctx), w_(w), keys_(keys) {
        static_assert(N <= kMaxKeys);
        if (!obj.isObject()) return;
        for (size_t i = 0; i < obj.size(); ++i) {
            std::string_view k = obj.keyAt(i);
            auto it = std::find(keys.begin(), keys.end(), k);
            if (it == keys.end()) {
                if (!k.empty() && k[0] == '_') continue;
                std::string msg = "unknown key " + inQuotes(k);
                std::string_view best;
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

    bool number(size_t k, double& out) const {
        if (!v_[k]) return false;
        if (!v_[k]->isNumber()) return wrong(k, "a number");
        out = v_[k]->number;
        return true;
    }
    bool integer(size_t k, int& out) const {
        double d = 0;
        if (!number(k, d)) return false;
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
        if (f.has(kLinear) == f.has(kRadial)) return fail(w, "a gradient is either \"linear\" or \"radial\"");
        auto centre = [&] { return stage::Point{lazy.get().x + lazy.get().w / 2, lazy.get().y + lazy.get().h / 2}; };
        if (f.has(kLinear)) {
            out.kind = Paint::Kind::Linear;
            const Node& g = *f.get(kLinear);
            if (g.isNumber()) {
                // An angle in degrees across the shape: 0 runs left to right, 90 top to bottom.
                const Rect& b = lazy.get();
                auto [cx, cy] = centre();
                double a = g.number * M_PI / 180, dx = std::cos(a), dy = std::sin(a);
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
            if (g.isBool() && g.flag) {
                out.from = centre();
                out.radius = std::max(lazy.get().w, lazy.get().h) / 2;
            } else {
                double v[3];
                if (!numbers(g, f.at(kRadial), v, "[cx, cy, radius] or true")) return false;
                out.from = {v[0], v[1]};
                out.radius = v[2];
            }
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
            if (!out.stops.empty() && cs.offset < out.stops.back().offset)
                return fail(ew, "stops go from offset 0 to 1 in order");
            out.stops.push_back(cs);
        }
        return true;
    }

    bool stroke(const Node& n, const Where& w, const LazyBounds& bounds, stage::Stroke& out) const {
        out = stage::Stroke{};
        if (n.isString()) return paint(n, w, bounds, out.paint);
        if (!n.isObject()) return fail(w, "expected a colour or {\"color\", \"width\", ...}, got " + json::brief(n));
        static constexpr std::array<std::string_view, 4> kKeys = {"color", "width", "join", "cap"};
        enum { kColor, kWidth, kJoin, kCap };
        Fields f(r, ctx, n, w, kKeys);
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
        if (f.ranged(kBlur, 0, 255, blur)) out.blurX = out.blurY = blur;
        f.ranged(kBlurX, 0, 255, out.blurX);
        f.ranged(kBlurY, 0, 255, out.blurY);
        f.ranged(kStrength, 0, 255, out.strength);
        f.integer(kQuality, out.quality);
        return true;
    }

    // A frame given by number or by label.
    bool frame(const Node& n, const Where& w, const stage::SymbolDef& def, int& out) const {
        if (n.isNumber() && n.number == std::floor(n.number) && std::abs(n.number) < 1e9) {
            out = static_cast<int>(n.number);
            return true;
        }
        if (n.isString()) {
            out = def.frameOfLabel(std::string(n.text()));
            if (out == 0) return fail(w, def.name + " has no label " + inQuotes(n.text()));
            return true;
        }
        return fail(w, "expected a frame number or label, got " + json::brief(n));
    }
};

bool validInstanceName(std::string_view s) { return s.find_first_of(".@ ") == std::string_view::npos; }

void translate(Paint& p, double dx, double dy) {
    if (p.kind != Paint::Kind::Linear && p.kind != Paint::Kind::Radial) return;
    p.from.x += dx, p.from.y += dy, p.to.x += dx, p.to.y += dy;
}

void translate(Shape& s, double dx, double dy) {
    s.box.x += dx;
    s.box.y += dy;
    for (auto& p : s.points) p.x += dx, p.y += dy;
    for (auto& c : s.path) {
        int n = c.op == stage::PathCmd::Op::Cubic   ? 6
                : c.op == stage::PathCmd::Op::Quad  ? 4
                : c.op == stage::PathCmd::Op::Close ? 0
                                                    : 2;
        for (int i = 0; i < n; i += 2) c.v[i] += dx, c.v[i + 1] += dy;
    }
    translate(s.fill, dx, dy);
    translate(s.stroke.paint, dx, dy);
}

}  // namespace

void Reader::error(const Context& ctx, const Where& where, std::string message) {
    Problem p;
    p.file = *ctx.file;
    p.symbol = ctx.symbol;
    p.pointer = where.pointer();
    p.message = std::move(message) + ctx.via;
    lib_.report(std::move(p));
}

void Reader::readSymbol(const Node& obj, const Context& ctx, const Where& w, Library::Entry& entry) {
    static constexpr std::array<std::string_view, 9> kKeys = {"name", "class",  "behaviour", "frames", "labels",
                                                              "rest", "clip",   "params",    "children"};
    enum { kName, kClass, kBehaviour, kFrames, kLabels, kRest, kClip, kParams, kChildren };
    Fields f(*this, ctx, obj, w, kKeys);
    Values val{*this, ctx};
    stage::SymbolDef& def = entry.def;
    if (f.integer(kFrames, def.frames) && def.frames < 1) {
        f.error(kFrames, "a symbol has at least one frame");
        def.frames = 1;
    }
    f.boolean(kRest, def.restOnFrame1);
    if (f.has(kClip)) {
        Rect r;
        if (val.box(*f.get(kClip), f.at(kClip), r)) def.clipRect = r;
    }
    if (const Node* labels = f.get(kLabels)) {
        Where lw = f.at(kLabels);
        if (!labels->isObject()) {
            f.wrong(kLabels, "an object of label: frame");
        } else {
            for (size_t i = 0; i < labels->size(); ++i) {
                std::string name(labels->keyAt(i));
                const Node& v = labels->valueAt(i);
                Where at = lw.child(labels->keyAt(i));
                if (!v.isNumber() || v.number != std::floor(v.number)) {
                    error(ctx, at, "label " + inQuotes(name) + ": expected a frame number, got " + json::brief(v));
                    continue;
                }
                int frame = static_cast<int>(std::clamp(v.number, -1e9, 1e9));
                if (def.frameOfLabel(name) != 0) {
                    error(ctx, at, "label " + inQuotes(name) + " is given twice");
                    continue;
                }
                if (frame < 1 || frame > def.frames) {
                    error(ctx, at,
                          "label " + inQuotes(name) + " is on frame " + std::to_string(frame) +
                              ", outside the timeline of " + frameCount(def.frames));
                    continue;
                }
                auto same =
                    std::find_if(def.labels.begin(), def.labels.end(), [&](auto& l) { return l.second == frame; });
                if (same != def.labels.end()) {
                    error(ctx, at,
                          "frame " + std::to_string(frame) + " already carries label " + inQuotes(same->first));
                    continue;
                }
                def.labels.emplace_back(std::move(name), frame);
            }
        }
    }
    if (const Node* kids = f.get(kChildren)) {
        Where cw = f.at(kChildren);
        if (!kids->isArray()) {
            f.wrong(kChildren, "a list of children");
        } else {
            def.placements.reserve(kids->size());
            for (size_t i = 0; i < kids->size(); ++i) {
                Where kw = cw.child(static_cast<long>(i));
                const Node& k = kids->at(i);
                if (!k.isObject()) {
                    error(ctx, kw, "expected a child object, got " + json::brief(k));
                    continue;
                }
                Placement p;
                if (!readChild(k, ctx, kw, def, p)) continue;
                def.placements.push_back(std::move(p));
                entry.origin.children.push_back(static_cast<int>(i));
            }
        }
    }
}

bool Reader::readChild(const Node& obj, const Context& ctx, const Where& w, const stage::SymbolDef& def, Placement& p) {
    static constexpr std::array<std::string_view, 26> kKeys = {
        "name",  "span",          "x",    "y",      "scale", "scaleX", "scaleY",  "rotation", "visible",
        "alpha", "ignorePointer", "glow", "symbol", "args",  "shapes", "text",    "box",      "font",
        "size",  "color",         "bold", "italic", "align", "wrap",   "outline", "style"};
    // clang-format off
    enum {
        kName, kSpan, kX, kY, kScale, kScaleX, kScaleY, kRotation, kVisible, kAlpha, kIgnore, kGlow, kSymbol,
        kArgs, kShapes, kText, kBox, kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline, kStyle
    };
    // clang-format on
    Fields f(*this, ctx, obj, w, kKeys);
    Values val{*this, ctx};

    int kinds = f.has(kSymbol) + f.has(kShapes) + f.has(kText);
    if (kinds != 1) {
        error(ctx, w,
              kinds == 0 ? "a child needs one of \"symbol\", \"shapes\" or \"text\""
                         : "a child is one of a \"symbol\" instance, \"shapes\" or \"text\", not several");
        return false;
    }
    p.kind = f.has(kSymbol)   ? Placement::Kind::Instance
             : f.has(kShapes) ? Placement::Kind::Graphic
                              : Placement::Kind::Text;
    auto onlyFor = [&](std::initializer_list<int> keys, const char* what) {
        for (int k : keys)
            if (f.has(static_cast<size_t>(k)))
                f.error(static_cast<size_t>(k), inQuotes(f.key(static_cast<size_t>(k))) + " belongs to " + what);
    };
    if (p.kind != Placement::Kind::Instance) onlyFor({kArgs}, "symbol instances");
    if (p.kind != Placement::Kind::Text)
        onlyFor({kBox, kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline, kStyle}, "text fields");

    if (f.string(kName, p.name) && !validInstanceName(p.name)) {
        f.error(kName, "an instance name has no '.', '@' or spaces: " + inQuotes(p.name));
    }

    // The span: all frames unless told; a number, a label, or [first, last].
    p.first = 1;
    p.last = def.frames;
    if (const Node* s = f.get(kSpan)) {
        Where sw = f.at(kSpan);
        bool ok = true;
        if (s->isArray()) {
            if (s->size() != 2) {
                ok = val.fail(sw, "expected a span [first, last], a frame or a label, got " + json::brief(*s));
            } else {
                ok = val.frame(s->at(0), sw.child(0L), def, p.first) && val.frame(s->at(1), sw.child(1L), def, p.last);
            }
        } else {
            ok = val.frame(*s, sw, def, p.first);
            p.last = p.first;
        }
        if (ok && (p.first < 1 || p.last > def.frames || p.first > p.last)) {
            std::string span = p.first == p.last ? "frame " + std::to_string(p.first)
                                                 : "frames " + std::to_string(p.first) + "-" + std::to_string(p.last);
            val.fail(sw, p.first > p.last ? "span " + span + " ends before it starts"
                                          : "span " + span + " is outside the timeline of " + frameCount(def.frames));
        }
        if (!ok) p.first = 1, p.last = def.frames;
    }

    auto& t = p.transform;
    f.number(kX, t.x);
    f.number(kY, t.y);
    double scale = 1;
    if (f.number(kScale, scale)) t.scaleX = t.scaleY = scale;
    f.number(kScaleX, t.scaleX);
    f.number(kScaleY, t.scaleY);
    f.number(kRotation, t.rotation);
    f.boolean(kVisible, p.visible);
    f.ranged(kAlpha, 0, 1, p.alpha);
    f.boolean(kIgnore, p.pointerIgnored);
    if (const Node* g = f.get(kGlow)) {
        Where gw = f.at(kGlow);
        if (g->isArray()) {
            for (size_t i = 0; i < g->size(); ++i) {
                stage::GlowFilter gf;
                if (val.glow(g->at(i), gw.child(static_cast<long>(i)), gf)) p.filters.push_back(gf);
            }
        } else {
            stage::GlowFilter gf;
            if (val.glow(*g, gw, gf)) p.filters.push_back(gf);
        }
    }

    switch (p.kind) {
        case Placement::Kind::Instance: {
            if (!f.string(kSymbol, p.symbol)) return false;
            const Node* args = f.get(kArgs);
            if (args && !args->isObject()) {
                f.wrong(kArgs, "an object of parameter: value");
                return false;
            }
            auto prop = lib_.props.find(p.symbol);
            if (prop != lib_.props.end()) {
                std::string made = expandProp(prop->second, args, ctx, f.at(kArgs));
                if (made.empty()) return false;
                p.symbol = std::move(made);
            } else if (args && lib_.byName.count(p.symbol)) {
                f.error(kArgs, p.symbol + " takes no arguments: it has no \"params\"");
            }
            // An unknown symbol stays as named; the checker reports it with the others.
            break;
        }
        case Placement::Kind::Graphic:
            readShapes(*f.get(kShapes), ctx, f.at(kShapes), p.shapes);
            break;
        case Placement::Kind::Text: {
            f.string(kText, p.text);
            if (!f.has(kBox))
                val.fail(w, "a text field needs a \"box\" [x, y, width, height]");
            else
                val.box(*f.get(kBox), f.at(kBox), p.textBox);
            // The style: a "style" object, and single keys next to the text that win over it.
            static constexpr std::array<std::string_view, 8> kStyleKeys = {"font",   "size",  "color", "bold",
                                                                           "italic", "align", "wrap",  "outline"};
            auto applyStyle = [&](const Fields& s, const std::array<size_t, 8>& idx) {
                auto& st = p.textStyle;
                s.string(idx[0], st.font);
                if (s.number(idx[1], st.size) && st.size <= 0) s.error(idx[1], "a font size is above 0");
                if (s.has(idx[2])) val.color(*s.get(idx[2]), s.at(idx[2]), st.color);
                s.boolean(idx[3], st.bold);
                s.boolean(idx[4], st.italic);
                std::string a;
                if (s.string(idx[5], a)) {
                    if (a == "left")
                        st.align = stage::TextStyle::Align::Left;
                    else if (a == "center")
                        st.align = stage::TextStyle::Align::Center;
                    else if (a == "right")
                        st.align = stage::TextStyle::Align::Right;
                    else
                        s.error(idx[5], "\"align\" is \"left\", \"center\" or \"right\"");
                }
                s.boolean(idx[6], st.wrap);
                if (const Node* o = s.get(idx[7])) {
                    Where ow = s.at(idx[7]);
                    if (o->isBool() && !o->flag) {
                        st.hasOutline = false;
                    } else if (o->isString()) {
                        if (val.color(*o, ow, st.outline)) {
                            st.hasOutline = true;
                            st.outlineWidth = 2;
                        }
                    } else if (o->isObject()) {
                        static constexpr std::array<std::string_view, 2> kOutlineKeys = {"color", "width"};
                        Fields of(*this, ctx, *o, ow, kOutlineKeys);
                        st.hasOutline = true;
                        st.outlineWidth = 2;
                        if (of.has(0)) val.color(*of.get(0), of.at(0), st.outline);
                        if (of.number(1, st.outlineWidth) && st.outlineWidth < 0)
                            of.error(1, "an outline's width must not be negative");
                    } else {
                        s.wrong(idx[7], "a colour, {\"color\", \"width\"} or false");
                    }
                }
            };
            if (const Node* st = f.get(kStyle)) {
                Where stw = f.at(kStyle);
                if (!st->isObject()) {
                    f.wrong(kStyle, "an object");
                } else {
                    Fields sf(*this, ctx, *st, stw, kStyleKeys);
                    applyStyle(sf, {0, 1, 2, 3, 4, 5, 6, 7});
                }
            }
            applyStyle(f, {kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline});
            break;
        }
    }
    return true;
}

void Reader::readShapes(const Node& list, const Context& ctx, const Where& w, std::vector<Shape>& out) {
    if (!list.isArray()) {
        error(ctx, w, "expected a list of shapes, got " + json::brief(list));
        return;
    }
    out.reserve(out.size() + list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Where sw = w.child(static_cast<long>(i));
        if (!list.at(i).isObject()) {
            error(ctx, sw, "expected a shape object, got " + json::brief(list.at(i)));
            continue;
        }
        readShape(list.at(i), ctx, sw, out);
    }
}

void Reader::readShape(const Node& obj, const Context& ctx, const Where& w, std::vector<Shape>& out) {
    static constexpr std::array<std::string_view, 19> kKeys = {
        "rect",   "roundRect", "ellipse", "circle", "polygon", "path", "glyph", "picture", "use", "fill",
        "stroke", "opacity",   "blur",    "radius", "evenOdd", "box",  "args",  "x",       "y"};
    // clang-format off
    enum {
        kRect, kRoundRect, kEllipse, kCircle, kPolygon, kPath, kGlyph, kPicture, kUse, kFill, kStroke,
        kOpacity, kBlur, kRadius, kEvenOdd, kBox, kArgs, kX, kY
    };
    // clang-format on
    Fields f(*this, ctx, obj, w, kKeys);
    Values val{*this, ctx};

    int kind = -1, kinds = 0;
    for (int k = kRect; k <= kUse; ++k)
        if (f.has(static_cast<size_t>(k))) kind = kind < 0 ? k : kind, ++kinds;
    if (kinds != 1) {
        error(ctx, w,
              kinds == 0 ? "a shape needs one of \"rect\", \"roundRect\", \"ellipse\", \"circle\", "
                           "\"polygon\", \"path\", \"glyph\", \"picture\" or \"use\""
                         : "a shape is of one kind only");
        return;
    }
    auto onlyFor = [&](std::initializer_list<int> keys, bool allowed, const char* what) {
        if (allowed) return;
        for (int k : keys)
            if (f.has(static_cast<size_t>(k)))
                f.error(static_cast<size_t>(k), inQuotes(f.key(static_cast<size_t>(k))) + " belongs to " + what);
    };
    onlyFor({kRadius}, kind == kRect || kind == kRoundRect, "rect and roundRect shapes");
    onlyFor({kEvenOdd}, kind == kPath, "path shapes");
    onlyFor({kBox}, kind == kGlyph || kind == kPicture, "glyph and picture shapes");
    onlyFor({kArgs, kX, kY}, kind == kUse, "\"use\" of a template");
    onlyFor({kFill, kStroke, kOpacity, kBlur}, kind != kUse, "the template's own shapes");

    if (kind == kUse) {
        const Node* args = f.get(kArgs);
        if (args && !args->isObject()) {
            f.wrong(kArgs, "an object of parameter: value");
            return;
        }
        const Node* dx = f.get(kX);
        const Node* dy = f.get(kY);
        if (dx && !dx->isNumber()) f.wrong(kX, "a number"), dx = nullptr;
        if (dy && !dy->isNumber()) f.wrong(kY, "a number"), dy = nullptr;
        readUse(*f.get(kUse), args, dx, dy, ctx, f.at(kUse), out);
        return;
    }

    Shape s;
    const Node& g = *f.get(static_cast<size_t>(kind));
    Where gw = f.at(static_cast<size_t>(kind));
    bool ok = true;
    switch (kind) {
        case kRect:
        case kRoundRect:
            s.kind = kind == kRect ? Shape::Kind::Rect : Shape::Kind::RoundRect;
            ok = val.box(g, gw, s.box);
            if (kind == kRoundRect) s.radius = 8;
            if (f.number(kRadius, s.radius)) {
                if (s.radius < 0) f.error(kRadius, "a corner radius must not be negative"), s.radius = 0;
                if (s.radius > 0) s.kind = Shape::Kind::RoundRect;
            }
            break;
        case kEllipse:
            s.kind = Shape::Kind::Ellipse;
            ok = val.box(g, gw, s.box);
            break;
        case kCircle: {
            s.kind = Shape::Kind::Ellipse;
            double v[3];
            ok = val.numbers(g, gw, v, "a circle [cx, cy, radius]");
            if (ok && v[2] < 0) ok = val.fail(gw, "a circle's radius must not be negative");
            if (ok) s.box = {v[0] - v[2], v[1] - v[2], 2 * v[2], 2 * v[2]};
            break;
        }
        case kPolygon: {
            s.kind = Shape::Kind::Polygon;
            // Either [x1, y1, x2, y2, ...] or [[x1, y1], [x2, y2], ...].
            if (!g.isArray()) {
                ok = val.fail(gw, "expected a list of points, got " + json::brief(g));
                break;
            }
            bool pairs = g.size() > 0 && g.at(0).isArray();
            for (size_t i = 0; ok && i < g.size(); ++i) {
                Where pw = gw.child(static_cast<long>(i));
                if (pairs) {
                    double v[2];
                    ok = val.numbers(g.at(i), pw, v, "a point [x, y]");
                    if (ok) s.points.push_back({v[0], v[1]});
                } else if (!g.at(i).isNumber()) {
                    ok = val.fail(pw, "expected a number, got " + json::brief(g.at(i)));
                } else if (i % 2 == 1) {
                    s.points.push_back({g.at(i - 1).number, g.at(i).number});
                }
            }
            if (ok && !pairs && g.size() % 2 != 0) ok = val.fail(gw, "a flat point list has an even count of numbers");
            if (ok && s.points.size() < 3) ok = val.fail(gw, "a polygon has at least 3 points");
            break;
        }
        case kPath: {
            s.kind = Shape::Kind::Path;
            if (!g.isString()) {
                ok = val.fail(gw, "expected SVG path data, got " + json::brief(g));
                break;
            }
            std::string err;
            if (!parsePathData(g.text(), s.path, &err)) ok = val.fail(gw, "path data: " + err);
            f.boolean(kEvenOdd, s.evenOdd);
            break;
        }
        case kGlyph:
        case kPicture: {
            s.kind = kind == kGlyph ? Shape::Kind::Glyph : Shape::Kind::Picture;
            if (!g.isString() || g.text().empty()) {
                ok = val.fail(gw, std::string("expected ") + (kind == kGlyph ? "the glyph's text" : "an SVG file") +
                                      ", got " + json::brief(g));
                break;
            }
            if (kind == kGlyph) {
                s.glyph = g.text();
            } else {
                std::filesystem::path file = std::filesystem::path(g.text()).lexically_normal();
                if (file.is_absolute() || (!file.empty() && *file.begin() == ".."))
                    ok = val.fail(gw, "a picture is a file of the asset folder, not " + json::brief(g));
                s.file = file.generic_string();
            }
            if (!f.has(kBox))
                ok = val.fail(w, std::string("a ") + (kind == kGlyph ? "glyph" : "picture") +
                                     " needs a \"box\" [x, y, width, height]");
            else
                ok = val.box(*f.get(kBox), f.at(kBox), s.box) && ok;
            break;
        }
    }
    if (!ok) return;

    LazyBounds bounds(s);
    if (f.has(kFill)) val.paint(*f.get(kFill), f.at(kFill), bounds, s.fill);
    if (f.has(kStroke)) s.hasStroke = val.stroke(*f.get(kStroke), f.at(kStroke), bounds, s.stroke);
    f.ranged(kOpacity, 0, 1, s.opacity);
    if (f.number(kBlur, s.blur) && s.blur < 0) f.error(kBlur, "a blur must not be negative"), s.blur = 0;
    out.push_back(std::move(s));
}

const Node* Reader::siteArgs(const Node* args, const Context& ctx, const Where& w, bool& ok) {
    // Arguments written in a plain symbol are worked out there too, with no parameters
    // in scope: "$$" is a dollar sign and "$x" an error. Inside an expansion they already were.
    if (!args || ctx.substituted) return args;
    static const params::Binding kNone;
    Node* out = static_cast<Node*>(arena_.allocate(sizeof(Node), alignof(Node)));
    *out = params::substitute(*args, kNone, arena_, w, [&](const Where& at, const std::string& msg) {
        error(ctx, at, msg);
        ok = false;
    });
    return out;
}

bool Reader::bind(const Definition& def, const Node* args, const Context& site, const Where& argsWhere,
                  params::Binding& binding, std::string& suffix) {
    bool ok = true;
    if (args) {
        for (size_t i = 0; i < args->size(); ++i) {
            std::string_view k = args->keyAt(i);
            bool known = std::any_of(def.params.begin(), def.params.end(), [&](auto& p) { return p.name == k; });
            if (!known) {
                error(site, argsWhere.child(k), def.name + " has no parameter " + inQuotes(k));
                ok = false;
            }
            for (size_t j = 0; j < i; ++j)
                if (args->keyAt(j) == k) {
                    error(site, argsWhere.child(k), "argument " + inQuotes(k) + " is given twice");
                    ok = false;
                }
        }
    }
    Context defCtx{&def.file, &def.dir, def.name, true, {}};
    if (!site.symbol.empty()) defCtx.via = " (for " + site.symbol + ")";
    Where paramsWhere{nullptr, {}, -1, def.pointer};
    Where pw = paramsWhere.child("params");
    auto defaultFailed = [&](const Where& at, const std::string& msg) {
        error(defCtx, at, msg);
        ok = false;
    };
    std::string named;
    for (auto& p : def.params) {
        const Node* given = args ? args->find(p.name) : nullptr;
        Node fallback;
        if (p.hasDefault) {
            // A default may use the parameters declared before it: "h": "$w * 2".
            fallback = params::substitute(p.fallback, binding, arena_, pw.child(p.name), defaultFailed);
        }
        if (given) {
            binding.emplace_back(p.name, *given);
            if (!p.hasDefault || !(*given == fallback)) {
                if (!named.empty()) named += ',';
                named += p.name + "=" + params::valueText(*given);
            }
        } else if (p.hasDefault) {
            binding.emplace_back(p.name, fallback);
        } else {
            error(site,
                  args           ? argsWhere
                  : argsWhere.up ? *argsWhere.up
                                 : argsWhere,
                  "missing argument " + inQuotes(p.name) + " for " + def.name);
            ok = false;
        }
    }
    suffix = named.empty() ? "" : "(" + named + ")";
    return ok;
}

bool Reader::nestedTooDeep(const Context& site, const Where& w, const std::string& what) {
    if (expanding_.size() < kMaxNesting) return false;
    error(site, w,
          what + " is nested more than " + std::to_string(kMaxNesting) + " props and templates deep (inside " +
              expanding_.back() + "); left out");
    return true;
}

bool Reader::overBudget(size_t& used, size_t more, size_t limit, bool& reported, const Context& site, const Where& w,
                        const std::string& what) {
    if (used + more <= limit) {
        used += more;
        return false;
    }
    if (!reported) error(site, w, "more than " + std::to_string(limit) + " " + what + " in one load; the rest are left out");
    reported = true;
    return true;
}

std::string Reader::expandProp(const Definition& def, const Node* args, const Context& site, const Where& argsWhere) {
    bool ok = true;
    args = siteArgs(args, site, argsWhere, ok);
    params::Binding binding;
    std::string suffix;
    if (!ok || !bind(def, args, site, argsWhere, binding, suffix)) return {};
    std::string name = def.name + suffix;
    if (lib_.byName.count(name)) return name;
    if (std::find(expanding_.begin(), expanding_.end(), "prop " + def.name) != expanding_.end()) {
        error(site, argsWhere.up ? *argsWhere.up : argsWhere, def.name + " contains itself");
        return {};
    }
    const Where& siteWhere = argsWhere.up ? *argsWhere.up : argsWhere;
    if (nestedTooDeep(site, siteWhere, "prop " + def.name)) return {};
    if (overBudget(expansions_, 1, kMaxExpansions, expansionsReported_, site, siteWhere, "prop expansions")) return {};
    expanding_.push_back("prop " + def.name);

    Library::Entry& e = lib_.entries.emplace_back();
    e.def.name = name;
    e.origin = {def.file, def.dir, def.pointer, {}};
    lib_.byName[name] = &e;
    Context ctx{&def.file, &def.dir, name, true, {}};
    if (!site.symbol.empty() && site.symbol != name) ctx.via = " (expanding " + name + " for " + site.symbol + ")";
    Where root{nullptr, {}, -1, e.origin.pointer};
    // A value that did not work out would only mislead everything built on it: such an
    // expansion stays empty, with the substitution errors saying why.
    bool worked = true;
    Node body = params::substitute(def.body, binding, arena_, root, [&](const Where& at, const std::string& msg) {
        error(ctx, at, msg);
        worked = false;
    });
    if (worked) readSymbol(body, ctx, root, e);
    expanding_.pop_back();
    return name;
}

void Reader::readUse(const Node& nameNode, const Node* args, const Node* dx, const Node* dy, const Context& ctx,
                     const Where& w, std::vector<Shape>& out) {
    if (!nameNode.isString()) {
        error(ctx, w, "expected a template name, got " + json::brief(nameNode));
        return;
    }
    std::string tname(nameNode.text());
    auto it = lib_.templates.find(tname);
    Where argsWhere = w.up ? w.up->child("args") : w;
    if (it == lib_.templates.end()) {
        error(ctx, w, "unknown template " + inQuotes(tname));
        return;
    }
    const Definition& def = it->second;
    bool ok = true;
    args = siteArgs(args, ctx, argsWhere, ok);
    params::Binding binding;
    std::string suffix;
    if (!ok || !bind(def, args, ctx, argsWhere, binding, suffix)) return;
    std::string key = tname + suffix;
    auto cached = lib_.templateShapes.find(key);
    if (cached == lib_.templateShapes.end()) {
        if (std::find(expanding_.begin(), expanding_.end(), "template " + tname) != expanding_.end()) {
            error(ctx, w, "template " + tname + " uses itself");
            return;
        }
        if (nestedTooDeep(ctx, w, "template " + tname)) return;
        expanding_.push_back("template " + tname);
        Context tctx{&def.file, &def.dir, "template " + key, true, {}};
        if (!ctx.symbol.empty()) tctx.via = " (used by " + ctx.symbol + ")";
        Where root{nullptr, {}, -1, def.bodyPointer};
        bool worked = true;
        Node body = params::substitute(def.body, binding, arena_, root, [&](const Where& at, const std::string& msg) {
            error(tctx, at, msg);
            worked = false;
        });
        std::vector<Shape> shapes;
        if (worked) readShapes(body, tctx, root, shapes);
        expanding_.pop_back();
        cached = lib_.templateShapes.emplace(key, std::move(shapes)).first;
    }
    if (overBudget(templateShapes_, cached->second.size(), kMaxTemplateShapes, templateShapesReported_, ctx, w,
                   "shapes made from templates"))
        return;
    double ox = dx ? dx->number : 0, oy = dy ? dy->number : 0;
    for (const Shape& s : cached->second) {
        out.push_back(s);
        if (ox != 0 || oy != 0) translate(out.back(), ox, oy);
    }
}

}  // namespace assets
