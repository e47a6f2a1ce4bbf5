/*
 * Answers geometric questions about shapes: their bounds, the area they may paint, and whether a
 * point hits them. Paths are first flattened into polylines, which then serve bounds, fill tests
 * and stroke tests alike. A hit test looks at the fill when the shape has one, and otherwise
 * measures the distance to its outline. Coordinates are the leaf's own throughout.
 */
#include "stage/Art.hpp"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Curves flattened into polylines, one per sub-path.
std::vector<std::vector<Point>> flatten(const std::vector<PathCmd>& path) {
    std::vector<std::vector<Point>> out;
    Point cur{0, 0}, start{0, 0};
    auto line = [&](Point p) {
        // Drawing without a Move first starts a sub-path at the current point, which is (0,0) at
        // the beginning.
        if (out.empty()) out.push_back({cur});
        out.back().push_back(p);
        cur = p;
    };
    for (const auto& c : path) {
        switch (c.op) {
            case PathCmd::Op::Move:
                cur = start = {c.v[0], c.v[1]};
                out.push_back({cur});
                break;
            case PathCmd::Op::Line:
                line({c.v[0], c.v[1]});
                break;
            case PathCmd::Op::Quad: {
                // `line` moves `cur`, so the curve's start must be kept apart. The last step has t
                // = 1 and lands exactly on the end point. From (0,0) with control (6,12) to
                // (12,0), step 6 gives (6,6).
                Point p0 = cur;
                for (int i = 1; i <= 12; ++i) {
                    double t = i / 12.0, u = 1 - t;
                    line({u * u * p0.x + 2 * u * t * c.v[0] + t * t * c.v[2],
                          u * u * p0.y + 2 * u * t * c.v[1] + t * t * c.v[3]});
                }
                break;
            }
            case PathCmd::Op::Cubic: {
                Point p0 = cur;
                for (int i = 1; i <= 16; ++i) {
                    double t = i / 16.0, u = 1 - t;
                    line({u * u * u * p0.x + 3 * u * u * t * c.v[0] + 3 * u * t * t * c.v[2] + t * t * t * c.v[4],
                          u * u * u * p0.y + 3 * u * u * t * c.v[1] + 3 * u * t * t * c.v[3] + t * t * t * c.v[5]});
                }
                break;
            }
            case PathCmd::Op::Close:
                line(start);
                break;
        }
    }
    return out;
}

Rect pointsBounds(const std::vector<Point>& pts, Rect acc = {}) {
    if (pts.empty()) return acc;
    double l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (auto& p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    // The tiny minimum keeps a flat line from having a zero side: (0,5) to (10,5) gets height
    // 1e-9.
    Rect box{l, t, std::max(r - l, 1e-9), std::max(b - t, 1e-9)};
    return acc.united(box);
}

// Winding number of a closed polyline around p.
int winding(const std::vector<Point>& poly, Point p) {
    int w = 0;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        // The modulo joins the last point to the first, so an open outline is filled as if closed.
        // Each edge includes its lower y and excludes its upper one, so a corner level with `p` is
        // not counted twice. For the square (0,0), (10,0), (10,10), (0,10) and p = (5,5), only the
        // edge at x = 10 counts, giving 1.
        Point a = poly[i], b = poly[(i + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++w;
        } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
            --w;
        }
    }
    return w;
}

// The line a stroke follows, as polylines; closed outlines end where they began.
std::vector<std::vector<Point>> outlineOf(const Shape& s) {
    constexpr double kPi = 3.14159265358979323846;
    const Rect& b = s.box;
    switch (s.kind) {
        case Shape::Kind::Rect:
            return {{{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}, {b.x, b.y}}};
        case Shape::Kind::RoundRect: {
            // Limits the radius to half the shorter side, so that neighbouring corner arcs cannot
            // overlap.
            double r = std::max(0.0, std::min({s.radius, b.w / 2, b.h / 2}));
            const Point corners[] = {{b.right() - r, b.y + r}, {b.right() - r, b.bottom() - r},
                                     {b.x + r, b.bottom() - r}, {b.x + r, b.y + r}};
            std::vector<Point> line;
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i <= 8; ++i) {
                    // Corner `c` sweeps a quarter turn from (c - 1) * 90 degrees: the top right
                    // one runs from -90 to 0. The order of `corners` must match, or the arcs would
                    // join up wrongly.
                    double a = (c - 1 + i / 8.0) * kPi / 2;
                    line.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
                }
            line.push_back(line.front());
            return {line};
        }
        case Shape::Kind::Ellipse: {
            std::vector<Point> line;
            // Step 64 is a full turn, so the last point meets the first and closes the line.
            for (int i = 0; i <= 64; ++i) {
                double a = i * kPi / 32;
                line.push_back({b.x + b.w / 2 * (1 + std::cos(a)), b.y + b.h / 2 * (1 + std::sin(a))});
            }
            return {line};
        }
        case Shape::Kind::Polygon: {
            std::vector<Point> line = s.points;
            if (!line.empty()) line.push_back(line.front());
            return {line};
        }
        case Shape::Kind::Path:
            return flatten(s.path);
        default:
            return {};
    }
}

