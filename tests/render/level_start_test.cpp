// A level chosen holds the old screen while its file is read, then while its first room is
// made, each for a bounded time; the read of another file, or a late one, holds nothing.

#include <gtest/gtest.h>

#include <vector>

#include "render/LevelStart.hpp"

namespace {

using render::LevelStart;

TEST(LevelStartTest, HoldsWhileReadThenWhileMadeEachForABoundedTime) {
    constexpr double kRead = LevelStart::kReadAtMostMs, kMake = LevelStart::kMakeAtMostMs;
    struct Step {
        double at;
        const char* read;  // a read ahead that finished then, or null
        bool taken;        // ... the one the old screen is held for
        bool made;         // the workers had nothing left to make
        bool holds;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;  // after "level1" chosen at 0
    };
    const Case cases[] = {
        {"read, then made",
         {{10, nullptr, false, false, true},
          {30, "level1", true, false, true},
          {47, nullptr, false, false, true},
          {64, nullptr, false, true, false},
          {200, nullptr, false, false, false}}},
        {"made before the read is in counts for nothing",
         {{10, nullptr, false, true, true}, {30, "level1", true, true, true}}},
        {"another file read", {{30, "level2", false, true, true}, {kRead - 1, nullptr, false, true, true}}},
        {"the read late",
         {{kRead - 1, nullptr, false, false, true},
          {kRead, nullptr, false, false, false},
          {kRead + 5, "level1", false, false, false}}},
        {"the making late",
         {{30, "level1", true, false, true},
          {30 + kMake - 1, nullptr, false, false, true},
          {30 + kMake, nullptr, false, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelStart start;
        EXPECT_FALSE(start.holding());
        start.chosen("level1", 0);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.at);
            if (s.read) EXPECT_EQ(start.read(s.read, s.at), s.taken);
            EXPECT_EQ(start.holds(s.made, s.at), s.holds);
            EXPECT_EQ(start.holding(), s.holds);
        }
    }
}

TEST(LevelStartTest, ReleasedOrChosenAgain) {
    LevelStart start;
    start.chosen("level1", 0);
    start.release();
    EXPECT_FALSE(start.holds(false, 1));
    EXPECT_FALSE(start.read("level1", 2));
    EXPECT_FALSE(start.holds(false, 3)) << "a read that finishes after a release holds nothing";
    start.chosen("level2", 500);
    EXPECT_TRUE(start.holds(true, 501)) << "chosen again: held from then";
    EXPECT_TRUE(start.read("level2", 520));
    EXPECT_FALSE(start.holds(true, 537));
}

}  // namespace
