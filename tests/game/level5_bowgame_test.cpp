// Level 5's bow game on the level's real art, with a fixed random source and the stage's
// virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Draws.hpp"
#include "Press.hpp"
#include "assets/Library.hpp"
#include "levels/level5/BowGame.hpp"
#include "nature/randomNumber.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;
using gametest::FixedRandom;
using gametest::RandomScope;
using level5game::BowGame;

// BowLevel is made by a factory that passes no arguments, so its hooks capture nothing and reach
// the running fixture through these two pointers. The fixture sets them before it builds the level
// and clears them in its destructor; a hook called outside that span would follow a null pointer.
std::vector<DisplayObject*>* offered = nullptr;
std::vector<int>* downed = nullptr;

// The level object as far as the bow game needs it: an owner scope that holds the game.
class BowLevel : public Clip {
public:
    // As a member, the game lives exactly as long as its level, and its address can identify the
    // callbacks it registers. The last test of BowGameTest's first group relies on both.
    BowGame game{*this, {.offer = [](DisplayObject* o) { offered->push_back(o); },
                         .batDown = [](int n) { downed->push_back(n); }}};
};

// The fixed random value of 0 makes the flights predictable: the bat at the front of the pool
// flies, so bat 1 flies again and again until it is hit, and then bat 2 takes its place.
struct BowGameTest : ::testing::Test {
    Stage stage;
    assets::Library library;
    FixedRandom random{0};
    // Declared after the source it points to, so it is destroyed first and never refers to a dead
    // source.
    RandomScope scope{&random};
    std::vector<DisplayObject*> offers;
    std::vector<int> down;
    std::shared_ptr<BowLevel> level;

    BowGameTest() {
        offered = &offers;
        downed = &down;
        EXPECT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        stage.registerClass("level5", [] { return std::make_shared<BowLevel>(); }, true);
        level = std::dynamic_pointer_cast<BowLevel>(stage.build("level5"));
        stage.setRoot(level);
        stage.settle();
    }
    ~BowGameTest() override {
        offered = nullptr;
        downed = nullptr;
    }

    BowGame& game() { return level->game; }
    Clip* bow() { return level->clip("baseImage.vill"); }
    // Bat n is a holder that gives the position, and the clip inside it carries the state: frame 2
    // in flight, downedFrame(n) once hit.
    Clip* flight(int n) { return level->clip("baseImage.bat" + std::to_string(n) + ".bat"); }
    Clip* bat(int n) { return level->clip("baseImage.bat" + std::to_string(n)); }

    // Sets the bow on frame f (its scripts run) and lays bat n over the arrow's hit area.
    void bowOn(int f) { bow()->gotoAndStop(f); }
    // Moves the bat by the distance between the centres of the two boxes. With a hit box at x 100
    // and width 20 and a bat box at x 40 and width 60, the centres are 110 and 70, so the bat goes
    // 40 to the right. The bow must already be on its frame, and a failed ASSERT leaves this
    // helper, not the calling test.
    void batOnArrow(int n) {
        const DisplayObject* hit = bow()->find("arro.hit");
        ASSERT_NE(hit, nullptr);
        // Both boxes are measured in baseImage because the bat's own x and y are coordinates
        // there, while the hit area sits deeper, inside the bow.
        Rect r = hit->boundsIn(level->find("baseImage"));
        Rect b = bat(n)->boundsIn(level->find("baseImage"));
        Clip* c = bat(n);
        c->setPosition(c->x() + (r.x + r.w / 2) - (b.x + b.w / 2), c->y() + (r.y + r.h / 2) - (b.y + b.h / 2));
        ASSERT_TRUE(hit->overlaps(*c));
    }
    bool flying(int n) { return flight(n)->currentFrame() == 2; }
};