bool nearLine(const std::vector<Point>& line, Point p, double reach) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Point a = line[i], b = line[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // The clamp keeps the nearest point on the segment, and a zero-length segment uses its
        // start. For (0,0) to (10,0) and p = (13,4), t is cut from 1.3 to 1, so the distance is 5.
        double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
        if (ex * ex + ey * ey <= reach * reach) return true;
    }
    return false;
}

// Declared ahead because `shapeContains` calls it before its definition below.
bool filledContains(const Shape& s, Point p);

}  // namespace

const std::vector<Shape>& noShapes() {
    static const std::vector<Shape> none;
    return none;
}

ShapeList makeShapeList(std::vector<Shape> shapes) {
    // Null stands for the empty list, and `shapesOf` turns it back into one.
    if (shapes.empty()) return nullptr;
    return std::make_shared<const std::vector<Shape>>(std::move(shapes));
}

bool paintsFill(const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::Glyph:
        case Shape::Kind::Picture:
            return true;
        default:
            // Tests the kind of paint, not its alpha, so a fully transparent solid fill still
            // counts.
            return !s.fill.none();
    }
}

bool paintsStroke(const Shape& s) { return s.hasStroke && !s.stroke.paint.none() && s.stroke.width > 0; }

Rect shapeHitBounds(const Shape& s) { return shapeHitBounds(s, shapeBounds(s)); }

Rect shapeHitBounds(const Shape& s, const Rect& bounds) {
    // A filled shape is not widened by its stroke, because `shapeContains` then tests the fill
    // alone. The two must agree, or the quick rejection would drop real hits.
    if (paintsFill(s)) return bounds;
    return paintsStroke(s) ? bounds.inflated(s.stroke.width / 2) : Rect{};
}

Rect shapeBounds(const Shape& s) {
    switch (s.kind) {
        case Shape::Kind::Polygon:
            return pointsBounds(s.points);
        case Shape::Kind::Path: {
            Rect r;
            for (auto& poly : flatten(s.path)) r = pointsBounds(poly, r);
            return r;
        }
        default:
            return s.box;
    }
}

Rect shapeInkBounds(const Shape& s) {
    Rect r = shapeBounds(s);
    // With blur 3 and a stroke of width 4 the box grows by 6 + 2 + 1 = 9 on each side.
    double grow = s.blur * 2;
    if (s.hasStroke) grow += s.stroke.width / 2 + 1;
    return r.inflated(grow);
}

bool shapeContains(const Shape& s, Point p) {
    if (paintsFill(s)) return filledContains(s, p);
    if (!paintsStroke(s)) return false;
    for (const auto& line : outlineOf(s))
        if (nearLine(line, p, s.stroke.width / 2)) return true;
    return false;
}

namespace {

bool filledContains(const Shape& s, Point p) {
    switch (s.kind) {
        case Shape::Kind::Rect:
        case Shape::Kind::Glyph:
        case Shape::Kind::Picture:
            return s.box.contains(p);
        case Shape::Kind::RoundRect: {
            if (!s.box.contains(p)) return false;
            double r = std::min({s.radius, s.box.w / 2, s.box.h / 2});
            // (cx, cy) is the point nearest to `p` in the box shrunk by `r`, so only the corners
            // are rounded off. In a 100 by 40 box at (0,0) with radius 10, (2,2) is 128 from
            // (10,10) in squared distance, over 100, and misses; (4,4) gives 72 and hits.
            double cx = std::clamp(p.x, s.box.x + r, s.box.right() - r);
            double cy = std::clamp(p.y, s.box.y + r, s.box.bottom() - r);
            return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r;
        }
        case Shape::Kind::Ellipse: {
            // Keeps zero radii out of the divisions below.
            if (s.box.empty()) return false;
            double rx = s.box.w / 2, ry = s.box.h / 2;
            double dx = (p.x - (s.box.x + rx)) / rx, dy = (p.y - (s.box.y + ry)) / ry;
            return dx * dx + dy * dy <= 1;
        }
        case Shape::Kind::Polygon:
            return s.points.size() >= 3 && winding(s.points, p) != 0;
        case Shape::Kind::Path: {
            int w = 0, crossings = 0;
            for (auto& poly : flatten(s.path)) {
                // One or two points enclose no area; a lone Move leaves such a sub-path.
                if (poly.size() < 3) continue;
                int k = winding(poly, p);
                w += k;
                crossings += std::abs(k) % 2;
            }
            // Inside two nested squares drawn the same way round, `w` is 2 and `crossings` is 2:
            // filled by the non-zero rule, a hole by even-odd. Drawn in opposite directions, `w`
            // is 0 and both rules leave a hole.
            return s.evenOdd ? (crossings % 2) != 0 : w != 0;
        }
    }
    return false;
}

}  // namespace

}  // namespace stage
