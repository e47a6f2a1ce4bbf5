// Covers over controls, on the drawn assets: while a level's panel is open the cover
// `ophide` lies over the options button, and no pixel that the button would take a press
// on (its shadow included) may reach it.

#include <gtest/gtest.h>

#include <cmath>

#include "assets/Library.hpp"
#include "platform/Fakes.hpp"
#include "platform/Random.hpp"
#include "platform/Settings.hpp"
#include "shell/Boot.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;

struct RealShell : ::testing::Test {
    assets::Library library;
    platform::MemoryStore store;
    platform::FakeMusic music;
    platform::FakeBrowser browser;
    platform::FakeAdverts adverts;
    platform::FakeDevice device;
    platform::SeededRandom random{1};
    platform::Settings settings = platform::placeholderSettings();
    Stage stage;
    Clip* shell = nullptr;

    void SetUp() override {
        library.loadFolder(ESCAPE_ASSET_DIR);
        ASSERT_TRUE(library.errors().empty()) << library.errors().front().str();
        stage.setSymbols(&library);
        platform::Services s;
        s.store = &store;
        s.music = &music;
        s.browser = &browser;
        s.adverts = &adverts;
        s.device = &device;
        s.random = &random;
        s.settings = &settings;
        auto game = shell::boot(stage, s);
        stage.setRoot(game.root);
        shell = game.root.get();
        stage.advanceBy(0);
    }

    static bool within(const DisplayObject* o, const DisplayObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    }

    // The points around the options button, a pixel apart, that reach it.
    int pressesReaching(const DisplayObject* button) {
        Rect b = button->stageBounds().inflated(12);
        int reached = 0;
        for (double y = std::floor(b.y); y <= b.bottom(); y += 1)
            for (double x = std::floor(b.x); x <= b.right(); x += 1)
                if (within(stage.hitTest({x + 0.5, y + 0.5}), button)) ++reached;
        return reached;
    }
};

TEST_F(RealShell, OphideCoversEveryPixelOfTheOptionsButton) {
    shell->gotoAndStop("addlevel");
    stage.advanceBy(0);
    DisplayObject* options = shell->child("options");
    DisplayObject* cover = shell->child("ophide");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(cover, nullptr);
    cover->setVisible(false);
    int open = pressesReaching(options);
    // The plank's own 150 x 56 is not all: its shadow takes presses too.
    EXPECT_GT(open, 150 * 56);
    cover->setVisible(true);
    EXPECT_EQ(pressesReaching(options), 0) << "presses at the button's edge still reach it under the cover";
}

}  // namespace
