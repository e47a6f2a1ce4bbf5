#pragma once

#include <memory>

namespace stage {
class Stage;
}
namespace engine {
class Services;
}

// Level 1's classes on a stage: the level itself as an owner scope and its scene clips.
void registerLevel1(stage::Stage& stage, std::shared_ptr<engine::Services> services);
