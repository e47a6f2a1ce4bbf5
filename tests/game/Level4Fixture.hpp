#pragma once

// Level 4 inside the shell, on the real art: the asset folder is the stage's symbols, so
// every name, frame and span the level looks up is the one the game ships.

#include <string>
#include <vector>

#include "PictureLevelFixture.hpp"
#include "levels/level4/Level4.hpp"
#include "levels/level4/Register.hpp"

namespace level4test {

using namespace stage;
using level4game::level4;

struct Level4Test : gametest::PictureLevelTest<level4> {
    // The shell on level 4 from the real art, once its start has run.
    level4* enterLevel(double after = 100) {
        bootOnRealArt();
        registerLevel4(stage, levelServices);
        shell->lev = 4;
        shell->showScreen("addlevel");
        stage.advanceBy(after);
        return lvl();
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
