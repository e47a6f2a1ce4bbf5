#include "render/Compositor.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "render/Bands.hpp"
#include "render/Hash.hpp"
#include "render/Ink.hpp"
#include "render/Paint.hpp"
#include "render/Pool.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

namespace {

// A band thread's views of the rasters' pixels, kept from frame to frame while the raster
// lives: pixman counts the references to an image without atomics, so no image may serve
// two threads.
struct View {
    std::weak_ptr<const Raster> of;
    const unsigned char* data = nullptr;
    SurfacePtr surface;
};
using Views = std::unordered_map<const Raster*, View>;

// Where the leaves' pixels are read from: the rasters' own surfaces on the main thread
// alone; on a band's thread, its own views of them.
class Sources {
public:
    explicit Sources(Views* views = nullptr) : views_(views) {}

    cairo_surface_t* of(const RasterPtr& r) {
        cairo_surface_t* s = r->surface.get();
        if (!views_) return s;
        View& view = (*views_)[r.get()];
        // Expired: another raster where a dead one was.
        if (!view.surface || view.of.expired() || view.data != cairo_image_surface_get_data(s)) {
            view.of = r;
            view.data = cairo_image_surface_get_data(s);
            view.surface.reset(cairo_image_surface_create_for_data(
                cairo_image_surface_get_data(s), cairo_image_surface_get_format(s), cairo_image_surface_get_width(s),
                cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s)));
            double dx = 0, dy = 0;
            cairo_surface_get_device_offset(s, &dx, &dy);
            cairo_surface_set_device_offset(view.surface.get(), dx, dy);
        }
        return view.surface.get();
    }

private:
    Views* views_;
};

// `source`: the leaf replaces what is below it (an opaque raster laid first in a region).
void layLeaf(cairo_t* cr, const Drawn& d, Painter& painter, Sources& sources, bool source = false) {
    if (!d.raster) {
        painter.draw(cr, *d.content, d.m, d.alpha);
        return;
    }
    cairo_surface_t* s = sources.of(d.raster);
    if (source) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (d.whole) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, d.toStage.tx, d.toStage.ty);
        cairo_paint_with_alpha(cr, d.alpha);
        if (source) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        return;
    }
    const Matrix& t = d.toStage;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, d.area.x, d.area.y, d.area.w, d.area.h);
    cairo_clip(cr);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, d.alpha);
    cairo_restore(cr);
    if (source) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A leaf laid only inside `ink` (stage pixels), where its raster is not clear.
