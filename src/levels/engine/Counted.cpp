/*
 * Counts the pieces of multi-piece items and the uses they then allow, and keeps the number on the
 * tray icon in step. CountedItems looks an item up by number and passes the call to its
 * CountedItem, whose one counter rises with each new piece and, once the item is ready, falls with
 * each use. Removing a used-up item is left to the caller, which learns of it from the returned
 * CountedUse.
 */
#include "levels/engine/Counted.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Clip.hpp"
#include "stage/Leaves.hpp"

using namespace stage;

namespace engine {

CountedItem::CountedItem(CountedConfig config) : cfg_(std::move(config)) {}

bool CountedItem::pieceTaken(int serial) const {
    auto it = pieces_.find(serial);
    return it != pieces_.end() && it->second;
}

std::optional<int> CountedItem::serialOf(const std::string& name) const {
    return numberAfter(name, cfg_.piecePrefix, 1, cfg_.maxSerial);
}

std::optional<int> CountedItem::take(DisplayObject& piece, Tray& tray) {
    auto s = serialOf(piece.name());
    // Hidden before the checks, so a clip that is refused below disappears as well.
    piece.setVisible(false);
    // Its holder hides a taken piece on every showing, so a second press cannot come; a
    // stray one must not count twice.
    if (!s || pieceTaken(*s) || ready_) return std::nullopt;
    pieces_[*s] = true;
    ++counter_;
    show(tray);
    // With need = 3 the third piece makes it ready; three uses then leave 2, 1 and 0, the last
    // giving UsedUp. ready_ stays set after that, which keeps further pieces out.
    if (counter_ == cfg_.need) ready_ = true;
    return s;
}

CountedUse CountedItem::use(Tray& tray) {
    if (!ready_ || counter_ <= 0) return CountedUse::Refused;
    --counter_;
    show(tray);
    return counter_ == 0 ? CountedUse::UsedUp : CountedUse::CountedDown;
}

void CountedItem::show(Tray& tray) const {
    auto* icon = dynamic_cast<Clip*>(tray.iconClip(cfg_.item));
    if (!icon) return;
    // After the last use the field reads 0 rather than empty, because ready_ is still set.
    if (TextField* t = icon->textField(cfg_.text)) t->setText(counter_ > 0 || ready_ ? std::to_string(counter_) : "");
}

CountedItems::CountedItems(Tray& tray, std::vector<CountedConfig> items) : tray_(tray) {
    for (auto& c : items) items_.emplace_back(std::move(c));
}

const CountedItem* CountedItems::find(int n) const {
    for (const auto& c : items_)
        if (c.config().item == n) return &c;
    return nullptr;
}

CountedItem* CountedItems::item(int n) { return const_cast<CountedItem*>(find(n)); }

int CountedItems::counter(int n) const {
    const CountedItem* c = find(n);
    return c ? c->counter() : 0;
}

bool CountedItems::ready(int n) const {
    const CountedItem* c = find(n);
    return c && c->ready();
}

bool CountedItems::pieceTaken(int n, int serial) const {
    const CountedItem* c = find(n);
    return c && c->pieceTaken(serial);
}

bool CountedItems::keepsSlot(int n) const {
    const CountedItem* c = find(n);
    // A first piece that found the tray full left the item without a slot; a later piece
    // places it then.
    return c && c->counter() > 1 && tray_.holds(n);
}

void CountedItems::press(int n, Event& e) {
    if (e.currentTarget) take(n, *e.currentTarget);
}

// True means the piece was counted, not that the item found a slot: the result of the placing is
// dropped.
bool CountedItems::take(int n, DisplayObject& piece) {
    CountedItem* c = item(n);
    if (!c) return false;
    if (!c->take(piece, tray_)) return false;
    if (addstorage)
        addstorage(n);
    else if (!keepsSlot(n))
        tray_.add(n);
    tray_.move_inv();
    return true;
}

CountedUse CountedItems::use(int n) {
    CountedItem* c = item(n);
    return c ? c->use(tray_) : CountedUse::Refused;
}

}  // namespace engine