// The checks stand 10 ms or so on either side of a tick, so a tick that comes early or late fails
// one of them. Times in the comments on the steps below count from start().
TEST_F(BowGameTest, TheTickRunsEvery3000MsUntilTheFirstLoadThenEvery1500MsFromThatLoad) {
    game().start();
    EXPECT_EQ(game().game().pool(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    stage.advanceBy(2990);
    EXPECT_FALSE(flying(1));
    stage.advanceBy(20);
    EXPECT_TRUE(flying(1)) << "the first flight 3000 ms after the start, before the bow is in the scene";
    stage.advanceBy(1400);
    EXPECT_FALSE(flying(1)) << "a flight is over before the next tick";
    stage.advanceBy(600);  // t 4010
    // Comes at 5010 ms (2990 + 20 + 1400 + 600). It replaces the tick due at 6000 by one at 6510,
    // so the check at 6500 still finds no bat in flight and the one at 6520 does.
    game().load();
    EXPECT_TRUE(game().secondPhase());
    EXPECT_TRUE(game().testing());
    stage.advanceBy(1490);
    EXPECT_FALSE(flying(1)) << "the old 3000 ms tick (t 6000) was cancelled";
    stage.advanceBy(20);
    EXPECT_TRUE(flying(1)) << "the next flight 1500 ms after the load";
    stage.advanceBy(700);
    game().load();  // a later load leaves the tick as it runs
    stage.advanceBy(790);
    // Now at 8010, which is 1500 after the tick at 6510. Had the second load, at 7220, restarted
    // the tick, the next flight would not come before 8720.
    EXPECT_TRUE(flying(1)) << "t 7010: 1500 ms after the flight before";
}

// The frames that must miss come first and leave the pool whole, so bat 1 is laid on the arrow for
// frames 2, 21 and 3; frames 12 and 20 then take bats 2 and 3. test() is called directly, with no
// time passing.
TEST_F(BowGameTest, OnlyBowFrames3To20TestTheArrow) {
    game().start();
    game().load();
    struct Case {
        int frame;
        bool hits;
    };
    for (Case c : {Case{2, false}, Case{21, false}, Case{3, true}, Case{12, true}, Case{20, true}}) {
        SCOPED_TRACE(c.frame);
        // The bow's frame comes first, because the arrow's hit area is looked up on that frame and
        // the bat is placed by it.
        bowOn(c.frame);
        int n = static_cast<int>(down.size()) + 1;
        batOnArrow(n);
        game().test();
        EXPECT_EQ(flight(n)->currentFrame() == BowGame::downedFrame(n), c.hits);
        if (c.hits) {
            EXPECT_EQ(bow()->currentFrame(), 1) << "the arrow is spent";
            EXPECT_TRUE(bow()->find("hitstobj7")->visible());
        }
    }
    EXPECT_EQ(down, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game().count(), 3);
}

// Bat 4 is placed before bat 2, so the hit on bat 2 shows that the number decides and not the
// order of placing. The hit sends the bow back to frame 1, which is why a second test finds
// nothing until the bow is set on 12 again.
TEST_F(BowGameTest, TheBatsAreTestedInOrderAndAHitLeavesThePoolAtOnce) {
    game().start();
    game().load();
    bowOn(12);
    batOnArrow(4);
    batOnArrow(2);
    game().test();
    EXPECT_EQ(down, std::vector<int>{2}) << "one arrow, the lowest-numbered bat under it";
    EXPECT_EQ(flight(2)->currentFrame(), 9);
    EXPECT_EQ(flight(4)->currentFrame(), 1);
    EXPECT_EQ(game().game().pool(), (std::vector<int>{1, 3, 4, 5, 6}));
    EXPECT_EQ(flight(2)->clip("ba")->currentFrame(), 3);
    EXPECT_FALSE(flight(2)->find("ba.thing8")->visible()) << "only the sixth bat carries the fang";
    game().test();
    EXPECT_EQ(down, std::vector<int>{2}) << "the bow left the tested frames";
    bowOn(12);
    game().test();
    EXPECT_EQ(down, (std::vector<int>{2, 4})) << "a bat that is down is passed over";
}

// Stops the game in the state between the sixth hit and its end: the count is 6, but the game is
// not over until the next tick or fangTaken().
struct Ending : BowGameTest {
    // Brings the six bats down in order: bat 6 is the last one hit.
    void allDown() {
        game().start();
        game().load();
        for (int n = 1; n <= 6; ++n) {
            // Needed for each bat, since a hit returns the bow to frame 1, where the arrow is not
            // tested.
            bowOn(12);
            batOnArrow(n);
            game().test();
        }
        ASSERT_EQ(game().count(), 6);
    }
};

// Two offers are expected in a fixed order: the fang at the hit itself, then the bow's thing5 when
// the tick ends the game.
TEST_F(Ending, TheSixthHitOffersTheFangAndTheNextTickEndsTheGame) {
    allDown();
    DisplayObject* fang = flight(6)->find("ba.thing8");
    ASSERT_NE(fang, nullptr);
    EXPECT_TRUE(fang->visible());
    EXPECT_EQ(offers, std::vector<DisplayObject*>{fang});
    EXPECT_FALSE(game().over()) << "the game ends at the tick";
    stage.advanceBy(1500);
    EXPECT_TRUE(game().over());
    EXPECT_FALSE(game().testing());
    EXPECT_EQ(bow()->currentFrame(), 23);
    EXPECT_TRUE(level->find("baseImage.vam.v")->visible());
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1], bow()->find("thing5"));
    // Long enough for four more ticks of 1500 ms; a tick still running would show as a bat that
    // left its downed frame.
    stage.advanceBy(6000);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(flight(n)->currentFrame(), BowGame::downedFrame(n));
}

