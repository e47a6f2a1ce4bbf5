// Level 5's key row on the level's real art.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Library.hpp"
#include "levels/level5/KeyRow.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;
using level5game::KeyRow;

// Puts the key row on plain art and stands in for the level through three hooks: examined answers
// whether the first key may count, and calls records the other two in order. row is declared last,
// so it is destroyed before the members its hooks use.
struct Level5KeyRow : ::testing::Test {
    Stage stage;
    assets::Library library;
    ClipPtr level;
    bool examined = false;
    std::vector<std::string> calls;
    std::unique_ptr<KeyRow> row;

    Level5KeyRow() {
        EXPECT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        stage.registerClass("level5", [] { return std::make_shared<Clip>(); }, true);
        level = std::dynamic_pointer_cast<Clip>(stage.build("level5"));
        stage.setRoot(level);
        stage.settle();
        row = std::make_unique<KeyRow>(*level->clip("baseImage"),
                                       level5game::KeyRowHooks{.firstKeyReady = [this] { return examined; },
                                                               .zoomOut = [this] { calls.push_back("zoom out"); },
                                                               .removeItem1 = [this] { calls.push_back("item 1"); }});
        row->wire();
    }
    int frameOf(const std::string& path) { return level->clip("baseImage." + path)->currentFrame(); }
    void keys(std::initializer_list<int> ks) {
        for (int k : ks) row->press(k);
    }
};

TEST_F(Level5KeyRow, TheFirstKeyWaitsForTheExaminedScrollAndWrongPressesKeepTheProgress) {
    // The right order with the gate shut: key 1 is refused, so the later keys have nothing to
    // follow and progress stays 0.
    keys({1, 2, 3, 4});
    EXPECT_EQ(row->progress(), 0) << "item 1 not examined yet";
    EXPECT_EQ(frameOf("batt1"), 1);
    examined = true;
    // Progress goes 1, stays at 1 for key 3, goes to 2, stays for the repeated 2, then reaches 3.
    // A wrong key neither advances nor resets it.
    keys({1, 3, 2, 2, 3});
    EXPECT_EQ(row->progress(), 3) << "extra presses between the right ones are ignored";
    EXPECT_TRUE(calls.empty());
    keys({4});
    EXPECT_EQ(row->progress(), 4);
    // Both hooks run inside the fourth press, the zoom-out first, before any time passes.
    EXPECT_EQ(calls, (std::vector<std::string>{"zoom out", "item 1"}));
    EXPECT_EQ(frameOf("batt1"), 2) << "the chest plays from frame 2";
    EXPECT_EQ(frameOf("keyrow2"), 2);
    stage.advanceBy(1000);
    EXPECT_EQ(frameOf("keyrow2"), KeyRow::kRowLastFrame);
    EXPECT_GE(frameOf("place3"), 2);
    EXPECT_GE(frameOf("place33"), 2);
    keys({1, 2, 3, 4});
    EXPECT_EQ(calls.size(), 2u) << "solved once";
}

// examined is still false here, so the feedback shows even for presses that do not count. The key
// is lit at 199 ms and back on frame 1 at exactly 200.
TEST_F(Level5KeyRow, EveryPressShowsTheKeyPressedFor200Ms) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        row->press(k);
        EXPECT_EQ(row->key(k)->currentFrame(), 2);
        stage.advanceBy(199);
        EXPECT_EQ(row->key(k)->currentFrame(), 2);
        stage.advanceBy(1);
        EXPECT_EQ(row->key(k)->currentFrame(), 1);
    }
}

// The constructor has already wired the row, so this is the second time. One listener per key must
// remain; two would handle a single press twice.
TEST_F(Level5KeyRow, EachKeyTakesPressesOnceWiredTwice) {
    row->wire();
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(row->key(k), nullptr);
        EXPECT_TRUE(row->key(k)->listeners().has(EventType::Press, HandlerKey::named(row.get(), "level5.key")));
        EXPECT_EQ(row->key(k)->listeners().snapshot(EventType::Press).size(), 1u);
    }
}

}  // namespace
