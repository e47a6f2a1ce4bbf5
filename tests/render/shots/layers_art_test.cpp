// Level 2's camera zooming as the app plays it, from the level's start: the leaves its
// layers find no raster of are made on the compositor's threads (but for the biggest, past
// what they may hold at once), and a layer laid from leaves all made on the crew shows what
// one laid on one thread, every leaf drawn directly, does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include <unistd.h>

#include "GameScript.hpp"
#include "render/Bands.hpp"
#include "render/Layers.hpp"
#include "render/OnCrew.hpp"
#include "render/Rasters.hpp"
#include "render/Renderer.hpp"

#include "../RenderFixture.hpp"

namespace {

// A leaf's raster laid against the leaf drawn directly into the layer, as the other raster
// tests allow against the stage drawn at once: a soft shape's blur or a text placed between
// pixels rounds apart here and there.
constexpr int kFromDirect = 16;
// Layers laid again both ways: each costs a few of the level's pictures drawn afresh.
constexpr int kLayersChecked = 3;
// The walkthrough's lines up to its fourth zoom: its zooms start before the workers made
// all of what they show.
constexpr int kLines = 42;

// Each test runs in a process of its own, side by side with the others: a file of its own,
// or one test cuts the script another is reading.
std::string firstLines(const std::string& from, int lines) {
    const std::string to = testing::TempDir() + "/level2-first-" + std::to_string(lines) + "-lines-" +
                           std::to_string(::getpid()) + ".txt";
    std::ifstream in(from);
    std::ofstream out(to);
    std::string line;
    for (int n = 0; n < lines && std::getline(in, line); ++n) out << line << '\n';
    return to;
}

TEST(LayersArt, Level2sFirstZoomsMakeTheirLayersLeavesOnTheCrew) {
    // No workers: what the zooms show is not made ahead, whatever the machine's speed.
    render::Renderer renderer(ESCAPE_ASSET_DIR, render::Scene::Options{.workers = 0});
    const bool threads = render::BandCrew().threads() > 0;
    const stage::Rect limit = stage::Rect{0, 0, stage::Stage::kWidth, stage::Stage::kHeight}.inflated(160);
    int madeForLayers = 0, direct = 0, checked = 0;
    const std::string script = firstLines(ESCAPE_SOURCE_DIR "/bench/level2-walkthrough.txt", kLines);
    shots::playScript(script, [&](stage::Stage& st, const std::string& after) {
        const auto t0 = std::chrono::steady_clock::now();
        st.advanceFrames(1);
        const render::DrawStats s = renderer.draw(st);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        madeForLayers += s.layerLeavesOnCrew;
        direct += s.directInLayers;
        // What is left of the frame's share, as the driver's bench gives it.
        renderer.prepare(st, std::max(0.0, 4.0 - ms));
        if (s.layerLeavesOnCrew == 0 || checked == kLayersChecked) return;
        // The layer the frame shows, laid again from nothing: on the crew, and on one thread.
        for (const render::Drawn& d : renderer.scene().list()) {
            if (d.op != render::Item::Op::Leaf || !d.raster || !d.content ||
                d.content->kind != render::Content::Kind::Filtered || !d.content->filters.empty())
                continue;
            const render::RasterPtr& layer = d.raster;
            render::BandCrew crew;
            render::Rasters made(ESCAPE_ASSET_DIR, 512u << 20, 0), alone(ESCAPE_ASSET_DIR, 512u << 20, 0);
            render::CrewMaker maker(crew, made, ESCAPE_ASSET_DIR);
            render::LayerWork onCrew{&maker}, one;
            const render::RasterPtr a = render::makeLayer(made, d.content, layer->m, limit, layer->area, onCrew);
            const render::RasterPtr b = render::makeLayer(alone, d.content, layer->m, limit, layer->area, one);
            ASSERT_TRUE(a && b) << "after " << after;
            EXPECT_EQ(onCrew.direct, 0) << "after " << after;
            EXPECT_EQ(onCrew.madeOnCrew, one.direct) << "after " << after << ": every leaf it shows made";
            EXPECT_GT(onCrew.madeOnCrew, 10) << "after " << after;
            if (threads) {
                EXPECT_EQ(onCrew.inBands, 1) << "after " << after;
            }
            EXPECT_LE(rendertest::worstChannelDifference(rendertest::pixelsOf(a->surface.get()),
                                                         rendertest::pixelsOf(b->surface.get())),
                      kFromDirect)
                << "after " << after;
            ++checked;
            break;
        }
    });
    EXPECT_GT(madeForLayers, 0) << "the zooms' first layers";
    // Past what the workers may hold at once, the biggest are drawn directly.
    EXPECT_LT(direct * 4, madeForLayers) << "most made on the crew";
    EXPECT_GE(checked, 1);
}

// Level 2's view into the place zoomed far in: a part of it steps to its next picture on a
// timer while the view rests. Each step is laid over the raster the view showed, from one
// layer of it all where the view was zoomed out; no frame shows a layer at the zoom's scale
// but the exact one the workers made. The workers make what was asked between frames.
TEST(LayersArt, Level2sViewZoomedInShowsItsStepsOverWhatItShowed) {
    render::Renderer renderer(ESCAPE_ASSET_DIR, render::Scene::Options{.workers = 0});
    const stage::Rect limit = stage::Rect{0, 0, stage::Stage::kWidth, stage::Stage::kHeight}.inflated(160);
    const std::string script = firstLines(ESCAPE_SOURCE_DIR "/bench/level2-walkthrough.txt", 52);
    bool inView = false;
    int frames = 0, laidOver = 0, madeHere = 0;
    shots::playScript(script, [&](stage::Stage& st, const std::string& after) {
        if (after.rfind("press", 0) == 0) inView = after == "press bgClip.baseImage.hitstobj1";
        const auto t0 = std::chrono::steady_clock::now();
        st.advanceFrames(1);
        renderer.draw(st);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        renderer.prepare(st, std::max(0.0, 4.0 - ms));
        renderer.scene().rasters().makeQueued();
        if (!inView) return;
        ++frames;
        bool zoomed = false, near = false;
        for (const render::Drawn& d : renderer.scene().list()) {
            if (d.op != render::Item::Op::Leaf || !d.raster || !d.content ||
                d.content->kind != render::Content::Kind::Filtered || !d.content->filters.empty())
                continue;
            if (d.raster->m.a > 2) {
                zoomed = true;
                madeHere += d.raster->key != render::place(*d.content, d.m, limit).key;
            } else {
                near = true;
            }
        }
        laidOver += zoomed && near;
    });
    EXPECT_GT(frames, 70);
    EXPECT_GE(laidOver, 3) << "its steps, laid over what it showed";
    EXPECT_EQ(madeHere, 0) << "frames showing a layer at the zoom's scale made on the spot";
}

}  // namespace
