/*
 * Reads a list of shape objects into a Made, which holds the shapes written out and the uses of
 * templates between them. Each object is first sorted by its one kind key and checked for keys
 * that belong to other kinds. A "use" then goes to readUse, while the rest fill a Shape, geometry
 * first and paint after. A shape with bad geometry is reported and left out, and its neighbours
 * are still read.
 */
#include <filesystem>

#include "assets/PathData.hpp"
#include "assets/ReaderValues.hpp"

namespace assets {

// Appends to what out already holds.
void Reader::readShapes(const Node& list, const Context& ctx, const Where& w, Made& out) {
    if (!list.isArray()) {
        error(ctx, w, "expected a list of shapes, got " + json::brief(list));
        return;
    }
    // An upper bound, since a "use" or a refused object adds nothing to own.
    out.own.reserve(out.own.size() + list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        Where sw = w.child(static_cast<long>(i));
        if (!list.at(i).isObject()) {
            error(ctx, sw, "expected a shape object, got " + json::brief(list.at(i)));
            continue;
        }
        readShape(list.at(i), ctx, sw, out);
    }
}

// A wrong kind or geometry leaves out untouched. A bad extra, such as a negative blur, is reported
// and replaced, and the shape is kept.
void Reader::readShape(const Node& obj, const Context& ctx, const Where& w, Made& out) {
    // Position ties these strings to the enum below, from "rect" at 0 to "y" at 18: add or move a
    // key in both. The nine kinds must stay first and end with "use", as the loop over kinds runs
    // from kRect to kUse.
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
    // kind keeps the first match while kinds counts them all, so "rect" together with "path" gives
    // 2 and is refused.
    for (int k = kRect; k <= kUse; ++k)
        if (f.has(static_cast<size_t>(k))) kind = kind < 0 ? k : kind, ++kinds;
    if (kinds != 1) {
        error(ctx, w,
              kinds == 0 ? "a shape needs one of \"rect\", \"roundRect\", \"ellipse\", \"circle\", "
                           "\"polygon\", \"path\", \"glyph\", \"picture\" or \"use\""
                         : "a shape is of one kind only");
        return;
    }
    // Only reports the stray keys; the shape itself is still read.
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
        // A bad offset counts as none and the template is still placed, whereas bad args above
        // drop the whole use, since they decide what is made.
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
            // Set before the key is read, so a stated radius replaces the 8.
            if (kind == kRoundRect) s.radius = 8;
            if (f.number(kRadius, s.radius)) {
                if (s.radius < 0) f.error(kRadius, "a corner radius must not be negative"), s.radius = 0;
                // A "rect" with radius 4 becomes a RoundRect, while one with radius -3 is reported
                // and stays a Rect with radius 0. A "roundRect" keeps its kind even at 0.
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
            // Stored as the box around it: [50, 40, 10] gives x 40, y 30, width 20 and height 20.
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
            // The first item settles the form for the whole list, so a mix of both forms fails at
            // the first item that does not fit.
            bool pairs = g.size() > 0 && g.at(0).isArray();
            s.points.reserve(pairs ? g.size() : g.size() / 2);
            for (size_t i = 0; ok && i < g.size(); ++i) {
                Where pw = gw.child(static_cast<long>(i));
                if (pairs) {
                    double v[2];
                    ok = val.numbers(g.at(i), pw, v, "a point [x, y]");
                    if (ok) s.points.push_back({v[0], v[1]});
                } else if (!g.at(i).isNumber()) {
                    ok = val.fail(pw, "expected a number, got " + json::brief(g.at(i)));
                } else if (i % 2 == 1) {
                    // An odd index completes a point with the number before it: six numbers add
                    // points at i = 1, 3 and 5.
                    s.points.push_back({g.at(i - 1).number, g.at(i).number});
                }
            }
            // Seven numbers would otherwise pass as three points, with the last one silently
            // dropped.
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
            s.path.shrink_to_fit();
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
                // Folds ".." by text alone, without touching the disk, so one that remains stands
                // at the front: "a/../b.svg" becomes "b.svg", but "a/../../b.svg" becomes
                // "../b.svg" and is refused.
                std::filesystem::path file = std::filesystem::path(g.text()).lexically_normal();
                if (file.is_absolute() || (!file.empty() && *file.begin() == ".."))
                    ok = val.fail(gw, "a picture is a file of the asset folder, not " + json::brief(g));
                // Forward slashes on every platform, so the stored name does not depend on where
                // it was read.
                s.file = file.generic_string();
            }
            // A missing box is reported at the shape, having no place of its own. One that is
            // present is read even if the text or file failed, which is why val.box stands before
            // "&& ok".
            if (!f.has(kBox))
                ok = val.fail(w, std::string("a ") + (kind == kGlyph ? "glyph" : "picture") +
                                     " needs a \"box\" [x, y, width, height]");
            else
                ok = val.box(*f.get(kBox), f.at(kBox), s.box) && ok;
            break;
        }
    }
    if (!ok) return;

    // Made only now because the paints are read against the shape's bounds, which need the
    // finished geometry.
    LazyBounds bounds(s);
    if (f.has(kFill)) val.paint(*f.get(kFill), f.at(kFill), bounds, s.fill);
    if (f.has(kStroke)) s.hasStroke = val.stroke(*f.get(kStroke), f.at(kStroke), bounds, s.stroke);
    f.ranged(kOpacity, 0, 1, s.opacity);
    if (f.number(kBlur, s.blur) && s.blur < 0) f.error(kBlur, "a blur must not be negative"), s.blur = 0;
    // Comes last, as s is moved from here. The new size of own is also what the next readUse
    // records as its place.
    out.own.push_back(std::move(s));
}

}  // namespace assets
