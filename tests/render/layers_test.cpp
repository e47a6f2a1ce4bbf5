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

// A layer made again lies where the old one did: only the leaves where it changed are made,
// and only those laid again.
TEST(LayersOnCrew, APatchedLayerMakesOnlyTheLeavesWhereItChanged) {
    const Case c{"no leaf rastered", Has::Missing};
    std::vector<Item> items = picture(c, 1.6);
    const stage::Matrix m = items.front().m;
    const ContentPtr old = render::layerOf(items.data(), items.size(), m.inverted());
    items.push_back({Item::Op::Leaf, render::Content::ofShapes({rectShape({600, 380, 50, 40}, 0xffc040)}), m, {}, 1});
    const ContentPtr now = render::layerOf(items.data(), items.size(), m.inverted());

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

}  // namespace
}  // namespace rendertest
