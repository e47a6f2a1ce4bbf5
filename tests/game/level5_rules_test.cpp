// Level 5's rules of item on target, one row per rule: the wrong item changes nothing, the
// right item before its condition holds changes nothing, the right item where it belongs
// does what the rule says, with or without an advert, and leaves the tray or stays.

#include <functional>

#include "Level5Fixture.hpp"
#include "levels/level5/Rules.hpp"

namespace level5test {

namespace {

using level5game::applyLevel5Rules;

// One row of the rule table. The number in rule only labels failures; item and target drive the
// attempt, and the last two fields say what happens to the tray and the adverts when the rule
// fires.
struct RuleCase {
    int rule;
    int item;
    int target;
    // Makes the rule's condition hold; empty for a rule without one.
    std::function<void(Level5Test&)> ready;
    // Has to be false before ready has run and true after the match, so a row with a condition
    // needs a check that its own ready step does not already satisfy.
    std::function<bool(Level5Test&)> done;
    bool leavesTray = true;
    bool advert = false;
};

// Meets the condition of rule 3: obj1 goes to frame 2 first, then keys 1 to 4 are pressed in
// ascending order.
void solveKeyRow(Level5Test& t) {
    t.go("storagedevice.stobj1.obj1", 2);
    for (int k = 1; k <= 4; ++k) t.lvl()->keyRow()->press(k);
}

// clang-format off
const RuleCase kCases[] = {
    {1, 5, 1, {}, [](Level5Test& t) { return t.frameOf("baseImage.place1") == 2 && t.lvl()->use(1) && !t.shown("baseImage.hitstobj1"); }, false, true},
    {2, 5, 2, {}, [](Level5Test& t) { return t.frameOf("baseImage.place2") == 2 && t.lvl()->use(2) && !t.shown("baseImage.hitstobj2"); }, false},
    {3, 8, 3, solveKeyRow, [](Level5Test& t) { return t.frameOf("baseImage.place3.pl") == 2 && t.lvl()->use(3) && !t.shown("baseImage.hitstobj3"); }, true, true},
    {4, 4, 4, {}, [](Level5Test& t) { return t.frameOf("panel3.objj") == 2 && t.frameOf("storagedevice.stobj3.obj3") == 2 && t.lvl()->use(4); }},
    {5, 6, 4, [](Level5Test& t) { t.lvl()->use(4) = true; }, [](Level5Test& t) { return t.frameOf("panel3.objj") == 3 && !t.shown("panel3.hitstobj4") && t.lvl()->use(5); }, true, true},
    {6, 9, 6, {}, [](Level5Test& t) { return t.shown("baseImage.vill") && t.frameOf("baseImage.vill") == 1 && !t.shown("baseImage.hitstobj6") && t.lvl()->use(6); }},
    {7, 7, 6, {}, [](Level5Test& t) { return t.shown("baseImage.vill1") && t.shown("hit10") && !t.shown("baseImage.hitstobj6") && t.lvl()->use(7); }, true, true},
    {8, 10, 7, {}, [](Level5Test& t) { return t.frameOf("baseImage.vill") == 2 && t.lvl()->open(15) && t.lvl()->bow().secondPhase() && t.lvl()->use(8); }, false},
    {9, 12, 10, {}, [](Level5Test& t) { return t.frameOf("panel4.objj") == 2 && !t.shown("panel4.hitstobj10") && t.frameOf("storagedevice.stobj13.obj13") == 2; }, true, true},
    {10, 11, 11, {}, [](Level5Test& t) { return t.frameOf("baseImage.place11") == 2 && !t.shown("baseImage.hitstobj11") && t.lvl()->use(11); }, true, true},
    {11, 17, 12, [](Level5Test& t) { t.lvl()->open(20) = true; }, [](Level5Test& t) { return t.frameOf("baseImage.place12") == 2; }},
    {12, 14, 13, {}, [](Level5Test& t) { return t.frameOf("baseImage.fdoor.vam") >= 2 && !t.shown("back_btn"); }, true, true},
};
// clang-format on

}  // namespace

// Holds `item` and tries it on `target`; returns how many rules matched.
int attempt(Level5Test& t, int item, int target) {
    // The item is selected before the rules run, as a player would hold it, and stobjfixed(false)
    // follows whether or not a rule matched. The count lets callers tell no match (0) from exactly
    // one (1).
    t.lvl()->hold().select(item);
    int matched = applyLevel5Rules(*t.lvl(), item, target);
    t.lvl()->stobjfixed(false);
    return matched;
}

TEST_F(Level5Test, EveryRuleActsOnlyWithItsItemOnceItsConditionHolds) {
    ASSERT_NE(enterLevel(), nullptr);
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule));
        // A fresh level for every rule, so no rule's effects prepare another's.
        ASSERT_NE(again(), nullptr);
        // Item 18 serves as the wrong item except on target 12, where it is one of the four pieces
        // that fit; item 9 takes its place there.
        int wrong = c.target == 12 ? 9 : 18;
        // Both items lie in the tray from the start, so a failed attempt that removed either one
        // shows up in the comparison with before.
        give({c.item, wrong});
        auto before = trayItems();
        int adverts = interstitials();
        EXPECT_EQ(attempt(*this, wrong, c.target), 0) << "the wrong item";
        // Rows without a condition skip this block, since their right item would already match and
        // change the level before the real attempt.
        if (c.ready) {
            EXPECT_EQ(attempt(*this, c.item, c.target), 0) << "before its condition holds";
            EXPECT_FALSE(c.done(*this));
            c.ready(*this);
        }
        // Compared after ready has run as well, so a ready step must not add or remove tray items.
        EXPECT_EQ(trayItems(), before);
        EXPECT_EQ(attempt(*this, c.item, c.target), 1);
        EXPECT_TRUE(c.done(*this));
        EXPECT_EQ(lvl()->tray().holds(c.item), !c.leavesTray);
        EXPECT_EQ(lvl()->dummy(), 0) << "nothing stays held";
        // The advert is counted 20 ms after the match, not at once. The difference from the count
        // taken before the wrong item also catches an advert asked for by a failed attempt.
        stage.advanceBy(20);
        EXPECT_EQ(interstitials() - adverts, c.advert ? 1 : 0);
    }
}

