#pragma once

// A scene's list laid onto a cairo image surface, only inside the rectangles that changed:
// the driver's and the tests' frames, the same rasters the app lays as textures.

#include <vector>

#include "render/Scene.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

class Painter;

// Repaints `regions` of `target` (stage pixels) from `list` over `background`. Leaves
// without a raster are drawn with `painter`.
void composite(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<stage::Rect>& regions,
               const stage::Color& background, Painter& painter);

}  // namespace render
