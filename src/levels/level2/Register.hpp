#pragma once

namespace stage {
class Stage;
}

// Level 2's classes on a stage: the level itself as an owner scope, its scene clips and
// its puzzles.
void registerLevel2(stage::Stage& stage);
