/*
 * Checks what happens when a held item is pressed onto a target, mostly from a table with accepted
 * and refused uses. For each row a fresh level is built, the tray filled and the scene prepared;
 * then the item is selected, the target tapped, and the hold, the tray, the interstitials and the
 * done flags are compared with the row. A row's own check looks at the scene last. Three further
 * tests cover the closing of gaps in the tray, a press with nothing held and the target that needs
 * two items.
 */
#include <functional>

#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct Level2Rules : Level2Test {};

// One use of an item on a target, from a prepared scene.
struct RuleCase {
    // Shown by the trace when a check fails, as all rows run inside one test.
    const char* name;
    std::vector<int> items;                       // in the tray first
    std::function<void(Level2Rules&)> prepare;    // flags and scene, zoom or panel
    int item;
    const char* target;
    // Separate from removed, because a use can be accepted while its item keeps its place in the
    // tray.
    bool accepted;
    bool removed;                                 // the item leaves the tray
    int ads;
    std::function<void(Level2Rules&)> check;      // what the scene shows after
};

// Zone 5 is reachable only after rule five, so the flag is set for it and left as it was for other
// zones: zone 10 keeps false, zone 5 gets true. It has to be set before fun1(), which shows the
// zones by it, and the zone must be shown before zoom() can press it.
void zoomTo(Level2Rules& t, int zone) {
    t.lvl()->use(5) = t.lvl()->use(5) || zone == 5;
    t.lvl()->fun1();
    t.zoom(zone);
}

// The wait lets the panel finish opening, so that what is inside can be pressed.
void openPanel(Level2Rules& t, int item) {
    t.select(item);
    t.stage.advanceBy(520);
}

