#pragma once

// The game as the front ends boot it, and a driver script read as commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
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

// A script played on the game, its `bench` frames one by one: `frame` is called for every
// frame (with the line that came before it) and must advance and draw the stage itself.
inline void playScript(const std::string& file,
                       const std::function<void(stage::Stage&, const std::string& after)>& frame) {
    std::ostringstream out, err;
    driver::Options o;
    o.seed = 1;
    o.seeded = true;
    o.assetDir = ESCAPE_ASSET_DIR;
    driver::Session session(o, theGame, out, err);
    for (const auto& c : readScript(file)) {
        if (c.verb == "bench") {
            double n = 0;
            driver::parseNumber(c.args[0], &n);
            for (int i = 0; i < std::max(1, int(n)); ++i) frame(session.stage(), c.text);
        } else {
            EXPECT_NE(session.run(c), driver::Outcome::Failed) << c.text << "\n" << out.str();
            frame(session.stage(), c.text);
        }
    }
}

}  // namespace shots
