/*
 * Joins the shell and the levels. The shell is booted first, because the levels are registered
 * with a service object that points at the shell's root. Each request from a level locks that weak
 * pointer and forwards to the shell; once the shell is gone, requests do nothing and the running
 * level is null.
 */
#include "game/Game.hpp"

#include "levels/Levels.hpp"
#include "shell/Mainclass.hpp"

namespace game {

void ShellServices::showShellChild(const char* name, bool shown) {
    if (auto s = shell_.lock())
        if (stage::DisplayObject* o = s->find(name)) o->setVisible(shown);
}

void ShellServices::showOptionsCover(bool shown) { showShellChild("ophide", shown); }
void ShellServices::showOptionsButton(bool shown) { showShellChild("options", shown); }

void ShellServices::requestInterstitial() {
    if (auto s = shell_.lock()) s->interAdFun();
}

void ShellServices::startLevelTimer(int level) {
    if (auto s = shell_.lock()) s->levelStartsTimer(level);
}

void ShellServices::stopLevelTimer(int level) {
    if (auto s = shell_.lock()) s->stopLevelTimer(level);
}

void ShellServices::scoreLevel(int level) {
    if (auto s = shell_.lock()) s->scoreFunc(level);
}

void ShellServices::storeProgress() {
    if (auto s = shell_.lock()) s->incFunc();
}

void ShellServices::showScreen(const std::string& label) {
    if (auto s = shell_.lock()) s->showScreen(label);
}

void ShellServices::screenSoon(const std::string& label) {
    if (auto s = shell_.lock()) s->screenSoon(label);
}

const stage::DisplayObject* ShellServices::runningLevel() const {
    auto s = shell_.lock();
    return s ? s->bgClip.get() : nullptr;
}

// A root that is not a `Mainclass` makes the cast null, and the services then behave as if the
// shell were already gone.
std::shared_ptr<engine::Services> servicesOf(const shell::Game& game) {
    return std::make_shared<ShellServices>(std::dynamic_pointer_cast<shell::Mainclass>(game.root));
}

shell::Game boot(stage::Stage& stage, const platform::Services& services) {
    shell::Game g = shell::boot(stage, services);
    registerLevels(stage, servicesOf(g));
    return g;
}

}  // namespace game
