/*
 * Puts times and scores for every level into the store, flushes, enters the title and checks what
 * the shell totals, displays and accepts.
 */
#include "ShellFixture.hpp"

namespace shelltest {
namespace {

TEST_F(ShellTest, TheTotalsOfTheLargestStoredValuesFit) {
    for (int n = 1; n <= shell::kLevelCount; ++n) {
        store.set("timeCount" + std::to_string(n), 1e9);
        store.set("gameScore" + std::to_string(n), 5000000.0);
    }
    store.flush();
    toTitle();
    shell->showScreen("scorepage");
    // Seven levels of 1e9 s each: the sum is past 4,294,967,295, so a 32-bit total would wrap.
    EXPECT_EQ(shell->overallTime, 7000000000);
    // 7,000,000,000 s: 116,666,666 minutes and 40 seconds.
    EXPECT_EQ(text("totaltime_mc"), "116666666:40");
    EXPECT_EQ(text("totalscore_mc"), "35000000");
}

TEST_F(ShellTest, StoredCountsBeyondTheBoundCountAsAbsent) {
    store.set("timeCount1", 3e9);
    // One past the largest accepted count; 1e9 itself, in the next line, still counts.
    store.set("timeCount2", 1e9 + 1);
    store.set("timeCount3", 1e9);
    store.flush();
    toTitle();
    EXPECT_EQ(shell->timeCount(1), 0);
    EXPECT_EQ(shell->timeCount(2), 0);
    EXPECT_EQ(shell->timeCount(3), 1000000000);
}

}  // namespace
}  // namespace shelltest
