#include "shell/Preloader.hpp"

#include <algorithm>
#include <cmath>

#include "shell/Mainclass.hpp"

namespace shell {

double loadedShare(double bytesLoaded, double bytesTotal) {
    if (!(bytesTotal > 0)) return 1.0;
    return std::clamp(bytesLoaded / bytesTotal, 0.0, 1.0);
}

namespace {
// The whole game is in memory before the shell starts.
double contentLoadedShare() { return loadedShare(1, 1); }
}  // namespace

void PreloaderClass::constructed() {
    std::weak_ptr<stage::DisplayObject> self = weak_from_this();
    stage().addFrameCallback(stage::HandlerKey::named(this, "loadSwf"), [this, self] {
        if (!self.expired()) loadSwf();
    }, this);
}

void PreloaderClass::loadSwf() {
    txtPerct = std::floor(contentLoadedShare() * 100 + 0.5);
    if (txtPerct > loadedval) loadedval += 1;
    if (loadedval >= 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        stage().removeFrameCallback(stage::HandlerKey::named(this, "loadSwf"));
        // The title comes in a second: its texts can be made meanwhile.
        if (Mainclass* shell = Mainclass::of(*this)) shell->screenSoon("playPage");
        setTimeout(1000, [this] { loadCompleteFun(); });
    }
}

void PreloaderClass::loadCompleteFun() {
    if (auto* shell = stage().root()) shell->gotoAndPlay(2);
}

}  // namespace shell
