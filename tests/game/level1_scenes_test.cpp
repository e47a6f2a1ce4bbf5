/*
 * Plays the scenes of the level one by one: select an item, press its target, let the steps run
 * and take what is offered. Each scene is checked through its frame, its flags, the icon and the
 * tray, and many are entered a second time to see that progress was kept. An item's icon and its
 * slot are separate: the icon can be away while the item still holds its slot. Items used in two
 * places are tried in both orders.
 */
#include <string>
#include <vector>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

// Starts on "pg1" of a new level with dark pages and an empty tray. Tests that try several orders
// call enterLevel() again and have to store the result in l, or they would go on setting flags on
// the earlier level.
struct Level1Scenes : Level1Test {
    level1* l = nullptr;
    void SetUp() override { l = enterLevel(); }

    DisplayObject* icon(int n) { return in("inventory.obj" + std::to_string(n)); }
    bool iconShown(int n) { return icon(n)->visible(); }
    // Into a room of a page: the page first, then its zone.
    void enter(int page, int zoneNumber) {
        // Back leads to the page the room was entered from, which may not be the wanted one, so
        // the page is switched afterwards if needed.
        if (label() != "pg1" && label() != "pg2") back();
        if (page == 2 && label() == "pg1") tap("backbutton");
        if (page == 1 && label() == "pg2") tap("pre_btn");
        zone(zoneNumber);
    }
    // Both pages lit, shown again so that their zones open.
    void lightPages() {
        l->ph(4) = l->ph(6) = l->ph(8) = true;
        // The order leaves the player on "pg1", where the tests expect to start.
        l->gotoAndStop("pg2");
        l->gotoAndStop("pg1");
    }
};

// Follows the stand through frame 1 at first, 3 once item 1 is used and 4 once the torch is
// pressed. A later visit shows frame 2 instead, so the frame is chosen from the flags and is not
// simply the last one played.
TEST_F(Level1Scenes, TheFirestandTakesItemOneThenOffersItemTwo) {
    enter(1, 2);
    tap("object1");
    enter(1, 3);
    ASSERT_EQ(label(), "s2");
    tap("firestand.fire1");  // nothing selected
    EXPECT_EQ(frameOf("firestand"), 1);
    selectItem(1);
    tap("firestand.fire1");
    EXPECT_TRUE(l->ph(1));
    EXPECT_EQ(frameOf("firestand"), 3);
    EXPECT_TRUE(trayItems().empty());
    EXPECT_FALSE(iconShown(1));
    int ads = interstitials();
    tap("firestand.torch");
    EXPECT_TRUE(l->ph(2));
    EXPECT_EQ(frameOf("firestand"), 4);
    EXPECT_EQ(interstitials(), ads + 1);
    tap("firestand.object2");
    EXPECT_EQ(trayItems(), std::vector<int>{2});

    // A new visit shows the fire lit, the torch gone and item 2 taken.
    back();
    zone(3);
    EXPECT_EQ(frameOf("firestand"), 2);
}

TEST_F(Level1Scenes, TheSecondFireHidesTheWayBackForItsRun) {
    // Puts the first fire in its finished state by hand, with the torch gone and item 2 taken,
    // which is the frame 2 the stand shows on entry.
    l->ph(1) = l->ph(2) = l->n(2) = true;
    take(13);
    enter(1, 3);
    ASSERT_EQ(frameOf("firestand"), 2);
    selectItem(13);
    tap("firestand.fire2");
    EXPECT_EQ(frameOf("firestand.fire2"), 3);
    EXPECT_FALSE(in("back_btn")->visible());
    // The flag is set and item 13 is gone at the press already, not at the end of the 900 ms run.
    EXPECT_TRUE(l->ph(25));
    EXPECT_TRUE(trayItems().empty());
    stage.advanceBy(899);
    EXPECT_FALSE(in("back_btn")->visible());
    stage.advanceBy(1);
    EXPECT_TRUE(in("back_btn")->visible());
    EXPECT_EQ(frameOf("firestand.fire2"), 4);
    tap("firestand.fire2.object14");
    EXPECT_EQ(trayItems(), std::vector<int>{14});
    back();
    zone(3);
    EXPECT_EQ(frameOf("firestand.fire2"), 4);
    // The clip still stands on its last frame, but the item inside is hidden because it has been
    // taken.
    EXPECT_FALSE(in("firestand.fire2.object14")->visible());
}

