#include "levels/Levels.hpp"

#include "levels/level1/Register.hpp"
#include "levels/level2/Register.hpp"

void registerLevels(stage::Stage& stage) {
    registerLevel1(stage);
    registerLevel2(stage);
}
