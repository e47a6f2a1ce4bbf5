#pragma once

// Level 5's two puzzles on the engine's families. Each acts on the clip that holds it: the
// dial lock `solll1` in item 2's casket (`panel2.box`) and the tile swap `solll2` in the
// plaque `baseImage.place3.pl`.

#include "levels/engine/Puzzles.hpp"

namespace level5game {

// Four dials of four faces; solved on faces 3, 2, 4, 1, it opens the casket (frame 3).
class l5DialLock : public engine::DialPuzzle {
public:
    l5DialLock();

protected:
    void solvedEffect() override;
};

// Nine tiles dealt at random; solved with tile k on face k, the plaque shows its solved
// look (frame 4).
class l5TileSwap : public engine::TilePuzzle {
public:
    l5TileSwap();

protected:
    void solvedEffect() override;
};

}  // namespace level5game
