// The app's compositor leaves out what lies under a raster covering the whole stage
// opaque, and what shows stays the same.

#include <SDL.h>

#include <algorithm>

#include "render/SdlCompositor.hpp"

#include "../RenderFixture.hpp"

namespace rendertest {
namespace {

// Lays the renderer's current draw list through an SDL compositor into a plain memory surface, so
// that its pixels and leaf counts can be read back. The test builds a small scene per case, draws
// it with the renderer, then lays that same list twice, with hiding off and on. The run without
// hiding is the reference for both the pixels and the number of leaves. The list must be drawn
// before it is laid, as laying only reads what the last draw left in the scene.
struct SdlCompositorTest : RenderTest {
    struct Laid {
        std::vector<uint32_t> pixels;
        int laid = 0, hidden = 0;
    };

    // The scene's list laid by an SDL compositor into a software renderer's surface.
    Laid layWith(bool hideCovered) {
        Laid out;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_NE(surface, nullptr) << SDL_GetError();
        // The expectation above has already failed the test here; the check matters because two
        // empty results would compare as equal pixels.
        if (!surface) return out;
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
        EXPECT_NE(r, nullptr) << SDL_GetError();
        if (r) {
            {
                // The inner scope ends the compositor before SDL_DestroyRenderer below, so its
                // destructor runs while the renderer it was given still exists.
                render::SdlCompositor c(r, hideCovered);
                c.draw(renderer.scene(), 1280, 800, {0.1, 0.2, 0.3, 1});
                out.laid = c.laid();
                out.hidden = c.hidden();
            }
            SDL_LockSurface(surface);
            for (int y = 0; y < 800; ++y) {
                // The pitch counts bytes and may include padding, so rows are stepped in bytes and
                // only 1280 pixels of each are kept.
                auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(surface->pixels) +
                                                              static_cast<ptrdiff_t>(y) * surface->pitch);
                out.pixels.insert(out.pixels.end(), row, row + 1280);
            }
            SDL_UnlockSurface(surface);
            SDL_DestroyRenderer(r);
        }
        SDL_FreeSurface(surface);
        return out;
    }
};

TEST_F(SdlCompositorTest, WhatAnOpaqueRasterHidesOverTheStageIsNotLaid) {
    struct Case {
        const char* name;
        Rect cover;    // the panel laid over the squares, in the stage's pixels
        double alpha;
        double scale;  // zoomed to this, with no time for an exact raster (1: at rest)
        bool hides;
    };
    const Case cases[] = {
        {"opaque over the stage, laid whole", {0, 0, 1280, 800}, 1, 1, true},
        {"opaque past the stage's edges", {-20, -30, 1330, 870}, 1, 1, true},
        {"opaque, zoomed between pixels", {-20, -30, 1330, 870}, 1, 1.13, true},
        {"faded", {0, 0, 1280, 800}, 0.9, 1, false},
        {"short of the stage's edge", {0, 0, 1279, 800}, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = addClip(*root);
        addShapes(*holder, {radialRect({0, 0, 1280, 800}, 0x304860, 0x101820)});
        for (int i = 0; i < 4; ++i) {
            auto square = addClip(*holder, 100 + i * 250, 300);
            square->setName("square" + std::to_string(i));
            addShapes(*square, {rectShape({0, 0, 120, 120}, 0x40a060 + 0x200000 * i)});
        }
        auto panel = addClip(*holder, c.cover.x, c.cover.y);
        panel->setName("panel");
        addShapes(*panel, {radialRect({0, 0, c.cover.w, c.cover.h}, 0x806040, 0x402010)});
        panel->setAlpha(c.alpha);
        auto mark = addClip(*holder, 600, 380);  // over the panel: laid either way
        mark->setName("mark");
        addShapes(*mark, {rectShape({0, 0, 40, 40}, 0xffffff)});
        settle(2);
        if (c.scale != 1) {
            panel->setScale(c.scale);
            // Still covers the stage: x runs from -91.3 to -91.3 + 1330 * 1.13 = 1411.6, y from
            // -75.6 to 907.5.
            panel->setPosition(c.cover.x - 71.3, c.cover.y - 45.6);
            stage.advanceFrames(1);
            renderer.draw(stage);
        }
        const auto& list = renderer.scene().list();
        // Guards the setup: a raster laid scaled or between pixels must be in the list for the
        // zoomed case, and in no other.
        ASSERT_EQ(std::any_of(list.begin(), list.end(), [](const render::Drawn& d) { return d.raster && !d.whole; }),
                  c.scale != 1);
        const Laid all = layWith(false), hiding = layWith(true);
        EXPECT_EQ(all.hidden, 0);
        EXPECT_EQ(hiding.hidden > 0, c.hides) << hiding.hidden << " leaves hidden";
        // Hiding may only move leaves from one count to the other, never lose one.
        EXPECT_EQ(hiding.laid + hiding.hidden, all.laid);
        EXPECT_GE(hiding.laid, c.hides ? 2 : 6) << "the panel and the mark over it at least";
        EXPECT_TRUE(hiding.pixels == all.pixels) << "what shows is the same";
        // The root is shared by the cases, so this one's clips must go before the next is built.
        root->removeChild(holder.get());
    }
}

}  // namespace
}  // namespace rendertest
