#include "ShellFixture.hpp"
#include "levels/engine/LevelEnd.hpp"

namespace shelltest {
namespace {

// A level that carries the banner and the end sequence, and starts its timer as a real
// level's start does.
class EndLevel : public Clip {
public:
    EndLevel(int n, engine::Services& services) : end(*this, services, engine::levelEndFor(n)), n_(n) {}
    void constructed() override {
        setTimeout(10, [this] {
            if (auto* s = shell::Mainclass::of(*this)) s->startLevelTimer(n_);
        });
    }
    engine::LevelEnd end;
    int n_;
};

struct LevelEndTest : ShellTest {
    void TestBody() override {}

    std::shared_ptr<EndLevel> enter(int n) {
        symbols.define("banner", 1, {box("", {-100, -40, 200, 80}, Color::rgb(0x223344))});
        std::string cls = "level" + std::to_string(n);
        symbols.define(cls + "art", 1, {at(instance("banner", "levelCompleted"), 550, -400)}, cls);
        toTitle();
        stage.registerClass(cls, [this, n] { return std::make_shared<EndLevel>(n, *levelServices); }, true);
        shell->lev = n;
        shell->timeCount(n) = 9;
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        return std::dynamic_pointer_cast<EndLevel>(shell->bgClip);
    }

    bool stored(const std::string& key) { return store.flushed().count(key) != 0; }
};

TEST(LevelEnd, TheBannerAndTheScreenFollowTheEndStepToTheMillisecond) {
    struct Case {
        int level;
        double outY;
        const char* screen;
        bool stores;
    };
    const Case cases[] = {
        {4, -326, "levelpage", true},
        {5, -326, "escapepage", true},
        {6, -330, "levelpage", true},
        {7, -330, "escapepage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelEndTest t;
        auto level = t.enter(c.level);
        ASSERT_TRUE(level);
        DisplayObject* banner = level->child("levelCompleted");
        t.stage.advanceBy(2000);
        int before = t.shell->timeCount(c.level);
        double t0 = t.stage.now();
        level->end.endStep();
        EXPECT_FALSE(t.obj("options")->visible());

        t.stage.advanceTo(t0 + 399);
        EXPECT_NE(t.shell->tId(c.level), 0u) << "the seconds run on until 400 ms";
        EXPECT_EQ(t.shell->gameScore(c.level), 0);
        EXPECT_EQ(banner->y(), -400);
        t.stage.advanceTo(t0 + 400);
        EXPECT_EQ(t.shell->tId(c.level), 0u);
        int counted = t.shell->timeCount(c.level);
        EXPECT_EQ(counted, before) << "the end step came between two seconds";
        EXPECT_EQ(t.shell->gameScore(c.level), 5000000 / t.shell->timeCount(c.level));
        EXPECT_EQ(t.stored("gameScore" + std::to_string(c.level)), c.stores);
        EXPECT_EQ(t.stored("selectCnt"), c.stores);

        t.stage.advanceTo(t0 + 1380);
        EXPECT_LT(banner->y(), 330);
        t.stage.advanceTo(t0 + 1420);
        EXPECT_EQ(banner->x(), 550);
        EXPECT_EQ(banner->y(), 330) << "in after one second";
        t.stage.advanceTo(t0 + 2199);
        EXPECT_EQ(banner->y(), 330) << "rests until 1800 ms after it started";
        t.stage.advanceTo(t0 + 2250);
        EXPECT_LT(banner->y(), 330);
        t.stage.advanceTo(t0 + 3180);
        EXPECT_GT(banner->y(), c.outY);
        EXPECT_LT(banner->y(), 0);
        t.stage.advanceTo(t0 + 3199);
        EXPECT_EQ(t.shell->currentLabel(), "addlevel");
        t.stage.advanceTo(t0 + 3200);
        EXPECT_EQ(t.shell->currentLabel(), c.screen);
        t.stage.advanceBy(3000);
        EXPECT_EQ(t.shell->timeCount(c.level), counted) << "no second counted after the 400 ms point";
    }
}

TEST(LevelEnd, ALevelLeftThroughTheOptionsPanelNeverScoresStoresOrChangesTheScreen) {
    LevelEndTest t;
    auto level = t.enter(4);
    t.press("options");
    t.stage.advanceBy(600);  // the panel has slid onto the stage just before the end step
    level->end.endStep();
    t.stage.advanceBy(200);
    t.press("optionsPanel.menuBtn");
    ASSERT_EQ(t.shell->currentLabel(), "playPage");
    t.stage.advanceBy(5000);
    EXPECT_EQ(t.shell->currentLabel(), "playPage");
    EXPECT_EQ(t.shell->gameScore(4), 0);
    EXPECT_FALSE(t.stored("gameScore4"));
    EXPECT_FALSE(t.stored("selectCnt"));
}

TEST(LevelEnd, OnlyTheRunningLevelActsEvenWhileAnotherStaysOnTheStage) {
    LevelEndTest t;
    auto running = t.enter(4);
    // An old level object still on the stage but no longer the shell's running level.
    auto stale = std::make_shared<EndLevel>(4, *t.levelServices);
    t.shell->addChild(stale);
    stale->end.endStep();
    stale->end.endfnn();
    stale->end.tweeningFunc();
    stale->end.finish2ndLevel();
    t.stage.advanceBy(4000);
    ASSERT_EQ(t.shell->currentLabel(), "addlevel");
    EXPECT_TRUE(t.obj("options")->visible());
    EXPECT_NE(t.shell->tId(4), 0u);
    EXPECT_EQ(t.shell->gameScore(4), 0);
    EXPECT_FALSE(stale->end.started());

    running->end.endStep();
    running->end.endStep();  // a second end step starts no second chain
    t.stage.advanceBy(3200);
    EXPECT_EQ(t.shell->currentLabel(), "levelpage");
}

// The screen a level ends on shows seconds after its end step, long after it last showed:
// the word that it shows soon comes with the end step, naming the shell's frame it goes to,
// once, and never from a level that is not the running one.
TEST(LevelEnd, WordOfTheScreenItEndsOnComesWithTheEndStep) {
    struct Case {
        int level;
        const char* screen;
        bool running;
    };
    const Case cases[] = {
        {1, "levelpage", true},
        {4, "levelpage", true},
        {5, "escapepage", true},
        {7, "escapepage", true},
        {5, "escapepage", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.running ? " running" : " stale"));
        LevelEndTest t;
        std::vector<std::pair<const Clip*, int>> heard;
        t.stage.onShowSoon([&](const Clip& clip, int frame) { heard.emplace_back(&clip, frame); });
        auto level = t.enter(c.level);
        ASSERT_TRUE(level);
        auto ends = level;
        if (!c.running) {
            ends = std::make_shared<EndLevel>(c.level, *t.levelServices);
            t.shell->addChild(ends);
        }
        t.stage.advanceBy(500);
        ASSERT_TRUE(heard.empty());
        ends->end.endStep();
        ends->end.endStep();
        if (!c.running) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, t.shell);
        EXPECT_EQ(heard[0].second, t.shell->frameOfLabel(c.screen));
        EXPECT_GT(heard[0].second, 0);
        EXPECT_EQ(t.shell->currentLabel(), "addlevel") << "word comes before the screen";
        t.stage.advanceBy(3200);
        EXPECT_EQ(t.shell->currentLabel(), c.screen);
        EXPECT_EQ(heard.size(), 1u);
    }
}

}  // namespace
}  // namespace shelltest
