// A frame that repaints much of the stage is laid in bands on several threads; the pixels
// are those laid on one thread, byte for byte, whatever the frame holds, but for one level
// of rounding where a raster is scaled.

#include <atomic>
#include <functional>
#include <thread>

#include "render/Bands.hpp"
#include "render/Compositor.hpp"
#include "render/Paint.hpp"

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

TEST(BandCrew, EveryJobRunsOnceAndRunReturnsWhenAllAreDone) {
    for (int threads : {0, 1, 3}) {
        render::BandCrew crew(threads);
        EXPECT_EQ(crew.threads(), threads);
        for (int jobs : {0, 1, 2, 4, 9}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(jobs) + " jobs");
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> ran(static_cast<size_t>(jobs));
                crew.run(jobs, [&](int i) { ran[static_cast<size_t>(i)].fetch_add(1); });
                for (int i = 0; i < jobs; ++i) ASSERT_EQ(ran[static_cast<size_t>(i)].load(), 1) << "job " << i;
            }
        }
    }
}

// What a thread keeps of its own from job to job must never serve two jobs at once.
TEST(BandCrew, EachJobIsToldItsThreadAndNoThreadHoldsTwoJobsAtOnce) {
    for (int threads : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        render::BandCrew crew(threads);
        const std::thread::id caller = std::this_thread::get_id();
        const int jobs = 16;
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> busy(static_cast<size_t>(threads) + 1);
            std::vector<std::atomic<int>> ran(jobs);
            std::atomic<int> outside{0}, twice{0}, callerElsewhere{0};
            crew.run(jobs, [&](int i, int thread) {
                if (thread < 0 || thread > threads) {
                    ++outside;
                    return;
                }
                if ((thread == 0) != (std::this_thread::get_id() == caller)) ++callerElsewhere;
                if (busy[static_cast<size_t>(thread)].fetch_add(1) != 0) ++twice;
                ran[static_cast<size_t>(i)].fetch_add(1);
                std::this_thread::yield();
                busy[static_cast<size_t>(thread)].fetch_sub(1);
            });
            ASSERT_EQ(outside.load(), 0);
            ASSERT_EQ(twice.load(), 0);
            ASSERT_EQ(callerElsewhere.load(), 0) << "thread 0 is the calling one, and only it";
            for (int i = 0; i < jobs; ++i) ASSERT_EQ(ran[static_cast<size_t>(i)].load(), 1) << "job " << i;
        }
    }
}

TEST(BandCrew, TheMachineSetsHowManyThreadsWithinBounds) {
    render::BandCrew crew;
    EXPECT_GE(crew.threads(), 0);
    EXPECT_LE(crew.threads(), render::BandCrew::kMostThreads);
}

using render::Drawn;

bool holds(const std::vector<Drawn>& list, const std::function<bool(const Drawn&)>& what) {
    return std::any_of(list.begin(), list.end(), what);
}

struct BandsTest : RenderTest {
    ClipPtr holder;

    // A fresh scene under the root, built by `build`, drawn once with the workers given time
    // (or not, for a frame whose leaves have no raster yet).
    void show(const std::function<void(BandsTest&, Clip&)>& build, bool settled) {
        if (holder) root->removeChild(holder.get());
        holder = addClip(*root);
        build(*this, *holder);
        if (settled) settle(2);
        stage.advanceFrames(1);
        renderer.draw(stage);
    }

    // Pixels a target held before: every region must be laid over whatever was there.
    static render::SurfacePtr staleTarget() {
        render::SurfacePtr s = render::makeSurface(1280, 800);
        auto* data = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        for (int y = 0; y < 800; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < 1280; ++x) row[x] = 0xff000000u | static_cast<uint32_t>(x * 7919 + y * 104729);
        }
        cairo_surface_mark_dirty(s.get());
        return s;
    }

    // The scene's list over `regions`, on one thread and in bands; the bands it took, and
    // the parts of them started at a raster covering the band.
    int layBothWays(const std::vector<Rect>& regions, std::vector<uint32_t>* one, std::vector<uint32_t>* banded,
                    const std::vector<Rect>& regionsOnOne = {}, int* coveredBands = nullptr) {
        render::FrameCompositor alone({.threads = 0, .bandArea = 0}), shared({.threads = 3, .bandArea = 0});
        render::SurfacePtr a = staleTarget(), b = staleTarget();
        const auto& list = renderer.scene().list();
        render::Painter& painter = renderer.scene().rasters().painter();
        alone.lay(a.get(), list, regionsOnOne.empty() ? regions : regionsOnOne, {0.05, 0.1, 0.2, 1}, painter, false);
        shared.lay(b.get(), list, regions, {0.05, 0.1, 0.2, 1}, painter, false);
        EXPECT_EQ(alone.bands(), 1) << "no thread to share it";
        *one = pixelsOf(a.get());
        *banded = pixelsOf(b.get());
        if (coveredBands) *coveredBands = shared.coveredBands();
        return shared.bands();
    }
};

