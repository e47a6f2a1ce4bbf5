#pragma once

// Taking an item lying in the scene into the tray. A scene clip offers pick-up clip
// `object` + N (or `thing` + N) wired to the level's pick-up handler; the press hides the
// clip, sets the level's taken flag of item N and places icon N in the tray.
//
// A level keeps both as members, under its own names:
//
//   engine::Tray tray{*this, engine::trayFor(6)};
//   engine::PickUp pick{tray, [this] { auto c = engine::pickUpFor(6);
//                                      c.setTaken = [this](int n) { takenFlag(n) = true; };
//                                      c.isTaken = [this](int n) { return takenFlag(n); };
//                                      return c; }()};
//   void addfun(stage::Event& e) { pick.press(e); }
//   bool addstorage(int n) { return pick.place(n); }
//   // level start: tray.start();  room entry: tray.wireArrows(), pick.offer(clip, this, &level6::addfun)

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "levels/engine/Tray.hpp"
#include "stage/DisplayObject.hpp"

namespace engine {

struct PickUpConfig {
    std::string prefix = "object";  // levels 2 to 5: "thing"
    // The level's taken flags (`n` + N, `th` + N). Without them the pick-up keeps its own.
    std::function<void(int)> setTaken;
    std::function<bool(int)> isTaken;
    // What the level does besides, after the flag and before the placing.
    std::function<void(int)> effects;
};

PickUpConfig pickUpFor(int level);

class PickUp {
public:
    PickUp(Tray& tray, PickUpConfig config);

    // The body of `addfun` / `addstoragefunction`: the press on a pick-up clip.
    void press(stage::Event& e);
    // The same for a given clip; false when its name carries no item of this level, or
    // when the tray is full and the item has no slot yet (the clip stays untouched).
    bool take(stage::DisplayObject& clip);
    // `addinventory` / `addstorage`: item n into the tray, packed. An item that already
    // has its slot (a counted item's later pieces) is left where it is.
    bool place(int n);

    bool taken(int n) const;
    std::optional<int> itemOf(const std::string& name) const;

    // The offering convention, from the frame script that shows the clip: pressable, wired
    // to the level's handler, hidden at once when already taken.
    template <class L>
    void offer(stage::DisplayObject* clip, L* level, void (L::*handler)(stage::Event&)) {
        if (!clip) return;
        clip->setButtonMode(true);
        clip->on(stage::EventType::Press, level, handler);
        if (auto n = itemOf(clip->name()); n && taken(*n)) clip->setVisible(false);
    }

    Tray& tray() { return tray_; }

private:
    Tray& tray_;
    PickUpConfig cfg_;
    std::array<bool, kMaxItems + 1> own_{};
};

}  // namespace engine
