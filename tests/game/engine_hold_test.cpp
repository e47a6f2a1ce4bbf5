/*
 * Tests how a tray item is held: selecting its icon makes it the held item and lights the icon
 * with its slot, and a press on a target ends the hold. The tests that use the tray call
 * enterLevel first, then give to fill slots in order, then select. The rest of the cases cover
 * absent items and numbers out of range, which must leave the tray as it was.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct HeldItem : Level2Test {
    bool lit(const std::string& path) { return !in(path)->filters().empty(); }
};

TEST_F(HeldItem, OnlyTheIconPressedLastAndItsSlotGlowAndItStaysHeldWhenPressedAgain) {
    enterLevel();
    give({13, 15, 14});
    select(13);
    // Item 15 was given second, so it lies in pos2; selecting it has to clear both glows of item
    // 13 in pos1.
    select(15);
    EXPECT_EQ(lvl()->dummy(), 15);
    EXPECT_FALSE(lit("storagedevice.stobj13"));
    EXPECT_FALSE(lit("storagedevice.pos1"));
    EXPECT_TRUE(lit("storagedevice.stobj15"));
    EXPECT_TRUE(lit("storagedevice.pos2"));
    EXPECT_EQ(in("storagedevice.stobj15")->filters()[0], lvl()->hold().config().iconGlow);
    EXPECT_EQ(in("storagedevice.pos2")->filters()[0], lvl()->hold().config().slotGlow);
    select(15);
    EXPECT_EQ(lvl()->dummy(), 15);
    EXPECT_TRUE(lit("storagedevice.stobj15"));
}

TEST_F(HeldItem, TheGlowsAreTheEnginesTwoWhiteGlows) {
    engine::HoldConfig c = engine::holdFor(2);
    EXPECT_EQ(c.iconGlow, (GlowFilter{.color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4}));
    EXPECT_EQ(c.slotGlow, (GlowFilter{.color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5}));
    EXPECT_FALSE(engine::holdFor(5).lightsSlot);
    EXPECT_EQ(engine::holdFor(6).target, "hitobj");
}

TEST_F(HeldItem, AnIconOfAnItemNotInTheTrayTakesNoPress) {
    enterLevel();
    // Pressed where it rests, out of the tray, as a stray touch could.
    lvl()->hold().select(8);
    // A held number of 0 means that nothing is held.
    EXPECT_EQ(lvl()->dummy(), 0);
    EXPECT_TRUE(in("storagedevice.stobj8")->filters().empty());
    // An item that owns a panel does not open it either.
    lvl()->hold().select(4);
    EXPECT_FALSE(lvl()->panelvar1());
}

TEST_F(HeldItem, RemovingAnItemNotInTheTrayChangesNothing) {
    enterLevel();
    give({13, 15});
    EXPECT_FALSE(lvl()->tray().remove(6));
    EXPECT_FALSE(lvl()->tray().remove(0));
    EXPECT_FALSE(lvl()->tray().remove(99));
    EXPECT_EQ(trayItems(), (std::vector<int>{13, 15}));
    lvl()->freefun3();  // item 2 is not there
    EXPECT_EQ(trayItems(), (std::vector<int>{13, 15}));
}

TEST_F(HeldItem, NumbersCutFromNamesAreCheckedBeforeTheyIndexAnything) {
    enterLevel();
    engine::Hold& hold = lvl()->hold();
    // Only 1 to 10 pass, so 0 and 11 test both edges. The others have no number, a trailing letter
    // or a wrong prefix.
    for (const char* bad : {"hitstobj", "hitstobj0", "hitstobj11", "hitstobjx", "hitstobj3a", "hitstob3"})
        EXPECT_FALSE(hold.targetOf(bad).has_value()) << bad;
    EXPECT_EQ(hold.targetOf("hitstobj10"), 10);
    // A target press from a clip with an odd name ends the hold and changes nothing.
    give({13});
    select(13);
    // The event keeps only a raw pointer, so this local owner has to outlive the hitobject call.
    auto odd = std::make_shared<Clip>();
    odd->setName("hitstobj99");
    Event e;
    e.currentTarget = odd.get();
    lvl()->hitobject(e);
    EXPECT_EQ(lvl()->dummy(), 0);
    EXPECT_EQ(trayItems(), std::vector<int>{13});
}

}  // namespace
