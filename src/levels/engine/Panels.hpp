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

// One examine panel of a level: panel K, the item that opens it from the tray (0 for a
// panel that a scene clip or a puzzle opens), and what closing it does besides sliding out.
struct PanelRule {
    int panel = 0;  // K: the clip `panel` K (suffix) and its close button `close` K
    int item = 0;
    // Whether everything the panel yields is taken; empty: it yields nothing.
    std::function<bool()> yieldTaken{};
    // The one-shot guard of the removal (a level flag).
    std::function<bool&()> guard{};
    // Runs first, before the icon comes back or the item leaves.
    std::function<void()> extra{};
    // Runs when the item leaves the tray on this panel's close, just before it goes.
    std::function<void()> onRemoval{};
};

struct PanelConfig {
    std::string panel = "panel";  // panel K is panel + K + suffix on the level
    std::string suffix = "";      // levels 6 and 7: "_mc"
    std::string close = "close";  // its close button close + K inside it
    std::optional<stage::Point> start = stage::Point{1899, 337};  // none: from where it stands
    stage::Point open{573, 337};
    stage::Point closed{-1037, 337};
    double seconds = 0.5;
    std::vector<PanelRule> rules;  // one per panel

    // The row of panel K, or null.
    PanelRule* row(int panel);
    const PanelRule* row(int panel) const;
    std::string panelName(int panel) const;
};

// Level N's panels: names, places, and which item opens which panel.
PanelConfig panelsFor(int level);

class Panels {
public:
    Panels(stage::Clip& level, Services& services, Hold& hold, Blockers& blockers, PanelConfig config);

    // Whether item n opens a panel.
    bool owns(int item) const { return byItem(item) != nullptr; }
    // `panelvar1`.
    bool panelvar1() const { return open_ != 0; }
    // The item of the open panel (0: none open, or a panel without an item).
    int openPanel() const;
    // The number of the open panel, 0 for none.
    int openNumber() const { return open_; }
    // Item n's panel, from the tray's selection: the hold dropped, the icon hidden.
    void open(int item);
    // Item n's panel closed by its button: the close rule, the icon back or the item gone.
    void close(int item);
    // A panel without an item, opened and closed by the level: the hold and the highlights
    // are left as they are.
    void showPanel(int panel);
    void hidePanel(int panel);
    stage::Clip* panel(int item) const;
    stage::Clip* panelClip(int panel) const;
    const PanelConfig& config() const { return cfg_; }

private:
    const PanelRule* byItem(int item) const;
    void slideIn(int panel);
    void slideOut(int panel);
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
