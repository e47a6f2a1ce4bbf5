/*
 * Plays the timed puzzles of the level, namely the dial lock, the cuff tiles and the final door,
 * by pressing clips, advancing the stage clock and reading frames, flags and tray contents.
 * Progress flags are mostly set by hand, so a test starts right before the puzzle it is about. The
 * hold-and-exchange table is run twice, once on the level fixture and once on a full boot with the
 * art folder, through one helper that takes the clip lookup as a function. Flags have to be set
 * before the page or room that reads them is shown.
 */
#include <functional>
#include <string>
#include <vector>

#include "Level1Fixture.hpp"
#include "assets/Library.hpp"

namespace {

using namespace level1test;

// Starts each test on "pg2" with both pages lit. Tests that loop over cases call SetUp() again
// themselves, which gives every pass a new level instead of the flags left by the pass before.
struct Level1Puzzles : Level1Test {
    level1* l = nullptr;
    void SetUp() override {
        l = enterLevel();
        // These have to be set before "pg2" is shown, since a page opens its zones when it is
        // entered.
        l->ph(4) = l->ph(6) = l->ph(8) = true;
        l->gotoAndStop("pg2");
    }
    // Needs "pg2" as the current page. The final ASSERT leaves only this helper when it fails, so
    // the calling test still runs on.
    void toZoom() {
        zone(1);  // "s7"
        tap("flag.flag1");
        tap("flag.hitpuz");
        ASSERT_EQ(label(), "zoom");
    }
    // Reads the frames of numbered clips in order. The holder carries its own dot, so "puzzle."
    // with "s" and 3 reads puzzle.s1 to puzzle.s3, while an empty holder reads tiles lying
    // directly in the room.
    std::vector<int> faces(const std::string& holder, const std::string& letter, int count) {
        std::vector<int> f;
        for (int k = 1; k <= count; ++k) f.push_back(frameOf(holder + letter + std::to_string(k)));
        return f;
    }
};

// The cuff tiles whose held look shows, by number.
std::vector<int> heldLooks(const std::function<DisplayObject*(const std::string&)>& in) {
    std::vector<int> shown;
    for (int k = 1; k <= 4; ++k) {
        DisplayObject* look = in("c" + std::to_string(k) + ".held");
        // A missing look is a failure of its own, or it would pass for a tile that is not held.
        // EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_NE(look, nullptr) << "c" << k << ".held";
        if (look && look->visible()) shown.push_back(k);
    }
    return shown;
}

// The presses are made in order from a state with nothing held. The second list names the tiles
// that look held afterwards, by clip name and not by the face they show.
struct HeldCase {
    std::vector<const char*> presses;
    std::vector<int> held;
};

// A press holds, the next one exchanges or, on the held tile itself, lets go.
const HeldCase kHeldCases[] = {
    {{"c2"}, {2}},
    {{"c2", "c2"}, {}},
    {{"c1", "c3"}, {}},
    {{"c1", "c3", "c4"}, {4}},
    {{"c4", "c1", "c1", "c4", "c3"}, {3}},
};

// Runs the same dial presses without and with spidercount. One press on s1 gives face 2, two on s3
// give face 3, and s2 stays on 1, hence 2, 1, 3. The faces match in both passes, but only the
// second opens the lock and gives up item 2.
TEST_F(Level1Puzzles, TheDialLockOpensOnlyAfterTheSpider) {
    for (bool spider : {false, true}) {
        SetUp();
        take(2);
        take(5);
        l->spidercount = spider;
        toZoom();
        // Counted after the way to the close-up, so that only what the dials cause is compared:
        // one interstitial at the last press and a second within the next 500 ms.
        int ads = interstitials();
        for (const char* d : {"puzzle.s1", "puzzle.s3", "puzzle.s3"}) tap(d);
        EXPECT_EQ(faces("puzzle.", "s", 3), (std::vector<int>{2, 1, 3}));
        EXPECT_EQ(interstitials() - ads, spider ? 1 : 0);
        stage.advanceBy(500);
        EXPECT_EQ(l->ph(14), spider);
        EXPECT_EQ(frameOf("puzzle"), spider ? 2 : 1);
        EXPECT_EQ(trayItems(), spider ? std::vector<int>{5} : (std::vector<int>{2, 5}));
        EXPECT_EQ(interstitials() - ads, spider ? 2 : 0);
        if (spider) {
            tap("puzzle.object4");
            // The tray is read in slot order, not by number, so the new item 4 comes after item 5.
            EXPECT_EQ(trayItems(), (std::vector<int>{5, 4}));
        } else {
            back();
            zone(1);
            tap("flag.hitpuz");
            EXPECT_EQ(faces("puzzle.", "s", 3), (std::vector<int>{1, 1, 1})) << "set up afresh";
        }
    }
}

// Solves the dials twice before the first effect has run, so two effects could be due. Items 5 and
// 6 follow item 2 in the tray, which makes a second removal or a wrong slot visible. The 1000 ms
// cover both delays.
TEST_F(Level1Puzzles, TheDialLockOpensOnceThoughShownAgainBeforeItsEffect) {
    take(2);
    take(5);
    take(6);
    l->spidercount = true;
    toZoom();
    for (const char* d : {"puzzle.s1", "puzzle.s3", "puzzle.s3"}) tap(d);
    back();
    zone(1);
    tap("flag.hitpuz");  // within the 500 ms
    for (const char* d : {"puzzle.s1", "puzzle.s3", "puzzle.s3"}) tap(d);
    stage.advanceBy(1000);
    EXPECT_EQ(trayItems(), (std::vector<int>{5, 6})) << "one removal, of item 2 only";
    EXPECT_EQ(frameOf("puzzle"), 2);
}

// Three of the four flags are set in both passes and ph(19) decides. From 1, 2, 3, 4 the presses
// c1, c2 exchange to 2, 1, 3, 4, and c2, c3 then give 2, 3, 1, 4. An unopened cuff starts over at
// the next visit, an opened one keeps its order.
TEST_F(Level1Puzzles, TheCuffOpensWithItsFourFlagsAndOffersItemFifteen) {
    for (bool ready : {false, true}) {
        SetUp();
        l->ph(12) = l->ph(13) = l->ph(15) = true;
        l->ph(19) = ready;
        zone(5);
        ASSERT_EQ(label(), "s15");
        int ads = interstitials();
        for (const char* t : {"c1", "c2", "c2", "c3"}) tap(t);
        EXPECT_EQ(faces("", "c", 4), (std::vector<int>{2, 3, 1, 4}));
        stage.advanceBy(500);
        EXPECT_EQ(frameOf("puzdr"), ready ? 2 : 1);
        EXPECT_EQ(l->ph(18), ready);
        // The door moves in two steps: frame 2 is there by 500 ms and frame 3 by 800 ms. Without
        // the fourth flag it rests on frame 1 throughout.
        stage.advanceBy(300);
        EXPECT_EQ(frameOf("puzdr"), ready ? 3 : 1);
        EXPECT_EQ(interstitials() - ads, ready ? 1 : 0) << "one success, though four tests were scheduled";
        back();
        zone(5);
        if (!ready) {
            EXPECT_EQ(faces("", "c", 4), (std::vector<int>{1, 2, 3, 4}));
            continue;
        }
        EXPECT_EQ(faces("", "c", 4), (std::vector<int>{2, 3, 1, 4}));
        tap("c1");
        EXPECT_EQ(frameOf("c1"), 2) << "the tiles no longer listen";
        tap("puzdr.object15");
        EXPECT_EQ(trayItems(), std::vector<int>{15});
    }
}

// The order is right and all four flags are set, so leaving the room is the one thing that can
// stop the opening. The wait is longer than the 500 ms within which the cuff opens when the player
// stays.
TEST_F(Level1Puzzles, ACuffTestAfterTheRoomWasLeftDoesNothing) {
    l->ph(12) = l->ph(13) = l->ph(15) = l->ph(19) = true;
    zone(5);
    for (const char* t : {"c1", "c2", "c2", "c3"}) tap(t);
    back();
    stage.advanceBy(1000);
    EXPECT_FALSE(l->ph(18));
    zone(5);
    EXPECT_EQ(faces("", "c", 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Level1Puzzles, OnlyTheHeldCuffTileLooksHeld) {
    auto in = [this](const std::string& p) { return this->in(p); };
    for (const auto& c : kHeldCases) {
        SetUp();
        zone(5);
        ASSERT_EQ(label(), "s15");
        EXPECT_EQ(heldLooks(in), std::vector<int>{}) << "nothing held on entry";
        std::string seq;
        for (const char* t : c.presses) tap(t), seq += std::string(" ") + t;
        EXPECT_EQ(heldLooks(in), c.held) << "after" << seq;
    }
    // Let go with the room: the next entry holds nothing, and an open cuff shows no hold.
    tap("c3");
    back();
    zone(5);
    EXPECT_EQ(heldLooks(in), std::vector<int>{});
    // Set while the room is already shown, so the cuff has to read these flags when it tests the
    // order and not when the room is entered.
    l->ph(12) = l->ph(13) = l->ph(15) = l->ph(19) = true;
    for (const char* t : {"c1", "c2", "c2", "c3", "c4"}) tap(t);
    stage.advanceBy(200);
    EXPECT_EQ(heldLooks(in), std::vector<int>{}) << "solved before the last press was tested";
}

// The same on the art the game ships: the tiles' held looks are drawn, hidden at rest.
struct Level1RealArt : shelltest::ShellTest {
    assets::Library library;
    level1* enter() {
        EXPECT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        auto game = shell::boot(stage, services());
        shell = dynamic_cast<shell::Mainclass*>(game.root.get());
        levelServices = game::servicesOf(game);
        stage.setRoot(game.root);
        stage.advanceBy(3000);
        registerLevel1(stage, levelServices);
        shell->lev = 1;
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        // The cast gives null when the background clip is not the level, and the caller has to
        // check for that.
        return dynamic_cast<level1*>(shell->bgClip.get());
    }
};

TEST_F(Level1RealArt, OnlyTheHeldCuffTileLooksHeld) {
    level1* l = enter();
    ASSERT_NE(l, nullptr);
    auto in = [l](const std::string& p) { return l->find(p); };
    auto tap = [&](const std::string& p) {
        DisplayObject* o = l->find(p);
        ASSERT_NE(o, nullptr) << p;
        gametest::pressMiddle(stage, *o);
    };
    l->ph(4) = l->ph(6) = l->ph(8) = true;  // both pages lit
    l->gotoAndStop("pg2");
    stage.advanceBy(0);
    tap("hit5");
    ASSERT_EQ(l->currentLabel(), "s15");
    EXPECT_EQ(heldLooks(in), std::vector<int>{});
    for (const auto& c : kHeldCases) {
        for (const char* t : c.presses) tap(t);
        EXPECT_EQ(heldLooks(in), c.held);
        // Unlike the other run, this one stays in the room, so a tile left held would turn the
        // next case's first press into an exchange. After the case c2 alone, for example, c2 is
        // pressed once more. Exchanged faces may carry over, because the looks are read by clip
        // name.
        if (!c.held.empty()) tap("c" + std::to_string(c.held[0]));  // let go for the next case
    }
}

// Item 17 opens the door and leaves the tray while item 3 stays. Frame 2 comes at the press and
// frame 3 by 300 ms, with the options hidden.
TEST_F(Level1Puzzles, TheFinalDoorEndsTheLevel) {
    take(17);
    take(3);
    zone(3);
    ASSERT_EQ(label(), "s23");
    tap("finaldoor.finaldrhl");  // nothing selected
    EXPECT_EQ(frameOf("finaldoor"), 1);
    selectItem(17);
    tap("finaldoor.finaldrhl");
    EXPECT_EQ(frameOf("finaldoor"), 2);
    EXPECT_EQ(trayItems(), std::vector<int>{3});
    stage.advanceBy(300);
    EXPECT_EQ(frameOf("finaldoor"), 3);
    EXPECT_FALSE(shell->find("options")->visible());
    stage.advanceBy(400);
    int seconds = shell->timeCount(1);
    // The score is 50000 divided by the seconds, times 100, cut to a whole number, so 8 seconds
    // give 625000. Zero seconds count as score 0, which also avoids the division by zero.
    EXPECT_EQ(shell->gameScore(1), seconds ? static_cast<int>(50000.0 / seconds * 100) : 0);
    stage.advanceBy(5000);
    // Five more seconds leave the count as it was, so the level's timer has stopped.
    EXPECT_EQ(shell->timeCount(1), seconds);
    EXPECT_EQ(shell->currentLabel(), "levelpage");
}

}  // namespace
