/*
 * Registers the classes the game's symbols are built from, and only then builds the root, which it
 * hands out with a query for the running level.
 */
#include "shell/Boot.hpp"

#include "shell/GamesPanel.hpp"
#include "shell/Mainclass.hpp"
#include "shell/Preloader.hpp"
#include "shell/text/Labels.hpp"

namespace shell {

Game boot(stage::Stage& stage, const platform::Services& services) {
    stage.registerClass("Mainclass", [services] { return std::make_shared<Mainclass>(services); });
    stage.registerClass("PreloaderClass", [] { return std::make_shared<PreloaderClass>(); });
    stage.registerClass("GamesPanel", [] { return std::make_shared<GamesPanel>(false); });
    stage.registerClass("GamesPanelLevel1", [] { return std::make_shared<GamesPanel>(true); });
    registerLabels(stage);

    Game g;
    auto shell = std::dynamic_pointer_cast<Mainclass>(stage.buildClass(kRootSymbol));
    g.root = shell;
    Mainclass* raw = shell.get();
    // Holds a plain pointer, so it may be called only while something keeps the shell alive. A
    // level off the stage counts as none.
    g.runningLevel = [raw]() -> stage::DisplayObject* {
        return raw && raw->bgClip && raw->bgClip->onStage() ? raw->bgClip.get() : nullptr;
    };
    return g;
}

}  // namespace shell
