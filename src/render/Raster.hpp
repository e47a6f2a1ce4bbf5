#pragma once

// Pixel work the vector back end does not do for us: blurs, the outer glow, and a
// bounded cache of rasters (glyphs and pictures at the size they are shown).

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "stage/Art.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A cleared ARGB32 surface; null when w or h is not positive.
SurfacePtr makeSurface(int w, int h);
// A cleared A8 surface (coverage only); null when w or h is not positive.
SurfacePtr makeMask(int w, int h);

// Box blur, `passes` times, radius rx across and ry down; pixels outside count as clear.
// Works on every byte of a pixel, so premultiplied ARGB32 stays premultiplied.
void blurA8(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes);
void blurArgb32(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes);

// How far a glow reaches beyond the pixels it surrounds, in stage pixels.
int glowReach(const stage::GlowFilter& f);
// The outer glow: the alpha of `img` blurred, times strength, clamped, tinted with
// colour * alpha, put under the image's own pixels. The image needs glowReach() of
// clear margin for the glow to fit.
void applyGlow(cairo_surface_t* img, const stage::GlowFilter& f);

// Rasters by key, least recently used dropped first once past the byte budget.
class RasterCache {
public:
    explicit RasterCache(size_t budgetBytes = 96u << 20) : budget_(budgetBytes) {}
    // Null when the key is unknown; an entry may hold a null surface (a raster that failed).
    const SurfacePtr* find(const std::string& key);
    cairo_surface_t* put(const std::string& key, SurfacePtr s);
    // The entry handed over and forgotten; null when unknown.
    SurfacePtr take(const std::string& key);
    size_t bytes() const { return bytes_; }
    size_t size() const { return map_.size(); }

private:
    struct Entry {
        std::string key;
        SurfacePtr surface;
        size_t bytes = 0;
    };
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> map_;
    size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace render
