// A zoom's layer is laid from its leaves' rasters: those it finds none of are made first,
// together, on the compositor's threads, and the layer is then laid in bands there. Its
// pixels are those of a layer laid on one thread with the leaves drawn directly, its
// counts say what was made where.

#include <functional>
#include <string>

#include "render/Bands.hpp"
#include "render/Compositor.hpp"
#include "render/Layers.hpp"
#include "render/OnCrew.hpp"
#include "render/Paint.hpp"
#include "render/Rasters.hpp"
#include "render/Scene.hpp"

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

using render::ContentPtr;
using render::Item;
using render::RasterPtr;

const Rect kStage{0, 0, Stage::kWidth, Stage::kHeight};
const Rect kLimit = kStage.inflated(160);

// A leaf's raster laid against the leaf drawn directly where it lies: a gradient's sampling
// and a blend round apart here and there (a big one made in strips, a level more).
constexpr int kFromDirect = 4;

bool crewHasThreads() { return render::BandCrew(3).threads() > 0; }

// What a leaf of the layer finds where the layer lies.
enum class Has {
    Exact,    // its raster there
    Nearest,  // only one at another scale
    Missing,  // none anywhere
    Mixed,    // each of those in turn
};

struct Case {
    const char* name;
    Has has;
    bool clipped = false;  // inside a clip rectangle
    bool faded = false;    // inside a group faded as one
};

Shape linear(Rect box, uint32_t from, uint32_t to) {
    Shape s = rectShape(box, from);
    s.fill.kind = Paint::Kind::Linear;
    s.fill.from = {box.x, box.y};
    s.fill.to = {box.right(), box.bottom()};
    s.fill.stops = {{0, Color::rgb(from)}, {1, Color::rgb(to, 0.8)}};
    return s;
}

// A camera's picture zoomed in by `zoom` about the stage's middle, as the scene lists it: a
// wall (big enough to be made in strips), props with soft shadows, plates over them.
std::vector<Item> picture(const Case& c, double zoom) {
    const stage::Matrix m{zoom, 0, 0, zoom, 640 * (1 - zoom), 400 * (1 - zoom)};
    std::vector<Item> out;
    auto leaf = [&](std::vector<Shape> shapes) {
        out.push_back({Item::Op::Leaf, render::Content::ofShapes(std::move(shapes)), m, {}, 1});
    };
    leaf({radialRect({0, 0, 1280, 800}, 0x506070, 0x101820)});
    if (c.clipped) out.push_back({Item::Op::PushClip, nullptr, m, {200, 150, 700, 420}, 1});
    if (c.faded) out.push_back({Item::Op::PushGroup, nullptr, {}, m.mapRect({0, 0, 1280, 800}), 1});
    for (int i = 0; i < 8; ++i) {
        const Rect box{90 + i * 140.0, 220 + (i % 3) * 110.0, 120, 100};
        leaf({softShadow({box.x - 8, box.bottom() - 10, box.w + 16, 24}, 8, 0.6, 6),
              linear(box, 0x9040c0 + i * 0x081000, 0x204020)});
        leaf({rectShape({box.x + 30, box.y + 30, 40.5, 30.25}, 0xf0e0c0 - i * 0x100010)});
    }
    if (c.faded) out.push_back({Item::Op::PopGroup, nullptr, {}, {}, 0.6});
    if (c.clipped) out.push_back({Item::Op::PopClip, nullptr, {}, {}, 1});
    return out;
}

// The rasters the layer's leaves find where the layer lies at `m`, made beforehand.
void prepare(render::Rasters& rasters, const render::Content& layer, const stage::Matrix& m, Has has) {
    int k = 0;
    for (const Item& p : layer.parts) {
        if (p.op != Item::Op::Leaf) continue;
        const Has h = has == Has::Mixed ? static_cast<Has>(k++ % 3) : has;
        const stage::Matrix at = m * p.m;
        if (h == Has::Exact) rasters.makeNow(p.content, render::place(*p.content, at, kLimit));
        if (h == Has::Nearest)
            rasters.makeNow(p.content, render::place(*p.content, stage::Matrix{0.75, 0, 0, 0.75, 0, 0} * at, kLimit));
    }
}

