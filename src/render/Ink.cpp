#include "render/Ink.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "render/Bands.hpp"
#include "render/Compositor.hpp"

namespace render {

using stage::Rect;

namespace {

// Cells an image is cut into across and down, about.
constexpr int kInkCells = 24;

// An image's cells, marked where it holds anything: a few rows of cells at a time, on
// whichever thread.
struct InkGrid {
    const unsigned char* data = nullptr;
    int w = 0, h = 0, stride = 0, cw = 1, ch = 1, across = 0, down = 0;
    bool all = false;  // not ARGB32: inked all over
    std::vector<char> inked;

    explicit InkGrid(cairo_surface_t* s) {
        cairo_surface_flush(s);
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        data = cairo_image_surface_get_data(s);
        if (w <= 0 || h <= 0) return;
        if (!data || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
            all = true;
            return;
        }
        stride = cairo_image_surface_get_stride(s);
        cw = (w + kInkCells - 1) / kInkCells;
        ch = (h + kInkCells - 1) / kInkCells;
        across = (w + cw - 1) / cw;
        down = (h + ch - 1) / ch;
        inked.assign(static_cast<size_t>(across) * static_cast<size_t>(down), 0);
    }

    // The cells of cell rows [from, to).
    void mark(int from, int to) {
        for (int y = from * ch, end = std::min(h, to * ch); y < end; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            char* cells = &inked[static_cast<size_t>(y / ch) * static_cast<size_t>(across)];
            for (int cx = 0; cx < across; ++cx) {
                if (cells[cx]) continue;
                uint32_t any = 0;
                for (int x = cx * cw, stop = std::min(w, x + cw); x < stop; ++x) any |= row[x];
                cells[cx] = any != 0;
            }
        }
    }

    std::vector<Rect> rects() const {
        if (all) return {Rect{0, 0, static_cast<double>(w), static_cast<double>(h)}};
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
};

}  // namespace

std::vector<Rect> inkParts(cairo_surface_t* s) {
    InkGrid g(s);
    g.mark(0, g.down);
    return g.rects();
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
// Below this many pixels of new rasters in a frame their ink is found on the calling thread;
// above it on the crew, in jobs of about this many pixels (a big raster's rows shared out).
constexpr double kInkOnCrewFrom = 256 * 1024;
constexpr int kInkPixelsAJob = 128 * 1024;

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
        std::vector<InkGrid> grids;
        struct Job {
            size_t grid;
            int from, to;  // rows of cells
        };
        std::vector<Job> jobs;
        for (size_t k = 0; k < images.size(); ++k) {
            grids.emplace_back(images[k]);
            const InkGrid& g = grids.back();
            const int rows = pixels >= kInkOnCrewFrom ? std::max(1, kInkPixelsAJob / std::max(1, g.w * g.ch)) : g.down;
            for (int from = 0; from < g.down; from += rows) jobs.push_back({k, from, std::min(g.down, from + rows)});
        }
        // Each job marks cells of its own rows.
        const std::function<void(int)> mark = [&](int i) {
            const Job& j = jobs[static_cast<size_t>(i)];
            grids[j.grid].mark(j.from, j.to);
        };
        if (pixels >= kInkOnCrewFrom) {
            crew_->run(static_cast<int>(jobs.size()), mark);
        } else {
            for (size_t i = 0; i < jobs.size(); ++i) mark(static_cast<int>(i));
        }
        std::vector<std::vector<Rect>> found;
        for (const InkGrid& g : grids) found.push_back(g.rects());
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
