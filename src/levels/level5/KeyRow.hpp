#pragma once

// Level 5's key row: four keys in two clips of the scene picture, pressed in the order
// s1, s2, s3, s4. A press that is not due changes nothing and the progress stays where it
// stands; every press shows the key pressed for 200 ms. Solved, it opens the chest, lets
// the second clip run to its last frame and then opens the two cabinets.
//
// Paths, from the picture: `keyrow1` (keys `s1`, `s3`), `keyrow2` (keys `s2`, `s4`, 21
// frames), `batt1`, `place3`, `place33`.

#include <functional>

#include "stage/Clip.hpp"

namespace level5game {

struct KeyRowHooks {
    // The first key counts only once item 1's icon shows its examined frame.
    std::function<bool()> firstKeyReady;
    // The level's zoom-out (`backfunction1`) and the removal of item 1 (`freefun1`).
    std::function<void()> zoomOut;
    std::function<void()> removeItem1;
};

class KeyRow {
public:
    static constexpr int kKeys = 4;
    static constexpr double kPressedMs = 200;
    static constexpr int kRowLastFrame = 21;

    KeyRow(stage::Clip& picture, KeyRowHooks hooks);
    // The clips' frame 1: both stop and their keys take presses.
    void wire();
    // A press on key k (1 .. 4).
    void press(int k);
    // `kk1`: 0 .. 4, 4 once solved.
    int progress() const { return kk1_; }
    stage::Clip* key(int k) const;

private:
    void solved();
    stage::Clip& picture_;
    KeyRowHooks hooks_;
    int kk1_ = 0;
    bool wired_ = false;
};

}  // namespace level5game