Shape gradient(Rect box, uint32_t from, uint32_t to) {
    Shape s = rectShape(box, from);
    s.fill.kind = Paint::Kind::Linear;
    s.fill.from = {box.x, box.y};
    s.fill.to = {box.right(), box.bottom()};
    s.fill.stops = {{0, Color::rgb(from)}, {1, Color::rgb(to, 0.7)}};
    return s;
}

// Named, so that each stays a leaf of its own rather than one with its neighbours.
ClipPtr namedSquare(BandsTest& t, Clip& parent, double x, double y, double size, uint32_t rgb, double alpha = 1) {
    auto c = t.addClip(parent, x, y);
    c->setName("part" + std::to_string(parent.numChildren()));
    t.addShapes(*c, {gradient({0, 0, size, size}, rgb, rgb ^ 0x808080)});
    c->setAlpha(alpha);
    return c;
}

void backdrop(BandsTest& t, Clip& at) {
    t.addShapes(at, {radialRect({0, 0, 1280, 800}, 0x304860, 0x101820)});
}

// Squares settled, then zoomed with no time for exact rasters: the ones there are, scaled.
void zoomedWithoutTime(BandsTest& t, Clip& at) {
    backdrop(t, at);
    for (int i = 0; i < 8; ++i) namedSquare(t, at, 30 + i * 150, 100 + (i % 3) * 200, 170, 0x40a060 + i * 0x101008);
    t.settle(2);
    at.setScale(1.37);
    at.setPosition(-231.4, -117.3);
}

