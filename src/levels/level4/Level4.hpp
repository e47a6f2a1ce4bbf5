#pragma once

// Level 4: two rooms, the frames "bg1" (the hall, a scene picture `baseImage` that the
// camera zooms into from eleven hot zones) and "bg2" (the bat room with the aim game). The
// hall's picture is built anew at every entry and puts itself back from the flags; the level
// start runs 10 ms after every hall entry, its once-only part at the first. All progress
// lives in this object's flags and starts afresh with each new object.

#include <memory>
#include <utility>
#include <vector>

#include "levels/engine/Level.hpp"
#include "levels/level4/AimGame.hpp"

namespace level4game {

inline constexpr int kItems = 24;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 16;
inline constexpr int kZones = 11;
inline constexpr int kBounce = 50;

class level4 : public engine::Level {
public:
    explicit level4(std::shared_ptr<engine::Services> services);
    void constructed() override;

    // ---- progress flags ----
    bool& th(int n) { return taken(n); }
    bool th(int n) const { return taken(n); }
    bool open1 = false, open2 = false, open3 = false, open5 = false, open6 = false, open7 = false, open8 = false;
    bool fr1 = false, fr2 = false, fr5 = false;

    // A panel is open or the aim game runs: no panel opens, no second game starts.
    bool busy() const { return panelvar1() || aim_.running(); }
    AimGame& aim() { return aim_; }
    const AimGame& aim() const { return aim_; }
    int zhbg1() const { return camera().lastZone(); }

    // ---- rooms ----
    bool inHall() const { return currentFrame() == 1; }
    void toBatRoom();
    void backfun1(stage::Event&);

    // ---- camera ----
    void fun1();
    void backfunction1();
    void backfunction2();
    void backToOverview(stage::Event&);
    // The shake's drawn offset of the picture (0 at rest); the picture's own y is the
    // camera's and ends exact.
    double shakeOffset() const { return shake_; }

    // ---- the bat room ----
    void thamanaButton();

    // The end clip's last frame.
    void endStep();

protected:
    void judge(int item, int target) override;
    void pickUpEffects(int n) override;

private:
    engine::LevelSettings settings();
    void hall();
    void batRoom();
    void beforeZoom(int zone);
    void settleExtras(int zone);
    void shakebg();
    void setShake(double dy);
    void scriptedZoomOut(int place);
    void noItem(int target);

    AimGame aim_;
    double shake_ = 0;
    std::vector<std::pair<std::weak_ptr<stage::DisplayObject>, double>> shakeBase_;
};

}  // namespace level4game
