/*
 * Exercises the level's three dial locks and its ordered press puzzle. A dial's face is read as
 * the frame of its clip: a new dial shows 1 and a press moves it on by one. Most locks also ask
 * for something done elsewhere, such as an item examined or a figure that has played, and the
 * tests try the presses both without and with it. On success the interstitial count rises at the
 * press itself, while the opening follows 300 ms later, so the tests check the two moments apart.
 */
#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

struct Level2Puzzles : Level2Test {
    // Takes pairs of dial and number of presses: {{1, 1}, {2, 3}} presses s1 once and then s2
    // three times. Every press is a real tap, so an intermediate face is seen by the lock too.
    void turn(const std::string& lock, std::initializer_list<std::pair<int, int>> presses) {
        for (auto [dial, times] : presses)
            for (int i = 0; i < times; ++i) tap(lock + ".s" + std::to_string(dial));
    }
    std::vector<int> faces(const std::string& lock, int dials) {
        std::vector<int> f;
        for (int k = 1; k <= dials; ++k) f.push_back(frameOf(lock + ".s" + std::to_string(k)));
        return f;
    }
    // The flag alone does not show the zones; fun1() makes them follow it without a camera trip.
    void openZonesFourToSix() {
        lvl()->use(5) = true;
        lvl()->fun1();
    }
};

// Rule five is already set, so the delay alone can hold the first press back. The second comes at
// 150 ms, after the arming at 110 ms.
TEST_F(Level2Puzzles, APressWithinTheArmingDelayChangesNothing) {
    enterLevel(50);  // built at 10 ms, armed at 110 ms
    lvl()->use(5) = true;
    tap("baseImage.box1.puz1.s1");
    EXPECT_EQ(frameOf("baseImage.box1.puz1.s1"), 1);
    stage.advanceBy(100);
    tap("baseImage.box1.puz1.s1");
    EXPECT_EQ(frameOf("baseImage.box1.puz1.s1"), 2);
}

// The combination is reached only by the last press: 2, 4, 3 and then dial 4 from 1 to 5 in four
// presses. The first three of those must not count as success, which is why they are made
// separately.
TEST_F(Level2Puzzles, TheBoxOneLockTurnsOnlyAfterRuleFiveAndOpensOnceItemOneWasExamined) {
    enterLevel();
    give({7, 1, 9});
    stage.advanceBy(100);  // armed
    const std::string lock = "baseImage.box1.puz1";
    // The press does reach the dial, so the unchanged face comes from the lock's own condition and
    // not from something lying over it.
    EXPECT_EQ(tap(lock + ".s1")->name(), "s1");
    EXPECT_EQ(frameOf(lock + ".s1"), 1);
    openZonesFourToSix();
    zoom(4);
    turn(lock, {{1, 1}, {2, 3}, {3, 2}});
    EXPECT_EQ(faces(lock, 4), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(frameOf("baseImage.box1"), 1);
    // Item 1's close-up, at either of its views.
    select(1);
    stage.advanceBy(520);
    tap("panel1.objj.zssk1");
    tap("panel1.objj.zss3");
    // The tray icon keeps the view reached in the close-up, so it can be read after the panel is
    // closed.
    EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 3);
    tap("panel1.close1");
    stage.advanceBy(520);
    int ads = interstitials();
    turn(lock, {{4, 3}});
    EXPECT_EQ(interstitials(), ads);
    turn(lock, {{4, 1}});
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(frameOf("baseImage.box1"), 1);
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("baseImage.box1"), 2);
    // The camera tests see the same flag set by taking the axe, so code that reads it cannot tell
    // the two apart. Here item 1 also leaves the tray, from between 7 and 9.
    EXPECT_TRUE(lvl()->open1);
    EXPECT_EQ(trayItems(), (std::vector<int>{7, 9}));
    EXPECT_TRUE(shown("baseImage.box1.thing5"));
}