// Leaves with no raster that the layer at `m` shows.
int missingIn(const render::Content& layer, const stage::Matrix& m, Has has) {
    int k = 0, missing = 0;
    for (const Item& p : layer.parts) {
        if (p.op != Item::Op::Leaf) continue;
        const Has h = has == Has::Mixed ? static_cast<Has>(k++ % 3) : has;
        if (h == Has::Missing && render::deviceArea(*p.content, m * p.m).overlaps(kStage)) ++missing;
    }
    return missing;
}

std::vector<uint32_t> pixelsOf(const RasterPtr& r) { return rendertest::pixelsOf(r->surface.get()); }

const Case kCases[] = {
    {"every leaf rastered", Has::Exact},
    {"every leaf at another scale", Has::Nearest},
    {"no leaf rastered", Has::Missing},
    {"some of each", Has::Mixed},
    {"no leaf rastered, clipped", Has::Missing, true},
    {"no leaf rastered, faded", Has::Missing, false, true},
    {"some of each, clipped and faded", Has::Mixed, true, true},
};

// The same layer laid with the crew, and on one thread with the painter drawing what has no
// raster: the same pixels, no leaf drawn directly, each missing one made once and counted.
TEST(LayersOnCrew, ALayerLaidOnTheCrewShowsWhatOneLaidOnOneThreadDoes) {
    const bool threads = crewHasThreads();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (double zoom : {1.0, 1.6}) {
            SCOPED_TRACE("zoom " + std::to_string(zoom));
            const std::vector<Item> items = picture(c, zoom);
            const stage::Matrix m = items.front().m;
            const ContentPtr layer = render::layerOf(items.data(), items.size(), m.inverted());

            render::Rasters alone("", 256u << 20, 0);
            prepare(alone, *layer, m, c.has);
            render::LayerWork one;
            const RasterPtr a = render::makeLayer(alone, layer, m, kLimit, kStage, one);

            render::BandCrew crew(3);
            render::Rasters rasters("", 256u << 20, 0);
            render::CrewMaker maker(crew, rasters, "");
            prepare(rasters, *layer, m, c.has);
            const size_t before = rasters.count();
            render::LayerWork work{&maker};
            const RasterPtr b = render::makeLayer(rasters, layer, m, kLimit, kStage, work);

            ASSERT_TRUE(a && b);
            ASSERT_TRUE(a->area.x == b->area.x && a->area.y == b->area.y && a->area.w == b->area.w &&
                        a->area.h == b->area.h);
            const int missing = missingIn(*layer, m, c.has);
            EXPECT_EQ(one.direct, missing);
            EXPECT_EQ(work.direct, 0);
            EXPECT_EQ(work.madeOnCrew, missing);
            // The layer kept, not what was made for it.
            EXPECT_EQ(rasters.count(), before + 1);
            if (threads) {
                EXPECT_EQ(work.inBands, 1) << "laid in bands";
                // The wall is made in strips, each a while: some on the crew's threads.
                if (c.has == Has::Missing) {
                    EXPECT_GT(maker.painters(), 0) << "made on the crew's threads too";
                }
            }
            const int tolerance = missing > 0 ? kFromDirect : kScaledRounding;
            EXPECT_LE(worstChannelDifference(pixelsOf(a), pixelsOf(b)), tolerance);
        }
    }
}

// What the leaves made for one layer hold at once is bounded: past it the biggest are drawn
// directly, counted as such, and the layer is laid on the calling thread.
TEST(LayersOnCrew, PastItsShareALayersBiggestLeavesAreDrawnDirectly) {
    const Case c{"no leaf rastered", Has::Missing};
    const std::vector<Item> items = picture(c, 1.0);
    const stage::Matrix m = items.front().m;
    const ContentPtr layer = render::layerOf(items.data(), items.size(), m.inverted());
    const int missing = missingIn(*layer, m, Has::Missing);
    render::Rasters alone("", 256u << 20, 0);
    render::LayerWork one;
    const RasterPtr a = render::makeLayer(alone, layer, m, kLimit, kStage, one);
    // The wall alone holds 4 MB; every other leaf well under 100 KB.
    for (size_t share : {size_t{1} << 20, size_t{64} << 20}) {
        SCOPED_TRACE(std::to_string(share >> 20) + " MB");
        render::BandCrew crew(3);
        render::Rasters rasters("", 256u << 20, 0);
        render::CrewMaker maker(crew, rasters, "");
        render::LayerWork work{&maker, share};
        const RasterPtr b = render::makeLayer(rasters, layer, m, kLimit, kStage, work);
        ASSERT_TRUE(a && b);
        const bool all = share > (size_t{8} << 20);
        EXPECT_EQ(work.direct, all ? 0 : 1) << "the wall";
        EXPECT_EQ(work.madeOnCrew + work.direct, missing);
        if (!all) {
            EXPECT_EQ(work.inBands, 0) << "a leaf drawn directly: one painter, one thread";
        }
        EXPECT_LE(worstChannelDifference(pixelsOf(a), pixelsOf(b)), kFromDirect);
    }
}

