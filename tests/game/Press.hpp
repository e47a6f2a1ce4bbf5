#pragma once

#include "stage/Stage.hpp"

namespace gametest {

// A press and release at the middle of the object, as a finger would, through hit testing;
// then the 0 ms delays it set run. Returns what took the press.
inline stage::DisplayObject* pressMiddle(stage::Stage& stage, const stage::DisplayObject& o) {
    stage::Rect b = o.stageBounds();
    stage::Point p{b.x + b.w / 2, b.y + b.h / 2};
    stage::DisplayObject* hit = stage.hitTest(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
    stage.advanceBy(0);
    return hit;
}

}  // namespace gametest
