// The game's own frames as the app plays them, laid in bands and on one thread alongside:
// level 2's camera zooming in and out, and the shell's screens sliding and fading.
#include <gtest/gtest.h>
#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/Script.hpp"
#include "driver/Session.hpp"
#include "GameScript.hpp"
#include "game/Game.hpp"
#include "render/Compositor.hpp"
#include "render/Renderer.hpp"

#include "../RenderFixture.hpp"

namespace {


struct Seen {
    int frames = 0, banded = 0, scaled = 0, fades = 0;
    int coveredInBands = 0;  // banded frames with a band started at a raster covering it
};

// A script played, its `bench` frames drawn one by one as the app draws them; each frame's
// list and damage laid again by two compositors of their own, one alone and one in bands.
Seen playTwice(const std::string& script) {
    render::Renderer renderer(ESCAPE_ASSET_DIR);
    render::FrameCompositor alone({.threads = 0}), banded({.threads = 3});
    render::SurfacePtr one = render::makeSurface(1280, 800), inBands = render::makeSurface(1280, 800);
    Seen seen;
    shots::playScript(script, [&](stage::Stage& st, const std::string& after) {
        st.advanceFrames(1);
        render::DrawStats s = renderer.draw(st);
        if (s.regions > 0) {
            render::Scene& scene = renderer.scene();
            const bool keepStill = scene.stats().layersMade == 0;
            for (auto* c : {&alone, &banded})
                c->lay(c == &alone ? one.get() : inBands.get(), scene.list(), scene.damage(), {0, 0, 0, 1},
                       scene.rasters().painter(), keepStill);
            const auto& list = scene.list();
            const bool scaled = std::any_of(list.begin(), list.end(), [](const render::Drawn& d) {
                return d.op == render::Item::Op::Leaf && d.raster && !d.whole;
            });
            const bool fade = std::any_of(list.begin(), list.end(), [](const render::Drawn& d) {
                return d.op == render::Item::Op::PopGroup && d.alpha < 1;
            });
            ++seen.frames;
            if (banded.bands() > 1) {
                ++seen.banded;
                seen.scaled += scaled;
                seen.fades += fade;
                seen.coveredInBands += banded.coveredBands() > 0;
            }
            const int worst = rendertest::worstChannelDifference(rendertest::pixelsOf(one.get()),
                                                                  rendertest::pixelsOf(inBands.get()));
            EXPECT_LE(worst, scaled ? rendertest::kScaledRounding : 0) << "frame " << seen.frames << " after " << after;
        }
        renderer.prepare(st, 4);
    });
    return seen;
}

TEST(BandsArt, Level2sCameraZoomsLaidInBandsAsOnOneThread) {
    Seen seen = playTwice(ESCAPE_SOURCE_DIR "/bench/level2-zoom.txt");
    EXPECT_GT(seen.banded, 100) << "of " << seen.frames;
    EXPECT_GT(seen.scaled, 50) << "zoom frames from scaled rasters, laid in bands";
    // The room covers the rows it fills, the tray its own, though neither covers the stage.
    EXPECT_GT(seen.coveredInBands, seen.banded / 2) << "of " << seen.banded;
}

TEST(BandsArt, TheShellsScreensFadeInBandsAsOnOneThread) {
    Seen seen = playTwice(ESCAPE_SOURCE_DIR "/bench/shell-tour.txt");
    EXPECT_GT(seen.banded, 20) << "of " << seen.frames;
    EXPECT_GT(seen.fades, 10) << "frames of a fade, laid in bands";
}

}  // namespace
