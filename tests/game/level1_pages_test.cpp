/*
 * Checks that the two overview pages of level 1 show their rooms in the state given by the
 * progress flags. The tests set flags and taken items directly on the level, without playing the
 * rooms, then enter a page through show() and compare clip frames. After a change of flags the
 * page is entered again before the next check. The bat test also moves the clock and counts the
 * stage's timers.
 */
#include <map>
#include <string>
#include <vector>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

struct Level1Pages : Level1Test {
    level1* l = nullptr;
    void SetUp() override { l = enterLevel(); }
    // Goes by way of the other page, so the wanted page is entered anew even when the level
    // already stands on it.
    void show(const std::string& page) {
        l->gotoAndStop(page == "pg1" ? "pg2" : "pg1");
        l->gotoAndStop(page);
    }
    std::map<std::string, int> frames(const std::vector<std::string>& twins) {
        std::map<std::string, int> f;
        for (const auto& t : twins) f[t] = frameOf(t);
        return f;
    }
};

TEST_F(Level1Pages, TheFirstPageCopiesTheRoomsFromTheFlags) {
    // Map equality compares the keys too, so a name added here needs an entry in the expected map
    // of each case.
    const std::vector<std::string> twins = {"num14", "k1", "num1", "num8", "num2", "num7", "num11", "num12"};
    struct Case {
        const char* what;
        std::vector<int> flags;
        std::vector<int> takenItems;
        std::map<std::string, int> expected;
    };
    const Case cases[] = {
        {"dark", {}, {}, {{"num14", 1}, {"k1", 1}, {"num1", 1}, {"num8", 1}, {"num2", 1}, {"num7", 1}, {"num11", 1}, {"num12", 1}}},
        {"fire lit, torch taken", {1, 2}, {}, {{"num14", 4}, {"k1", 1}, {"num1", 1}, {"num8", 1}, {"num2", 1}, {"num7", 1}, {"num11", 1}, {"num12", 1}}},
        {"item 2 taken, torch 2 used", {1, 2, 3}, {2}, {{"num14", 2}, {"k1", 3}, {"num1", 1}, {"num8", 1}, {"num2", 1}, {"num7", 1}, {"num11", 1}, {"num12", 1}}},
        {"lit", {1, 2, 3, 4}, {2}, {{"num14", 2}, {"k1", 4}, {"num1", 2}, {"num8", 2}, {"num2", 2}, {"num7", 2}, {"num11", 2}, {"num12", 2}}},
        {"hole open, one bracket", {1, 2, 3, 4, 16, 17, 31}, {2}, {{"num14", 2}, {"k1", 4}, {"num1", 2}, {"num8", 4}, {"num2", 2}, {"num7", 2}, {"num11", 6}, {"num12", 2}}},
    };
    for (const auto& c : cases) {
        // A new level clears the flags of the case before, and the pointer must be renewed along
        // with it.
        l = enterLevel();
        for (int f : c.flags) l->ph(f) = true;
        for (int n : c.takenItems) l->n(n) = true;
        show("pg1");
        EXPECT_EQ(frames(twins), c.expected) << c.what;
    }
}

TEST_F(Level1Pages, TwinsHideTheItemsOnceTaken) {
    l->ph(4) = l->ph(16) = l->ph(17) = l->ph(25) = true;
    l->ph(1) = l->ph(2) = true;
    show("pg1");
    EXPECT_EQ(frameOf("num14"), 2) << "the lit page shows the firestand at rest";
    EXPECT_EQ(frameOf("num14.fire2"), 4);
    EXPECT_TRUE(in("num8.object12")->visible());
    EXPECT_TRUE(in("num2.object5")->visible());
    l->n(12) = l->n(5) = true;
    // This flag alone moves the head to frame 3; the two item numbers set above account for the
    // hidden objects.
    l->ph(13) = true;
    show("pg1");
    EXPECT_FALSE(in("num8.object12")->visible());
    EXPECT_FALSE(in("num2.object5")->visible());
    EXPECT_EQ(frameOf("num2.head"), 3);
    // Hiding is not enough: a taken item must not keep a listener on the page either.
    for (const char* o : {"num8.object12", "num2.object5"}) EXPECT_FALSE(in(o)->hasAnyListener()) << o;
}

