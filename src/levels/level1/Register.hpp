#pragma once

namespace stage {
class Stage;
}

// Level 1's classes on a stage: the level itself as an owner scope and its scene clips.
void registerLevel1(stage::Stage& stage);
