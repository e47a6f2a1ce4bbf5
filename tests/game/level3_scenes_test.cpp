/*
 * Plays level 3's scenes over time: the ritual, the first axe, panels and their blocker, the
 * closing sequence with its scoring, and the picture's coverage at each zoom. Tests put a clip on
 * a chosen frame with goTo, or press it, then advance the clock and read frames, visibility and
 * recorded service calls. The lit ritual sets lll9 and lets the niche open. The last crystal
 * starts a chain of timed steps that opens the door, and the open door ends the level.
 */
#include <algorithm>

#include "Level3Fixture.hpp"

namespace {

using namespace level3test;

struct Level3Scenes : Level3Test {
    void lightRitual() {
        lvl->goTo("baseImage.place3", 2);
        for (int i = 0; i < 7; ++i) click("baseImage.place3.zssk1");
    }
};

TEST_F(Level3Scenes, SevenClicksLightTheRitualAndOnlyThenTheNicheOpens) {
    zoom(1);
    click("baseImage.niche.zs1");
    EXPECT_EQ(frameOf("baseImage.niche"), 1) << "shut while the crypt is dark";
    back();
    zoom(11);
    lvl->goTo("baseImage.place3", 2);
    // Each click moves the clip one frame, from 2 to 8 after six clicks.
    for (int i = 0; i < 6; ++i) click("baseImage.place3.zssk1");
    EXPECT_EQ(frameOf("baseImage.place3"), 8);
    EXPECT_FALSE(lvl->lll9);
    click("baseImage.place3.zssk1");
    // The seventh click lets the clip run on by itself, reaching 15 within these frames.
    stage.advanceFrames(8);
    EXPECT_EQ(frameOf("baseImage.place3"), 15);
    EXPECT_TRUE(lvl->lll9);
    // Lighting the ritual also moves these five clips off their first frame.
    for (const char* c : {"baseImage.rip1", "baseImage.rip2", "baseImage.rip3", "baseImage.place2", "baseImage.black2"})
        EXPECT_GE(frameOf(c), 2) << c;
    back();
    zoom(1);
    click("baseImage.niche.zs1");
    EXPECT_EQ(frameOf("baseImage.niche"), 2);
}

// Both cases wait 10100 ms in all. Left alone, the clip goes from 19 to 22; moved to 40 at 5000
// ms, it must stay there when the old wait runs out.
TEST_F(Level3Scenes, TheRitualsLongRestActsOnlyWhileItStillRests) {
    struct Case {
        const char* name;
        int movedTo;  // 0: left resting on 19
        int expected;
    };
    for (Case c : {Case{"resting", 0, 22}, Case{"sent on by the spot meanwhile", 40, 40}}) {
        SCOPED_TRACE(c.name);
        Level3World t;
        t.lvl->goTo("baseImage.place3", 19);
        t.stage.advanceBy(5000);
        if (c.movedTo) t.lvl->goTo("baseImage.place3", c.movedTo);
        t.stage.advanceBy(5100);
        EXPECT_EQ(t.frameOf("baseImage.place3"), c.expected);
    }
}

TEST_F(Level3Scenes, TheFirstAxeIsTakenOnlyZoomedInAndItsIconGoesOnceItIsUsed) {
    Event e;
    // The handler is called directly, so its own check for the zoom is tested and not whether a
    // press can reach the axe.
    lvl->takeAxe1(e);
    EXPECT_FALSE(lvl->open6) << "a press in the overview takes nothing";
    zoom(5);
    tap("baseImage.axe11");
    EXPECT_TRUE(lvl->open6);
    EXPECT_TRUE(shown("axe1"));
    back();
    EXPECT_FALSE(shown("hit5"));
    EXPECT_TRUE(shown("axe1"));
    EXPECT_EQ(frameOf("axe1"), 1);
    lvl->goTo("baseImage.puz2", 3);
    zoom(6);
    click("baseImage.puz2.zs1");
    EXPECT_TRUE(lvl->open8);
    EXPECT_FALSE(shown("axe1")) << "a used axe leaves the view at once";
    // Another zoom in and out, because the way back must not show the icon of a used axe again.
    zoom(3);
    back();
    EXPECT_FALSE(shown("axe1"));
}

TEST_F(Level3Scenes, ANumberWithoutAnIconPlacesNothing) {
    // The false result covers two cases: a number without an icon here, and an item already held
    // below.
    for (int n : {0, 20, 35, 36}) EXPECT_FALSE(lvl->addstorage(n)) << n;
    EXPECT_TRUE(trayItems().empty());
    EXPECT_TRUE(lvl->addstorage(13));
    EXPECT_FALSE(lvl->addstorage(13)) << "an item already in the tray keeps its one slot";
}

TEST_F(Level3Scenes, APanelClosedAfterItsItemLeftTheTrayShowsNoIcon) {
    give({3, 9});
    lvl->goTo("storagedevice.stobj3.obj3", 2);
    lvl->hold().select(3);
    stage.advanceBy(600);
    EXPECT_TRUE(lvl->panels().panelvar1());
    lvl->open2 = true;
    // Item 3 leaves the tray while its panel is open, so closing the panel has no icon to bring
    // back.
    lvl->freefun1();  // the tile swap's removal, while the panel is open
    click("panel3.close3");
    stage.advanceBy(600);
    EXPECT_FALSE(shown("storagedevice.stobj3"));
    EXPECT_EQ(trayItems(), std::vector<int>{9});
}

// The step and the open panel both hold the blocker, and it may lift only when neither does. The
// test ends them in both orders: first the step under an open panel, then the panel over a running
// step.
TEST_F(Level3Scenes, ThePanelBlockerStaysWhileAStepRunsUnderAnOpenPanel) {
    give({1});
    lvl->goTo("baseImage.rip2", 9);  // its steps show the blocker for 600 ms
    lvl->hold().select(1);
    stage.advanceBy(700);
    EXPECT_EQ(frameOf("baseImage.rip2"), 11);
    EXPECT_TRUE(shown("panel_stop_mc")) << "the step ended, the panel is still open";
    // Starts a second timed step just before the panel is closed.
    lvl->goTo("baseImage.rip2", 12);
    click("panel1.close1");
    EXPECT_TRUE(shown("panel_stop_mc")) << "the panel closed, the step still runs";
    stage.advanceBy(1000);
    EXPECT_FALSE(shown("panel_stop_mc"));
}

TEST_F(Level3Scenes, TheClosingSequenceRunsFromTheLastCrystalToTheDoorAndKeepsTheSceneBlocked) {
    whole(16, {"thing14", "thing15", "thing16"});
    // The ghost's flag is set by hand, since the crystals need it as well as all three finds.
    lvl->use(20) = true;
    zoom(14);
    use(16, "baseImage.hitstobj11");
    // The sockets are filled in the order 11, 9, 10; two uses leave a count of 1 and start
    // nothing.
    use(16, "baseImage.hitstobj9");
    EXPECT_EQ(count(16), "1");
    EXPECT_FALSE(shown("stop_mc"));
    use(16, "baseImage.hitstobj10");
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_TRUE(trayItems().empty());
    EXPECT_TRUE(lvl->zoomvar()) << "the closing tween leaves the camera's state";
    stage.advanceBy(530);  // the tween ends on the first frame past 0.5 s
    EXPECT_DOUBLE_EQ(obj("baseImage")->x(), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(frameOf("baseImage.ck" + std::to_string(k)), 3);
    stage.advanceBy(950);
    // The advances since the last crystal add up to 1480 ms here and 1540 ms at the next check,
    // which brackets the move to frame 41.
    EXPECT_LT(frameOf("baseImage.place3"), 41);
    stage.advanceBy(60);
    EXPECT_GE(frameOf("baseImage.place3"), 41);
    stage.advanceFrames(14);
    EXPECT_EQ(frameOf("baseImage.place3"), 53);
    EXPECT_EQ(frameOf("baseImage.fdoor"), 2);
    EXPECT_TRUE(shown("stop_mc"));
}

TEST_F(Level3Scenes, TheOpenDoorEndsTheLevelOnceScoringStoringAndLeavingOnTime) {
    services->running = lvl.get();
    whole(16, {"thing14", "thing15", "thing16"});
    lvl->use(20) = true;
    zoom(14);
    int asked = services->interstitials;
    for (const char* socket : {"baseImage.hitstobj9", "baseImage.hitstobj10", "baseImage.hitstobj11"})
        use(16, socket);
    // Runs frame by frame to the moment the door opens, so the times below count from there. The
    // limit of 600 frames keeps a door that stays shut from hanging the test.
    for (int f = 0; f < 600 && frameOf("baseImage.fdoor") != 2; ++f) stage.advanceFrames(1);
    ASSERT_EQ(frameOf("baseImage.fdoor"), 2);
    EXPECT_EQ(services->interstitials, asked + 1) << "the closing sequence asks for one advert";
    using Calls = std::vector<std::string>;
    EXPECT_EQ(services->endCalls, Calls{"options hidden"});
    stage.advanceBy(395);
    EXPECT_EQ(services->endCalls, Calls{"options hidden"});
    stage.advanceBy(10);
    // The order is part of the check: the timer stops, then the score is made, then it is stored.
    // All three fall between 395 and 405 ms after the door.
    const Calls scored{"options hidden", "timer stopped 3", "scored 3", "stored"};
    EXPECT_EQ(services->endCalls, scored);
    stage.advanceBy(1020);
    EXPECT_DOUBLE_EQ(obj("levelCompleted")->y(), 330);
    // A second end in the middle of the first must neither score again nor move the screen change.
    lvl->endStep();  // the door sent to its open frame again
    stage.advanceBy(1760);
    EXPECT_EQ(services->endCalls, scored);
    // The screen changes between 3185 and 3245 ms after the door opened: 405 + 1020 + 1760, then
    // 60 more.
    stage.advanceBy(60);
    Calls left = scored;
    left.push_back("screen levelpage");
    EXPECT_EQ(services->endCalls, left);
    stage.advanceBy(5000);
    EXPECT_EQ(services->endCalls, left) << "one end, one score, one screen";
}

TEST_F(Level3Scenes, EveryZoomShowsTheRoomAndItsDarknessOverTheWholeStageAboveTheTray) {
    // The camera centres a view narrower than the stage, so the picture reaches past the
    // view's right edge: what it shows there must still be the room, under the darkness.
    const Rect above{0, 0, 1280, 646};
    // True when r reaches at least as far as the area on all four sides; touching edges count.
    auto covers = [&](Rect r) {
        return r.x <= above.x && r.y <= above.y && r.x + r.w >= above.x + above.w && r.y + r.h >= above.y + above.h;
    };
    for (const char* overlay : {"black1", "vignette"}) {
        ASSERT_NE(obj(overlay), nullptr) << overlay;
        EXPECT_TRUE(covers(obj(overlay)->stageBounds())) << overlay;
    }
    for (int z = 1; z <= level3game::kZones; ++z) {
        SCOPED_TRACE(z);
        zoom(z);
        DisplayObject* wall = obj("baseImage.wall");
        DisplayObject* floor = obj("baseImage.floor");
        ASSERT_TRUE(wall && floor);
        Rect w = wall->stageBounds(), f = floor->stageBounds();
        // Joins wall and floor into one box, from the wall's top to the floor's bottom. A wall at
        // y -50 and a floor at y 350 with height 350 give a height of 750, which ends at y 700,
        // past 646.
        Rect room{std::min(w.x, f.x), w.y, std::max(w.x + w.w, f.x + f.w) - std::min(w.x, f.x), f.y + f.h - w.y};
        EXPECT_TRUE(covers(room)) << room.x << "," << room.y << " " << room.w << "x" << room.h;
        back();
    }
}

}  // namespace
