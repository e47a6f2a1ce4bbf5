/*
 * Tests the panels that some tray items open. Selecting such an icon slides its panel in and
 * blocks the scene; the close button slides it out, and a rule then decides whether the icon
 * returns or the item leaves the tray. The open and close helpers wait until a slide has ended, so
 * tests of what happens during a slide or a step run call select, tap or the panels object
 * directly.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct Panels : Level2Test {
    void open(int item) {
        select(item);
        // Long enough for the slide to end: after 520 ms panel 4 rests at x 573.
        stage.advanceBy(520);
    }
    void close(int item) {
        tap("panel" + std::to_string(item) + ".close" + std::to_string(item));
        stage.advanceBy(520);
    }
    Point at(const std::string& path) { return {in(path)->x(), in(path)->y()}; }
};

TEST_F(Panels, OpeningSlidesThePanelInBlocksTheSceneAndHoldsNothing) {
    enterLevel();
    give({4});
    select(4);
    // The panel starts at x 1899, rests at 573 and leaves to -1037, so it goes out on the side
    // opposite to where it came in. It stays visible there, so visibility doesn't tell whether a
    // panel is open.
    EXPECT_DOUBLE_EQ(at("panel4").x, 1899);
    EXPECT_TRUE(obj("ophide")->visible());
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(lvl()->panelvar1());
    EXPECT_EQ(lvl()->dummy(), 0);
    EXPECT_FALSE(shown("storagedevice.stobj4"));
    EXPECT_FALSE(in("storagedevice.pos1")->filters().empty());
    stage.advanceBy(520);
    EXPECT_DOUBLE_EQ(at("panel4").x, 573);
    EXPECT_DOUBLE_EQ(at("panel4").y, 337);
    // The press aimed at hit1 lands on the blocker, which shows that the scene underneath can't be
    // reached.
    EXPECT_EQ(tap("hit1")->name(), "panel_stop_mc");
    close(4);
    EXPECT_DOUBLE_EQ(at("panel4").x, -1037);
    EXPECT_TRUE(shown("panel4"));
    EXPECT_FALSE(obj("ophide")->visible());
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(lvl()->panelvar1());
}

TEST_F(Panels, TheCloseRuleBringsTheIconBackUntilTheYieldIsTakenThenRemovesTheItemOnce) {
    struct Case {
        int item;
        std::vector<int> taken;
        bool comesBack;
    };
    // Item 6 needs both 3 and 11 taken before it goes; 3 alone brings it back. Items 1, 2 and 3
    // come back here with nothing taken.
    const Case cases[] = {
        {4, {}, true}, {4, {8}, false}, {5, {10}, true}, {5, {18}, false}, {6, {3}, true},
        {6, {3, 11}, false}, {7, {}, true}, {7, {12}, false}, {1, {}, true}, {2, {}, true}, {3, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        enterLevel();
        // The item lies between two others, so the check sees that a removal leaves both
        // neighbours in their order.
        give({13, c.item, 15});
        open(c.item);
        for (int n : c.taken) lvl()->th(n) = true;
        close(c.item);
        EXPECT_EQ(shown("storagedevice.stobj" + std::to_string(c.item)), c.comesBack);
        EXPECT_TRUE(in("storagedevice.stobj" + std::to_string(c.item))->filters().empty());
        EXPECT_EQ(trayItems(), c.comesBack ? (std::vector<int>{13, c.item, 15}) : (std::vector<int>{13, 15}));
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(in("storagedevice.pos" + std::to_string(k))->filters().empty()) << k;
    }
}

TEST_F(Panels, AnotherPanelItemPressedWhileAPanelIsOpenIsOnlyHeld) {
    enterLevel();
    give({5, 1});
    open(5);
    select(1);
    EXPECT_EQ(lvl()->dummy(), 1);
    EXPECT_EQ(lvl()->panels().openPanel(), 5);
    EXPECT_FALSE(in("storagedevice.stobj1")->filters().empty());
    // Closing drops it and leaves no highlight.
    close(5);
    EXPECT_EQ(lvl()->dummy(), 0);
    EXPECT_TRUE(in("storagedevice.stobj1")->filters().empty());
}

TEST_F(Panels, ACloseButtonActsOnlyForThePanelThatIsOpen) {
    enterLevel();
    give({4, 5});
    open(4);
    tap("panel4.close4");
    // Panel 4 still slides out when panel 5 opens.
    select(5);
    // Calls the panels object and not the helper, which would tap the button of panel 4 and wait.
    // The late close must not unblock the scene or end panel 5.
    lvl()->panels().close(4);
    EXPECT_TRUE(lvl()->panelvar1());
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(obj("ophide")->visible());
    EXPECT_EQ(lvl()->panels().openPanel(), 5);
}

TEST_F(Panels, APanelPressedAgainDuringItsSlideOutStartsAfresh) {
    enterLevel();
    give({4});
    open(4);
    tap("panel4.close4");
    stage.advanceBy(200);
    select(4);
    // The panel jumps back to its start at once, and 520 ms later it rests in place, so the
    // interrupted slide-out no longer moves it.
    EXPECT_DOUBLE_EQ(at("panel4").x, 1899);
    stage.advanceBy(520);
    EXPECT_DOUBLE_EQ(at("panel4").x, 573);
}

TEST_F(Panels, PanelSixClosedRunsItsIconsFrameFiveAgainToHideWhatIsTaken) {
    enterLevel();
    give({6, 12});
    open(6);
    use(12, "panel6.hitstobj4");
    stage.advanceBy(900);
    EXPECT_EQ(frameOf("panel6.objj"), 5);
    EXPECT_EQ(frameOf("storagedevice.stobj6.obj6"), 5);
    tap("panel6.objj.thing3");
    // Only thing3 was taken, so item 6 stays in the tray and its icon still shows thing11.
    close(6);
    EXPECT_FALSE(shown("storagedevice.stobj6.obj6.thing3"));
    EXPECT_TRUE(shown("storagedevice.stobj6.obj6.thing11"));
    EXPECT_TRUE(shown("storagedevice.stobj6"));
}

// Panels and step runs share the scene blocker: it lifts only when neither needs it.
TEST_F(Panels, TheSceneStaysBlockedWhileAPanelIsOpenOrAStepRunGoesOn) {
    enterLevel();
    give({13, 4});
    zoom(10);
    use(13, "baseImage.hitstobj1");  // place1 steps for 1200 ms
    EXPECT_TRUE(shown("panel_stop_mc"));
    open(4);
    // With the 520 ms of open, 1520 ms have passed since the run of 1200 began.
    stage.advanceBy(1000);  // the run has ended under the open panel
    EXPECT_EQ(frameOf("baseImage.place1"), 6);
    EXPECT_TRUE(shown("panel_stop_mc"));
    close(4);
    EXPECT_FALSE(shown("panel_stop_mc"));

    // And a panel closed mid-run leaves the run's blocker up.
    lvl()->goTo("baseImage.cover", 3);
    select(4);
    // Closed directly with no time passing: the two helpers would take 1040 ms, and this run is
    // over within 900.
    lvl()->panels().close(4);
    EXPECT_FALSE(lvl()->panelvar1());
    EXPECT_TRUE(shown("panel_stop_mc"));
    stage.advanceBy(900);
    EXPECT_EQ(frameOf("baseImage.cover"), 6);
    EXPECT_FALSE(shown("panel_stop_mc"));
}

}  // namespace
