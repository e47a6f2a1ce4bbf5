// Level 5's art as its code relies on it: the clips that must stay one instance across a
// span of their holder's frames, and what rests until code moves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/Library.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;

// Registers a plain Clip as "level5", so no level code runs and the tests see what the art does by
// itself. The symbols and the class are set before the build, which needs them, and the stage
// settles before a test looks up a path.
struct Level5Art : ::testing::Test {
    Stage stage;
    assets::Library library;
    ClipPtr level;

    Level5Art() {
        EXPECT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        stage.registerClass("level5", [] { return std::make_shared<Clip>(); }, true);
        level = std::dynamic_pointer_cast<Clip>(stage.build("level5"));
        stage.setRoot(level);
        stage.settle();
    }
};

// Keeps the child's address from the first frame of the span and compares it on each later one,
// since a rebuilt child would be another object. For fdoor and vam, frames 2 to 6 are compared
// with frame 1. State such as a used key lives in the child and would be lost with it.
TEST_F(Level5Art, WhatCodeKeepsStateOnStaysOneInstanceAcrossItsHoldersFrames) {
    struct Case {
        const char* holder;
        const char* child;
        int first, last;
    };
    const Case cases[] = {
        {"baseImage.fdoor", "vam", 1, 6},                 // the exit: a replayed door must not rebuild it
        {"baseImage.fdoor.vam", "hitstobj13", 1, 18},
        {"baseImage.fdoor.vam", "hit", 1, 18},
        {"baseImage.fdoor.vam", "blo", 1, 18},
        {"baseImage.batt1", "finalf", 1, 11},
        {"baseImage.keyrow2", "s2", 1, 21},
        {"baseImage.keyrow2", "s4", 1, 21},
        {"baseImage.vill", "hitstobj7", 1, 23},
        {"baseImage.vam", "v", 1, 3},
        {"baseImage.place3", "pl", 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.holder) + "." + c.child);
        Clip* holder = level->clip(c.holder);
        ASSERT_NE(holder, nullptr);
        holder->gotoAndStop(c.first);
        const DisplayObject* first = holder->find(c.child);
        ASSERT_NE(first, nullptr);
        for (int f = c.first + 1; f <= c.last; ++f) {
            holder->gotoAndStop(f);
            EXPECT_EQ(holder->find(c.child), first) << "frame " << f;
        }
    }
}

// Two seconds pass before the frames are read, so a clip that starts playing by itself has time to
// leave frame 1. A path missing from the art stops the test at the null check.
TEST_F(Level5Art, EveryScriptedClipRestsOnFrame1UntilCodeMovesIt) {
    stage.advanceBy(2000);
    for (const char* path :
         {"baseImage.place1", "baseImage.place2", "baseImage.place3", "baseImage.place33", "baseImage.place3.pl",
          "baseImage.place11", "baseImage.place12", "baseImage.batt1", "baseImage.vam", "baseImage.fdoor",
          "baseImage.fdoor.vam", "baseImage.vill", "baseImage.keyrow2", "baseImage.keyrow1.s1", "baseImage.bat1.bat",
          "panel1.objj", "panel2.box", "panel3.objj", "panel4.objj", "storagedevice.stobj1.obj1",
          "storagedevice.stobj2.obj2", "storagedevice.stobj3.obj3", "storagedevice.stobj13.obj13"}) {
        SCOPED_TRACE(path);
        Clip* c = level->clip(path);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->currentFrame(), 1);
    }
}

}  // namespace