TEST_F(BandsTest, BandsLayTheSamePixelsAsOneThread) {
    struct Scene {
        const char* name;
        std::function<void(BandsTest&, Clip&)> build;
        bool settled;  // false: drawn before any raster of it exists
        std::function<bool(const Drawn&)> shows;  // what the list must hold for the case to mean anything
        bool bands;  // laid in bands when the regions are big enough
        int tolerance = 0;
    };
    const Scene scenes[] = {
        {"whole-pixel rasters",
         [](BandsTest& t, Clip& at) {
             backdrop(t, at);
             for (int i = 0; i < 12; ++i) namedSquare(t, at, 40 + i * 97, 30 + (i % 4) * 181, 160, 0x9040c0 + i * 0x0b1100, 0.8);
         },
         true, [](const Drawn& d) { return d.raster && d.whole; }, true},
        {"scaled rasters",
         zoomedWithoutTime, false, [](const Drawn& d) { return d.raster && !d.whole; }, true, kScaledRounding},
        {"a fade",
         [](BandsTest& t, Clip& at) {
             backdrop(t, at);
             auto faded = t.addClip(at);
             faded->setName("faded");
             faded->setAlpha(0.55);
             for (int i = 0; i < 6; ++i) namedSquare(t, *faded, 100 + i * 150.0, 80 + i * 100.0, 300, 0xe08020 + i * 0x0810);
         },
         true, [](const Drawn& d) { return d.op == render::Item::Op::PushGroup; }, true},
        {"nested fades",
         [](BandsTest& t, Clip& at) {
             backdrop(t, at);
             auto outer = t.addClip(at);
             outer->setName("outer");
             outer->setAlpha(0.7);
             namedSquare(t, *outer, 50, 50, 700, 0x2060a0);
             auto inner = t.addClip(*outer, 300.5, 200.25);
             inner->setName("inner");
             inner->setAlpha(0.5);
             namedSquare(t, *inner, 0, 0, 400, 0xc0c040);
             namedSquare(t, *inner, 200, 150, 400, 0x40c0c0);
         },
         true,
         [](const Drawn& d) { return d.op == render::Item::Op::PushGroup && d.area.w < 1280 * 0.7; }, true},
        {"a clip",
         [](BandsTest& t, Clip& at) {
             backdrop(t, at);
             auto window = t.addClip(at, 10.5, 20.25);
             window->setName("window");
             window->setClipRect(Rect{100.25, 50.5, 900.5, 601.75});
             window->setRotation(3);
             for (int i = 0; i < 6; ++i) namedSquare(t, *window, i * 180.0, i * 110.0, 260, 0x8080f0 - i * 0x101000, 0.9);
             auto faded = t.addClip(*window);
             faded->setName("fadedInside");
             faded->setAlpha(0.5);
             namedSquare(t, *faded, 0, 300, 1200, 0xf04040);
         },
         true, [](const Drawn& d) { return d.op == render::Item::Op::PushClip; }, true},
        {"a leaf without a raster",
         [](BandsTest& t, Clip& at) {
             backdrop(t, at);
             for (int i = 0; i < 5; ++i) namedSquare(t, at, 60 + i * 230, 200, 190, 0x30c0c0 + i * 0x200000);
             namedSquare(t, at, 0, 0, 60, 0xc03030);
             namedSquare(t, at, 1180, 740, 100, 0x3030c0);
             // Too big to keep whole: drawn directly until its stand-in comes.
             namedSquare(t, at, -900, -800, 3100, 0x806020, 0.3);
         },
         false, [](const Drawn& d) { return d.op == render::Item::Op::Leaf && !d.raster; }, false},
    };
    struct Regions {
        const char* name;
        std::vector<Rect> rects;
        bool big;  // rows enough for two bands at least
    };
    const Regions regionSets[] = {
        {"the whole stage", {{0, 0, 1280, 800}}, true},
        {"odd rows", {{3, 5, 1277, 333}, {100, 401, 500, 399}}, true},
        {"overlapping", {{0, 0, 700, 500}, {300, 200, 980, 600}, {640, 0, 1, 800}}, true},
        {"smaller than a band", {{600, 390, 10, 7}}, false},
        {"one row", {{0, 431, 1280, 1}}, false},
        {"apart, small ones", {{0, 0, 40, 9}, {1200, 780, 80, 20}}, true},
    };
    for (const auto& scene : scenes) {
        show(scene.build, scene.settled);
        ASSERT_TRUE(holds(renderer.scene().list(), scene.shows)) << scene.name;
        for (const auto& regions : regionSets) {
            SCOPED_TRACE(std::string(scene.name) + ", " + regions.name);
            std::vector<uint32_t> one, banded;
            const int bands = layBothWays(regions.rects, &one, &banded);
            EXPECT_EQ(bands > 1, scene.bands && regions.big) << bands << " bands";
            const int worst = worstChannelDifference(one, banded);
            EXPECT_LE(worst, scene.tolerance);
            if (scene.tolerance == 0) {
                EXPECT_TRUE(one == banded);
            }
        }
    }
}

// The rounding of a scaled raster comes of splitting a region, not of the threads: the
// region laid in bands differs from it laid whole on one thread as much as from its bands
// laid on one thread as regions of their own, and not at all from those.
TEST_F(BandsTest, AScaledRasterOverASplitRegionRoundsAlikeOnOneThreadAndInBands) {
    show(zoomedWithoutTime, false);
    render::FrameCompositor probe({.threads = 3, .bandArea = 0});
    render::SurfacePtr target = render::makeSurface(1280, 800);
    const std::vector<Rect> whole{{0, 0, 1280, 800}};
    probe.lay(target.get(), renderer.scene().list(), whole, {0, 0, 0, 1}, renderer.scene().rasters().painter(), false);
    ASSERT_GT(probe.bands(), 4) << "several a thread";
    // The bands' rows as the compositor splits the stage.
    const std::vector<int>& rows = probe.bandRows();
    ASSERT_EQ(static_cast<int>(rows.size()), probe.bands() + 1);
    std::vector<Rect> asBands;
    for (size_t b = 0; b + 1 < rows.size(); ++b)
        asBands.push_back({0, double(rows[b]), 1280, double(rows[b + 1] - rows[b])});
    std::vector<uint32_t> one, banded, split, banded2;
    layBothWays(whole, &one, &banded);
    layBothWays(whole, &split, &banded2, asBands);
    const int apart = worstChannelDifference(one, banded);
    EXPECT_LE(apart, kScaledRounding);
    EXPECT_EQ(worstChannelDifference(one, split), apart);
    EXPECT_TRUE(split == banded) << "the same paints, the same pixels";
}

