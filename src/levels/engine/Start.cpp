/*
 * Brings a level into play, after a delay or by a direct call to startGame, which may run many
 * times. Each run settles the blockers and the options cover, then calls every; only the first
 * goes on to once, the timer, the tray and the icons. gamestart_ divides the two parts.
 */
#include "levels/engine/Start.hpp"


using namespace stage;

namespace engine {

StartConfig startFor(int level) {
    StartConfig c;
    c.level = level;
    if (level >= 6) {
        c.delay = 0;
        c.hidesPanelStop = StartRuns::FirstOnly;
    }
    return c;
}

LevelStart::LevelStart(Clip& level, Services& services, Tray& tray, Hold& hold, Blockers& blockers,
                       StartConfig config)
    : level_(level), services_(services), tray_(tray), hold_(hold), blockers_(blockers), cfg_(config) {}

void LevelStart::schedule() {
    level_.setTimeout(cfg_.delay, [this] { startGame(); });
}

void LevelStart::startGame() {
    bool first = !gamestart_;
    if (first || cfg_.hidesPanelStop == StartRuns::Every) blockers_.endRuns();
    if (cfg_.stopShownWhen)
        blockers_.showStop(cfg_.stopShownWhen());
    else if (first || cfg_.hidesStop == StartRuns::Every)
        blockers_.showStop(false);
    services_.showOptionsCover(false);
    if (every) every();
    // Later runs must stop here: tray_.start() empties every slot, so a second pass would lose the
    // items already collected.
    if (gamestart_) return;
    if (once) once();
    // A level that already left the stage starts no timer nobody could stop.
    if (level_.onStage()) services_.startLevelTimer(cfg_.level);
    tray_.start();
    gamestart_ = true;
    hold_.drop();
    for (int n = 1; n <= tray_.config().items; ++n)
        if (DisplayObject* icon = tray_.iconClip(n)) {
            icon->setButtonMode(true);
            if (wireIcon) wireIcon(*icon);
        }
}

}  // namespace engine
