// Level 4's two rooms: the aim game in the bat room, the hall's camera with its shake and
// bounce, and the hall put back at every entry.

#include "Level4Fixture.hpp"

namespace level4test {

namespace {

// Bat frames read in these tests: 1 at rest, 2 in flight, 4 just hit and 5 down.
struct AimTest : Level4Test {
    // In the bat room with item 22 pressed: the aim follows the pointer.
    void startAim() {
        ASSERT_NE(enterLevel(), nullptr);
        lvl()->toBatRoom();
        stage.advanceBy(0);
        give({22});
        select(22);
        ASSERT_TRUE(lvl()->aim().running());
    }
    int bat(int k) { return frameOf("bat" + std::to_string(k)); }
    // Releases at the bat's present middle whatever its state, so it also serves for shots that
    // must miss.
    void shootAt(int k) { releaseAt(middleOf("bat" + std::to_string(k))); }
};

}  // namespace

TEST_F(AimTest, ShotsFellTheFirstRestingBatInOrderAndADownedBatStaysDown) {
    startAim();
    EXPECT_FALSE(shown("back_btn1"));
    EXPECT_FALSE(shown("storagedevice.stobj22"));
    EXPECT_TRUE(lvl()->busy());
    // Two bats under the aim at once: only the first falls.
    Clip* b2 = clipIn("bat2");
    Clip* b1 = clipIn("bat1");
    b2->setPosition(b1->x(), b1->y());
    shootAt(1);
    EXPECT_EQ(bat(1), 4);
    EXPECT_EQ(bat(2), 1);
    EXPECT_EQ(lvl()->aim().kk1(), 1);
    // A hit bat goes from frame 4 to 5 within this time.
    stage.advanceBy(320);
    EXPECT_EQ(bat(1), 5);
    // Bat 2 still lies over bat 1, so this shot has to pass the downed bat and find the next
    // resting one.
    shootAt(2);
    EXPECT_EQ(bat(2), 4);
    EXPECT_EQ(lvl()->aim().kk1(), 2);
    // Over downed bats only: nothing.
    shootAt(1);
    EXPECT_EQ(lvl()->aim().kk1(), 2);
}

TEST_F(AimTest, AFlyingBatCannotBeHitAndTheFlightLeavesDownedBatsDown) {
    startAim();
    shootAt(1);
    stage.advanceBy(320);
    // While the game runs, this button sends the resting bats into flight; bat 1 is down and stays
    // on 5.
    lvl()->thamanaButton();
    EXPECT_EQ(bat(1), 5);
    EXPECT_EQ(bat(3), 2);
    shootAt(3);
    EXPECT_EQ(bat(3), 2);
    EXPECT_EQ(lvl()->aim().kk1(), 1);
    // Bat 3 is back at rest after the flight and can be hit again.
    stage.advanceBy(2000);
    EXPECT_EQ(bat(3), 1);
    EXPECT_EQ(bat(1), 5);
    shootAt(3);
    EXPECT_EQ(bat(3), 4);
}

TEST_F(AimTest, TheFourthHitEndsTheGameAndAFifthReleaseDoesNothing) {
    startAim();
    // No time passes between the shots, so the fourth hit ends the game with its bat still
    // falling.
    for (int k = 1; k <= 4; ++k) shootAt(k);
    EXPECT_EQ(lvl()->aim().kk1(), 4);
    EXPECT_FALSE(lvl()->aim().running());
    EXPECT_TRUE(lvl()->open5);
    EXPECT_TRUE(shown("back_btn1"));
    EXPECT_FALSE(shown("aimtarget"));
    EXPECT_FALSE(lvl()->tray().holds(22));
    EXPECT_EQ(stage.dragged(), nullptr);
    EXPECT_FALSE(lvl()->busy());
    Clip* b4 = clipIn("bat4");
    // The bat is put back to rest and the aim laid over it by hand, so that only the ended game
    // can explain why nothing falls.
    b4->gotoAndStop(1);
    Point p = middleOf("bat4");
    in("aimtarget")->setVisible(true);
    in("aimtarget")->setPosition(p.x, p.y);
    releaseAt(p);
    EXPECT_EQ(bat(4), 1);
    EXPECT_EQ(lvl()->aim().kk1(), 4);
}

TEST_F(AimTest, TheBatRoomAfterTheWinShowsEveryBatDownAndTheCoffinTakesThePlayerBack) {
    startAim();
    for (int k = 1; k <= 4; ++k) shootAt(k);
    tap("back_btn1");
    EXPECT_TRUE(lvl()->inHall());
    lvl()->toBatRoom();
    stage.advanceBy(0);
    // All four show frame 5, although the room was left without waiting for any fall to finish.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(bat(k), 5);
    EXPECT_FALSE(shown("thing22"));
    // After the win the same button leads out: open6 is set at once, and the hall follows behind
    // the blocker within 920 ms.
    lvl()->thamanaButton();
    EXPECT_TRUE(lvl()->open6);
    EXPECT_TRUE(shown("stop_mc"));
    stage.advanceBy(920);
    EXPECT_TRUE(lvl()->inHall());
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(lvl()->open7);
}

TEST_F(Level4Test, TheZoomEndsExactlyWhereTheCameraPutsItAfterTheShake) {
    ASSERT_NE(enterLevel(), nullptr);
    Clip* pic = clipIn("baseImage");
    double thingY = in("baseImage.thing5")->y();
    tap("hit1");
    stage.advanceBy(50);
    EXPECT_NE(in("baseImage.thing5")->y(), thingY);  // shaken
    stage.advanceBy(1000);
    EXPECT_DOUBLE_EQ(pic->scaleX(), 4);
    // The place (150, 440) is centred in a view of 1147 by 659 at scale 4: x is 573.5 - 600 =
    // -26.5, and the next line gives y as 329.5 - 1760 = -1430.5.
    EXPECT_DOUBLE_EQ(pic->x(), 1147 / 2.0 - 150 * 4);
    EXPECT_DOUBLE_EQ(pic->y(), 659 / 2.0 - 440 * 4);
    // Compared exactly, so the shake must put back the saved position and leave no rounding
    // behind.
    EXPECT_EQ(in("baseImage.thing5")->y(), thingY);
    EXPECT_EQ(lvl()->shakeOffset(), 0);
    EXPECT_TRUE(shown("back_btn"));
    back();
    EXPECT_DOUBLE_EQ(pic->x(), 0);
    EXPECT_DOUBLE_EQ(pic->y(), 0);
    EXPECT_DOUBLE_EQ(pic->scaleX(), 1);
}

TEST_F(Level4Test, TheBounceComesToRestAboveTheZoomedPlaceAndTheWayBackRestoresTheSteps) {
    ASSERT_NE(enterLevel(), nullptr);
    Clip* pic = clipIn("baseImage");
    for (int zone : {8, 9}) {
        SCOPED_TRACE(zone);
        zoom(zone);
        // Read straight after the zoom, as the height from which the bounce is measured.
        double zoomed = pic->y();
        EXPECT_FALSE(shown("back_btn"));
        stage.advanceBy(320);
        EXPECT_TRUE(shown("back_btn"));
        stage.advanceBy(600);
        // A smaller y means the picture rests higher than the zoom put it, but by less than the
        // full kBounce.
        EXPECT_LT(pic->y(), zoomed);
        EXPECT_GT(pic->y(), zoomed - level4game::kBounce);
        // Zone 8 hides steps1 and zone 9 hides piller; the way back has to show both again,
        // whichever was hidden.
        if (zone == 8) {
            EXPECT_FALSE(shown("baseImage.steps1"));
        } else {
            EXPECT_FALSE(shown("baseImage.piller"));
        }
        back();
        EXPECT_DOUBLE_EQ(pic->y(), 0);
        EXPECT_TRUE(shown("baseImage.steps1"));
        EXPECT_TRUE(shown("baseImage.steps"));
        EXPECT_TRUE(shown("baseImage.piller"));
    }
}

TEST_F(Level4Test, AZoomOutBeforeTheBounceTurnsEndsOnTheOverview) {
    ASSERT_NE(enterLevel(), nullptr);
    zoom(8);
    // The back button is hidden while the bounce goes down; the way back is still there for
    // a clip's scripted zoom-out.
    lvl()->backfunction1();
    // Long enough for the rest of the bounce, which would otherwise move the picture and show the
    // back button again at its turn.
    stage.advanceBy(1000);
    EXPECT_DOUBLE_EQ(clipIn("baseImage")->y(), 0);
    EXPECT_FALSE(shown("back_btn"));
}

// The bounce belongs to the hall that was left. The new hall's picture must stay at 0, 0, with no
// back button and its steps showing.
TEST_F(Level4Test, LeavingTheHallMidBounceLeavesTheNewHallAlone) {
    ASSERT_NE(enterLevel(), nullptr);
    zoom(8);
    lvl()->toBatRoom();
    stage.advanceBy(0);
    lvl()->gotoAndStop("bg1");
    stage.advanceBy(1000);
    EXPECT_DOUBLE_EQ(clipIn("baseImage")->y(), 0);
    EXPECT_DOUBLE_EQ(clipIn("baseImage")->x(), 0);
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_TRUE(shown("baseImage.steps1"));
}

TEST_F(Level4Test, ZoneElevenComesBackOnlyAtAZoomOutAfterItsRule) {
    ASSERT_NE(enterLevel(), nullptr);
    EXPECT_FALSE(shown("hit11"));
    lvl()->use(2) = true;
    zoom(3);
    back();
    EXPECT_TRUE(shown("hit11"));
    lvl()->toBatRoom();
    stage.advanceBy(0);
    lvl()->gotoAndStop("bg1");
    stage.advanceBy(100);
    // Hidden again after the new entry although use(2) is still set; by this test the zone waits
    // for another zoom-out.
    EXPECT_FALSE(shown("hit11"));
}

TEST_F(Level4Test, TheHallIsPutBackAtEveryStageOfItsChain) {
    ASSERT_NE(enterLevel(), nullptr);
    level4* l = lvl();
    // Item 5 used on the cabinet only: it rests open on its target.
    l->use(1) = true;
    // Going to the bat room and back makes the hall come up again from the flags, which the test
    // sets by hand.
    l->toBatRoom();
    stage.advanceBy(0);
    l->gotoAndStop("bg1");
    stage.advanceBy(100);
    EXPECT_EQ(frameOf("baseImage.place1"), 2);
    EXPECT_FALSE(shown("baseImage.hitstobj1"));
    // The target for the next use shows, while the one already used is gone.
    EXPECT_TRUE(shown("baseImage.place1.hitstobj2"));
    // The whole hall done up to the bat room's last step.
    for (int u : {2, 3, 4, 5, 6, 7, 9, 10, 13}) l->use(u) = true;
    l->open1 = l->open2 = l->open3 = l->open6 = true;
    for (int n : {14, 19, 3, 11, 12, 13, 23, 1}) l->th(n) = true;
    l->toBatRoom();
    stage.advanceBy(0);
    l->gotoAndStop("bg1");
    // No time passes before the frames are read, so these are the frames the entry itself chose
    // and not ones played to afterwards.
    stage.advanceBy(0);
    EXPECT_EQ(frameOf("baseImage.place1"), 30);
    EXPECT_FALSE(shown("baseImage.place1.thing14"));
    EXPECT_EQ(frameOf("baseImage.place2"), 49);
    EXPECT_EQ(frameOf("baseImage.place3"), 5);
    EXPECT_EQ(frameOf("baseImage.place5"), 18);
    EXPECT_EQ(frameOf("baseImage.place5.gh"), 47);
    // The test did not set open7; the hall sets it on arrival because open6 is set.
    EXPECT_TRUE(l->open7);
    stage.advanceBy(100);
    EXPECT_FALSE(shown("stop_mc"));
    // place7 is still playing after the entry; it needs this time to reach 22, with the ghost
    // showing on frame 2.
    stage.advanceBy(2000);
    EXPECT_EQ(frameOf("baseImage.place7"), 22);
    EXPECT_TRUE(shown("baseImage.ghost"));
    EXPECT_EQ(frameOf("baseImage.ghost"), 2);
    // Later entries put the ghost back through its own chain.
    l->open8 = true;
    l->use(16) = true;
    for (int n : {24, 10}) l->th(n) = true;
    l->toBatRoom();
    stage.advanceBy(0);
    l->gotoAndStop("bg1");
    stage.advanceBy(100);
    // Now place7 stands on 22 after 100 ms, without the two seconds it needed before.
    EXPECT_EQ(frameOf("baseImage.place7"), 22);
    EXPECT_EQ(frameOf("baseImage.ghost"), 25);
}

TEST_F(Level4Test, TheSpiritsBellPlaysOneSegmentOnlyWhileTheSpiritRests) {
    ASSERT_NE(enterLevel(), nullptr);
    lvl()->open1 = true;
    Clip* place5 = clipIn("baseImage.place5");
    // The parent goes to frame 9 first, and the child clip is looked up on that frame.
    place5->gotoAndStop(9);
    Clip* gh = clipIn("baseImage.place5.gh");
    ASSERT_NE(gh, nullptr);
    gh->gotoAndStop(5);
    zoom(5);
    tap("baseImage.place5.zs12");
    EXPECT_EQ(gh->currentFrame(), 6);
    tap("baseImage.place5.zs12");  // mid-segment: ignored
    stage.advanceBy(1000);
    // One press plays from 6 to 9 and stops; the ignored second press adds nothing.
    EXPECT_EQ(gh->currentFrame(), 9);
    // Sending the child to 23 must take place5 from 9 to 10 at once, with no time passing.
    gh->gotoAndStop(23);
    EXPECT_EQ(place5->currentFrame(), 10);
}

}  // namespace level4test
