#include "render/Opaque.hpp"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "render/Bands.hpp"

namespace render {

using stage::Rect;

namespace {

// An ARGB32 image's pixels, for finding its opaque part.
struct Image {
    const unsigned char* data = nullptr;
    int w = 0, h = 0, stride = 0;
    Image() = default;
    explicit Image(cairo_surface_t* s) {
        cairo_surface_flush(s);
        if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return;
        data = cairo_image_surface_get_data(s);
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        stride = cairo_image_surface_get_stride(s);
    }
    bool empty() const { return !data || w <= 0 || h <= 0; }
    const uint32_t* row(int y) const {
        return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    }
    static bool solid(uint32_t p) { return (p & 0xff000000u) == 0xff000000u; }
    // Whether row y is opaque over [x0, x1).
    bool rowSolid(int y, int x0, int x1) const {
        const uint32_t* r = row(y);
        uint32_t both = 0xff000000u;
        for (int x = x0; x < x1; ++x) both &= r[x];
        return solid(both);
    }
};

// The run of opaque pixels through the middle of an image's middle row: [x0, x1), empty
// when the middle is not opaque.
std::pair<int, int> middleRun(const Image& im) {
    if (im.empty()) return {0, 0};
    const int my = im.h / 2, mx = im.w / 2;
    const uint32_t* mid = im.row(my);
    if (!Image::solid(mid[mx])) return {0, 0};
    int x0 = mx, x1 = mx + 1;
    while (x0 > 0 && Image::solid(mid[x0 - 1])) --x0;
    while (x1 < im.w && Image::solid(mid[x1])) ++x1;
    return {x0, x1};
}

}  // namespace

// The opaque part of an ARGB32 image: the run of opaque pixels through the middle of its
// middle row, as far up and down as every row is opaque over it (empty when the middle is
// not). A picture's soft edges or a corner cut away leave its inside opaque.
Rect opaquePart(cairo_surface_t* s) {
    const Image im(s);
    const auto [x0, x1] = middleRun(im);
    if (x1 <= x0) return {};
    const int my = im.h / 2;
    int y0 = my, y1 = my + 1;
    while (y0 > 0 && im.rowSolid(y0 - 1, x0, x1)) --y0;
    while (y1 < im.h && im.rowSolid(y1, x0, x1)) ++y1;
    return Rect{static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0),
                static_cast<double>(y1 - y0)};
}

namespace {

// Rows of an image's opaque part looked at by one job: about this many pixels.
constexpr int kSolidPixelsAJob = 128 * 1024;

}  // namespace

