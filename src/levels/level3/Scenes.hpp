#pragma once

// Level 3's scene clips and puzzles. Every scene clip class is one row of scene data (see
// engine/Scene.hpp); the puzzles are members of the engine's families.

#include <vector>

#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Shooting.hpp"
#include "levels/engine/Sliding.hpp"

namespace level3game {

// The scene classes of the level, by class name.
const std::vector<engine::SceneDef>& sceneDefs();

// The lock by the niche: four dials of signs, opens once the clockwork has shown them.
class puzz1 : public engine::DialPuzzle {
public:
    puzz1();

protected:
    void solvedEffect() override;
};

// The chest's lid of twelve tiles, answering once the locket was opened.
class puzz2 : public engine::TilePuzzle {
public:
    puzz2();

protected:
    void solvedEffect() override;
};

// The crow game: three crows, a sling, a tick of 1000 ms.
class puzz3 : public engine::ShootingClip {
public:
    puzz3();

protected:
    void endEffect() override;
};

// The egg box: six cups joined like a star, five eggs, a goal painted on the lid.
class puzz4 : public engine::SlidingClip {
public:
    puzz4();

protected:
    void solvedEffect() override;
};

}  // namespace level3game
