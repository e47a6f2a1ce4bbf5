#pragma once

// Level 3 on its own stage with its real art (assets/*.json), without the shell: the rules,
// the scene clips and the puzzles as the player meets them. A fixed random source of 0
// deals every puzzle in order (the egg box's start is then its goal).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Found.hpp"
#include "Press.hpp"
#include "assets/Library.hpp"
#include "levels/engine/Services.hpp"
#include "levels/level3/Level3.hpp"
#include "levels/level3/Register.hpp"
#include "nature/randomNumber.hpp"
#include "platform/Services.hpp"
#include "stage/Stage.hpp"

namespace level3test {

using namespace stage;
using level3game::level3;

struct ZeroRandom : platform::Random {
    double next() override { return 0; }
};

inline assets::Library& realArt() {
    static assets::Library lib;
    static bool loaded = [] {
        namespace fs = std::filesystem;
        // Found from this file, as the other tests of the asset folder do.
        for (fs::path dir : {fs::path(__FILE__).parent_path() / "../../assets", fs::path("../assets"), fs::path("../../assets")})
            if (fs::is_regular_file(dir / "level3.json")) return lib.loadFolder(dir);
        return false;
    }();
    (void)loaded;
    return lib;
}

// The game around the level, reduced to what the tests read.
struct CountingServices : engine::Services {
    int interstitials = 0;
    std::vector<int> timersStarted;
    // What the level's end asks of the game, in order; only while `running` is the level.
    std::vector<std::string> endCalls;
    const stage::DisplayObject* running = nullptr;
    void showOptionsCover(bool) override {}
    void showOptionsButton(bool shown) override {
        if (!shown) endCalls.push_back("options hidden");
    }
    void requestInterstitial() override { ++interstitials; }
    void startLevelTimer(int level) override { timersStarted.push_back(level); }
    void stopLevelTimer(int level) override { endCalls.push_back("timer stopped " + std::to_string(level)); }
    void scoreLevel(int level) override { endCalls.push_back("scored " + std::to_string(level)); }
    void storeProgress() override { endCalls.push_back("stored"); }
    void showScreen(const std::string& label) override { endCalls.push_back("screen " + label); }
    const stage::DisplayObject* runningLevel() const override { return running; }
};

struct Level3Test : ::testing::Test {
    Stage stage;
    std::shared_ptr<CountingServices> services = std::make_shared<CountingServices>();
    ZeroRandom zero;
    platform::Random* oldRandom = randomNumber::source();
    std::shared_ptr<level3> lvl;

    Level3Test() {
        randomNumber::setSource(&zero);
        stage.setSymbols(&realArt());
        registerLevel3(stage, services);
        lvl = std::dynamic_pointer_cast<level3>(stage.buildClass("level3"));
        if (!lvl) throw gametest::Missing("level3 could not be built");
        stage.setRoot(lvl);
        stage.settle();
        stage.advanceBy(20);  // the start has run
    }
    ~Level3Test() override { randomNumber::setSource(oldRandom); }

    gametest::Found<DisplayObject> obj(const std::string& path) { return gametest::found(lvl->find(path), path); }
    int frameOf(const std::string& path) { return lvl->frameOf(path); }
    bool shown(const std::string& path) {
        DisplayObject* o = obj(path);
        return o && o->visible();
    }
    void tap(const std::string& path) {
        gametest::pressMiddle(stage, *obj(path));
    }
    void click(const std::string& path) { tap(path); }
    void zoom(int zone) {
        tap("hit" + std::to_string(zone));
        stage.advanceBy(1100);
    }
    void back() {
        tap("back_btn");
        stage.advanceBy(600);
    }
    // The item's icon pressed, then the target: as the player does it.
    void use(int item, const std::string& target) {
        lvl->hold().select(item);
        Event e;
        e.currentTarget = &*obj(target);
        lvl->hitobject(e);
    }
    // Items straight into the tray (their pick-ups taken).
    void give(std::initializer_list<int> items) {
        for (int n : items) {
            lvl->th(n) = true;
            lvl->addstorage(n);
        }
    }
    std::vector<int> trayItems() {
        std::vector<int> out;
        for (int k = 1; k <= engine::kSlots; ++k)
            if (int n = lvl->tray().slot(k).item) out.push_back(n);
        return out;
    }
    std::string count(int item) {
        auto* t = lvl->findAs<TextField>("storagedevice.stobj" + std::to_string(item) + ".txt1");
        return t ? t->text() : "<none>";
    }
    // A counted item made whole by its pieces (without the scene).
    void whole(int item, std::initializer_list<const char*> pieceNames) {
        for (const char* p : pieceNames) {
            auto piece = std::make_shared<Clip>();
            piece->setName(p);
            lvl->counted().take(item, *piece);
        }
    }
};

// A level of its own, for a case of a table.
struct Level3World : Level3Test {
    void TestBody() override {}
};

}  // namespace level3test
