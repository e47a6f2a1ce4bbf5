#pragma once

namespace stage {
class Stage;
}

// The level class, its scene clips and puzzles, by the names the art links them to.
void registerLevel3(stage::Stage& stage);
