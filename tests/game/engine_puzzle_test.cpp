/*
 * Checks the DialLock and TileSwap rules on bare holder clips, then the puzzle clips built on them
 * inside a level run by the shell. The rule tests call press with a part number and read the state
 * back from the frames of the parts. The clip tests press parts through the pointer and move the
 * clock by hand, so that arming, delayed tests and the success delay can be checked at their
 * limits. The puzzle clips report their effects through two counters outside any clip, which SetUp
 * clears before each test.
 */
#include <optional>

#include "Draws.hpp"
#include "ShellFixture.hpp"
#include "levels/engine/Puzzles.hpp"
#include "nature/randomNumber.hpp"

namespace shelltest {
namespace {

using gametest::FixedRandom;
using engine::DialConfig;
using engine::DialLock;
using engine::DialTest;
using engine::TileConfig;
using engine::TileSwap;

// A plain holder of parts `s1` .. `sN`, each with `faces` frames.
ClipPtr holderOf(Stage& stage, SymbolTable& symbols, int parts, int faces) {
    // Both sizes go into the symbol names, so that holder3x3 and holder3x5 can live in the one
    // table the case loop shares.
    std::string part = "part" + std::to_string(faces);
    symbols.define(part, faces, {box("", {0, 0, 40, 40}, Color::rgb(0x777777), 1, faces)});
    std::vector<Placement> kids;
    for (int k = 1; k <= parts; ++k) kids.push_back(at(instance(part, "s" + std::to_string(k)), 50 * k, 0));
    std::string name = "holder" + std::to_string(parts) + "x" + std::to_string(faces);
    symbols.define(name, 1, kids);
    stage.setSymbols(&symbols);
    auto h = std::dynamic_pointer_cast<Clip>(stage.build(name));
    stage.settle();
    return h;
}

// The result is indexed from 0, so part s1 is entry 0, while the target lists keep entry 0 as a
// filler and start at 1.
std::vector<int> frames(const Clip& holder, int parts) {
    std::vector<int> f;
    for (int k = 1; k <= parts; ++k) f.push_back(holder.clip("s" + std::to_string(k))->currentFrame());
    return f;
}

TEST(DialLockRules, EveryFormOpensOnThePressThatBringsAllDialsHomeWhileTheConditionHolds) {
    struct Case {
        const char* name;
        DialTest test;
        int dials, faces;
        std::vector<int> targets;
        std::vector<int> presses;
        int conditionFrom;  // index of the press from which the condition holds; -1 never
        int opensAt;        // index of the opening press; -1 never
        std::vector<int> finalFaces;
    };
    // Dials start on face 1 and each press turns one face on. In the first case the targets are 2,
    // 1, 3: dial 1 goes to 2, dial 3 goes to 2 and then 3, and the press at index 2 opens. With
    // the late condition of the whole state case the dials are home at index 5 but the condition
    // is still false, so dial 4 needs a full turn, indices 6 to 9, to open.
    const Case cases[] = {
        {"level 1's lock", DialTest::CountWhenFull, 3, 3, {0, 2, 1, 3}, {1, 3, 3}, 0, 2, {2, 1, 3}},
        {"a dial moved off its target needs a full turn", DialTest::CountWhenFull, 3, 3, {0, 2, 1, 3},
         {2, 1, 3, 3, 2, 2}, 0, 5, {2, 1, 3}},
        {"shut while the condition is false", DialTest::CountWhenFull, 3, 3, {0, 2, 1, 3}, {1, 3, 3}, -1, -1, {2, 1, 3}},
        {"opens once a dial goes away and back after the condition", DialTest::CountWhenFull, 3, 3, {0, 2, 1, 3},
         {1, 3, 3, 1, 1, 1}, 3, 5, {2, 1, 3}},
        {"whole state", DialTest::WholeState, 4, 4, {0, 3, 2, 4, 1}, {1, 1, 2, 3, 3, 3}, 0, 5, {3, 2, 4, 1}},
        {"whole state, condition late", DialTest::WholeState, 4, 4, {0, 3, 2, 4, 1}, {1, 1, 2, 3, 3, 3, 4, 4, 4, 4}, 7, 9,
         {3, 2, 4, 1}},
        {"count with each dial", DialTest::CountEach, 3, 5, {0, 5, 1, 2}, {1, 1, 1, 1, 3}, 0, 4, {5, 1, 2}},
        {"the last face wraps to the first", DialTest::WholeState, 3, 5, {0, 1, 2, 2}, {1, 1, 1, 1, 1}, 0, -1, {1, 1, 1}},
    };
    Stage stage;
    SymbolTable symbols;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClipPtr holder = holderOf(stage, symbols, c.dials, c.faces);
        bool cond = false;
        DialConfig cfg{.letter = 's', .dials = c.dials, .faces = c.faces, .targets = c.targets, .gate = {},
                       .condition = [&] { return cond; }, .test = c.test};
        DialLock lock(cfg);
        lock.setup(*holder);
        int opened = -1;
        for (size_t i = 0; i < c.presses.size(); ++i) {
            // Set before the press, because the lock asks its condition during the press and not
            // when the flag changes.
            cond = c.conditionFrom >= 0 && static_cast<int>(i) >= c.conditionFrom;
            // Keeps the first opening and goes on pressing, so finalFaces covers the whole list of
            // presses.
            if (lock.press(*holder, c.presses[i]) && opened < 0) opened = static_cast<int>(i);
        }
        EXPECT_EQ(opened, c.opensAt);
        EXPECT_EQ(frames(*holder, c.dials), c.finalFaces);
    }
}

TEST(DialLockRules, AClosedGateTurnsNothingAndBadNumbersAreIgnored) {
    Stage stage;
    SymbolTable symbols;
    ClipPtr holder = holderOf(stage, symbols, 4, 4);
    bool open = false;
    // Dials 1 to 3 are already home on face 1, and dial 4 is one turn from its target 2.
    DialLock lock({.letter = 's', .dials = 4, .faces = 4, .targets = {0, 1, 1, 1, 2}, .gate = [&] { return open; },
                   .condition = {}, .test = DialTest::WholeState});
    EXPECT_FALSE(lock.press(*holder, 4));
    EXPECT_EQ(frames(*holder, 4), (std::vector<int>{1, 1, 1, 1}));
    open = true;
    EXPECT_FALSE(lock.press(*holder, 0));
    EXPECT_FALSE(lock.press(*holder, 5));
    // Opens only if the refused press above left dial 4 on face 1; a turn back then would make
    // this one land on 3. The empty condition does not keep the lock shut.
    EXPECT_TRUE(lock.press(*holder, 4));
}

TEST(TileSwapRules, APressHoldsTheNextExchangesAndTheHeldTileAgainEndsTheHold) {
    Stage stage;
    SymbolTable symbols;
    ClipPtr holder = holderOf(stage, symbols, 4, 4);
    bool cond = true;
    TileSwap swap({.letter = 's', .tiles = 4, .targets = {0, 2, 3, 1, 4}, .dealt = false, .gate = {},
                   .condition = [&] { return cond; }});
    swap.setup(*holder);
    EXPECT_EQ(frames(*holder, 4), (std::vector<int>{1, 2, 3, 4}));
    swap.press(*holder, 3);
    swap.press(*holder, 3);
    EXPECT_EQ(frames(*holder, 4), (std::vector<int>{1, 2, 3, 4})) << "the same tile twice keeps its picture";
    EXPECT_EQ(swap.held(), 0);
    swap.press(*holder, 1);
    EXPECT_EQ(swap.held(), 1);
    swap.press(*holder, 2);
    EXPECT_EQ(frames(*holder, 4), (std::vector<int>{2, 1, 3, 4}));
    // The exchange of 1 and 2 ended the hold, so this press starts a new one, and the press on 3
    // swaps pictures 1 and 3 into the target order 2, 3, 1, 4.
    swap.press(*holder, 2);
    swap.press(*holder, 3);
    EXPECT_EQ(frames(*holder, 4), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_TRUE(swap.solved(*holder));
    cond = false;
    EXPECT_FALSE(swap.solved(*holder)) << "the pictures alone do not open it";
    // Leaves tile 4 held, so that the set-up has something to forget.
    swap.press(*holder, 4);
    swap.setup(*holder);
    EXPECT_EQ(swap.held(), 0) << "a set-up forgets the held tile";
}

// ---- the puzzle clips in a running level ----

class HostLevel : public Clip, public engine::PuzzleHost {
public:
    explicit HostLevel(std::shared_ptr<engine::Services> services) : services_(std::move(services)) {}
    engine::Services& services() override { return *services_; }

private:
    std::shared_ptr<engine::Services> services_;
};

// Counted outside the clips, because leaving and showing a room builds a new puzzle clip, and a
// counter inside one would miss an effect run by another.
int lockEffects = 0;
int swapEffects = 0;

class TestLock : public engine::DialPuzzle {
public:
    TestLock()
        : DialPuzzle({.letter = 's', .dials = 4, .faces = 4, .targets = {0, 2, 1, 4, 3}, .gate = {}, .condition = {},
                      .test = DialTest::WholeState},
                     {.armDelay = 100, .successDelay = 300, .key = "lock"}) {}

protected:
    void solvedEffect() override {
        ++lockEffects;
        // The puzzle is placed on frame 1 of its holder only, so this jump takes it off the
        // display. A clip that has already left has no holder to move.
        if (Clip* holder = parent()) holder->gotoAndStop(3);
    }
};

class TestSwap : public engine::TilePuzzle {
public:
    TestSwap()
        : TilePuzzle({.letter = 's', .tiles = 4, .targets = {0, 1, 2, 3, 4}, .dealt = true, .gate = {}, .condition = {}},
                     {.armDelay = 0, .successDelay = 300, .key = "swap"}) {}

protected:
    void solvedEffect() override {
        ++swapEffects;
        if (Clip* holder = parent()) holder->gotoAndStop(3);
    }
};

// Tested 200 ms after each press, as the cuff tiles are, so two tests can be pending.
class DelayedSwap : public engine::TilePuzzle {
public:
    DelayedSwap()
        : TilePuzzle({.letter = 's', .tiles = 4, .targets = {0, 2, 1, 3, 4}, .dealt = false, .gate = {}, .condition = {}},
                     {.armDelay = 0, .successDelay = 300, .key = "delayed"}, 200) {}

protected:
    // Moves nothing, so the clip stays in place and its later tests still run.
    void solvedEffect() override { ++swapEffects; }
};

struct PuzzleTest : ShellTest {
    std::shared_ptr<HostLevel> level;
    // Optional, so that a test can replace the source in place with another fixed value.
    std::optional<FixedRandom> fixed;

    void SetUp() override {
        lockEffects = swapEffects = 0;
        symbols.define("dial", 4, {box("", {0, 0, 40, 40}, Color::rgb(0x777777), 1, 4)});
        std::vector<Placement> dials;
        for (int k = 1; k <= 4; ++k) dials.push_back(at(instance("dial", "s" + std::to_string(k)), 50 * k, 0));
        symbols.define("lockart", 1, dials, "TestLock");
        symbols.define("swapart", 1, dials, "TestSwap");
        symbols.define("delayedart", 1, dials, "DelayedSwap");
        // Holders: frame 1 shows the puzzle, frame 2 is the room left, frame 3 solved.
        symbols.define("lockholder", 3, {instance("lockart", "puz1", 1, 1)});
        // Placed on frame 1 alone, so going to frame 2 and back makes a new clip with a fresh
        // deal.
        symbols.define("swapholder", 3, {instance("swapart", "puz2", 1, 1)});
        symbols.define("level4art", 1,
            {at(instance("lockholder", "box1"), 100, 100), at(instance("swapholder", "box2"), 100, 300),
             at(instance("delayedart", "puz3"), 100, 500)},
            "level4");
        toTitle();
        stage.registerClass("level4", [this] { return std::make_shared<HostLevel>(levelServices); }, true);
        stage.registerClass("TestLock", [] { return std::make_shared<TestLock>(); });
        stage.registerClass("TestSwap", [] { return std::make_shared<TestSwap>(); });
        stage.registerClass("DelayedSwap", [] { return std::make_shared<DelayedSwap>(); });
        shell->lev = 4;
        shell->showScreen("addlevel");
        // Some of the arm delay may pass here, so tests that advance a further 100 ms are sure to
        // find the lock armed.
        stage.advanceBy(20);
        level = std::dynamic_pointer_cast<HostLevel>(shell->bgClip);
        ASSERT_TRUE(level);
    }

    // Points the random source back at the fixture's own one, since fixed dies with the fixture
    // and a pointer to it would dangle.
    void TearDown() override { randomNumber::setSource(&random); }

    void pressPart(const std::string& path) {
        DisplayObject* o = level->find(path);
        ASSERT_NE(o, nullptr) << path;
        pressMiddle(*o);
    }

    // Works from a fresh lock with all faces on 1: s1 goes to 2, s3 to 4 and s4 to 3, while s2
    // already shows its target 1.
    void solveLock() {
        for (const char* d : {"s1", "s3", "s3", "s3", "s4", "s4"}) pressPart(std::string("box1.puz1.") + d);
    }

    int interstitials() const {
        int n = 0;
        // A match at position 0 means the entry starts with the text, and the comparison adds 1 or
        // 0.
        for (auto& e : effects) n += e.rfind("advert interstitial", 0) == 0;
        return n;
    }

    Clip* holder(const char* name) { return level->clip(name); }
};

TEST_F(PuzzleTest, ADialPuzzleArmsLateAsksForAnAdvertAtOnceAndMovesItsHolderAfterTheDelay) {
    pressPart("box1.puz1.s1");
    EXPECT_EQ(level->clip("box1.puz1.s1")->currentFrame(), 1) << "not armed before 100 ms";
    stage.advanceBy(100);
    solveLock();
    EXPECT_EQ(interstitials(), 1);
    auto* puz = level->findAs<TestLock>("box1.puz1");
    ASSERT_NE(puz, nullptr);
    EXPECT_TRUE(puz->solvedOnce());
    pressPart("box1.puz1.s2");
    EXPECT_EQ(level->clip("box1.puz1.s2")->currentFrame(), 1) << "solved dials stop listening";
    // Together with the 1 ms step below, this pins the effect to exactly 300 ms after the solve.
    stage.advanceBy(299);
    EXPECT_EQ(holder("box1")->currentFrame(), 1);
    EXPECT_EQ(lockEffects, 0);
    stage.advanceBy(1);
    EXPECT_EQ(holder("box1")->currentFrame(), 3);
    EXPECT_EQ(lockEffects, 1);
}

TEST_F(PuzzleTest, AQuickReEntryWithinTheSuccessDelayCannotSucceedTwice) {
    stage.advanceBy(100);
    solveLock();
    // The room is left and shown again at once: a new lock is built and armed.
    holder("box1")->gotoAndStop(2);
    holder("box1")->gotoAndStop(1);
    stage.advanceBy(100);
    // The new lock starts on face 1 again, so the same presses would solve it a second time. The
    // level keeps the success under the key, which outlives the first clip.
    solveLock();
    EXPECT_EQ(interstitials(), 1);
    stage.advanceBy(1000);
    EXPECT_EQ(lockEffects, 1);
    EXPECT_TRUE(level->succeeded("lock"));
}

TEST_F(PuzzleTest, TheTileDealComesFromTheRandomOrderAndASolvedDealOpensOnTheFirstPress) {
    fixed.emplace(0.999);
    randomNumber::setSource(&*fixed);
    // The clip built during SetUp was dealt before the fixed source was set, so the room is
    // re-entered to get a new deal.
    holder("box2")->gotoAndStop(2);
    holder("box2")->gotoAndStop(1);
    stage.advanceBy(1);
    Clip* puz = level->clip("box2.puz2");
    ASSERT_NE(puz, nullptr);
    EXPECT_EQ(frames(*puz, 4), (std::vector<int>{4, 3, 2, 1})) << "each draw took the pool's last number";

    // The source is rebuilt inside the same optional, so the pointer given to setSource stays
    // valid. A draw of 0 takes the pool's first number each time.
    fixed.emplace(0);
    holder("box2")->gotoAndStop(2);
    holder("box2")->gotoAndStop(1);
    stage.advanceBy(1);
    // Looked up again, because the earlier pointer belongs to the clip that was just replaced.
    puz = level->clip("box2.puz2");
    EXPECT_EQ(frames(*puz, 4), (std::vector<int>{1, 2, 3, 4}));
    pressPart("box2.puz2.s3");
    pressPart("box2.puz2.s3");  // within the success delay
    EXPECT_EQ(interstitials(), 1);
    stage.advanceBy(300);
    EXPECT_EQ(swapEffects, 1);
    EXPECT_EQ(holder("box2")->currentFrame(), 3);
}

TEST_F(PuzzleTest, TwoPendingTestsThatBothPassRunTheEffectOnce) {
    pressPart("puz3.s1");
    pressPart("puz3.s2");  // solved now; its test is 200 ms away
    stage.advanceBy(100);
    // The hold leaves the pictures solved, so the test due at 300 ms would pass as well as the one
    // at 200 ms. The success of the first must be what stops the second.
    pressPart("puz3.s3");  // a hold, with a test of its own
    stage.advanceBy(99);
    EXPECT_EQ(interstitials(), 0);
    stage.advanceBy(1);
    EXPECT_EQ(interstitials(), 1);
    stage.advanceBy(1000);
    EXPECT_EQ(interstitials(), 1);
    EXPECT_EQ(swapEffects, 1);
}

}  // namespace
}  // namespace shelltest
