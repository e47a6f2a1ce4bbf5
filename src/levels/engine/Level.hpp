#pragma once

// The base of a level: one clip that owns the tray, the pick-up, the held item, the
// examine panels, the camera(s), the input blockers, the start and the end, and is the
// host its scene clips and puzzle clips find up the display tree. It is built from one
// settings value (`settingsFor(N)` gives level N's, which the level completes with its
// own hooks and rows) and reaches the game around it only through `Services`.
//
// A level derives from it, keeps its own flags, rule table and scene rows, and overrides
// the hooks it needs:
//
//   class level4 : public engine::Level {
//   public:
//       explicit level4(std::shared_ptr<engine::Services> s) : Level(std::move(s), settings()) {}
//   protected:
//       void judge(int item, int target) override { engine::applyRules(*this, kRules, hold(), item, target); }
//   };

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Camera.hpp"
#include "levels/engine/Items.hpp"
#include "levels/engine/LevelEnd.hpp"
#include "levels/engine/Panels.hpp"
#include "levels/engine/PickUp.hpp"
#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"
#include "levels/engine/Services.hpp"
#include "levels/engine/Start.hpp"
#include "levels/engine/Tray.hpp"
#include "stage/Clip.hpp"

namespace engine {

// Numbered progress flags (`use1` .. `useN`, `th1` .. `thN`). Numbers out of range reach a
// scratch entry that nothing reads, so no flag is ever indexed by junk.
class Flags {
public:
    explicit Flags(int count) : count_(count < 0 ? 0 : count), v_(new bool[static_cast<size_t>(count_) + 1]()) {}
    bool& operator[](int n) { return v_[at(n)]; }
    bool operator[](int n) const { return v_[at(n)]; }
    int count() const { return count_; }

private:
    size_t at(int n) const { return n >= 1 && n <= count_ ? static_cast<size_t>(n) : 0; }
    int count_;
    std::unique_ptr<bool[]> v_;
};

// A room of a level kept as a labelled frame of the level clip (levels 4, 6 and 7): the
// frame holds the room's picture, zones and back button, which are built afresh at every
// entry, while the tray, the panels and the blockers stand on every frame.
struct RoomConfig {
    std::string label{};
    int camera = -1;          // the room's camera among the level's, -1 for none
    std::string parent{};     // where its back button leads while not zoomed in; "" none
    bool runsStart = true;    // the level start runs again at each entry
};

struct LevelSettings {
    int level = 2;
    TrayConfig tray{};
    PickUpConfig pickUp{};
    HoldConfig hold{};
    BlockerNames blockers{};
    PanelConfig panels{};
    StartConfig start{};
    LevelEndConfig end{};
    int takenFlags = 0;  // the taken flags; 0: one per item of the tray
    // One camera per scene picture; none for a level without one.
    std::vector<CameraConfig> cameras{};
    // Rooms as labelled frames; none for a level of one picture.
    std::vector<RoomConfig> rooms{};
};

// Level 1 .. 7's values of every part the base owns.
LevelSettings settingsFor(int level);

class Level : public stage::Clip, public PuzzleHost, public SceneHost {
public:
    Level(std::shared_ptr<Services> services, LevelSettings settings);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    const LevelSettings& settings() const { return settings_; }
    int number() const { return settings_.level; }

    // ---- the parts ----
    Services& services() override { return *services_; }
    Blockers& blockers() override { return blockers_; }
    Tray& tray() { return tray_; }
    const Tray& tray() const { return tray_; }
    PickUp& pick() { return pick_; }
    Hold& hold() { return hold_; }
    const Hold& hold() const { return hold_; }
    Panels& panels() { return panels_; }
    const Panels& panels() const { return panels_; }
    LevelStart& start() { return start_; }
    LevelEnd& levelEnd() { return end_; }
    // Camera k (0: the first); a level adds the others it needs.
    Camera& camera(size_t k = 0) { return *cameras_.at(k); }
    const Camera& camera(size_t k = 0) const { return *cameras_.at(k); }
    Camera& addCamera(CameraConfig config);
    size_t cameraCount() const { return cameras_.size(); }
    // The camera the hot zones and the back button act on now; null in a level without.
    Camera* activeCamera() { return active_ < cameras_.size() ? cameras_[active_].get() : nullptr; }
    void setActiveCamera(size_t k) { active_ = k; }

