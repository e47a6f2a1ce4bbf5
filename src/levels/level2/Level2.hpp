#pragma once

// Level 2: one scene picture, `baseImage`, that the camera zooms into from thirteen hot
// zones. Items come into the tray from the picture's clips, seven of them open an examine
// panel, and the rest are used on targets by the rule table of `hitobject`. All of its
// progress lives in this object's flags and starts afresh with each new object.

#include <array>
#include <string>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Camera.hpp"
#include "levels/engine/Items.hpp"
#include "levels/engine/LevelEnd.hpp"
#include "levels/engine/Panels.hpp"
#include "levels/engine/PickUp.hpp"
#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Start.hpp"
#include "levels/engine/Tray.hpp"
#include "stage/Clip.hpp"

namespace level2game {

inline constexpr int kItems = 18;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 10;
inline constexpr int kZones = 13;

class level2 : public stage::Clip, public engine::PuzzleHost, public engine::SceneHost {
public:
    level2();
    void constructed() override;

    // ---- progress flags ----
    // `th1` .. `th35` (items 1 .. 18 have icons) and `use1` .. `use10`; other numbers reach
    // a scratch entry that nothing reads.
    bool& th(int n) { return th_[bounded(n, kTakenFlags)]; }
    bool th(int n) const { return th_[bounded(n, kTakenFlags)]; }
    bool& use(int n) { return use_[bounded(n, kTargets)]; }
    bool use(int n) const { return use_[bounded(n, kTargets)]; }
    bool open1 = false, open2 = false, open3 = false, open4 = false;
    bool open10 = false, open11 = false, open15 = false;
    bool fr1 = false, fr2 = false, fr5 = false, fr14 = false;  // removals on a panel's close
    bool fr7 = false, fr8 = false, fr9 = false;                // puzzle consumptions
    bool fr10 = false, fr13 = false;                           // pick-up side effects
    bool fr11 = false;                                         // zone 5's settle extra

    // ---- held item and rules ----
    void selectfun(stage::Event& e) { hold_.selectfun(e); }
    void hitobject(stage::Event& e);
    void freeobject() { hold_.freeobject(); }
    void stobjfixed(bool fix) { hold_.stobjfixed(fix); }
    void fillnull() { hold_.fillnull(); }
    int dummy() const { return hold_.dummy(); }
    int num() const { return hold_.num(); }
    bool fix() const { return hold_.fix; }

    // ---- tray and pick-up ----
    void addstoragefunction(stage::Event& e) { pick_.press(e); }
    bool addstorage(int n) { return pick_.place(n); }
    // The puzzles' one-shot removals of items 1, 3 and 2.
    void freefun1();
    void freefun2();
    void freefun3();

    // ---- panels ----
    bool panelvar1() const { return panels_.panelvar1(); }

    // ---- camera and tool ----
    void hitfun(stage::Event& e);
    void backfun(stage::Event&) { camera_.back(); }
    void fun1();
    void backfunction();
    void backfunction1();
    void backfunction3();
    void takeAxe(stage::Event&);
    bool zoomvar() const { return camera_.zoomvar(); }
    double sx() const { return camera_.sx(); }
    double sy() const { return camera_.sy(); }

    // ---- start, end, shell ----
    void startGame() { start_.startGame(); }
    bool gamestart() const { return start_.gamestart(); }
    void tweeningFunc() { end_.tweeningFunc(); }
    void interAdFun();
    // The level end clip's second click.
    void endStep();

    // ---- for the scene clips ----
    void offerItem(stage::DisplayObject* pickUp) override;
    void offerTarget(stage::DisplayObject* target) override;
    engine::Blockers& blockers() override { return blockers_; }
    void showChild(const std::string& path, bool shown);
    void goTo(const std::string& path, int frame);
    int frameOf(const std::string& path) const;

    engine::Tray& tray() { return tray_; }
    engine::Hold& hold() { return hold_; }
    engine::Panels& panels() { return panels_; }
    engine::Camera& camera() { return camera_; }
    engine::LevelEnd& levelEnd() { return end_; }

private:
    static size_t bounded(int n, int hi) { return n >= 1 && n <= hi ? static_cast<size_t>(n) : 0; }
    void frame1();
    void pickUpEffects(int n);
    void consume(int item, bool& guard);
    void settleExtras(int zone);

    std::array<bool, kTakenFlags + 1> th_{};
    std::array<bool, kTargets + 1> use_{};

    engine::Tray tray_;
    engine::PickUp pick_;
    engine::Hold hold_;
    engine::Blockers blockers_;
    engine::Panels panels_;
    engine::Camera camera_;
    engine::LevelStart start_;
    engine::LevelEnd end_;
};

}  // namespace level2game
