/*
 * Ties each class name to a factory for level 3's clips: the level itself, one clip per row of
 * sceneDefs(), and the four puzzles.
 */
#include "levels/level3/Register.hpp"

#include "levels/level3/Level3.hpp"
#include "levels/level3/Scenes.hpp"
#include "stage/Stage.hpp"

using namespace level3game;

void registerLevel3(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    stage.registerClass("level3", [services] { return std::make_shared<level3>(services); }, true);
    for (const auto& def : sceneDefs()) {
        // The factories may keep this pointer because sceneDefs() returns one static table that is
        // not altered after it is built.
        const engine::SceneDef* d = &def;
        stage.registerClass(def.className, [d] { return std::make_shared<engine::SceneClip>(*d); });
    }
    stage.registerClass("puzz1", [] { return std::make_shared<puzz1>(); });
    stage.registerClass("puzz2", [] { return std::make_shared<puzz2>(); });
    stage.registerClass("puzz3", [] { return std::make_shared<puzz3>(); });
    stage.registerClass("puzz4", [] { return std::make_shared<puzz4>(); });
}
