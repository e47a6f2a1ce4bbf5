/*
 * Tests items that are made of several pieces and share one tray icon with a number on it. The
 * fixture builds a small level from symbols, and a press on a piece runs from the stage to a
 * handler of CountLevel, then to the counted items or the plain pick-ups, and ends in the tray.
 * Counted pieces come back through the level's own addstorage, so a single guard decides whether a
 * slot is taken. The pieces are wired by path, so the level has to be built before offerAll runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Draws.hpp"
#include "Found.hpp"
#include "Press.hpp"
#include "levels/engine/Counted.hpp"
#include "levels/engine/PickUp.hpp"
#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using namespace stage;
using gametest::at;
using engine::CountedUse;

// A level with two counted items (16 of three pieces, 17 of four) and plain pick-ups, whose
// pieces share the pick-ups' prefix as they do in the scene.
class CountLevel : public Clip {
public:
    // Declared ahead of pick and counted because both are constructed from it and members
    // initialise in declaration order. The 19 items match the icons stobj1 to stobj19 that the
    // fixture places, which covers the counted items 16 and 17.
    engine::Tray tray{*this, [] {
                          auto c = engine::trayFor(3);
                          c.items = 19;
                          return c;
                      }()};
    engine::PickUp pick{tray, engine::pickUpFor(3)};
    engine::CountedItems counted{tray, {{.item = 16, .need = 3, .flagPrefix = "g"}, {.item = 17, .need = 4, .flagPrefix = "gg"}}};
    int placings = 0;

    CountLevel() {
        // Routes each placing of a counted piece back through the level, so it meets the same
        // guard as a direct grant and shows up in placings.
        counted.addstorage = [this](int n) { return addstorage(n); };
    }
    void constructed() override { tray.start(); }
    // The count goes up before the guard, so refused calls are counted too. A true keepsSlot
    // short-circuits and pick.place is not reached: the first piece of item 17 is placed, while
    // the second returns false and leaves the icon in its slot.
    bool addstorage(int n) {
        ++placings;
        return !counted.keepsSlot(n) && pick.place(n);
    }
    void addstoragefunction(Event& e) { pick.press(e); }
    // The handler fixes the item, not the piece's name: wall.thing14 counts for 16 here, while
    // game.thing14 counts for 17 through addfun2.
    void addfun1(Event& e) { counted.press(16, e); }
    void addfun2(Event& e) { counted.press(17, e); }
    // The holders' frames.
    void offerAll() {
        pick.offer(find("niche.thing14"), this, &CountLevel::addstoragefunction);
        pick.offer(find("niche.thing3"), this, &CountLevel::addstoragefunction);
        // The last three names are wired like real pieces, so their presses do reach the handler
        // and the name check itself is tested.
        for (const char* p : {"thing12", "thing13", "thing15", "thing0", "thing100", "thingx"})
            counted.offer(17, find(std::string("game.") + p), this, &CountLevel::addfun2);
        counted.offer(17, find("game.thing14"), this, &CountLevel::addfun2);
        for (const char* p : {"thing14", "thing15", "thing16"}) counted.offer(16, find(std::string("wall.") + p), this, &CountLevel::addfun1);
    }
};

struct CountedTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    std::shared_ptr<CountLevel> level;

    CountedTest() {
        symbols.define("square", 1, {box("", {0, 0, 50, 50}, Color::rgb(0x886644))});
        // The icon needs a txt1 field, as text() reads the shown count from it; it starts empty.
        symbols.define("icon", 1, {box("", {0, 0, 50, 50}, Color::rgb(0x446688)), textPlacement("txt1", "", {30, 30, 20, 20})});
        std::vector<Placement> tray;
        for (int k = 1; k <= 30; ++k) tray.push_back(at(instance("square", "pos" + std::to_string(k)), 60 * k, 0));
        for (int n = 1; n <= 19; ++n) tray.push_back(at(instance("icon", "stobj" + std::to_string(n)), -500, 0));
        symbols.define("tray", 1, tray);
        // Lays the pieces out 60 apart; the squares are 50 wide, so they don't overlap and a press
        // in the middle of one can't land on its neighbour. In game, thing13 sits at x 60 and
        // thing14 at 120.
        auto room = [&](const std::string& name, std::vector<std::string> kids, double y) {
            std::vector<Placement> ps;
            int i = 0;
            for (auto& k : kids) ps.push_back(at(instance("square", k), 60 * i++, y));
            symbols.define(name, 1, ps);
        };
        room("niche", {"thing14", "thing3"}, 100);
        room("game", {"thing12", "thing13", "thing14", "thing15", "thing0", "thing100", "thingx"}, 200);
        room("wall", {"thing14", "thing15", "thing16"}, 300);
        symbols.define("level", 1,
                       {at(instance("tray", "storagedevice"), 0, 700), instance("niche", "niche"), instance("game", "game"),
                        instance("wall", "wall")},
                       "CountLevel");
        stage.setSymbols(&symbols);
        // Registered before the build, which needs the factory to make the level object; without
        // it the cast below would give null.
        stage.registerClass("CountLevel", [] { return std::make_shared<CountLevel>(); }, true);
        level = std::dynamic_pointer_cast<CountLevel>(stage.build("level"));
        stage.setRoot(level);
        stage.settle();
        level->offerAll();
    }

    gametest::Found<DisplayObject> obj(const std::string& path) { return gametest::found(level->find(path), path); }
    void press(const std::string& path) { gametest::pressMiddle(stage, *obj(path)); }
    // The field is dereferenced unchecked, so n must be an item with an icon, 1 to 19.
    std::string text(int n) { return level->findAs<TextField>("storagedevice.stobj" + std::to_string(n) + ".txt1")->text(); }
};

TEST_F(CountedTest, EachPieceRaisesTheCountOnOneIconThatTakesASlotWithTheFirstPieceOnly) {
    struct Step {
        const char* piece;
        int counter;
        bool ready;
        // Slots count from 1; 0 means that the item is not in the tray.
        int slotOf17;
        int slotOf3;
    };
    // Item 3 comes between the first and the second piece: the later pieces leave item 17
    // where the first one put it.
    const Step steps[] = {
        {"game.thing12", 1, false, 1, 0},
        {"niche.thing3", 1, false, 1, 2},
        {"game.thing13", 2, false, 1, 2},
        {"game.thing14", 3, false, 1, 2},
        {"game.thing15", 4, true, 1, 2},
    };
    EXPECT_EQ(text(17), "") << "nothing shown before the first piece";
    for (const auto& s : steps) {
        SCOPED_TRACE(s.piece);
        press(s.piece);
        EXPECT_FALSE(obj(s.piece)->visible());
        EXPECT_EQ(level->counted.counter(17), s.counter);
        EXPECT_EQ(text(17), std::to_string(s.counter));
        EXPECT_EQ(level->counted.ready(17), s.ready);
        EXPECT_EQ(level->tray.slotOf(17), s.slotOf17);
        EXPECT_EQ(level->tray.slotOf(3), s.slotOf3);
    }
    // Five presses fill two slots: the four pieces of item 17 share one and item 3 has the other.
    EXPECT_EQ(level->tray.itemCount(), 2);
    EXPECT_TRUE(level->counted.pieceTaken(17, 14));
    EXPECT_FALSE(level->counted.pieceTaken(16, 14)) << "a serial belongs to the handler's item only";
}

// The guard turns true at a count of 2. With the count at 0 or 1 it is false, which lets the first
// piece through to the tray even though its press has already raised the count.
TEST_F(CountedTest, TheGuardReadsTheRaisedCounterSoOnlyLaterPiecesKeepTheSlot) {
    EXPECT_FALSE(level->counted.keepsSlot(17));
    press("game.thing12");
    EXPECT_FALSE(level->counted.keepsSlot(17)) << "the first piece places as any pick-up does";
    press("game.thing13");
    EXPECT_TRUE(level->counted.keepsSlot(17));
    EXPECT_FALSE(level->counted.keepsSlot(3)) << "other items place as usual";
    EXPECT_TRUE(level->addstorage(13)) << "a direct grant of another item still takes a slot";
    EXPECT_EQ(level->tray.slotOf(13), 2);
    // Two pieces and one direct grant make three; the second piece is included although the guard
    // refused it a slot.
    EXPECT_EQ(level->placings, 3) << "every piece goes through the level's placing";
}

TEST_F(CountedTest, APieceThatIsAlsoAPickUpNameTakesOnlyWhatItsHandlerSays) {
    press("wall.thing14");  // a piece of item 16
    press("niche.thing14");  // the pick-up of item 14
    EXPECT_TRUE(level->counted.pieceTaken(16, 14));
    EXPECT_EQ(level->counted.counter(16), 1);
    EXPECT_EQ(level->tray.slotOf(16), 1);
    EXPECT_EQ(level->tray.slotOf(14), 2);
    EXPECT_FALSE(level->counted.pieceTaken(17, 14));
}

TEST_F(CountedTest, UsesOfAnItemNotYetWholeChangeNothingAndWholeOnesCountDownToTheirRemoval) {
    press("wall.thing14");
    press("wall.thing15");
    EXPECT_EQ(level->counted.use(16), CountedUse::Refused);
    EXPECT_EQ(level->counted.counter(16), 2);
    EXPECT_EQ(text(16), "2");
    press("wall.thing16");
    // Three pieces give a count of 3, so the uses leave 2, 1 and 0, and the one that reaches 0
    // reports UsedUp. The fourth is refused although ready still holds, so that flag alone doesn't
    // allow a use.
    const CountedUse expected[] = {CountedUse::CountedDown, CountedUse::CountedDown, CountedUse::UsedUp, CountedUse::Refused};
    const char* shown[] = {"2", "1", "0", "0"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(level->counted.use(16), expected[i]);
        EXPECT_EQ(text(16), shown[i]);
        EXPECT_TRUE(level->counted.ready(16)) << "the ready flag is never cleared";
    }
    EXPECT_EQ(level->tray.slotOf(16), 1) << "the removal is the rule's, on UsedUp";
}

TEST_F(CountedTest, AHolderShownAgainOffersOnlyThePiecesStillThereAndWiresOnce) {
    press("game.thing13");
    for (const char* p : {"game.thing12", "game.thing13"}) obj(p)->setVisible(true);  // built anew
    // Offers game.thing12 a second time. If that added a second listener, the one press below
    // would raise the count from 1 to 3 instead of 2.
    level->offerAll();
    EXPECT_FALSE(obj("game.thing13")->visible());
    EXPECT_TRUE(obj("game.thing12")->visible());
    press("game.thing12");
    EXPECT_EQ(level->counted.counter(17), 2) << "one press, one piece";
    obj("game.thing12")->setVisible(true);  // a stray showing: its press counts nothing
    press("game.thing12");
    EXPECT_EQ(level->counted.counter(17), 2);
}

TEST_F(CountedTest, NamesWithoutASerialInRangeCountNothing) {
    for (const char* p : {"game.thing0", "game.thing100", "game.thingx"}) {
        press(p);
        EXPECT_EQ(level->counted.counter(17), 0) << p;
    }
    EXPECT_EQ(level->tray.itemCount(), 0);
}

}  // namespace