// A layer and the leaves made for it come at once, beside the rasters kept: room is made
// for them first from what other frames drew, while the rasters it is laid from stay.
TEST(LayersOnCrew, ALayerMakesRoomForItselfAndItsLeavesFirst) {
    for (const Has has : {Has::Exact, Has::Missing}) {
        const Case c{has == Has::Exact ? "every leaf rastered" : "no leaf rastered", has};
        SCOPED_TRACE(c.name);
        const std::vector<Item> items = picture(c, 1.0);
        const stage::Matrix m = items.front().m;
        const ContentPtr layer = render::layerOf(items.data(), items.size(), m.inverted());
        render::BandCrew crew(3);
        const size_t budget = 16u << 20;
        render::Rasters rasters("", budget, 0);
        render::CrewMaker maker(crew, rasters, "");
        // The leaves' rasters drawn longest ago of all, the wall the biggest: only their
        // being laid from keeps them.
        prepare(rasters, *layer, m, c.has);
        std::vector<uint64_t> leaves;
        rasters.forEach([&](const RasterPtr& r) {
            leaves.push_back(r->key);
            return true;
        });
        for (uint64_t k : leaves) rasters.touch(rasters.find(k), 5);
        std::vector<uint64_t> behind;
        for (int i = 0; i < 14; ++i) {
            auto s = render::Content::ofShapes({rectShape({0, 0, 400, 400}, 0x102030u + 0x010101u * i)});
            auto r = rasters.makeNow(s, render::place(*s, stage::Matrix{}, kLimit));
            rasters.touch(r, 10);
            behind.push_back(r->key);
        }
        ASSERT_LE(rasters.bytes(), budget);
        rasters.touch(nullptr, 100);
        render::LayerWork work{&maker};
        ASSERT_TRUE(render::makeLayer(rasters, layer, m, kLimit, kStage, work));
        EXPECT_EQ(work.madeOnCrew, missingIn(*layer, m, c.has));
        for (uint64_t k : leaves) EXPECT_TRUE(rasters.find(k)) << "laid from: stays";
        const auto stays = std::count_if(behind.begin(), behind.end(), [&](uint64_t k) { return rasters.find(k) != nullptr; });
        EXPECT_LT(stays, 14) << "what other frames drew made room";
        EXPECT_GT(stays, 0);
        EXPECT_LE(rasters.bytes(), budget / 10 * 9);
    }
}

// A picture zoomed in, as a layer before and after a square is added in its middle.
struct SquareAdded {
    stage::Matrix m;
    ContentPtr old, now;
    SquareAdded() {
        std::vector<Item> items = picture({"no leaf rastered", Has::Missing}, 1.6);
        m = items.front().m;
        old = render::layerOf(items.data(), items.size(), m.inverted());
        items.push_back({Item::Op::Leaf, render::Content::ofShapes({rectShape({600, 380, 50, 40}, 0xffc040)}), m, {}, 1});
        now = render::layerOf(items.data(), items.size(), m.inverted());
    }
};

