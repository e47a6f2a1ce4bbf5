#include "render/Layers.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "render/Compositor.hpp"
#include "render/Hash.hpp"
#include "render/OnCrew.hpp"
#include "render/Opaque.hpp"
#include "render/Pool.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

void placeRaster(Drawn& d, const RasterPtr& r, const Matrix& m) {
    d.raster = r;
    d.toStage = m * r->m.inverted() * Matrix{1, 0, 0, 1, r->area.x, r->area.y};
    const Matrix& t = d.toStage;
    // A raster is made at its matrix rounded (to 1/65536), so its own place maps to the
    // stage a hair off the unit scale: it is laid by whole pixels while that stays under
    // 1/64 of a pixel across it, not resampled.
    const double span = std::max({r->area.w, r->area.h, 1.0});
    auto unit = [&](double v, double one) { return std::abs(v - one) * span < 1.0 / 64; };
    d.whole = unit(t.a, 1) && unit(t.d, 1) && unit(t.b, 0) && unit(t.c, 0) &&
              std::abs(t.tx - std::round(t.tx)) < 1.0 / 64 && std::abs(t.ty - std::round(t.ty)) < 1.0 / 64;
    if (d.whole) {
        d.toStage.tx = std::round(t.tx);
        d.toStage.ty = std::round(t.ty);
    }
}

namespace {

// A part's matrix in the layer's space, rounded.
Matrix localOf(const Matrix& toLocal, const Matrix& m) {
    auto q = [](double v, double steps) { return std::round(v * steps) / steps; };
    Matrix l = toLocal * m;
    return {q(l.a, 65536), q(l.b, 65536), q(l.c, 65536), q(l.d, 65536), q(l.tx, 1024), q(l.ty, 1024)};
}

bool sameBits(double p, double q) { return std::memcmp(&p, &q, sizeof p) == 0; }

bool sameBits(const Matrix& p, const Matrix& q) { return std::memcmp(&p, &q, sizeof p) == 0; }

}  // namespace

ContentPtr layerOf(const Item* items, size_t count, const Matrix& toLocal) {
    std::vector<Item> parts(items, items + count);
    for (auto& p : parts) {
        if (p.op == Item::Op::PushGroup) p.rect = toLocal.mapRect(p.rect);
        if (p.op != Item::Op::Leaf && p.op != Item::Op::PushClip) continue;
        p.m = localOf(toLocal, p.m);
    }
    return Content::ofFiltered(std::move(parts), {});
}

ContentPtr layerOf(const ContentPtr& last, const Item* items, size_t count, const Matrix& toLocal) {
    if (!last || last->parts.size() != count) return layerOf(items, count, toLocal);
    // All that the content's hash is made of, compared as it would be hashed.
    for (size_t i = 0; i < count; ++i) {
        const Item& it = items[i];
        const Item& was = last->parts[i];
        if (it.op != was.op) return layerOf(items, count, toLocal);
        bool same = true;
        switch (it.op) {
            case Item::Op::Leaf:
                same = it.content->hash == was.content->hash && sameBits(it.alpha, was.alpha) &&
                       sameBits(localOf(toLocal, it.m), was.m);
                break;
            case Item::Op::PushClip:
                same = sameBits(localOf(toLocal, it.m), was.m) && std::memcmp(&it.rect, &was.rect, sizeof it.rect) == 0;
                break;
            case Item::Op::PopGroup:
                same = sameBits(it.alpha, was.alpha);
                break;
            default:
                break;
        }
        if (!same) return layerOf(items, count, toLocal);
    }
    return last;
}

Placing layerCut(const Content& c, const Matrix& at, const Rect& limit, const Rect& region) {
    Placing p = place(c, at, limit);
    const Rect shown = roundOut(p.area.intersected(region));
    p.key = mix(p.key, uint64_t{0x637574});
    for (double v : {shown.x, shown.y, shown.w, shown.h}) p.key = mix(p.key, v);
    p.area = shown;
    return p;
}

