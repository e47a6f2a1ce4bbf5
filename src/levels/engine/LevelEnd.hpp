#pragma once

// The end of a level: the end clip's last step hides the shell's options button, and
// 400 ms later the level's seconds stop, the banner slides in, the shell scores and
// stores; the banner slides out and the shell shows its next screen. Word that the shell
// will show that screen goes out with the end step, seconds ahead, so that its art is ready
// again when it shows.
//
// Every step acts only while its level is the shell's running level and on the stage, so
// a level left through the options panel never scores, stores or changes the screen. The
// delays belong to the level, so leaving it cancels them anyway.
//
// A level keeps one as a member, `engine::LevelEnd end{*this, services, engine::levelEndFor(4)};`,
// forwards its public `tweeningFunc` to it, and its end clip calls `end.endStep()` at its
// last step.

#include <string>

#include "levels/engine/Services.hpp"
#include "stage/Clip.hpp"

namespace engine {

struct LevelEndConfig {
    int level = 1;  // the shell's timer and score of this level
    double outY = -326;
    std::string screen = "levelpage";
    bool storesProgress = true;  // the shell's incFunc after the score
    std::string banner = "levelCompleted";
};

// Level 1 .. 7's values.
LevelEndConfig levelEndFor(int level);

class LevelEnd {
public:
    static constexpr double kEndDelay = 400;
    static constexpr double kBannerRest = 1800;
    static constexpr double kScreenDelay = 1000;
    static constexpr double kBannerSeconds = 1;
    static constexpr double kBannerX = 550;
    static constexpr double kBannerInY = 330;

    LevelEnd(stage::Clip& level, Services& services, LevelEndConfig config);

    // The end clip's last step; a level ends once.
    void endStep();
    // 400 ms after it: tweeningFunc, the shell's score, and (most levels) incFunc.
    void endfnn();
    void tweeningFunc();
    void finalTweeingFn33();
    void finish2ndLevel();

    bool started() const { return started_; }
    // The level is the shell's running level and still on the stage.
    bool running() const;

private:
    stage::Clip& level_;
    Services& services_;
    LevelEndConfig cfg_;
    bool started_ = false;
};

}  // namespace engine
