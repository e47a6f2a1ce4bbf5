/*
 * Plays the panel puzzle of level 1 through presses: item 12 opens the panel, five items are fed
 * to the piece in it, and the finished piece yields item 13. One feed is an item selected and then
 * a press on the piece. It raises pcount at once, but the hiding of the mark and the finished
 * frame wait for stage time, so the tests advance the clock before checking those.
 */
#include <string>
#include <vector>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

struct Level1ColourPanel : Level1Test {
    level1* l = nullptr;
    void SetUp() override {
        l = enterLevel();
        // The order matters for the expected trays: with 12 first and 2 last, {12, 2} is what
        // remains after the five feeds.
        for (int n : {12, 5, 6, 7, 8, 9, 2}) take(n);
    }
    DisplayObject* panel() { return in("panel1_mc"); }
    Clip* piece() { return clipIn("panel1_mc.obje1"); }
    std::vector<std::string> marksShown() {
        std::vector<std::string> on;
        // The result follows this fixed order, not the order of feeding; a mark missing from the
        // current frame is skipped.
        for (const char* m : {"y1", "r1", "b1", "g1", "o1"})
            if (DisplayObject* o = piece()->child(m); o && o->visible()) on.push_back(m);
        return on;
    }
    // On the piece's own plate, whatever marks stand beside it.
    void pressPiece() {
        Point p = piece()->localToStage({5, 5});
        stage.pointerDown(p);
        stage.pointerUp(p);
        // Adds no time, so the waits in the tests count from the press itself.
        stage.advanceBy(0);
    }
    void feed(int item) {
        selectItem(item);
        pressPiece();
    }
    bool ophide() { return shell->find("ophide")->visible(); }
};

TEST_F(Level1ColourPanel, OpeningShowsThePanelOverTheScene) {
    selectItem(12);
    EXPECT_TRUE(panel()->visible());
    EXPECT_EQ(panel()->x(), 614);
    EXPECT_EQ(panel()->y(), 331);
    EXPECT_TRUE(in("panel_mc")->visible());
    EXPECT_TRUE(ophide());
    EXPECT_FALSE(in("inventory.obj12")->visible());
    EXPECT_TRUE(l->panel);

    zone(2);  // the dimmer keeps the scene from taking presses
    EXPECT_EQ(label(), "pg1");
}

// However little of the screen the dimmer covers, the scene waits while the panel is open.
TEST_F(Level1ColourPanel, TheSceneTakesNoPressWhileThePanelIsOpen) {
    zone(10);
    selectItem(12);
    // With the dimmer out of the way, the refusal of the next presses has to come from the open
    // panel itself. The same torch press works after the close.
    in("panel_mc")->setVisible(false);
    selectItem(2);
    tap("k1.torch2");
    EXPECT_EQ(frameOf("k1"), 1);
    back();
    EXPECT_EQ(label(), "s3");
    tap("panel1_mc.close1");
    selectItem(2);
    tap("k1.torch2");
    EXPECT_EQ(frameOf("k1"), 3);
    back();
    EXPECT_EQ(label(), "pg1");
}

TEST_F(Level1ColourPanel, FiveFeedsInAnyOrderFinishThePieceAndGiveItemThirteen) {
    selectItem(12);
    const std::vector<std::pair<int, std::string>> feeds = {{8, "g1"}, {5, "y1"}, {9, "o1"}, {6, "r1"}, {7, "b1"}};
    for (size_t i = 0; i < feeds.size(); ++i) {
        auto [item, mark] = feeds[i];
        feed(item);
        EXPECT_EQ(piece()->currentFrame(), 2);
        EXPECT_EQ(marksShown(), std::vector<std::string>{mark});
        EXPECT_FALSE(l->tray().holds(item)) << item;
        EXPECT_EQ(l->pcount, static_cast<int>(i) + 1);
        // The mark is gone after 300, and the piece is checked for its finished frame at 400.
        stage.advanceBy(300);
        EXPECT_TRUE(marksShown().empty());
        stage.advanceBy(100);
    }
    EXPECT_EQ(piece()->currentFrame(), 8);
    EXPECT_TRUE(l->ph(41));
    // Item 12 stays in the tray while the panel is open; it leaves at the close that follows the
    // taking of item 13.
    EXPECT_EQ(trayItems(), (std::vector<int>{12, 2}));
    tap("panel1_mc.obje1.object13");
    EXPECT_TRUE(l->n(13));
    tap("panel1_mc.close1");
    EXPECT_FALSE(panel()->visible());
    EXPECT_FALSE(in("panel_mc")->visible());
    EXPECT_FALSE(ophide());
    EXPECT_EQ(trayItems(), (std::vector<int>{2, 13}));
    EXPECT_FALSE(in("inventory.obj12")->visible());
}

TEST_F(Level1ColourPanel, ClosingBeforeTheEndKeepsWhatWasFed) {
    selectItem(12);
    feed(5);
    // The second feed comes with no wait after the first and must still count: 2 here and 3 after
    // reopening make the 5 checked below.
    feed(6);
    stage.advanceBy(400);
    tap("panel1_mc.close1");
    EXPECT_TRUE(in("inventory.obj12")->visible());
    // The icon stays on its first frame for a half-fed piece, although the piece in the panel
    // keeps its progress.
    EXPECT_EQ(clipIn("inventory.obj12")->currentFrame(), 1);
    selectItem(12);
    EXPECT_EQ(piece()->currentFrame(), 2);
    EXPECT_TRUE(marksShown().empty());
    for (int n : {7, 8, 9}) feed(n);
    EXPECT_EQ(l->pcount, 5);
    EXPECT_EQ(trayItems(), (std::vector<int>{12, 2}));
    stage.advanceBy(400);
    EXPECT_EQ(piece()->currentFrame(), 8);

    // Closed without item 13: the icon comes back finished, and the panel offers it again.
    tap("panel1_mc.close1");
    EXPECT_EQ(clipIn("inventory.obj12")->currentFrame(), 8);
    EXPECT_TRUE(l->tray().holds(12));
    selectItem(12);
    tap("panel1_mc.obje1.object13");
    tap("panel1_mc.close1");
    EXPECT_FALSE(l->tray().holds(12));
}

// The glow is read from the icon's filters, where an empty list means unlit.
TEST_F(Level1ColourPanel, ACloseThatLeavesNothingHeldLeavesNothingGlowing) {
    selectItem(12);
    ASSERT_FALSE(in("inventory.obj12")->filters().empty()) << "the opening lights the icon";
    tap("panel1_mc.close1");
    EXPECT_TRUE(in("inventory.obj12")->filters().empty()) << "nothing is held after the close";

    // An item chosen while the panel was open stays held, and lit, after the close.
    selectItem(12);
    selectItem(5);
    tap("panel1_mc.close1");
    EXPECT_TRUE(l->h(5));
    EXPECT_FALSE(in("inventory.obj5")->filters().empty());
}

// Item 2 is not one of the five, so a press with it must neither use it up nor start the piece.
TEST_F(Level1ColourPanel, ThePieceIgnoresOtherItems) {
    selectItem(12);
    selectItem(2);
    pressPiece();
    EXPECT_EQ(piece()->currentFrame(), 1);
    EXPECT_TRUE(l->h(2));
    EXPECT_EQ(l->pcount, 0);
}

}  // namespace
