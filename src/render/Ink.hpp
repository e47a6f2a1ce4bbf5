#pragma once

// Where a raster's pixels are clear: what laying it changes nothing under. A vignette or
// a shade over a room is clear through most of its middle, and scaled from a spare every
// pixel of it costs a filtered read.

#include <vector>

#include "render/Scene.hpp"
#include "stage/Geometry.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

// Where an ARGB32 image holds anything (a pixel not all zero), in its pixels: rectangles
// of cells about a twenty-fourth of its width and height, every such pixel inside one. None
// when it is all clear; all of it when it is not ARGB32.
std::vector<stage::Rect> inkParts(cairo_surface_t* image);

// Stage pixels inside d.area outside of which a leaf lays nothing, from `ink` (inkParts of
// its raster): laid by whole pixels, the same moved; scaled (without turning), what a
// pixel of the stage samples of it, the filter reading half a raster pixel around. All of
// d.area when turned.
std::vector<stage::Rect> inkOnStage(const Drawn& d, const std::vector<stage::Rect>& ink);

}  // namespace render
