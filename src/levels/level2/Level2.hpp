#pragma once

// Level 2: one scene picture, `baseImage`, that the camera zooms into from thirteen hot
// zones. Items come into the tray from the picture's clips, seven of them open an examine
// panel, and the rest are used on targets by the rule table of `hitobject`. All of its
// progress lives in this object's flags and starts afresh with each new object.

#include <memory>

#include "levels/engine/Level.hpp"

namespace level2game {

inline constexpr int kItems = 18;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 10;
inline constexpr int kZones = 13;

class level2 : public engine::Level {
public:
    explicit level2(std::shared_ptr<engine::Services> services);
    void constructed() override;

    // ---- progress flags ----
    // `th1` .. `th35` (items 1 .. 18 have icons) and `use1` .. `use10`; other numbers reach
    // a scratch entry that nothing reads.
    bool& th(int n) { return taken(n); }
    bool th(int n) const { return taken(n); }
    bool open1 = false, open2 = false, open3 = false, open4 = false;
    bool open10 = false, open11 = false, open15 = false;
    bool fr1 = false, fr2 = false, fr5 = false, fr14 = false;  // removals on a panel's close
    bool fr7 = false, fr8 = false, fr9 = false;                // puzzle consumptions
    bool fr10 = false, fr13 = false;                           // pick-up side effects
    bool fr11 = false;                                         // zone 5's settle extra

    // The puzzles' one-shot removals of items 1, 3 and 2.
    void freefun1();
    void freefun2();
    void freefun3();

    // ---- camera and tool ----
    void fun1();
    void backfunction();
    void backfunction1();
    void backfunction3();
    void takeAxe(stage::Event&);

    // The level end clip's second click.
    void endStep();

protected:
    void judge(int item, int target) override;
    void pickUpEffects(int n) override;

private:
    engine::LevelSettings settings();
    void frame1();
    void consume(int item, bool& guard);
    void settleExtras(int zone);
};

}  // namespace level2game