// The same lock is tried before and after open15 is set. Before, 400 ms pass without a change,
// longer than the 300 ms an opening needs; after, four more presses of dial 4 open it.
TEST_F(Level2Puzzles, TheBoxTwoLockNeedsTheFigureToHavePlayedThenZoomsOutAndOpensTheViewer) {
    enterLevel();
    zoom(9);
    zoom(12);
    const std::string lock = "baseImage.box2.puz2";
    turn(lock, {{2, 2}, {3, 3}, {4, 1}});
    EXPECT_EQ(faces(lock, 4), (std::vector<int>{1, 3, 4, 2}));
    stage.advanceBy(400);
    EXPECT_EQ(frameOf("baseImage.box2"), 1);
    lvl()->open15 = true;
    int ads = interstitials();
    turn(lock, {{4, 4}});
    EXPECT_EQ(interstitials(), ads + 1);
    stage.advanceBy(300);
    EXPECT_TRUE(lvl()->open2);
    EXPECT_EQ(frameOf("baseImage.box2"), 2);
    EXPECT_TRUE(shown("panel_stop_mc"));
    // Four steps of 300 ms take box2 from frame 2 to 6, and the blocker is lifted at the end. The
    // camera is back in the overview by then without a press on the back button.
    stage.advanceBy(1200);
    EXPECT_EQ(frameOf("baseImage.box2"), 6);
    EXPECT_FALSE(shown("panel_stop_mc"));
    EXPECT_DOUBLE_EQ(in("baseImage")->scaleX(), 1);
    EXPECT_TRUE(shown("hit1"));
    // The viewer's icons cycle together 1 .. 5 and round again.
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        tap("baseImage.box2.zss2");
        seen.push_back(frameOf("baseImage.box2.ic1"));
        EXPECT_EQ(frameOf("baseImage.box2.ic2"), seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1, 2}));
    // Zone 9 offers no deep zoom any more.
    zoom(9);
    EXPECT_FALSE(shown("hit12"));
}

// Dial positions belong to the lock and outlast the panel: 4, 4, 1 is still there on reopening, so
// two presses of dial 3 complete 4, 4, 3.
TEST_F(Level2Puzzles, ThePanelSevenLockKeepsItsDialsAndOpensOnceItemTwoWasExamined) {
    enterLevel();
    give({2, 7});
    // Item 2 examined, its panel closed again: it still counts.
    select(2);
    stage.advanceBy(520);
    tap("panel2.objj.zssk1");
    tap("panel2.close2");
    stage.advanceBy(520);
    EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 2);
    select(7);
    stage.advanceBy(520);
    const std::string lock = "panel7.objj.puz4";
    turn(lock, {{1, 3}, {2, 3}});
    tap("panel7.close7");
    stage.advanceBy(520);
    select(7);
    stage.advanceBy(520);
    EXPECT_EQ(faces(lock, 3), (std::vector<int>{4, 4, 1}));
    int ads = interstitials();
    turn(lock, {{3, 2}});
    EXPECT_EQ(interstitials(), ads + 1);
    // Its dials no longer answer.
    turn(lock, {{1, 1}});
    EXPECT_EQ(frameOf(lock + ".s1"), 4);
    stage.advanceBy(300);
    EXPECT_TRUE(lvl()->open4);
    EXPECT_EQ(frameOf("panel7.objj"), 2);
    EXPECT_EQ(trayItems(), std::vector<int>{7});
    tap("panel7.objj.thing12");
    tap("panel7.close7");
    // With its content taken, item 7 leaves the tray as well once the panel is closed.
    EXPECT_EQ(trayItems(), std::vector<int>{12});
}

// Three rounds with the same code: item 2 untouched, item 2 opened but not looked into, and item 2
// examined. Only the last may open the lock.
TEST_F(Level2Puzzles, ThePanelSevenLockAtItsCodeStaysShutUntilItemTwoWasExamined) {
    enterLevel();
    give({2, 7});
    select(7);
    stage.advanceBy(520);
    const std::string lock = "panel7.objj.puz4";
    int ads = interstitials();
    turn(lock, {{1, 3}, {2, 3}, {3, 2}});
    ASSERT_EQ(faces(lock, 3), (std::vector<int>{4, 4, 3}));
    stage.advanceBy(400);
    EXPECT_EQ(interstitials(), ads);
    EXPECT_FALSE(lvl()->open4);
    EXPECT_EQ(frameOf("panel7.objj"), 1);
    EXPECT_EQ(trayItems(), (std::vector<int>{2, 7}));
    tap("panel7.close7");
    stage.advanceBy(520);

    // Item 2 opened but not looked into does not count either.
    select(2);
    stage.advanceBy(520);
    tap("panel2.close2");
    stage.advanceBy(520);
    ASSERT_EQ(frameOf("storagedevice.stobj2.obj2"), 1);
    select(7);
    stage.advanceBy(520);
    // A full turn of five faces, 3, 4, 5, 1, 2 and 3 again, so the code is reached anew by a press
    // and still refused.
    turn(lock, {{3, 5}});
    ASSERT_EQ(faces(lock, 3), (std::vector<int>{4, 4, 3}));
    stage.advanceBy(400);
    EXPECT_EQ(interstitials(), ads);
    EXPECT_FALSE(lvl()->open4);
    tap("panel7.close7");
    stage.advanceBy(520);

    // Examined: the lock already stands at its code, so one dial goes round once more.
    select(2);
    stage.advanceBy(520);
    tap("panel2.objj.zssk1");
    tap("panel2.close2");
    stage.advanceBy(520);
    select(7);
    stage.advanceBy(520);
    EXPECT_EQ(faces(lock, 3), (std::vector<int>{4, 4, 3}));
    // Reopening the panel on the right code opens nothing; the lock is judged on a press. Four
    // presses of dial 3 go through 4, 5, 1 and 2, and the fifth returns to 3 and succeeds.
    EXPECT_EQ(interstitials(), ads);
    turn(lock, {{3, 4}});
    EXPECT_EQ(interstitials(), ads);
    turn(lock, {{3, 1}});
    EXPECT_EQ(interstitials(), ads + 1);
    stage.advanceBy(300);
    EXPECT_TRUE(lvl()->open4);
    EXPECT_EQ(frameOf("panel7.objj"), 2);
    EXPECT_EQ(trayItems(), std::vector<int>{7});
}

