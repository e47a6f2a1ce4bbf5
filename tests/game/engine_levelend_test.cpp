#include <algorithm>
#include <functional>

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
        auto level = t.enter(c.level);
        ASSERT_TRUE(level);
        // Heard from the level on: the shell's own screens tell of the next on the way here.
        std::vector<std::pair<const Clip*, int>> heard;
        t.stage.onShowSoon([&](const Clip& clip, int frame) { heard.emplace_back(&clip, frame); });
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


// The fields a screen's labels write as it is entered, in the player's language, are told
// with the word that the screen shows soon, each with the text it will show: the word
// carries every one of them and nothing that does not then show.
TEST(LevelEnd, WordOfTheScreenCarriesTheTextsItsLabelsWillWrite) {
    struct Case {
        int level;
        const char* screen;
        int language;
    };
    const Case cases[] = {
        {5, "escapepage", 1},
        {7, "escapepage", 8},
        {4, "levelpage", 3},
        {1, "levelpage", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " in language " + std::to_string(c.language));
        LevelEndTest t;
        Stage::FieldTexts told;
        int words = 0;
        auto level = t.enter(c.level);
        ASSERT_TRUE(level);
        t.stage.onShowSoon([&](const Clip&, int, const Stage::FieldTexts& texts) {
            told = texts;
            ++words;
        });
        t.shell->strloc = c.language;
        level->end.endStep();
        ASSERT_EQ(words, 1);
        t.stage.advanceBy(3200);
        ASSERT_EQ(t.shell->currentLabel(), c.screen);
        t.stage.advanceBy(200);  // the labels have written (the exit dialog's after 100 ms)

        auto toldFor = [&](const TextField& f) -> const Stage::FieldText* {
            for (const auto& x : told)
                if (f.parent() && f.parent()->symbol() == x.symbol && f.name() == x.field) return &x;
            return nullptr;
        };
        std::vector<const TextField*> fields;
        std::function<void(const Clip&)> walk = [&](const Clip& clip) {
            for (const auto& child : clip.children()) {
                if (auto* f = dynamic_cast<const TextField*>(child.get())) fields.push_back(f);
                if (auto* inner = dynamic_cast<const Clip*>(child.get())) walk(*inner);
            }
        };
        walk(*t.shell);
        // Each text told shows in a field of the screen.
        for (const auto& x : told) {
            SCOPED_TRACE(x.symbol->name + "." + x.field);
            EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                                    [&](const TextField* f) { return toldFor(*f) == &x && f->text() == x.text; }));
        }
        // Each field a slot writes on this screen was told, with what it shows.
        int written = 0;
        for (int slot = 1; slot <= shell::kSlotCount; ++slot)
            for (const auto& path : shell::slotTarget(slot, c.screen).paths) {
                auto* f = t.shell->textField(path);
                if (!f || f->text().empty()) continue;
                SCOPED_TRACE(path);
                ++written;
                const Stage::FieldText* x = toldFor(*f);
                ASSERT_NE(x, nullptr);
                EXPECT_EQ(x->text, f->text());
            }
        EXPECT_GE(written, 3);
    }
}

}  // namespace
}  // namespace shelltest