void layInked(cairo_t* cr, const Drawn& d, const std::vector<Rect>& ink, const Rect& region, Painter& painter,
              Sources& sources) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    bool any = false;
    for (const Rect& r : ink) {
        const Rect in = r.intersected(region);
        if (in.empty()) continue;
        cairo_rectangle(cr, in.x, in.y, in.w, in.h);
        any = true;
    }
    if (any) {
        cairo_clip(cr);
        layLeaf(cr, d, painter, sources);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

// A clip of the list (PushClip), or a group's part of the region (rect, in stage pixels).
struct Cut {
    const Drawn* clip = nullptr;
    Rect rect;
};

void applyCut(cairo_t* cr, const Cut& c) {
    if (c.clip) {
        const Drawn& d = *c.clip;
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, d.m.a, d.m.b, d.m.c, d.m.d, d.m.tx, d.m.ty);
        cairo_set_matrix(cr, &cm);
        cairo_new_path(cr);
        cairo_rectangle(cr, d.rect.x, d.rect.y, d.rect.w, d.rect.h);
    } else {
        cairo_new_path(cr);
        cairo_rectangle(cr, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
    }
    cairo_identity_matrix(cr);
    cairo_clip(cr);
}

// Where each leaf of a list lays anything (see FrameCompositor::inkOf): empty, all of its area.
using Inks = std::vector<std::vector<Rect>>;

// The list from `from` on; with `source`, the leaf at `from` replaces what is below.
void layRegion(cairo_t* cr, const std::vector<Drawn>& list, const Rect& region, Painter& painter, Sources& sources,
               size_t from = 0, bool source = false, const Inks* inks = nullptr) {
    // A group is laid into a pooled surface the size of its part of the region, under the
    // same clips as on the stage (their soft edges blend alike), then painted with its
    // alpha. Null surface: none could be had, cairo's own group stands in. The pages under
    // its leaves are written first: a fresh buffer's pages faulted in leaf by leaf (a faded
    // screen's first frame) flush every thread's TLB a page at a time.
    struct Group {
        cairo_t* cr;
        SurfacePtr surface;
    };
    std::vector<Group> groups;
    std::vector<Cut> cuts;  // open, outermost first
    cairo_t* at = cr;
    // Groups wholly outside the region are skipped with all they hold.
    int skip = 0;
    for (size_t i = from; i < list.size(); ++i) {
        const Drawn& d = list[i];
        if (source && i == from) {
            layLeaf(at, d, painter, sources, true);
            continue;
        }
        if (skip > 0) {
            if (d.op == Item::Op::PushGroup) ++skip;
            if (d.op == Item::Op::PopGroup) --skip;
            continue;
        }
        switch (d.op) {
            case Item::Op::Leaf:
                if (!d.area.overlaps(region)) break;
                if (inks && !(*inks)[i].empty())
                    layInked(at, d, (*inks)[i], region, painter, sources);
                else
                    layLeaf(at, d, painter, sources);
                break;
            case Item::Op::PushGroup: {
                Rect r = d.area.intersected(region);
                if (r.empty()) {
                    skip = 1;
                    break;
                }
                cairo_save(at);
                applyCut(at, {nullptr, r});
                const Rect px = roundOut(r);
                // What its leaves cover, in its pixels.
                std::vector<Rect> inked;
                for (size_t j = i + 1, open = 1; j < list.size() && open > 0; ++j) {
                    const Drawn& e = list[j];
                    if (e.op == Item::Op::PushGroup) ++open;
                    if (e.op == Item::Op::PopGroup) --open;
                    if (e.op != Item::Op::Leaf) continue;
                    Rect a = e.area.intersected(px);
                    if (!a.empty()) inked.push_back({a.x - px.x, a.y - px.y, a.w, a.h});
                }
                SurfacePtr s = pooledSurfaceFor(static_cast<int>(px.w), static_cast<int>(px.h), inked);
                if (s) {
                    cairo_surface_set_device_offset(s.get(), -px.x, -px.y);
                    cairo_t* g = cairo_create(s.get());
                    for (const Cut& c : cuts) applyCut(g, c);
                    applyCut(g, {nullptr, r});
                    groups.push_back({g, std::move(s)});
                    at = g;
                } else {
                    cairo_push_group(at);
                    groups.push_back({at, nullptr});
                }
                cuts.push_back({nullptr, r});
                break;
            }
            case Item::Op::PopGroup: {
                if (groups.empty()) break;
                Group g = std::move(groups.back());
                groups.pop_back();
                cuts.pop_back();
                at = groups.empty() ? cr : groups.back().cr;
                if (g.surface) {
                    cairo_destroy(g.cr);
                    cairo_surface_flush(g.surface.get());
                    cairo_set_source_surface(at, g.surface.get(), 0, 0);
                } else {
                    cairo_pop_group_to_source(at);
                }
                cairo_identity_matrix(at);
                cairo_paint_with_alpha(at, d.alpha);
                cairo_restore(at);
                break;
            }
            case Item::Op::PushClip:
                cairo_save(at);
                cuts.push_back({&d, {}});
                applyCut(at, cuts.back());
                break;
            case Item::Op::PopClip:
                if (!cuts.empty()) cuts.pop_back();
                cairo_restore(at);
                break;
        }
    }
    // A list cut short leaves its groups open: what they hold is let go.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (it->surface) cairo_destroy(it->cr);
}

// Where a region starts: at the background, or at an opaque leaf that covers it whole.
struct Start {
    size_t from = 0;
    bool covered = false;
};

void layOver(cairo_t* cr, const std::vector<Drawn>& list, const Rect& r, const Start& start,
             const stage::Color& background, Painter& painter, Sources& sources, const Inks* inks = nullptr) {
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    if (!start.covered) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    layRegion(cr, list, r, painter, sources, start.from, start.covered, inks);
    cairo_restore(cr);
}

}  // namespace

