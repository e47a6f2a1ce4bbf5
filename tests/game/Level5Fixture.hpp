#pragma once

// Level 5 inside the shell, on the real art: the asset folder is the stage's symbols, so
// every name, frame and span the level looks up is the one the game ships.

#include <string>
#include <vector>

#include "PictureLevelFixture.hpp"
#include "levels/level5/Level5.hpp"
#include "levels/level5/Register.hpp"

namespace level5test {

using namespace stage;
using level5game::level5;

struct Level5Test : gametest::PictureLevelTest<level5> {
    // The shell on the level select, level 5 registered; `enterLevel` then opens it.
    void bootShell() {
        bootOnRealArt();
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

    void go(const std::string& path, int frame) {
        if (Clip* c = clipIn(path)) c->gotoAndStop(frame);
    }
};

}  // namespace level5test
