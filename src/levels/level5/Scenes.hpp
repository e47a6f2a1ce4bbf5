#pragma once

// Level 5's scene clips as rows of data: the picture, its containers and the door, the
// panel contents and the icon state of item 2. The bow and the bats are the bow game's,
// the key row clips the key row's.

#include <vector>

#include "levels/engine/Scene.hpp"

namespace level5game {

const std::vector<engine::SceneDef>& sceneDefs();

}  // namespace level5game
