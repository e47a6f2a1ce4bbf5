#include "render/Compositor.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "render/Hash.hpp"
#include "render/Paint.hpp"
#include "render/Pool.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

namespace {

// `source`: the leaf replaces what is below it (an opaque raster laid first in a region).
void layLeaf(cairo_t* cr, const Drawn& d, Painter& painter, bool source = false) {
    if (!d.raster) {
        painter.draw(cr, *d.content, d.m, d.alpha);
        return;
    }
    cairo_surface_t* s = d.raster->surface.get();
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

// The list from `from` on; with `source`, the leaf at `from` replaces what is below.
void layRegion(cairo_t* cr, const std::vector<Drawn>& list, const Rect& region, Painter& painter, size_t from = 0,
               bool source = false) {
    // Groups wholly outside the region are skipped with all they hold.
    int skip = 0;
    for (size_t i = from; i < list.size(); ++i) {
        const Drawn& d = list[i];
        if (source && i == from) {
            layLeaf(cr, d, painter, true);
            continue;
        }
        if (skip > 0) {
            if (d.op == Item::Op::PushGroup) ++skip;
            if (d.op == Item::Op::PopGroup) --skip;
            continue;
        }
        switch (d.op) {
            case Item::Op::Leaf:
                if (d.area.overlaps(region)) layLeaf(cr, d, painter);
                break;
            case Item::Op::PushGroup: {
                Rect r = d.area.intersected(region);
                if (r.empty()) {
                    skip = 1;
                    break;
                }
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_rectangle(cr, r.x, r.y, r.w, r.h);
                cairo_clip(cr);
                cairo_push_group(cr);
                break;
            }
            case Item::Op::PopGroup:
                cairo_pop_group_to_source(cr);
                cairo_identity_matrix(cr);
                cairo_paint_with_alpha(cr, d.alpha);
                cairo_restore(cr);
                break;
            case Item::Op::PushClip: {
                cairo_save(cr);
                cairo_matrix_t cm;
                cairo_matrix_init(&cm, d.m.a, d.m.b, d.m.c, d.m.d, d.m.tx, d.m.ty);
                cairo_set_matrix(cr, &cm);
                cairo_new_path(cr);
                cairo_rectangle(cr, d.rect.x, d.rect.y, d.rect.w, d.rect.h);
                cairo_identity_matrix(cr);
                cairo_clip(cr);
                break;
            }
            case Item::Op::PopClip:
                cairo_restore(cr);
                break;
        }
    }
}

}  // namespace

void composite(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
               const stage::Color& background, Painter& painter) {
    cairo_t* cr = cairo_create(target);
    for (const auto& r : regions) {
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        layRegion(cr, list, r, painter);
        cairo_restore(cr);
    }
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

// The whole pixels inside `r`.
Rect roundIn(const Rect& r) {
    double x0 = std::ceil(r.x), y0 = std::ceil(r.y), x1 = std::floor(r.right()), y1 = std::floor(r.bottom());
    return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Stage pixels a leaf's raster lays whole, were the raster opaque: all of it when laid by
// whole pixels; when scaled (without turning), what lies a pixel inside its edges, where the
// filter reads nothing outside it.
Rect coverOf(const Drawn& d) {
    // Serial 0: the still part's own raster, never opaque whole and not kept by serial.
    if (d.op != Item::Op::Leaf || !d.raster || !d.raster->surface || d.raster->serial == 0 || d.alpha < 1) return {};
    const Rect own{0, 0, d.raster->area.w, d.raster->area.h};
    const stage::Matrix& t = d.toStage;
    if (d.whole) return Rect{t.tx, t.ty, own.w, own.h};
    if (t.b != 0 || t.c != 0 || t.a <= 0 || t.d <= 0) return {};
    return roundIn(t.mapRect(own).inflated(-1).intersected(d.area));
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

}  // namespace

struct FrameCompositor::Still {
    uint64_t key = 0;
    size_t count = 0;   // items of the list it stands for, at its end
    size_t leaves = 0;  // leaves among them
    Drawn drawn;        // it, as one leaf laid by whole pixels
};

FrameCompositor::FrameCompositor() = default;
FrameCompositor::~FrameCompositor() = default;

bool FrameCompositor::opaque(const RasterPtr& r) {
    auto it = opaque_.find(r->serial);
    if (it != opaque_.end()) return it->second.second;
    if (opaque_.size() > 512)
        std::erase_if(opaque_, [](const auto& e) { return e.second.first.expired(); });
    cairo_surface_t* s = r->surface.get();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    bool all = data && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    for (int y = 0; all && y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint32_t both = 0xff000000u;
        for (int x = 0; x < w; ++x) both &= row[x];
        all = (both & 0xff000000u) == 0xff000000u;
    }
    opaque_.emplace(r->serial, std::make_pair(std::weak_ptr<const Raster>(r), all));
    return all;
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
                composite(s.get(), part, {area}, stage::Color{0, 0, 0, 0}, painter);
                cairo_surface_set_device_offset(s.get(), 0, 0);
                auto r = std::make_shared<Raster>();
                r->area = {0, 0, area.w, area.h};
                r->m = stage::Matrix{1, 0, 0, 1, -area.x, -area.y};
                r->surface = std::move(s);
                r->bytes = static_cast<size_t>(area.w * area.h * 4);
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
    std::vector<size_t> top;
    for (size_t i = 0, open = 0; i < use->size(); ++i) {
        Item::Op op = (*use)[i].op;
        if (op == Item::Op::Leaf && open == 0) top.push_back(i);
        if (op == Item::Op::PushGroup || op == Item::Op::PushClip) ++open;
        if (op == Item::Op::PopGroup || op == Item::Op::PopClip) --open;
    }
    cairo_t* cr = cairo_create(target);
    for (const auto& r : regions) {
        size_t from = 0;
        bool covered = false;
        for (size_t k = top.size(); k-- > 0;) {
            const Drawn& d = (*use)[top[k]];
            if (!d.area.overlaps(r)) continue;
            Rect c = coverOf(d);
            if (!c.empty() && holds(c, r) && opaque(d.raster)) {
                from = top[k];
                covered = true;
                break;
            }
        }
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        if (!covered) {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        layRegion(cr, *use, r, painter, from, covered);
        cairo_restore(cr);
        if (covered) ++coveredRegions_;
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);

    lastSigs_.clear();
    for (const auto& d : list)
        if (d.op == Item::Op::Leaf) lastSigs_.push_back(d.sig);
    std::sort(lastSigs_.begin(), lastSigs_.end());
}

}  // namespace render
