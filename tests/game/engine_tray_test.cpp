/*
 * Runs the inventory tray on a small stage built in code: items are added, removed and paged, then
 * the tests read both the tray's slot records and the clips on the stage. make() builds a fresh
 * level for its tray, so arrow and icon state from an earlier case cannot leak in. order() is the
 * shared check: it walks the slots and fails where slot records, icon records and clip positions
 * disagree. The arrow presses go through the stage, so they also depend on which clip lies on top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Draws.hpp"
#include "Found.hpp"
#include "Press.hpp"
#include "levels/engine/Tray.hpp"
#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using namespace stage;
using gametest::at;
using engine::Tray;
using engine::TrayConfig;

// A level with a tray of 30 slots (home k at (100 k, 10)), 40 icons resting out of view,
// and the two arrows with their covers laid over them.
struct TrayTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    ClipPtr level;

    TrayTest() {
        symbols.define("square", 1, {box("", {0, 0, 60, 60}, Color::rgb(0x886644))});
        std::vector<Placement> kids;
        for (int k = 1; k <= 30; ++k) kids.push_back(at(instance("square", "pos" + std::to_string(k)), 100 * k, 10));
        // No slot stands at -500, so an icon still there was never placed; the full-tray test
        // relies on this.
        for (int n = 1; n <= 40; ++n) kids.push_back(at(instance("square", "obj" + std::to_string(n)), -500, -500));
        symbols.define("tray", 1, kids);
        // Child order matters: the covers come after the arrows at the same spots, so a visible
        // cover lies on top and gets the press.
        symbols.define("level", 1,
            {at(instance("tray", "inventory"), 0, 700), at(instance("square", "next_inv"), 1200, 100),
             at(instance("square", "prev_inv"), 1100, 100), at(instance("square", "next_hit"), 1200, 100),
             at(instance("square", "prev_hit"), 1100, 100)});
        stage.setSymbols(&symbols);
        rebuild();
    }

    // A tray works on the level it was built with, so one made before this call no longer matches
    // what obj() looks up.
    void rebuild() {
        level = std::dynamic_pointer_cast<Clip>(stage.build("level"));
        stage.setRoot(level);
        stage.settle();
    }

    // Tests that add items numbered above 17 must raise the item count, as those passing 40 do.
    std::unique_ptr<Tray> make(int items = 17, int lastPage = 3) {
        TrayConfig c = engine::trayFor(1);
        c.items = items;
        c.lastPage = lastPage;
        rebuild();
        auto t = std::make_unique<Tray>(*level, c);
        t->start();
        return t;
    }

    gametest::Found<DisplayObject> obj(const std::string& path) { return gametest::found(level->find(path), path); }

    // The items slot by slot from slot 1, checking that every taken slot's icon names it
    // and stands on it, and that no slot after the last item is taken.
    std::vector<int> order(const Tray& t) {
        std::vector<int> items;
        // Once an empty slot is seen, a later taken one is a failure, because taken slots must
        // stay packed from slot 1.
        bool gap = false;
        for (int k = 1; k <= engine::kSlots; ++k) {
            const auto& s = t.slot(k);
            // The free field is 1 for a taken slot and 0 for an empty one, the reverse of what its
            // name suggests.
            EXPECT_EQ(s.free == 1, s.item != 0) << "slot " << k;
            if (s.free == 0) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << "slot " << k << " taken after an empty one";
            EXPECT_EQ(t.icon(s.item).refid, k);
            DisplayObject* icon = obj("inventory.obj" + std::to_string(s.item));
            DisplayObject* slot = obj("inventory.pos" + std::to_string(k));
            // Comparing with the slot clip instead of fixed numbers keeps the check valid on every
            // page, for parked slots too.
            EXPECT_EQ(icon->x(), slot->x()) << "item " << s.item;
            EXPECT_EQ(icon->y(), slot->y()) << "item " << s.item;
            items.push_back(s.item);
        }
        return items;
    }

    // A failed ASSERT returns from fill() alone; the calling test goes on.
    static void fill(Tray& t, int from, int to) {
        for (int n = from; n <= to; ++n) ASSERT_TRUE(t.add(n)) << n;
    }

    // Lit needs both halves: full alpha and a hidden cover. An arrow at 0.5 or 0.58 counts as
    // unlit.
    bool lit(const std::string& arrow, const std::string& cover) {
        return obj(arrow)->alpha() == 1 && !obj(cover)->visible();
    }

    void pressAt(const std::string& path) { gametest::pressMiddle(stage, *obj(path)); }
};

// With eight held and 1, 8, 4 removed: 2 to 8 close up into slots 1 to 7, then 8 leaves the end
// with nothing behind it, then 5, 6 and 7 each step down over 4, giving 2, 3, 5, 6, 7.
TEST_F(TrayTest, ARemovalPacksTheItemsBehindItTowardSlotOne) {
    struct Case {
        int held;
        std::vector<int> removed;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {4, {1}, {2, 3, 4}},
        {4, {4}, {1, 2, 3}},
        {8, {3}, {1, 2, 4, 5, 6, 7, 8}},
        {8, {6}, {1, 2, 3, 4, 5, 7, 8}},
        {8, {1, 8, 4}, {2, 3, 5, 6, 7}},
        {3, {2, 1, 3}, {}},
    };
    for (const auto& c : cases) {
        auto tray = make();
        Tray& t = *tray;
        fill(t, 1, c.held);
        for (int n : c.removed) {
            EXPECT_TRUE(t.remove(n));
            EXPECT_FALSE(obj("inventory.obj" + std::to_string(n))->visible());
        }
        EXPECT_EQ(order(t), c.expected) << c.held << " held";
    }
}

TEST_F(TrayTest, AFullTrayGivesNoSlotAndStaysIntact) {
    auto tray = make(40, 3);
    Tray& t = *tray;
    fill(t, 1, 30);
    // Slots count from 1, so 0 can stand for no free slot.
    EXPECT_EQ(t.getfreespace(), 0);
    EXPECT_FALSE(t.add(31));
    EXPECT_FALSE(t.holds(31));
    EXPECT_EQ(obj("inventory.obj31")->x(), -500);
    std::vector<int> all;
    for (int n = 1; n <= 30; ++n) all.push_back(n);
    // With no empty slot there is nothing to close up, so the order must come out unchanged.
    t.move_inv();
    EXPECT_EQ(order(t), all);
    // The last slot frees and fills again.
    EXPECT_TRUE(t.remove(30));
    EXPECT_TRUE(t.add(31));
    EXPECT_EQ(t.slotOf(31), 30);
}

TEST_F(TrayTest, RemovingAnItemNotInTheTrayChangesNothing) {
    auto tray = make();
    Tray& t = *tray;
    fill(t, 1, 3);
    EXPECT_TRUE(t.remove(2));
    // Item 3 now sits in item 2's old slot: a second removal of 2 must not free it.
    EXPECT_FALSE(t.remove(2));
    EXPECT_FALSE(t.remove(9));   // never taken
    EXPECT_FALSE(t.remove(0));
    EXPECT_FALSE(t.remove(99));  // no such item
    EXPECT_EQ(order(t), (std::vector<int>{1, 3}));
    EXPECT_TRUE(obj("inventory.obj3")->visible());
    EXPECT_FALSE(t.add(3)) << "an item holds one slot only";
}

TEST_F(TrayTest, SlotFieldsAreReadByTheSlotClipAndTheLevelsFieldName) {
    // The sixth level's settings are used for their field name, but the tray name is replaced
    // because the fixture's level has its tray under "inventory".
    TrayConfig c = engine::trayFor(6);
    c.tray = "inventory";
    Tray t(*level, c);
    t.start();
    ASSERT_TRUE(t.add(4));
    const engine::Slot* s = t.slotFor(*obj("inventory.pos1"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->item, 4);
    // The icon stands exactly on slot 1, yet the lookup goes by clip and not by position.
    EXPECT_EQ(t.slotFor(*obj("inventory.obj4")), nullptr);
    EXPECT_EQ(t.field(1, "objId"), 4);
    EXPECT_EQ(t.field(1, "free"), 1);
    // A field name that these settings do not use reads as -1, even though the slot is taken.
    EXPECT_EQ(t.field(1, "objectId"), -1);
    EXPECT_EQ(t.xpos(3), 300);
}

// Page 0 shows slots 1 to 5, so slot 6 decides whether the arrow is lit.
TEST_F(TrayTest, TheNextArrowFollowsTheFirstSlotOfTheNextPage) {
    auto tray = make();
    Tray& t = *tray;
    obj("next_inv")->setAlpha(0.5);
    fill(t, 1, 5);
    EXPECT_FALSE(lit("next_inv", "next_hit")) << "five items fit page 0";
    ASSERT_TRUE(t.add(6));
    EXPECT_TRUE(lit("next_inv", "next_hit"));
    // Item 6 moves down into slot 5, which empties slot 6 and leaves the next page with nothing to
    // show.
    t.remove(2);
    EXPECT_FALSE(lit("next_inv", "next_hit"));
    EXPECT_EQ(obj("next_inv")->alpha(), 0.5);
    EXPECT_TRUE(obj("next_hit")->visible());
}

// Page p shows slots 5p + 1 to 5p + 5, and the next arrow is lit when slot 5p + 6 is taken and p
// is below the last page. On page 2 that is slot 16, so sixteen items light it and fifteen do not.
TEST_F(TrayTest, PagingLaysOutTheSlotsAndSetsBothArrows) {
    struct Case {
        const char* name;
        int held;
        std::vector<char> moves;  // 'n' on, 'p' back
        int page;
        bool nextLit;
        // The dimmed value depends on the way to the page: an unlit page 2 has 0.58 when reached
        // by next and 0.5 when reached by back.
        double nextAlpha;
        bool prevLit;
    };
    const Case cases[] = {
        {"page 1 with eleven", 11, {'n'}, 1, true, 1, true},
        {"page 1 with ten", 10, {'n'}, 1, false, 0.5, true},
        {"page 2 by next with sixteen", 16, {'n', 'n'}, 2, true, 1, true},
        {"page 2 by next with fifteen", 15, {'n', 'n'}, 2, false, 0.58, true},
        {"page 2 by back with fifteen", 15, {'n', 'n', 'n', 'p'}, 2, false, 0.5, true},
        {"page 3 always covered", 30, {'n', 'n', 'n'}, 3, false, 0.58, true},
        {"never past page 3", 30, {'n', 'n', 'n', 'n'}, 3, false, 0.58, true},
        {"back to page 0", 7, {'n', 'p'}, 0, true, 1, false},
        {"back from page 0 does nothing", 7, {'p'}, 0, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tray = make(40, 3);
        Tray& t = *tray;
        fill(t, 1, c.held);
        for (char m : c.moves) m == 'n' ? t.pageOn() : t.pageBack();
        EXPECT_EQ(t.scount1(), c.page);
        EXPECT_EQ(lit("next_inv", "next_hit"), c.nextLit);
        EXPECT_DOUBLE_EQ(obj("next_inv")->alpha(), c.nextAlpha);
        EXPECT_EQ(lit("prev_inv", "prev_hit"), c.prevLit);
        // Slots before the page are parked, the page's five stand in the window.
        for (int k = 1; k <= 30; ++k) {
            DisplayObject* s = obj("inventory.pos" + std::to_string(k));
            // On page 2, slots 1 to 10 are parked at one point above the view and slot 11 stands
            // at 100 * (11 - 10) = 100; slots past the window run on to the right.
            if (k <= 5 * c.page) {
                EXPECT_EQ(s->x(), 0.45) << k;
                EXPECT_EQ(s->y(), -428.6) << k;
            } else {
                EXPECT_EQ(s->x(), 100 * (k - 5 * c.page)) << k;
            }
        }
        // Called for the checks inside it; the returned list is not needed.
        order(t);
    }
}

// Item 21 is the first of page 4 (5 * 3 + 6 = 21), so page 3 lights the arrow once the last page
// is 4. A further step on from page 4 must leave the page number alone.
TEST_F(TrayTest, ALaterLastPageLetsTheNextArrowLightOnPageThree) {
    auto tray = make(40, 4);
    Tray& t = *tray;
    fill(t, 1, 21);
    for (int i = 0; i < 3; ++i) t.pageOn();
    EXPECT_TRUE(lit("next_inv", "next_hit"));
    t.pageOn();
    EXPECT_EQ(t.scount1(), 4);
    EXPECT_FALSE(lit("next_inv", "next_hit"));
    t.pageOn();
    EXPECT_EQ(t.scount1(), 4);
    t.pageBack();
    EXPECT_TRUE(lit("next_inv", "next_hit"));
}

// Slots 6 to 10 are in view. Removing item 3 moves items 4 to 11 down by one: 6 lands in parked
// slot 5, 7 takes the first place in view at x 100, and slot 11 empties, which puts out the next
// arrow.
TEST_F(TrayTest, UsingAnItemOnPageOneParksTheItemThatMovesIntoSlotFive) {
    auto tray = make();
    Tray& t = *tray;
    fill(t, 1, 11);
    t.pageOn();
    EXPECT_TRUE(lit("next_inv", "next_hit"));
    t.remove(3);
    EXPECT_FALSE(lit("next_inv", "next_hit"));
    EXPECT_EQ(t.slotOf(6), 5);
    EXPECT_EQ(obj("inventory.obj6")->x(), 0.45);
    EXPECT_EQ(obj("inventory.obj7")->x(), 100);
    order(t);
}

TEST_F(TrayTest, AnItemPlacedIntoAParkedSlotShowsOnlyAfterPagingBack) {
    auto tray = make();
    Tray& t = *tray;
    fill(t, 1, 6);
    t.pageOn();
    t.remove(1);
    // Slot 5 is now the first empty one, and on page 1 it is parked, so item 7 must be parked with
    // it.
    t.remove(2);  // slots 1 to 4 hold items 3 to 6
    ASSERT_TRUE(t.add(7));
    EXPECT_EQ(t.slotOf(7), 5);
    EXPECT_EQ(obj("inventory.obj7")->x(), 0.45);
    EXPECT_EQ(obj("inventory.obj7")->y(), -428.6);
    t.pageBack();
    EXPECT_EQ(obj("inventory.obj7")->x(), 500);
    EXPECT_EQ(obj("inventory.obj7")->y(), 10);
    EXPECT_EQ(order(t), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(TrayTest, ACoveredArrowTakesNoPress) {
    auto tray = make();
    Tray& t = *tray;
    // Wiring must not add up: with two handlers in place, a single press would turn two pages.
    t.wireArrows();
    t.wireArrows();  // wired again at a room entry
    fill(t, 1, 5);
    pressAt("next_inv");
    EXPECT_EQ(t.scount1(), 0) << "the cover takes the press";
    t.add(6);
    pressAt("next_inv");
    EXPECT_EQ(t.scount1(), 1) << "one page for one press";
    pressAt("prev_inv");
    EXPECT_EQ(t.scount1(), 0);
}

TEST_F(TrayTest, StorageTraysStartDimmedAndCovered) {
    level->addChild(std::dynamic_pointer_cast<Clip>(stage.build("tray")));
    // The new child is taken to be the last one, so it is named straight after it is added. The
    // fourth level's settings look for these names.
    level->childAt(level->numChildren() - 1)->setName("storagedevice");
    level->addChild(stage.build("square"));
    level->childAt(level->numChildren() - 1)->setName("nhit");
    level->addChild(stage.build("square"));
    level->childAt(level->numChildren() - 1)->setName("phit");
    // Hidden beforehand, so finding it visible later proves that start() puts the cover back.
    level->child("nhit")->setVisible(false);
    Tray t(*level, engine::trayFor(4));
    t.start();
    EXPECT_DOUBLE_EQ(obj("next_inv")->alpha(), 0.58);
    EXPECT_DOUBLE_EQ(obj("prev_inv")->alpha(), 0.58);
    EXPECT_TRUE(obj("nhit")->visible());
    EXPECT_TRUE(obj("phit")->visible());
}

}  // namespace
