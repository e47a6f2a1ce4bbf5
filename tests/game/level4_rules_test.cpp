// Level 4's rules of item on target, one row of cases per rule: the wrong item, the right
// item on a holder not ready for it, and the right item where it belongs.

#include <functional>

#include "Level4Fixture.hpp"
#include "levels/level4/Rules.hpp"

namespace level4test {

namespace {

using level4game::applyLevel4Rules;

// One row drives the loop test below: ready prepares the level, item is tried on target, and done
// then reads the result. When notReady is set, ready runs a second time without a check, and
// calling an empty std::function throws, so a row with notReady must also have ready.
struct RuleCase {
    int rule;
    int item;
    int target;
    // Puts the level where the rule can act (items given, holders on their frames).
    std::function<void(Level4Test&)> ready;
    // Puts a holder on a frame where the rule must not act; empty when the rule has none.
    std::function<void(Level4Test&)> notReady;
    // Called for each row without a test for emptiness, so a new row must supply it.
    std::function<bool(Level4Test&)> done;
    // False for rules 1 and 3, which share item 5: one use must leave it in the tray for the other
    // target.
    bool leavesTray = true;
};

// A path that finds no clip is passed over silently, so a mistyped path shows up later as a failed
// expectation of the row, not as a crash here.
void go(Level4Test& t, const std::string& path, int frame) {
    if (Clip* c = t.clipIn(path)) c->gotoAndStop(frame);
}

// Rule and target numbers differ from row 8 on: rule 8 is item 19 on target 9, and rule 17 is item
// 21 on target 8. Rules 13 to 15 share target 15. Rule 13 needs obj24 on frame 2, while the other
// two are told apart by the frame of panel2.objj: rule 14 takes it from 3 to 4, rule 15 from 4 to
// 5.
const RuleCase kCases[] = {
    {1, 5, 1, [](Level4Test& t) { t.lvl()->th(6) = t.lvl()->th(7) = true; }, [](Level4Test& t) { t.lvl()->th(7) = false; },
     [](Level4Test& t) { return t.frameOf("baseImage.place1") == 2 && t.lvl()->use(1); }, false},
    {2, 6, 2, [](Level4Test& t) { go(t, "baseImage.place1", 2); }, [](Level4Test& t) { go(t, "baseImage.place1", 30); },
     [](Level4Test& t) { return t.lvl()->use(2); }},
    {3, 5, 3, [](Level4Test& t) { t.lvl()->th(6) = t.lvl()->th(7) = true; }, [](Level4Test& t) { t.lvl()->th(6) = false; },
     [](Level4Test& t) { return t.frameOf("baseImage.place2") == 2 && t.lvl()->use(3); }, false},
    {4, 7, 4, [](Level4Test& t) { go(t, "baseImage.place2", 2); }, [](Level4Test& t) { go(t, "baseImage.place2", 28); },
     [](Level4Test& t) { return t.lvl()->use(4); }},
    {5, 8, 5, [](Level4Test& t) { go(t, "baseImage.place2", 28); }, {},
     [](Level4Test& t) { return t.frameOf("baseImage.place2") == 29 && t.lvl()->use(5); }},
    {6, 9, 6, [](Level4Test& t) { go(t, "baseImage.place2", 29); }, {},
     [](Level4Test& t) { return t.frameOf("baseImage.place2") == 30 && t.lvl()->use(6); }},
    {7, 23, 7, {}, {}, [](Level4Test& t) { return t.frameOf("baseImage.place3") == 2 && t.lvl()->use(7); }},
    {8, 19, 9, {}, {}, [](Level4Test& t) { return t.frameOf("baseImage.place5") == 2 && !t.shown("baseImage.hitstobj9"); }},
    {9, 3, 10, [](Level4Test& t) { go(t, "baseImage.place5", 6); }, {},
     [](Level4Test& t) { return t.frameOf("baseImage.place5") == 7 && t.lvl()->use(10); }},
    {10, 12, 11, [](Level4Test& t) { go(t, "baseImage.place5", 13); }, [](Level4Test& t) { go(t, "baseImage.place5", 12); },
     [](Level4Test& t) { return t.frameOf("baseImage.place5") == 14; }},
    {11, 10, 12, {}, {}, [](Level4Test& t) { return t.frameOf("baseImage.place6") == 2 && t.lvl()->use(12); }},
    {12, 20, 13, {}, {}, [](Level4Test& t) { return t.frameOf("baseImage.place7") == 2 && t.lvl()->use(13); }},
    {13, 14, 15, [](Level4Test& t) { go(t, "storagedevice.stobj24.obj24", 2); },
     [](Level4Test& t) { go(t, "storagedevice.stobj24.obj24", 1); }, [](Level4Test& t) { return t.frameOf("panel2.objj") == 2; }},
    {14, 16, 15, [](Level4Test& t) { go(t, "panel2.objj", 3); }, [](Level4Test& t) { go(t, "panel2.objj", 4); },
     [](Level4Test& t) { return t.frameOf("panel2.objj") == 4; }},
    {15, 17, 15,
     [](Level4Test& t) {
         // This function runs twice in its row, so the check keeps item 24 from being given again.
         // The first run comes before the tray is recorded, so 24 is part of the list compared.
         if (!t.lvl()->tray().holds(24)) t.give({24});
         go(t, "panel2.objj", 4);
     },
     [](Level4Test& t) { go(t, "panel2.objj", 3); },
     [](Level4Test& t) {
         // Rule 15 uses up item 24 along with item 17. The loop checks the tray for the row's own
         // item alone, so the loss of 24 has to be tested here.
         return t.frameOf("panel2.objj") == 5 && !t.lvl()->tray().holds(24) && !t.shown("panel2.hitstobj15");
     }},
    {16, 18, 16, {}, {}, [](Level4Test& t) { return t.lvl()->use(16) && t.frameOf("baseImage.ghost") >= 5; }},
    {17, 21, 8, [](Level4Test& t) { t.lvl()->use(16) = true; }, [](Level4Test& t) { t.lvl()->use(16) = false; },
     [](Level4Test& t) { return t.frameOf("baseImage.fdoor") >= 2 && !t.shown("baseImage.hitstobj8"); }},
};

}  // namespace

// Holds `item` and tries it on `target`; returns the rule that matched.
int attempt(Level4Test& t, int item, int target) {
    // The rules are called directly with both numbers, without a press on the target. The item is
    // still made the held one first, and stobjfixed(false) closes the attempt whatever matched, so
    // that the next attempt starts with nothing held.
    t.lvl()->hold().select(item);
    int matched = applyLevel4Rules(*t.lvl(), item, target);
    t.lvl()->stobjfixed(false);
    return matched;
}

// Rule 1 shows the full course of a row: ready sets th(6) and th(7), item 22 on target 1 gives 0,
// notReady clears th(7), item 5 gives 0, ready sets the flag again, and item 5 now gives 1. Rows
// without notReady skip the middle attempt.
TEST_F(Level4Test, EveryRuleActsOnlyWithItsItemWhereItsHolderIsReady) {
    ASSERT_NE(enterLevel(), nullptr);
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE("rule " + std::to_string(c.rule));
        // A fresh level for every rule, so no rule's effects prepare another's.
        shell->showScreen("levelpage");
        // Each change of screen gets 100 ms of virtual time to finish, and lvl() is asked for
        // again only after both.
        stage.advanceBy(100);
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        ASSERT_NE(lvl(), nullptr);
        // Item 22 serves as the wrong item throughout, which works because no row has it as its
        // own.
        give({c.item, 22});
        if (c.ready) c.ready(*this);
        // Recorded after ready, since ready may add to the tray, as rule 15's does with item 24.
        auto before = trayItems();
        EXPECT_EQ(attempt(*this, 22, c.target), 0) << "the wrong item";
        EXPECT_EQ(trayItems(), before);
        if (c.notReady) {
            // Applied on top of ready, so a refusal comes from the condition this changes and not
            // from a level left unprepared.
            c.notReady(*this);
            EXPECT_EQ(attempt(*this, c.item, c.target), 0) << "a holder not ready";
            EXPECT_EQ(trayItems(), before);
            EXPECT_TRUE(lvl()->tray().holds(c.item));
            // Undoes notReady; without it the last attempt would meet the same unready holder and
            // return 0.
            c.ready(*this);
        }
        EXPECT_EQ(attempt(*this, c.item, c.target), c.rule);
        EXPECT_TRUE(c.done(*this));
        EXPECT_EQ(lvl()->tray().holds(c.item), !c.leavesTray);
        EXPECT_EQ(lvl()->dummy(), 0);
    }
}

