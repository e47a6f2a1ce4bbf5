#pragma once

namespace stage {
class Stage;
}

// Every level the game has, registered by class name for the shell's host to build.
void registerLevels(stage::Stage& stage);
