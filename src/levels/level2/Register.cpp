/*
 * Ties class names to factories, so that a stage can build the level, its scene clips and its four
 * puzzles by name.
 */
#include "levels/level2/Register.hpp"

#include "levels/level2/Level2.hpp"
#include "levels/level2/Scenes.hpp"
#include "stage/Stage.hpp"

using namespace level2game;

void registerLevel2(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    stage.registerClass("level2", [services] { return std::make_shared<level2>(services); }, true);
    for (const auto& def : sceneDefs()) {
        // The factory captures a pointer into the vector of `sceneDefs()`, which stays valid
        // because that vector is a function-local static.
        const engine::SceneDef* d = &def;
        stage.registerClass(def.className, [d] { return std::make_shared<engine::SceneClip>(*d); });
    }
    stage.registerClass("puz1", [] { return std::make_shared<puz1>(); });
    stage.registerClass("puz2", [] { return std::make_shared<puz2>(); });
    stage.registerClass("puz3", [] { return std::make_shared<puz3>(); });
    stage.registerClass("puz4", [] { return std::make_shared<puz4>(); });
}