    // ---- rooms ----
    // The room shown now, or null.
    const RoomConfig* room() const;
    const RoomConfig* roomOf(const std::string& label) const;
    // Moves to room `label`: its frame shown, its entry run.
    void goRoom(const std::string& label);

    // ---- flags ----
    bool& taken(int n) { return taken_[n]; }
    bool taken(int n) const { return taken_[n]; }
    bool& use(int n) { return use_[n]; }
    bool use(int n) const { return use_[n]; }

    // ---- the handlers the Parts name ----
    void selectfun(stage::Event& e) { hold_.selectfun(e); }
    void hitobject(stage::Event& e);
    void freeobject() { hold_.freeobject(); }
    void stobjfixed(bool fix) { hold_.stobjfixed(fix); }
    void fillnull() { hold_.fillnull(); }
    int dummy() const { return hold_.dummy(); }
    int num() const { return hold_.num(); }
    bool fix() const { return hold_.fix; }
    void addstoragefunction(stage::Event& e) { pick_.press(e); }
    bool addstorage(int n) { return pick_.place(n); }
    bool panelvar1() const { return panels_.panelvar1(); }
    // A press on a hot zone of the active camera; nothing before the start has run.
    void hitfun(stage::Event& e);
    // The back button: the active camera zooms out; in a room that is not zoomed in, it
    // leads to the room's parent.
    void backfun(stage::Event&);
    bool zoomvar() const { return !cameras_.empty() && cameras_.front()->zoomvar(); }
    double sx() const { return cameras_.empty() ? 1 : cameras_.front()->sx(); }
    double sy() const { return cameras_.empty() ? 1 : cameras_.front()->sy(); }
    void startGame() { start_.startGame(); }
    bool gamestart() const { return start_.gamestart(); }
    void tweeningFunc() { end_.tweeningFunc(); }
    void interAdFun() { services_->requestInterstitial(); }

    // ---- for the scene clips ----
    void offerItem(stage::DisplayObject* pickUp) override;
    void offerTarget(stage::DisplayObject* target) override;
    std::string pickUpPrefix() const override { return settings_.pickUp.prefix; }
    std::string targetPrefix() const override { return settings_.hold.target; }
    bool targetDone(int n) const override { return use(n); }

    // ---- helpers: clips by chains of instance names from the level ----
    void showChild(const std::string& path, bool shown);
    bool shown(const std::string& path) const;
    void goTo(const std::string& path, int frame);
    void playFrom(const std::string& path, int frame);
    int frameOf(const std::string& path) const;
    // `prefix` + n shown or hidden, for each n.
    void showNumbered(const std::string& prefix, std::initializer_list<int> numbers, bool shown);

    // A camera's back button and hot zones 1 .. zones (hidden ones too), wired to
    // `backfun` and `hitfun`.
    void wireBackButton(size_t camera = 0);
    void wireZones(size_t camera = 0);

protected:
    // Frame scripts for every room of the settings; a level with rooms calls it from its
    // own constructed().
    void wireRooms();
    // What a room's entry does besides: its own entry rules, after the picture's camera is
    // wired and before the start is scheduled.
    virtual void roomEntered(const std::string& /*label*/) {}
    // The level's rules of item on target, for one use attempt.
    virtual void judge(int /*item*/, int /*target*/) {}
    // What the level does besides when item n is picked up, before it is placed.
    virtual void pickUpEffects(int /*n*/) {}

private:
    std::shared_ptr<Services> services_;
    LevelSettings settings_;
    Flags taken_;
    Flags use_;
    Tray tray_;
    PickUp pick_;
    Hold hold_;
    Blockers blockers_;
    Panels panels_;
    LevelStart start_;
    LevelEnd end_;
    void enterRoom(const std::string& label);

    std::vector<std::unique_ptr<Camera>> cameras_;
    size_t active_ = 0;
    std::string room_;
};

}  // namespace engine
