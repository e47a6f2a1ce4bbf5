#pragma once

#include <memory>

namespace stage {
class Stage;
}
namespace engine {
class Services;
}

// Level 2's classes on a stage: the level itself as an owner scope, its scene clips and
// its puzzles.
void registerLevel2(stage::Stage& stage, std::shared_ptr<engine::Services> services);
