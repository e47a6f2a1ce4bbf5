/*
 * Runs the end of a level as a chain of timed steps: after a delay the level is scored and its
 * progress stored if configured, the banner moves in, rests and moves out, and the closing screen
 * is shown. Every step first checks running(), so the chain stops quietly when the level leaves
 * the stage or another one is running.
 */
#include "levels/engine/LevelEnd.hpp"

#include "stage/Stage.hpp"


using namespace stage;

namespace engine {

LevelEndConfig levelEndFor(int level) {
    LevelEndConfig c;
    c.level = level;
    c.outY = level >= 6 ? -330 : -326;
    c.screen = level == 5 || level == 7 ? "escapepage" : "levelpage";
    c.storesProgress = level != 7;
    return c;
}

LevelEnd::LevelEnd(Clip& level, Services& services, LevelEndConfig config)
    : level_(level), services_(services), cfg_(std::move(config)) {}

bool LevelEnd::running() const {
    return services_.runningLevel() == &level_ && level_.onStage();
}

void LevelEnd::endStep() {
    if (started_ || !running()) return;
    // Set before the wait, so an endStep called again during it cannot start a second chain.
    started_ = true;
    services_.showOptionsButton(false);
    // The screen it ends on shows in a few seconds; it showed last before the level began,
    // and what it is drawn from may have made room for the level's since.
    services_.screenSoon(cfg_.screen);
    level_.setTimeout(kEndDelay, [this] { endfnn(); });
}

void LevelEnd::endfnn() {
    if (!running()) return;
    // This has the level timer stopped, so it comes before the scoring.
    tweeningFunc();
    services_.scoreLevel(cfg_.level);
    if (cfg_.storesProgress) services_.storeProgress();
}

void LevelEnd::tweeningFunc() {
    if (!running()) return;
    services_.stopLevelTimer(cfg_.level);
    if (auto banner = level_.childPtr(cfg_.banner))
        level_.stage().tween(banner, {{Prop::X, kBannerX}, {Prop::Y, kBannerInY}}, kBannerSeconds);
    // Set even when there is no banner clip, so the closing screen still comes.
    level_.setTimeout(kBannerRest, [this] { finalTweeingFn33(); });
}

void LevelEnd::finalTweeingFn33() {
    if (!running()) return;
    if (auto banner = level_.childPtr(cfg_.banner))
        level_.stage().tween(banner, {{Prop::X, kBannerX}, {Prop::Y, cfg_.outY}}, kBannerSeconds);
    level_.setTimeout(kScreenDelay, [this] { finish2ndLevel(); });
}

void LevelEnd::finish2ndLevel() {
    if (!running()) return;
    services_.showScreen(cfg_.screen);
}

}  // namespace engine
