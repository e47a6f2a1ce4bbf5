/*
 * Ties the class names used on a level 1 stage to factories that each make a new instance. The
 * level's factory is the one that carries the services; the scene clips reach the level later
 * through their parents. Clips that differ only in names and flag numbers are registered in loops,
 * with one class name per table row.
 */
#include "levels/level1/Register.hpp"

#include "levels/level1/Level1.hpp"
#include "levels/level1/Pages.hpp"
#include "levels/level1/Scenes.hpp"
#include "stage/Stage.hpp"

using namespace level1game;

void registerLevel1(stage::Stage& stage, std::shared_ptr<engine::Services> services) {
    stage.registerClass("level1", [services] { return std::make_shared<level1>(services); }, true);
    stage.registerClass("firestand", [] { return std::make_shared<firestand>(); });
    stage.registerClass("fire2", [] { return std::make_shared<fire2clip>(); });
    stage.registerClass("flag", [] { return std::make_shared<flagclip>(); });
    stage.registerClass("smallpuzzle", [] { return std::make_shared<smallpuzzle>(); });
    stage.registerClass("spiders", [] { return std::make_shared<spiders>(); });
    stage.registerClass("hole", [] { return std::make_shared<hole>(); });
    stage.registerClass("keybox", [] { return std::make_shared<keybox>(); });
    stage.registerClass("bat", [] { return std::make_shared<bat>(); });
    stage.registerClass("dialpuzzle", [] { return std::make_shared<dialpuzzle>(); });
    stage.registerClass("puzdr", [] { return std::make_shared<puzdr>(); });
    stage.registerClass("twin", [] { return std::make_shared<twin>(); });
    stage.registerClass("finaldoor", [] { return std::make_shared<finaldoor>(); });
    size_t count = 0;
    const TorchRow* torches = torchRows(&count);
    for (size_t i = 0; i < count; ++i) {
        const TorchRow& row = torches[i];
        // The factory holds a reference to the table row itself, and the clip keeps it too. This
        // works after the function returns because the rows have static storage; a local copy of
        // the row here would leave both dangling.
        stage.registerClass(row.className, [&row] { return std::make_shared<torchclip>(row); });
    }
    const BoxRow* boxes = boxRows(&count);
    for (size_t i = 0; i < count; ++i) {
        const BoxRow& row = boxes[i];
        stage.registerClass(row.className, [&row] { return std::make_shared<boxclip>(row); });
    }
    const BracketRow* brackets = bracketRows(&count);
    for (size_t i = 0; i < count; ++i) {
        const BracketRow& row = brackets[i];
        stage.registerClass(row.className, [&row] { return std::make_shared<bracket>(row); });
    }
}
