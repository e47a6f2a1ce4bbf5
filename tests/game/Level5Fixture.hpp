#pragma once

// Level 5 inside the shell, on the real art: the asset folder is the stage's symbols, so
// every name, frame and span the level looks up is the one the game ships.

#include <string>
#include <vector>

#include "ShellFixture.hpp"
#include "assets/Library.hpp"
#include "levels/engine/Tray.hpp"
#include "levels/level5/Level5.hpp"
#include "levels/level5/Register.hpp"

namespace level5test {

using namespace stage;
using level5game::level5;

struct Level5Test : shelltest::ShellTest {
    assets::Library library;

    // The shell on the level select, level 5 registered; `enterLevel` then opens it.
    void bootShell() {
        library.loadFolder(ESCAPE_ASSET_DIR);
        stage.setSymbols(&library);
        auto game = shell::boot(stage, services());
        shell = dynamic_cast<shell::Mainclass*>(game.root.get());
        levelServices = game::servicesOf(game);
        stage.setRoot(game.root);
        stage.addFrameCallback(HandlerKey::named(this, "ads"), [this] { adverts.onFrame(); });
        stage.advanceBy(3000);
        registerLevel5(stage, levelServices);
    }
    // The shell on level 5, `after` ms after the level was built (its start runs at 10).
    level5* enterLevel(double after = 100) {
        if (!shell) bootShell();
        shell->lev = 5;
        shell->showScreen("addlevel");
        stage.advanceBy(after);
        return lvl();
    }
    // Leaves the level for the level select and comes back: a fresh level object.
    level5* again() {
        if (!shell) bootShell();
        shell->showScreen("levelpage");
        stage.advanceBy(100);
        return enterLevel();
    }

    gametest::Found<level5> lvl() { return gametest::found(dynamic_cast<level5*>(shell->bgClip.get()), "the running level 5"); }
    gametest::Found<DisplayObject> in(const std::string& path) { return gametest::found(lvl() ? lvl()->find(path) : nullptr, path); }
    gametest::Found<Clip> clipIn(const std::string& path) { return gametest::found(lvl() ? lvl()->clip(path) : nullptr, path); }
    bool shown(const std::string& path) {
        DisplayObject* o = in(path);
        return o && o->visible();
    }
    int frameOf(const std::string& path) {
        Clip* c = clipIn(path);
        return c ? c->currentFrame() : 0;
    }
    void go(const std::string& path, int frame) {
        if (Clip* c = clipIn(path)) c->gotoAndStop(frame);
    }

    // A press and release in the middle of a level object, through hit testing; returns
    // what took the press.
    DisplayObject* tap(const std::string& path) {
        return gametest::pressMiddle(stage, *in(path));
    }
    void zoom(int k) {
        tap("hit" + std::to_string(k));
        stage.advanceBy(1000);
    }
    void back() {
        tap("back_btn");
        stage.advanceBy(520);
    }
    void select(int n) { tap("storagedevice.stobj" + std::to_string(n)); }

    std::vector<int> trayItems() {
        std::vector<int> items;
        for (int k = 1; k <= engine::kSlots; ++k)
            if (lvl()->tray().slot(k).free == 1) items.push_back(lvl()->tray().slot(k).item);
        return items;
    }
    void give(std::initializer_list<int> items) {
        for (int n : items) {
            lvl()->th(n) = true;
            ASSERT_TRUE(lvl()->addstorage(n)) << n;
        }
    }
    int interstitials() {
        int n = 0;
        for (const auto& e : effects) n += e.rfind("advert interstitial", 0) == 0;
        return n;
    }
};

}  // namespace level5test
