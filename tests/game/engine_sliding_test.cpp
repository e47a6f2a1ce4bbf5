/*
 * Exercises a sliding puzzle first as bare token rules on a row of cell clips, then as a full
 * puzzle clip inside a small level. A cell's current frame is its token and frame 1 means empty,
 * so the rules read and write the board through the clips. press only proposes a move, apply
 * carries it out, and solved then compares the board with the goal. Random draws come from a
 * RandomScope, which must be in place before a deal. The clip tests step the stage clock by hand
 * and look at the state during and after a slide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Draws.hpp"
#include "levels/engine/Blockers.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Sliding.hpp"
#include "nature/randomNumber.hpp"
#include "platform/Random.hpp"
#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using namespace stage;
using gametest::FixedRandom;
using gametest::ListRandom;
using gametest::RandomScope;
using gametest::at;
using engine::MoveStyle;
using engine::SlidingTokens;

// The egg box: odd cells neighbour the even ones.
const std::vector<std::vector<int>> kBox = {{}, {2, 4, 6}, {1, 3, 5}, {2, 4, 6}, {1, 3, 5}, {2, 4, 6}, {1, 3, 5}};
// The row is the empty cell, and each angle belongs to the neighbour at the same position in kBox:
// with cell 1 empty, cells 2, 4 and 6 turn to 127, 0 and 42. Reordering a row in one table alone
// would tilt the wrong cells.
const std::vector<std::vector<double>> kTilts = {
    {}, {127, 0, 42}, {113, 0, 54}, {0, 59, 114}, {0, 48, -54}, {60, -60, 0}, {55, -56, 0}};
// The line of seven.
const std::vector<std::vector<int>> kLine = {{}, {2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6}};

// Index 0 is filler so that cells count from 1. Cell 1 is fixed to token 1, the empty one, in both
// start and goal; cells 2 to 6 are dealt from tokens 2 to 6.
engine::SlidingConfig eggRules() {
    return {.letter = 's',
            .cells = 6,
            .neighbours = kBox,
            .start = {.fixed = {0, 1}, .dealLo = 2, .dealHi = 6},
            .goal = {.fixed = {0, 1}, .dealLo = 2, .dealHi = 6}};
}

struct Board : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    ClipPtr holder;

    // Six frames per cell, one for each token. The symbols must reach the stage before build looks
    // the board up by name.
    ClipPtr holderOf(int cells) {
        symbols.define("cell", 6, {box("", {0, 0, 40, 40}, Color::rgb(0x777777), 1, 6)});
        std::vector<Placement> kids;
        for (int k = 1; k <= cells; ++k) kids.push_back(at(instance("cell", "s" + std::to_string(k)), 50 * k, 0));
        symbols.define("board" + std::to_string(cells), 1, kids);
        stage.setSymbols(&symbols);
        auto h = std::dynamic_pointer_cast<Clip>(stage.build("board" + std::to_string(cells)));
        stage.settle();
        return h;
    }
    void set(const std::vector<int>& frames) {
        for (size_t k = 1; k < frames.size(); ++k) holder->clip("s" + std::to_string(k))->gotoAndStop(frames[k]);
    }
};

TEST_F(Board, TheLiveCellsAreTheEmptyCellsNeighboursAndEachMovesIntoIt) {
    holder = holderOf(6);
    SlidingTokens tokens(eggRules());
    // Six cells start with five different tokens, so 2 appears twice before the gap overwrites
    // one. With e = 1 the board is 1 3 4 5 6 2, and pressing cell 2 proposes token 3 from 2 to 1.
    // Nothing is applied, so the six presses all meet the same position.
    for (int e = 1; e <= 6; ++e) {
        SCOPED_TRACE(e);
        std::vector<int> frames{0, 2, 3, 4, 5, 6, 2};
        frames[static_cast<size_t>(e)] = 1;
        set(frames);
        EXPECT_EQ(tokens.liveCells(*holder), kBox[static_cast<size_t>(e)]);
        for (int k = 1; k <= 6; ++k) {
            auto m = tokens.press(*holder, k);
            bool live = std::count(kBox[static_cast<size_t>(e)].begin(), kBox[static_cast<size_t>(e)].end(), k) > 0;
            ASSERT_EQ(m.has_value(), live) << "cell " << k;
            if (m) {
                EXPECT_EQ(m->from, k);
                EXPECT_EQ(m->to, e);
                EXPECT_EQ(m->token, frames[static_cast<size_t>(k)]);
            }
        }
    }
}

TEST_F(Board, TheGoalIsTestedOnlyAfterAMoveSoADealThatMatchesNeedsTwoMoves) {
    holder = holderOf(6);
    FixedRandom same{0};  // both draws the same: the start is the goal
    RandomScope scope{&same};
    SlidingTokens tokens(eggRules());
    tokens.deal(*holder);
    EXPECT_EQ(tokens.cellsOf(*holder), tokens.goal());
    // Cell 2's token goes to cell 1 and the gap to cell 2, one exchange away from the goal;
    // pressing cell 1 next undoes exactly that.
    auto out = tokens.press(*holder, 2);
    ASSERT_TRUE(out);
    tokens.apply(*holder, *out);
    EXPECT_FALSE(tokens.solved(*holder));
    auto back = tokens.press(*holder, 1);
    ASSERT_TRUE(back);
    tokens.apply(*holder, *back);
    EXPECT_TRUE(tokens.solved(*holder));
}

TEST_F(Board, EveryDealtGoalCanBeReachedAndAReachableOneIsKept) {
    holder = holderOf(6);
    platform::SeededRandom seeded{7};
    RandomScope scope{&seeded};
    SlidingTokens tokens(eggRules());
    for (int i = 0; i < 200; ++i) {
        tokens.deal(*holder);
        std::vector<int> start = tokens.cellsOf(*holder);
        EXPECT_TRUE(SlidingTokens::reachable(kBox, start, tokens.goal())) << "deal " << i;
        EXPECT_EQ(tokens.goal()[1], 1);
    }
    // Every goal for one start: the reachable half unchanged, the other half by exchanging
    // the tokens of goal cells 5 and 6.
    std::vector<int> start{0, 1, 2, 3, 4, 5, 6};
    // Must begin sorted: next_permutation works upward from the order it is given, and only from
    // the lowest does it pass through all 120.
    std::vector<int> order{2, 3, 4, 5, 6};
    int unchanged = 0, mended = 0;
    do {
        std::vector<int> goal{0, 1};
        goal.insert(goal.end(), order.begin(), order.end());
        std::vector<int> got = SlidingTokens::reachableGoal(kBox, start, goal);
        ASSERT_TRUE(SlidingTokens::reachable(kBox, start, got));
        if (got == goal) {
            ++unchanged;
        } else {
            // A move exchanges the gap with a token and takes the gap from an odd cell to an even
            // one or back. A gap that ends where it began has made an even number of exchanges, so
            // half of the 120 goals are out of reach until one more exchange is made. Goal 1 2 3 4
            // 6 5 becomes 1 2 3 4 5 6.
            std::swap(goal[5], goal[6]);
            EXPECT_EQ(got, goal);
            ++mended;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(unchanged, 60);
    EXPECT_EQ(mended, 60);
}

TEST_F(Board, SelectThenTargetMovesOnlyIntoAnEmptyNeighbour) {
    holder = holderOf(7);
    bool ph1 = true;
    // All seven cells are fixed, so a deal restores the same start: tokens on cells 1 and 7, to be
    // brought to 3 and 5. The condition reads ph1 by reference, so later changes to it count.
    SlidingTokens tokens({.letter = 's',
                          .cells = 7,
                          .neighbours = kLine,
                          .start = {.fixed = {0, 2, 1, 1, 1, 1, 1, 2}},
                          .goal = {.fixed = {0, 1, 1, 2, 1, 2, 1, 1}},
                          .move = MoveStyle::SelectThenTarget,
                          .condition = [&] { return ph1; }});
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> presses;
        bool moved;
        bool solved;
        bool condition;
    };
    // Each pair is a selected cell and a target. Cell 3 is empty but two steps from cell 1, so the
    // first is refused; in the third, target cell 7 is occupied. The solution needs four moves
    // because two tokens have two steps each to go.
    const Case cases[] = {
        {"not a neighbour", {{1, 3}}, false, false, true},
        {"an empty cell onto an empty neighbour is a move", {{2, 3}}, true, false, true},
        {"a token onto a token", {{6, 7}}, false, false, true},
        {"the shortest solution", {{1, 2}, {7, 6}, {2, 3}, {6, 5}}, true, true, true},
        {"the same without the flag", {{1, 2}, {7, 6}, {2, 3}, {6, 5}}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tokens.deal(*holder);
        ph1 = c.condition;
        bool moved = false;
        for (auto [a, b] : c.presses) {
            // The first press selects and returns no move. The second clears the selection whether
            // or not it gives a move, so a refused pair leaves nothing behind for the next.
            EXPECT_FALSE(tokens.press(*holder, a));
            EXPECT_EQ(tokens.selected(), a);
            auto m = tokens.press(*holder, b);
            EXPECT_EQ(tokens.selected(), 0);
            if (m) {
                moved = true;
                tokens.apply(*holder, *m);
            }
        }
        EXPECT_EQ(moved, c.moved);
        EXPECT_EQ(tokens.solved(*holder), c.solved);
    }
}

// The egg box as a puzzle clip: the overlay slides behind the panel blocker.
class BoxLevel : public Clip, public engine::SceneHost {
public:
    engine::Blockers blockers_{*this};
    void offerItem(DisplayObject*) override {}
    void offerTarget(DisplayObject*) override {}
    engine::Blockers& blockers() override { return blockers_; }
};

// The board cells are s1 to s6 and the goal cells ss1 to ss6. layerOf is indexed by cell, so a
// slide into cell 1 puts the overlay in p3, a layer that cell 4 shares.
class TestBox : public engine::SlidingClip {
public:
    TestBox()
        : SlidingClip({.tokens = eggRules(),
                       .box = "eggbox",
                       .goalPrefix = "ss",
                       .overlay = "egg",
                       .layerOf = {"", "p3", "p2", "p1", "p3", "p2", "p1"},
                       .parked = {466, -207},
                       .tilts = kTilts,
                       .reset = "reset_bt"}) {}
    int solvedCount = 0;

protected:
    void solvedEffect() override { ++solvedCount; }
};

struct BoxTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    // Declared ahead of the level, so the scope is installed before the constructor body builds
    // it. Draws of 0 make the dealt start equal the goal.
    FixedRandom same{0};
    RandomScope scope{&same};
    std::shared_ptr<BoxLevel> level;
    TestBox* box = nullptr;

    BoxTest() {
        symbols.define("cell", 6, {box_("", {-20, -20, 40, 40}, 6)});
        symbols.define("layer", 1, {});
        std::vector<Placement> kids;
        for (int k = 1; k <= 6; ++k) kids.push_back(at(instance("cell", "s" + std::to_string(k)), 60 * k, 0));
        for (int k = 1; k <= 6; ++k) kids.push_back(at(instance("cell", "ss" + std::to_string(k)), 60 * k, 100));
        for (const char* p : {"p1", "p2", "p3"}) kids.push_back(instance("layer", p));
        kids.push_back(at(instance("cell", "egg"), 466, -207));
        symbols.define("eggbox", 1, kids);
        symbols.define("button", 1, {box_("", {0, 0, 30, 30}, 1)});
        symbols.define("puzz4", 1, {instance("eggbox", "eggbox"), at(instance("button", "reset_bt"), 500, 200)}, "TestBox");
        symbols.define("cover", 1, {box_("", {0, 0, 1280, 800}, 1)});
        symbols.define("level", 1, {at(instance("puzz4", "puzz4"), 100, 300), instance("cover", "panel_stop_mc")}, "BoxLevel");
        // Symbols and both class factories must be registered before build, or the class names in
        // the symbols can't become BoxLevel and TestBox and the casts below give null.
        stage.setSymbols(&symbols);
        stage.registerClass("BoxLevel", [] { return std::make_shared<BoxLevel>(); }, true);
        stage.registerClass("TestBox", [] { return std::make_shared<TestBox>(); }, true);
        level = std::dynamic_pointer_cast<BoxLevel>(stage.build("level"));
        stage.setRoot(level);
        stage.settle();
        level->blockers_.reset();
        box = dynamic_cast<TestBox*>(level->find("puzz4"));
    }
    // The member box hides the free function of that name inside this fixture, hence the other
    // name and the qualified call.
    static Placement box_(const char* name, Rect r, int last) { return stage::box(name, r, Color::rgb(0x777777), 1, last); }
    Clip* cell(int k) { return box->cell(k); }
    bool blocked() { return level->find("panel_stop_mc")->visible(); }
};

TEST_F(BoxTest, TheFirstLiveCellsTiltAndAMoveSlidesTheOverlayBehindTheBlocker) {
    ASSERT_NE(box, nullptr);
    stage.advanceBy(600);
    EXPECT_DOUBLE_EQ(cell(2)->rotation(), 127);
    EXPECT_DOUBLE_EQ(cell(4)->rotation(), 0);
    EXPECT_DOUBLE_EQ(cell(6)->rotation(), 42);
    for (int k : {2, 4, 6}) EXPECT_TRUE(cell(k)->hasListener(EventType::Press)) << k;
    for (int k : {1, 3, 5}) EXPECT_FALSE(cell(k)->hasListener(EventType::Press)) << k;
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(box->find("eggbox.ss" + std::to_string(k))->visible(), true);
    // Read before the press, because cell 2 turns to the empty frame at once while its token
    // travels.
    int token = cell(2)->currentFrame();
    box->press(2);
    DisplayObject* egg = box->find("eggbox.p3.egg");
    ASSERT_NE(egg, nullptr) << "the overlay moves into the layer of cell 1";
    EXPECT_TRUE(egg->visible());
    EXPECT_EQ(cell(2)->currentFrame(), 1);
    EXPECT_TRUE(blocked());
    // A snapshot in mid-slide, with cells 1 and 2 both showing empty. Cell 4 was live until now,
    // so its press would have been a move at rest.
    std::vector<int> during = box->tokens().cellsOf(*box->box());
    box->press(4);
    Event e;
    box->click_fun1(e);
    EXPECT_EQ(box->tokens().cellsOf(*box->box()), during) << "no second move and no reset while sliding";
    // At 250 ms the token hasn't landed yet; by 550 ms it has, the overlay is parked and hidden,
    // and the live cells are those around cell 2.
    stage.advanceBy(250);
    EXPECT_EQ(cell(1)->currentFrame(), 1);
    stage.advanceBy(300);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(egg->visible());
    EXPECT_DOUBLE_EQ(egg->x(), 466);
    EXPECT_DOUBLE_EQ(egg->y(), -207);
    EXPECT_EQ(cell(1)->currentFrame(), token);
    for (int k : {1, 3, 5}) EXPECT_TRUE(cell(k)->hasListener(EventType::Press)) << k;
    for (int k : {2, 4, 6}) EXPECT_FALSE(cell(k)->hasListener(EventType::Press)) << k;
}

TEST_F(BoxTest, OutAndBackSolvesADealThatMatchedAndTheEffectFollows300msLater) {
    stage.advanceBy(10);
    box->press(4);
    stage.advanceBy(600);
    EXPECT_FALSE(box->solvedOnce());
    box->press(1);
    stage.advanceBy(600);
    EXPECT_TRUE(box->solvedOnce());
    // Solving ends input for cells and reset alike by the end of the slide, before the effect has
    // run.
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(cell(k)->hasListener(EventType::Press));
    EXPECT_FALSE(box->find("reset_bt")->hasListener(EventType::Press));
    EXPECT_EQ(box->solvedCount, 0);
    stage.advanceBy(300);
    EXPECT_EQ(box->solvedCount, 1);
}

TEST_F(BoxTest, AResetDealsAgainWithEveryCellUprightAndTheFirstLiveCellsTilted) {
    stage.advanceBy(10);
    box->press(2);
    // Long enough for the slide and the tilt after it. With cell 2 empty, row 2 of kTilts turns
    // cell 5 to 54, so the reset has a rotation to clear.
    stage.advanceBy(1100);
    EXPECT_NE(cell(5)->rotation(), 0);
    Event e;
    box->click_fun1(e);
    // Checked with no time passed: cells are set upright at once, while the new tilts need the 600
    // ms below.
    for (int k : {1, 3, 5}) EXPECT_DOUBLE_EQ(cell(k)->rotation(), 0) << k;
    EXPECT_EQ(cell(1)->currentFrame(), 1);
    stage.advanceBy(600);
    EXPECT_DOUBLE_EQ(cell(2)->rotation(), 127);
    EXPECT_DOUBLE_EQ(cell(6)->rotation(), 42);
    for (int k : {2, 4, 6}) EXPECT_TRUE(cell(k)->hasListener(EventType::Press));
    for (int k : {1, 3, 5}) EXPECT_FALSE(cell(k)->hasListener(EventType::Press));
}

}  // namespace
