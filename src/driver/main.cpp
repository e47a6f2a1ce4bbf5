/*
 * Starts the headless driver on the real game, handing `runMain` a factory that boots it and
 * passes on its root and level finder.
 */
#include <iostream>

#include "driver/Session.hpp"
#include "game/Game.hpp"
#include "render/Memory.hpp"

namespace {
driver::GameRoot theGame(stage::Stage& stage, const platform::Services& services) {
    shell::Game g = game::boot(stage, services);
    return {g.root, g.runningLevel};
}
}  // namespace

int main(int argc, char** argv) {
    render::tuneHeap();  // as the app does
    return driver::runMain(argc, argv, theGame, std::cin, std::cout, std::cerr);
}
