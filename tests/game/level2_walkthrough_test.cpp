/*
 * Plays level 2 from its entry to the level select and checks the score that is computed and
 * stored. The order of the blocks matters, because things picked up in one block are opened or
 * used in a later one. Tray checks between the blocks compare contents and order, which narrows a
 * failure to the stretch just played. Clock advances between presses let timed steps finish before
 * the next press depends on them.
 */
#include <string>
#include <vector>

#include "Level2Fixture.hpp"

namespace {

using namespace level2test;

// The whole level by presses alone, in one order a player finds it.
struct Level2Walkthrough : Level2Test {
    // Selecting a tray item opens its panel; the wait lets it open before anything inside is
    // pressed.
    void openPanel(int item) {
        select(item);
        stage.advanceBy(520);
    }
    void closePanel(int item) {
        tap("panel" + std::to_string(item) + ".close" + std::to_string(item));
        stage.advanceBy(520);
    }
    // Takes pairs of dial and number of presses: {{1, 3}, {2, 3}, {3, 2}} taps s1 three times, s2
    // three times and s3 twice.
    void dials(const std::string& lock, std::initializer_list<std::pair<int, int>> presses) {
        for (auto [dial, times] : presses)
            for (int i = 0; i < times; ++i) tap(lock + ".s" + std::to_string(dial));
    }
    // Steps one frame at a time for at most 600 frames, and passes at once if the clip is already
    // at or past the frame. It returns void because the ASSERT macros need that.
    void until(const std::string& clip, int frame) {
        for (int i = 0; i < 600 && frameOf(clip) < frame; ++i) stage.advanceFrames(1);
        ASSERT_GE(frameOf(clip), frame) << clip;
    }
};

TEST_F(Level2Walkthrough, FromTheStartToTheLevelSelectWithTheScoreStored) {
    level2* l = enterLevel();
    ASSERT_NE(l, nullptr);
    // Taken after the entry, so the nine adverts checked at the end are those asked for during
    // play.
    int ads = interstitials();

    zoom(10), tap("baseImage.axe"), back();
    ASSERT_TRUE(l->open1);
    // Here one item buys the next: 13 from the chest is used for 14, and 14 is used for 4, the one
    // item left in the tray.
    zoom(1), tap("baseImage.cover.zs1"), tap("baseImage.cover.zs1");
    stage.advanceBy(900);
    tap("baseImage.chest.zs1"), tap("baseImage.chest.thing13"), back();
    zoom(10), use(13, "baseImage.hitstobj1");
    stage.advanceBy(1200);
    tap("baseImage.place1.thing14"), back();
    zoom(8), use(14, "baseImage.hitstobj2"), tap("baseImage.place2.head.thing4"), back();
    ASSERT_EQ(trayItems(), std::vector<int>{4});

    openPanel(4), tap("panel4.objj.zssk1"), tap("panel4.objj.thing8"), closePanel(4);
    ASSERT_EQ(trayItems(), std::vector<int>{8});
    // Zone 2 is left without a press on back: step2 runs to frame 20, and after 600 ms more the
    // test goes straight to zone 7.
    zoom(2);
    until("baseImage.step2", 20);
    ASSERT_TRUE(l->open10);
    stage.advanceBy(600);
    zoom(7), use(8, "baseImage.hitstobj5");
    tap("baseImage.place5.thing7"), tap("baseImage.place5.thing9"), tap("baseImage.place5.thing17"), back();
    zoom(6), tap("baseImage.cupboard.zssk1"), tap("baseImage.cupboard.thing2"), back();
    ASSERT_EQ(trayItems(), (std::vector<int>{7, 9, 17, 2}));

    openPanel(2), tap("panel2.objj.zssk1"), closePanel(2);
    // Items 2 and 7 are both gone by the next tray check, and 12 is the one gain.
    openPanel(7), dials("panel7.objj.puz4", {{1, 3}, {2, 3}, {3, 2}});
    stage.advanceBy(300);
    tap("panel7.objj.thing12"), closePanel(7);
    ASSERT_EQ(trayItems(), (std::vector<int>{9, 17, 12}));
    zoom(1), tap("baseImage.chest.thing6"), back();
    openPanel(6), use(12, "panel6.hitstobj4");
    stage.advanceBy(900);
    tap("panel6.objj.thing3"), tap("panel6.objj.thing11"), closePanel(6);
    ASSERT_EQ(trayItems(), (std::vector<int>{9, 17, 3, 11}));

    zoom(3);
    // Item 3 is not selected here, yet it has left the tray once the ten pieces are pressed.
    for (int k = 1; k <= 10; ++k) tap("baseImage.box3.puz3.s" + std::to_string(k));
    stage.advanceBy(300);
    back();
    ASSERT_EQ(trayItems(), (std::vector<int>{9, 17, 11}));

    zoom(5), tap("baseImage.vampire.zs1");
    stage.advanceBy(900);
    tap("baseImage.vampire.thing1"), back();
    openPanel(1), tap("panel1.objj.zssk1"), closePanel(1);
    zoom(4), dials("baseImage.box1.puz1", {{1, 1}, {2, 3}, {3, 2}});
    stage.advanceBy(300);
    tap("baseImage.box1.thing5"), back();
    ASSERT_EQ(trayItems(), (std::vector<int>{9, 17, 11, 5}));

    // Both 9 and 17 go on the same target, and thing10 is taken before 17 is used.
    openPanel(5), tap("panel5.objj.zssk1"), use(9, "panel5.objj.hitstobj3");
    stage.advanceBy(900);
    tap("panel5.objj.thing10"), use(17, "panel5.objj.hitstobj3");
    stage.advanceBy(900);
    tap("panel5.objj.thing18"), closePanel(5);
    ASSERT_EQ(trayItems(), (std::vector<int>{11, 10, 18}));

    // Item 11 is needed again on the vam clip below, so this first use must leave it in the tray.
    zoom(5), use(11, "baseImage.vampire.hitstobj7"), use(10, "baseImage.vampire.hitstobj8");
    stage.advanceBy(1200);
    until("baseImage.vampire.vam", 30);
    use(11, "baseImage.vampire.vam.hitstobj9"), use(18, "baseImage.vampire.vam.hitstobj10");
    stage.advanceBy(1200);
    tap("baseImage.vampire.vam.thing16"), back();
    zoom(1), tap("baseImage.chest.thing15"), back();
    ASSERT_EQ(trayItems(), (std::vector<int>{16, 15}));

    zoom(11), use(15, "baseImage.hitstobj6"), use(16, "baseImage.hitstobj6");
    ASSERT_TRUE(trayItems().empty());
    stage.advanceBy(300);
    until("baseImage.place6.exit", 30);
    tap("baseImage.place6.exit.zs1");
    until("baseImage.place6.exit", 46);
    until("baseImage.thamana", 39);
    tap("baseImage.place6.exit.zs1");
    EXPECT_EQ(interstitials() - ads, 9);

    stage.advanceBy(400);
    int seconds = shell->timeCount(2);
    ASSERT_GT(seconds, 0);
    // The cast cuts the fraction off: 300 seconds give 16666.67 and so 16666. The check above
    // keeps the divisor from being zero.
    int score = static_cast<int>(50000.0 / seconds * 100);
    EXPECT_EQ(shell->gameScore(2), score);
    stage.advanceBy(2800);
    EXPECT_EQ(shell->currentLabel(), "levelpage");
    // The key is checked first because at() throws when it is missing.
    ASSERT_EQ(store.flushed().count("gameScore2"), 1u);
    EXPECT_EQ(std::get<double>(store.flushed().at("gameScore2")), score);
    // Equal to the count read 2800 ms earlier, so the seconds must have stopped before the screen
    // changed.
    EXPECT_EQ(std::get<double>(store.flushed().at("timeCount2")), seconds);
}

}  // namespace
