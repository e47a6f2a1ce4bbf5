#pragma once

// Level 5's rules of item on target, as a table. Every row is tested in order against the
// item held at the start of the attempt; no two rows share an item and a target, so at most
// one matches.

#include <span>

#include "levels/engine/Items.hpp"

namespace level5game {

class level5;

using Level5Rule = engine::UseRule<level5>;

std::span<const Level5Rule> level5Rules();

// One use attempt; returns how many rows matched (0 or 1).
int applyLevel5Rules(level5& level, int item, int target);

}  // namespace level5game
