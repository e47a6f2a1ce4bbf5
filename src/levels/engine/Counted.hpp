#pragma once

// Items gathered from several pieces. Each piece taken raises the item's counter, which its
// tray icon shows as a number; the item takes one slot, with its first piece; it can be
// used only once every piece is taken, each use counts down, and the use that reaches zero
// removes it from the tray.
//
// A piece clip carries a prefix and a serial (`thing14`); the serial is not an item number,
// so only the handler wired to the clip decides what it is. The level keeps one
// CountedItems for all of its counted items and one press handler per item:
//
//   engine::CountedItems counted{tray, {{.item = 16, .need = 3, .flagPrefix = "g"}, ...}};
//   void addfun1(stage::Event& e) { counted.press(16, e); }
//   bool addstorage(int n) { return !counted.keepsSlot(n) && pick.place(n); }
//   // a holder's frame: counted.offer(16, clip, this, &level3::addfun1)
//   // a rule: when = counted.ready(16); effect: if (counted.use(16) == Use::UsedUp) ...

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/engine/Tray.hpp"
#include "stage/DisplayObject.hpp"

namespace engine {

struct CountedConfig {
    int item = 0;
    int need = 1;
    std::string flagPrefix{};           // piece flag: prefix + serial (`g14`)
    std::string piecePrefix = "thing";  // cut off the piece clip's name
    std::string text = "txt1";          // the counter's field, a path inside the icon
    int maxSerial = 99;                 // a serial outside 1 .. maxSerial is no piece
};

enum class CountedUse {
    Refused,      // not whole yet, or nothing left: nothing changes
    CountedDown,  // one use fewer, the item stays in its slot
    UsedUp,       // the last use: the caller removes the item
};

class CountedItem {
public:
    explicit CountedItem(CountedConfig config);

    const CountedConfig& config() const { return cfg_; }
    int counter() const { return counter_; }
    bool ready() const { return ready_; }
    bool pieceTaken(int serial) const;
    std::string pieceFlag(int serial) const { return cfg_.flagPrefix + std::to_string(serial); }
    std::optional<int> serialOf(const std::string& name) const;

    // A piece taken: its flag set, the counter raised and shown, ready at the need. A name
    // that carries no serial, or a piece already taken, changes nothing.
    std::optional<int> take(stage::DisplayObject& piece, Tray& tray);
    // One use: counted down and shown, when whole and not used up.
    CountedUse use(Tray& tray);
    // The counter into the icon's field (empty before the first piece).
    void show(Tray& tray) const;

private:
    CountedConfig cfg_;
    int counter_ = 0;
    bool ready_ = false;
    std::map<int, bool> pieces_;
};

class CountedItems {
public:
    CountedItems(Tray& tray, std::vector<CountedConfig> items);
    CountedItems(const CountedItems&) = delete;
    CountedItems& operator=(const CountedItems&) = delete;

    // The level's placing, used after each piece; the tray's own placing when not set.
    std::function<bool(int)> addstorage;

    bool counted(int n) const { return find(n) != nullptr; }
    CountedItem* item(int n);
    const CountedItem* item(int n) const { return find(n); }
    int counter(int n) const;
    bool ready(int n) const;
    bool pieceTaken(int n, int serial) const;

    // The guard at the head of placing: a later piece leaves the icon where it is. It
    // tests the counter already raised, so the first piece places as any pick-up does.
    bool keepsSlot(int n) const;

    // The piece handler of item n: the pressed clip hidden, counted, then placed.
    void press(int n, stage::Event& e);
    bool take(int n, stage::DisplayObject& piece);
    CountedUse use(int n);

    // The offering convention for a piece clip: pressable, wired to the item's handler,
    // hidden at once when its piece is already taken.
    template <class L>
    void offer(int n, stage::DisplayObject* piece, L* level, void (L::*handler)(stage::Event&)) {
        if (!piece) return;
        piece->setButtonMode(true);
        piece->on(stage::EventType::Press, level, handler);
        const CountedItem* c = find(n);
        if (!c) return;
        if (auto s = c->serialOf(piece->name()); s && c->pieceTaken(*s)) piece->setVisible(false);
    }

    Tray& tray() { return tray_; }

private:
    const CountedItem* find(int n) const;
    Tray& tray_;
    std::vector<CountedItem> items_;
};

}  // namespace engine