// A frame that repaints little stays on the main thread: waking the others costs more.
TEST_F(BandsTest, OnlyAFrameRepaintingMuchIsLaidInBands) {
    show([](BandsTest& t, Clip& at) { backdrop(t, at); }, true);
    render::FrameCompositor compositor({.threads = 2});
    render::SurfacePtr target = render::makeSurface(1280, 800);
    const auto& list = renderer.scene().list();
    render::Painter& painter = renderer.scene().rasters().painter();
    compositor.lay(target.get(), list, {{0, 0, 1280, 800}}, {0, 0, 0, 1}, painter, false);
    EXPECT_GT(compositor.bands(), 3) << "more bands than threads";
    compositor.lay(target.get(), list, {{0, 0, 150, 150}}, {0, 0, 0, 1}, painter, false);
    EXPECT_EQ(compositor.bands(), 1);
}

// Bands are cut by what they cost to lay, not by rows: where more is laid over each row,
// the bands are thinner.
TEST_F(BandsTest, BandsAreThinnerWhereMoreIsLaid) {
    show(
        [](BandsTest& t, Clip& at) {
            backdrop(t, at);
            for (int i = 0; i < 6; ++i) {
                auto strip = t.addClip(at, 0, i * 4.0);
                strip->setName("strip" + std::to_string(i));
                t.addShapes(*strip, {rectShape({0, 0, 1280, 200}, 0x204080 + i * 0x181008)});
                strip->setAlpha(0.5);
            }
        },
        true);
    render::FrameCompositor compositor({.threads = 3, .bandArea = 0});
    render::SurfacePtr target = render::makeSurface(1280, 800);
    compositor.lay(target.get(), renderer.scene().list(), {{0, 0, 1280, 800}}, {0, 0, 0, 1},
                   renderer.scene().rasters().painter(), false);
    const std::vector<int>& rows = compositor.bandRows();
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(rows.back(), 800);
    int top = 0, rest = 0;
    for (size_t b = 0; b + 1 < rows.size(); ++b) {
        EXPECT_LT(rows[b], rows[b + 1]);
        (rows[b] < 200 ? top : rest) += 1;
    }
    // Seven layers over the strips' rows, one below them: most of the work is in the top quarter.
    EXPECT_GT(top, rest) << top << " bands over the strips, " << rest << " below";
}

// What is clear of a leaf costs nothing to lay: over leaves that span the stage but are
// clear below their top quarter, the bands are thinner there.
TEST_F(BandsTest, BandsAreThinnerWhereLeavesAreNotClear) {
    show(
        [](BandsTest& t, Clip& at) {
            backdrop(t, at);
            for (int i = 0; i < 6; ++i) {
                auto shade = t.addClip(at);
                shade->setName("shade" + std::to_string(i));
                // A speck in the far corner: the leaf spans the stage, clear between.
                t.addShapes(*shade, {rectShape({0, 0, 1280, 200}, 0x204080 + i * 0x181008),
                                     rectShape({1276, 796, 4, 4}, 0x102030)});
                shade->setAlpha(0.5);
            }
        },
        true);
    ASSERT_GE(std::count_if(renderer.scene().list().begin(), renderer.scene().list().end(),
                            [](const Drawn& d) { return d.raster && d.area.h == 800; }),
              6);
    render::FrameCompositor compositor({.threads = 3, .bandArea = 0});
    render::SurfacePtr target = render::makeSurface(1280, 800);
    compositor.lay(target.get(), renderer.scene().list(), {{0, 0, 1280, 800}}, {0, 0, 0, 1},
                   renderer.scene().rasters().painter(), false);
    EXPECT_GT(compositor.clearPixels(), 0);
    const std::vector<int>& rows = compositor.bandRows();
    ASSERT_GT(rows.size(), 4u);
    int top = 0, rest = 0;
    for (size_t b = 0; b + 1 < rows.size(); ++b) (rows[b] < 200 ? top : rest) += 1;
    EXPECT_GT(top, rest) << top << " bands over the shades' ink, " << rest << " below";
}

