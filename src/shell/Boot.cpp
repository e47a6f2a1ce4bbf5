#include "shell/Boot.hpp"

namespace shell {

Game boot(stage::Stage& stage, const platform::Services&) {
    Game g;
    // The shell's document symbol; an empty stage until its assets are drawn.
    g.root = std::dynamic_pointer_cast<stage::Clip>(stage.build("Mainclass"));
    if (!g.root) g.root = std::make_shared<stage::Clip>();
    g.runningLevel = [] { return nullptr; };
    return g;
}

}  // namespace shell
