/*
 * Runs the aim game from start() through repeated shots to end(), with `running_` guarding entry
 * and `kk1_` counting the bats hit. Clips are fetched by name through the hooks at each use; just
 * the aim is remembered, weakly, so that end() can undo what start() set up.
 */
#include "levels/level4/AimGame.hpp"

#include <string>

#include "stage/Stage.hpp"

using namespace stage;

namespace level4game {

namespace {

const char* const kBatNames[AimGame::kBats] = {"bat1", "bat2", "bat3", "bat4"};

// start() and end() must build the same key, or the release handler would stay on the aim.
HandlerKey shotKey(const AimGame* game) { return HandlerKey::named(game, "itemfuns1"); }

}  // namespace

bool AimGame::start(Point p) {
    // `kk1_` is not reset, so after the fourth hit this test refuses every later start.
    if (running_ || kk1_ >= kBats || !hooks_.clip) return false;
    Clip* aim = hooks_.clip("aimtarget");
    Clip* level = aim ? aim->parent() : nullptr;
    if (!aim || !level || !aim->onStage()) return false;
    running_ = true;
    if (Clip* back = hooks_.clip("back_btn1")) back->setVisible(false);
    Point at = level->stageToLocal(p);
    aim->setPosition(at.x, at.y);
    aim->setVisible(true);
    aim->stage().startDrag(*aim);
    aim_ = aim->weak_from_this();
    std::weak_ptr<DisplayObject> alive = aim->weak_from_this();
    aim->on(EventType::Release, shotKey(this), [this, alive](Event&) {
        if (!alive.expired()) shot();
    });
    return true;
}

int AimGame::shot() {
    auto aim = aim_.lock();
    if (!running_ || !aim) return 0;
    Clip* hit = static_cast<Clip*>(aim.get())->clip("hit");
    const DisplayObject& part = hit ? static_cast<const DisplayObject&>(*hit) : *aim;
    int felled = 0;
    // One shot fells one bat at most: with bat2 and bat3 both under the aim, bat2 falls and 2 is
    // returned.
    for (int k = 0; k < kBats && !felled; ++k) {
        Clip* bat = hooks_.clip(kBatNames[k]);
        if (!bat || bat->currentFrame() != kRest || !part.overlaps(*bat)) continue;
        felled = k + 1;
        ++kk1_;
        bat->gotoAndStop(kHit);
    }
    if (kk1_ >= kBats) end();
    return felled;
}

void AimGame::end() {
    running_ = false;
    if (Clip* back = hooks_.clip("back_btn1")) back->setVisible(true);
    if (auto aim = aim_.lock()) {
        aim->setVisible(false);
        // Another clip may be the one being dragged, and its drag must go on.
        if (aim->onStage() && aim->stage().dragged() == aim.get()) aim->stage().stopDrag();
        aim->off(EventType::Release, shotKey(this));
    }
    aim_.reset();
    if (hooks_.won) hooks_.won();
}

void AimGame::fly() {
    // Only a resting bat takes off: one that is down stays down.
    for (const char* name : kBatNames)
        if (Clip* bat = hooks_.clip(name); bat && bat->currentFrame() == kRest) bat->gotoAndStop(kFlying);
}

}  // namespace level4game
