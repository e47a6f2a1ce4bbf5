#pragma once

// The start of a level built on a scene picture. Its frame script (or, in levels with
// rooms, every entry to a room with a camera) schedules `startGame` a short delay later;
// every run lifts the shell's options cover and the blockers its level's policy names, and
// the first run per level object also starts the shell's seconds of the level, records
// and empties the tray and makes the icons selectable. A run never uncovers the scene
// under a panel that is open: the panel keeps its blocker until it closes.

#include <functional>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Items.hpp"
#include "levels/engine/Services.hpp"
#include "levels/engine/Tray.hpp"
#include "stage/Clip.hpp"

namespace engine {

// Which runs of the start lift a blocker.
enum class StartRuns { Every, FirstOnly };

struct StartConfig {
    int level = 2;
    double delay = 10;
    StartRuns hidesStop = StartRuns::Every;
    StartRuns hidesPanelStop = StartRuns::Every;  // levels 6 and 7: the first run only
    // When set, `stop_mc` is shown at a run while this holds instead of hidden (level 7
    // keeps the scene blocked once its end is under way).
    std::function<bool()> stopShownWhen{};
};

StartConfig startFor(int level);

class LevelStart {
public:
    LevelStart(stage::Clip& level, Services& services, Tray& tray, Hold& hold, Blockers& blockers, StartConfig config);

    // Work of the level besides: at every run (levels that read their room's overview
    // scale each time), once only (reading the overview scale, ...); and the wiring of one
    // tray icon to the level's selection.
    std::function<void()> every;
    std::function<void()> once;
    std::function<void(stage::DisplayObject&)> wireIcon;

    void schedule();
    void startGame();
    bool gamestart() const { return gamestart_; }

private:
    stage::Clip& level_;
    Services& services_;
    Tray& tray_;
    Hold& hold_;
    Blockers& blockers_;
    StartConfig cfg_;
    bool gamestart_ = false;
};

}  // namespace engine
