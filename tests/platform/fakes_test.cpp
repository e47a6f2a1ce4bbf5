#include <gtest/gtest.h>

#include <set>

#include "platform/Fakes.hpp"
#include "platform/Random.hpp"

namespace platformtest {
namespace {

using namespace platform;
using Lines = std::vector<std::string>;

struct FakesTest : ::testing::Test {
    Lines lines;
    // The lambda holds the fixture's address, so a fake given this sink must not outlive the test.
    LineSink sink = [this](const std::string& l) { lines.push_back(l); };
};

TEST_F(FakesTest, MusicRestartsInsteadOfLayering) {
    FakeMusic music(sink);
    music.playLoop();
    // The second start is counted and logged with no stop in between.
    music.playLoop();
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.starts, 2);
    music.stopAll();
    EXPECT_FALSE(music.playing());
    // Stopping when nothing plays still logs a line, hence two stops in the list.
    music.stopAll();
    EXPECT_EQ(lines, (Lines{"music start", "music start", "music stop", "music stop"}));
}

TEST_F(FakesTest, BrowserOpensOnlyWebAddresses) {
    FakeBrowser browser(sink);
    EXPECT_TRUE(browser.open("https://example.com/a"));
    EXPECT_FALSE(browser.open(""));
    EXPECT_FALSE(browser.open("javascript:alert(1)"));
    EXPECT_EQ(lines, (Lines{"opened https://example.com/a"}));
    EXPECT_EQ(browser.opened, (Lines{"https://example.com/a"}));
    // Refused addresses are kept in their own list and send nothing to the sink.
    EXPECT_EQ(browser.refused.size(), 2u);
}

TEST_F(FakesTest, AnInterstitialIsLoadedFromTheNextFrameAndShownOnce) {
    FakeAdverts ads(sink);
    ads.showBanner("b-unit");
    ads.showInterstitial();  // nothing loaded: nothing shown
    ads.loadInterstitial("i-unit");
    EXPECT_FALSE(ads.interstitialLoaded()) << "not within the frame it was asked for";
    ads.onFrame();
    EXPECT_TRUE(ads.interstitialLoaded());
    ads.showInterstitial();
    EXPECT_FALSE(ads.interstitialLoaded());
    ads.showInterstitial();
    ads.onFrame();
    EXPECT_FALSE(ads.interstitialLoaded()) << "showing consumed it; nothing more was asked for";
    // Three lines only: the early show, the show after consumption and the frames themselves log
    // nothing.
    EXPECT_EQ(lines, (Lines{"advert banner b-unit", "advert interstitial requested i-unit", "advert interstitial shown"}));
    EXPECT_EQ(ads.interstitialsShown, 1);
}

TEST_F(FakesTest, AdvertsSwitchedOffShowAndLoadNothing) {
    FakeAdverts ads(sink, /*bannerEnabled=*/false, /*interstitialsEnabled=*/false);
    ads.showBanner("b-unit");
    ads.loadInterstitial("i-unit");
    // One frame was enough to load in the test above, so three leave no doubt that nothing is
    // coming.
    for (int i = 0; i < 3; ++i) ads.onFrame();
    EXPECT_FALSE(ads.interstitialLoaded());
    ads.showInterstitial();
    EXPECT_TRUE(lines.empty());
}

TEST_F(FakesTest, DeviceQuitsOnce) {
    FakeDevice device(sink);
    device.keepAwake(true);
    device.setFullScreen(true);
    EXPECT_FALSE(device.quitRequested());
    device.quit();
    // The repeated quit adds no second line; the awake and full-screen changes log nothing either.
    device.quit();
    EXPECT_TRUE(device.quitRequested());
    EXPECT_TRUE(device.awake);
    EXPECT_TRUE(device.fullScreen);
    EXPECT_EQ(lines, (Lines{"quit"}));
}

TEST(MemoryStore, OnlyAFlushReachesTheFlushedCopy) {
    MemoryStore store({{"level", 1.0}});
    store.set("level", 2.0);
    store.set("name", std::string("x"));
    EXPECT_EQ(store.getNumber("level"), 2.0);
    // Values given to the constructor count as flushed already, so the old 1.0 is still here.
    EXPECT_EQ(store.flushed().at("level"), StoreValue(1.0));

    store.failFlush = true;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.flushed().count("name"), 0u);

    store.failFlush = false;
    store.remove("level");
    // This flush also carries what the failed one left pending: "name" arrives, and "level", set
    // to 2.0 and then removed, is gone.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.flushed(), (std::map<std::string, StoreValue>{{"name", std::string("x")}}));
    EXPECT_EQ(store.getNumber("name"), std::nullopt) << "a text is not a number";
}

TEST(SeededRandom, ASeedRepeatsItsNumbers) {
    SeededRandom a(42), b(42), c(43);
    std::vector<double> first;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(a.next());
        EXPECT_EQ(first.back(), b.next());
        // Two seeds may agree on a single draw, so one difference in 1000 is enough.
        differs = differs || first.back() != c.next();
    }
    EXPECT_TRUE(differs);
    // After 1000 draws the source has moved on; reseeding must take it back to the first number.
    a.reseed(42);
    for (double v : first) ASSERT_EQ(a.next(), v);
}

TEST(SeededRandom, StaysInsideZeroToOne) {
    SeededRandom r(7);
    // Each starts at the opposite end, so the first draw replaces both.
    double low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Of 100,000 even draws about 100 fall below 0.001, and the fixed seed makes the outcome
    // repeatable.
    EXPECT_LT(low, 0.001);
    EXPECT_GT(high, 0.999);
}

TEST(SeededRandom, UnseededSourcesDiffer) {
    SeededRandom a, b;
    EXPECT_NE(a.seed(), b.seed());
}

}  // namespace
}  // namespace platformtest
