/*
 * Checks how items are selected, marked and removed. Pressing an icon sets a flag, puts a
 * highlight on icon and slot and records the icon as the current one, and leaving a room or page
 * undoes the flag. Removal is a second path: scenes set numbered requests, and moveinventory()
 * carries out those whose conditions are met and leaves the others waiting. The last test takes
 * items from their rooms and sees that they stay taken.
 */
#include <string>
#include <vector>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

// Collects the set selection flags in rising order, so that a test can see a second flag left on
// by mistake.
std::vector<int> selected(const level1& l) {
    std::vector<int> on;
    for (int k = 1; k <= level1game::kItems; ++k)
        if (l.h(k)) on.push_back(k);
    return on;
}

// Three items are held from the start, so a test can press one and see that the others are left
// alone. They are 3, 5 and 12, the last being the one without a flag.
struct Level1Selection : Level1Test {
    level1* l = nullptr;
    void SetUp() override {
        l = enterLevel();
        for (int n : {3, 5, 12}) take(n);
    }
    DisplayObject* icon(int n) { return in("inventory.obj" + std::to_string(n)); }
    // Goes from item to slot through the tray, because a slot's number depends on the order of
    // taking and not on the item.
    DisplayObject* slotOf(int n) { return in("inventory.pos" + std::to_string(l->tray().slotOf(n))); }
    // The whole list is compared, so a second filter left on the clip fails the check as well.
    static bool has(DisplayObject* o, const GlowFilter& g) { return o->filters() == std::vector<GlowFilter>{g}; }
};

// Choosing item 5 has to clear both the flag and the two highlights of item 3.
TEST_F(Level1Selection, PressingAnIconSelectsThatItemAlone) {
    selectItem(3);
    EXPECT_EQ(selected(*l), std::vector<int>{3});
    selectItem(5);
    EXPECT_EQ(selected(*l), std::vector<int>{5});
    EXPECT_TRUE(has(icon(5), level1::kGlow));
    EXPECT_TRUE(has(slotOf(5), level1::kGlow1));
    EXPECT_TRUE(icon(3)->filters().empty());
    EXPECT_TRUE(slotOf(3)->filters().empty());
    EXPECT_EQ(l->dummyObjMc(), icon(5));

    selectItem(5);  // no unselect by a second press
    EXPECT_EQ(selected(*l), std::vector<int>{5});
    EXPECT_TRUE(has(icon(5), level1::kGlow));
}

// Pressing item 12 still clears the flag of item 3 and makes its own icon the current one, so no
// set flag does not mean that nothing was pressed.
TEST_F(Level1Selection, TheColourPanelItemHasNoSelectionFlag) {
    selectItem(3);
    selectItem(12);
    EXPECT_TRUE(selected(*l).empty());
    EXPECT_TRUE(has(icon(12), level1::kGlow));
    EXPECT_EQ(l->dummyObjMc(), icon(12));
}

TEST_F(Level1Selection, LeavingARoomDropsTheSelectionAndLeavesAFaintMark) {
    zone(2);
    selectItem(5);
    back();
    EXPECT_TRUE(selected(*l).empty());
    EXPECT_TRUE(has(icon(5), level1::kGlowvar));
    EXPECT_EQ(icon(5)->alpha(), 1);
    EXPECT_TRUE(has(slotOf(5), level1::kGlow1)) << "the slot keeps its highlight until the next glowfun";
    // Clears the faint mark and the slot's highlight together, which leaving the room did not do.
    l->glowfun();
    EXPECT_TRUE(icon(5)->filters().empty());
    EXPECT_TRUE(slotOf(5)->filters().empty());

    // Switching pages does the same.
    selectItem(3);
    tap("backbutton");
    EXPECT_TRUE(selected(*l).empty());
    EXPECT_TRUE(has(icon(3), level1::kGlowvar));
}

// There is no current icon yet, so leaving must cope with that and mark none of the held ones.
TEST_F(Level1Selection, LeavingBeforeAnyIconWasPressedMarksNothing) {
    zone(2);
    back();
    for (int n : {3, 5, 12}) EXPECT_TRUE(icon(n)->filters().empty()) << n;
}