// Rules 1 and 3 need th(6) and th(7), and this test sets neither by hand: giving items 6 and 7 has
// to be enough for both attempts to match.
TEST_F(Level4Test, ItemFiveIsHiddenAfterItsFirstUseAndRemovedAfterItsSecond) {
    ASSERT_NE(enterLevel(), nullptr);
    give({5, 6, 7});
    EXPECT_EQ(attempt(*this, 5, 1), 1);
    EXPECT_TRUE(lvl()->tray().holds(5));
    // Being in the tray and being shown are separate states: the item is still held by the tray
    // here while its icon is hidden.
    EXPECT_FALSE(shown("storagedevice.stobj5"));
    EXPECT_EQ(attempt(*this, 5, 3), 3);
    EXPECT_FALSE(lvl()->tray().holds(5));
}

// Target 3 stands for the other targets. Its holder, place2, must stay on frame 1, since a
// matching rule would have moved it to frame 2.
TEST_F(Level4Test, NothingHeldOnTargetEightShowsTheGhostAndOnOthersDoesNothing) {
    ASSERT_NE(enterLevel(), nullptr);
    ASSERT_FALSE(shown("baseImage.ghost"));
    zoom(2);
    tap("baseImage.hitstobj3");
    EXPECT_FALSE(shown("baseImage.ghost"));
    EXPECT_EQ(frameOf("baseImage.place2"), 1);
    back();
    zoom(8);
    stage.advanceBy(900);  // the bounce
    tap("baseImage.hitstobj8");
    EXPECT_TRUE(shown("baseImage.ghost"));
    // The next settle hides it again while it has not come out.
    back();
    zoom(8);
    // Proves that the second zoom really arrived, so the hidden ghost is the work of the settle
    // and not of a zoom that never ran.
    EXPECT_EQ(lvl()->zhbg1(), 8);
    EXPECT_FALSE(shown("baseImage.ghost"));
}

