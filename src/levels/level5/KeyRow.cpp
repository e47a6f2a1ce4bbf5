/*
 * Tracks how far the keys have been pressed in order and starts the chest and cabinet clips once
 * the last one is due. wire() attaches the presses, press() advances a single counter, and
 * solved() starts a clip whose last frame opens the cabinets. The handlers capture this object, so
 * it must stay in place once wired.
 */
#include "levels/level5/KeyRow.hpp"

#include <memory>
#include <string>

#include "levels/engine/Names.hpp"

using namespace stage;

namespace level5game {

KeyRow::KeyRow(Clip& picture, KeyRowHooks hooks) : picture_(picture), hooks_(std::move(hooks)) {}

Clip* KeyRow::key(int k) const {
    if (k < 1 || k > kKeys) return nullptr;
    // Keys 1 and 3 stand in the first clip, 2 and 4 in the second.
    return picture_.clip(std::string(k % 2 ? "keyrow1." : "keyrow2.") + engine::numbered("s", k));
}

void KeyRow::wire() {
    if (wired_) return;
    wired_ = true;
    for (const char* row : {"keyrow1", "keyrow2"})
        if (Clip* c = picture_.clip(row)) c->frameScript(1, [c] { c->stop(); });
    if (Clip* row2 = picture_.clip("keyrow2"))
        row2->frameScript(kRowLastFrame, [this, row2] {
            row2->stop();
            for (const char* p : {"place3", "place33"})
                if (Clip* c = picture_.clip(p)) c->gotoAndPlay(2);
        });
    for (int k = 1; k <= kKeys; ++k)
        if (Clip* c = key(k)) c->on(EventType::Press, HandlerKey::named(this, "level5.key"), [this, k](Event&) { press(k); });
}

void KeyRow::press(int k) {
    Clip* c = key(k);
    if (!c) return;
    c->gotoAndStop(2);
    // The key is held weakly, so the delayed release does nothing if the clip has gone.
    std::weak_ptr<DisplayObject> alive = c->weak_from_this();
    c->setTimeout(kPressedMs, [alive] {
        if (auto o = std::dynamic_pointer_cast<Clip>(alive.lock())) o->gotoAndStop(1);
    });
    // Only the key after the last accepted one is due: presses 1, 3, 2 take the progress to 1, 1,
    // 2. At 4 the due key would be 5, so a solved row cannot be solved again.
    bool due = k == kk1_ + 1 && (k != 1 || !hooks_.firstKeyReady || hooks_.firstKeyReady());
    if (!due) return;
    if (k < kKeys) {
        kk1_ = k;
        return;
    }
    solved();
}

void KeyRow::solved() {
    if (hooks_.zoomOut) hooks_.zoomOut();
    kk1_ = kKeys;
    if (Clip* chest = picture_.clip("batt1")) chest->gotoAndPlay(2);
    if (hooks_.removeItem1) hooks_.removeItem1();
    if (Clip* row2 = picture_.clip("keyrow2")) row2->gotoAndPlay(2);
}

}  // namespace level5game