// The removal requests, one table row at a time: which requests and flags a case sets,
// and what is left in the tray after `moveinventory`.
TEST_F(Level1Selection, RemovalRequestsTakeTheirItemsOutOnlyWhenComplete) {
    struct Case {
        const char* what;
        std::vector<int> held;
        std::vector<int> requests;
        std::vector<int> progress;
        std::vector<int> left;
        std::vector<int> pending;
    };
    // Request 16 also needs flags. With 31, 32 and 34 it still waits, and adding 35 lets it
    // through.
    const Case cases[] = {
        {"item 1", {1, 2}, {1}, {}, {2}, {}},
        {"one use of item 3", {2, 3, 4}, {2}, {}, {2, 3, 4}, {2}},
        {"the other use of item 3", {2, 3, 4}, {3}, {}, {2, 3, 4}, {3}},
        {"both uses of item 3", {2, 3, 4}, {2, 3}, {}, {2, 4}, {}},
        {"item 16 before the brackets' steps", {16, 17}, {16}, {31, 32, 34}, {16, 17}, {16}},
        {"item 16 after both brackets", {16, 17}, {16}, {31, 32, 34, 35}, {17}, {}},
        {"mi14 takes item 10, mi13 item 11", {10, 11, 12}, {14, 13}, {}, {12}, {}},
        {"mi18 takes item 14, mi11 item 12", {12, 13, 14}, {18, 11}, {}, {13}, {}},
        {"a request for an item not held", {5}, {1}, {}, {5}, {}},
    };
    for (const auto& c : cases) {
        // Each row needs a new level, as requests and flags left by one row would change the next.
        l = enterLevel();
        for (int n : c.held) take(n);
        for (int q : c.requests) l->mi(q) = true;
        for (int f : c.progress) l->ph(f) = true;
        l->moveinventory();
        EXPECT_EQ(trayItems(), c.left) << c.what;
        std::vector<int> pending;
        for (int q = 1; q <= level1game::kRequests; ++q)
            if (l->mi(q)) pending.push_back(q);
        EXPECT_EQ(pending, c.pending) << c.what;
        for (int n : c.held) {
            bool kept = std::find(c.left.begin(), c.left.end(), n) != c.left.end();
            EXPECT_EQ(icon(n)->visible(), kept) << c.what << ": icon " << n;
        }
    }
}

// Setting the missing flag removes nothing by itself; the next moveinventory() does. The request
// set in the same call is for an item not held and must not get in the way.
TEST_F(Level1Selection, AWaitingRequestIsCarriedOutAtTheNextCallOnceItsFlagsAreSet) {
    take(16);
    l->mi(16) = true;
    l->ph(31) = l->ph(32) = l->ph(34) = true;
    l->moveinventory();
    EXPECT_TRUE(l->tray().holds(16));
    l->ph(35) = true;
    l->mi(1) = true;  // an unrelated request in the same call
    l->moveinventory();
    EXPECT_FALSE(l->tray().holds(16));
    EXPECT_EQ(trayItems(), (std::vector<int>{3, 5, 12}));
}

TEST_F(Level1Selection, ARoomOffersItsItemUntilItIsTaken) {
    struct Case {
        int page;
        int zone;
        int item;
    };
    // The first row has to be a zone that is open in the dark. The flags are set while "pg1" is
    // already shown, and coming back from this first room is what lights it for the rows after it.
    const Case cases[] = {{1, 2, 1}, {1, 4, 6}, {1, 5, 7}, {1, 6, 5}, {2, 7, 8}, {2, 9, 3}, {2, 10, 9}};
    l = enterLevel();
    l->ph(4) = l->ph(6) = l->ph(8) = true;
    for (const auto& c : cases) {
        if (c.page == 2) tap("backbutton");
        zone(c.zone);
        std::string pick = "object" + std::to_string(c.item);
        ASSERT_TRUE(in(pick)->visible()) << pick;
        tap(pick);
        EXPECT_TRUE(l->n(c.item)) << pick;
        EXPECT_TRUE(l->tray().holds(c.item)) << pick;
        back();
        // Returns to "pg1", where every row expects to begin.
        if (c.page == 2) tap("pre_btn");
    }
    l->ph(4) = true;
    zone(2);
    EXPECT_FALSE(in("object1")->visible()) << "taken items stay gone";
    back();
    tap("backbutton");
    zone(9);
    // Visiting "s8" sets this flag, one of the four the cuff needs.
    EXPECT_TRUE(l->ph(19)) << "\"s8\" shown";
}

}  // namespace