// The fields follow the order of RuleCase. The lambdas capture nothing and get the running fixture
// as their argument, since the table is built before any test exists.
const RuleCase kCases[] = {
    {"13 on target 1 opens place1", {13}, [](Level2Rules& t) { zoomTo(t, 10); }, 13, "baseImage.hitstobj1", true, true, 1,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.place1"), 2);
         EXPECT_FALSE(t.shown("baseImage.hitstobj1"));
     }},
    {"14 on target 2 opens the head", {14}, [](Level2Rules& t) { zoomTo(t, 8); }, 14, "baseImage.hitstobj2", true, true, 0,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.place2.head"), 2);
         EXPECT_FALSE(t.shown("baseImage.hitstobj2"));
     }},
    {"9 on target 3 steps panel 5 on", {5, 9},
     [](Level2Rules& t) {
         // The target is reached in two moves: open the panel, then tap zssk1, which brings its
         // content to frame 2. The accepted use shows frame 3 at once; no time has passed for the
         // later steps.
         openPanel(t, 5);
         t.tap("panel5.objj.zssk1");
     },
     9, "panel5.objj.hitstobj3", true, true, 1, [](Level2Rules& t) { EXPECT_EQ(t.frameOf("panel5.objj"), 3); }},
    {"17 on target 3 as well", {5, 17},
     [](Level2Rules& t) {
         openPanel(t, 5);
         t.tap("panel5.objj.zssk1");
     },
     17, "panel5.objj.hitstobj3", true, true, 1, [](Level2Rules& t) { EXPECT_EQ(t.frameOf("panel5.objj"), 3); }},
    {"12 on target 4 opens panel 6's content", {6, 12}, [](Level2Rules& t) { openPanel(t, 6); }, 12, "panel6.hitstobj4",
     true, true, 0,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("panel6.objj"), 2);
         EXPECT_FALSE(t.shown("panel6.hitstobj4"));
     }},
    {"8 on target 5 after the stairs", {8},
     [](Level2Rules& t) {
         t.lvl()->open10 = true;
         zoomTo(t, 7);
     },
     8, "baseImage.hitstobj5", true, true, 1,
     [](Level2Rules& t) {
         // The zones appear as soon as the rule is accepted, with no zoom-out in between.
         for (int z : {4, 5, 6}) EXPECT_TRUE(t.shown("hit" + std::to_string(z))) << z;
         EXPECT_EQ(t.frameOf("baseImage.place5"), 2);
         EXPECT_FALSE(t.shown("baseImage.hitstobj5"));
         EXPECT_TRUE(t.lvl()->use(5));
     }},
    {"8 on target 5 before the stairs", {8},
     [](Level2Rules& t) {
         t.lvl()->open10 = true;
         zoomTo(t, 7);
         // True while the camera moves and cleared before the use, so this row differs from the
         // accepted one just in the flag the rule reads.
         t.lvl()->open10 = false;
     },
     8, "baseImage.hitstobj5", false, false, 0,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.place5"), 1);
         EXPECT_FALSE(t.shown("hit4"));
     }},
    {"15 on target 6 steps place6 once", {15}, [](Level2Rules& t) { zoomTo(t, 11); }, 15, "baseImage.hitstobj6", true,
     true, 0,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.place6"), 2);
         // The target stays, since it still waits for the other of its two items.
         EXPECT_TRUE(t.shown("baseImage.hitstobj6"));
     }},
    {"11 on target 7 once 10 is taken", {11, 10},
     [](Level2Rules& t) {
         // Puts the figure straight on the frame that offers target 7, without playing the scenes
         // that lead there. Item 10 is in the tray merely as the condition; the one used is 11.
         t.lvl()->goTo("baseImage.vampire", 6);
         zoomTo(t, 5);
     },
     11, "baseImage.vampire.hitstobj7", true, false, 1,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.vampire"), 7);
         EXPECT_FALSE(t.shown("storagedevice.stobj11"));
         EXPECT_FALSE(t.shown("back_btn"));
         // Hidden, its slot still taken: nothing moves into it.
         EXPECT_EQ(t.trayItems(), (std::vector<int>{11, 10}));
         // A new item takes the third place, which proves that the hidden icon still holds the
         // first.
         t.give({3});
         EXPECT_EQ(t.trayItems(), (std::vector<int>{11, 10, 3}));
     }},
    {"11 on target 7 before 10 is taken", {11},
     [](Level2Rules& t) {
         // Same scene as above, but item 10 was never given, so the use is refused and the figure
         // stays on frame 6.
         t.lvl()->goTo("baseImage.vampire", 6);
         zoomTo(t, 5);
     },
     11, "baseImage.vampire.hitstobj7", false, false, 0,
     [](Level2Rules& t) { EXPECT_EQ(t.frameOf("baseImage.vampire"), 6); }},
    {"18 on target 8", {18},
     [](Level2Rules& t) {
         // Item 18 is accepted here and item 10 on target 10 below, while the scene tests use them
         // the other way round.
         t.lvl()->goTo("baseImage.vampire", 7);
         zoomTo(t, 5);
     },
     18, "baseImage.vampire.hitstobj8", true, true, 0, [](Level2Rules& t) { EXPECT_EQ(t.frameOf("baseImage.vampire"), 8); }},
    {"11 on target 9 once 18 is taken", {11},
     [](Level2Rules& t) {
         // Set directly, so item 18 counts as taken without lying in the tray. The next refused
         // row differs just in leaving this out.
         t.lvl()->th(18) = true;
         t.lvl()->goTo("baseImage.vampire.vam", 30);
         zoomTo(t, 5);
     },
     11, "baseImage.vampire.vam.hitstobj9", true, true, 0,
     [](Level2Rules& t) {
         EXPECT_EQ(t.frameOf("baseImage.vampire.vam"), 31);
         EXPECT_FALSE(t.shown("back_btn"));
     }},
    {"11 on target 9 before 18 is taken", {11},
     [](Level2Rules& t) {
         t.lvl()->goTo("baseImage.vampire.vam", 30);
         zoomTo(t, 5);
     },
     11, "baseImage.vampire.vam.hitstobj9", false, false, 0,
     [](Level2Rules& t) { EXPECT_EQ(t.frameOf("baseImage.vampire.vam"), 30); }},
    {"10 on target 10", {10},
     [](Level2Rules& t) {
         t.lvl()->goTo("baseImage.vampire.vam", 31);
         zoomTo(t, 5);
     },
     10, "baseImage.vampire.vam.hitstobj10", true, true, 1,
     [](Level2Rules& t) { EXPECT_EQ(t.frameOf("baseImage.vampire.vam"), 32); }},
    {"a wrong item on target 1", {14}, [](Level2Rules& t) { zoomTo(t, 10); }, 14, "baseImage.hitstobj1", false, false, 0,
     [](Level2Rules& t) {
         // A refused use leaves both the place and its target untouched, and the item stays in the
         // tray.
         EXPECT_EQ(t.frameOf("baseImage.place1"), 1);
         EXPECT_TRUE(t.shown("baseImage.hitstobj1"));
     }},
};

