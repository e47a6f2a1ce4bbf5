#pragma once

// Where a raster's pixels are opaque: what the compositor need not lay under it.

#include <vector>

#include "stage/Geometry.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

class BandCrew;

// The opaque part of an ARGB32 image, in its pixels: the run of opaque pixels through the
// middle of its middle row, as far up and down as every row is opaque over it (empty when
// the middle is not, or the image is not ARGB32). A picture's soft edges or a corner cut
// away leave its inside opaque.
stage::Rect opaquePart(cairo_surface_t* image);
// The same of each image, the rows shared out to the crew's threads and the calling one.
std::vector<stage::Rect> opaqueParts(BandCrew& crew, const std::vector<cairo_surface_t*>& images);

}  // namespace render
