#pragma once

// The bat room's aim game. Item 22 pressed in the room becomes the aim `aimtarget`, which
// follows the pointer; every release on it is a shot that fells the first of `bat1` ..
// `bat4` (in that order) resting on frame 1 whose bounds meet those of the aim's `hit`.
// The fourth hit ends the game: the aim stops and hides, item 22 leaves the tray and the
// room's back button comes back. The game never resets: a bat that is down stays down.

#include <functional>
#include <memory>

#include "stage/Clip.hpp"

namespace level4game {

struct AimHooks {
    // The level's clips, looked up when needed (the room's clips are built anew at every
    // entry, so no pointer to them is kept).
    std::function<stage::Clip*(const char*)> clip;
    // The game won: item 22 out of the tray, highlights cleared, `open5` set.
    std::function<void()> won;
};

class AimGame {
public:
    static constexpr int kBats = 4;
    static constexpr int kRest = 1;
    static constexpr int kFlying = 2;
    static constexpr int kHit = 4;
    static constexpr int kDown = 5;

    explicit AimGame(AimHooks hooks) : hooks_(std::move(hooks)) {}

    // From the selection of item 22 in the bat room, at the pointer `p` (stage point).
    // False when the room's aim is not there (the hall) or a game already runs.
    bool start(stage::Point p);
    // `itemfuns1`: one shot, at a release on the aim. Returns the bat felled (0: none).
    int shot();
    // `thamana`'s button before the win: the resting bats fly up and settle again.
    void fly();

    bool running() const { return running_; }
    int kk1() const { return kk1_; }

private:
    void end();

    AimHooks hooks_;
    bool running_ = false;
    int kk1_ = 0;
    std::weak_ptr<stage::DisplayObject> aim_;  // `dummy_mc1`
};

}  // namespace level4game
