/*
 * Checks what happens when an item is used on a target in level 3: whether the use is accepted,
 * what stays in the tray and how the scene changes. Single uses are rows of a table that one test
 * runs, with a new world for each row. Two longer tests follow items that are used several times,
 * where the count or the tray slot has to be right between the uses as well as at the end.
 */
#include <functional>

#include "Level3Fixture.hpp"

namespace {

using namespace level3test;

struct Level3Rules : Level3Test {};

// One use of an item on a target, from a prepared scene.
struct RuleCase {
    const char* name;
    std::function<void(Level3Test&)> prepare;  // the tray, the flags, the scene
    int item;
    const char* target;
    bool accepted;                               // the rule's done flag is set
    // The index passed to use(). In a refused row it names the flag that must stay false.
    int doneFlag;
    // Compared in tray order, so a row also fixes how the remaining items move up.
    std::vector<int> trayAfter;
    std::function<void(Level3Test&)> check;
};

// Refused rows stand beside accepted ones for the same targets: item 6 on the fire is tried
// without and with open6, and item 19 on the ghost's holder with the tinderbox shut and open.
const RuleCase kCases[] = {
    {"14 on the clockwork's socket turns it", [](Level3Test& t) { t.give({14, 2}); }, 14, "baseImage.hitstobj1", true, 1, {2},
     [](Level3Test& t) {
         EXPECT_EQ(t.frameOf("baseImage.place1"), 2);
         EXPECT_FALSE(t.shown("baseImage.hitstobj1"));
     }},
    {"9 in the roost's socket stops the bats", [](Level3Test& t) { t.give({9}); }, 9, "baseImage.place2.hitstobj2", true, 2, {},
     [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.place2"), 5); }},
    {"6 on the fire without the first axe does nothing", [](Level3Test& t) { t.give({6}); }, 6, "baseImage.hitstobj3", false, 3,
     {6}, [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.place3"), 1); }},
    {"6 on the fire with the first axe lights it and the axe stays held",
     [](Level3Test& t) {
         t.give({6});
         t.lvl->open6 = true;
     },
     6, "baseImage.hitstobj3", true, 3, {},
     [](Level3Test& t) {
         // Item 6 leaves the tray, but the axe does not count as used: open6 stays set and open8
         // stays clear.
         EXPECT_EQ(t.frameOf("baseImage.place3"), 2);
         EXPECT_TRUE(t.lvl->open6);
         EXPECT_FALSE(t.lvl->open8);
     }},
    {"13 in the owl's slot", [](Level3Test& t) { t.give({13}), t.lvl->goTo("baseImage.rip2", 18); }, 13,
     "baseImage.rip2.hitstobj4", true, 4, {}, [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.rip2"), 19); }},
    {"8 in the hatch's lock", [](Level3Test& t) { t.give({8}); }, 8, "baseImage.hitstobj5", true, 5, {},
     [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.place5"), 2); }},
    {"12 in the owl's hand", [](Level3Test& t) { t.give({12}), t.lvl->goTo("baseImage.rip2", 11); }, 12,
     "baseImage.rip2.hitstobj6", true, 6, {}, [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.rip2"), 12); }},
    {"10 on the hook shows the crow game", [](Level3Test& t) { t.give({10}); }, 10, "baseImage.hitstobj7", true, 7, {},
     [](Level3Test& t) {
         EXPECT_EQ(t.frameOf("baseImage.puz3"), 2);
         EXPECT_NE(t.obj("baseImage.puz3.puzs3"), nullptr);
     }},
    {"a wrong item changes nothing", [](Level3Test& t) { t.give({9, 10}); }, 9, "baseImage.hitstobj7", false, 7, {9, 10},
     [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.puz3"), 1); }},
    {"19 on the ghost's holder while the tinderbox is shut does nothing",
     [](Level3Test& t) { t.give({4, 19}), t.lvl->goTo("baseImage.rip3", 35); }, 19, "baseImage.rip3.hitstobj20", false, 20,
     {4, 19}, [](Level3Test& t) { EXPECT_EQ(t.frameOf("baseImage.rip3"), 35); }},
    {"19 with the tinderbox open lights the candle; both leave and the tray packs",
     [](Level3Test& t) {
         t.give({2, 4, 5, 19, 9});
         // Frame 2 of the icon's inner clip is the open tinderbox that the row above lacks.
         t.lvl->goTo("storagedevice.stobj4.obj4", 2);
         t.lvl->goTo("baseImage.rip3", 35);
     },
     19, "baseImage.rip3.hitstobj20", true, 20, {2, 5, 9},
     [](Level3Test& t) {
         // A lower bound, since the clip may already have moved on from 36.
         EXPECT_GE(t.frameOf("baseImage.rip3"), 36);
         // Slots count from 1. Item 9 starts in slot 5 and moves to 3 when 4 and 19 leave.
         EXPECT_EQ(t.lvl->tray().slotOf(9), 3);
     }},
    {"crystals not all found do nothing, even after the ghost",
     [](Level3Test& t) {
         // Two of the three crystals, with the ghost's flag set, so the missing third is what
         // refuses the use.
         t.whole(16, {"thing14", "thing15"});
         t.lvl->use(20) = true;
     },
     16, "baseImage.hitstobj10", false, 10, {16}, [](Level3Test& t) { EXPECT_EQ(t.count(16), "2"); }},
    {"5 on the book's clasp", [](Level3Test& t) { t.give({1, 5}); }, 5, "panel1.hitstobj22", true, 22, {1},
     [](Level3Test& t) {
         EXPECT_EQ(t.frameOf("panel1.objj"), 2);
         EXPECT_FALSE(t.shown("panel1.hitstobj22"));
     }},
};

TEST_F(Level3Rules, EachRowActsOnItsOwnTargetWithItsOwnItemAndCondition) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new world per row keeps flags, frames and tray of one row out of the next.
        Level3World t;
        ASSERT_NE(t.lvl, nullptr);
        c.prepare(t);
        // The outcome is read from the done flag, the tray and the hold below, not from this call.
        t.use(c.item, c.target);
        EXPECT_EQ(t.lvl->use(c.doneFlag), c.accepted);
        EXPECT_EQ(t.trayItems(), c.trayAfter);
        EXPECT_EQ(t.lvl->dummy(), 0) << "the hold ends whatever came of it";
        c.check(t);
    }
}

TEST_F(Level3Rules, MoonstonesLightTheBoxMarksOneByOneAndTheFourthOpensIt) {
    // The four finds make one tray item that carries a count.
    whole(18, {"thing5", "thing6", "thing7", "thing8"});
    EXPECT_EQ(count(18), "4");
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        use(18, "baseImage.hitstobj8");
        // After the first use the count reads 3 and s1 is lit; after the third it reads 1 and s3
        // is lit. The target has to stay for the fourth.
        EXPECT_EQ(count(18), std::to_string(4 - i));
        EXPECT_DOUBLE_EQ(obj("baseImage.place8.box.s" + std::to_string(i))->alpha(), 1);
        EXPECT_TRUE(shown("baseImage.hitstobj8"));
        EXPECT_FALSE(lvl->use(8));
    }
    use(18, "baseImage.hitstobj8");
    EXPECT_TRUE(lvl->use(8));
    EXPECT_FALSE(shown("baseImage.hitstobj8"));
    EXPECT_EQ(frameOf("baseImage.place8"), 2);
    EXPECT_TRUE(trayItems().empty());
}

TEST_F(Level3Rules, TheLanternGoesFromBatToBatHiddenWithItsSlotKeptAndLeavesAtTheFourth) {
    // The lantern takes slot 1 and item 3 slot 2, so item 3 shows whether the tray has packed.
    give({15, 3});
    whole(17, {"thing12", "thing13", "thing14", "thing15"});
    lvl->goTo("baseImage.place2", 18);
    for (int bat = 1; bat <= 4; ++bat) {
        SCOPED_TRACE(bat);
        std::string b = "baseImage.place2.bat" + std::to_string(bat);
        // Bat 1 has targets 12 and 13, bat 4 has 18 and 19: the lantern goes on the even one and
        // item 17 on the odd one after it.
        int first = 10 + 2 * bat;
        use(15, b + ".hitstobj" + std::to_string(first));
        EXPECT_EQ(frameOf(b), 2);
        EXPECT_FALSE(shown("storagedevice.stobj15"));
        if (bat < 4) {
            EXPECT_EQ(lvl->tray().slotOf(15), 1) << "hidden, its slot kept: nothing packs";
        } else {
            EXPECT_EQ(lvl->tray().slotOf(15), 0) << "the fourth bat's use frees it";
            EXPECT_EQ(lvl->tray().slotOf(3), 1);
        }
        use(17, b + ".hitstobj" + std::to_string(first + 1));
        EXPECT_EQ(frameOf(b), 3);
        EXPECT_TRUE(shown("panel_stop_mc"));
        // The bat eats behind the blocker, and the lantern's icon may come back only after that.
        stage.advanceBy(1300);
        EXPECT_FALSE(shown("panel_stop_mc"));
        EXPECT_EQ(shown("storagedevice.stobj15"), bat < 4) << "back after its bat has eaten, until the last";
        // Bats 1 to 4 leave thing5 to thing8, the same names that make up item 18 in the moonstone
        // test.
        EXPECT_NE(obj(b + ".thing" + std::to_string(4 + bat)), nullptr);
    }
    EXPECT_EQ(trayItems(), std::vector<int>{3});
}

}  // namespace
