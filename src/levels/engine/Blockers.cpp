/*
 * Shows and hides a level's two blocker clips, skipping one the level lacks. The scene blocker is
 * set directly; the panel blocker is derived from the open flag and the set of named runs, so a
 * change to either must be followed by `applyPanelStop`.
 */
#include "levels/engine/Blockers.hpp"

using namespace stage;

namespace engine {

BlockerNames blockersFor(int level) {
    BlockerNames n;
    if (level >= 6) n.panelStop = "panel_stop";
    return n;
}

Blockers::Blockers(Clip& level, BlockerNames names) : level_(level), names_(std::move(names)) {}

void Blockers::showStop(bool shown) {
    if (DisplayObject* b = level_.child(names_.stop)) b->setVisible(shown);
}

bool Blockers::stopShown() const {
    DisplayObject* b = level_.child(names_.stop);
    return b && b->visible();
}

void Blockers::setPanelOpen(bool open) {
    panelOpen_ = open;
    applyPanelStop();
}

void Blockers::beginRun(const std::string& run) {
    runs_.insert(run);
    applyPanelStop();
}

void Blockers::endRun(const std::string& run) {
    runs_.erase(run);
    applyPanelStop();
}

bool Blockers::panelStopShown() const {
    DisplayObject* b = level_.child(names_.panelStop);
    return b && b->visible();
}

void Blockers::reset() {
    panelOpen_ = false;
    runs_.clear();
    applyPanelStop();
    showStop(false);
}

void Blockers::endRuns() {
    runs_.clear();
    applyPanelStop();
}

void Blockers::applyPanelStop() {
    // With the panel closed and runs "a" and "b" begun, ending "a" leaves the blocker shown and
    // ending "b" hides it.
    if (DisplayObject* b = level_.child(names_.panelStop)) b->setVisible(panelOpen_ || !runs_.empty());
}

}  // namespace engine
