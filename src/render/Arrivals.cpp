// Rasters asked for a screen that came in from what stood in for them, laid together.
//
// A room entered before its rasters were made is drawn from spares, scaled; the workers
// then bring its exact rasters one after another, and each arrival alone would repaint
// its leaf's area (a backdrop: the whole stage) in a frame of its own, the others laid
// scaled again each time. While some of them are still being made, a leaf whose exact
// raster came stays drawn from what it was drawn from, and a frame in which nothing else
// changed is not built again; once the last one comes (or a few frames have passed) one
// repaint lays them all exact.

#include "render/Scene.hpp"

namespace render {

namespace {

// Frames held in a row at most: a slow raster does not keep the others from showing.
constexpr int kHoldFrames = 8;

}  // namespace

bool Scene::holdArrivals() {
    // Past the budget what came is not kept beside what stands in for it.
    bool waiting = false;
    if (held_ < kHoldFrames && rasters_.bytes() <= rasters_.budget())
        for (uint64_t key : awaited_)
            if (!rasters_.find(key) && rasters_.waiting(key)) {
                waiting = true;
                break;
            }
    held_ = waiting ? held_ + 1 : 0;
    return waiting;
}

RasterPtr Scene::heldBack(uint64_t sig, uint64_t key) {
    auto it = standing_.find(sig);
    if (it == standing_.end() || !it->second->surface || it->second->key == key) return nullptr;
    awaited_.push_back(key);
    return it->second;
}

}  // namespace render
