// Level 5 as the shell runs it: its start, its camera, the panels' closing steps, the
// names cut from clips, the end, and what is left of it once it is gone.

#include "Level5Fixture.hpp"

namespace level5test {

namespace {

// Lets a test call a handler directly, past the hit testing, for objects that are covered, not on
// the stage or not yet active. Both target fields are filled with the same object, as for a press
// on the object itself.
Event pressOn(DisplayObject& o) {
    Event e;
    e.type = EventType::Press;
    e.target = &o;
    e.currentTarget = &o;
    return e;
}

}  // namespace

// The full pool of six shows that the bow game is already running at the start, although the bow
// itself is still hidden.
TEST_F(Level5Test, TheStartHidesWhatComesLaterAndDimsTheTrayArrows) {
    ASSERT_NE(enterLevel(30), nullptr);
    struct Case {
        const char* path;
        bool visible;
    };
    for (Case c : {Case{"hit10", false}, Case{"back_btn", false}, Case{"baseImage.vill", false},
                   Case{"baseImage.vill1", false}, Case{"baseImage.vam.v", false}, Case{"stop_mc", false},
                   Case{"panel_stop_mc", false}, Case{"nhit", true}, Case{"phit", true}, Case{"hit1", true},
                   Case{"hit9", true}, Case{"baseImage.thing1", true}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(shown(c.path), c.visible);
    }
    EXPECT_NEAR(in("prev_inv")->alpha(), 0.58, 1e-9);
    EXPECT_NEAR(in("next_inv")->alpha(), 0.58, 1e-9);
    EXPECT_TRUE(lvl()->gamestart());
    EXPECT_DOUBLE_EQ(lvl()->numm(), 3);
    EXPECT_EQ(lvl()->bow().game().pool().size(), 6u);
}

// A zone's point has to land in the middle of the 1187 by 763 view, at 593.5 and 381.5. For zone
// 1, with scale 5, a zone at x 100 puts the picture at 593.5 - 500 = 93.5. Each round ends in the
// overview, so the next zoom starts from the same state.
TEST_F(Level5Test, EveryZoneZoomsOntoItsPointAtItsScaleAndBackRestoresTheOverview) {
    ASSERT_NE(enterLevel(), nullptr);
    // Indexed by zone number; zones start at 1, so entry 0 is a filler.
    const double scales[] = {0, 5, 15, 15, 10, 7, 8, 8, 12, 12, 12};
    // The flag is set so that the return to the overview brings hit10 back with the other zones,
    // which each round checks. Showing it by hand covers the first round.
    lvl()->use(7) = true;  // zone 10 offered
    lvl()->showChild("hit10", true);
    for (int z = 1; z <= 10; ++z) {
        SCOPED_TRACE(z);
        DisplayObject* zone = in("hit" + std::to_string(z));
        ASSERT_NE(zone, nullptr);
        zoom(z);
        Clip* pic = clipIn("baseImage");
        EXPECT_DOUBLE_EQ(pic->scaleX(), scales[z]);
        EXPECT_DOUBLE_EQ(pic->scaleY(), scales[z]);
        EXPECT_DOUBLE_EQ(pic->x(), 1187 / 2.0 - zone->x() * scales[z]);
        EXPECT_DOUBLE_EQ(pic->y(), 763 / 2.0 - zone->y() * scales[z]);
        EXPECT_EQ(lvl()->zhbg1(), z);
        EXPECT_DOUBLE_EQ(lvl()->numm(), scales[z]);
        EXPECT_FALSE(shown("hit1"));
        EXPECT_TRUE(shown("back_btn"));
        back();
        EXPECT_DOUBLE_EQ(pic->x(), 0);
        EXPECT_DOUBLE_EQ(pic->y(), 0);
        EXPECT_DOUBLE_EQ(pic->scaleX(), lvl()->sx());
        EXPECT_TRUE(shown("hit9"));
        EXPECT_TRUE(shown("hit10"));
    }
}

// No time is advanced after the tap, so the rule must open in the press itself and not when the
// zoom settles.
TEST_F(Level5Test, ZoneTenOpensThePiecesRuleAtThePress) {
    ASSERT_NE(enterLevel(), nullptr);
    lvl()->showChild("hit10", true);
    EXPECT_FALSE(lvl()->open(20));
    tap("hit10");
    EXPECT_TRUE(lvl()->open(20));
}

// The settle is looked at halfway, at 500 ms, and once done, at 1000.
TEST_F(Level5Test, ThroughoutTheSettleTheSceneIsBlockedAndTheBackButtonHidden) {
    ASSERT_NE(enterLevel(), nullptr);
    tap("hit2");
    stage.advanceBy(500);
    EXPECT_TRUE(shown("stop_mc"));
    EXPECT_FALSE(shown("back_btn"));
    // tap returns the object that received the press. The blocker takes it, so item 1 is not
    // picked up.
    EXPECT_EQ(tap("baseImage.thing1"), in("stop_mc"));
    EXPECT_FALSE(lvl()->th(1));
    stage.advanceBy(500);
    EXPECT_FALSE(shown("stop_mc"));
    EXPECT_TRUE(shown("back_btn"));
    // Zone 10, shown at once by the arrowhead while zoomed in, zooms from here: the back
    // button of the settled zoom goes with it.
    lvl()->showChild("hit10", true);
    tap("hit10");
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_TRUE(shown("stop_mc"));
    // The back button stands under the blocker, should it ever show during a settle.
    lvl()->showChild("back_btn", true);
    EXPECT_EQ(tap("back_btn"), in("stop_mc"));
}

// There are two ways to zoom out, and both must cancel a settle that is under way. A blocker left
// up by either would swallow later presses on the scene with nothing left to lift it.
TEST_F(Level5Test, AZoomOutThatCancelsASettleLiftsItsBlocker) {
    struct Case {
        const char* how;
        void (*zoomOut)(level5&);
    };
    const Case cases[] = {
        {"the back button", [](level5& l) {
             Event e;
             l.backfun(e);
         }},
        {"the key row's zoom-out", [](level5& l) { l.backfunction1(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NE(again(), nullptr);
        tap("hit4");
        stage.advanceBy(300);
        // Makes sure that the settle is really under way; otherwise the next check would pass
        // without testing anything.
        ASSERT_TRUE(shown("stop_mc"));
        // Called directly, since during a settle the back button is hidden and lies under the
        // blocker.
        c.zoomOut(*lvl());
        EXPECT_FALSE(shown("stop_mc"));
        // Reaches 1800 ms after the tap, well past the 1000 at which the settle would have ended
        // and shown the back button.
        stage.advanceBy(1500);
        EXPECT_FALSE(shown("stop_mc")) << "the cancelled settle never runs";
        EXPECT_FALSE(shown("back_btn"));
        EXPECT_TRUE(shown("hit4"));
        EXPECT_DOUBLE_EQ(clipIn("baseImage")->scaleX(), 1);
    }
}

// The crate is caught on its way at 520 ms, on frame 15 or later, and at 1520 it must have
// returned to frame 1. Zone 10 stays hidden because nothing in this test has offered it.
TEST_F(Level5Test, TheKeyRowsZoomOutPlaysTheFirstCrateAndBringsTheZonesBack) {
    ASSERT_NE(enterLevel(), nullptr);
    zoom(2);
    lvl()->backfunction1();
    EXPECT_FALSE(shown("stop_mc")) << "no blocker of its own";
    stage.advanceBy(520);
    EXPECT_GE(frameOf("baseImage.place1"), 15);
    EXPECT_TRUE(shown("hit1"));
    EXPECT_FALSE(shown("hit10"));
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("baseImage.place1"), 1) << "back at rest, still shut";
}

// Boots the shell step by step, because the test has to stop in the gap between the building of
// the level and its start.
TEST_F(Level5Test, AZonePressBeforeTheStartDoesNothing) {
    bootShell();
    shell->lev = 5;
    shell->showScreen("addlevel");
    stage.advanceBy(15);  // built at 10, its start at 20
    ASSERT_NE(lvl(), nullptr);
    ASSERT_FALSE(lvl()->gamestart());
    // Whatever reaches the zone's handler before the start is dropped.
    Event e = pressOn(*in("hit2"));
    lvl()->hitfun(e);
    EXPECT_EQ(lvl()->zhbg1(), 0);
    stage.advanceBy(300);
    EXPECT_DOUBLE_EQ(clipIn("baseImage")->scaleX(), 1);
    // This is the scale a zoom-out goes back to, so it must still be 1 after the dropped press.
    // The zoom and return that follow check the same on the picture.
    EXPECT_DOUBLE_EQ(lvl()->sx(), 1);
    EXPECT_DOUBLE_EQ(lvl()->sy(), 1);
    zoom(2);
    back();
    EXPECT_DOUBLE_EQ(clipIn("baseImage")->scaleX(), 1) << "the overview is the picture's own scale";
}

// Each list has the numbers just outside the range (0 and 14 for targets, 0 and 19 for items, 0
// and 11 for zones), a valid number with a letter after it, and for targets and items a name with
// no number. The whole rest of the name must be a number in range, or the handler leaves the level
// as it was.
TEST_F(Level5Test, NumbersCutFromNamesOutsideTheirRangeAreIgnored) {
    ASSERT_NE(enterLevel(), nullptr);
    give({14});
    for (const char* name : {"hitstobj0", "hitstobj14", "hitstobj13x", "hitstobj", "hitstobj-1", "hitstobj9999999"}) {
        SCOPED_TRACE(name);
        // A loose clip that carries nothing but the name, since the handler is called directly and
        // does not need it on the stage.
        auto target = std::make_shared<Clip>();
        target->setName(name);
        // Selected anew for each name, because even a refused attempt ends with nothing held.
        lvl()->hold().select(14);
        Event e = pressOn(*target);
        lvl()->hitobject(e);
        EXPECT_TRUE(lvl()->tray().holds(14));
        EXPECT_EQ(lvl()->dummy(), 0) << "the attempt still ends";
    }
    for (const char* name : {"thing0", "thing19", "thing5b", "thing"}) {
        SCOPED_TRACE(name);
        auto pickUp = std::make_shared<Clip>();
        pickUp->setName(name);
        Event e = pressOn(*pickUp);
        lvl()->addstoragefunction(e);
        // A pick-up that is refused stays visible and must not enter the tray, which still holds
        // just the item given above.
        EXPECT_TRUE(pickUp->visible());
        EXPECT_EQ(trayItems(), (std::vector<int>{14}));
    }
    for (const char* name : {"hit0", "hit11", "hit1a"}) {
        SCOPED_TRACE(name);
        auto zone = std::make_shared<Clip>();
        zone->setName(name);
        Event e = pressOn(*zone);
        lvl()->hitfun(e);
        EXPECT_FALSE(shown("stop_mc"));
        EXPECT_EQ(lvl()->zhbg1(), 0);
    }
}

// An item leaves the tray once what its panel holds has been taken. Item 2 shows the step: with 9
// taken it comes back, with 9 and 10 taken it goes. Item 1 has nothing to take in this table and
// stays.
TEST_F(Level5Test, ThePanelsCloseAsTheirContentsSay) {
    struct Case {
        int item;
        int panel;
        std::vector<int> yields;
        bool removed;
    };
    const Case cases[] = {
        {1, 1, {}, false},      {2, 2, {9}, false},     {2, 2, {9, 10}, true},
        {3, 3, {}, false},      {3, 3, {7}, true},      {13, 4, {14}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + ", yields taken " + std::to_string(c.yields.size()));
        ASSERT_NE(again(), nullptr);
        give({c.item});
        // Hidden beforehand, so that finding it visible at the end can be put down to the closing
        // of panel 3.
        lvl()->showChild("baseImage.hitstobj6", false);
        select(c.item);
        stage.advanceBy(600);
        EXPECT_TRUE(lvl()->panelvar1());
        EXPECT_TRUE(shown("panel_stop_mc"));
        EXPECT_FALSE(shown("storagedevice.stobj" + std::to_string(c.item)));
        // Marks the contents as taken through their flags instead of tapping them, so the test
        // covers the closing step alone.
        for (int n : c.yields) lvl()->th(n) = true;
        tap("panel" + std::to_string(c.panel) + ".close" + std::to_string(c.panel));
        stage.advanceBy(600);
        EXPECT_FALSE(lvl()->panelvar1());
        EXPECT_FALSE(shown("panel_stop_mc"));
        // Where a closed panel is parked, to the left of the view.
        EXPECT_DOUBLE_EQ(in("panel" + std::to_string(c.panel))->x(), -1037);
        EXPECT_EQ(lvl()->tray().holds(c.item), !c.removed);
        EXPECT_EQ(shown("storagedevice.stobj" + std::to_string(c.item)), !c.removed);
        EXPECT_EQ(shown("baseImage.hitstobj6"), c.item == 3 && c.removed) << "the peg takes the arrowhead";
    }
}

// The icon follows the box to frame 3 at once, but drops the taken item 9 when the panel closes.
// Item 10 is still inside, so the casket itself goes back to the tray.
TEST_F(Level5Test, TheCasketIconDropsWhatWasTakenWhenItsPanelCloses) {
    ASSERT_NE(enterLevel(), nullptr);
    give({2});
    select(2);
    stage.advanceBy(600);
    go("panel2.box", 3);
    EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 3);
    EXPECT_TRUE(shown("storagedevice.stobj2.obj2.thing9"));
    tap("panel2.box.thing9");
    tap("panel2.close2");
    stage.advanceBy(600);
    EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 3);
    EXPECT_FALSE(shown("storagedevice.stobj2.obj2.thing9"));
    EXPECT_TRUE(shown("storagedevice.stobj2.obj2.thing10"));
    EXPECT_TRUE(shown("storagedevice.stobj2"));
}

// Item 13 would open panel 4. With panel 1 open it becomes the held item instead, and the open
// panel keeps its number.
TEST_F(Level5Test, PanelItemsPressedWhileAPanelIsOpenAreHeldGlowingAlone) {
    ASSERT_NE(enterLevel(), nullptr);
    give({1, 13});
    select(1);
    stage.advanceBy(600);
    select(13);
    EXPECT_EQ(lvl()->dummy(), 13);
    EXPECT_EQ(lvl()->panels().openNumber(), 1);
    EXPECT_FALSE(in("storagedevice.stobj13")->filters().empty());
    int slot = lvl()->tray().slotOf(13);
    EXPECT_TRUE(in("storagedevice.pos" + std::to_string(slot))->filters().empty()) << "level 5 glows the icon only";
}

// Takes a short way to the fang: the bow is loaded with item 10, then bat 4 is put by hand on the
// frames where the fang exists, without six hits. The pick-up itself must then stop the game and
// remove item 10.
TEST_F(Level5Test, TakingTheFangEndsTheBowGameAndTakesTheQuiver) {
    ASSERT_NE(enterLevel(), nullptr);
    give({10});
    lvl()->showChild("baseImage.vill", true);
    lvl()->hold().select(10);
    Event e = pressOn(*in("baseImage.vill.hitstobj7"));
    lvl()->hitobject(e);
    ASSERT_TRUE(lvl()->bow().testing());
    go("baseImage.bat4.bat", 9);
    go("baseImage.bat4.bat.ba", 3);
    DisplayObject* fang = in("baseImage.bat4.bat.ba.thing8");
    ASSERT_NE(fang, nullptr);
    lvl()->showChild("baseImage.bat4.bat.ba.thing8", true);
    lvl()->offerItem(fang);
    // Zooming in takes the zones off the picture, so the tap reaches the fang.
    zoom(1);
    tap("baseImage.bat4.bat.ba.thing8");
    EXPECT_FALSE(lvl()->tray().holds(10));
    EXPECT_TRUE(lvl()->tray().holds(8));
    EXPECT_TRUE(lvl()->bow().over());
    EXPECT_FALSE(lvl()->bow().testing());
    EXPECT_EQ(frameOf("baseImage.vill"), 23);
    EXPECT_TRUE(shown("baseImage.vam.v"));
    // Two tick lengths of 1500 ms, in which a game still running would have sent a bat to frame 2.
    stage.advanceBy(3000);
    for (int n = 1; n <= 6; ++n) EXPECT_NE(frameOf("baseImage.bat" + std::to_string(n) + ".bat"), 2) << "no flight after";
    tap("baseImage.vill.thing5");
    EXPECT_FALSE(shown("baseImage.vill")) << "the knife taken from the bow";
}

// The chest's own button opens it without the key row, and again once open: the door runs
// its steps again, and the exit keeps its instance, its frame and the key used in it.
TEST_F(Level5Test, AReplayedChestRunsTheDoorAgainAndTheExitSurvivesIt) {
    ASSERT_NE(enterLevel(), nullptr);
    zoom(4);
    tap("baseImage.batt1.finalf");
    stage.advanceBy(500);
    EXPECT_EQ(frameOf("baseImage.batt1"), 11);
    EXPECT_EQ(lvl()->kk1(), 0);
    stage.advanceBy(1899);
    EXPECT_EQ(frameOf("baseImage.fdoor"), 5);
    DisplayObject* item11 = in("baseImage.fdoor.thing11");
    ASSERT_NE(item11, nullptr);
    // Picked up through a built press, so the camera stays at zone 4, where the chest is tapped
    // again below.
    Event take = pressOn(*item11);
    lvl()->addstoragefunction(take);
    EXPECT_TRUE(lvl()->tray().holds(11));
    give({14});
    lvl()->hold().select(14);
    Event use = pressOn(*in("baseImage.fdoor.vam.hitstobj13"));
    lvl()->hitobject(use);
    // Kept to compare identities after the replay: the same address means that the exit and the
    // key used in it survived.
    const DisplayObject* exit = in("baseImage.fdoor.vam");
    EXPECT_GE(frameOf("baseImage.fdoor.vam"), 2);
    tap("baseImage.batt1.finalf");
    stage.advanceBy(500 + 1000);
    // 1500 ms after the second tap the door is on its way again; at 2500 it has returned to frame
    // 5, as it had at 2399 after the first.
    EXPECT_LT(frameOf("baseImage.fdoor"), 5) << "the door runs again";
    EXPECT_EQ(in("baseImage.fdoor.vam"), exit);
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("baseImage.fdoor"), 5);
    EXPECT_EQ(in("baseImage.fdoor.vam"), exit) << "one exit across the door's frames";
    EXPECT_GE(frameOf("baseImage.fdoor.vam"), 2) << "still playing: the key stays used";
    EXPECT_FALSE(shown("baseImage.fdoor.thing11")) << "taken once, gone for good";
}

// The end: from the handle's press, the door at 300 ms, the score at 700, the banner in
// and out, the congratulations screen at 3500 with the store page.
TEST_F(Level5Test, TheDoorEndsTheLevelOnTheCongratulationsScreen) {
    // The waits after the press on the handle add up to the times above: 300, then 700 with 400
    // more, 3499 with 2799 more, and 3500 with the last one, so the change of screen is pinned to
    // the millisecond.
    ASSERT_NE(enterLevel(), nullptr);
    give({14});
    zoom(5);
    select(14);
    tap("baseImage.fdoor.vam.hitstobj13");
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_TRUE(shown("baseImage.fdoor.vam.blo"));
    EXPECT_EQ(tap("baseImage.fdoor.vam.hit"), in("baseImage.fdoor.vam.blo")) << "covered until frame 7";
    stage.advanceBy(200);
    ASSERT_FALSE(shown("baseImage.fdoor.vam.blo"));
    tap("baseImage.fdoor.vam.hit");
    // The press stops the exit clip, and this frame must still be showing after the door around it
    // has moved on to frame 6.
    int stopped = frameOf("baseImage.fdoor.vam");
    EXPECT_TRUE(shown("baseImage.fdoor.vam.blo"));
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("baseImage.fdoor"), 6);
    EXPECT_EQ(frameOf("baseImage.fdoor.vam"), stopped) << "the exit keeps its instance and its frame";
    stage.advanceBy(400);
    // The score is 5000000 divided by the seconds and cut to a whole number: 7 seconds give
    // 714285.
    int seconds = shell->timeCount(5);
    EXPECT_EQ(shell->gameScore(5), seconds > 0 ? 5000000 / seconds : 0);
    stage.advanceBy(2799);
    EXPECT_EQ(shell->currentLabel(), "addlevel");
    stage.advanceBy(1);
    EXPECT_EQ(shell->currentLabel(), "escapepage");
    bool opened = false;
    // rfind from position 0 compares the start of the line, so a line with the word further in
    // does not count.
    for (const auto& line : effects) opened = opened || line.rfind("opened", 0) == 0;
    EXPECT_TRUE(opened);
}

