/*
 * Checks how level 2 comes up, counts its seconds, and is left and entered again. The tests move
 * the stage clock by hand, so the milliseconds passed decide whether the level is just built,
 * started, or partway through a timed step. The seconds live in the shell and outlast a level,
 * while flags, tray and clips belong to one level object and must come up fresh with the next.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

TEST_F(Level2Test, TheStartHidesWhatMustNotShowAndLeavesTheTrayEmpty) {
    level2* l = enterLevel();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->gamestart());
    // This list and the next together cover zones 1 to 15, so a zone that changes sides fails
    // here.
    for (int z : {1, 2, 3, 7, 8, 9, 10, 11}) EXPECT_TRUE(shown("hit" + std::to_string(z))) << z;
    for (int z : {4, 5, 6, 12, 13, 14, 15}) EXPECT_FALSE(shown("hit" + std::to_string(z))) << z;
    for (const char* hidden : {"axee", "back_btn", "stop_mc", "panel_stop_mc"}) EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(obj("ophide")->visible());
    EXPECT_TRUE(trayItems().empty());
    for (const char* arrow : {"next_inv", "prev_inv"}) EXPECT_DOUBLE_EQ(in(arrow)->alpha(), 0.58) << arrow;
    EXPECT_TRUE(shown("nhit"));
    EXPECT_TRUE(shown("phit"));
    EXPECT_DOUBLE_EQ(l->sx(), 1);
    EXPECT_DOUBLE_EQ(l->sy(), 1);
}

TEST_F(Level2Test, TheLevelCountsItsSecondsFromItsStart) {
    enterLevel(20);  // built 10 ms after the screen, started 10 ms later
    // Compared as a difference, so whatever was counted during the entry does not matter.
    int before = shell->timeCount(2);
    stage.advanceBy(3000);
    EXPECT_EQ(shell->timeCount(2), before + 3);
}

TEST_F(Level2Test, AZonePressedBeforeTheStartDoesNotZoom) {
    toTitle();
    registerLevel2(stage, levelServices);
    shell->lev = 2;
    shell->showScreen("addlevel");
    // 15 ms falls between the build at 10 ms and the start at 20 ms.
    stage.advanceBy(15);  // built, not yet started
    ASSERT_NE(lvl(), nullptr);
    ASSERT_FALSE(lvl()->gamestart());
    tap("hit3");
    EXPECT_FALSE(lvl()->zoomvar());
    // The start happens within this second, and a zoom kept from the early press would show in the
    // picture's scale.
    stage.advanceBy(1000);
    EXPECT_DOUBLE_EQ(in("baseImage")->scaleX(), 1);
    // The overview was read before any zone could move the picture.
    zoom(3);
    back();
    EXPECT_DOUBLE_EQ(in("baseImage")->scaleX(), 1);
    EXPECT_DOUBLE_EQ(in("baseImage")->x(), 0);
}

TEST_F(Level2Test, EnteringAgainStartsAFreshLevelWhileTheSecondsGoOn) {
    level2* first = enterLevel();
    give({13});
    first->open1 = true;
    stage.advanceBy(2000);
    int seconds = shell->timeCount(2);
    shell->showScreen("levelpage");
    shell->showScreen("addlevel");
    stage.advanceBy(100);
    level2* second = lvl();
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->open1);
    EXPECT_TRUE(trayItems().empty());
    stage.advanceBy(1000);
    // The count goes on from the old value: 100 ms and then 1000 ms after the entry add one
    // second.
    EXPECT_EQ(shell->timeCount(2), seconds + 1);
}

TEST_F(Level2Test, NothingOfALeftLevelReachesTheNextOne) {
    level2* first = enterLevel();
    give({13});
    zoom(10);
    use(13, "baseImage.hitstobj1");  // place1 steps for 1200 ms behind the blocker
    shell->showScreen("levelpage");
    shell->showScreen("addlevel");
    stage.advanceBy(100);
    level2* second = lvl();
    ASSERT_NE(second, first);
    second->goTo("baseImage.cover", 3);  // a run of the new level
    EXPECT_TRUE(shown("panel_stop_mc"));
    stage.advanceBy(800);
    // The old level's last step would have lifted the blocker by now.
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_EQ(frameOf("baseImage.place1"), 1);
    // The new level's own run lifts the blocker, between 800 and 1000 ms after its goTo.
    stage.advanceBy(200);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_EQ(shell->bgClip.get(), second);
}

}  // namespace
