#pragma once

// Pixel buffers for rasters, kept for reuse once let go: rasters come and go by the
// megabyte, and a fresh mapping for each one costs more in the kernel than drawing it.

#include <cstddef>

#include "render/Raster.hpp"

namespace render {

// An ARGB32 surface whose pixels come from the pool and go back to it when the surface is
// destroyed (on any thread); cleared unless `cleared` is false (for one about to be painted
// over whole: what a reused buffer held is left). Null when w or h is not positive.
SurfacePtr pooledSurface(int w, int h, bool cleared = true);

// Bytes of pixels held by pooled surfaces alive, and kept idle for reuse.
size_t pooledBytesInUse();
size_t pooledBytesIdle();

}  // namespace render
