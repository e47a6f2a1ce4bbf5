/*
 * Registers the level, built around the shared services, and one clip class for each scene
 * definition.
 */
#include "levels/level4/Register.hpp"

#include "levels/level4/Level4.hpp"
#include "levels/level4/Scenes.hpp"
#include "stage/Stage.hpp"

using namespace level4game;

void registerLevel4(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    stage.registerClass("level4", [services] { return std::make_shared<level4>(services); }, true);
    for (const auto& def : sceneDefs()) {
        // Points into the static vector behind sceneDefs, so it stays valid after this loop.
        const engine::SceneDef* d = &def;
        stage.registerClass(def.className, [d] { return std::make_shared<engine::SceneClip>(*d); });
    }
}
