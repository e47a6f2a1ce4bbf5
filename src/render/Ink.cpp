#include "render/Ink.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "render/Bands.hpp"
#include "render/Compositor.hpp"

namespace render {

using stage::Rect;

namespace {

// Cells an image is cut into across and down, about.
constexpr int kInkCells = 24;

}  // namespace

std::vector<Rect> inkParts(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (w <= 0 || h <= 0) return {};
    if (!data || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return {Rect{0, 0, static_cast<double>(w), static_cast<double>(h)}};
    const int stride = cairo_image_surface_get_stride(s);
    const int cw = (w + kInkCells - 1) / kInkCells, ch = (h + kInkCells - 1) / kInkCells;
    const int across = (w + cw - 1) / cw, down = (h + ch - 1) / ch;
    std::vector<char> inked(static_cast<size_t>(across) * static_cast<size_t>(down), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        char* cells = &inked[static_cast<size_t>(y / ch) * static_cast<size_t>(across)];
        for (int cx = 0; cx < across; ++cx) {
            if (cells[cx]) continue;
            uint32_t any = 0;
            for (int x = cx * cw, end = std::min(w, x + cw); x < end; ++x) any |= row[x];
            cells[cx] = any != 0;
        }
    }
    // Runs of inked cells in each row of cells, a run carried down while the next row has
    // the same one.
    struct Open {
        int from, to, top;
    };
    std::vector<Rect> out;
    std::vector<Open> open, next;
    auto close = [&](const Open& o, int bottom) {
        const int x0 = o.from * cw, x1 = std::min(w, o.to * cw), y0 = o.top * ch, y1 = std::min(h, bottom * ch);
        out.push_back(Rect{static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(x1 - x0),
                           static_cast<double>(y1 - y0)});
    };
    for (int cy = 0; cy <= down; ++cy) {
        next.clear();
        for (int cx = 0; cy < down && cx < across;) {
            if (!inked[static_cast<size_t>(cy) * static_cast<size_t>(across) + static_cast<size_t>(cx)]) {
                ++cx;
                continue;
            }
            int end = cx;
            while (end < across && inked[static_cast<size_t>(cy) * static_cast<size_t>(across) + static_cast<size_t>(end)])
                ++end;
            auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.from == cx && o.to == end; });
            next.push_back({cx, end, same != open.end() ? same->top : cy});
            if (same != open.end()) same->to = -1;  // carried on
            cx = end;
        }
        for (const Open& o : open)
            if (o.to >= 0) close(o, cy);
        std::swap(open, next);
    }
    return out;
}

std::vector<Rect> inkOnStage(const Drawn& d, const std::vector<Rect>& ink) {
    const stage::Matrix& t = d.toStage;
    const bool turned = !d.whole && (t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0);
    if (turned) return {d.area};
    std::vector<Rect> out;
    for (const Rect& r : ink) {
        const Rect on = d.whole ? Rect{r.x + t.tx, r.y + t.ty, r.w, r.h} : roundOut(t.mapRect(r.inflated(1)));
        const Rect in = on.intersected(d.area);
        if (!in.empty()) out.push_back(in);
    }
    return out;
}

namespace {

// A leaf showing fewer stage pixels than this inside the regions is laid as it is: finding
// and cutting out where it is clear would cost about what it saves.
constexpr double kInkFrom = 64 * 1024;
// Nor one whose ink covers more than this part of its area.
constexpr double kInkWorth = 0.8;
// Below this many pixels of new rasters in a frame their ink is found on the calling thread.
constexpr double kInkOnCrewFrom = 256 * 1024;

double areaOf(const Rect& r) { return r.empty() ? 0 : r.w * r.h; }

}  // namespace

std::vector<std::vector<Rect>> FrameCompositor::inksOf(const std::vector<Drawn>& list, const std::vector<Rect>& regions) {
    clearPixels_ = 0;
    std::vector<std::vector<Rect>> out(list.size());
    std::vector<size_t> worth;
    std::vector<RasterPtr> fresh;
    std::vector<cairo_surface_t*> images;
    double pixels = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Drawn& d = list[i];
        if (d.op != Item::Op::Leaf || !d.raster || !d.raster->surface || d.raster->serial == 0) continue;
        double shown = 0;
        for (const Rect& r : regions) shown += areaOf(d.area.intersected(r));
        if (shown < kInkFrom) continue;
        worth.push_back(i);
        if (ink_.count(d.raster->serial) ||
            std::any_of(fresh.begin(), fresh.end(), [&](const RasterPtr& r) { return r == d.raster; }))
            continue;
        fresh.push_back(d.raster);
        images.push_back(d.raster->surface.get());
        pixels += d.raster->area.w * d.raster->area.h;
    }
    if (!fresh.empty()) {
        std::vector<std::vector<Rect>> found(fresh.size());
        if (pixels >= kInkOnCrewFrom) {
            crew_->run(static_cast<int>(fresh.size()), [&](int k) { found[static_cast<size_t>(k)] = inkParts(images[static_cast<size_t>(k)]); });
        } else {
            for (size_t k = 0; k < fresh.size(); ++k) found[k] = inkParts(images[k]);
        }
        // Kept by serial while the raster lives; the dead go once there are many.
        if (ink_.size() > 512) std::erase_if(ink_, [](const auto& e) { return e.second.first.expired(); });
        for (size_t k = 0; k < fresh.size(); ++k)
            ink_.emplace(fresh[k]->serial, std::make_pair(std::weak_ptr<const Raster>(fresh[k]), std::move(found[k])));
    }
    for (size_t i : worth) {
        const Drawn& d = list[i];
        std::vector<Rect> on = inkOnStage(d, ink_.at(d.raster->serial).second);
        double inked = 0;
        for (const Rect& r : on) inked += areaOf(r);
        if (inked >= kInkWorth * areaOf(d.area)) continue;
        for (const Rect& region : regions) {
            double clear = areaOf(d.area.intersected(region));
            for (const Rect& r : on) clear -= areaOf(r.intersected(region));
            clearPixels_ += std::max(0.0, clear);
        }
        out[i] = on.empty() ? std::vector<Rect>{Rect{}} : std::move(on);
    }
    return out;
}

}  // namespace render
