#pragma once

// Level 5: one zoomable scene picture `baseImage`, ten hot zones over it, four examine
// panels and the tray. The bats fly from the level start on; the bow game, the key row and
// the two puzzles run on the one picture, which is built once per level object, so nothing
// is restored from flags. The end on the door leads to the congratulations screen.
//
// Everything the level sets going (the bat tick, the per-frame arrow test, the scene
// clips' delays, the tweens) belongs to this object, an owner scope: it ends with the
// level, whether the level reached its end or was left mid-game.

#include <array>
#include <memory>
#include <optional>

#include "levels/engine/Level.hpp"
#include "levels/level5/BowGame.hpp"
#include "levels/level5/KeyRow.hpp"

namespace level5game {

inline constexpr int kItems = 18;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 13;
inline constexpr int kZones = 10;
inline constexpr double kViewW = 1187, kViewH = 763;

class level5 : public engine::Level {
public:
    explicit level5(std::shared_ptr<engine::Services> services);
    void constructed() override;

    // ---- progress flags ----
    bool& th(int n) { return taken(n); }
    bool th(int n) const { return taken(n); }
    // `open15` (the bow loaded once) and `open16` .. `open21` (bat 1 .. 6 down); any other
    // number reaches a scratch entry.
    bool& open(int n) { return open_[n >= 15 && n <= 21 ? static_cast<size_t>(n - 14) : 0]; }
    bool open(int n) const { return open_[n >= 15 && n <= 21 ? static_cast<size_t>(n - 14) : 0]; }
    bool fr1 = false, fr2 = false, fr4 = false, fr5 = false, fr6 = false, fr9 = false;
    // `kk1`: the key row's progress, 4 once solved.
    int kk1() const { return keys_ ? keys_->progress() : 0; }
    int zhbg1() const { return camera().lastZone(); }
    // `numm`: the scale of the zone pressed last; 3 until a zone is pressed.
    double numm() const { return camera().lastZone() ? camera().numm() : 3; }

    BowGame& bow() { return bow_; }
    const BowGame& bow() const { return bow_; }
    KeyRow* keyRow() { return keys_ ? &*keys_ : nullptr; }

    // ---- camera ----
    void fun1();
    void backfunction1();

    // ---- items ----
    void freefun1();

    // ---- scene hooks ----
    // The picture's frame 1: what it hides, offers and wires.
    void pictureShown(stage::Clip& picture);
    // The exit clip's handle, pressed once it shows frame 7: it answers once.
    void exitPressed(stage::Clip& exit);
    static stage::HandlerKey exitKey(const stage::Clip& exit) { return stage::HandlerKey::named(&exit, "level5.exit"); }
    // The door's last frame.
    void endStep() { levelEnd().endStep(); }

protected:
    void judge(int item, int target) override;
    void pickUpEffects(int n) override;

private:
    engine::LevelSettings settings();
    void frame1();
    void beforeZoom(int zone);

    BowGame bow_;
    std::optional<KeyRow> keys_;
    std::array<bool, 8> open_{};
};

}  // namespace level5game