namespace {

// What a leaf with no raster is made as for a layer, where `region` (stage pixels) is laid
// again: only what shows there, for this layer alone, let go with it (unless `work` keeps
// them). What the layer costs in memory is about what it lays, and no leaf is kept at a
// scale the clip only passes through, or rests at as one raster of it all.
CrewMaker::Job layerJob(const ContentPtr& c, const Matrix& at, const Rect& limit, const Rect& region,
                        const LayerWork& work) {
    if (!work.keep.empty()) return {c, layerCut(*c, at, limit, work.keep.united(region)), true};
    return {c, layerCut(*c, at, limit, region), false};
}

// `layer`'s parts as a list to lay over `area` (stage pixels) at `m`, each from the raster it
// has there (those placed for `limit`, or the nearest, or drawn directly): in the pixels
// of `area`. With a maker, those inside `region` (pixels of `area`) that have none are made
// on the crew first. Room is made first for them and for `coming` bytes more (the layer's
// own buffer, when not taken yet): a layer and its leaves come at once, beside the rasters
// kept; the rasters it is laid from stay, held by the list.
std::vector<Drawn> layerList(Rasters& rasters, const ContentPtr& layer, const Matrix& m, const Rect& limit,
                             const Rect& area, const Rect& region, LayerWork& work, size_t coming) {
    const Matrix shift{1, 0, 0, 1, -area.x, -area.y};
    const Rect inside{0, 0, area.w, area.h};
    std::vector<Drawn> list;
    std::vector<size_t> groups;
    std::vector<CrewMaker::Job> jobs;
    std::vector<std::pair<size_t, Matrix>> waiting;  // in the list, and where each lies
    for (const Item& it : layer->parts) {
        Drawn d;
        d.op = it.op;
        d.rect = it.rect;
        d.alpha = it.alpha;
        Matrix at = m * it.m;
        d.m = shift * at;
        switch (it.op) {
            case Item::Op::Leaf: {
                d.content = it.content;
                d.area = deviceArea(*it.content, d.m).intersected(inside);
                if (d.area.empty()) continue;
                // What each leaf was last drawn from where the clip rested; the nearest
                // otherwise; made on the crew, or drawn directly, when there is none.
                RasterPtr r = rasters.find(place(*it.content, at, limit).key);
                if (!r) r = rasters.nearest(*it.content, at, deviceArea(*it.content, at).intersected(area));
                if (r && r->surface) {
                    placeRaster(d, r, at);
                    d.toStage = shift * d.toStage;
                } else if (work.maker && d.area.overlaps(region)) {
                    const Rect there{region.x + area.x, region.y + area.y, region.w, region.h};
                    jobs.push_back(layerJob(it.content, at, limit, there, work));
                    waiting.emplace_back(list.size(), at);
                }
                for (size_t g : groups) list[g].area = list[g].area.united(d.area);
                break;
            }
            case Item::Op::PushGroup:
                groups.push_back(list.size());
                break;
            case Item::Op::PopGroup:
                groups.pop_back();
                break;
            default:
                break;
        }
        list.push_back(std::move(d));
    }
    if (jobs.empty()) {
        rasters.makeRoom(coming);
        return list;
    }
    // All of them exist at once before the layer is laid: past the share, the biggest are
    // drawn directly, as if there were no crew.
    if (work.share > 0) {
        std::vector<size_t> order(jobs.size());
        for (size_t j = 0; j < order.size(); ++j) order[j] = j;
        auto bytesOf = [&](size_t j) { return areaBytes(jobs[j].place.area); };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return bytesOf(a) < bytesOf(b); });
        size_t sum = 0;
        std::vector<bool> take(jobs.size(), false);
        for (size_t j : order) {
            sum += bytesOf(j);
            if (sum > work.share) break;
            take[j] = true;
        }
        size_t kept = 0;
        for (size_t j = 0; j < jobs.size(); ++j) {
            if (!take[j]) continue;
            jobs[kept] = std::move(jobs[j]);
            waiting[kept++] = waiting[j];
        }
        jobs.resize(kept);
        waiting.resize(kept);
    }
    size_t leaves = 0;
    for (const auto& job : jobs) leaves += areaBytes(job.place.area);
    rasters.makeRoom(leaves + coming);
    // Not asked of a worker: the leaves' exact rasters are asked for where the clip comes
    // to rest.
    const std::vector<RasterPtr> made = work.maker->make(jobs, false);
    for (size_t j = 0; j < made.size(); ++j) {
        const RasterPtr& r = made[j];
        if (!r || !r->surface) continue;  // drawn directly after all
        Drawn& d = list[waiting[j].first];
        placeRaster(d, r, waiting[j].second);
        d.toStage = shift * d.toStage;
        if (!work.keep.empty()) rasters.touch(r, work.frame);
        ++work.madeOnCrew;
    }
    return list;
}

// `regions` of `s` laid from `list`: in bands on the crew when there is one and every leaf
// there is a raster (the painter serves one thread at a time), on the calling thread
// otherwise.
void layLayer(cairo_surface_t* s, const std::vector<Drawn>& list, const std::vector<Rect>& regions, Rasters& rasters,
              LayerWork& work) {
    const stage::Color clear{0, 0, 0, 0};
    if (!work.maker)
        composite(s, list, regions, clear, rasters.painter());
    else if (composite(work.maker->crew(), s, list, regions, clear, rasters.painter()) > 1)
        ++work.inBands;
}

