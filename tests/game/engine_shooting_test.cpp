/*
 * Checks ShootingGame, a timed rule that shows targets out of a pool, and ShootingClip, which ties
 * that rule to target and shooter clips. The rule tests supply hooks that log each shown number
 * and read hits from a list of flags. The clip tests build a level with three targets and play
 * shots as frame ranges on the stage clock. The random source is fixed at 0, so a tick shows the
 * pool's first number, and the expected order follows from what has left the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Draws.hpp"
#include "levels/engine/Blockers.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Shooting.hpp"
#include "nature/randomNumber.hpp"
#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using namespace stage;
using gametest::FixedRandom;
using gametest::RandomScope;
using gametest::at;
using engine::GameEnds;
using engine::HitLeaves;
using engine::ShootingGame;

// The rule on its own: a plain owner for the timer and hooks that log.
struct GameTest : ::testing::Test {
    Stage stage;
    // Declared before scope, which holds its address; members are destroyed in reverse order, so
    // the scope ends while the source still exists.
    FixedRandom random{0};
    RandomScope scope{&random};
    ObjectPtr owner = std::make_shared<Clip>();
    std::vector<int> shown;
    // Indexed by target number, so up to six targets need seven entries.
    std::vector<bool> frameHit = std::vector<bool>(7, false);
    int ends = 0;

    engine::ShootingHooks hooks() {
        // An element of vector<bool> is a proxy, and the cast makes the lambda return a plain
        // bool.
        return {.isHit = [this](int k) { return bool(frameHit[static_cast<size_t>(k)]); },
                .show = [this](int k) { shown.push_back(k); },
                .ended = [this] { ++ends; }};
    }
};

TEST_F(GameTest, WhenAHitLeavesThePoolAndWhenTheGameEndsFollowTheMembersSettings) {
    struct Case {
        const char* name;
        engine::ShootingConfig cfg;
        bool byFrame;  // the hit is recorded by the target's frame, read at the tick
        std::vector<int> poolAfterHit;
        std::vector<int> shownAfter;  // by the three ticks after hits of 1 and 2
    };
    // Both cases show 1 first and then record hits on 1 and 2. In the first the pool stays 1, 2, 3
    // until the next tick reads the flags; in the second it is 3, 4, 5, 6 at once. Either way 3 is
    // then the first number left, and since it is not hit it shows on both later ticks.
    const Case cases[] = {
        {"the egg hunt's game: hits leave at the next tick", {.targets = 3, .period = 1000}, true, {1, 2, 3}, {3, 3}},
        {"the bow game: hits leave at once",
         {.targets = 6, .period = 3000, .leaves = HitLeaves::AtOnce, .ends = GameEnds::AllHitAtTick}, false,
         {3, 4, 5, 6}, {3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        frameHit.assign(7, false);
        ShootingGame game(*owner, c.cfg, hooks());
        game.start();
        EXPECT_TRUE(game.running());
        stage.advanceBy(c.cfg.period);
        EXPECT_EQ(shown, std::vector<int>{1});
        for (int k : {1, 2}) {
            if (c.byFrame) frameHit[static_cast<size_t>(k)] = true;
            game.hit(k);
        }
        EXPECT_EQ(game.pool(), c.poolAfterHit);
        stage.advanceBy(c.cfg.period);
        EXPECT_FALSE(game.inPlay(1) || game.inPlay(2));
        stage.advanceBy(c.cfg.period);
        // Skips the first entry, which is the 1 shown before any hit.
        EXPECT_EQ(std::vector<int>(shown.begin() + 1, shown.end()), c.shownAfter) << "a hit target never shows again";
        // Stops the timer, since the owner and the stage carry over to the next case.
        game.finish();
        EXPECT_FALSE(game.running());
    }
}

TEST_F(GameTest, TheGameEndsAtTheFirstTickAfterTheLastHitAndStopsTicking) {
    ShootingGame game(*owner, {.targets = 2, .period = 1000}, hooks());
    game.start();
    stage.advanceBy(1000);
    // No call to hit is made: the tick finds these hits by asking isHit.
    frameHit[1] = frameHit[2] = true;
    stage.advanceBy(999);
    EXPECT_EQ(ends, 0) << "the end is decided only by a tick";
    stage.advanceBy(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(game.over());
    EXPECT_FALSE(game.running());
    stage.advanceBy(5000);
    EXPECT_EQ(ends, 1);
    // The tick that ends the game shows nothing, so the single entry is from the first tick.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GameTest, ANewPeriodRestartsTheTickFromNow) {
    ShootingGame game(*owner, {.targets = 6, .period = 3000, .leaves = HitLeaves::AtOnce, .ends = GameEnds::AllHitAtTick},
                      hooks());
    game.start();
    stage.advanceBy(3000);
    stage.advanceBy(1000);
    // The clock is at 4000, so the next tick comes at 5500. The old period would have given 6000,
    // and counting 1500 from the last tick would have given 4500.
    game.setPeriod(1500);  // the bow loaded
    stage.advanceBy(1499);
    EXPECT_EQ(shown.size(), 1u);
    stage.advanceBy(1);
    EXPECT_EQ(shown.size(), 2u);
    stage.advanceBy(1500);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(GameTest, TheOverlapTestTakesTheLowestNumberedLiveTargetUnderTheShot) {
    // Stand-ins with one shape each, so they have bounds.
    SymbolTable symbols;
    symbols.define("sq", 1, {box("", {0, 0, 40, 40}, Color::rgb(0x333333))});
    stage.setSymbols(&symbols);
    std::vector<ObjectPtr> keep;
    auto make = [&](double x) {
        ObjectPtr o = stage.build("sq");
        o->setPosition(x, 0);
        keep.push_back(o);
        return o.get();
    };
    const DisplayObject* arrow = make(100);
    // The arrow covers x 100 to 140; bat 2 covers 110 to 150 and bat 4 covers 90 to 130, while the
    // others are far off. The result counts from 1, so 2 means bats[1].
    std::vector<const DisplayObject*> bats = {make(500), make(110), make(600), make(90)};
    EXPECT_EQ(ShootingGame::firstOverlap(*arrow, bats, {}), 2);
    EXPECT_EQ(ShootingGame::firstOverlap(*arrow, bats, [](int k) { return k != 2; }), 4) << "a fallen bat is passed over";
    EXPECT_EQ(ShootingGame::firstOverlap(*arrow, {bats[0], bats[2]}, {}), std::nullopt);
}

// The game clip: three targets and a shooter with one shot per target, in a level that
// owns the panel blocker.
class ShootLevel : public Clip, public engine::SceneHost {
public:
    engine::Blockers blockers_{*this};
    void offerItem(DisplayObject*) override {}
    void offerTarget(DisplayObject*) override {}
    engine::Blockers& blockers() override { return blockers_; }
};

class TestGame : public engine::ShootingClip {
public:
    // Shots are indexed by target number, with an empty entry at 0. Shot 1 begins on frame 2, is
    // tested on 28 and stops on 59; shot 3 begins on 118 but brings in the blocker on 119.
    TestGame()
        : ShootingClip({.game = {.targets = 3, .period = 1000},
                        .shots = {{}, {2, 2, 28, 59}, {63, 63, 84, 115}, {118, 119, 157, 195}},
                        .armDelay = 100}) {}
    int ended = 0;

protected:
    void endEffect() override { ++ended; }
};

struct ShootingClipTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    FixedRandom random{0};
    RandomScope scope{&random};
    std::shared_ptr<ShootLevel> level;
    // Not an owner: the level holds the clip, and this pointer is good only while it does.
    TestGame* game = nullptr;

    ShootingClipTest() {
        // Frame 1 is a target that is away, 2 one that shows and 3 one that is hit, so the frame
        // itself records the hit.
        symbols.define("target", 3, {box("", {0, 0, 40, 40}, Color::rgb(0x555555), 1, 3)});
        symbols.define("shooter", 195, {box("", {0, 0, 10, 10}, Color::rgb(0x999999), 1, 195)});
        symbols.define("game", 1,
                       {at(instance("target", "s1"), 0, 0), at(instance("target", "s2"), 100, 0),
                        at(instance("target", "s3"), 200, 0), at(instance("shooter", "ghr"), 300, 300)},
                       "TestGame");
        symbols.define("cover", 1, {box("", {0, 0, 1280, 800}, Color::rgb(0))});
        symbols.define("level", 1, {instance("game", "puzs3"), instance("cover", "panel_stop_mc")}, "ShootLevel");
        stage.setSymbols(&symbols);
        stage.registerClass("ShootLevel", [] { return std::make_shared<ShootLevel>(); }, true);
        stage.registerClass("TestGame", [] { return std::make_shared<TestGame>(); }, true);
        level = std::dynamic_pointer_cast<ShootLevel>(stage.build("level"));
        stage.setRoot(level);
        stage.settle();
        // Starts with the blocker hidden, so that blocked() later reports a shot or an open panel.
        level->blockers_.reset();
        game = dynamic_cast<TestGame*>(level->find("puzs3"));
    }

    int frameOf(const std::string& path) { return level->clip(path)->currentFrame(); }
    bool blocked() { return level->find("panel_stop_mc")->visible(); }
};

TEST_F(ShootingClipTest, EveryTargetIsAwayUntilTheFirstTickAndAShotHitsOnlyWhatShowsAtItsTestFrame) {
    ASSERT_NE(game, nullptr);
    stage.advanceBy(100);  // armed
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(frameOf("puzs3.s" + std::to_string(k)), 1);
    game->press(1);  // a shot while nothing shows
    EXPECT_TRUE(blocked());
    // The clock takes 60 frames a second, and 28 frames, about 467 ms, carry the shot from frame 2
    // past its test on frame 28.
    stage.advanceBy(28 * 1000.0 / 60);
    EXPECT_EQ(frameOf("puzs3.s1"), 1) << "missed: nothing showed at the test frame";
    // Advances to 1100 on the stage clock, which is the arm delay of 100 plus one period of 1000.
    stage.advanceBy(1100 - stage.now());
    EXPECT_EQ(frameOf("puzs3.s1"), 2) << "the first tick shows the pool's first number";
    EXPECT_TRUE(game->game().inPlay(1));
}

TEST_F(ShootingClipTest, AHitLeavesThePoolAtTheNextTickAndIsNeverShownOrShotAgain) {
    stage.advanceBy(1100);  // armed, first tick: target 1 shows
    game->press(1);
    stage.advanceBy(28 * 1000.0 / 60);
    EXPECT_EQ(frameOf("puzs3.s1"), 3) << "hit";
    EXPECT_EQ(game->game().pool(), (std::vector<int>{1, 2, 3})) << "still in the pool until the tick";
    // The shot needs 57 frames from 2 to 59, or 950 ms, and about 1067 ms have now passed since
    // the press.
    stage.advanceBy(600);
    EXPECT_FALSE(blocked()) << "the shot's last frame took the blocker away";
    EXPECT_EQ(frameOf("puzs3.ghr"), 59);
    stage.advanceBy(2100 - stage.now());
    EXPECT_EQ(game->game().pool(), (std::vector<int>{2, 3}));
    EXPECT_EQ(frameOf("puzs3.s2"), 2);
    EXPECT_EQ(frameOf("puzs3.s1"), 3);
    // A shot that did start would move the shooter from frame 59 back to frame 2.
    game->press(1);
    EXPECT_EQ(frameOf("puzs3.ghr"), 59) << "a press on a hit target does nothing";
}

TEST_F(ShootingClipTest, TheEndCutsARunningShotHidesTheBlockerAndStopsTheTick) {
    stage.advanceBy(100);
    // Setting frame 3 by hand marks a target as hit without playing a shot.
    game->target(1)->gotoAndStop(3);
    game->target(2)->gotoAndStop(3);
    stage.advanceBy(1000);  // the tick drops 1 and 2 and shows 3
    EXPECT_EQ(frameOf("puzs3.s3"), 2);
    game->press(3);
    stage.advanceBy(2 * 1000.0 / 60);
    EXPECT_TRUE(blocked()) << "shot 3 shows the blocker from its second frame";
    // Now 42 frames after the press, past the 39 that lie between frames 118 and 157, where shot 3
    // is tested.
    stage.advanceBy(40 * 1000.0 / 60);
    EXPECT_EQ(frameOf("puzs3.s3"), 3);
    EXPECT_EQ(game->ended, 0);
    // Shot 3 needs 77 frames, about 1283 ms, to finish, but the ending tick comes 1000 ms after
    // the press and so catches it midway.
    stage.advanceBy(2100 - stage.now());
    EXPECT_EQ(game->ended, 1);
    EXPECT_FALSE(blocked());
    int halted = frameOf("puzs3.ghr");
    EXPECT_LT(halted, 195) << "the shot was cut off";
    // Long enough for the rest of the shot and three more ticks, had either gone on.
    stage.advanceBy(3000);
    EXPECT_EQ(frameOf("puzs3.ghr"), halted);
    EXPECT_EQ(game->ended, 1);
}

TEST_F(ShootingClipTest, TheEndLeavesABlockerAnOpenPanelStillNeeds) {
    stage.advanceBy(100);
    // All targets are hit before the first tick, so that tick ends the game straight away.
    for (int k = 1; k <= 3; ++k) game->target(k)->gotoAndStop(3);
    // The panel has its own claim on the blocker, and the end of the game may give up only the
    // claim of the shot.
    level->blockers_.setPanelOpen(true);
    stage.advanceBy(1000);
    EXPECT_EQ(game->ended, 1);
    EXPECT_TRUE(blocked());
}

TEST_F(ShootingClipTest, AGameTakenOffTheDisplayStopsTicking) {
    stage.advanceBy(1100);
    ASSERT_TRUE(game->game().running());
    // Keeps the clip alive after its removal, so that running() can still be asked.
    ObjectPtr keep = game->shared_from_this();
    level->removeChild(game);
    EXPECT_FALSE(game->game().running());
}

}  // namespace
