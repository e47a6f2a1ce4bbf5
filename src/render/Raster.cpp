/*
 * Creates cairo image surfaces, blurs their pixels, lays glows beneath them and caches them by
 * key. Blurs are box averages repeated over rows and then columns, each kept as a running sum so
 * that the cost per pixel does not grow with the radius. A glow takes the image's alpha as a mask,
 * blurs it, turns each blurred value into a colour through a table and adds that where the image
 * is not opaque. The cache pairs a list in order of use with a map into it, and the two must
 * change together.
 */
#include "render/Raster.hpp"

#include "render/Pool.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace render {

void SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

namespace {

SurfacePtr makeImage(cairo_format_t format, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SurfacePtr s(cairo_image_surface_create(format, w, h));
    // On failure cairo returns an error surface rather than null, so the status has to be asked
    // for.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return s;  // image surfaces start cleared
}

}  // namespace

SurfacePtr makeSurface(int w, int h) { return makeImage(CAIRO_FORMAT_ARGB32, w, h); }

SurfacePtr makeMask(int w, int h) { return makeImage(CAIRO_FORMAT_A8, w, h); }

namespace {

// Division by the window size as a fixed-point multiply, in 32 bits so that loops over
// many sums vectorise.
struct Divider {
    // One over n, scaled by 65536 and rounded. For n = 3 it is 21845, and a sum of 300 gives (300
    // * 21845 + 32768) >> 16 = 100. In a wide window a multiplier rounded up can carry full white
    // past 255, hence the clamp below.
    uint32_t mul;
    explicit Divider(int n) : mul((65536u + static_cast<uint32_t>(n) / 2) / static_cast<uint32_t>(n)) {}
    unsigned char operator()(uint32_t sum) const {
        return static_cast<unsigned char>(std::min<uint32_t>(255, (sum * mul + 32768u) >> 16));
    }
};

// One box pass along each row over C interleaved channels. Pixels beyond the ends count as zero
// while the divisor stays 2r + 1, so the image fades at its edges: with r = 1, the row 0, 90, 0
// becomes 30, 30, 30.
template <int C>
void blurRows(unsigned char* data, int w, int h, int stride, int r) {
    if (r <= 0 || w <= 1) return;
    Divider div(2 * r + 1);
    std::vector<unsigned char> row(static_cast<size_t>(w) * C);
    for (int y = 0; y < h; ++y) {
        unsigned char* line = data + static_cast<ptrdiff_t>(y) * stride;
        // The sums need the old values after the line has been overwritten, so they read from this
        // copy.
        std::memcpy(row.data(), line, row.size());
        std::array<uint32_t, C> sum{};
        for (int i = 0; i <= std::min(r, w - 1); ++i)
            for (int c = 0; c < C; ++c) sum[c] += row[i * C + c];
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < C; ++c) line[x * C + c] = div(sum[c]);
            // Slides the window on for the next pixel: with r = 2 at x = 3 it covers 1 to 5, so 6
            // comes in and 1 goes out.
            int in = x + r + 1, out = x - r;
            if (in < w)
                for (int c = 0; c < C; ++c) sum[c] += row[in * C + c];
            if (out >= 0)
                for (int c = 0; c < C; ++c) sum[c] -= row[out * C + c];
        }
    }
}

// Every column at once, row after row: the inner loops run along memory.
void blurColumns(unsigned char* data, size_t rowBytes, int h, int stride, int r) {
    if (r <= 0 || h <= 1) return;
    Divider div(2 * r + 1);
    // Rows are packed here without the stride's padding, so the copy is indexed by rowBytes and
    // the image by stride.
    ScratchBytes copy(rowBytes * h);
    unsigned char* src = copy.data();
    for (int y = 0; y < h; ++y) std::memcpy(&src[rowBytes * y], data + static_cast<ptrdiff_t>(y) * stride, rowBytes);
    // One running sum for each byte of a row, which keeps interleaved channels apart without
    // knowing how many there are.
    std::vector<uint32_t> sum(rowBytes, 0);
    for (int y = 0; y <= std::min(r, h - 1); ++y)
        for (size_t i = 0; i < rowBytes; ++i) sum[i] += src[rowBytes * y + i];
    for (int y = 0; y < h; ++y) {
        unsigned char* line = data + static_cast<ptrdiff_t>(y) * stride;
        for (size_t i = 0; i < rowBytes; ++i) line[i] = div(sum[i]);
        int in = y + r + 1, out = y - r;
        if (in < h) {
            const unsigned char* add = &src[rowBytes * in];
            for (size_t i = 0; i < rowBytes; ++i) sum[i] += add[i];
        }
        if (out >= 0) {
            const unsigned char* drop = &src[rowBytes * out];
            for (size_t i = 0; i < rowBytes; ++i) sum[i] -= drop[i];
        }
    }
}

// dst[x * dstStride + y] = src[y * srcStride + x], in tiles that stay in cache.
void transpose(const unsigned char* src, int w, int h, int srcStride, unsigned char* dst, int dstStride) {
    constexpr int kTile = 32;
    for (int y0 = 0; y0 < h; y0 += kTile)
        for (int x0 = 0; x0 < w; x0 += kTile)
            for (int y = y0; y < std::min(h, y0 + kTile); ++y)
                for (int x = x0; x < std::min(w, x0 + kTile); ++x)
                    dst[static_cast<ptrdiff_t>(x) * dstStride + y] = src[static_cast<ptrdiff_t>(y) * srcStride + x];
}

void blurArgb(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes) {
    for (int p = 0; p < passes; ++p) blurRows<4>(data, w, h, stride, rx);
    for (int p = 0; p < passes; ++p) blurColumns(data, static_cast<size_t>(w) * 4, h, stride, ry);
}

