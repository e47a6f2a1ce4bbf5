#pragma once

// Where a raster's pixels are opaque: what the compositor need not lay under it.

#include <functional>
#include <vector>

#include "render/Scene.hpp"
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

// The whole pixels inside `r`.
stage::Rect roundIn(const stage::Rect& r);
bool holds(const stage::Rect& outer, const stage::Rect& inner);
// `outer` but for `inner` (inside it): up to four rectangles, above, below, left and right;
// all of `outer` when `inner` is empty.
std::vector<stage::Rect> around(const stage::Rect& outer, const stage::Rect& inner);

// Stage pixels a leaf's raster lays opaque from `solid`, a part of it all opaque (in its
// pixels): all of that when laid by whole pixels; when scaled (without turning), what lies a
// pixel inside it, less half a pixel of the raster, where the filter reads nothing else.
stage::Rect coverOf(const Drawn& d, const stage::Rect& solid);

// The place in `list` of the last leaf at the top of the tree, laid at full alpha, whose
// raster lays opaque pixels over all of `bounds` (stage pixels): what comes before it there
// is hidden. `solid`: the opaque part of a leaf's raster, in its pixels (empty: none to
// count on). list.size() when no leaf covers it, or `bounds` is empty.
size_t coveringLeaf(const std::vector<Drawn>& list, const stage::Rect& bounds,
                    const std::function<stage::Rect(const Drawn&)>& solid);

}  // namespace render