TEST_F(Level2Puzzles, TheOrderedPressCountsOnlyOnceItemThreeIsTaken) {
    enterLevel();
    const std::string p = "baseImage.box3.puz3";
    zoom(3);
    auto pressAll = [&] {
        for (int k = 1; k <= 10; ++k) tap(p + ".s" + std::to_string(k));
    };
    pressAll();
    // The filters are the marks of a counted press. Without item 3 none appears, though the
    // buttons still animate.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(in(p + ".s" + std::to_string(k))->filters().empty()) << k;
    EXPECT_EQ(frameOf(p + ".s10"), 2);
    EXPECT_TRUE(clipIn(p + ".s10")->isPlaying());
    stage.advanceBy(400);
    // Its press animation has come to rest.
    EXPECT_EQ(frameOf(p + ".s10"), 1);
    EXPECT_FALSE(clipIn(p + ".s10")->isPlaying());
    EXPECT_EQ(frameOf("baseImage.box3.bo"), 1);

    give({13, 3, 15});
    int ads = interstitials();
    pressAll();
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(in(p + ".s" + std::to_string(k))->filters().empty()) << k;
    EXPECT_EQ(interstitials(), ads + 1);
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("baseImage.box3.bo"), 2);
    EXPECT_TRUE(lvl()->open3);
    // Item 3 is spent, yet the second round below still counts, so the puzzle asks whether it was
    // ever taken and not whether it is in the tray.
    EXPECT_EQ(trayItems(), (std::vector<int>{13, 15}));

    // It keeps answering: a press clears the marks, the whole order asks again.
    tap(p + ".s4");
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(in(p + ".s" + std::to_string(k))->filters().empty()) << k;
    pressAll();
    EXPECT_EQ(interstitials(), ads + 2);
    stage.advanceBy(300);
    EXPECT_EQ(trayItems(), (std::vector<int>{13, 15}));
}

// Every puzzle is first moved off its start and this is asserted, because the final checks would
// otherwise pass on puzzles that had never changed.
TEST_F(Level2Puzzles, EnteringTheLevelAgainBringsEveryPuzzleBackToItsFirstState) {
    enterLevel();
    lvl()->use(5) = true;
    // Lets the ordered press count without putting item 3 in the tray.
    lvl()->th(3) = true;
    stage.advanceBy(100);  // armed
    turn("baseImage.box1.puz1", {{1, 2}});
    zoom(3);
    tap("baseImage.box3.puz3.s1");
    give({7});
    select(7);
    stage.advanceBy(520);
    turn("panel7.objj.puz4", {{2, 1}});
    ASSERT_EQ(faces("baseImage.box1.puz1", 4), (std::vector<int>{3, 1, 1, 1}));
    ASSERT_EQ(faces("panel7.objj.puz4", 3), (std::vector<int>{1, 2, 1}));
    ASSERT_FALSE(in("baseImage.box3.puz3.s1")->filters().empty());
    shell->showScreen("levelpage");
    shell->showScreen("addlevel");
    stage.advanceBy(200);
    EXPECT_EQ(faces("baseImage.box1.puz1", 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(faces("panel7.objj.puz4", 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(clipIn("baseImage.box3.puz3").as<level2game::puz3>()->count(), 1);
    EXPECT_TRUE(in("baseImage.box3.puz3.s1")->filters().empty());
}

}  // namespace
