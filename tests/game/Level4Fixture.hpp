#pragma once

// Level 4 inside the shell, on the real art: the asset folder is the stage's symbols, so
// every name, frame and span the level looks up is the one the game ships.

#include <string>
#include <vector>

#include "ShellFixture.hpp"
#include "assets/Library.hpp"
#include "levels/engine/Tray.hpp"
#include "levels/level4/Level4.hpp"
#include "levels/level4/Register.hpp"

namespace level4test {

using namespace stage;
using level4game::level4;

struct Level4Test : shelltest::ShellTest {
    assets::Library library;

    // The shell on level 4 from the real art, once its start has run.
    level4* enterLevel(double after = 100) {
        library.loadFolder(ESCAPE_ASSET_DIR);
        stage.setSymbols(&library);
        auto game = shell::boot(stage, services());
        shell = dynamic_cast<shell::Mainclass*>(game.root.get());
        levelServices = game::servicesOf(game);
        stage.setRoot(game.root);
        stage.addFrameCallback(HandlerKey::named(this, "ads"), [this] { adverts.onFrame(); });
        stage.advanceBy(3000);
        registerLevel4(stage, levelServices);
        shell->lev = 4;
        shell->showScreen("addlevel");
        stage.advanceBy(after);
        return lvl();
    }

    gametest::Found<level4> lvl() { return gametest::found(dynamic_cast<level4*>(shell->bgClip.get()), "the running level 4"); }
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
    // The release of the pointer at a stage point, after moving it there.
    void releaseAt(Point p) {
        stage.pointerMove(p);
        stage.pointerUp(p);
        stage.advanceBy(0);
    }
    Point middleOf(const std::string& path) {
        DisplayObject* o = in(path);
        if (!o) return {-1000, -1000};
        Rect b = o->stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
};

}  // namespace level4test
