/*
 * Moves a pressed scene clip's item into the tray: the clip's name gives the number, and once the
 * tray can take it the clip is hidden, the flags are set and the icon is placed.
 */
#include "levels/engine/PickUp.hpp"

#include "levels/engine/Names.hpp"

using namespace stage;

namespace engine {

PickUpConfig pickUpFor(int level) {
    PickUpConfig c;
    c.prefix = level >= 2 && level <= 5 ? "thing" : "object";
    return c;
}

PickUp::PickUp(Tray& tray, PickUpConfig config) : tray_(tray), cfg_(std::move(config)) {}

std::optional<int> PickUp::itemOf(const std::string& name) const {
    return numberAfter(name, cfg_.prefix, 1, tray_.config().items);
}

bool PickUp::taken(int n) const {
    if (n < 1 || n > tray_.config().items) return false;
    // The level's own flags win when given; own_ is still written by take but not read then.
    if (cfg_.isTaken) return cfg_.isTaken(n);
    return own_[static_cast<size_t>(n)];
}

void PickUp::press(Event& e) {
    if (e.currentTarget) take(*e.currentTarget);
}

bool PickUp::take(DisplayObject& clip) {
    auto n = itemOf(clip.name());
    // An item that already has its slot passes even with a full tray, since it needs no new one.
    if (!n) return false;
    // A full tray refuses: the item stays where it lies instead of being lost.
    if (!tray_.holds(*n) && tray_.itemCount() >= kSlots) return false;
    clip.setVisible(false);
    own_[static_cast<size_t>(*n)] = true;
    if (cfg_.setTaken) cfg_.setTaken(*n);
    if (cfg_.effects) cfg_.effects(*n);
    place(*n);
    return true;
}

bool PickUp::place(int n) { return tray_.add(n); }

}  // namespace engine