// A layer made again lies where the old one did: only the leaves where it changed are made,
// and only those laid again.
TEST(LayersOnCrew, APatchedLayerMakesOnlyTheLeavesWhereItChanged) {
    const SquareAdded p;
    const stage::Matrix& m = p.m;
    const ContentPtr& old = p.old;
    const ContentPtr& now = p.now;

    render::Rasters alone("", 256u << 20, 0);
    render::LayerWork drawn;
    const RasterPtr was = render::makeLayer(alone, old, m, kLimit, kStage, drawn);
    render::LayerWork one;
    const RasterPtr a = render::patchLayer(alone, now, was, m, kLimit, one);

    render::BandCrew crew(3);
    render::Rasters rasters("", 256u << 20, 0);
    render::CrewMaker maker(crew, rasters, "");
    const RasterPtr wasToo = render::makeLayer(alone, old, m, kLimit, kStage, drawn);
    render::LayerWork work{&maker};
    const RasterPtr b = render::patchLayer(rasters, now, wasToo, m, kLimit, work);

    ASSERT_TRUE(a && b);
    EXPECT_EQ(work.direct, 0);
    EXPECT_EQ(one.direct, work.madeOnCrew) << "what was drawn directly on one thread was made on the crew";
    EXPECT_GE(work.madeOnCrew, 1) << "the new square";
    EXPECT_LT(work.madeOnCrew, missingIn(*now, m, Has::Missing)) << "not the leaves away from it";
    EXPECT_EQ(rasters.count(), 1u) << "the layer kept, not what was made for it";
    EXPECT_LE(worstChannelDifference(pixelsOf(a), pixelsOf(b)), kFromDirect);
}

// Where a layer patched changed, a raster of what it holds now may have been laid meanwhile
// (where it changed while the view rested zoomed in): what that holds of the change is laid
// from it, not from the leaves there, which a zoom in lets go at this scale; the leaves make
// only what it does not hold. One that would be scaled up serves nothing.
TEST(LayersOnCrew, APatchLaysWhatARasterOfItAllHoldsFromIt) {
    const SquareAdded p;
    const stage::Matrix& m = p.m;
    const ContentPtr& old = p.old;
    const ContentPtr& now = p.now;
    const Rect square = m.mapRect({600, 380, 50, 40});
    auto about = [&](double k) {
        const double x = square.x + square.w / 2, y = square.y + square.h / 2;
        return stage::Matrix{k, 0, 0, k, x * (1 - k), y * (1 - k)} * m;
    };

    render::BandCrew crew(3);
    render::Rasters alone("", 256u << 20, 0);
    render::LayerWork drawn;
    const RasterPtr was = render::makeLayer(alone, old, m, kLimit, kStage, drawn);
    render::Rasters ref("", 256u << 20, 0);
    render::CrewMaker refMaker(crew, ref, "");
    render::LayerWork fromLeaves{&refMaker};
    const RasterPtr want = render::patchLayer(ref, now, was, m, kLimit, fromLeaves);
    ASSERT_TRUE(was && want);
    ASSERT_GE(fromLeaves.madeOnCrew, 2);

    enum class Serves { All, Part, Nothing };
    struct Held {
        const char* name;
        double scale;  // of the raster laid meanwhile, to the layer's
        Rect within;   // stage pixels it was laid over, where it lies
        Serves serves;
        int tolerance;
    };
    const Held cases[] = {
        {"at its scale, over all of the change", 1, square.inflated(12), Serves::All, kFromDirect},
        {"zoomed in, over all of the change", 2, about(2).mapRect({600, 380, 50, 40}).inflated(20), Serves::All, 40},
        {"at its scale, over the change's left half", 1, {square.x - 12, square.y - 12, square.w / 2 + 12, 200},
         Serves::Part, kFromDirect},
        {"zoomed out, over all of the change", 0.5, kStage, Serves::Nothing, kFromDirect},
    };
    for (const Held& h : cases) {
        SCOPED_TRACE(h.name);
        render::Rasters rasters("", 256u << 20, 0);
        render::CrewMaker maker(crew, rasters, "");
        render::LayerWork laid;
        ASSERT_TRUE(render::makeLayer(rasters, now, h.scale == 1 ? m : about(h.scale), kLimit, h.within, laid));
        render::LayerWork work{&maker};
        const RasterPtr got = render::patchLayer(rasters, now, was, m, kLimit, work);
        ASSERT_TRUE(got);
        EXPECT_EQ(work.direct, 0);
        if (h.serves == Serves::All) EXPECT_EQ(work.madeOnCrew, 0);
        if (h.serves == Serves::Part) EXPECT_GE(work.madeOnCrew, 1);
        if (h.serves != Serves::Nothing) EXPECT_LE(work.madeOnCrew, fromLeaves.madeOnCrew);
        if (h.serves == Serves::Nothing) EXPECT_EQ(work.madeOnCrew, fromLeaves.madeOnCrew);
        EXPECT_LE(worstChannelDifference(pixelsOf(want), pixelsOf(got)), h.tolerance);
    }
}

