/*
 * Walks between the two pages and their rooms and checks which zone leads where, when it opens and
 * where the back button returns to. Zones answer by progress flags that a page reads when it is
 * shown, so tests set a flag, step into a room and come back before they look. Timed hints and the
 * level timer are checked by advancing the stage clock. Zone 8 of "pg1" has a test of its own,
 * because it depends on more than the page being lit.
 */
#include <string>

#include "Level1Fixture.hpp"

namespace {

using namespace level1test;

TEST_F(Level1Test, TheLevelPlaysIntoItsFirstPageAndStartsThere) {
    level1* l = enterLevel();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(label(), "pg1");
    EXPECT_FALSE(l->isPlaying());
    EXPECT_TRUE(l->gamestart);
    EXPECT_TRUE(l->ini);
    for (const char* hidden : {"panel_mc", "name_mc", "invent_mc"}) EXPECT_FALSE(in(hidden)->visible()) << hidden;
    EXPECT_FALSE(shell->find("ophide")->visible());
    // A timer id other than 0 tells that the seconds of level 1 are being counted.
    EXPECT_NE(shell->tId(1), 0u);
}

// Item 1 is taken first so that a tray built again on entry would lose it. The page is then
// entered repeatedly. If each entry started another timer, the 5000 ms would add a multiple of 5
// seconds instead of 5.
TEST_F(Level1Test, EnteringTheFirstPageAgainStartsTheTimerOnceAndKeepsTheTray) {
    level1* l = enterLevel();
    zone(2);
    tap("object1");
    back();
    ASSERT_EQ(trayItems(), std::vector<int>{1});
    for (int i = 0; i < 4; ++i) {
        zone(2);
        ASSERT_EQ(label(), "s1");
        back();
        ASSERT_EQ(label(), "pg1");
    }
    EXPECT_EQ(trayItems(), std::vector<int>{1}) << "the slot record is made once";
    int before = shell->timeCount(1);
    stage.advanceBy(5000);
    EXPECT_EQ(shell->timeCount(1) - before, 5);
    EXPECT_TRUE(l->n(1));
}

// Which room each zone of a page leads to, once the page is lit, and which zones answer
// before it is.
TEST_F(Level1Test, ZonesLeadToTheirRoomsOnceTheirPageIsLit) {
    struct Case {
        int page;
        int zone;
        std::string room;
        // Whether the zone works before its page is lit. Zone 2 of "pg1" does, which is why other
        // tests use it to leave and re-enter that page.
        bool openAtStart;
    };
    const Case cases[] = {
        {1, 1, "s6", false},  {1, 2, "s1", true},   {1, 3, "s2", true},   {1, 4, "s11", false},
        {1, 5, "s12", false}, {1, 6, "s10", false}, {1, 7, "s20", false}, {1, 9, "s21", false},
        {1, 10, "s3", true},  {1, 11, "s3", false}, {1, 12, "s16", false}, {2, 1, "s7", false},
        {2, 2, "s4", true},   {2, 3, "s23", false}, {2, 4, "s5", true},   {2, 5, "s15", false},
        {2, 6, "s19", false}, {2, 7, "s13", false}, {2, 8, "s9", false},  {2, 9, "s8", false},
        {2, 10, "s14", false}, {2, 11, "s18", false},
    };
    level1* l = enterLevel();
    std::string page1 = "pg1", page2 = "pg2";
    // Works from one of the two pages, not from inside a room. A failed ASSERT ends only this
    // lambda, not the test.
    auto toPage = [&](int page) {
        if (page == 2 && label() == "pg1") tap("backbutton");
        if (page == 1 && label() == "pg2") tap("pre_btn");
        ASSERT_EQ(label(), page == 1 ? page1 : page2);
    };
    for (bool lit : {false, true}) {
        if (lit) {
            l->ph(4) = l->ph(6) = l->ph(8) = true;
            // The dark pass ends on "pg2", so this shows "pg1" anew with the flags set. "pg2" is
            // shown anew when the table reaches its first case.
            toPage(2);
            toPage(1);
        }
        for (const auto& c : cases) {
            toPage(c.page);
            std::string page = label();
            if (!in("hit" + std::to_string(c.zone))->visible()) {
                // A hidden zone cannot be pressed, so it is skipped, but only a closed zone of a
                // dark page may be hidden.
                EXPECT_FALSE(lit || c.openAtStart) << page << " zone " << c.zone << " hidden";
                continue;
            }
            bool opens = lit || c.openAtStart;
            // A zone that is not open yet shows no glow.
            EXPECT_EQ(in("hit" + std::to_string(c.zone))->alpha(), opens ? 1 : 0) << page << " zone " << c.zone;
            zone(c.zone);
            EXPECT_EQ(label(), opens ? c.room : page) << page << " zone " << c.zone << (lit ? " lit" : " dark");
            if (opens) {
                EXPECT_TRUE(in("back_btn")->visible());
                back();
                EXPECT_EQ(label(), page) << "back from " << c.room;
            }
        }
    }
}

// The same zone number exists on both pages, and ph(29) hides it on both. The detour through zone
// 2 shows "pg1" again, since setting a flag alone does not change a page already on view.
TEST_F(Level1Test, ZoneElevenIsHiddenUntilTheFirstPageIsLitAndAfterTheBat) {
    level1* l = enterLevel();
    EXPECT_FALSE(in("hit11")->visible());
    l->ph(4) = true;
    zone(2);
    back();
    EXPECT_TRUE(in("hit11")->visible());
    l->ph(29) = true;
    l->ph(6) = l->ph(8) = true;
    zone(2);
    back();
    EXPECT_FALSE(in("hit11")->visible());
    tap("backbutton");
    ASSERT_EQ(label(), "pg2");
    EXPECT_FALSE(in("hit11")->visible());
    tap("hit10");  // still a way into a room
    EXPECT_EQ(label(), "s14");
}

// The way to "s22" needs all four flags. The hint flashes only while neither ph(31) nor ph(32) is
// set. With ph(31) alone, num11 rests on 6, num12 on 2 and nothing flashes.
TEST_F(Level1Test, ZoneEightWaitsForBothBrackets) {
    struct Case {
        bool ph31, ph32, ph42, ph43;
        bool flash;
        std::string room;
    };
    const Case cases[] = {
        {false, false, false, false, true, "pg1"},
        {true, false, false, false, false, "pg1"},
        {true, true, true, false, false, "pg1"},
        {false, true, false, true, false, "pg1"},
        {true, true, true, true, false, "s22"},
    };
    for (const auto& c : cases) {
        level1* l = enterLevel();
        // Lit first, then "pg1" is entered again, so that the twins take their resting frames
        // before zone 8 is pressed.
        l->ph(4) = true;
        l->ph(31) = c.ph31, l->ph(32) = c.ph32, l->ph(42) = c.ph42, l->ph(43) = c.ph43;
        zone(2);
        back();
        zone(8);
        EXPECT_EQ(label(), c.room);
        // The twins are on "pg1", so there is nothing to read once the press has led into "s22".
        if (c.room != "pg1") continue;
        // A lit page rests the twins on 2, a fixed bracket's on 6; the hint is 3 for 500 ms.
        int rest11 = c.ph31 ? 6 : 2, rest12 = c.ph32 ? 6 : 2;
        EXPECT_EQ(clipIn("num11")->currentFrame(), c.flash ? 3 : rest11);
        EXPECT_EQ(clipIn("num12")->currentFrame(), c.flash ? 3 : rest12);
        // Checks both sides of the limit: at 499 ms the hint still shows, and one millisecond
        // later the clip is back at rest.
        stage.advanceBy(499);
        EXPECT_EQ(clipIn("num11")->currentFrame(), c.flash ? 3 : rest11);
        stage.advanceBy(1);
        EXPECT_EQ(clipIn("num11")->currentFrame(), rest11);
        EXPECT_EQ(clipIn("num12")->currentFrame(), rest12);
    }
}

// The 600 ms run past the end of the 500 ms hint while "s1" is shown. The return to the page then
// has to find num11 on its resting frame 2.
TEST_F(Level1Test, TheFlashEndingAfterThePageWasLeftTouchesNothing) {
    level1* l = enterLevel();
    l->ph(4) = true;
    zone(2);
    back();
    zone(8);
    zone(2);  // into "s1" within the 500 ms
    stage.advanceBy(600);
    EXPECT_EQ(label(), "s1");
    back();
    EXPECT_EQ(clipIn("num11")->currentFrame(), 2);
}

// The way back is set by the page a room was entered from, and a later entry from the other page
// replaces it.
TEST_F(Level1Test, TheBackButtonLeadsToThePageOfTheLastEntry) {
    level1* l = enterLevel();
    l->ph(4) = l->ph(6) = l->ph(8) = true;
    tap("backbutton");
    zone(2);  // "s4" from "pg2"
    back();
    ASSERT_EQ(label(), "pg2");
    tap("pre_btn");
    zone(3);  // "s2" from "pg1"
    back();
    EXPECT_EQ(label(), "pg1");

    // A close-up entered from a room keeps the room's way back.
    tap("backbutton");
    zone(1);  // "s7"
    // Goes to the close-up directly from "s7". The back button then has to skip "s7" and lead to
    // "pg2".
    l->gotoAndStop("zoom");
    back();
    EXPECT_EQ(label(), "pg2");
}

}  // namespace
