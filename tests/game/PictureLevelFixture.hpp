#pragma once

// What the tests of a level played on one zoomable picture ask of it inside the shell:
// lookups that stop the test by name, presses through hit testing, zooms settled, the tray.

#include <initializer_list>
#include <string>
#include <vector>

#include "Found.hpp"
#include "Press.hpp"
#include "ShellFixture.hpp"
#include "assets/Library.hpp"
#include "game/Game.hpp"
#include "levels/engine/Tray.hpp"

namespace gametest {

template <class L>
struct PictureLevelTest : shelltest::ShellTest {
    assets::Library library;

    // The whole shell on the real art (the asset folder is the stage's symbols, so every
    // name, frame and span a level looks up is the one the game ships), at the level select.
    void bootOnRealArt() {
        library.loadFolder(ESCAPE_ASSET_DIR);
        stage.setSymbols(&library);
        auto game = shell::boot(stage, services());
        shell = dynamic_cast<shell::Mainclass*>(game.root.get());
        levelServices = game::servicesOf(game);
        stage.setRoot(game.root);
        stage.addFrameCallback(stage::HandlerKey::named(this, "ads"), [this] { adverts.onFrame(); });
        stage.advanceBy(3000);
    }

    Found<L> lvl() { return found(dynamic_cast<L*>(shell->bgClip.get()), "the running level"); }
    Found<stage::DisplayObject> in(const std::string& path) { return found(lvl() ? lvl()->find(path) : nullptr, path); }
    Found<stage::Clip> clipIn(const std::string& path) { return found(lvl() ? lvl()->clip(path) : nullptr, path); }
    bool shown(const std::string& path) {
        stage::DisplayObject* o = in(path);
        return o && o->visible();
    }
    int frameOf(const std::string& path) {
        stage::Clip* c = clipIn(path);
        return c ? c->currentFrame() : 0;
    }

    // A press and release in the middle of a level object; returns what took the press.
    stage::DisplayObject* tap(const std::string& path) { return gametest::pressMiddle(stage, *in(path)); }
    // A zoom into zone k, settled.
    void zoom(int k) {
        tap("hit" + std::to_string(k));
        stage.advanceBy(1000);
    }
    // Back to the overview, one frame after the 0.5 s tween has ended.
    void back() {
        tap("back_btn");
        stage.advanceBy(520);
    }
    void select(int n) { tap("storagedevice.stobj" + std::to_string(n)); }
    void use(int item, const std::string& target) {
        select(item);
        tap(target);
    }

    std::vector<int> trayItems() {
        std::vector<int> items;
        for (int k = 1; k <= engine::kSlots; ++k)
            if (lvl()->tray().slot(k).free == 1) items.push_back(lvl()->tray().slot(k).item);
        return items;
    }
    // Puts items into the tray as their pick-ups would.
    void give(std::initializer_list<int> items) {
        for (int n : items) {
            lvl()->th(n) = true;
            ASSERT_TRUE(lvl()->addstorage(n)) << n;
        }
    }
};

}  // namespace gametest