// Where two layers of one clip differ: where the leaves only one of them has lie, and where
// those inside a clip or group only one of them has, or faded otherwise, lie (a prop shown
// in a clip of its own); everything when the order of what both have changed.
TEST(LayersChanged, WhatOnlyOneOfTwoLayersHoldsIsWhereTheyDiffer) {
    const stage::Matrix m{};
    auto leaf = [&](Rect box, uint32_t color) {
        return Item{Item::Op::Leaf, render::Content::ofShapes({rectShape(box, color)}), m, {}, 1};
    };
    const Item wall = leaf({0, 0, 1280, 800}, 0x203040), prop = leaf({100, 120, 60, 40}, 0xc08040),
               other = leaf({700, 500, 30, 30}, 0x40c080);
    const Rect propAt{100, 120, 60, 40};
    auto clip = [&](const Rect& r) { return Item{Item::Op::PushClip, nullptr, m, r, 1}; };
    const Item endClip{Item::Op::PopClip, nullptr, {}, {}, 1};
    auto group = [&]() { return Item{Item::Op::PushGroup, nullptr, {}, propAt.inflated(4), 1}; };
    auto endGroup = [&](double alpha) { return Item{Item::Op::PopGroup, nullptr, {}, {}, alpha}; };
    const Rect everything{-1e9, -1e9, 2e9, 2e9};
    struct Pair {
        const char* name;
        std::vector<Item> before, after;
        Rect want;
    };
    const Pair cases[] = {
        {"a leaf taken", {wall, prop, other}, {wall, other}, propAt},
        {"a prop shown in a clip of its own", {wall, other}, {wall, clip({90, 110, 80, 60}), prop, endClip, other},
         propAt},
        {"a clip's rectangle moved", {wall, clip({90, 110, 80, 60}), prop, endClip, other},
         {wall, clip({95, 110, 80, 60}), prop, endClip, other}, propAt},
        {"a leaf taken out of its clip", {wall, clip({90, 110, 30, 60}), prop, endClip, other},
         {wall, prop, other}, propAt},
        {"a group faded otherwise", {wall, group(), prop, endGroup(0.4), other},
         {wall, group(), prop, endGroup(0.8), other}, propAt},
        {"two leaves swapped", {wall, prop, other}, {wall, other, prop}, everything},
        // Laid out at two places of a zoom: only a clip's start and a leaf's matrix are in the
        // layer's space.
        {"a clip's end and a group's start as built elsewhere",
         {wall, Item{Item::Op::PushGroup, nullptr, {2, 0, 0, 2, -640, -400}, {0, 0, 2560, 1600}, 1},
          clip({90, 110, 80, 60}), prop, Item{Item::Op::PopClip, nullptr, {2, 0, 0, 2, -640, -400}, {}, 1},
          endGroup(0.5), other},
         {wall, Item{Item::Op::PushGroup, nullptr, {4, 0, 0, 4, -1920, -1200}, {0, 0, 5120, 3200}, 1},
          clip({90, 110, 80, 60}), prop, Item{Item::Op::PopClip, nullptr, {4, 0, 0, 4, -1920, -1200}, {}, 1},
          endGroup(0.5), other},
         {}},
    };
    for (const Pair& p : cases) {
        SCOPED_TRACE(p.name);
        const ContentPtr a = render::layerOf(p.before.data(), p.before.size(), m);
        const ContentPtr b = render::layerOf(p.after.data(), p.after.size(), m);
        const Rect got = render::changedArea(*a, *b, m);
        EXPECT_EQ(got.intersected(p.want).w * got.intersected(p.want).h, p.want.w * p.want.h) << "holds it all";
        const Rect bound = p.want.inflated(2);
        EXPECT_LE(got.w * got.h, bound.w * bound.h) << "and little more";
    }
}

