#include "levels/Levels.hpp"

#include "levels/level1/Register.hpp"

void registerLevels(stage::Stage& stage) { registerLevel1(stage); }
