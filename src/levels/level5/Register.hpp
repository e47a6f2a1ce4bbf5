#pragma once

#include <memory>

namespace stage {
class Stage;
}
namespace engine {
class Services;
}

// Level 5's classes on a stage: the level itself as an owner scope, its scene clips and
// its two puzzles.
void registerLevel5(stage::Stage& stage, std::shared_ptr<engine::Services> services);
