// Level 5's dial lock and tile swap on the level's real art.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Draws.hpp"
#include "assets/Library.hpp"
#include "levels/level5/Puzzles.hpp"
#include "nature/randomNumber.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;
using gametest::FixedRandom;
using gametest::RandomScope;

// The puzzles reach only their own level; nothing of the shell is needed here.
class QuietServices : public engine::Services {
public:
    void showOptionsCover(bool) override {}
    void showOptionsButton(bool) override {}
    void requestInterstitial() override {}
    void startLevelTimer(int) override {}
    void stopLevelTimer(int) override {}
    void scoreLevel(int) override {}
    void storeProgress() override {}
    void showScreen(const std::string&) override {}
    const stage::DisplayObject* runningLevel() const override { return nullptr; }
};

// Stands in for the level's own class: the fixture registers it under the name level5, so the real
// art is built with this clip at its root, and its PuzzleHost side supplies the services.
class PuzzleLevel : public Clip, public engine::PuzzleHost {
public:
    engine::Services& services() override { return services_; }

private:
    QuietServices services_;
};

struct Level5Puzzles : ::testing::Test {
    Stage stage;
    assets::Library library;
    // Each draw rounds 0.999 times the highest index left, so the last number of the pool goes
    // first: round(0.999 * 8) = 8 takes 9, then round(0.999 * 7) = 7 takes 8, down to 1.
    FixedRandom random{0.999};  // deals 9, 8, ..., 1
    // Declared after random because members are destroyed in reverse order: the source must
    // outlive the scope that holds its address.
    RandomScope scope{&random};
    std::shared_ptr<Clip> level;

    Level5Puzzles() {
        EXPECT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        stage.registerClass("level5", [] { return std::make_shared<PuzzleLevel>(); }, true);
        stage.registerClass("l5DialLock", [] { return std::make_shared<level5game::l5DialLock>(); });
        stage.registerClass("l5TileSwap", [] { return std::make_shared<level5game::l5TileSwap>(); });
        level = std::dynamic_pointer_cast<Clip>(stage.build("level5"));
        stage.setRoot(level);
        stage.settle();
    }

    // Calls the parent puzzle's click handler directly with a hand-made event, so no pointer
    // position or hit test is involved. A failed ASSERT leaves only this helper; the calling test
    // runs on with the failure recorded.
    void press(const std::string& path) {
        DisplayObject* part = level->find(path);
        ASSERT_NE(part, nullptr) << path;
        auto* puzzle = dynamic_cast<engine::PuzzleClip*>(part->parent());
        ASSERT_NE(puzzle, nullptr);
        Event e;
        e.target = part;
        e.currentTarget = part;
        puzzle->click_fun(e);
    }
    int frameOf(const std::string& path) { return level->clip(path)->currentFrame(); }
};

TEST_F(Level5Puzzles, TheDialLockOpensTheCasketOnStarSunHeartMoon) {
    level->clip("panel2.box")->gotoAndStop(2);
    stage.advanceBy(100);  // armed
    // The fourth dial starts on its face: the lock opens with the last of the other three.
    for (auto [dial, presses] : {std::pair{"s1", 2}, std::pair{"s2", 1}, std::pair{"s3", 3}})
        for (int i = 0; i < presses; ++i) press(std::string("panel2.box.solll1.") + dial);
    EXPECT_EQ(frameOf("panel2.box"), 2);
    // 299 ms and then 1 ms pin the delay from both sides: an early opening fails here, a late one
    // fails after the next step.
    stage.advanceBy(299);
    EXPECT_EQ(frameOf("panel2.box"), 2);
    stage.advanceBy(1);
    EXPECT_EQ(frameOf("panel2.box"), 3) << "the casket opens 300 ms after the lock";
}

TEST_F(Level5Puzzles, TheTileSwapIsDealtAtRandomAndSolvedInReadingOrder) {
    level->clip("baseImage.place3.pl")->gotoAndStop(2);
    stage.advanceBy(0);  // the deal
    const std::string base = "baseImage.place3.pl.solll2.s";
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(frameOf(base + std::to_string(k)), 10 - k);
    // Pressing two tiles swaps them. The deal 9..1 needs four swaps, s1 with s9 through s4 with
    // s6; s5 already shows 5.
    for (int k = 1; k <= 4; ++k) {
        press(base + std::to_string(k));
        press(base + std::to_string(10 - k));
    }
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(frameOf(base + std::to_string(k)), k);
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("baseImage.place3.pl"), 4);
}

}  // namespace
