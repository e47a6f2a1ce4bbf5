/*
 * Paints shapes with cairo, works out how far their paint can reach, and tells whether shapes or
 * text styles are equal. drawVectorShape builds the path, then fills and strokes it; a see-through
 * shape with both goes through a temporary group, clipped to the rectangle shapeInk gives.
 * shapeInk needs no cairo context, so it can be asked before there is anything to draw on.
 * shapeHash gives a quick key and sameShapes the exact answer; they look at the same fields, so a
 * field added to one belongs in the other. Blur is not painted here, though shapeInk leaves room
 * for it.
 */
#include "render/Vector.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {
namespace {

using stage::Paint;
using stage::PathCmd;
using stage::Shape;

// Drops whatever path cr had and leaves the shape's own for the caller to fill or stroke. It may
// be left empty, and painting an empty path does nothing.
void appendPath(cairo_t* cr, const Shape& s) {
    cairo_new_path(cr);
    const auto& b = s.box;
    switch (s.kind) {
        case Shape::Kind::Rect:
            cairo_rectangle(cr, b.x, b.y, b.w, b.h);
            break;
        case Shape::Kind::RoundRect: {
            // At most half the shorter side, so that corners do not overlap: a 100 x 40 box with
            // radius 30 gets 20 and its ends become half circles. A negative radius or side gives
            // 0 and a plain rectangle.
            double r = std::clamp(std::min({s.radius, b.w / 2, b.h / 2}), 0.0, 1e9);
            if (r <= 0) {
                cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                break;
            }
            // Starts afresh, so no line runs in from an earlier point. The arcs go from the top
            // right corner round to the top left, and cairo_arc joins each to the last with a
            // straight line, which draws the sides.
            cairo_new_sub_path(cr);
            cairo_arc(cr, b.right() - r, b.y + r, r, -M_PI / 2, 0);
            cairo_arc(cr, b.right() - r, b.bottom() - r, r, 0, M_PI / 2);
            cairo_arc(cr, b.x + r, b.bottom() - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case Shape::Kind::Ellipse: {
            // Scaling by zero would put cr into an error state, and everything drawn on it
            // afterwards would be lost.
            if (b.w <= 0 || b.h <= 0) break;
            cairo_matrix_t saved;
            cairo_get_matrix(cr, &saved);
            cairo_translate(cr, b.x + b.w / 2, b.y + b.h / 2);
            cairo_scale(cr, b.w / 2, b.h / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_close_path(cr);
            // Points are transformed as they are added, so the path stays an ellipse. The matrix
            // must be back before stroking, or the pen would be stretched along with the circle.
            cairo_set_matrix(cr, &saved);
            break;
        }
        case Shape::Kind::Polygon:
            for (size_t i = 0; i < s.points.size(); ++i) {
                if (i == 0)
                    cairo_move_to(cr, s.points[i].x, s.points[i].y);
                else
                    cairo_line_to(cr, s.points[i].x, s.points[i].y);
            }
            if (!s.points.empty()) cairo_close_path(cr);
            break;
        // Move and Line read two values of v, Quad four and Cubic six, with the end point last.
        case Shape::Kind::Path:
            for (const auto& c : s.path) {
                switch (c.op) {
                    case PathCmd::Op::Move:
                        cairo_move_to(cr, c.v[0], c.v[1]);
                        break;
                    case PathCmd::Op::Line:
                        cairo_line_to(cr, c.v[0], c.v[1]);
                        break;
                    case PathCmd::Op::Quad: {
                        // A curve with no point before it starts at its own control point. For a
                        // start of (0, 0), control (30, 60) and end (60, 0), the cubic's control
                        // points come out as (20, 40) and (40, 40).
                        double x0 = c.v[0], y0 = c.v[1];
                        if (cairo_has_current_point(cr))
                            cairo_get_current_point(cr, &x0, &y0);
                        else
                            cairo_move_to(cr, x0, y0);
                        // The same curve as a cubic: control points two thirds towards the quad's.
                        cairo_curve_to(cr, x0 + 2.0 / 3 * (c.v[0] - x0), y0 + 2.0 / 3 * (c.v[1] - y0),
                                       c.v[2] + 2.0 / 3 * (c.v[0] - c.v[2]), c.v[3] + 2.0 / 3 * (c.v[1] - c.v[3]),
                                       c.v[2], c.v[3]);
                        break;
                    }
                    case PathCmd::Op::Cubic:
                        if (!cairo_has_current_point(cr)) cairo_move_to(cr, c.v[0], c.v[1]);
                        cairo_curve_to(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
                        break;
                    case PathCmd::Op::Close:
                        cairo_close_path(cr);
                        break;
                }
            }
            break;
        // These have no outline, so the path stays empty.
        case Shape::Kind::Glyph:
        case Shape::Kind::Picture:
            break;
    }
}

// Sets cr's source; false when the paint draws nothing.
bool setPaint(cairo_t* cr, const Paint& p, double alpha) {
    if (p.kind == Paint::Kind::None) return false;
    // A gradient without stops falls back on the plain colour.
    if (p.kind == Paint::Kind::Solid || p.stops.empty()) {
        cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, p.color.a * alpha);
        return true;
    }
    // A linear gradient runs from `from` to `to`. In a radial one the first stop sits at `to`, and
    // the last on the circle of `radius` around `from`, so moving `to` off the centre shifts the
    // highlight.
    cairo_pattern_t* pat = p.kind == Paint::Kind::Linear
                               ? cairo_pattern_create_linear(p.from.x, p.from.y, p.to.x, p.to.y)
                               : cairo_pattern_create_radial(p.to.x, p.to.y, 0, p.from.x, p.from.y, p.radius);
    // The alpha goes into each stop, because a cairo source has no overall alpha of its own.
    for (const auto& st : p.stops)
        cairo_pattern_add_color_stop_rgba(pat, std::clamp(st.offset, 0.0, 1.0), st.color.r, st.color.g, st.color.b,
                                          st.color.a * alpha);
    // The end colours carry on past the first and last stops, so a shape larger than its gradient
    // is still painted whole.
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pat);
    // cr holds its own reference to the pattern by now.
    cairo_pattern_destroy(pat);
    return true;
}

void setStrokeStyle(cairo_t* cr, const stage::Stroke& st) {
    cairo_set_line_width(cr, st.width);
    // shapeInk works out a miter's reach from the same constant. With a different limit here,
    // sharp corners could be cut off at the edge of the ink.
    cairo_set_miter_limit(cr, kMiterLimit);
    switch (st.join) {
        case stage::Stroke::Join::Miter:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            break;
        case stage::Stroke::Join::Round:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            break;
        case stage::Stroke::Join::Bevel:
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
            break;
    }
    switch (st.cap) {
        case stage::Stroke::Cap::Butt:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            break;
        case stage::Stroke::Cap::Round:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            break;
        case stage::Stroke::Cap::Square:
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            break;
    }
}

// Exact, with no tolerance, and it includes fields the kind does not use. Two paints that look
// alike may thus count as different, but not the other way round.
bool samePaint(const Paint& a, const Paint& b) {
    if (a.kind != b.kind || !(a.color == b.color) || a.from.x != b.from.x || a.from.y != b.from.y || a.to.x != b.to.x ||
        a.to.y != b.to.y || a.radius != b.radius || a.stops.size() != b.stops.size())
        return false;
    for (size_t i = 0; i < a.stops.size(); ++i)
        if (a.stops[i].offset != b.stops[i].offset || !(a.stops[i].color == b.stops[i].color)) return false;
    return true;
}

bool sameRect(const stage::Rect& a, const stage::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Sizes are compared before the loops, which index both lists by the first one's length. The
// stroke's details count when there is a stroke; both shapes have the same flag by then.
bool sameShape(const Shape& a, const Shape& b) {
    if (a.kind != b.kind || !sameRect(a.box, b.box) || a.radius != b.radius || a.evenOdd != b.evenOdd ||
        a.hasStroke != b.hasStroke || a.opacity != b.opacity || a.blur != b.blur || a.glyph != b.glyph ||
        a.file != b.file || !samePaint(a.fill, b.fill) || a.points.size() != b.points.size() ||
        a.path.size() != b.path.size())
        return false;
    if (a.hasStroke && (!samePaint(a.stroke.paint, b.stroke.paint) || a.stroke.width != b.stroke.width ||
                        a.stroke.join != b.stroke.join || a.stroke.cap != b.stroke.cap))
        return false;
    for (size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    for (size_t i = 0; i < a.path.size(); ++i) {
        if (a.path[i].op != b.path[i].op) return false;
        // All six values are compared, even for commands that use fewer.
        for (int k = 0; k < 6; ++k)
            if (a.path[i].v[k] != b.path[i].v[k]) return false;
    }
    return true;
}

// Clips to whole device pixels around what the shape may paint.
void clipToInk(cairo_t* cr, const Shape& s) {
    stage::Rect ink = shapeInk(s);
    // All four corners are needed: under a rotation any of them may be the outermost.
    double xs[4] = {ink.x, ink.x + ink.w, ink.x, ink.x + ink.w};
    double ys[4] = {ink.y, ink.y, ink.y + ink.h, ink.y + ink.h};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]);
        y0 = std::min(y0, ys[i]);
        x1 = std::max(x1, xs[i]);
        y1 = std::max(y1, ys[i]);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The bounds are in device pixels already, so they are laid down without a matrix. The clip
    // stays in force until the caller restores cr.
    cairo_identity_matrix(cr);
    // A pixel to spare on each side for the antialiased edge.
    x0 = std::floor(x0) - 1;
    y0 = std::floor(y0) - 1;
    // Ink from 10.3 to 20.2 across is clipped from 9 to 22, 13 pixels wide.
    cairo_rectangle(cr, x0, y0, std::ceil(x1) + 1 - x0, std::ceil(y1) + 1 - y0);
    // Clipping uses up the current path, so this has to run before the shape's own path is built.
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
}

}  // namespace

// Leaves cr without a path, but with its source, fill rule and line style changed unless the shape
// went through a group. Blur, glyphs and pictures are not handled here.
void drawVectorShape(cairo_t* cr, const Shape& s, double alpha) {
    double a = alpha * std::clamp(s.opacity, 0.0, 1.0);
    if (a <= 0) return;
    bool fill = !s.fill.none();
    bool stroke = s.hasStroke && !s.stroke.paint.none() && s.stroke.width > 0;
    if (!fill && !stroke) return;
    // Fill and stroke fade together, so the stroke's inner half does not show the fill through.
    bool group = fill && stroke && a < 1;
    if (group) {
        // The group covers the shape alone: left to the clip it would be as big as the
        // whole raster, for each such shape.
        cairo_save(cr);
        clipToInk(cr, s);
        cairo_push_group(cr);
        // Fill and stroke go into the group at full strength, since the fade is applied when the
        // group is painted. Applied in both places, 0.5 would come out as 0.25.
        a = 1;
    }
    appendPath(cr, s);
    if (fill && setPaint(cr, s.fill, a)) {
        // Set for each fill, because cr keeps the rule of the shape before. Even-odd counts for
        // paths alone.
        cairo_set_fill_rule(
            cr, s.kind == Shape::Kind::Path && s.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // The stroke needs the same path again, and a plain fill would use it up.
        if (stroke)
            cairo_fill_preserve(cr);
        else
            cairo_fill(cr);
    }
    if (stroke && setPaint(cr, s.stroke.paint, a)) {
        setStrokeStyle(cr, s.stroke);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    if (group) {
        // The group becomes the source and is painted once with the whole fade: alpha 0.8 and
        // opacity 0.5 give 0.4. It is computed anew because `a` was set to 1. Restoring cr then
        // lifts the clip.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha * std::clamp(s.opacity, 0.0, 1.0));
        cairo_restore(cr);
    }
}

// Gives a rectangle that may be larger than what is painted, in the shape's own coordinates. It is
// all zero when there is no ink.
stage::Rect shapeInk(const Shape& s) {
    stage::Rect r = stage::shapeBounds(s);
    if (r.w < 0 || r.h < 0) return {};
    // A path or polygon without a point draws nothing, stroked or not: no ink at the
    // origin to stretch its neighbours' raster out to there.
    const bool outline = s.kind == Shape::Kind::Path || s.kind == Shape::Kind::Polygon;
    if (outline && r.empty()) return {};
    // Blur is given twice its value on each side, added to the stroke's reach: blur 3 with a round
    // stroke of 10 grows by 6 + 5 = 11, and a 100 x 50 box becomes 122 x 72.
    double grow = std::max(0.0, s.blur) * 2;
    if (s.hasStroke && !s.stroke.paint.none() && s.stroke.width > 0) {
        double half = s.stroke.width / 2;
        double reach = half;
        // Half the line lies outside the outline, but a mitered corner's tip may stand out up to
        // the limit times that before cairo bevels it.
        if (s.stroke.join == stage::Stroke::Join::Miter) reach = half * kMiterLimit;
        // A square cap's corner is half a width ahead and half a width aside, so it lies at the
        // diagonal: 7.07 for a width of 10.
        if (s.stroke.cap == stage::Stroke::Cap::Square) reach = std::max(reach, half * M_SQRT2);
        grow += reach;
    }
    // With nothing to grow by, an empty box has no ink. With a stroke or blur, a box of zero width
    // still gets a rectangle.
    if (grow <= 0) return r.empty() ? stage::Rect{} : r;
    return {r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow};
}

namespace {

// Each value is mixed into all those before it, so order counts. Callers cast enums and flags to
// uint64_t, because otherwise the integer and double overloads would be equally good and the call
// would not compile.
struct Hasher {
    uint64_t h = 0xcbf29ce484222325ull;
    void add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0x100000001b3ull;
    }
    // Hashes the exact bits, with no rounding; copying them with memcpy is the defined way to read
    // a double as an integer.
    void add(double d) {
        uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        add(v);
    }
    void add(const std::string& s) {
        // The length goes first, so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(static_cast<uint64_t>(s.size()));
        for (unsigned char c : s) add(static_cast<uint64_t>(c));
    }
    void add(const stage::Color& c) {
        for (double v : {c.r, c.g, c.b, c.a}) add(v);
    }
    void add(const Paint& p) {
        add(static_cast<uint64_t>(p.kind));
        add(p.color);
        for (double v : {p.from.x, p.from.y, p.to.x, p.to.y, p.radius}) add(v);
        for (const auto& st : p.stops) {
            add(st.offset);
            add(st.color);
        }
    }
};

}  // namespace

// Equal hashes do not prove equal shapes; sameShapes settles that.
uint64_t shapeHash(const Shape& s) {
    Hasher h;
    h.add(static_cast<uint64_t>(s.kind));
    for (double v : {s.box.x, s.box.y, s.box.w, s.box.h, s.radius, s.opacity, s.blur}) h.add(v);
    h.add(static_cast<uint64_t>(s.evenOdd));
    for (const auto& p : s.points) {
        h.add(p.x);
        h.add(p.y);
    }
    for (const auto& c : s.path) {
        h.add(static_cast<uint64_t>(c.op));
        for (double v : c.v) h.add(v);
    }
    h.add(s.fill);
    h.add(static_cast<uint64_t>(s.hasStroke));
    // Stroke values left over in a shape without a stroke are skipped, as sameShape does, so they
    // do not set two equal shapes apart.
    if (s.hasStroke) {
        h.add(s.stroke.paint);
        h.add(s.stroke.width);
        // Joins lie four apart, which leaves room for the cap beside them in one number.
        h.add(static_cast<uint64_t>(s.stroke.join) * 4 + static_cast<uint64_t>(s.stroke.cap));
    }
    h.add(s.glyph);
    h.add(s.file);
    return h.h;
}

// Compared pair by pair in order, since shapes painted in another order can look different. Two
// empty lists are the same.
bool sameShapes(const std::vector<Shape>& a, const std::vector<Shape>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameShape(a[i], b[i])) return false;
    return true;
}

// The outline's colour and width count even when hasOutline is off, so a change to them alone
// makes the styles differ.
bool sameStyle(const stage::TextStyle& a, const stage::TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.align == b.align && a.wrap == b.wrap && a.hasOutline == b.hasOutline && a.outline == b.outline &&
           a.outlineWidth == b.outlineWidth;
}

}  // namespace render
