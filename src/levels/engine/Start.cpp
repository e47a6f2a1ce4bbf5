#include "levels/engine/Start.hpp"

#include "shell/Mainclass.hpp"

using namespace stage;

namespace engine {

LevelStart::LevelStart(Clip& level, Tray& tray, Hold& hold, Blockers& blockers, StartConfig config)
    : level_(level), tray_(tray), hold_(hold), blockers_(blockers), cfg_(config) {}

void LevelStart::schedule() {
    level_.setTimeout(cfg_.delay, [this] { startGame(); });
}

void LevelStart::startGame() {
    blockers_.reset();
    shell::Mainclass* s = shell::Mainclass::of(level_);
    if (s)
        if (DisplayObject* o = s->find("ophide")) o->setVisible(false);
    if (every) every();
    if (gamestart_) return;
    if (once) once();
    // A level that already left the stage starts no timer nobody could stop.
    if (s && level_.onStage()) s->startLevelTimer(cfg_.level);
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
