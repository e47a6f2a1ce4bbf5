#pragma once

// The drawn content of leaf objects, as plain data. The runtime only needs bounds and hit
// areas from it; the renderer draws it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/Geometry.hpp"

namespace stage {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1

    static Color rgb(uint32_t hex, double alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
    }
    bool operator==(const Color&) const = default;
};

struct ColorStop {
    double offset = 0;  // 0..1
    Color color;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                   // Solid
    Point from, to;                // Linear: start and end points; Radial: centre and focal point
    double radius = 0;             // Radial
    std::vector<ColorStop> stops;  // Linear, Radial

    static Paint solid(Color c) {
        Paint p;
        p.kind = Kind::Solid;
        p.color = c;
        return p;
    }
    bool none() const { return kind == Kind::None; }
};

struct Stroke {
    Paint paint;
    double width = 1;
    enum class Join { Miter, Round, Bevel } join = Join::Round;
    enum class Cap { Butt, Round, Square } cap = Cap::Round;
};

struct PathCmd {
    enum class Op { Move, Line, Quad, Cubic, Close };
    Op op = Op::Move;
    double v[6] = {0, 0, 0, 0, 0, 0};  // end point last: Move/Line (x,y), Quad (cx,cy,x,y), Cubic (c1,c2,x,y)
};

// One drawn primitive of a leaf object, in the leaf's own coordinates.
struct Shape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Path, Glyph, Picture };
    Kind kind = Kind::Rect;
    Rect box;                   // Rect, RoundRect, Ellipse (bounding box), Glyph and Picture (placement box)
    double radius = 0;          // RoundRect
    std::vector<Point> points;  // Polygon
    std::vector<PathCmd> path;  // Path
    bool evenOdd = false;       // Path fill rule
    Paint fill;
    bool hasStroke = false;
    Stroke stroke;
    double opacity = 1;
    std::string glyph;  // Glyph: an emoji or short text drawn with the colour font, scaled into box
    std::string file;   // Picture: an SVG file of the asset folder, drawn into box
    double blur = 0;    // soft edge, for light and shadow shapes (drawn only)
};

// A list of shapes as read, never changed once made: every placement and graphic drawing the
// same shapes holds the same list. Null stands for no shapes.
using ShapeList = std::shared_ptr<const std::vector<Shape>>;

// The list behind a null ShapeList.
const std::vector<Shape>& noShapes();

inline const std::vector<Shape>& shapesOf(const ShapeList& list) { return list ? *list : noShapes(); }

// A list to share made of these shapes; null when there are none.
ShapeList makeShapeList(std::vector<Shape> shapes);

struct GlowFilter {
    Color color = Color::rgb(0xffffff);
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool operator==(const GlowFilter&) const = default;
};

struct TextStyle {
    std::string font = "Noto Sans";
    double size = 24;
    Color color = Color::rgb(0xffffff);
    bool bold = false;
    bool italic = false;
    enum class Align { Left, Center, Right } align = Align::Center;
    bool wrap = true;
    bool hasOutline = false;
    Color outline = Color::rgb(0x000000);
    double outlineWidth = 0;
};

// Bounds of one shape, without stroke or blur.
Rect shapeBounds(const Shape& s);
// Bounds a shape may paint, with stroke and blur.
Rect shapeInkBounds(const Shape& s);
// Whether a point in the leaf's coordinates takes the pointer: inside the filled area of
// the shape (a transparent fill counts, so invisible hot zones work), or, for a shape
// without fill, on its stroke. An outline over other art leaves what it frames pressable.
bool shapeContains(const Shape& s, Point p);
// Where shapeContains can be true, for a quick rejection.
Rect shapeHitBounds(const Shape& s);
// The same from the shape's bounds, when they are known already (a path's cost a flattening).
Rect shapeHitBounds(const Shape& s, const Rect& bounds);
// Whether the shape paints an area, and whether it paints a line.
bool paintsFill(const Shape& s);
bool paintsStroke(const Shape& s);

}  // namespace stage
