/*
 * Checks the drawing of number lists and the shuffling of given lists by replacing the random
 * source behind them. The fixture installs a scripted source for exact orders; tests that need
 * many or arbitrary draws switch to a seeded one before their first draw. Orders are compared only
 * under the script, while seeded results are sorted or counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

#include "nature/randomNumber.hpp"
#include "platform/Random.hpp"

namespace {

// Hands out the numbers it was given, in order.
struct Scripted : platform::Random {
    std::deque<double> values;
    // Gives 0 once the script is used up, which picks the first number left in the pool.
    double next() override {
        double v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        return v;
    }
};

struct RandomOrder : ::testing::Test {
    Scripted scripted;
    platform::SeededRandom seeded{42};
    RandomOrder() { randomNumber::setSource(&scripted); }
    // The source is a member of this fixture, so it must be taken out before it is destroyed, or
    // the global pointer would dangle.
    ~RandomOrder() override { randomNumber::setSource(nullptr); }
};

TEST_F(RandomOrder, EachPickRoundsToTheNearestPositionOfWhatIsLeft) {
    // Pool 1..4: r = 0.5 -> k = round(1.5) = 2 -> 3; pool 1,2,4: r = 0.24 -> round(0.48) = 0 -> 1;
    // pool 2,4: r = 0.25 -> round(0.25) = 0 -> 2; then 4.
    scripted.values = {0.5, 0.24, 0.25, 0.9};
    EXPECT_EQ(randomNumber::generateRandom(1, 4), (std::vector<int>{3, 1, 2, 4}));
}

TEST_F(RandomOrder, RunsAndEdges) {
    EXPECT_EQ(randomNumber::generateRandom(5, 5), (std::vector<int>{5}));
    // A lower bound above the upper one gives an empty list.
    EXPECT_TRUE(randomNumber::generateRandom(2, 1).empty());
    randomNumber::setSource(&seeded);
    auto deal = randomNumber::generateRandom(1, 12);
    std::sort(deal.begin(), deal.end());
    EXPECT_EQ(deal, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// With three numbers the index is round(2r): 0 below 0.25, 1 up to 0.75, 2 above, hence shares of
// 1/4, 1/2 and 1/4.
TEST_F(RandomOrder, TheEndsOfThePoolAreTakenHalfAsOften) {
    randomNumber::setSource(&seeded);
    std::map<int, int> first;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++first[randomNumber::generateRandom(1, 3).front()];
    // Over 20000 draws the standard deviation is about 0.0035, so 0.02 leaves ample room for
    // chance yet rules out an even third.
    EXPECT_NEAR(first[2] / double(n), 0.5, 0.02);
    EXPECT_NEAR(first[1] / double(n), 0.25, 0.02);
    EXPECT_NEAR(first[3] / double(n), 0.25, 0.02);
}

TEST_F(RandomOrder, RandomizeDropsALeadingPlaceholderAndLeavesTheListAlone) {
    randomNumber::setSource(&seeded);
    std::vector<std::string> texts{"", "a", "b"};
    auto shuffled = randomNumber::randomize(texts);
    // Sorted because only the contents matter here, not the order this seed happens to give.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(texts.size(), 3u);

    auto numbers = randomNumber::randomize(std::vector<int>{0, 7, 9});
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{7, 9}));

    auto kept = randomNumber::randomize(std::vector<int>{1, 2, 3});
    EXPECT_EQ(kept.size(), 3u) << "a pool of targets from 1 up loses nothing";
    EXPECT_TRUE(randomNumber::randomize(std::vector<int>{}).empty());
}

}  // namespace