// Item 2 lights the three torches: its icon is away from the torch press to the light's.
TEST_F(Level1Scenes, ItemTwoLightsEachTorchAndComesBackAtTheLight) {
    struct Case {
        int page, zone;
        std::string clip, torch, light;
        int lit, done;
        int ads;
    };
    const Case cases[] = {
        {1, 10, "k1", "torch2", "lite1", 3, 4, 0},
        {2, 2, "k2", "torch3", "lite2", 5, 6, 2},
        {2, 4, "k3", "torch4", "litenum", 7, 8, 1},
    };
    take(2);
    for (const auto& c : cases) {
        int ads = interstitials();
        enter(c.page, c.zone);
        ASSERT_EQ(frameOf(c.clip), 1) << c.clip;
        // Selected anew for each torch, since leaving a room drops the selection.
        selectItem(2);
        tap(c.clip + "." + c.torch);
        EXPECT_TRUE(l->ph(c.lit)) << c.clip;
        EXPECT_FALSE(iconShown(2));
        EXPECT_EQ(frameOf(c.clip), 3);
        back();  // left before the light: it is offered again, the icon stays away
        EXPECT_FALSE(iconShown(2));
        // The second entry finds frame 3 again, as the torch flag was stored at the press. Only
        // the light sets the second flag and brings the icon back.
        enter(c.page, c.zone);
        EXPECT_EQ(frameOf(c.clip), 3);
        tap(c.clip + "." + c.light);
        EXPECT_TRUE(l->ph(c.done));
        EXPECT_TRUE(iconShown(2));
        EXPECT_EQ(frameOf(c.clip), 4);
        EXPECT_EQ(interstitials() - ads, c.ads) << c.clip;
        back();
    }
    EXPECT_EQ(trayItems(), std::vector<int>{2});
}

// The press sets spidercount, which the dial lock depends on, and clears the selection of item 2.
// The icon returns after 500 ms together with ph(10), and the clip is back on frame 1 another 1000
// ms later.
TEST_F(Level1Scenes, TheSpiderLendsItemTwoForItsRun) {
    lightPages();
    take(2);
    enter(1, 1);
    ASSERT_EQ(label(), "s6");
    selectItem(2);
    tap("spiders.spider");
    EXPECT_TRUE(l->spidercount);
    EXPECT_FALSE(l->h(2));
    EXPECT_FALSE(iconShown(2));
    EXPECT_EQ(frameOf("spiders"), 2);
    stage.advanceBy(500);
    EXPECT_EQ(frameOf("spiders"), 3);
    EXPECT_TRUE(l->ph(10));
    EXPECT_TRUE(iconShown(2));
    EXPECT_FALSE(in("spiders.litelite")->visible());
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("spiders"), 1);
}

TEST_F(Level1Scenes, TheFlagLeadsToTheCloseUpWithTheSameWayBack) {
    lightPages();
    enter(2, 1);
    ASSERT_EQ(label(), "s7");
    tap("flag.flag1");
    EXPECT_TRUE(l->ph(11));
    tap("flag.hitpuz");
    EXPECT_EQ(label(), "zoom");
    back();
    EXPECT_EQ(label(), "pg2");
    zone(1);
    EXPECT_EQ(frameOf("flag"), 2);
    // Stands in for a solved dial lock whose item 4 has been taken. The room is already on view,
    // so it has to be left and entered again before the flag's puzzle shows frame 2.
    l->ph(14) = true;
    l->n(4) = true;
    back();
    zone(1);
    EXPECT_EQ(frameOf("flag.puzzle"), 2);
    EXPECT_FALSE(in("flag.puzzle.object4")->visible());
}

// Three presses in a fixed order: item 4 on the hole sets ph(16), the key sets ph(17), and then
// item 12 can be taken. The second visit shows frame 3 without the item.
TEST_F(Level1Scenes, TheHoleTakesItemFourThenOffersItemTwelve) {
    lightPages();
    take(4);
    enter(1, 12);
    ASSERT_EQ(label(), "s16");
    int ads = interstitials();
    selectItem(4);
    tap("hole.drhl");
    EXPECT_TRUE(l->ph(16));
    EXPECT_TRUE(trayItems().empty());
    EXPECT_EQ(interstitials(), ads + 1);
    tap("hole.key1");
    EXPECT_TRUE(l->ph(17));
    tap("hole.object12");
    EXPECT_EQ(trayItems(), std::vector<int>{12});
    back();
    zone(12);
    EXPECT_EQ(frameOf("hole"), 3);
    EXPECT_FALSE(in("hole.object12")->visible());
}