// The ghost starts on frame 3 by hand. Taking item 10 alone leaves it there, and item 24 then
// completes the pair and moves it one frame, to 4.
TEST_F(Level4Test, SecondOfItemsTenAndTwentyFourMovesTheGhostOnce) {
    ASSERT_NE(enterLevel(), nullptr);
    lvl()->showChild("baseImage.ghost", true);
    lvl()->goTo("baseImage.ghost", 3);
    lvl()->open7 = true;
    zoom(8);
    tap("baseImage.ghost.thing10");
    EXPECT_EQ(frameOf("baseImage.ghost"), 3);
    tap("baseImage.ghost.thing24");
    EXPECT_EQ(frameOf("baseImage.ghost"), 4);
    EXPECT_EQ(trayItems(), (std::vector<int>{10, 24}));
    EXPECT_TRUE(lvl()->fr5);
}

// No zoom is made before the selection, so item 22 must simply become the held item: no aiming
// starts, the level is not busy, and the icon stays in the tray.
TEST_F(Level4Test, ItemTwentyTwoOutsideTheBatRoomIsOnlyHeld) {
    ASSERT_NE(enterLevel(), nullptr);
    give({22});
    select(22);
    EXPECT_EQ(lvl()->dummy(), 22);
    EXPECT_FALSE(lvl()->busy());
    EXPECT_FALSE(lvl()->aim().running());
    EXPECT_TRUE(shown("storagedevice.stobj22"));
}

// Scoring is called straight after entry, without playing the level to its end, and must cope with
// a count that has nothing in it.
TEST_F(Level4Test, AnEmptyCountScoresNothing) {
    ASSERT_NE(enterLevel(), nullptr);
    levelServices->scoreLevel(4);
    EXPECT_EQ(shell->gameScore(4), 0);
}

}  // namespace level4test

namespace level4test {

// The panel is opened twice. Closed with item 20 still inside, it returns the diary to the tray;
// closed after item 20 is taken, it removes item 1, sets fr1 and leaves 20 as the sole tray item.
TEST_F(Level4Test, TheDiaryGivesItsIconBackUntilItsTokenIsTakenThenLeavesOnce) {
    ASSERT_NE(enterLevel(), nullptr);
    give({1});
    select(1);
    stage.advanceBy(600);
    EXPECT_TRUE(lvl()->busy());
    EXPECT_FALSE(shown("storagedevice.stobj1"));
    tap("panel1.content.zs1");
    EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 2);
    tap("panel1.close1");
    stage.advanceBy(600);
    EXPECT_TRUE(shown("storagedevice.stobj1"));
    EXPECT_TRUE(lvl()->tray().holds(1));
    // The frame reached by pressing zs1 inside the panel also shows on the tray icon, and closing
    // the panel must not reset it.
    EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 2);
    select(1);
    stage.advanceBy(600);
    tap("panel1.content.zs1");
    tap("panel1.content.thing20");
    tap("panel1.close1");
    stage.advanceBy(600);
    EXPECT_FALSE(lvl()->tray().holds(1));
    EXPECT_TRUE(lvl()->fr1);
    EXPECT_EQ(trayItems(), (std::vector<int>{20}));
}

// Item 24 has a panel of its own, but with panel 1 open its selection must stop at holding it. The
// x of 1899 shows that panel3 has not begun to move in.
TEST_F(Level4Test, WhileAPanelIsOpenTheOtherPanelItemsAreOnlyHeld) {
    ASSERT_NE(enterLevel(), nullptr);
    give({1, 24});
    select(1);
    stage.advanceBy(600);
    select(24);
    EXPECT_EQ(lvl()->dummy(), 24);
    EXPECT_EQ(lvl()->panels().openNumber(), 1);
    EXPECT_DOUBLE_EQ(in("panel3")->x(), 1899);
}

}  // namespace level4test