TEST_F(Level1Pages, TheSecondPageLightsByHalves) {
    const std::vector<std::string> twins = {"pro1", "pro2", "pro10", "pro12", "pro17", "pro5.pro5", "puzdr"};
    struct Case {
        const char* what;
        std::vector<int> flags;
        std::map<std::string, int> expected;
    };
    // Flags 5 to 7 bring pro2 to frame 3 while pro17 stays dark on 1; adding flag 8 moves them to
    // 4 and 2.
    const Case cases[] = {
        {"dark", {}, {{"pro1", 1}, {"pro2", 1}, {"pro10", 1}, {"pro12", 1}, {"pro17", 1}, {"pro5.pro5", 1}, {"puzdr", 1}}},
        {"first half", {5, 6, 7}, {{"pro1", 4}, {"pro2", 3}, {"pro10", 4}, {"pro12", 2}, {"pro17", 1}, {"pro5.pro5", 2}, {"puzdr", 1}}},
        {"both halves", {5, 6, 7, 8}, {{"pro1", 4}, {"pro2", 4}, {"pro10", 4}, {"pro12", 2}, {"pro17", 2}, {"pro5.pro5", 2}, {"puzdr", 1}}},
        {"cuff solved", {5, 6, 7, 8, 18}, {{"pro1", 4}, {"pro2", 4}, {"pro10", 2}, {"pro12", 3}, {"pro17", 2}, {"pro5.pro5", 2}, {"puzdr", 3}}},
    };
    for (const auto& c : cases) {
        l = enterLevel();
        for (int f : c.flags) l->ph(f) = true;
        show("pg2");
        EXPECT_EQ(frames(twins), c.expected) << c.what;
    }
    // The level is still the one from the last case, so its flags hold and the taken item is the
    // one change.
    l->n(15) = true;
    show("pg2");
    EXPECT_FALSE(in("puzdr.object15")->visible());
}

TEST_F(Level1Pages, TheOverviewBatWaitsWhileShownAndGoesWithTheBat) {
    l->ph(6) = true;
    show("pg2");
    EXPECT_EQ(frameOf("pro6"), 2);
    // One full round of the wait: frame 3 is showing by 1000, and frame 2 is back by 2500.
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("pro6"), 3);
    stage.advanceBy(1500);
    EXPECT_EQ(frameOf("pro6"), 2);

    // Shown and left many times: the left twins stop waiting.
    tap("pre_btn");
    stage.advanceBy(3000);
    // Taken after the page is left and pending waits have had time to run out, so it is the count
    // with no bat waiting.
    size_t idle = stage.timers().size();
    // Each pass leaves the page and enters it again; a twin that kept renewing its wait would
    // raise the count above the idle one.
    for (int i = 0; i < 5; ++i) show("pg2");
    tap("pre_btn");
    stage.advanceBy(3000);
    EXPECT_EQ(stage.timers().size(), idle);

    struct Case {
        int flag;
        int frame;
    };
    // The flags add up from pass to pass, so the latest one must win: with 26 and 27 both set, the
    // frame is 7.
    for (Case c : {Case{26, 6}, Case{27, 7}, Case{28, 8}}) {
        l->ph(c.flag) = true;
        show("pg2");
        EXPECT_EQ(frameOf("pro6"), c.frame);
    }
    // Overrides the three flags still set from the loop, and hides the bat together with two
    // related clips.
    l->ph(29) = true;
    show("pg2");
    EXPECT_EQ(frameOf("pro6"), 9);
    EXPECT_FALSE(in("pro6")->visible());
    EXPECT_FALSE(in("pro9")->visible());
    EXPECT_FALSE(in("hit11")->visible());
}

}  // namespace