void composite(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
               const stage::Color& background, Painter& painter) {
    cairo_t* cr = cairo_create(target);
    Sources own;
    for (const auto& r : regions) layOver(cr, list, r, {}, background, painter, own);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

namespace {

constexpr double kStageArea = stage::Stage::kWidth * stage::Stage::kHeight;
// A frame repainting at least this part of the stage is one where what lies still over the
// moving part is worth laying as one raster...
constexpr double kBigRepaint = 0.4;
// ... when that covers at least this part of the stage, in at least two leaves.
constexpr double kStillWorth = 0.3;

// Whether a leaf could cover anything laid under it: a raster laid whole, at full alpha.
bool mayCover(const Drawn& d) {
    // Serial 0: the still part's own raster, never opaque whole and not kept by serial.
    return d.op == Item::Op::Leaf && d.raster && d.raster->surface && d.raster->serial != 0 && d.alpha >= 1;
}

// The leaves' signatures and the other items' places, from `from` on: what the kept raster
// of the still part was made of.
uint64_t keyOf(const std::vector<Drawn>& list, size_t from) {
    uint64_t k = 0x7374696c6c;
    for (size_t i = from; i < list.size(); ++i) {
        const Drawn& d = list[i];
        k = mix(k, static_cast<uint64_t>(d.op));
        if (d.op == Item::Op::Leaf) {
            k = mix(k, d.sig);
        } else {
            for (double v : {d.m.a, d.m.b, d.m.c, d.m.d, d.m.tx, d.m.ty, d.rect.x, d.rect.y, d.rect.w, d.rect.h, d.alpha})
                k = mix(k, v);
        }
    }
    return k;
}

// Rows a band holds at least: below that, what each band costs to start outweighs what
// sharing it saves.
constexpr int kLeastBandRows = 16;
// Bands a frame is cut into for each thread laying them, taken from one counter: a thread
// done early takes the next, so none waits long for the slowest.
constexpr int kBandsPerThread = 4;

// What a leaf costs to lay, for each stage pixel, near enough to balance the bands by.
double costOf(const Drawn& d) { return d.raster && !d.whole ? 4.0 : 1.0; }

// The top-level leaves of the list, in order: those that may cover what lies under them.
std::vector<size_t> topLeaves(const std::vector<Drawn>& list) {
    std::vector<size_t> top;
    for (size_t i = 0, open = 0; i < list.size(); ++i) {
        Item::Op op = list[i].op;
        if (op == Item::Op::Leaf && open == 0) top.push_back(i);
        if (op == Item::Op::PushGroup || op == Item::Op::PushClip) ++open;
        if (op == Item::Op::PopGroup || op == Item::Op::PopClip) --open;
    }
    return top;
}

// Where the bands of a frame begin and end (the target's rows of pixels, first to last),
// each about as costly to lay as the others; fewer than two bands when the frame is laid
// on one thread: no thread to share it, a target that is not plain pixels, or a leaf in
// the regions without a raster (the painter serves one thread at a time).
std::vector<int> bandEdges(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
                           const std::vector<Start>& starts, int bands, const Inks* inks) {
    if (bands < 2 || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return {};
    const cairo_format_t format = cairo_image_surface_get_format(target);
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(target, &dx, &dy);
    if ((format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) || dx != std::floor(dx) ||
        dy != std::floor(dy) || !cairo_image_surface_get_data(target))
        return {};
    for (const Drawn& d : list) {
        if (d.op != Item::Op::Leaf) continue;
        if (std::none_of(regions.begin(), regions.end(), [&](const Rect& r) { return d.area.overlaps(r); })) continue;
        cairo_surface_t* s = d.raster ? d.raster->surface.get() : nullptr;
        if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return {};
        cairo_surface_flush(s);
        if (!cairo_image_surface_get_data(s)) return {};
    }
    // The cost of each row: what is laid over it, by the pixels of each leaf and the
    // background, summed from the rows where each begins and ends.
    const int height = cairo_image_surface_get_height(target);
    std::vector<double> step(static_cast<size_t>(std::max(height, 0)) + 1, 0.0);
    auto add = [&](const Rect& r, double perPixel) {
        const int y0 = std::clamp(static_cast<int>(std::floor(r.y + dy)), 0, height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(r.bottom() + dy)), 0, height);
        if (y1 <= y0) return;
        step[static_cast<size_t>(y0)] += r.w * perPixel;
        step[static_cast<size_t>(y1)] -= r.w * perPixel;
    };
    for (size_t k = 0; k < regions.size(); ++k) {
        const Rect& r = regions[k];
        if (r.empty()) continue;
        add(r, starts[k].covered ? 0.0 : 0.5);
        for (size_t i = starts[k].from; i < list.size(); ++i) {
            if (list[i].op != Item::Op::Leaf) continue;
            if (inks && !(*inks)[i].empty()) {
                // Laid only where its raster is not clear.
                for (const Rect& part : (*inks)[i]) add(part.intersected(r), costOf(list[i]));
            } else {
                add(list[i].area.intersected(r), costOf(list[i]));
            }
        }
    }
    std::vector<double> rowCost(static_cast<size_t>(std::max(height, 0)), 0.0);
    double total = 0, running = 0;
    for (int y = 0; y < height; ++y) {
        running += step[static_cast<size_t>(y)];
        rowCost[static_cast<size_t>(y)] = std::max(running, 0.0);
        total += rowCost[static_cast<size_t>(y)];
    }
    int first = 0, last = height;
    while (first < last && rowCost[static_cast<size_t>(first)] == 0) ++first;
    while (last > first && rowCost[static_cast<size_t>(last) - 1] == 0) --last;
    bands = std::min(bands, (last - first) / kLeastBandRows);
    if (bands < 2) return {};
    // The threads take the bands in order, so the last ones taken are what the frame
    // waits on at its end: each band costs a little less than the one before, the last
    // about half what the first does.
    auto before = [bands](int k) {  // the share of the cost in the first k bands
        const double n = bands;
        return (k * (2 * n - 1) - k * (k - 1) / 2.0) / (n * (3 * n - 1) / 2.0);
    };
    std::vector<int> edges{first};
    double sum = 0;
    for (int y = first; y < last && static_cast<int>(edges.size()) < bands; ++y) {
        sum += rowCost[static_cast<size_t>(y)];
        if (sum >= total * before(static_cast<int>(edges.size())) && y + 1 - edges.back() >= kLeastBandRows &&
            last - (y + 1) >= kLeastBandRows)
            edges.push_back(y + 1);
    }
    edges.push_back(last);
    return edges;
}

// Whether `d`'s raster lays opaque pixels over all of `part` (whole stage pixels): read
// from its pixels, as coverOf() reckons what a scaled one samples.
bool coversPart(const Drawn& d, const Rect& part) {
    if (!holds(d.area, part)) return false;
    cairo_surface_t* s = d.raster->surface.get();
    const cairo_format_t format = cairo_image_surface_get_format(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (!data || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) return false;
    const stage::Matrix& t = d.toStage;
    Rect need;  // in the raster's pixels, every one opaque
    if (d.whole) {
        need = {part.x - t.tx, part.y - t.ty, part.w, part.h};
    } else {
        if (t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0) return false;
        const Rect p = part.inflated(1);
        need = roundOut(Rect{(p.x - t.tx) / t.a, (p.y - t.ty) / t.d, p.w / t.a, p.h / t.d}.inflated(0.5));
    }
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(s, &dx, &dy);
    const int x0 = static_cast<int>(std::floor(need.x + dx)), y0 = static_cast<int>(std::floor(need.y + dy));
    const int x1 = static_cast<int>(std::ceil(need.right() + dx)), y1 = static_cast<int>(std::ceil(need.bottom() + dy));
    if (x0 < 0 || y0 < 0 || x1 > cairo_image_surface_get_width(s) || y1 > cairo_image_surface_get_height(s) ||
        x1 <= x0 || y1 <= y0)
        return false;
    if (format == CAIRO_FORMAT_RGB24) return true;
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint32_t both = 0xff000000u;
        for (int x = x0; x < x1; ++x) both &= row[x];
        if ((both & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

// What one thread keeps from band to band and frame to frame: a surface over the target's
// pixels, a context on it and views of the rasters.
struct Lane {
    SurfacePtr band;
    cairo_t* cr = nullptr;
    unsigned char* data = nullptr;
    cairo_format_t format = CAIRO_FORMAT_INVALID;
    int width = 0, height = 0, stride = 0;
    Views views;

    Lane() = default;
    Lane(const Lane&) = delete;
    Lane& operator=(const Lane&) = delete;
    ~Lane() {
        if (cr) cairo_destroy(cr);
    }

    // The context over `target`'s pixels, made again only for other pixels.
    cairo_t* over(cairo_surface_t* target) {
        unsigned char* d = cairo_image_surface_get_data(target);
        const cairo_format_t f = cairo_image_surface_get_format(target);
        const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
        const int st = cairo_image_surface_get_stride(target);
        if (!cr || d != data || f != format || w != width || h != height || st != stride) {
            if (cr) cairo_destroy(cr);
            band.reset(cairo_image_surface_create_for_data(d, f, w, h, st));
            cr = cairo_create(band.get());
            data = d;
            format = f;
            width = w;
            height = h;
            stride = st;
        }
        double dx = 0, dy = 0;
        cairo_surface_get_device_offset(target, &dx, &dy);
        cairo_surface_set_device_offset(band.get(), dx, dy);
        if (views.size() > 256) std::erase_if(views, [](const auto& e) { return e.second.of.expired(); });
        return cr;
    }
};

// A raster leaf that may hide what lies under it, where its pixels are opaque.
bool mayCoverPart(const Drawn& d) {
    return d.op == Item::Op::Leaf && d.raster && d.raster->surface && d.alpha >= 1;
}

}  // namespace

// The crew's threads and the calling one, each with what it keeps; the rows of the last
// frame's bands.
class BandLanes {
public:
    explicit BandLanes(int threads) : lanes(static_cast<size_t>(threads) + 1) {}
    std::vector<Lane> lanes;
    std::vector<int> edges;
    std::vector<int> covered;  // each band's parts started at a raster covering the band
};

namespace {

// The part of a band an opaque raster must cover, but for its edges, for what lies under
// it there not to be laid.
constexpr double kMostOfABand = 0.75;

// The opaque part of a leaf's raster, in its pixels, where it is known (empty: not known).
using SolidOf = std::function<Rect(const Drawn&)>;
const SolidOf nothing = [](const Drawn&) { return Rect{}; };

// `regions` of `target` laid in bands on the crew's threads and the calling one: the bands
// it took, 0 when it could not (see bandEdges).
int layInBands(BandCrew& crew, BandLanes& lanes, cairo_surface_t* target, const std::vector<Drawn>& list,
               const std::vector<Rect>& regions, const std::vector<Start>& starts, const stage::Color& background,
               Painter& painter, const SolidOf& known = nothing, const Inks* inks = nullptr) {
    std::vector<int>& edges = lanes.edges;
    edges = crew.threads() > 0 ? bandEdges(target, list, regions, starts, (crew.threads() + 1) * kBandsPerThread, inks)
                               : std::vector<int>{};
    if (edges.size() < 3) {
        edges.clear();
        lanes.covered.clear();
        return 0;
    }
    const std::vector<size_t> top = topLeaves(list);
    // Each band a surface of its own over all of the target's pixels, placed as it is,
    // laying its rows alone. Not one over its rows only, placed further by a device offset:
    // that moves the fixed-point matrix pixman samples a scaled raster by, and the pixels.
    cairo_surface_flush(target);
    const int width = cairo_image_surface_get_width(target);
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(target, &dx, &dy);
    const int bands = static_cast<int>(edges.size()) - 1;
    lanes.covered.assign(static_cast<size_t>(bands), 0);
    // What each leaf at the top is known to cover (its opaque part found before): a band
    // inside that needs none of its pixels read again.
    std::vector<Rect> cover(top.size());
    for (size_t j = 0; j < top.size(); ++j) {
        const Drawn& d = list[top[j]];
        if (mayCoverPart(d) && std::any_of(regions.begin(), regions.end(), [&](const Rect& r) { return d.area.overlaps(r); }))
            cover[j] = coverOf(d, known(d));
    }
    crew.run(bands, [&](int b, int thread) {
        Lane& lane = lanes.lanes[static_cast<size_t>(thread)];
        cairo_t* cr = lane.over(target);
        Sources views(&lane.views);
        const int y0 = edges[static_cast<size_t>(b)], y1 = edges[static_cast<size_t>(b) + 1];
        const Rect rows{-dx, y0 - dy, static_cast<double>(width), static_cast<double>(y1 - y0)};
        for (size_t k = 0; k < regions.size(); ++k) {
            const Rect part = regions[k].intersected(rows);
            if (part.empty()) continue;
            // What an opaque raster covers in the band is not laid under it, though it does
            // not cover the region; nor where it covers most of the band but its edges (a
            // scaled one fades out over its last pixels), the edges laid as they are.
            Start st = starts[k];
            const Rect in = roundIn(part);
            const bool whole = in.x == part.x && in.y == part.y && in.w == part.w && in.h == part.h;
            Rect inner;
            for (size_t j = top.size(); whole && j-- > 0;) {
                if (top[j] < st.from || (top[j] == st.from && st.covered)) break;
                const Drawn& d = list[top[j]];
                if (!mayCoverPart(d)) continue;
                if (holds(cover[j], part) || coversPart(d, part)) {
                    st = {top[j], true};
                    ++lanes.covered[static_cast<size_t>(b)];
                    break;
                }
                inner = cover[j].intersected(part);
                if (inner.w * inner.h >= kMostOfABand * part.w * part.h) {
                    for (const Rect& edge : around(part, inner)) layOver(cr, list, edge, st, background, painter, views, inks);
                    st = {top[j], true};
                    ++lanes.covered[static_cast<size_t>(b)];
                    break;
                }
                inner = {};
            }
            layOver(cr, list, inner.empty() ? part : inner, st, background, painter, views, inks);
        }
        cairo_surface_flush(lane.band.get());
    });
    cairo_surface_mark_dirty(target);
    return bands;
}

}  // namespace

int composite(BandCrew& crew, cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
              const stage::Color& background, Painter& painter) {
    BandLanes lanes(crew.threads());
    const int bands =
        layInBands(crew, lanes, target, list, regions, std::vector<Start>(regions.size()), background, painter);
    if (bands > 0) return bands;
    composite(target, list, regions, background, painter);
    return 1;
}

struct FrameCompositor::Still {
    uint64_t key = 0;
    size_t count = 0;   // items of the list it stands for, at its end
    size_t leaves = 0;  // leaves among them
    Drawn drawn;        // it, as one leaf laid by whole pixels
};

FrameCompositor::FrameCompositor() : FrameCompositor(Options{}) {}
FrameCompositor::FrameCompositor(Options o)
    : crew_(std::make_unique<BandCrew>(o.threads)),
      lanes_(std::make_unique<BandLanes>(crew_->threads())),
      bandArea_(o.bandArea) {}
FrameCompositor::~FrameCompositor() = default;

const std::vector<int>& FrameCompositor::bandRows() const { return lanes_->edges; }

int FrameCompositor::coveredBands() const {
    int n = 0;
    for (int c : lanes_->covered) n += c;
    return n;
}

const Rect& FrameCompositor::solid(const RasterPtr& r) {
    auto it = solid_.find(r->serial);
    if (it != solid_.end()) return it->second.second;
    return keepSolid(r, opaquePart(r->surface.get()));
}

const Rect& FrameCompositor::keepSolid(const RasterPtr& r, const Rect& part) {
    // Kept by serial while the raster lives; the dead go once there are many.
    if (solid_.size() > 512) std::erase_if(solid_, [](const auto& e) { return e.second.first.expired(); });
    return solid_.emplace(r->serial, std::make_pair(std::weak_ptr<const Raster>(r), part)).first->second.second;
}

namespace {

// Below this many pixels of new rasters in a frame their opaque parts are found on the
// calling thread: the crew's waking would cost about what it saves.
constexpr double kSolidOnCrewFrom = 256 * 1024;

}  // namespace

void FrameCompositor::findSolid(const std::vector<Drawn>& list, const std::vector<size_t>& top,
                                const std::vector<Rect>& regions) {
    std::vector<RasterPtr> fresh;
    std::vector<cairo_surface_t*> images;
    double pixels = 0;
    for (size_t k : top) {
        const Drawn& d = list[k];
        if (!mayCover(d) || solid_.count(d.raster->serial)) continue;
        if (std::none_of(regions.begin(), regions.end(), [&](const Rect& r) { return d.area.overlaps(r); })) continue;
        if (std::any_of(fresh.begin(), fresh.end(), [&](const RasterPtr& r) { return r == d.raster; })) continue;
        fresh.push_back(d.raster);
        images.push_back(d.raster->surface.get());
        pixels += d.raster->area.w * d.raster->area.h;
    }
    if (fresh.empty()) return;
    std::vector<Rect> found;
    if (pixels >= kSolidOnCrewFrom) {
        found = opaqueParts(*crew_, images);
    } else {
        for (cairo_surface_t* s : images) found.push_back(opaquePart(s));
    }
    for (size_t i = 0; i < fresh.size(); ++i) keepSolid(fresh[i], found[i]);
}

void FrameCompositor::lay(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
                          const stage::Color& background, Painter& painter, bool keepStill) {
    stillLeaves_ = 0;
    coveredRegions_ = 0;
    double repainted = 0;
    for (const auto& r : regions) repainted += r.w * r.h;

    // What lies still at the end of the list: from the first place at the top of the tree
    // after which every leaf was in the last frame as it is now.
    const std::vector<Drawn>* use = &list;
    std::vector<Drawn> shortened;
    if (keepStill && repainted >= kBigRepaint * kStageArea) {
        size_t from = list.size();
        for (size_t i = list.size(), open = 0; i-- > 0;) {
            const Drawn& d = list[i];
            if (d.op == Item::Op::Leaf && !std::binary_search(lastSigs_.begin(), lastSigs_.end(), d.sig)) break;
            if (d.op == Item::Op::PopGroup || d.op == Item::Op::PopClip) ++open;
            if (d.op == Item::Op::PushGroup || d.op == Item::Op::PushClip) --open;
            if (open == 0) from = i;
        }
        bool kept = still_ && still_->count <= list.size() - from &&
                    keyOf(list, list.size() - still_->count) == still_->key;
        // Made only for what lay still over two such frames running: a room coming in
        // repaints much of the stage too, but changes again at once.
        const uint64_t key = kept ? still_->key : keyOf(list, from);
        const bool twice = key == candidate_;
        candidate_ = key;
        if (!kept) {
            still_.reset();
        }
        if (!kept && twice) {
            size_t leaves = 0;
            double covers = 0;
            Rect area;
            for (size_t i = from; i < list.size(); ++i)
                if (list[i].op == Item::Op::Leaf) {
                    ++leaves;
                    covers += list[i].area.w * list[i].area.h;
                    area = area.united(list[i].area);
                }
            area = roundOut(area).intersected({0, 0, stage::Stage::kWidth, stage::Stage::kHeight});
            SurfacePtr s;
            if (leaves >= 2 && covers >= kStillWorth * kStageArea && !area.empty())
                s = pooledSurface(static_cast<int>(area.w), static_cast<int>(area.h), false);
            if (s) {
                // Laid in stage pixels, then handed on as a raster at the stage place.
                std::vector<Drawn> part(list.begin() + static_cast<long>(from), list.end());
                cairo_surface_set_device_offset(s.get(), -area.x, -area.y);
                const stage::Color clear{0, 0, 0, 0};
                if (layInBands(*crew_, *lanes_, s.get(), part, {area}, {Start{}}, clear, painter) == 0)
                    composite(s.get(), part, {area}, clear, painter);
                cairo_surface_set_device_offset(s.get(), 0, 0);
                auto r = std::make_shared<Raster>();
                r->area = {0, 0, area.w, area.h};
                r->m = stage::Matrix{1, 0, 0, 1, -area.x, -area.y};
                r->surface = std::move(s);
                r->bytes = areaBytes(area);
                still_ = std::make_unique<Still>();
                still_->key = key;
                still_->count = list.size() - from;
                still_->leaves = leaves;
                Drawn& d = still_->drawn;
                d.op = Item::Op::Leaf;
                d.raster = std::move(r);
                d.toStage = stage::Matrix{1, 0, 0, 1, area.x, area.y};
                d.whole = true;
                d.area = area;
                d.alpha = 1;
            }
        }
        if (still_) {
            shortened.assign(list.begin(), list.end() - static_cast<long>(still_->count));
            shortened.push_back(still_->drawn);
            use = &shortened;
            stillLeaves_ = still_->leaves;
        }
    } else {
        still_.reset();
        candidate_ = 0;
    }

    // Where each region starts: at the last leaf at the top of the tree whose opaque raster
    // covers it whole.
    const std::vector<size_t> top = topLeaves(*use);
    findSolid(*use, top, regions);
    std::vector<Start> starts;
    starts.reserve(regions.size());
    const SolidOf solidOf = [this](const Drawn& d) { return mayCover(d) ? solid(d.raster) : Rect{}; };
    for (const auto& r : regions) {
        Start st;
        const size_t k = coveringLeaf(*use, r, solidOf);
        if (k < use->size()) {
            st = {k, true};
            ++coveredRegions_;
        }
        starts.push_back(st);
    }

    const Inks inks = inksOf(*use, regions);
    bands_ = repainted >= bandArea_ * kStageArea
                 ? layInBands(*crew_, *lanes_, target, *use, regions, starts, background, painter, solidOf, &inks)
                 : 0;
    if (bands_ == 0) {
        bands_ = 1;
        lanes_->edges.clear();
        lanes_->covered.clear();
        cairo_t* cr = cairo_create(target);
        Sources own;
        for (size_t k = 0; k < regions.size(); ++k)
            layOver(cr, *use, regions[k], starts[k], background, painter, own, &inks);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    }

    lastSigs_.clear();
    for (const auto& d : list)
        if (d.op == Item::Op::Leaf) lastSigs_.push_back(d.sig);
    std::sort(lastSigs_.begin(), lastSigs_.end());
}

}  // namespace render
