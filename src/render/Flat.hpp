#pragma once

// A clip whose whole subtree cannot change on its own, drawn as one content: a room's
// background of walls, floors and their light, a frame of a close-up. Nothing in it has a
// name (nothing the game can address), every symbol in it has one frame and no class, and
// it holds no glow, no text field (a language changes those) and nothing tweened or
// playing. Its leaves in paint order, in the clip's own space, become one content, so one
// raster holds it instead of one per leaf; the clip's own matrix, alpha and visibility
// apply to that raster.
//
// The same content comes from the symbol definitions (what is read ahead) and from the
// display objects built from them (what is drawn): both are walked by one function, so
// what is made ahead is what shows.

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "render/Content.hpp"
#include "stage/Clip.hpp"
#include "stage/Symbol.hpp"

namespace render {

// Which symbols stay as built, worked out once per symbol for a while (a frame, a read).
using FlatMemo = std::unordered_map<const stage::SymbolDef*, bool>;

// A symbol's subtree as one content; null when it may change or holds fewer than two
// leaves.
ContentPtr flatOfSymbol(const stage::SymbolDef& def, const stage::SymbolSource* symbols, FlatMemo& memo);

// The same of a clip on the stage, walked as it stands (code may have changed it): null
// when something in it moves or could. `leaf`: a graphic's content; `tweened`: what tweens
// move now.
ContentPtr flatOfClip(stage::Clip& clip, const std::function<ContentPtr(stage::DisplayObject&)>& leaf,
                      const std::unordered_set<const stage::DisplayObject*>& tweened);

}  // namespace render
