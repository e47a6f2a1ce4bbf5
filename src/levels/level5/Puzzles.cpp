/*
 * Configures the dial lock and the tile swap for the engine's puzzle families, which call
 * solvedEffect() to move the holding clip to its solved frame.
 */
#include "levels/level5/Puzzles.hpp"

namespace level5game {

// Dials count from 1, so entry 0 of the targets is a filler and dial 1 needs face 3.
l5DialLock::l5DialLock()
    : DialPuzzle({.letter = 's', .dials = 4, .faces = 4, .targets = {0, 3, 2, 4, 1}, .gate = {}, .condition = {}, .test = engine::DialTest::WholeState},
                 {.armDelay = 100, .key = "solll1"}) {}

void l5DialLock::solvedEffect() {
    if (stage::Clip* box = parent()) box->gotoAndStop(3);
}

l5TileSwap::l5TileSwap()
    : TilePuzzle({.letter = 's', .tiles = 9, .targets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, .dealt = true, .gate = {}, .condition = {}},
                 {.armDelay = 0, .key = "solll2"}) {}

void l5TileSwap::solvedEffect() {
    if (stage::Clip* pl = parent()) pl->gotoAndStop(4);
}

}  // namespace level5game
