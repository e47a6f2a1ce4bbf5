/*
 * Checks how the picture moves and scales when a zone is pressed and how it comes back, along with
 * the blocker, the back button and the zones shown on the way. Each test enters the level once,
 * zooms by a press or a direct call, moves the clock and then reads positions, visibility and
 * frames. A zoom-in has settled after 1000 ms and a zoom-out after 520 ms, and much of the
 * visibility changes at those moments rather than at the press. Progress flags are written
 * directly where a test needs the state that play would leave.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct Level2Camera : Level2Test {
    // The zoomed point must land on the stage at (609.5, 324.5). With p.x = 100 and s = 4 the
    // picture sits at x = 209.5, and 209.5 + 100 * 4 is 609.5 again.
    void expectZoomedOnto(Point p, double s) {
        DisplayObject* pic = in("baseImage");
        EXPECT_DOUBLE_EQ(pic->scaleX(), s);
        EXPECT_DOUBLE_EQ(pic->scaleY(), s);
        EXPECT_NEAR(pic->x(), 609.5 - p.x * s, 1e-9);
        EXPECT_NEAR(pic->y(), 324.5 - p.y * s, 1e-9);
    }
    // Compared for exact equality, so a zoom-out has to set the final values and may not leave a
    // rounding remainder.
    void expectOverview() {
        DisplayObject* pic = in("baseImage");
        EXPECT_EQ(pic->x(), 0);
        EXPECT_EQ(pic->y(), 0);
        EXPECT_EQ(pic->scaleX(), lvl()->sx());
        EXPECT_EQ(pic->scaleY(), lvl()->sy());
    }
};

// One level serves all rows, so each later row starts from the overview that the previous back()
// left. Scales are absolute: {9, 12} ends at 22, not at 4 * 22, and a single back() from there
// returns to the overview, not to zone 9.
TEST_F(Level2Camera, EachZoneZoomsOntoItsPointAtItsScaleAndBackExactly) {
    struct Case {
        std::vector<int> presses;  // the last one is judged
        Point point;
        double scale;
    };
    const Case cases[] = {
        {{1}, zonePoint(1), 4},
        {{3}, zonePoint(3), 9},
        {{9}, zonePoint(9), 4},
        {{11}, zonePoint(11), 4},
        {{9, 12}, kAnchor15, 22},  // zone 9 offers zone 12
        {{8, 13}, kAnchor14, 20},  // zone 8 offers zone 13
    };
    enterLevel();
    for (const auto& c : cases) {
        for (int z : c.presses) zoom(z);
        SCOPED_TRACE(c.presses.back());
        expectZoomedOnto(c.point, c.scale);
        EXPECT_TRUE(lvl()->zoomvar());
        back();
        expectOverview();
        EXPECT_FALSE(lvl()->zoomvar());
    }
}

TEST_F(Level2Camera, TheSceneIsBlockedUntilTheZoomSettlesThenBackShows) {
    enterLevel();
    tap("hit1");
    stage.advanceBy(900);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("back_btn"));
    // tap() returns the object that took the press, which shows that the blocker covers the cover
    // clip.
    EXPECT_EQ(tap("baseImage.cover.zs1")->name(), "stop_mc");
    for (int z = 1; z <= 11; ++z) EXPECT_FALSE(shown("hit" + std::to_string(z))) << z;
    stage.advanceBy(100);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("back_btn"));
    tap("back_btn");
    EXPECT_FALSE(shown("back_btn"));
    // The zones come back only when the zoom-out ends.
    EXPECT_FALSE(shown("hit1"));
    stage.advanceBy(520);
    for (int z : {1, 2, 3, 7, 8, 9, 10, 11}) EXPECT_TRUE(shown("hit" + std::to_string(z))) << z;
    for (int z : {4, 5, 6}) EXPECT_FALSE(shown("hit" + std::to_string(z))) << z;
}

TEST_F(Level2Camera, ZonesFourToSixComeBackOnceRuleFiveIsDone) {
    enterLevel();
    // Only the flag is set here; the zones themselves are refreshed when the zoom-out ends, hence
    // the trip to zone 1 and back.
    lvl()->use(5) = true;
    zoom(1);
    back();
    for (int z = 1; z <= 11; ++z) EXPECT_TRUE(shown("hit" + std::to_string(z))) << z;
}

// Which deep zone is offered is decided when a zoom settles and is left alone by back(). That is
// why hit12 survives the return to the overview and goes only when zone 8 settles.
TEST_F(Level2Camera, SecondLevelZonesKeepWhatTheLastSettleLeft) {
    enterLevel();
    zoom(9);
    EXPECT_TRUE(shown("hit12"));
    back();
    EXPECT_TRUE(shown("hit12"));  // still offered in the overview
    zoom(8);
    EXPECT_FALSE(shown("hit12"));
    EXPECT_TRUE(shown("hit13"));
    tap("hit13");
    EXPECT_TRUE(shown("hit13"));  // zone 13 hides only at its settle
    stage.advanceBy(1000);
    EXPECT_FALSE(shown("hit13"));
    // The flag that the lock of box2 sets when it opens; with it, zone 9 settles without offering
    // zone 12.
    lvl()->open2 = true;
    back();
    zoom(9);
    EXPECT_FALSE(shown("hit12"));
}

TEST_F(Level2Camera, BackDuringTheSettleOfADeepZoomCannotLeaveTheSceneBlocked) {
    enterLevel();
    zoom(9);
    tap("hit12");
    EXPECT_FALSE(shown("hit12"));
    // back_btn is still shown from the first zoom, but the blocker lies over it.
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_EQ(tap("back_btn")->name(), "stop_mc");
    EXPECT_TRUE(lvl()->zoomvar());
    // A zoom-out that cancels the settle lifts the blocker itself.
    Event e;
    // Called directly because a press on back_btn would hit the blocker, as checked above.
    lvl()->backfun(e);
    EXPECT_FALSE(shown("stop_mc"));
    // Long enough for both the 520 ms zoom-out and the 1000 ms settle, so a settle that was not
    // cancelled would show up in the checks below.
    stage.advanceBy(1500);
    expectOverview();
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_FALSE(shown("back_btn"));
    zoom(1);
    expectZoomedOnto(zonePoint(1), 4);
}

// The sequence hangs on clip frames, so the loops step one frame at a time and stop exactly where
// a change is due: step1 sets open10 at frame 5 and starts the return, step2 lifts the blocker at
// frame 20, one frame after the check at 19.
TEST_F(Level2Camera, TheFirstZoomIntoTheStairsZoomsOutByItselfAndBlocksUntilTheStairsEnd) {
    enterLevel();
    zoom(2);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_EQ(frameOf("baseImage.step1"), 2);
    EXPECT_TRUE(clipIn("baseImage.step1")->isPlaying());
    while (frameOf("baseImage.step1") < 5) stage.advanceFrames(1);
    EXPECT_TRUE(lvl()->open10);
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(lvl()->zoomvar());
    while (frameOf("baseImage.step2") < 19) stage.advanceFrames(1);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_EQ(tap("baseImage.cover.zs1")->name(), "stop_mc");
    stage.advanceFrames(1);
    EXPECT_FALSE(shown("stop_mc"));
    stage.advanceBy(520);
    expectOverview();
    EXPECT_EQ(frameOf("baseImage.step1"), 19);
    EXPECT_FALSE(clipIn("baseImage.step2")->isPlaying());
    // With open10 set, zone 7 neither replays the stairs nor zooms out by itself, even after two
    // more seconds.
    zoom(7);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_EQ(frameOf("baseImage.step1"), 19);
    stage.advanceBy(2000);
    expectZoomedOnto(zonePoint(7), 4);
}

TEST_F(Level2Camera, TheFirstZoomIntoZoneFivePlaysTheFigureOnce) {
    enterLevel();
    lvl()->use(5) = true;
    zoom(1);
    back();
    zoom(5);
    EXPECT_TRUE(clipIn("baseImage.vampire.gh")->isPlaying());
    EXPECT_FALSE(lvl()->open15);
    while (frameOf("baseImage.vampire.gh") < 5) stage.advanceFrames(1);
    EXPECT_TRUE(lvl()->open15);
    // Eight steps from frame 5 bring the figure round to frame 1, where it rests.
    stage.advanceFrames(8);
    EXPECT_EQ(frameOf("baseImage.vampire.gh"), 1);
    EXPECT_FALSE(clipIn("baseImage.vampire.gh")->isPlaying());
    back();
    zoom(5);
    EXPECT_FALSE(clipIn("baseImage.vampire.gh")->isPlaying());
}

// The icon plays while the camera moves and rests on frame 1 in the overview. When a zoom-in
// settles it is hidden, yet taking the axe while zoomed shows it at once.
TEST_F(Level2Camera, TheAxeIsTakenOnlyWhileZoomedAndItsIconFollowsTheCamera) {
    enterLevel();
    tap("baseImage.axe");
    EXPECT_FALSE(lvl()->open1);
    EXPECT_TRUE(shown("baseImage.axe"));
    tap("hit10");
    EXPECT_TRUE(clipIn("axee")->isPlaying());
    stage.advanceBy(1000);
    EXPECT_FALSE(shown("axee"));
    tap("baseImage.axe");
    EXPECT_TRUE(lvl()->open1);
    EXPECT_FALSE(shown("baseImage.axe"));
    EXPECT_TRUE(shown("axee"));
    EXPECT_EQ(frameOf("axee"), 1);
    tap("back_btn");
    EXPECT_TRUE(shown("axee"));
    EXPECT_TRUE(clipIn("axee")->isPlaying());
    stage.advanceBy(520);
    EXPECT_TRUE(shown("axee"));
    EXPECT_EQ(frameOf("axee"), 1);
    EXPECT_FALSE(clipIn("axee")->isPlaying());
    zoom(1);
    EXPECT_FALSE(shown("axee"));
}

// Each entry is a pointer to a member function, so the three ways out share one set of checks.
// They differ in whether the zones return and whether open10 is set.
TEST_F(Level2Camera, ScriptedZoomOutsEndInTheOverviewWithTheirOwnFollowUps) {
    struct Case {
        const char* name;
        void (level2::*entry)();
        bool zonesBack;
        bool setsOpen10;
    };
    const Case cases[] = {
        {"backfunction", &level2::backfunction, true, true},
        {"backfunction1", &level2::backfunction1, true, false},
        {"backfunction3", &level2::backfunction3, false, false},
    };
    enterLevel();
    // The axe counts as taken, since the icon is expected in all rows.
    lvl()->open1 = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, otherwise the value set by the first would carry over to the next.
        lvl()->open10 = false;
        lvl()->camera().zoomIn(3);
        stage.advanceBy(1000);
        (lvl()->*c.entry)();
        EXPECT_FALSE(shown("back_btn"));
        EXPECT_FALSE(lvl()->zoomvar());
        EXPECT_TRUE(shown("axee"));
        stage.advanceBy(520);
        expectOverview();
        EXPECT_EQ(shown("hit1"), c.zonesBack);
        EXPECT_FALSE(shown("back_btn"));
        EXPECT_EQ(lvl()->open10, c.setsOpen10);
    }
}

}  // namespace
