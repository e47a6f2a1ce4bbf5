/*
 * Registers a factory for each class name the level's clips use, so the stage can build them on
 * demand.
 */
#include "levels/level5/Register.hpp"

#include "levels/level5/Level5.hpp"
#include "levels/level5/Puzzles.hpp"
#include "levels/level5/Scenes.hpp"
#include "stage/Stage.hpp"

using namespace level5game;

void registerLevel5(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    stage.registerClass("level5", [services] { return std::make_shared<level5>(services); }, true);
    for (const auto& def : sceneDefs()) {
        // sceneDefs() returns a static vector, so this pointer stays valid for factories that run
        // long after the loop.
        const engine::SceneDef* d = &def;
        stage.registerClass(def.className, [d] { return std::make_shared<engine::SceneClip>(*d); });
    }
    stage.registerClass("l5DialLock", [] { return std::make_shared<l5DialLock>(); });
    stage.registerClass("l5TileSwap", [] { return std::make_shared<l5TileSwap>(); });
}
