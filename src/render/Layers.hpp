#pragma once

// A clip whose scale moves (a camera zoom) drawn as one raster of all it holds, scaled,
// instead of each of its leaves scaled on its own: one quad a frame, not dozens laid over
// each other. The layer is laid together from the leaves' own rasters where the clip
// rested, so it costs about one repaint, once per motion; the leaves come back one by one
// once the clip rests and their exact rasters exist.

#include <cstdint>
#include <vector>

#include "render/Content.hpp"
#include "render/Rasters.hpp"
#include "render/Scene.hpp"

namespace render {

class CrewMaker;
class Painter;

// What a layer is laid with besides the rasters, and what it counts. With a maker, the
// leaves it shows that have no raster anywhere are made first, together, on the crew, and
// the layer is laid in bands there; without one they are drawn directly by the rasters'
// painter and the layer is laid on the calling thread.
struct LayerWork {
    CrewMaker* maker = nullptr;
    // The most bytes of leaves made for one layer at once (0: no bound); past it the biggest
    // are drawn directly.
    size_t share = 0;
    // Not empty: the leaves made are kept, each cut to what shows of it here (stage pixels)
    // and where it is laid, as shown in `frame` (the trim at its end would take them first,
    // made but never drawn): a part stepped again and again in a view at rest finds what lies
    // under it made.
    stage::Rect keep;
    uint64_t frame = 0;
    int direct = 0;      // leaves drawn directly, with no raster of them anywhere
    int madeOnCrew = 0;  // leaves made for it on the crew
    int inBands = 0;     // layers laid in bands on the crew, not on the calling thread alone
};

// Where a leaf at `at` with no raster is made for a layer laid again over `region` (stage
// pixels): only what shows there, under a key of its own.
Placing layerCut(const Content& c, const stage::Matrix& at, const stage::Rect& limit, const stage::Rect& region);

// `d` drawn from `r` for a leaf at `m` (content to stage): the raster's pixels to the
// stage, and whether that moves by whole pixels only.
void placeRaster(Drawn& d, const RasterPtr& r, const stage::Matrix& m);

// A clip's leaves as one content in the clip's own space: `items` (stage space) taken back
// through `toLocal`, matrices rounded so that the same picture gives the same content
// from frame to frame.
ContentPtr layerOf(const Item* items, size_t count, const stage::Matrix& toLocal);
// The same, `last` itself when the layer would hash as it does (nothing made again).
ContentPtr layerOf(const ContentPtr& last, const Item* items, size_t count, const stage::Matrix& toLocal);

// `layer` laid at `m` (its space to stage) from the rasters its leaves have there (those
// placed for `limit`, or the nearest, or drawn directly), over the stage pixels it covers
// inside `within`; kept in `rasters`. Null when it covers nothing.
RasterPtr makeLayer(Rasters& rasters, const ContentPtr& layer, const stage::Matrix& m, const stage::Rect& limit,
                    const stage::Rect& within, LayerWork& work);

// Stage pixels at `m` where `after` looks other than `before` (two layers of one clip): where
// the leaves that only one of them has lie; everything when more than leaves differ.
stage::Rect changedArea(const Content& before, const Content& after, const stage::Matrix& m);

// `layer` as `old` (a raster of the same clip where it is now) with only what changed laid
// again, the rest copied: a view zoomed in whose part changed costs a copy and a small
// repaint, not the whole. Null when `old` lies elsewhere or most of it changed.
RasterPtr patchLayer(Rasters& rasters, const ContentPtr& layer, const RasterPtr& old, const stage::Matrix& m,
                     const stage::Rect& limit, LayerWork& work);

}  // namespace render
