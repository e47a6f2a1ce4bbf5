#pragma once

// The headless driver: the whole game on a virtual clock, driven by script commands.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "driver/Script.hpp"
#include "platform/Services.hpp"
#include "stage/Stage.hpp"

namespace driver {

// What the driver runs: a display root and a way to find the running level (`bgClip`).
struct GameRoot {
    stage::ClipPtr root;
    std::function<stage::DisplayObject*()> runningLevel;
};
using RootFactory = std::function<GameRoot(stage::Stage&, const platform::Services&)>;

struct Options {
    std::string dataDir;  // empty: a fresh temporary folder, removed at the end
    uint64_t seed = 0;
    bool seeded = false;
    std::string settingsFile;
    std::string scriptFile;  // empty: standard input
    std::string shotsDir;
    std::string assetDir;
};

enum class Outcome { Ok, Failed, Quit };

class Session {
public:
    Session(Options opts, RootFactory factory, std::ostream& out, std::ostream& err);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Outcome run(const Command& c);
    stage::Stage& stage();
    const std::string& dataDir() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The command line and the script loop of `escape-run`; returns the exit status.
int runMain(int argc, char** argv, RootFactory factory, std::istream& in, std::ostream& out, std::ostream& err);

// A small root of the driver's own, for its tests.
GameRoot testRoot(stage::Stage& stage, const platform::Services& services);

}  // namespace driver
