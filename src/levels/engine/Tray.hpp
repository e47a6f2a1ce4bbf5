#pragma once

// The item tray every level carries: 30 slots shown five a page, one pre-placed icon per
// item. A new item takes the first free slot, a removed one leaves a gap that packing
// closes at once, so the items always fill slots 1 .. n.
//
// The runtime's clips carry no fields of their own, so the slot and icon fields (`free`,
// the item field, `id`, `refid`) live here, in records numbered like the clips; the clips
// only carry the positions and looks.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "stage/Clip.hpp"
#include "stage/Events.hpp"
#include "stage/Geometry.hpp"

namespace engine {

inline constexpr int kSlots = 30;
inline constexpr int kSlotsPerPage = 5;
inline constexpr int kMaxItems = 40;

// What one level calls its tray and how its arrows look.
struct TrayConfig {
    std::string tray = "inventory";  // the tray clip on the level
    std::string icon = "obj";        // icon N is icon + N inside the tray
    std::string slot = "pos";        // slot k is slot + k inside the tray
    std::string itemField = "objectId";
    std::string nextArrow = "next_inv";
    std::string prevArrow = "prev_inv";
    std::string nextCover = "next_hit";
    std::string prevCover = "prev_hit";
    int items = 17;
    int lastPage = 3;  // the next arrow never leads past it
    stage::Point parked{0.45, -428.6};
    // A dimmed arrow's alpha: the next arrow on arriving at page 1, and at later pages, by
    // the next arrow; either arrow after the back arrow or a packing.
    double dimNextPage1 = 0.5;
    double dimNextLater = 0.58;
    double dimBack = 0.5;
    double dimPacking = 0.5;
    // Levels 2 to 5 dim both arrows and show both covers at their start; the others keep
    // the look the art gives.
    bool dimAtStart = false;
    double startAlpha = 0.58;
};

// The tray of level 1 .. 7 as its level names it; level 1's for any other number.
TrayConfig trayFor(int level);

struct Slot {
    int free = 0;  // 0 empty, 1 taken
    int item = 0;  // the level's item field (`objectId` / `objId`), 0 for none
    double xpos = 0, ypos = 0;  // home, read from the art at the level start
    std::weak_ptr<stage::DisplayObject> clip;
};

struct Icon {
    int id = 0;
    int refid = 0;  // the slot holding it, 0 when not in the tray
    int pressed = 0;
};

// What the placing step is handed: the item number and the slot it gets.
struct Carrier {
    int id = 0;
    int refid = 0;
};

class Tray {
public:
    Tray(stage::Clip& level, TrayConfig config);
    // The arrows' handlers point at this tray.
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    const TrayConfig& config() const { return cfg_; }
    stage::Clip* trayClip() const;
    stage::DisplayObject* slotClip(int k) const;
    stage::DisplayObject* iconClip(int n) const;

    // The slot record of the level start: homes read, every slot emptied, page 0.
    void start();
    // Presses on the arrows page the tray; wiring again changes nothing.
    void wireArrows();

    // The first empty slot of 1 .. 30, now taken; 0 when the tray is full.
    int getfreespace();
    // Icon `id` onto slot `refid`, at the slot's current place.
    void placeobj(const Carrier& carrier);
    // The whole placing of item n: a slot, the icon on it, packing. False when the item
    // number is out of range, the item already has a slot, or the tray is full.
    bool add(int n);
    void move_inv();
    void checkout();
    void movenext_inv(stage::Event&) { pageOn(); }
    void moveprev_inv(stage::Event&) { pageBack(); }
    void pageOn();
    void pageBack();
    // Item n leaves the tray: icon hidden, slot emptied, tray packed. An item not in the
    // tray changes nothing; returns whether it was there.
    bool remove(int n);

    bool holds(int n) const;
    int slotOf(int n) const { return holds(n) ? icons_[static_cast<size_t>(n)].refid : 0; }
    int itemCount() const;
    int scount1() const { return page_; }
    bool inVar(int i) const { return i >= 1 && i <= 3 && inVar_[static_cast<size_t>(i)]; }
    const Slot& slot(int k) const { return slots_[index(k)]; }
    double xpos(int k) const { return slot(k).xpos; }
    double ypos(int k) const { return slot(k).ypos; }
    const Icon& icon(int n) const { return icons_[n >= 1 && n <= cfg_.items ? static_cast<size_t>(n) : 0]; }
    // The slot record of a slot clip, or null for any other object.
    const Slot* slotFor(const stage::DisplayObject& clip) const;
    // A slot's field by the level's own name: "free" or its item field; -1 otherwise.
    int field(int k, std::string_view name) const;

private:
    static size_t index(int k) { return k >= 1 && k <= kSlots ? static_cast<size_t>(k) : 0; }
    bool taken(int k) const { return k >= 1 && k <= kSlots && slots_[index(k)].free == 1; }
    stage::Point currentPlace(int k) const;
    void moveSlot(int k, stage::Point p);
    void moveIconTo(int n, int k);
    void updateNextWhilePacking();
    void setArrow(const std::string& arrow, const std::string& cover, bool lit, double dimAlpha);
    stage::DisplayObject* levelChild(const std::string& name) const;

    stage::Clip& level_;
    TrayConfig cfg_;
    std::array<Slot, kSlots + 1> slots_{};
    std::array<Icon, kMaxItems + 1> icons_{};
    std::array<bool, 4> inVar_{};
    int page_ = 0;
};

}  // namespace engine