std::vector<Rect> opaqueParts(BandCrew& crew, const std::vector<cairo_surface_t*>& images) {
    // Each image's middle run found first (a row each); then the rows above and below it,
    // in runs of rows shared out to the threads, the runs nearest the middle first. Each
    // run is read from its end nearest the middle and stops at the first row not opaque
    // over the middle run, or where another run found one nearer: the part ends at the
    // nearest such row on each side, as read row by row from the middle.
    struct Of {
        Image im;
        int x0 = 0, x1 = 0;
        std::atomic<int> above{-1}, below{0};  // the nearest rows not opaque found so far
    };
    struct Job {
        size_t of;
        int from, to;  // rows [from, to)
        bool up;       // above the middle row: read upwards from to - 1
        int distance;  // from the middle row
    };
    std::vector<std::unique_ptr<Of>> ofs;
    std::vector<Job> jobs;
    for (size_t k = 0; k < images.size(); ++k) {
        auto of = std::make_unique<Of>();
        of->im = Image(images[k]);
        std::tie(of->x0, of->x1) = middleRun(of->im);
        of->below.store(of->im.h);
        if (of->x1 > of->x0) {
            const int my = of->im.h / 2;
            const int rows = std::max(1, kSolidPixelsAJob / (of->x1 - of->x0));
            for (int to = my; to > 0; to -= rows) jobs.push_back({k, std::max(0, to - rows), to, true, my - to});
            for (int from = my + 1; from < of->im.h; from += rows)
                jobs.push_back({k, from, std::min(of->im.h, from + rows), false, from - my});
        }
        ofs.push_back(std::move(of));
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.distance < b.distance; });
    crew.run(static_cast<int>(jobs.size()), [&](int i) {
        const Job& j = jobs[static_cast<size_t>(i)];
        Of& of = *ofs[j.of];
        if (j.up) {
            for (int y = j.to - 1; y >= j.from && y > of.above.load(std::memory_order_relaxed); --y)
                if (!of.im.rowSolid(y, of.x0, of.x1)) {
                    for (int seen = of.above.load(); seen < y && !of.above.compare_exchange_weak(seen, y);) {
                    }
                    return;
                }
        } else {
            for (int y = j.from; y < j.to && y < of.below.load(std::memory_order_relaxed); ++y)
                if (!of.im.rowSolid(y, of.x0, of.x1)) {
                    for (int seen = of.below.load(); seen > y && !of.below.compare_exchange_weak(seen, y);) {
                    }
                    return;
                }
        }
    });
    std::vector<Rect> out;
    out.reserve(ofs.size());
    for (const auto& of : ofs) {
        if (of->x1 <= of->x0) {
            out.emplace_back();
            continue;
        }
        const int y0 = of->above.load() + 1, y1 = of->below.load();
        out.push_back(Rect{static_cast<double>(of->x0), static_cast<double>(y0), static_cast<double>(of->x1 - of->x0),
                           static_cast<double>(y1 - y0)});
    }
    return out;
}


Rect roundIn(const Rect& r) {
    double x0 = std::ceil(r.x), y0 = std::ceil(r.y), x1 = std::floor(r.right()), y1 = std::floor(r.bottom());
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

std::vector<Rect> around(const Rect& outer, const Rect& inner) {
    if (inner.empty()) return {outer};
    std::vector<Rect> out;
    const Rect pieces[] = {{outer.x, outer.y, outer.w, inner.y - outer.y},
                           {outer.x, inner.bottom(), outer.w, outer.bottom() - inner.bottom()},
                           {outer.x, inner.y, inner.x - outer.x, inner.h},
                           {inner.right(), inner.y, outer.right() - inner.right(), inner.h}};
    for (const Rect& p : pieces)
        if (!p.empty()) out.push_back(p);
    return out;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Rect coverOf(const Drawn& d, const Rect& solid) {
    const Rect own{0, 0, d.raster->area.w, d.raster->area.h};
    const Rect part = solid.intersected(own);
    if (part.empty()) return {};
    const stage::Matrix& t = d.toStage;
    if (d.whole) return Rect{t.tx + part.x, t.ty + part.y, part.w, part.h}.intersected(d.area);
    if (t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0) return {};
    return roundIn(t.mapRect(part.inflated(-0.5)).inflated(-1).intersected(d.area));
}

size_t coveringLeaf(const std::vector<Drawn>& list, const Rect& bounds,
                    const std::function<Rect(const Drawn&)>& solid) {
    if (bounds.empty()) return list.size();
    // From the last item back: `open` counts the groups and clips it is inside.
    int open = 0;
    for (size_t i = list.size(); i-- > 0;) {
        const Drawn& d = list[i];
        if (d.op == Item::Op::PopGroup || d.op == Item::Op::PopClip) ++open;
        if (d.op == Item::Op::PushGroup || d.op == Item::Op::PushClip) --open;
        if (d.op != Item::Op::Leaf || open != 0 || !d.raster || !d.raster->surface || d.alpha < 1) continue;
        if (!d.area.overlaps(bounds)) continue;
        const Rect c = coverOf(d, solid(d));
        if (!c.empty() && holds(c, bounds)) return i;
    }
    return list.size();
}

}  // namespace render
