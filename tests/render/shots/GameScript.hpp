#pragma once

// The game as the front ends boot it, and a driver script read as commands.

#include <fstream>
#include <string>
#include <vector>

#include "driver/Script.hpp"
#include "driver/Session.hpp"
#include "game/Game.hpp"

namespace shots {

inline driver::GameRoot theGame(stage::Stage& stage, const platform::Services& services) {
    shell::Game g = game::boot(stage, services);  // the shell with its levels, as the front ends have it
    return {g.root, g.runningLevel};
}

inline std::vector<driver::Command> readScript(const std::string& file) {
    std::ifstream in(file);
    std::vector<driver::Command> out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (auto r = driver::parseLine(n, line); r.command) out.push_back(*r.command);
    return out;
}

}  // namespace shots