// Leaving and re-entering the level for each row keeps flags, frames and tray contents of one row
// out of the next.
TEST_F(Level2Rules, EachRuleTakesItsItemsOnItsTargetAndOnlyThen) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        toTitle();
        registerLevel2(stage, levelServices);
        shell->lev = 2;
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        ASSERT_NE(lvl(), nullptr);
        // Given one by one, so the tray order is the order of the row.
        for (int n : c.items) give({n});
        c.prepare(*this);
        int ads = interstitials();
        auto doneFlags = [this] {
            int n = 0;
            for (int k = 1; k <= 10; ++k) n += lvl()->use(k);
            return n;
        };
        // Read after prepare, which may itself set rule five. For a zone 5 row the count goes from
        // 1 to 2 when accepted, so the difference is 1 as in the other rows.
        int doneBefore = doneFlags();
        select(c.item);
        EXPECT_EQ(lvl()->dummy(), c.item);
        tap(c.target);
        EXPECT_EQ(lvl()->dummy(), 0) << "the hold always ends";
        EXPECT_TRUE(in("storagedevice.stobj" + std::to_string(c.item))->filters().empty());
        bool inTray = false;
        for (int n : trayItems()) inTray = inTray || n == c.item;
        // For the row that merely hides its icon this still finds the item, because the tray goes
        // by occupied places.
        EXPECT_EQ(inTray, !c.removed);
        EXPECT_EQ(interstitials() - ads, c.ads);
        EXPECT_EQ(doneFlags() - doneBefore, c.accepted ? 1 : 0);
        c.check(*this);
        shell->showScreen("levelpage");
        stage.advanceBy(100);
    }
}

// Item 13 leaves the first place and both others move up by one, so 15 goes from 2 to 1. No place
// may keep a filter from the selection.
TEST_F(Level2Rules, ARemovedItemLetsTheItemsBehindMoveUp) {
    enterLevel();
    give({13, 15, 6});
    EXPECT_EQ(trayItems(), (std::vector<int>{13, 15, 6}));
    zoom(10);
    use(13, "baseImage.hitstobj1");
    EXPECT_EQ(trayItems(), (std::vector<int>{15, 6}));
    EXPECT_EQ(lvl()->tray().slotOf(15), 1);
    EXPECT_FALSE(shown("storagedevice.stobj13"));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(in("storagedevice.pos" + std::to_string(k))->filters().empty());
    // place1's steps then offer item 14.
    stage.advanceBy(1200);
    EXPECT_EQ(frameOf("baseImage.place1"), 6);
    EXPECT_TRUE(shown("baseImage.place1.thing14"));
}

TEST_F(Level2Rules, ATargetPressedWithNothingHeldDoesNothing) {
    enterLevel();
    give({13});
    zoom(10);
    tap("baseImage.hitstobj1");
    EXPECT_EQ(frameOf("baseImage.place1"), 1);
    EXPECT_EQ(trayItems(), std::vector<int>{13});
}

// Each order gets a level of its own. The frame counts the accepted items, 1 to 2 to 3, whichever
// comes first.
TEST_F(Level2Rules, TargetSixTakesBothItemsInEitherOrderAndHidesAfterTheSecond) {
    for (auto order : {std::pair{15, 16}, std::pair{16, 15}}) {
        toTitle();
        registerLevel2(stage, levelServices);
        shell->lev = 2;
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        give({order.first, order.second});
        zoom(11);
        use(order.first, "baseImage.hitstobj6");
        EXPECT_TRUE(shown("baseImage.hitstobj6"));
        use(order.second, "baseImage.hitstobj6");
        EXPECT_EQ(frameOf("baseImage.place6"), 3);
        EXPECT_FALSE(shown("baseImage.hitstobj6"));
        EXPECT_TRUE(trayItems().empty());
        shell->showScreen("levelpage");
        stage.advanceBy(100);
    }
}

}  // namespace
