/*
 * Plays a whole level by pointer presses and checks that it ends on the level select page. The
 * single test is one long chain: items picked up in one zone are spent in another, so moving a
 * step can break those after it. The tray is compared at several points, in pickup order, which
 * narrows down where a chain went wrong. The clock moves only by explicit advances, which give an
 * animation its time before the next press.
 */
#include <string>
#include <vector>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

// The whole level by presses alone, in the order a player finds it.
struct Level1Walkthrough : Level1Test {
    void use(int item, const std::string& target) {
        selectItem(item);
        tap(target);
    }
    // Presses a point 5 units inside obje1 rather than a named child, so whatever lies on top at
    // that spot receives the press.
    void pressPiece() {
        Point p = clipIn("panel1_mc.obje1")->localToStage({5, 5});
        stage.pointerDown(p);
        stage.pointerUp(p);
        stage.advanceBy(0);
    }
};

TEST_F(Level1Walkthrough, FromTheFirstPageToTheLevelSelect) {
    level1* l = enterLevel();
    ASSERT_NE(l, nullptr);
    int ads = interstitials();

    zone(2), tap("object1"), back();
    zone(3), use(1, "firestand.fire1"), tap("firestand.torch"), tap("firestand.object2"), back();
    zone(10), use(2, "k1.torch2"), tap("k1.lite1"), back();
    // Fatal on purpose: the later steps rely on this state, so the test ends here if it is
    // missing.
    ASSERT_TRUE(l->ph(4));
    tap("backbutton");
    zone(2), use(2, "k2.torch3"), tap("k2.lite2"), back();
    zone(4), use(2, "k3.torch4"), tap("k3.litenum"), back();
    tap("pre_btn");
    zone(1), use(2, "spiders.spider");
    stage.advanceBy(1500);
    back();
    tap("backbutton");
    zone(1), tap("flag.flag1"), tap("flag.hitpuz");
    ASSERT_EQ(label(), "zoom");
    for (const char* d : {"puzzle.s1", "puzzle.s3", "puzzle.s3"}) tap(d);
    stage.advanceBy(500);
    tap("puzzle.object4"), back();
    // By now item 2 has served three torches and the spider and has left the tray, as has item 1.
    ASSERT_EQ(trayItems(), std::vector<int>{4});
    tap("pre_btn");
    zone(12), use(4, "hole.drhl"), tap("hole.key1"), tap("hole.object12"), back();
    zone(6), tap("head"), tap("object5"), back();
    zone(4), tap("object6"), back();
    zone(5), tap("object7"), back();
    tap("backbutton");
    zone(7), tap("object8"), back();
    zone(10), tap("object9"), back();
    ASSERT_EQ(trayItems(), (std::vector<int>{12, 5, 6, 7, 8, 9}));

    selectItem(12);
    // The order of selection is the tray order; each piece gets 400 ms before the next is
    // selected.
    for (int n : {5, 6, 7, 8, 9}) {
        selectItem(n);
        pressPiece();
        stage.advanceBy(400);
    }
    tap("panel1_mc.obje1.object13"), tap("panel1_mc.close1");
    ASSERT_EQ(trayItems(), std::vector<int>{13});

    tap("pre_btn");
    zone(3), use(13, "firestand.fire2");
    stage.advanceBy(900);
    tap("firestand.fire2.object14"), back();
    tap("backbutton");
    zone(9), tap("object3"), back();
    tap("pre_btn");
    zone(6), use(3, "barrel.barrel1");
    stage.advanceBy(300);
    tap("barrel.object10"), back();
    tap("backbutton");
    zone(8), use(3, "woodbox.wbox");
    stage.advanceBy(300);
    tap("woodbox.object11"), back();
    // Item 3 served two targets, barrel1 and wbox, and is gone only after both.
    ASSERT_EQ(trayItems(), (std::vector<int>{14, 10, 11}));
    zone(5);
    for (const char* t : {"c1", "c2", "c2", "c3"}) tap(t);
    stage.advanceBy(800);
    tap("puzdr.object15"), back();
    zone(11), use(14, "bat.bat1");
    stage.advanceBy(300);
    use(10, "bat.drag"), use(11, "bat.objwd"), tap("bat.objwd1");
    stage.advanceBy(50);
    ASSERT_EQ(label(), "pg2");
    ASSERT_EQ(trayItems(), std::vector<int>{15});
    zone(6), use(15, "keybox.boxkey");
    stage.advanceBy(500);
    tap("keybox.object16"), back();
    tap("pre_btn");
    zone(7), use(16, "soldnum1.sold1");
    stage.advanceBy(600);
    back();
    zone(9), use(16, "soldnum2.sold2");
    stage.advanceBy(600);
    back();
    ASSERT_TRUE(trayItems().empty());
    zone(8), tap("object17"), back();
    tap("backbutton");
    zone(3), use(17, "finaldoor.finaldrhl");
    EXPECT_TRUE(trayItems().empty());
    EXPECT_EQ(interstitials() - ads, 13);

    stage.advanceBy(300 + 400);
    int seconds = shell->timeCount(1);
    EXPECT_GT(seconds, 0);
    // The cast drops the fraction: 7 seconds would give 714285.
    EXPECT_EQ(shell->gameScore(1), static_cast<int>(50000.0 / seconds * 100));
    stage.advanceBy(3500);
    EXPECT_EQ(shell->currentLabel(), "levelpage");
}

}  // namespace
