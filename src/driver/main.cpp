#include <iostream>

#include "driver/Session.hpp"
#include "game/Game.hpp"

namespace {
driver::GameRoot theGame(stage::Stage& stage, const platform::Services& services) {
    shell::Game g = game::boot(stage, services);
    return {g.root, g.runningLevel};
}
}  // namespace

int main(int argc, char** argv) { return driver::runMain(argc, argv, theGame, std::cin, std::cout, std::cerr); }