// Leaves of `list` that composite() draws directly inside `region`.
int directIn(const std::vector<Drawn>& list, const Rect& region) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const Drawn& d) {
        return d.op == Item::Op::Leaf && !d.raster && d.area.overlaps(region);
    }));
}

// A part as the layer's hash takes it: the end of a clip or group, and a group's start, as
// what they are (their matrices are the stage's as built, not the layer's, and change as
// the view moves though nothing inside does).
uint64_t partKey(const Item& it) {
    uint64_t k = mix(uint64_t{0x70617274}, static_cast<uint64_t>(it.op));
    switch (it.op) {
        case Item::Op::Leaf:
            k = mix(mix(k, it.content->hash), it.alpha);
            break;
        case Item::Op::PushClip:
            for (double v : {it.rect.x, it.rect.y, it.rect.w, it.rect.h}) k = mix(k, v);
            break;
        case Item::Op::PopGroup:
            return mix(k, it.alpha);
        default:
            return k;
    }
    for (double v : {it.m.a, it.m.b, it.m.c, it.m.d, it.m.tx, it.m.ty}) k = mix(k, v);
    return k;
}

// Of `changed` (stage pixels at `m`, inside `area`, where `s` lies), what one raster of
// `layer` made at `m`'s scale or above holds, laid into `s` from it: the most of it any
// holds, the least scaled. Empty when none holds any.
Rect layFromHeld(cairo_surface_t* s, Rasters& rasters, const ContentPtr& layer, const Matrix& m, const Rect& area,
                 const Rect& changed, LayerWork& work) {
    Drawn best;
    Rect most;
    double bestScale = 0;
    rasters.forEach([&](const RasterPtr& r) {
        if (!r->surface || !r->content || r->content->hash != layer->hash) return true;
        const Matrix t = m * r->m.inverted();
        const double k = t.scale();
        if (k > 1 + 1e-6) return true;
        Drawn d;
        placeRaster(d, r, m);
        // Scaled, what lies within half a pixel of its edge is blended with what lies past it.
        const Rect holds =
            roundIn(d.toStage.mapRect(Rect{0, 0, r->area.w, r->area.h}).inflated(d.whole ? 0 : -0.5 * k - 1.0 / 64))
                .intersected(changed);
        const double more = holds.w * holds.h - most.w * most.h;
        if (holds.empty() || more < 0 || (more == 0 && k <= bestScale)) return true;
        most = holds;
        bestScale = k;
        best = std::move(d);
        return true;
    });
    if (most.empty()) return {};
    const Matrix shift{1, 0, 0, 1, -area.x, -area.y};
    best.content = layer;
    best.m = shift * m;
    best.toStage = shift * best.toStage;
    best.area = Rect{most.x - area.x, most.y - area.y, most.w, most.h};
    layLayer(s, {best}, {best.area}, rasters, work);
    return most;
}

}  // namespace

RasterPtr makeLayer(Rasters& rasters, const ContentPtr& layer, const Matrix& m, const Rect& limit, const Rect& within,
                    LayerWork& work) {
    Rect area = roundOut(deviceArea(*layer, m).intersected(within));
    if (area.empty()) return nullptr;
    const Rect all{0, 0, area.w, area.h};
    std::vector<Drawn> list = layerList(rasters, layer, m, limit, area, all, work, areaBytes(area));
    // Painted over whole (composite clears what it repaints): no need to clear it first.
    SurfacePtr s = pooledSurface(static_cast<int>(area.w), static_cast<int>(area.h), false);
    if (!s) return nullptr;
    work.direct += directIn(list, all);
    layLayer(s.get(), list, {all}, rasters, work);
    uint64_t key = mix(place(*layer, m, limit).key, uint64_t{0x6c61796572});
    for (double v : {area.x, area.y, area.w, area.h}) key = mix(key, v);
    return rasters.adopt(layer, m, area, key, std::move(s));
}