TEST_F(Level1Scenes, TheHeadStepsOnEvenWhenTheRoomIsLeft) {
    lightPages();
    enter(1, 6);
    ASSERT_EQ(label(), "s10");
    tap("head");
    // Set at the press and not after the 300 ms step, so leaving the room early does not lose it.
    // The cuff needs this flag too.
    EXPECT_TRUE(l->ph(13));
    EXPECT_EQ(frameOf("head"), 2);
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("head"), 3);

    // Left within the step: nothing is moved, and the next visit shows the end.
    l = enterLevel();
    lightPages();
    enter(1, 6);
    tap("head");
    back();
    stage.advanceBy(300);
    EXPECT_EQ(label(), "pg1");
    zone(6);
    EXPECT_EQ(frameOf("head"), 3);
    tap("head");  // no longer listening
    EXPECT_EQ(frameOf("head"), 3);
}

// Item 3 is used on the barrel and on the wooden box, in either order, and leaves the
// tray after both.
TEST_F(Level1Scenes, ItemThreeLeavesOnlyAfterBothBoxes) {
    struct Use {
        int page, zone;
        std::string box, target;
        int offered;
    };
    const Use barrel{1, 6, "barrel", "barrel1", 10};
    const Use woodbox{2, 8, "woodbox", "wbox", 11};
    for (bool barrelFirst : {true, false}) {
        l = enterLevel();
        lightPages();
        take(1);
        take(3);
        take(4);
        for (const Use* u : barrelFirst ? std::vector<const Use*>{&barrel, &woodbox} : std::vector<const Use*>{&woodbox, &barrel}) {
            // Compares addresses, so it is true for whichever of the two uses comes last in this
            // pass.
            bool second = u == (barrelFirst ? &woodbox : &barrel);
            enter(u->page, u->zone);
            selectItem(3);
            tap(u->box + "." + u->target);
            // The icon is away while the box opens, even at the first use, and returns within 300
            // ms if the other box is still to come.
            EXPECT_FALSE(iconShown(3));
            EXPECT_EQ(frameOf(u->box), 2);
            stage.advanceBy(300);
            EXPECT_EQ(frameOf(u->box), 3);
            EXPECT_FALSE(in(u->box + (u->box == "barrel" ? ".stone" : ".stone2"))->visible());
            if (!second) {
                EXPECT_TRUE(iconShown(3)) << u->box << " first";
                EXPECT_EQ(trayItems(), (std::vector<int>{1, 3, 4}));
            } else {
                EXPECT_FALSE(iconShown(3)) << u->box << " second";
            }
            tap(u->box + ".object" + std::to_string(u->offered));
        }
        EXPECT_EQ(trayItems(), (std::vector<int>{1, 4, barrelFirst ? 10 : 11, barrelFirst ? 11 : 10}));
    }
}

// The waiting bat shows frame 2 after 1000 ms and frame 1 again 700 ms later. Item 14 ends the
// waiting. Items 10 and 11 are then used in turn, and each slot is freed one press later than the
// icon disappears. Item 15 is never used and has to remain.
TEST_F(Level1Scenes, TheBatWaitsThenTakesItsThreeItems) {
    lightPages();
    for (int n : {14, 10, 11, 15}) take(n);
    enter(2, 11);
    ASSERT_EQ(label(), "s18");
    EXPECT_EQ(frameOf("bat"), 1);
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("bat"), 2);
    stage.advanceBy(700);
    EXPECT_EQ(frameOf("bat"), 1);
    selectItem(14);
    tap("bat.bat1");
    EXPECT_EQ(frameOf("bat"), 4);
    EXPECT_EQ(trayItems(), (std::vector<int>{10, 11, 15}));
    // As long as one waiting step, so a step still pending from before would show here as a wrong
    // frame.
    stage.advanceBy(1000);  // no pending waiting step cuts in
    EXPECT_EQ(frameOf("bat"), 5);
    selectItem(10);
    tap("bat.drag");
    EXPECT_FALSE(iconShown(10));
    EXPECT_EQ(trayItems(), (std::vector<int>{10, 11, 15})) << "the slot is kept until objwd";
    selectItem(11);
    tap("bat.objwd");
    EXPECT_EQ(trayItems(), (std::vector<int>{11, 15}));
    tap("bat.objwd1");
    EXPECT_EQ(trayItems(), std::vector<int>{15});
    EXPECT_TRUE(l->ph(29));
    // The last press leads back to the page by itself after a short delay, and its zone 11 is
    // hidden from then on.
    stage.advanceBy(50);
    EXPECT_EQ(label(), "pg2");
    EXPECT_FALSE(in("hit11")->visible());
}

