#pragma once

// The two input blockers of a level built on a scene picture. `stop_mc` covers the whole
// scene while the camera moves and settles, and during scripted sequences. `panel_stop_mc`
// covers the scene but not the tray or an open examine panel; both an open panel and the
// step animations of scene clips ask for it, so it stays shown while any of them still
// needs it: a run ending under an open panel, or a panel closing mid-run, must not
// uncover the scene.

#include <set>
#include <string>

#include "stage/Clip.hpp"

namespace engine {

struct BlockerNames {
    std::string stop = "stop_mc";
    std::string panelStop = "panel_stop_mc";  // levels 6 and 7: "panel_stop"
};

BlockerNames blockersFor(int level);

class Blockers {
public:
    Blockers(stage::Clip& level, BlockerNames names = {});

    void showStop(bool shown);
    bool stopShown() const;

    void setPanelOpen(bool open);
    bool panelOpen() const { return panelOpen_; }
    // A step animation starts / ends; runs are named so a repeated start counts once.
    void beginRun(const std::string& run);
    void endRun(const std::string& run);
    bool running(const std::string& run) const { return runs_.count(run) != 0; }
    bool anyRun() const { return !runs_.empty(); }
    bool panelStopShown() const;

    // Everything hidden, nothing open, nothing running.
    void reset();
    // No step run any more; an open panel keeps its blocker.
    void endRuns();

private:
    void applyPanelStop();
    stage::Clip& level_;
    BlockerNames names_;
    bool panelOpen_ = false;
    std::set<std::string> runs_;
};

}  // namespace engine
