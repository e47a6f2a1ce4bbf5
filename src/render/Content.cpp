/*
 * Builds the content that rasters are drawn from, working out its hash and the ink it may paint
 * before handing it out as read-only. A filtered content is made from finished parts: it folds
 * their hashes and ink into its own, so they must be built first. The hashes follow the order of
 * mixing, so the same parts in another order are expected to hash differently. The ink and reach
 * gathered here are what deviceArea later turns into whole pixels.
 */
#include "render/Content.hpp"

#include <cmath>

#include "render/Hash.hpp"
#include "render/Raster.hpp"
#include "render/Vector.hpp"

namespace render {

using stage::Rect;

Rect roundOut(const Rect& r) {
    if (r.empty()) return {};
    double x0 = std::floor(r.x + 1e-9), y0 = std::floor(r.y + 1e-9);
    double x1 = std::ceil(r.right() - 1e-9), y1 = std::ceil(r.bottom() - 1e-9);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

uint64_t hashColor(uint64_t h, const stage::Color& c) {
    for (double v : {c.r, c.g, c.b, c.a}) h = mix(h, v);
    return h;
}

uint64_t hashMatrix(uint64_t h, const stage::Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, v);
    return h;
}

}  // namespace

ContentPtr Content::ofShapes(stage::ShapeList shapes) {
    auto c = std::make_shared<Content>();
    c->kind = Kind::Shapes;
    uint64_t h = 0x73686170;
    for (const auto& s : stage::shapesOf(shapes)) {
        h = mix(h, shapeHash(s));
        c->ink = c->ink.united(shapeInk(s));
    }
    // Moved only after the loop, which reads the same list.
    c->shapes = SharedShapes(std::move(shapes));
    c->hash = h;
    return c;
}

ContentPtr Content::ofShapes(std::vector<stage::Shape> shapes) {
    return ofShapes(stage::makeShapeList(std::move(shapes)));
}

ContentPtr Content::ofText(std::string text, const stage::TextStyle& st, const Rect& box, const Rect& ink) {
    auto c = std::make_shared<Content>();
    c->kind = Kind::Text;
    uint64_t h = mix(mix(uint64_t{0x74657874}, text), st.font);
    for (double v : {st.size, st.outlineWidth, box.x, box.y, box.w, box.h}) h = mix(h, v);
    for (int v : {int(st.bold), int(st.italic), int(st.align), int(st.wrap), int(st.hasOutline)})
        h = mix(h, static_cast<uint64_t>(v));
    h = hashColor(hashColor(h, st.color), st.outline);
    c->text = std::move(text);
    c->style = st;
    c->box = box;
    c->ink = ink;
    c->hash = h;
    return c;
}

ContentPtr Content::ofFiltered(std::vector<Item> parts, std::vector<stage::GlowFilter> filters) {
    auto c = std::make_shared<Content>();
    c->kind = Kind::Filtered;
    uint64_t h = 0x676c6f77;
    std::vector<Rect> clips;  // what the clips begun let show, in the content's space
    for (const auto& p : parts) {
        // Mixed for every item, as group starts and clip ends add nothing else to the hash. A
        // group's rect and liveFrom stay out of it.
        h = mix(h, static_cast<uint64_t>(p.op));
        switch (p.op) {
            case Item::Op::Leaf: {
                // A nested filtered part's ink leaves out its glow, so its reach is added here.
                Rect ink = p.m.mapRect(p.content->kind == Kind::Filtered ? p.content->ink.inflated(p.content->reach)
                                                                         : p.content->ink);
                if (!clips.empty()) ink = ink.intersected(clips.back());
                if (!ink.empty()) c->ink = c->ink.united(ink);
                h = hashMatrix(mix(mix(h, p.content->hash), p.alpha), p.m);
                break;
            }
            case Item::Op::PushClip:
                h = hashMatrix(h, p.m);
                for (double v : {p.rect.x, p.rect.y, p.rect.w, p.rect.h}) h = mix(h, v);
                // Each entry is already cut by those outside it, so the last alone is enough for a
                // leaf: 0..100 then 50..150 keeps 50..100.
                clips.push_back(clips.empty() ? p.m.mapRect(p.rect) : p.m.mapRect(p.rect).intersected(clips.back()));
                break;
            case Item::Op::PopClip:
                // A pop with no clip open is ignored.
                if (!clips.empty()) clips.pop_back();
                break;
            case Item::Op::PopGroup:
                h = mix(h, p.alpha);
                break;
            default:
                break;
        }
    }
    for (const auto& f : filters) {
        h = hashColor(h, f.color);
        for (double v : {f.alpha, f.blurX, f.blurY, f.strength}) h = mix(h, v);
        h = mix(h, static_cast<uint64_t>(f.quality));
        // Reaches add up: 4 and 6 give 10.
        c->reach += glowReach(f);
    }
    c->parts = std::move(parts);
    c->filters = std::move(filters);
    c->hash = h;
    return c;
}

Rect deviceArea(const Content& c, const stage::Matrix& m) {
    if (c.ink.empty()) return {};
    Rect r = m.mapRect(c.ink).inflated(1);
    // Added after mapping, as reach is in device pixels and must not scale with `m`: ink 10..20 at
    // scale 2 becomes 20..40, then 19..41, and with reach 5, 14..46.
    if (c.kind == Content::Kind::Filtered) r = r.inflated(c.reach);
    return roundOut(r);
}

}  // namespace render