Rect changedArea(const Content& before, const Content& after, const Matrix& m) {
    const Rect all{-1e9, -1e9, 2e9, 2e9};
    std::vector<uint64_t> a, b;
    for (const Item& it : before.parts) a.push_back(partKey(it));
    for (const Item& it : after.parts) b.push_back(partKey(it));
    std::vector<uint64_t> sa = a, sb = b;
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    std::vector<uint64_t> common;
    std::set_intersection(sa.begin(), sa.end(), sb.begin(), sb.end(), std::back_inserter(common));
    Rect changed;
    // Parts only one of them has: leaves, where they lie; a clip or group begun or ended,
    // or faded otherwise, where the leaves inside it lie (a prop shown in a clip of its
    // own); the order of what both have changed, and it all changed.
    auto gone = [&](const std::vector<uint64_t>& keys, const Content& c, std::vector<uint64_t>& kept) {
        // Where each push and pop is paired.
        std::vector<size_t> pair(keys.size()), open;
        for (size_t i = 0; i < keys.size(); ++i) {
            const Item::Op op = c.parts[i].op;
            if (op == Item::Op::PushGroup || op == Item::Op::PushClip) open.push_back(i);
            if (op != Item::Op::PopGroup && op != Item::Op::PopClip) continue;
            if (open.empty()) return false;
            pair[i] = open.back();
            pair[open.back()] = i;
            open.pop_back();
        }
        if (!open.empty()) return false;
        std::vector<uint64_t> left = common;
        for (size_t i = 0; i < keys.size(); ++i) {
            auto it = std::lower_bound(left.begin(), left.end(), keys[i]);
            if (it != left.end() && *it == keys[i]) {
                left.erase(it);
                kept.push_back(keys[i]);
                continue;
            }
            const size_t from = c.parts[i].op == Item::Op::Leaf ? i : std::min(i, pair[i]);
            const size_t to = c.parts[i].op == Item::Op::Leaf ? i : std::max(i, pair[i]);
            for (size_t j = from; j <= to; ++j)
                if (const Item& part = c.parts[j]; part.op == Item::Op::Leaf)
                    changed = changed.united(deviceArea(*part.content, m * part.m));
        }
        return true;
    };
    std::vector<uint64_t> keptA, keptB;
    if (!gone(a, before, keptA) || !gone(b, after, keptB) || keptA != keptB) return all;
    return changed;
}

RasterPtr patchLayer(Rasters& rasters, const ContentPtr& layer, const RasterPtr& old, const Matrix& m,
                     const Rect& limit, LayerWork& work) {
    if (!old || !old->surface || !old->content || old->content->kind != Content::Kind::Filtered) return nullptr;
    const Matrix& o = old->m;
    // Where it lies to the rounding of a raster's place (1/65536 of scale, 1/64 of a pixel).
    auto near = [](double p, double q, double by) { return std::abs(p - q) <= by; };
    if (!near(o.a, m.a, 1e-4) || !near(o.b, m.b, 1e-4) || !near(o.c, m.c, 1e-4) || !near(o.d, m.d, 1e-4) ||
        !near(o.tx, m.tx, 1.0 / 32) || !near(o.ty, m.ty, 1.0 / 32))
        return nullptr;
    const Rect area = old->area;
    Rect changed = roundOut(changedArea(*old->content, *layer, o).inflated(1)).intersected(area);
    // Past half of it, laying it all again costs about as much.
    if (changed.w * changed.h > 0.5 * area.w * area.h) return nullptr;
    cairo_surface_t* from = old->surface.get();
    const int w = static_cast<int>(area.w), h = static_cast<int>(area.h);
    if (cairo_image_surface_get_width(from) != w || cairo_image_surface_get_height(from) != h) return nullptr;
    rasters.makeRoom(areaBytes(area));
    SurfacePtr s = pooledSurface(w, h, false);
    if (!s) return nullptr;
    cairo_surface_flush(from);
    const int stride = cairo_image_surface_get_stride(from);
    if (stride != cairo_image_surface_get_stride(s.get())) return nullptr;
    std::memcpy(cairo_image_surface_get_data(s.get()), cairo_image_surface_get_data(from),
                static_cast<size_t>(stride) * static_cast<size_t>(h));
    cairo_surface_mark_dirty(s.get());
    if (!changed.empty()) {
        // What it holds now where it changed, from a raster of it all laid meanwhile (where
        // it changed while the view rested, or the view itself) as far as one holds it,
        // drawn no larger than made: not from its parts, which a zoom in lets go at this
        // scale. The rest from the parts.
        const Rect held = layFromHeld(s.get(), rasters, layer, o, area, changed, work);
        std::vector<Rect> rest = around(changed, held);
        if (!rest.empty()) {
            // The parts made for all of what is left at once: a part is as dear to make for
            // a band as for the box around them.
            Rect box;
            for (Rect& r : rest) {
                r = Rect{r.x - area.x, r.y - area.y, r.w, r.h};
                box = box.united(r);
            }
            std::vector<Drawn> list = layerList(rasters, layer, o, limit, area, box, work, 0);
            work.direct += directIn(list, box);
            layLayer(s.get(), list, rest, rasters, work);
        }
    }
    uint64_t key = mix(mix(place(*layer, m, limit).key, uint64_t{0x7061746368}), old->serial);
    return rasters.adopt(layer, o, area, key, std::move(s));
}

}  // namespace render
