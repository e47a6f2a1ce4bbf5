#pragma once

// Level 3: the witch's crypt, one scene picture `baseImage` that the camera zooms into from
// fourteen hot zones. Two axes are held outside the tray, three items are gathered from
// pieces, four items open an examine panel, and the rest are used on targets by the rule
// table of `hitobject`. All of its progress lives in this object and starts afresh with
// each new object.

#include <array>
#include <string>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Camera.hpp"
#include "levels/engine/Counted.hpp"
#include "levels/engine/Items.hpp"
#include "levels/engine/LevelEnd.hpp"
#include "levels/engine/Panels.hpp"
#include "levels/engine/PickUp.hpp"
#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Start.hpp"
#include "levels/engine/Tray.hpp"
#include "stage/Clip.hpp"

namespace level3game {

inline constexpr int kItems = 19;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 22;
inline constexpr int kZones = 14;

class level3 : public stage::Clip, public engine::PuzzleHost, public engine::SceneHost {
public:
    level3();
    void constructed() override;

    // ---- progress flags ----
    // `th1` .. `th35` and `use1` .. `use22`; other numbers reach a scratch entry.
    bool& th(int n) { return th_[bounded(n, kTakenFlags)]; }
    bool th(int n) const { return th_[bounded(n, kTakenFlags)]; }
    bool& use(int n) { return use_[bounded(n, kTargets)]; }
    bool use(int n) const { return use_[bounded(n, kTargets)]; }
    bool open1 = false, open2 = false, open12 = false;
    bool open6 = false, open8 = false;  // first axe taken, used
    bool open7 = false, open9 = false;  // second axe taken, used
    bool fr1 = false, fr2 = false, fr3 = false;
    bool lll9 = false, cl1 = false;

    // ---- held item and rules ----
    void selectfun(stage::Event& e) { hold_.selectfun(e); }
    void hitobject(stage::Event& e);
    void freeobject() { hold_.freeobject(); }
    int dummy() const { return hold_.dummy(); }

    // ---- tray, pick-up and counted items ----
    void addstoragefunction(stage::Event& e) { pick_.press(e); }
    // Placing: a counted item's later pieces leave its icon where it is.
    bool addstorage(int n);
    // A counted item whose every piece is taken.
    bool whole(int n) const { return counted_.ready(n); }
    void addfun1(stage::Event& e) { counted_.press(16, e); }
    void addfun2(stage::Event& e) { counted_.press(17, e); }
    void addfun3(stage::Event& e) { counted_.press(18, e); }
    // The tile swap's one-shot removal of item 3.
    void freefun1();
    // `rip2` hands item 13 over.
    void handOver13();

    // ---- camera and axes ----
    void hitfun(stage::Event& e);
    void backfun(stage::Event&) { camera_.back(); }
    void fun1();
    void backfunction();
    void backfunction1();
    void takeAxe1(stage::Event&);
    void takeAxe2(stage::Event&);
    bool zoomvar() const { return camera_.zoomvar(); }

    // ---- start, closing sequence, end ----
    void startGame() { start_.startGame(); }
    void finalfun();
    void tweeningFunc() { end_.tweeningFunc(); }
    void interAdFun();
    void endStep();

    // ---- for the scene clips ----
    void offerItem(stage::DisplayObject* pickUp) override;
    void offerTarget(stage::DisplayObject* target) override;
    void offerPiece(int item, stage::DisplayObject* piece);
    engine::Blockers& blockers() override { return blockers_; }
    void showChild(const std::string& path, bool shown);
    void goTo(const std::string& path, int frame);
    void playFrom(const std::string& path, int frame);
    int frameOf(const std::string& path) const;

    engine::Tray& tray() { return tray_; }
    engine::Hold& hold() { return hold_; }
    engine::CountedItems& counted() { return counted_; }
    engine::Panels& panels() { return panels_; }
    engine::Camera& camera() { return camera_; }
    engine::LevelEnd& levelEnd() { return end_; }

private:
    static size_t bounded(int n, int hi) { return n >= 1 && n <= hi ? static_cast<size_t>(n) : 0; }
    void frame1();

    std::array<bool, kTakenFlags + 1> th_{};
    std::array<bool, kTargets + 1> use_{};

    engine::Tray tray_;
    engine::PickUp pick_;
    engine::CountedItems counted_;
    engine::Hold hold_;
    engine::Blockers blockers_;
    engine::Panels panels_;
    engine::Camera camera_;
    engine::LevelStart start_;
    engine::LevelEnd end_;
};

// The running level of a clip, found up the display tree.
level3* levelOf(const stage::DisplayObject& clip);

}  // namespace level3game
