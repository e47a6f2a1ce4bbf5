#pragma once

// The display tree drawn directly with cairo, nothing kept between calls but what the
// painter keeps of glyphs and pictures: what every frame the compositors make must look
// like. For tests and tools.

#include "render/Raster.hpp"
#include "stage/Stage.hpp"

namespace render {

class Painter;

// The whole stage over `background`, stage::Stage::kWidth x kHeight.
SurfacePtr drawReference(const stage::Stage& stage, Painter& painter, stage::Color background = {0, 0, 0, 1});

}  // namespace render
