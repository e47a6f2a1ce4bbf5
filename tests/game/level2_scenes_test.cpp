/*
 * Follows the longer scripted scenes of the level from the press that starts them to the item or
 * screen they end on. The common pattern is a press that checks a flag, then steps of 300 ms
 * behind a blocker, then a rest frame where something can be taken. Some scenes instead run on
 * clip frames, and those tests step frame by frame to the point where the next change is due.
 * Flags and frames are often set directly, so a test can begin in the middle of the story.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct Level2Scenes : Level2Test {
    // fun1() shows zones 4 to 6 by the flag, so the flag comes first.
    void openZones() {
        lvl()->use(5) = true;
        lvl()->fun1();
    }
};

TEST_F(Level2Scenes, TheFigureOpensWithTheAxeAfterRuleFiveAndStepsBehindTheBlocker) {
    enterLevel();
    openZones();
    zoom(5);
    // Zone 5 could be entered only with the flag set; clearing it afterwards tests the figure's
    // own condition. Rule five and the axe are then supplied one at a time, and only both together
    // open it.
    lvl()->use(5) = false;
    tap("baseImage.vampire.zs1");
    EXPECT_EQ(frameOf("baseImage.vampire"), 1);
    lvl()->use(5) = true;
    tap("baseImage.vampire.zs1");
    EXPECT_EQ(frameOf("baseImage.vampire"), 1);  // no axe yet
    lvl()->open1 = true;
    tap("baseImage.vampire.zs1");
    EXPECT_EQ(frameOf("baseImage.vampire"), 2);
    EXPECT_TRUE(shown("panel_stop_mc"));
    // Three steps of 300 ms lead from frame 2 to 5. At 899 ms two have run, and the last
    // millisecond brings the third together with the end of the blocking.
    stage.advanceBy(899);
    EXPECT_EQ(frameOf("baseImage.vampire"), 4);
    stage.advanceBy(1);
    EXPECT_EQ(frameOf("baseImage.vampire"), 5);
    EXPECT_FALSE(shown("panel_stop_mc"));
    tap("baseImage.vampire.thing1");
    EXPECT_TRUE(lvl()->th(1));
    EXPECT_EQ(frameOf("baseImage.vampire"), 6);
    EXPECT_TRUE(lvl()->fr10);
    EXPECT_EQ(trayItems(), std::vector<int>{1});
}

// Two blocked stretches follow each other here, each begun by a use that also needs the back
// button hidden before it. The button returns when the steps end, but the blocker may stay longer.
TEST_F(Level2Scenes, AfterRuleEightTheSceneIsBlockedUntilVamRestsAndBackAndIconElevenReturn) {
    enterLevel();
    openZones();
    give({11, 10, 18});
    lvl()->goTo("baseImage.vampire", 6);
    zoom(5);
    use(11, "baseImage.vampire.hitstobj7");
    EXPECT_FALSE(shown("back_btn"));
    use(10, "baseImage.vampire.hitstobj8");
    EXPECT_TRUE(shown("panel_stop_mc"));
    // Four steps from frame 8 to 12. Icon 11 is visible again in its old first place, as the slot
    // was never given up, and it is needed for target 9.
    stage.advanceBy(1200);
    EXPECT_EQ(frameOf("baseImage.vampire"), 12);
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_TRUE(shown("storagedevice.stobj11"));
    EXPECT_EQ(lvl()->tray().slotOf(11), 1);
    // The steps are over, yet vam now plays on its own, so the blocker remains until vam rests at
    // frame 30.
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(clipIn("baseImage.vampire.vam")->isPlaying());
    while (frameOf("baseImage.vampire.vam") < 30) stage.advanceFrames(1);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_FALSE(clipIn("baseImage.vampire.vam")->isPlaying());
    use(11, "baseImage.vampire.vam.hitstobj9");
    EXPECT_EQ(frameOf("baseImage.vampire.vam"), 31);
    EXPECT_FALSE(shown("back_btn"));
    use(18, "baseImage.vampire.vam.hitstobj10");
    EXPECT_TRUE(shown("panel_stop_mc"));
    stage.advanceBy(1200);
    // From 32 to 36 in four steps; this time nothing plays on afterwards, so button and blocker
    // change together.
    EXPECT_EQ(frameOf("baseImage.vampire.vam"), 36);
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_FALSE(shown("panel_stop_mc"));
    tap("baseImage.vampire.vam.thing16");
    // Items 11, 10 and 18 have all been spent by now.
    EXPECT_EQ(trayItems(), std::vector<int>{16});
}

// The chest answers only when the cover is gone, so it is pressed first to show that nothing
// happens. The cover's second press is made without and then with the axe flag.
TEST_F(Level2Scenes, TheCoverOpensAtOnceAndBreaksOnlyWithTheAxeThenTheChestOffersThree) {
    enterLevel();
    zoom(1);
    tap("baseImage.chest.zs1");
    EXPECT_EQ(frameOf("baseImage.chest"), 1);
    tap("baseImage.cover.zs1");
    EXPECT_EQ(frameOf("baseImage.cover"), 2);
    tap("baseImage.cover.zs1");
    EXPECT_EQ(frameOf("baseImage.cover"), 2);
    lvl()->open1 = true;
    tap("baseImage.cover.zs1");
    EXPECT_TRUE(lvl()->open11);
    EXPECT_EQ(frameOf("baseImage.cover"), 3);
    EXPECT_TRUE(shown("panel_stop_mc"));
    // Three steps from frame 3 to 6.
    stage.advanceBy(900);
    EXPECT_EQ(frameOf("baseImage.cover"), 6);
    EXPECT_FALSE(shown("panel_stop_mc"));
    tap("baseImage.chest.zs1");
    EXPECT_EQ(frameOf("baseImage.chest"), 3);
    for (const char* t : {"thing13", "thing15", "thing6"}) EXPECT_TRUE(shown(std::string("baseImage.chest.") + t)) << t;
    tap("baseImage.chest.thing15");
    // Taking one item hides that item alone from the offer and adds it to the tray.
    EXPECT_FALSE(shown("baseImage.chest.thing15"));
    EXPECT_EQ(trayItems(), std::vector<int>{15});
}

TEST_F(Level2Scenes, TheCupboardOpensOnlyAfterRuleFive) {
    enterLevel();
    openZones();
    zoom(6);
    // As with the figure, the flag is taken away once the zone is entered, so the cupboard itself
    // has to refuse.
    lvl()->use(5) = false;
    tap("baseImage.cupboard.zssk1");
    EXPECT_EQ(frameOf("baseImage.cupboard"), 1);
    lvl()->use(5) = true;
    tap("baseImage.cupboard.zssk1");
    EXPECT_EQ(frameOf("baseImage.cupboard"), 2);
    tap("baseImage.cupboard.thing2");
    EXPECT_EQ(trayItems(), std::vector<int>{2});
}

TEST_F(Level2Scenes, PanelFiveOffersItemTenThenItemEighteen) {
    enterLevel();
    give({5, 9, 17});
    select(5);
    stage.advanceBy(520);
    tap("panel5.objj.zssk1");
    EXPECT_EQ(frameOf("storagedevice.stobj5.obj5"), 2);
    use(9, "panel5.objj.hitstobj3");
    stage.advanceBy(900);
    EXPECT_EQ(frameOf("panel5.objj"), 6);
    // The tray icon follows the frame of the panel's content.
    EXPECT_EQ(frameOf("storagedevice.stobj5.obj5"), 6);
    EXPECT_TRUE(shown("panel5.objj.thing10"));
    EXPECT_FALSE(shown("panel5.objj.thing18"));
    tap("panel5.objj.thing10");
    // Taking the item sends the content back to frame 2, where the target can be used a second
    // time.
    EXPECT_EQ(frameOf("panel5.objj"), 2);
    use(17, "panel5.objj.hitstobj3");
    stage.advanceBy(900);
    EXPECT_FALSE(shown("panel5.objj.thing10"));
    EXPECT_TRUE(shown("panel5.objj.thing18"));
    tap("panel5.objj.thing18");
    tap("panel5.close5");
    // Items 9 and 17 were spent on the target, and item 5 is gone too once its panel is closed
    // after the second item.
    EXPECT_EQ(trayItems(), (std::vector<int>{10, 18}));
}

TEST_F(Level2Scenes, RuleFourOffersItemsThreeAndElevenAfterItsSteps) {
    enterLevel();
    give({6, 12});
    select(6);
    stage.advanceBy(520);
    use(12, "panel6.hitstobj4");
    // The items are offered only at the end of the steps, three of them from frame 2 to 5.
    EXPECT_FALSE(shown("panel6.objj.thing3"));
    stage.advanceBy(900);
    EXPECT_TRUE(shown("panel6.objj.thing3"));
    EXPECT_TRUE(shown("panel6.objj.thing11"));
    EXPECT_EQ(frameOf("storagedevice.stobj6.obj6"), 5);
    // Steps inside a panel leave the blocker to the panel.
    EXPECT_TRUE(shown("panel_stop_mc"));
}

// The second use leads to frame 3, and 300 ms later to 4, from where the camera returns without
// bringing the zones back. The exit clip then waits for one click at frame 30 and for another
// after it has played on.
TEST_F(Level2Scenes, TheExitPlaysInWaitsForTwoClicksAndEndsTheLevel) {
    enterLevel();
    // Without the axe flag there would be no icon to see at the start of the exit.
    lvl()->open1 = true;
    give({15, 16});
    zoom(11);
    use(15, "baseImage.hitstobj6");
    use(16, "baseImage.hitstobj6");
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("baseImage.place6"), 4);
    stage.advanceBy(520);
    EXPECT_DOUBLE_EQ(in("baseImage")->scaleX(), 1);
    EXPECT_EQ(in("baseImage")->x(), 0);
    EXPECT_FALSE(shown("back_btn"));
    for (int z = 1; z <= 11; ++z) EXPECT_FALSE(shown("hit" + std::to_string(z))) << z;
    EXPECT_TRUE(shown("axee"));
    const std::string exitClip = "baseImage.place6.exit";
    EXPECT_EQ(frameOf(exitClip), 30);
    EXPECT_FALSE(clipIn(exitClip)->isPlaying());
    tap(exitClip + ".zs1");
    EXPECT_TRUE(clipIn(exitClip)->isPlaying());
    stage.advanceFrames(3);
    EXPECT_FALSE(shown("axee"));
    // A click while it plays on does nothing.
    int playing = frameOf(exitClip);
    ASSERT_GT(playing, 31);
    // Clip frames may only go forward here; a jump back or an early end of the level would mean
    // that the click was taken.
    tap(exitClip + ".zs1");
    EXPECT_GE(frameOf(exitClip), playing);
    EXPECT_EQ(shell->currentLabel(), "addlevel");
    while (frameOf(exitClip) < 46) stage.advanceFrames(1);
    // The blocker now guards a second clip, and the closing click is possible once that one
    // reaches frame 39.
    EXPECT_TRUE(shown("panel_stop_mc"));
    EXPECT_TRUE(clipIn("baseImage.thamana")->isPlaying());
    while (frameOf("baseImage.thamana") < 39) stage.advanceFrames(1);
    EXPECT_FALSE(shown("panel_stop_mc"));
    tap(exitClip + ".zs1");
    EXPECT_FALSE(obj("options")->visible());
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("baseImage.thamana.da"));
    stage.advanceBy(400);
    int seconds = shell->timeCount(2);
    EXPECT_EQ(shell->gameScore(2), static_cast<int>(50000.0 / seconds * 100));
    stage.advanceBy(2800);
    // The time is fixed when the level ends and does not grow while the final wait runs.
    EXPECT_EQ(shell->timeCount(2), seconds);
    EXPECT_EQ(shell->currentLabel(), "levelpage");
}

TEST_F(Level2Scenes, ClipsWithoutAScriptRestOnTheirFirstFrame) {
    enterLevel();
    // Two seconds let a clip that was left running move on. Since a looping clip could happen to
    // be on frame 1 again, the playing state is checked as well.
    stage.advanceBy(2000);
    for (const char* c : {"storagedevice.stobj1.obj1", "storagedevice.stobj2.obj2", "storagedevice.stobj4.obj4",
                          "storagedevice.stobj5.obj5", "baseImage.box2.ic1", "baseImage.box3.bo", "axee"}) {
        EXPECT_EQ(frameOf(c), 1) << c;
        EXPECT_FALSE(clipIn(c)->isPlaying()) << c;
    }
}

}  // namespace
