#pragma once

// Level 4's scene clips: the hall picture with its restore, its holders, the ghost and the
// way out, the close-ups of the panels, the bats, their flights and the bat room's coffin.
// Every class is one row of scene data (see engine/Scene.hpp).

#include <vector>

#include "levels/engine/Scene.hpp"

namespace level4game {

// The scene classes of the level, by class name.
const std::vector<engine::SceneDef>& sceneDefs();

// The hall's restore from the flags, as the picture runs it at every entry.
class level4;
void restoreHall(level4& level, stage::Clip& picture);

}  // namespace level4game
