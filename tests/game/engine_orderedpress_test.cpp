/*
 * Tests a row of parts that must be pressed in order. The count is the number of the part due
 * next: it starts at 1, rises with each right press and ends one past the last part, and only the
 * press that completes the order returns true. The first fixture keeps one order and a gate for
 * its tests; the second nests the parts one level down and lets each test set its own options.
 */
#include "ShellFixture.hpp"
#include "levels/engine/Puzzles.hpp"

namespace shelltest {
namespace {

// Ten parts side by side, each with a press animation from frame 2.
struct OrderedPressTest : ShellTest {
    ClipPtr holder;
    bool gate = true;
    // The lambda reads the member at the time of the call, so a test can open or shut the gate
    // between presses.
    engine::OrderedPress order{{.letter = 's', .parts = 10, .gate = [this] { return gate; }}};

    OrderedPressTest() {
        symbols.define("part", 3, {box("", {0, 0, 10, 10}, Color::rgb(0x777777), 1, 3)});
        std::vector<Placement> kids;
        for (int k = 1; k <= 10; ++k) kids.push_back(at(instance("part", "s" + std::to_string(k)), 20 * k, 0));
        symbols.define("row", 1, kids);
        stage.setSymbols(&symbols);
        holder = std::dynamic_pointer_cast<Clip>(stage.build("row"));
        stage.settle();
    }
    int marked() {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += !holder->clip("s" + std::to_string(k))->filters().empty();
        return n;
    }
    // Returns the result of the last press only, so an order completed earlier in the list would
    // go unnoticed; an empty list gives false.
    bool pressAll(std::initializer_list<int> parts) {
        bool done = false;
        for (int k : parts) done = order.press(*holder, k);
        return done;
    }
};

TEST_F(OrderedPressTest, TheOrderCompletesOnTheLastPartPressedInTurn) {
    EXPECT_FALSE(pressAll({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(order.count(), 10);
    EXPECT_EQ(marked(), 9);
    EXPECT_TRUE(order.press(*holder, 10));
    // Part 10 was the one due, so the count now stands at 11, one past the last part.
    EXPECT_EQ(order.count(), 11);
    EXPECT_EQ(holder->clip("s10")->currentFrame(), 2);
}

TEST_F(OrderedPressTest, AWrongPressStartsAgainAndClearsEveryMark) {
    struct Case {
        const char* name;
        std::vector<int> presses;
    };
    // In the first case part 1 makes part 2 due, and the second press of part 1 is wrong. The
    // count goes back to 1 and not to 2, so a wrong press is not also taken as the start of a new
    // run.
    const Case cases[] = {
        {"the first part twice", {1, 1}},
        {"a part out of turn while part 7 is due", {1, 2, 3, 4, 5, 6, 9}},
        {"a part out of turn at once", {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order and its holder outlive each case, and the case before ended complete with a
        // count of 11 and its parts marked.
        order.reset(*holder);
        for (int k : c.presses) order.press(*holder, k);
        EXPECT_EQ(order.count(), 1);
        EXPECT_EQ(marked(), 0);
        EXPECT_TRUE(pressAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
}

TEST_F(OrderedPressTest, WhileTheGateIsShutNothingCounts) {
    gate = false;
    EXPECT_FALSE(pressAll({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(marked(), 0);
    // Parts out of range are no press at all.
    gate = true;
    EXPECT_FALSE(order.press(*holder, 0));
    EXPECT_FALSE(order.press(*holder, 11));
    EXPECT_EQ(order.count(), 1);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// Parts one level down (`puz.s1` ..), as some rows keep them.
struct OrderOptionsTest : ShellTest {
    ClipPtr holder;
    OrderOptionsTest() {
        symbols.define("part", 3, {box("", {0, 0, 10, 10}, Color::rgb(0x777777), 1, 3)});
        std::vector<Placement> kids;
        for (int k = 1; k <= 4; ++k) kids.push_back(at(instance("part", "s" + std::to_string(k)), 20 * k, 0));
        symbols.define("parts", 1, kids);
        symbols.define("nested", 1, {instance("parts", "puz")});
        stage.setSymbols(&symbols);
        holder = std::dynamic_pointer_cast<Clip>(stage.build("nested"));
        stage.settle();
    }
    // The path goes through puz, the same step that the orders below are given as under.
    Clip* part(int k) { return holder->clip("puz.s" + std::to_string(k)); }
};

TEST_F(OrderOptionsTest, AWrongPressKeepsTheProgressWhenTheOrderSaysSo) {
    engine::OrderedPress order{{.letter = 's', .parts = 4, .keepsProgress = true, .under = "puz"}};
    EXPECT_FALSE(order.press(*holder, 1));
    EXPECT_FALSE(order.press(*holder, 2));
    EXPECT_FALSE(order.press(*holder, 4));  // wrong: the count stays
    // Parts 1 and 2 made part 3 due, and the wrong press of 4 leaves it due, so 3 and then 4 still
    // complete the order.
    EXPECT_EQ(order.count(), 3);
    EXPECT_FALSE(order.press(*holder, 3));
    EXPECT_TRUE(order.press(*holder, 4));
    EXPECT_FALSE(part(1)->filters().empty()) << "marked by default";
}

TEST_F(OrderOptionsTest, UnmarkedPartsReturnToTheirFirstFrameAfterTheDelay) {
    engine::OrderedPress order{{.letter = 's', .parts = 4, .marks = false, .returnDelay = 300, .under = "puz"}};
    order.press(*holder, 1);
    order.press(*holder, 2);
    EXPECT_TRUE(part(1)->filters().empty());
    // No time has passed since the press, so the part is still in its animation; the 310 ms below
    // go just past the delay of 300.
    EXPECT_GT(part(2)->currentFrame(), 1);
    stage.advanceBy(310);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(part(k)->currentFrame(), 1) << k;
    EXPECT_EQ(order.count(), 3) << "the return shows nothing of the count";
    // Part 3 is due, so 4 is the wrong press.
    order.press(*holder, 4);
    EXPECT_EQ(order.count(), 1) << "without the keep option a wrong press starts again";
}

}  // namespace
}  // namespace shelltest