// Over a stage that costs the same in every row, the bands taken last (what a frame waits
// on at its end) are the thinnest: each no thicker than the one before, the last about
// half the first.
TEST_F(BandsTest, TheBandsTakenLastAreTheThinnest) {
    show([](BandsTest& t, Clip& at) { backdrop(t, at); }, true);
    render::FrameCompositor compositor({.threads = 3, .bandArea = 0});
    render::SurfacePtr target = render::makeSurface(1280, 800);
    compositor.lay(target.get(), renderer.scene().list(), {{0, 0, 1280, 800}}, {0, 0, 0, 1},
                   renderer.scene().rasters().painter(), false);
    const std::vector<int>& rows = compositor.bandRows();
    ASSERT_GT(rows.size(), 5u);
    std::vector<int> heights;
    for (size_t b = 0; b + 1 < rows.size(); ++b) heights.push_back(rows[b + 1] - rows[b]);
    for (size_t b = 0; b + 1 < heights.size(); ++b) EXPECT_GE(heights[b] + 1, heights[b + 1]) << "band " << b;
    EXPECT_GE(heights.front(), heights.back() * 3 / 2) << heights.front() << " rows first, " << heights.back() << " last";
    EXPECT_LE(heights.front(), heights.back() * 5 / 2);
}

// Where an opaque raster covers a band, what lies under it there is not laid, though it
// covers only part of the region, or all of the band but its edges (a scaled one fades
// out over its last pixels); the pixels stay those laid on one thread.
TEST_F(BandsTest, WhatAnOpaqueRasterCoversInABandIsNotLaidUnderIt) {
    struct Case {
        const char* name;
        double alpha;
        bool gap;     // a column left open down all of it
        bool scaled;  // zoomed, with no time for an exact raster
        bool covers;
        double x = -40, scale = 1.2;  // where it lies (scaled: how much), its edges past the stage's or not
    };
    const Case cases[] = {
        {"opaque, laid whole", 1, false, false, true},
        {"opaque, scaled", 1, false, true, true},
        {"faded", 0.9, false, false, false},
        {"open down a column", 1, true, false, false},
        {"opaque, laid whole, its edges inside the stage", 1, false, false, true, 6},
        {"opaque, scaled, its edges inside the stage", 1, false, true, true, 4.3, 0.93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(
            [&c](BandsTest& t, Clip& at) {
                backdrop(t, at);
                for (int i = 0; i < 6; ++i) namedSquare(t, at, 40 + i * 200, 300 + (i % 2) * 150, 220, 0x40a060 + i * 0x100810, 0.8);
                auto panel = t.addClip(at, c.x, 480);
                panel->setName("panel");
                const double wide = c.x < 0 ? 1360 : 1260;
                std::vector<Shape> shapes{rectShape({0, 0, c.gap ? 700.0 : wide, 400}, 0x806040)};
                if (c.gap) shapes.push_back(rectShape({704, 0, 656, 400}, 0x806040));
                t.addShapes(*panel, shapes);
                panel->setAlpha(c.alpha);
                // Over the panel: laid still where the panel covers what is under it.
                namedSquare(t, at, 500, 600, 150, 0xe0e020, 0.6);
                if (c.scaled) {
                    t.settle(2);
                    panel->setScale(c.scale);
                    panel->setPosition(c.x < 0 ? -61.3 : c.x, 450.3);
                }
            },
            !c.scaled);
        std::vector<uint32_t> one, banded;
        ASSERT_EQ(holds(renderer.scene().list(), [](const Drawn& d) { return d.raster && !d.whole; }), c.scaled);
        int covered = 0;
        ASSERT_GT(layBothWays({{0, 0, 1280, 800}}, &one, &banded, {}, &covered), 1);
        EXPECT_EQ(covered > 0, c.covers) << covered << " parts covered";
        EXPECT_LE(worstChannelDifference(one, banded), c.scaled ? kScaledRounding : 0);
    }
}

// A leaf clear through most of its middle (a vignette over a room) is laid only around
// it, on one thread or in bands, laid by whole pixels or scaled from a raster of another
// scale: the pixels stay those of every leaf laid all over.
TEST_F(BandsTest, WhereALeafsRasterIsClearItIsNotLaid) {
    struct Case {
        const char* name;
        bool scaled;  // zoomed, with no time for an exact raster
        double alpha;
        std::vector<Rect> regions;
    };
    const Case cases[] = {
        {"laid whole", false, 1, {{0, 0, 1280, 800}}},
        {"laid whole, faded", false, 0.6, {{0, 0, 1280, 800}}},
        {"scaled", true, 1, {{0, 0, 1280, 800}}},
        {"a region over its middle and edge", false, 1, {{20, 300, 900, 240}}},
        {"scaled, a region over its middle and edge", true, 1, {{20, 300, 900, 240}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(
            [&c](BandsTest& t, Clip& at) {
                backdrop(t, at);
                for (int i = 0; i < 6; ++i) namedSquare(t, at, 40 + i * 200, 200 + (i % 2) * 200, 220, 0x40a060 + i * 0x100810, 0.8);
                auto vignette = t.addClip(at);
                vignette->setName("vignette");
                t.addShapes(*vignette, {gradient({0, 0, 1280, 90}, 0x102030, 0x000000), gradient({0, 710, 1280, 90}, 0x000000, 0x203010),
                                        gradient({0, 90, 70, 620}, 0x301020, 0x000000), gradient({1210, 90, 70, 620}, 0x000000, 0x102030)});
                vignette->setAlpha(c.alpha);
                if (c.scaled) {
                    t.settle(2);
                    vignette->setScale(1.03);
                    vignette->setPosition(-17.4, -9.2);
                }
            },
            !c.scaled);
        const auto& list = renderer.scene().list();
        ASSERT_EQ(holds(list, [](const Drawn& d) { return d.raster && !d.whole; }), c.scaled);
        render::Painter& painter = renderer.scene().rasters().painter();
        render::SurfacePtr all = staleTarget();
        render::composite(all.get(), list, c.regions, {0.05, 0.1, 0.2, 1}, painter);
        for (int threads : {0, 3}) {
            SCOPED_TRACE(std::to_string(threads) + " threads besides");
            render::FrameCompositor compositor({.threads = threads, .bandArea = 0});
            render::SurfacePtr target = staleTarget();
            compositor.lay(target.get(), list, c.regions, {0.05, 0.1, 0.2, 1}, painter, false);
            double area = 0;
            for (const Rect& r : c.regions) area += r.w * r.h;
            EXPECT_GT(compositor.clearPixels(), 0.4 * area);
            EXPECT_LE(worstChannelDifference(pixelsOf(all.get()), pixelsOf(target.get())), c.scaled ? kScaledRounding : 0);
        }
    }
}

// One compositor over frame after frame keeps each thread's views: of rasters let go and
// made again (at the same place in memory, now and then), and of another target.
TEST_F(BandsTest, AKeptCompositorLaysEveryFrameFromItsOwnRasters) {
    render::FrameCompositor kept({.threads = 3, .bandArea = 0});
    render::SurfacePtr targets[] = {staleTarget(), staleTarget()};
    struct Scene {
        std::function<void(BandsTest&, Clip&)> build;
        bool settled;
    };
    const Scene scenes[] = {
        {[](BandsTest& t, Clip& at) {
             backdrop(t, at);
             for (int i = 0; i < 8; ++i) namedSquare(t, at, 20 + i * 150, 100 + (i % 3) * 200, 200, 0x3080c0 + i * 0x080810);
         },
         true},
        {[](BandsTest& t, Clip& at) {
             backdrop(t, at);
             for (int i = 0; i < 8; ++i) namedSquare(t, at, 60 + i * 140, 50 + (i % 4) * 170, 240, 0xc08030 - i * 0x100408, 0.7);
         },
         true},
        {zoomedWithoutTime, false},
    };
    int frame = 0;
    for (int round = 0; round < 2; ++round)
        for (const auto& scene : scenes) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            show(scene.build, scene.settled);
            const auto& list = renderer.scene().list();
            render::Painter& painter = renderer.scene().rasters().painter();
            cairo_surface_t* target = targets[frame % 2].get();
            kept.lay(target, list, {{0, 0, 1280, 800}}, {0.05, 0.1, 0.2, 1}, painter, false);
            EXPECT_GT(kept.bands(), 1);
            render::FrameCompositor alone({.threads = 0});
            render::SurfacePtr fresh = staleTarget();
            alone.lay(fresh.get(), list, {{0, 0, 1280, 800}}, {0.05, 0.1, 0.2, 1}, painter, false);
            const bool scaled = holds(list, [](const Drawn& d) { return d.raster && !d.whole; });
            EXPECT_LE(worstChannelDifference(pixelsOf(fresh.get()), pixelsOf(target)), scaled ? kScaledRounding : 0);
            ++frame;
        }
}

}  // namespace
}  // namespace rendertest
