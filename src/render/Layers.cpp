#include "render/Layers.hpp"

#include <cmath>

#include "render/Compositor.hpp"
#include "render/Hash.hpp"
#include "render/Pool.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

void placeRaster(Drawn& d, const RasterPtr& r, const Matrix& m) {
    d.raster = r;
    d.toStage = m * r->m.inverted() * Matrix{1, 0, 0, 1, r->area.x, r->area.y};
    const Matrix& t = d.toStage;
    d.whole = std::abs(t.a - 1) < 1e-9 && std::abs(t.d - 1) < 1e-9 && std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9 &&
              std::abs(t.tx - std::round(t.tx)) < 1.0 / 64 && std::abs(t.ty - std::round(t.ty)) < 1.0 / 64;
    if (d.whole) {
        d.toStage.tx = std::round(t.tx);
        d.toStage.ty = std::round(t.ty);
    }
}

ContentPtr layerOf(const Item* items, size_t count, const Matrix& toLocal) {
    auto q = [](double v, double steps) { return std::round(v * steps) / steps; };
    std::vector<Item> parts(items, items + count);
    for (auto& p : parts) {
        if (p.op == Item::Op::PushGroup) p.rect = toLocal.mapRect(p.rect);
        if (p.op != Item::Op::Leaf && p.op != Item::Op::PushClip) continue;
        Matrix l = toLocal * p.m;
        p.m = {q(l.a, 65536), q(l.b, 65536), q(l.c, 65536), q(l.d, 65536), q(l.tx, 1024), q(l.ty, 1024)};
    }
    return Content::ofFiltered(std::move(parts), {});
}

RasterPtr makeLayer(Rasters& rasters, const ContentPtr& layer, const Matrix& m, const Rect& limit, const Rect& within) {
    Rect area = roundOut(deviceArea(*layer, m).intersected(within));
    if (area.empty()) return nullptr;
    const Matrix shift{1, 0, 0, 1, -area.x, -area.y};
    const Rect inside{0, 0, area.w, area.h};
    std::vector<Drawn> list;
    std::vector<size_t> groups;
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
                // otherwise; drawn directly when there is none.
                RasterPtr r = rasters.find(place(*it.content, at, limit).key);
                if (!r) r = rasters.nearest(*it.content, at, deviceArea(*it.content, at).intersected(area));
                if (r && r->surface) {
                    placeRaster(d, r, at);
                    d.toStage = shift * d.toStage;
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
    SurfacePtr s = pooledSurface(static_cast<int>(area.w), static_cast<int>(area.h));
    if (!s) return nullptr;
    composite(s.get(), list, {inside}, stage::Color{0, 0, 0, 0}, rasters.painter());
    uint64_t key = mix(place(*layer, m, limit).key, uint64_t{0x6c61796572});
    for (double v : {area.x, area.y, area.w, area.h}) key = mix(key, v);
    return rasters.adopt(layer, m, area, key, std::move(s));
}

}  // namespace render