// No time is advanced here, so the end must come from the call itself. The second call checks that
// repeating it does no harm to the state already reached.
TEST_F(Ending, TakingTheFangEndsTheGameAtOnce) {
    allDown();
    game().fangTaken();
    EXPECT_TRUE(game().over());
    EXPECT_FALSE(game().testing());
    EXPECT_EQ(bow()->currentFrame(), 23);
    EXPECT_TRUE(level->find("baseImage.vam.v")->visible());
    game().fangTaken();  // once more, after the end: the bow shows its end frame again
    EXPECT_EQ(bow()->currentFrame(), 23);
}

// Setting frame 22 runs that frame's script, which hides hitstobj6 and offers thing5. The last
// offer is read because the fang was offered before it.
TEST_F(Ending, AShotAfterTheSixthHitOffersItem5OnItsSpentFrame) {
    allDown();
    bowOn(22);
    EXPECT_EQ(bow()->currentFrame(), 22);
    EXPECT_FALSE(level->find("baseImage.hitstobj6")->visible());
    EXPECT_EQ(offers.back(), bow()->find("thing5"));
}

// On frame 2 the loaded bow hides hitstobj7. No bat is laid on the arrow, so the shot plays out
// without a hit, and the return to frame 1 must show the target again or the bow could not be
// reloaded.
TEST_F(BowGameTest, TheFireButtonShootsAndAMissReturnsTheBowToFrame1WithItsLoadTarget) {
    game().start();
    game().load();
    bowOn(2);
    EXPECT_FALSE(bow()->find("hitstobj7")->visible());
    // Zoomed in and settled: no zone and no blocker over the picture.
    for (int z = 1; z <= 10; ++z) level->find("hit" + std::to_string(z))->setVisible(false);
    for (const char* b : {"stop_mc", "panel_stop_mc"}) level->find(b)->setVisible(false);
    // The press goes through the stage at the button's place, so whatever lies on top would
    // receive it; hence the zones and blockers hidden above.
    gametest::pressMiddle(stage, *bow()->find("finalf1"));
    EXPECT_EQ(bow()->currentFrame(), 3) << "the fire button looses the arrow";
    stage.advanceFrames(25);
    EXPECT_EQ(bow()->currentFrame(), 1);
    EXPECT_TRUE(bow()->find("hitstobj7")->visible());
}

TEST_F(BowGameTest, LeavingTheLevelMidGameCancelsTheTickAndTheTest) {
    game().start();
    game().load();
    // Kept as a plain address before the level goes: it serves to look up the callback afterwards
    // and is never followed.
    const void* key = &level->game;
    std::weak_ptr<DisplayObject> gone = level;
    stage.advanceBy(2000);
    // The stage and the fixture each hold a reference to the level, so both must let go. The
    // expired weak pointer then shows that no timer or callback keeps it alive.
    stage.setRoot(std::make_shared<Clip>());
    level.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(stage.hasFrameCallback(HandlerKey::named(key, "level5.callFun")));
    stage.advanceBy(10000);  // nothing left to run
}

}  // namespace

namespace {

// Follows from the two frames named below: the bat is on the aim line at flight frame 33 and the
// arrow needs until bow frame 12, and 33 - 12 = 21.
constexpr int kShotDelay = 21;  // the middle of the frames that hit

// The art's timing: every bat's course crosses the ring on the aim line at frame 33 of its
// flight and the arrow's tip reaches it at bow frame 12, so a shot loosed a fixed number of
// frames after a tick brings down whichever bat flies.
TEST_F(BowGameTest, AShotTimedFromTheTickBringsDownWhicheverBatFlies) {
    for (int z = 1; z <= 10; ++z) level->find("hit" + std::to_string(z))->setVisible(false);
    for (const char* b : {"stop_mc", "panel_stop_mc"}) level->find(b)->setVisible(false);
    game().start();
    stage.advanceBy(100);
    game().load();
    bowOn(2);
    // Read with no time passed since load(), so it is the moment from which the 1500 ms ticks
    // count.
    double load = stage.now();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        // An absolute time keeps the rounds in step with the ticks however many frames the
        // previous shot took. Each hit bat has left the pool, so round k finds bat k in flight.
        stage.advanceTo(load + 1500 * k);
        ASSERT_TRUE(flying(k));
        stage.advanceFrames(kShotDelay);
        gametest::pressMiddle(stage, *bow()->find("finalf1"));
        stage.advanceFrames(20);
        EXPECT_EQ(flight(k)->currentFrame(), BowGame::downedFrame(k));
        // The hit left the bow on frame 1; this puts it back on its loaded frame with the fire
        // button, without another load().
        bowOn(2);
    }
    EXPECT_EQ(down, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
