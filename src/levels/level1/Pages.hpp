#pragma once

// The two overview pages: their display twins copy the rooms' states from the level's
// flags on every showing, and never offer anything.

#include "levels/level1/Scenes.hpp"

namespace level1game {

// Brings a page's twins to the state its flags describe, in the page's fixed order.
void restorePage1(level1& level);
void restorePage2(level1& level);

// A display twin: its own frame scripts are chosen by its instance name.
class twin : public SceneClip {
public:
    static constexpr double kBatUp = 1000;
    static constexpr double kBatDown = 1500;
    void constructed() override;

private:
    void wait(int toFrame, double ms);
};

}  // namespace level1game