// One channel: the rows are blurred as the columns of the image turned on its side.
void blurAlpha(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes) {
    // On its side the image is h bytes wide and w rows tall, so w and h swap places in the calls.
    // Turning it once each way serves every pass, and is skipped when a blur along x would change
    // nothing.
    if (rx > 0 && w > 1) {
        ScratchBytes side(static_cast<size_t>(w) * h);
        transpose(data, w, h, stride, side.data(), h);
        for (int p = 0; p < passes; ++p) blurColumns(side.data(), static_cast<size_t>(h), w, h, rx);
        transpose(side.data(), h, w, h, data, stride);
    }
    for (int p = 0; p < passes; ++p) blurColumns(data, static_cast<size_t>(w), h, stride, ry);
}

int glowPasses(const stage::GlowFilter& f) { return std::clamp(f.quality, 1, 4); }
// The blur is a full width, half of it to each side, rounded: 6 gives a radius of 3 and 5 gives 3
// as well.
int glowRadius(double blur) { return std::max(0, static_cast<int>(std::lround(blur / 2))); }

// Division by 255 to the nearest for products of two bytes: 12800 gives 50.
inline uint32_t div255(uint32_t v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

}  // namespace

void blurA8(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes) {
    blurAlpha(data, w, h, stride, rx, ry, passes);
}

void blurArgb32(unsigned char* data, int w, int h, int stride, int rx, int ry, int passes) {
    blurArgb(data, w, h, stride, rx, ry, passes);
}

int glowReach(const stage::GlowFilter& f) {
    // Each pass spreads the image by one radius, with a pixel to spare: blurs of 6 and 4 at
    // quality 2 give 3 * 2 + 1 = 7.
    return std::max(glowRadius(f.blurX), glowRadius(f.blurY)) * glowPasses(f) + 1;
}

void applyGlow(cairo_surface_t* img, const stage::GlowFilter& f) {
    // Cairo must finish its pending drawing before the pixels are touched directly, and be told of
    // the change by the mark_dirty at the end.
    cairo_surface_flush(img);
    int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    int stride = cairo_image_surface_get_stride(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    if (!data || w <= 0 || h <= 0) return;

    ScratchBytes glowMask(static_cast<size_t>(w) * h);
    unsigned char* mask = glowMask.data();
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) mask[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>(px[x] >> 24);
    }
    blurA8(mask, w, h, w, glowRadius(f.blurX), glowRadius(f.blurY), glowPasses(f));

    // Glow pixel (premultiplied) for each blurred alpha value.
    double tint = std::clamp(f.alpha * f.color.a, 0.0, 1.0);
    std::array<uint32_t, 256> glow{};
    for (int a = 0; a < 256; ++a) {
        // Strength is capped before the tint is applied, so a strong glow gets wider but never
        // denser than its colour's alpha. With strength 2 and a tint of 1, a blurred alpha of 64
        // gives 128, and 128 or more gives 255.
        double g = std::min(1.0, a / 255.0 * std::max(0.0, f.strength)) * tint;
        auto ch = [&](double c) { return static_cast<uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * g * 255)); };
        glow[a] = (ch(1) << 24) | (ch(f.color.r) << 16) | (ch(f.color.g) << 8) | ch(f.color.b);
    }
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t g = glow[mask[static_cast<size_t>(y) * w + x]];
            if (!g) continue;
            uint32_t s = px[x], inv = 255 - (s >> 24);
            if (!inv) continue;
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // The image stays on top and the glow fills what its alpha leaves: at alpha 155, a
                // glow of 128 adds 128 * 100 / 255 = 50, making 205. The clamp below catches sums
                // past 255.
                uint32_t c = ((s >> shift) & 0xff) + div255(((g >> shift) & 0xff) * inv);
                out |= std::min<uint32_t>(c, 255) << shift;
            }
            px[x] = out;
        }
    }
    cairo_surface_mark_dirty(img);
}

const SurfacePtr* RasterCache::find(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    // Splicing moves the entry to the front without invalidating the iterator held in the map. The
    // pointer returned lasts until the entry is replaced, taken or evicted; it may point to a null
    // surface, which was stored as such.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->surface;
}

SurfacePtr RasterCache::take(const std::string& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    // The surface is moved out before its entry goes, so the caller becomes its owner.
    SurfacePtr s = std::move(it->second->surface);
    bytes_ -= it->second->bytes;
    lru_.erase(it->second);
    map_.erase(it);
    return s;
}

cairo_surface_t* RasterCache::put(const std::string& key, SurfacePtr s) {
    auto it = map_.find(key);
    if (it != map_.end()) {
        // An old entry under this key goes first, or its bytes would be counted twice and its list
        // node left without a map entry.
        bytes_ -= it->second->bytes;
        lru_.erase(it->second);
        map_.erase(it);
    }
    size_t b = 0;
    if (s) b = static_cast<size_t>(cairo_image_surface_get_stride(s.get())) * cairo_image_surface_get_height(s.get());
    lru_.push_front({key, std::move(s), b});
    map_[key] = lru_.begin();
    bytes_ += b;
    // Keep the newest entry even when it alone is over budget.
    while (bytes_ > budget_ && lru_.size() > 1) {
        // The least recently used go first: with a budget of 100, adding 50 to an old 60 and a
        // newer 30 makes 140, and dropping the 60 leaves 80. The map entry is erased before the
        // list node because the key is read from that node.
        bytes_ -= lru_.back().bytes;
        map_.erase(lru_.back().key);
        lru_.pop_back();
    }
    // The cache keeps ownership; the pointer is null when a null surface was put.
    return lru_.front().surface.get();
}

}  // namespace render
