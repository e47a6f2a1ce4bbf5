#pragma once

// How a front end starts the game: the game's classes registered on the stage, and the
// shell built as the display root.

#include <functional>

#include "platform/Services.hpp"
#include "stage/Stage.hpp"

namespace shell {

struct Game {
    stage::ClipPtr root;
    // The running level (the shell's bgClip), or null.
    std::function<stage::DisplayObject*()> runningLevel;
};

// The symbol the display root is built from, for a front end that reads it ahead.
inline constexpr const char* kRootSymbol = "Mainclass";

Game boot(stage::Stage& stage, const platform::Services& services);

}  // namespace shell