TEST_F(Level5Test, TheKnifeStaysAfterEitherCrateAndLeavesWithTheSecond) {
    // Both orders must end alike. The table gives an advert to target 1 and none to target 2, so
    // the total is one either way, while the knife leaves the tray only once both crates have been
    // cut.
    for (auto order : {std::pair{1, 2}, std::pair{2, 1}}) {
        SCOPED_TRACE(order.first);
        ASSERT_NE(again(), nullptr);
        give({5});
        int adverts = interstitials();
        EXPECT_EQ(attempt(*this, 5, order.first), 1);
        EXPECT_TRUE(lvl()->tray().holds(5));
        EXPECT_TRUE(shown("storagedevice.stobj5"));
        EXPECT_EQ(attempt(*this, 5, order.second), 1);
        EXPECT_FALSE(lvl()->tray().holds(5));
        EXPECT_FALSE(shown("storagedevice.stobj5"));
        stage.advanceBy(20);
        EXPECT_EQ(interstitials() - adverts, 1) << "the advert belongs to the first crate";
        // A match puts a crate on frame 2; by 320 ms after the second cut both have moved on to
        // frame 3.
        stage.advanceBy(300);
        EXPECT_EQ(frameOf("baseImage.place1"), 3);
        EXPECT_EQ(frameOf("baseImage.place2"), 3);
    }
}

TEST_F(Level5Test, TheQuiverLoadsTheBowAgainAndOnlyTheFirstLoadRestartsTheTick) {
    ASSERT_NE(enterLevel(), nullptr);
    give({9, 10});
    // Item 9 on target 6 comes first because it brings up the vill clip on frame 1, which item 10
    // on target 7 then moves to frame 2.
    attempt(*this, 9, 6);
    attempt(*this, 10, 7);
    EXPECT_TRUE(lvl()->bow().secondPhase());
    stage.advanceBy(700);
    // Put back to the unloaded frame by hand, so that the second load has something to change.
    go("baseImage.vill", 1);
    attempt(*this, 10, 7);
    EXPECT_EQ(frameOf("baseImage.vill"), 2);
    EXPECT_TRUE(lvl()->tray().holds(10));
    // The tick kept its phase from the first load: the next flight 1500 ms after it.
    stage.advanceBy(820);
    int flying = 0;
    for (int n = 1; n <= 6; ++n) flying += frameOf("baseImage.bat" + std::to_string(n) + ".bat") == 2;
    EXPECT_EQ(flying, 1);
}

TEST_F(Level5Test, FourPiecesOfferItem12EvenWhenEachFollowsTheOneBeforeAtOnce) {
    ASSERT_NE(enterLevel(), nullptr);
    give({15, 16, 17, 18});
    // With open(20) still false the piece is refused and the holder stays on frame 1; setting the
    // flag below is what lets the same piece match.
    EXPECT_EQ(attempt(*this, 15, 12), 0) << "bat 5 is not down yet";
    EXPECT_EQ(frameOf("baseImage.place12"), 1);
    lvl()->open(20) = true;
    for (int n : {15, 16, 17}) {
        EXPECT_EQ(attempt(*this, n, 12), 1);
        // Three pieces land within 90 ms, so the steps of the earlier ones are still pending when
        // the next arrives. The holder must count the pieces themselves, not wait for each step to
        // finish.
        stage.advanceBy(30);  // well inside the previous piece's 100 ms
    }
    EXPECT_TRUE(shown("baseImage.hitstobj12")) << "three pieces leave the holder open";
    EXPECT_EQ(attempt(*this, 18, 12), 1);
    EXPECT_FALSE(shown("baseImage.hitstobj12"));
    // Long enough for the last piece's 100 ms to run out, after which the holder must rest on
    // frame 10 with item 12 on offer.
    stage.advanceBy(200);
    EXPECT_EQ(frameOf("baseImage.place12"), 10);
    EXPECT_TRUE(shown("baseImage.place12.thing12"));
}

}  // namespace level5test