// A leaf the layer shows a little of is made only where it shows, for the layer alone: what
// the layer costs in memory is about what it shows.
TEST(LayersOnCrew, ALeafMostlyOutsideTheLayerIsMadeOnlyWhereItShows) {
    const stage::Matrix m{1, 0, 0, 1, 0, 0};
    const ContentPtr big = render::Content::ofShapes({radialRect({1100, 0, 1000, 900}, 0x805030, 0x102030)});
    const ContentPtr small = render::Content::ofShapes({rectShape({1200, 600, 200, 100}, 0x30a050)});
    std::vector<Item> items{{Item::Op::Leaf, big, m, {}, 1}, {Item::Op::Leaf, small, m, {}, 1}};
    const ContentPtr layer = render::layerOf(items.data(), items.size(), m.inverted());

    render::BandCrew crew(3);
    render::Rasters rasters("", 256u << 20, 0);
    render::CrewMaker maker(crew, rasters, "");
    render::LayerWork work{&maker};
    const RasterPtr r = render::makeLayer(rasters, layer, m, kLimit, kStage, work);
    ASSERT_TRUE(r);
    EXPECT_EQ(work.madeOnCrew, 2);
    // Made for the layer alone, and let go with it: what the layer lays is what it holds.
    EXPECT_EQ(rasters.count(), 1u);
    EXPECT_EQ(rasters.bytes(), static_cast<size_t>(r->area.w * r->area.h * 4));
    render::Rasters alone("", 256u << 20, 0);
    render::LayerWork one;
    const RasterPtr a = render::makeLayer(alone, layer, m, kLimit, kStage, one);
    EXPECT_EQ(one.direct, 2);
    EXPECT_LE(worstChannelDifference(pixelsOf(a), pixelsOf(r)), kFromDirect);
}

// Leaves made for a layer that keeps them are kept, cut to what shows of them there: another
// layer laid over another part of it finds them made, and one laid where they do not reach
// makes its own.
TEST(LayersOnCrew, LeavesKeptForALayerServeTheNextOneLaidWithinThem) {
    const stage::Matrix m{};
    const ContentPtr wall = render::Content::ofShapes({radialRect({0, 0, 1280, 800}, 0x506070, 0x101820)});
    const ContentPtr prop = render::Content::ofShapes({rectShape({300, 200, 200, 150}, 0xc08040)});
    std::vector<Item> items{{Item::Op::Leaf, wall, m, {}, 1}, {Item::Op::Leaf, prop, m, {}, 1}};
    const ContentPtr layer = render::layerOf(items.data(), items.size(), m.inverted());
    const Rect view{200, 100, 480, 300};
    struct Laid {
        const char* name;
        Rect within;
        int made;  // leaves made on the crew for it
    };
    const Laid cases[] = {
        {"the first, where the prop lies", {320, 220, 40, 40}, 2},
        {"another part of the view", {560, 300, 60, 60}, 0},
        {"past the view", {900, 500, 60, 60}, 1},
    };
    render::BandCrew crew(3);
    render::Rasters rasters("", 256u << 20, 0);
    render::CrewMaker maker(crew, rasters, "");
    render::Rasters alone("", 256u << 20, 0);
    for (const Laid& l : cases) {
        SCOPED_TRACE(l.name);
        render::LayerWork work{&maker};
        work.keep = view;
        const RasterPtr r = render::makeLayer(rasters, layer, m, kLimit, l.within, work);
        ASSERT_TRUE(r);
        EXPECT_EQ(work.madeOnCrew, l.made);
        EXPECT_EQ(work.direct, 0);
        render::LayerWork one;
        const RasterPtr a = render::makeLayer(alone, layer, m, kLimit, l.within, one);
        EXPECT_LE(worstChannelDifference(pixelsOf(a), pixelsOf(r)), kFromDirect);
    }
    // The wall kept as the view shows it, not whole.
    int atView = 0;
    rasters.forEach([&](const RasterPtr& r) {
        const Rect& a = r->area;
        if (r->content == wall && a.x == view.x && a.y == view.y && a.w == view.w && a.h == view.h) ++atView;
        return true;
    });
    EXPECT_EQ(atView, 1);
}

}  // namespace
}  // namespace rendertest
