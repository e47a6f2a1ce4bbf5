#pragma once

// Vector shapes into cairo paths and paints.

#include <cstdint>
#include <vector>

#include "stage/Art.hpp"
#include "stage/Leaves.hpp"

typedef struct _cairo cairo_t;

namespace render {

// The miter limit strokes are drawn with; ink bounds allow for it.
constexpr double kMiterLimit = 4;

// Fill and stroke of a Rect, RoundRect, Ellipse, Polygon or Path shape, in cr's current
// space, at `alpha` times the shape's own opacity.
void drawVectorShape(cairo_t* cr, const stage::Shape& s, double alpha);

// What a shape may paint in its own coordinates: stroke (with miters) and blur included.
stage::Rect shapeInk(const stage::Shape& s);

// Changes when anything drawn of the shape changes (equal shapes hash the same).
uint64_t shapeHash(const stage::Shape& s);

bool sameShapes(const std::vector<stage::Shape>& a, const std::vector<stage::Shape>& b);
bool sameStyle(const stage::TextStyle& a, const stage::TextStyle& b);

}  // namespace render
