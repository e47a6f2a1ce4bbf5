#pragma once

// The program put together: the shell booted as the display root, and every level
// registered with the services the shell lends them. The front ends (the desktop app and
// the headless driver) start the game through this, so the shell never knows a level and
// the levels never know the shell.

#include <memory>

#include "levels/engine/Services.hpp"
#include "platform/Services.hpp"
#include "shell/Boot.hpp"
#include "stage/Stage.hpp"

namespace shell {
class Mainclass;
}

namespace game {

// The shell's side of what the levels ask for. It holds the shell weakly: a level that
// outlives it finds nothing to call.
class ShellServices : public engine::Services {
public:
    explicit ShellServices(const std::shared_ptr<shell::Mainclass>& shell) : shell_(shell) {}

    void showOptionsCover(bool shown) override;
    void showOptionsButton(bool shown) override;
    void requestInterstitial() override;
    void startLevelTimer(int level) override;
    void stopLevelTimer(int level) override;
    void scoreLevel(int level) override;
    void storeProgress() override;
    void showScreen(const std::string& label) override;
    void screenSoon(const std::string& label) override;
    const stage::DisplayObject* runningLevel() const override;

private:
    void showShellChild(const char* name, bool shown);
    std::weak_ptr<shell::Mainclass> shell_;
};

// The services of the shell at the root of a booted game.
std::shared_ptr<engine::Services> servicesOf(const shell::Game& game);

// The shell booted, the levels registered.
shell::Game boot(stage::Stage& stage, const platform::Services& services);

}  // namespace game
