/*
 * Drives an engine::PickUp with pointer presses on a small built stage and checks it against the
 * engine::Tray it fills. The fixture defines tray, room and level symbols, builds the level and
 * calls offerAll, which wires the room's clips to addfun, and addfun hands the press on to the
 * PickUp. The PickUp reads and sets the level's taken flags through callbacks, so the tests look
 * at the flags, the log and the tray's slots to see what a press did and in what order.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Draws.hpp"
#include "Found.hpp"
#include "Press.hpp"
#include "levels/engine/PickUp.hpp"
#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using namespace stage;
using gametest::at;

// A level with its own taken flags `n1` .. `n5`, as a level keeps them.
class PickLevel : public Clip {
public:
    engine::Tray tray{*this, [] {
                          auto c = engine::trayFor(1);
                          c.items = 5;
                          return c;
                      }()};
    // Item k uses entry k, so five items need six entries and entry 0 is left over.
    std::array<bool, 6> n{};
    std::vector<std::string> log;
    // Must stay below tray, since members are initialised in declaration order and this one is
    // given tray in its constructor.
    engine::PickUp pick{tray, [this] {
                            engine::PickUpConfig c = engine::pickUpFor(1);
                            c.setTaken = [this](int k) { n[static_cast<size_t>(k)] = true; };
                            c.isTaken = [this](int k) { return n[static_cast<size_t>(k)]; };
                            c.effects = [this](int k) {
                                // Asking the tray here, inside the effect, records whether the
                                // icon was placed before or after the effects ran.
                                log.push_back("effect " + std::to_string(k) + (tray.holds(k) ? " placed" : " not placed"));
                            };
                            return c;
                        }()};

    void constructed() override { tray.start(); }
    void addfun(Event& e) { pick.press(e); }
    // The room's frame script.
    void offerAll() {
        // Items 1 to 3 exist; object7 lies above the five items, objectx has no number and object0
        // lies below the first.
        for (const char* name : {"object1", "object2", "object3", "object7", "objectx", "object0"})
            pick.offer(find(std::string("room.") + name), this, &PickLevel::addfun);
    }
};

struct PickUpTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    std::shared_ptr<PickLevel> level;

    PickUpTest() {
        symbols.define("square", 1, {box("", {0, 0, 50, 50}, Color::rgb(0x886644))});
        std::vector<Placement> tray;
        for (int k = 1; k <= 30; ++k) tray.push_back(at(instance("square", "pos" + std::to_string(k)), 60 * k, 0));
        // The icons start at x -500, away from the slots, so an icon that shares a slot's x must
        // have been moved there.
        for (int n = 1; n <= 5; ++n) tray.push_back(at(instance("square", "obj" + std::to_string(n)), -500, 0));
        symbols.define("tray", 1, tray);
        std::vector<Placement> room;
        int i = 0;
        for (const char* name : {"object1", "object2", "object3", "object7", "objectx", "object0"})
            room.push_back(at(instance("square", name), 100 * i++, 100));
        symbols.define("room", 1, room);
        symbols.define("level", 1, {at(instance("tray", "inventory"), 0, 700), instance("room", "room")}, "PickLevel");
        stage.setSymbols(&symbols);
        stage.registerClass("PickLevel", [] { return std::make_shared<PickLevel>(); }, true);
        level = std::dynamic_pointer_cast<PickLevel>(stage.build("level"));
        stage.setRoot(level);
        stage.settle();
        level->offerAll();
    }

    gametest::Found<DisplayObject> obj(const std::string& path) { return gametest::found(level->find(path), path); }

    void press(const std::string& path) { gametest::pressMiddle(stage, *obj(path)); }
};

TEST_F(PickUpTest, APressHidesTheClipSetsTheFlagAndPutsTheIconInTheNextSlot) {
    // Taking 2 before 1 makes slot and item numbers differ: item 2 gets slot 1, and item 1 gets
    // slot 2 at x 120.
    press("room.object2");
    press("room.object1");
    EXPECT_FALSE(obj("room.object2")->visible());
    EXPECT_TRUE(level->n[1] && level->n[2]);
    EXPECT_FALSE(level->n[3]);
    EXPECT_EQ(level->tray.slotOf(2), 1);
    EXPECT_EQ(level->tray.slotOf(1), 2);
    EXPECT_EQ(obj("inventory.obj1")->x(), obj("inventory.pos2")->x());
    EXPECT_EQ(level->log, (std::vector<std::string>{"effect 2 not placed", "effect 1 not placed"}))
        << "the level's own effects come after the flag and before the placing";
}

TEST_F(PickUpTest, NamesThatCarryNoItemOfTheLevelTakeNothing) {
    for (const char* name : {"room.object7", "room.objectx", "room.object0"}) {
        press(name);
        EXPECT_TRUE(obj(name)->visible()) << name;
    }
    EXPECT_EQ(level->tray.itemCount(), 0);
    EXPECT_TRUE(level->log.empty());
}

TEST_F(PickUpTest, OfferingAgainHidesWhatIsTakenAndWiresOnce) {
    level->offerAll();  // the room shown again before anything was taken
    // A second listener from the repeated offer would log the effect twice here.
    press("room.object3");
    EXPECT_EQ(level->log.size(), 1u) << "one press, one pick-up";
    obj("room.object3")->setVisible(true);  // a room built anew shows its clip again
    level->offerAll();
    EXPECT_FALSE(obj("room.object3")->visible());
    EXPECT_TRUE(obj("room.object1")->visible());
}

TEST_F(PickUpTest, AnItemThatAlreadyHasItsSlotIsNotPlacedTwice) {
    EXPECT_TRUE(level->pick.place(4));  // a direct grant
    EXPECT_FALSE(level->pick.place(4));  // a counted item's second piece
    EXPECT_FALSE(level->pick.place(6));
    EXPECT_EQ(level->tray.itemCount(), 1);
    EXPECT_EQ(level->tray.slotOf(4), 1);
}

TEST_F(PickUpTest, AFullTrayRefusesAndTheItemStaysWhereItLies) {
    EXPECT_TRUE(level->pick.place(4));
    // Item 4 holds slot 1 and each call claims one more slot, so the tray is full after the loop
    // although it holds a single item.
    for (int k = 2; k <= engine::kSlots; ++k) EXPECT_NE(level->tray.getfreespace(), 0);
    press("room.object1");
    EXPECT_TRUE(obj("room.object1")->visible());
    EXPECT_FALSE(level->n[1]);
    EXPECT_TRUE(level->log.empty()) << "no effect of a pick-up that did not happen";
    EXPECT_FALSE(level->tray.holds(1));
}

}  // namespace
