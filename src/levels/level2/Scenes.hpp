#pragma once

// Level 2's scene clips and puzzles. Every scene clip class is one row of scene data (see
// engine/Scene.hpp); the puzzles are members of the engine's families.

#include <vector>

#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"

namespace level2game {

class level2;

// The scene classes of the level, by class name.
const std::vector<engine::SceneDef>& sceneDefs();

// The running level of a clip, found up the display tree.
level2* levelOf(const stage::DisplayObject& clip);

// The lock of `box1`: 4 dials, turns only after rule 5, opens once item 1 was examined.
class puz1 : public engine::DialPuzzle {
public:
    puz1();

protected:
    void solvedEffect() override;
};

// The lock of `box2`: opens once the figure's clip has passed its frame 5.
class puz2 : public engine::DialPuzzle {
public:
    puz2();

protected:
    void solvedEffect() override;
};

// Ten parts in `box3`, pressed in order once item 3 is taken; it keeps answering.
class puz3 : public engine::OrderedPuzzle {
public:
    puz3();
    int count() { return order().count(); }

protected:
    void solvedEffect() override;
};

// The lock in panel 7: 3 dials of 5 faces, opens once item 2 was examined.
class puz4 : public engine::DialPuzzle {
public:
    puz4();

protected:
    void solvedEffect() override;
};

}  // namespace level2game