// Counts the stage's timers, as a bat still waiting off the display has no visible effect. Three
// short visits would leave up to three waiting bats behind.
TEST_F(Level1Scenes, ABatThatLeftTheDisplayStopsWaiting) {
    lightPages();
    // Lets the timers from the start run out, so that the count is a steady base to compare with.
    stage.advanceBy(3000);
    size_t idle = stage.timers().size();  // the level's seconds, on "pg1"
    for (int i = 0; i < 3; ++i) {
        enter(2, 11);
        back();
    }
    tap("pre_btn");
    stage.advanceBy(5000);
    EXPECT_EQ(stage.timers().size(), idle) << "no bat goes on waiting off the display";
    enter(2, 11);
    stage.advanceBy(1700);  // whatever was left on "pg2" has lapsed by now
    size_t shown = stage.timers().size();
    // 1700 ms is one full round of the bat, 1000 plus 700, so both counts are taken at the same
    // point of its waiting.
    stage.advanceBy(1700);
    EXPECT_EQ(stage.timers().size(), shown) << "one bat waits, one step at a time";
}

// The box takes item 15 at once but opens after 500 ms, checked one millisecond before and at the
// limit. Only then can item 16 be pressed.
TEST_F(Level1Scenes, TheKeyBoxTakesItemFifteenAndOpensLater) {
    lightPages();
    take(15);
    enter(2, 6);
    ASSERT_EQ(label(), "s19");
    EXPECT_EQ(frameOf("pro9"), 2);
    selectItem(15);
    tap("keybox.boxkey");
    EXPECT_TRUE(l->ph(30));
    EXPECT_TRUE(trayItems().empty());
    stage.advanceBy(499);
    EXPECT_EQ(frameOf("keybox"), 2);
    stage.advanceBy(1);
    tap("keybox.object16");
    EXPECT_EQ(trayItems(), std::vector<int>{16});
    // Set by hand in place of the bat scene. The clip pro9 reads it on entry, so the room is
    // entered once more.
    l->ph(29) = true;
    back();
    zone(6);
    EXPECT_FALSE(in("pro9")->visible());
    EXPECT_EQ(frameOf("keybox"), 3);
}

// Item 16 is used on both brackets, in either order; then "pg1"'s zone 8 leads to "s22".
TEST_F(Level1Scenes, ItemSixteenLeavesAfterBothBracketsAndOpensTheWayOn) {
    for (bool firstFirst : {true, false}) {
        l = enterLevel();
        lightPages();
        take(16);
        take(1);
        std::vector<std::pair<int, std::string>> order = {{7, "soldnum1"}, {9, "soldnum2"}};
        if (!firstFirst) std::swap(order[0], order[1]);
        for (size_t i = 0; i < order.size(); ++i) {
            auto [zoneNumber, clipName] = order[i];
            std::string part = clipName == "soldnum1" ? "sold1" : "sold2";
            // The sword names run crosswise to the clip names: soldnum1 holds swd2, and soldnum2
            // holds swd1.
            std::string sword = clipName == "soldnum1" ? "swd2" : "swd1";
            enter(1, zoneNumber);
            selectItem(16);
            tap(clipName + "." + part);
            EXPECT_EQ(frameOf(clipName), 3);
            EXPECT_FALSE(iconShown(16));
            stage.advanceBy(300);
            EXPECT_EQ(frameOf(clipName), 4);
            stage.advanceBy(300);
            EXPECT_EQ(frameOf(clipName), 5);
            EXPECT_FALSE(in(clipName + "." + sword)->visible());
            if (i == 0) {
                EXPECT_TRUE(iconShown(16));
                EXPECT_EQ(trayItems(), (std::vector<int>{16, 1}));
                back();
                zone(8);
                EXPECT_EQ(label(), "pg1") << "one bracket is not enough";
            } else {
                EXPECT_EQ(trayItems(), std::vector<int>{1});
            }
        }
        back();
        zone(8);
        EXPECT_EQ(label(), "s22");
        tap("object17");
        EXPECT_EQ(trayItems(), (std::vector<int>{1, 17}));
    }
}

// A wrong item leaves its selection flag set although the highlight is gone, so the flag and the
// filter have to be checked separately. Choosing the right item afterwards works as usual.
TEST_F(Level1Scenes, ATargetIgnoresTheWrongItemButKeepsTheSelection) {
    take(1);
    take(5);
    enter(1, 3);
    selectItem(5);
    tap("firestand.fire1");
    EXPECT_TRUE(l->h(5));
    EXPECT_TRUE(icon(5)->filters().empty()) << "the press cleared the highlights";
    EXPECT_EQ(frameOf("firestand"), 1);
    selectItem(1);
    tap("firestand.fire1");
    EXPECT_EQ(frameOf("firestand"), 3);
}

}  // namespace