// The count is forced to 0, the one value by which the score could not be divided.
TEST_F(Level5Test, ACountOfZeroScoresZero) {
    ASSERT_NE(enterLevel(), nullptr);
    shell->timeCount(5) = 0;
    levelServices->scoreLevel(5);
    EXPECT_EQ(shell->gameScore(5), 0);
}

// Left through the level select mid-game, or ended with bats still flying: nothing of the
// level runs afterwards.
TEST_F(Level5Test, NothingOfTheLevelRunsOnceItHasLeftTheStage) {
    // Both ways out are tried with the bow loaded and a bat in the air, when the level has the
    // most left running.
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "ended with the bow game running" : "left mid-game");
        ASSERT_NE(again(), nullptr);
        give({10, 14});
        lvl()->showChild("baseImage.vill", true);
        lvl()->hold().select(10);
        Event load = pressOn(*in("baseImage.vill.hitstobj7"));
        lvl()->hitobject(load);
        ASSERT_TRUE(lvl()->bow().testing());
        // Past the first tick, which comes 1500 ms after the load.
        stage.advanceBy(1600);  // a bat in flight
        level5* level = lvl();
        // Holds the level in memory after the shell has dropped it; without this reference, the
        // reads below would go through a dangling pointer.
        auto keep = level->shared_from_this();
        if (finished) {
            zoom(5);
            select(14);
            tap("baseImage.fdoor.vam.hitstobj13");
            stage.advanceBy(200);
            tap("baseImage.fdoor.vam.hit");
            stage.advanceBy(3500);
            ASSERT_EQ(shell->currentLabel(), "escapepage");
        } else {
            shell->showScreen("levelpage");
            stage.advanceBy(100);
        }
        EXPECT_FALSE(level->onStage());
        EXPECT_FALSE(level->bow().testing()) << "the arrow test is gone";
        std::vector<int> frames;
        // Recorded after the level has left, then compared 5000 ms later, a time in which three
        // ticks would have come.
        for (int n = 1; n <= 6; ++n) frames.push_back(level->frameOf("baseImage.bat" + std::to_string(n) + ".bat.fly"));
        stage.advanceBy(5000);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(level->frameOf("baseImage.bat" + std::to_string(n) + ".bat.fly"), frames[static_cast<size_t>(n - 1)])
                << "no bat flies on, none starts";
        // Frame 2 is the loaded bow. The end of the bow game would have put it on frame 23.
        EXPECT_EQ(level->frameOf("baseImage.vill"), 2) << "the tick's end never came";
    }
}

}  // namespace level5test
