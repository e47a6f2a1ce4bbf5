#pragma once

// What a level asks of the game around it. The levels never see the shell itself: the
// program hands each level an implementation of this when it registers the levels, so
// the level code depends on this interface only.

#include <string>

#include "stage/DisplayObject.hpp"

namespace engine {

class Services {
public:
    virtual ~Services() = default;

    // The cover over the shell's options button (`ophide`), and the button itself.
    virtual void showOptionsCover(bool shown) = 0;
    virtual void showOptionsButton(bool shown) = 0;
    // An interstitial advert, when the shell's rules allow one now.
    virtual void requestInterstitial() = 0;
    // A level's seconds: starting stops any live timer of that level first.
    virtual void startLevelTimer(int level) = 0;
    virtual void stopLevelTimer(int level) = 0;
    // The level's score from its seconds; storing the progress the score unlocks.
    virtual void scoreLevel(int level) = 0;
    virtual void storeProgress() = 0;
    // One of the shell's screens by its label.
    virtual void showScreen(const std::string& label) = 0;
    // Word that the shell will show that screen soon: its art can be made ready meanwhile.
    virtual void screenSoon(const std::string& /*label*/) {}
    // The level the shell is running now, or null.
    virtual const stage::DisplayObject* runningLevel() const = 0;
};

}  // namespace engine
