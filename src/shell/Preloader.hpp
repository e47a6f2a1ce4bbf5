#pragma once

#include "stage/Stage.hpp"

namespace shell {

// The splash's loader: counts up at most one a frame to 100, then waits a second and
// plays the shell on into the title screen.
// The share of the content loaded; nothing to load counts as all loaded, so a total of 0
// can never hold the splash.
double loadedShare(double bytesLoaded, double bytesTotal);

class PreloaderClass : public stage::Clip {
public:
    void constructed() override;
    double loadedval = 0;
    double txtPerct = 0;
    bool loadingVar = false;

private:
    void loadSwf();
    void loadCompleteFun();
};

}  // namespace shell
