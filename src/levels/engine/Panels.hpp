#pragma once

// Examine panels: an item that owns one opens it from the tray instead of being held. The
// panel slides in over the scene, which `panel_stop_mc` blocks while the tray stays usable;
// its close button slides it out, and the item's icon comes back to the tray unless what
// the panel yields has all been taken, in which case the item leaves the tray, once.
//
// Only one panel is open at a time, and a close button acts only for the panel that is
// open: a panel still sliding out cannot close the one that opened after it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Items.hpp"
#include "levels/engine/Services.hpp"
#include "stage/Clip.hpp"

namespace engine {

// What closing panel `item` does besides sliding out.
struct PanelRule {
    int item = 0;
    // Whether everything the panel yields is taken; empty: it yields nothing.
    std::function<bool()> yieldTaken{};
    // The one-shot guard of the removal (a level flag).
    std::function<bool&()> guard{};
    // Runs first, before the icon comes back or the item leaves.
    std::function<void()> extra{};
};

struct PanelConfig {
    std::string panel = "panel";  // panel K is panel + K on the level
    std::string close = "close";  // its close button close + K inside it
    std::optional<stage::Point> start = stage::Point{1899, 337};  // none: from where it stands
    stage::Point open{573, 337};
    stage::Point closed{-1037, 337};
    double seconds = 0.5;
    std::vector<PanelRule> rules;  // one per item that owns a panel
};

PanelConfig panelsFor(int level);

class Panels {
public:
    Panels(stage::Clip& level, Services& services, Hold& hold, Blockers& blockers, PanelConfig config);

    bool owns(int item) const { return rule(item) != nullptr; }
    // `panelvar1`.
    bool panelvar1() const { return open_ != 0; }
    int openPanel() const { return open_; }
    void open(int item);
    void close(int item);
    stage::Clip* panel(int item) const;
    const PanelConfig& config() const { return cfg_; }

private:
    const PanelRule* rule(int item) const;
    void showOphide(bool shown);
    void onClose(stage::Event& e);

    stage::Clip& level_;
    Services& services_;
    Hold& hold_;
    Blockers& blockers_;
    PanelConfig cfg_;
    int open_ = 0;
};

}  // namespace engine
