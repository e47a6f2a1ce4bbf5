/*
 * Keeps a level's items in numbered slots and moves slot clips and icons to match. Adding reserves
 * a slot, places the icon and packs; removing frees the slot and packs again. Slot and icon
 * records point at each other, and both sides must change together. Paging moves clips between the
 * home places read by start(), so start() has to run before items are added or pages turned.
 * inVar_ remembers whether the first slot of pages 1 to 3 was taken, so that packing changes the
 * next arrow only when that changes.
 */
#include "levels/engine/Tray.hpp"

#include <algorithm>

#include "levels/engine/Names.hpp"

using namespace stage;

namespace engine {

namespace {

struct TrayRow {
    int level;
    const char* tray;
    const char* icon;
    const char* itemField;
    const char* nextCover;
    const char* prevCover;
    int items;
    // Pages count from 0, so a last page of 3 shows slots up to 20, enough for the 19 items of
    // level 3.
    int lastPage;
    bool dimAtStart;
};

// clang-format off
const TrayRow kTrays[] = {
    {1, "inventory",     "obj",   "objectId", "next_hit", "prev_hit", 17, 3, false},
    {2, "storagedevice", "stobj", "objectId", "nhit",     "phit",     18, 3, true},
    {3, "storagedevice", "stobj", "objectId", "nhit",     "phit",     19, 3, true},
    {4, "storagedevice", "stobj", "objectId", "nhit",     "phit",     24, 5, true},
    {5, "storagedevice", "stobj", "objectId", "nhit",     "phit",     18, 5, true},
    {6, "inventory",     "obj",   "objId",    "next_hit", "prev_hit", 11, 4, false},
    {7, "inventory",     "obj",   "objId",    "next_hit", "prev_hit", 18, 4, false},
};
// clang-format on

}  // namespace

TrayConfig trayFor(int level) {
    // Starting from the first row makes it the fallback for a level without a row. Settings that
    // have no column, such as the slot prefix and the parked place, keep the defaults of
    // TrayConfig.
    const TrayRow* row = &kTrays[0];
    for (const auto& r : kTrays)
        if (r.level == level) row = &r;
    TrayConfig c;
    c.tray = row->tray;
    c.icon = row->icon;
    c.itemField = row->itemField;
    c.nextCover = row->nextCover;
    c.prevCover = row->prevCover;
    c.items = row->items;
    c.lastPage = row->lastPage;
    c.dimAtStart = row->dimAtStart;
    return c;
}

Tray::Tray(Clip& level, TrayConfig config) : level_(level), cfg_(std::move(config)) {
    // Item numbers index icons_ directly, so the count may not exceed kMaxItems. The last page is
    // held to 30 / 5 - 1 = 5, the page of slots 26 to 30.
    cfg_.items = std::clamp(cfg_.items, 0, kMaxItems);
    cfg_.lastPage = std::clamp(cfg_.lastPage, 0, kSlots / kSlotsPerPage - 1);
}

Clip* Tray::trayClip() const { return level_.clip(cfg_.tray); }

DisplayObject* Tray::slotClip(int k) const {
    Clip* t = trayClip();
    return t && index(k) ? t->child(numbered(cfg_.slot, k)) : nullptr;
}

DisplayObject* Tray::iconClip(int n) const {
    Clip* t = trayClip();
    return t && n >= 1 && n <= cfg_.items ? t->child(numbered(cfg_.icon, n)) : nullptr;
}

// The arrows stand on the level in some levels' art and inside the tray in others.
DisplayObject* Tray::levelChild(const std::string& name) const {
    if (DisplayObject* o = level_.child(name)) return o;
    Clip* t = trayClip();
    return t ? t->child(name) : nullptr;
}

void Tray::start() {
    for (int k = 1; k <= kSlots; ++k) {
        Slot& s = slots_[index(k)];
        s = Slot{};
        if (DisplayObject* c = slotClip(k)) {
            // The home is wherever the clip stands now, so this must run while the tray shows page
            // 0; after paging, shifted or parked places would be taken for homes.
            s.xpos = c->x();
            s.ypos = c->y();
            s.clip = c->weak_from_this();
        }
    }
    // Icon n gets id n up to the level's item count and 0 beyond it; refid 0 means that no slot
    // holds it.
    for (int n = 0; n <= kMaxItems; ++n) icons_[static_cast<size_t>(n)] = Icon{n <= cfg_.items ? n : 0, 0, 0};
    inVar_.fill(false);
    page_ = 0;
    if (cfg_.dimAtStart)
        for (auto [arrow, cover] : {std::pair{cfg_.nextArrow, cfg_.nextCover}, std::pair{cfg_.prevArrow, cfg_.prevCover}})
            setArrow(arrow, cover, false, cfg_.startAlpha);
}

void Tray::wireArrows() {
    std::weak_ptr<DisplayObject> alive = level_.weak_from_this();
    bool tracked = !alive.expired();
    // The handlers do nothing once the level object is gone. A level without a shared owner at
    // wiring time cannot be tracked this way, so for it they always run.
    auto live = [alive, tracked] { return !tracked || !alive.expired(); };
    if (DisplayObject* a = levelChild(cfg_.nextArrow))
        a->on(EventType::Press, HandlerKey::named(this, "movenext_inv"), [this, live](Event&) {
            if (live()) pageOn();
        });
    if (DisplayObject* a = levelChild(cfg_.prevArrow))
        a->on(EventType::Press, HandlerKey::named(this, "moveprev_inv"), [this, live](Event&) {
            if (live()) pageBack();
        });
}

int Tray::getfreespace() {
    for (int k = 1; k <= kSlots; ++k) {
        Slot& s = slots_[index(k)];
        if (s.free == 0) {
            // The slot is reserved before it has an item: free is 1 while item stays 0 until
            // placeobj fills it in.
            s.free = 1;
            return k;
        }
    }
    return 0;
}

// Home when the slot's page is on show or later, parked when it lies before.
Point Tray::currentPlace(int k) const {
    if (DisplayObject* c = slotClip(k)) return {c->x(), c->y()};
    // Used only when the slot has no clip. On page 1, slot 3 is parked and slot 8 stands at the
    // home of slot 3.
    if (k <= page_ * kSlotsPerPage) return cfg_.parked;
    const Slot& home = slots_[index(k - page_ * kSlotsPerPage)];
    return {home.xpos, home.ypos};
}

void Tray::moveIconTo(int n, int k) {
    if (DisplayObject* ic = iconClip(n)) {
        Point p = currentPlace(k);
        ic->setPosition(p.x, p.y);
    }
}

void Tray::placeobj(const Carrier& carrier) {
    if (carrier.id < 1 || carrier.id > cfg_.items || !index(carrier.refid)) return;
    icons_[static_cast<size_t>(carrier.id)] = Icon{carrier.id, carrier.refid, 0};
    Slot& s = slots_[index(carrier.refid)];
    s.free = 1;
    s.item = carrier.id;
    moveIconTo(carrier.id, carrier.refid);
}

bool Tray::add(int n) {
    if (n < 1 || n > cfg_.items || holds(n)) return false;
    int k = getfreespace();
    if (k == 0) return false;
    placeobj({n, k});
    // With the slots already packed nothing shifts here, but the call still lights the next arrow
    // when, on page 0, the sixth item arrives.
    move_inv();
    return true;
}

void Tray::setArrow(const std::string& arrow, const std::string& cover, bool lit, double dimAlpha) {
    if (DisplayObject* a = levelChild(arrow)) a->setAlpha(lit ? 1 : dimAlpha);
    if (DisplayObject* c = levelChild(cover)) c->setVisible(!lit);
}

// Only a change of the tracked slot touches the arrow, so the start look stays until then.
void Tray::updateNextWhilePacking() {
    // inVar_ ends at index 3, so from page 3 on there is no flag to follow. On page 1 the tracked
    // slot is 11, the first of page 2.
    if (page_ > 2 || page_ >= cfg_.lastPage) return;
    int tracked = (page_ + 1) * kSlotsPerPage + 1;
    bool& flag = inVar_[static_cast<size_t>(page_ + 1)];
    if (taken(tracked) && !flag) {
        flag = true;
        setArrow(cfg_.nextArrow, cfg_.nextCover, true, cfg_.dimPacking);
    } else if (!taken(tracked) && flag) {
        flag = false;
        setArrow(cfg_.nextArrow, cfg_.nextCover, false, cfg_.dimPacking);
    }
}

void Tray::move_inv() {
    // Each pass moves one item down into the first gap, which pushes the gap up by one. With slots
    // 1 to 4 taken and 2 freed, 3 goes to 2, then 4 to 3, and the remaining passes find nothing to
    // move. Two empty slots in a row stop the packing, so it has to run after each single removal.
    for (int pass = 0; pass < kSlots; ++pass) {
        int k = 1;
        while (k <= kSlots && slots_[index(k)].free != 0) ++k;
        updateNextWhilePacking();
        if (k >= kSlots) continue;  // full, or the gap is already last
        Slot& next = slots_[index(k + 1)];
        int m = next.item;
        if (next.free != 1 || m == 0) continue;
        Slot& gap = slots_[index(k)];
        gap.free = 1;
        gap.item = m;
        if (m >= 1 && m <= cfg_.items) icons_[static_cast<size_t>(m)].refid = k;
        moveIconTo(m, k);
        next.free = 0;
        next.item = 0;
    }
}

void Tray::checkout() {
    // Records the present state, so the next packing reacts only to what changes after the page
    // turn.
    for (int i = 1; i <= 3; ++i) inVar_[static_cast<size_t>(i)] = taken(i * kSlotsPerPage + 1);
}

void Tray::moveSlot(int k, Point p) {
    if (DisplayObject* c = slotClip(k)) c->setPosition(p.x, p.y);
    // The icon is a separate clip from its slot and must be moved along with it.
    int n = slots_[index(k)].item;
    if (n >= 1 && n <= cfg_.items)
        if (DisplayObject* ic = iconClip(n)) ic->setPosition(p.x, p.y);
}

void Tray::pageOn() {
    if (page_ >= cfg_.lastPage) return;
    ++page_;
    checkout();
    setArrow(cfg_.prevArrow, cfg_.prevCover, true, cfg_.dimBack);
    bool more = page_ < cfg_.lastPage && taken((page_ + 1) * kSlotsPerPage + 1);
    setArrow(cfg_.nextArrow, cfg_.nextCover, more, page_ == 1 ? cfg_.dimNextPage1 : cfg_.dimNextLater);
    int first = page_ * kSlotsPerPage;
    // On page 1, slots 1 to 5 are parked and slot 6 takes the home of slot 1, slot 7 that of slot
    // 2, up to slot 30 at the home of 25.
    for (int k = 1; k <= kSlots; ++k) {
        if (k <= first)
            moveSlot(k, cfg_.parked);
        else
            moveSlot(k, {slots_[index(k - first)].xpos, slots_[index(k - first)].ypos});
    }
}

void Tray::pageBack() {
    if (page_ <= 0) return;
    checkout();
    int p = page_ - 1;
    setArrow(cfg_.prevArrow, cfg_.prevCover, p > 0, cfg_.dimBack);
    setArrow(cfg_.nextArrow, cfg_.nextCover, taken((p + 1) * kSlotsPerPage + 1), cfg_.dimBack);
    int first = p * kSlotsPerPage;
    // Going from page 2 to 1, slots 30 down to 6 take homes 25 down to 1, while slots 1 to 5 stay
    // parked.
    for (int k = kSlots; k > first; --k) moveSlot(k, {slots_[index(k - first)].xpos, slots_[index(k - first)].ypos});
    page_ = p;
}

bool Tray::holds(int n) const {
    if (n < 1 || n > cfg_.items) return false;
    int k = icons_[static_cast<size_t>(n)].refid;
    // Both records must agree; a refid of 0 maps to index 0 and fails at once.
    return index(k) && slots_[index(k)].free == 1 && slots_[index(k)].item == n;
}

bool Tray::remove(int n) {
    // The icon's slot must still hold this item, so a stale number never frees another.
    if (!holds(n)) return false;
    int k = icons_[static_cast<size_t>(n)].refid;
    if (DisplayObject* ic = iconClip(n)) {
        ic->setVisible(false);
        ic->clearFilters();
    }
    // The next item packed into this slot must not look selected.
    if (DisplayObject* c = slotClip(k)) c->clearFilters();
    slots_[index(k)].free = 0;
    slots_[index(k)].item = 0;
    // The link is cleared before packing, which may hand the same slot to the next item.
    icons_[static_cast<size_t>(n)].refid = 0;
    move_inv();
    return true;
}

int Tray::itemCount() const {
    int c = 0;
    // A slot reserved by getfreespace counts even before an item is placed in it.
    for (int k = 1; k <= kSlots; ++k) c += slots_[index(k)].free == 1;
    return c;
}

const Slot* Tray::slotFor(const DisplayObject& clip) const {
    // Clips are compared by identity with those start() recorded; an expired one locks to null and
    // matches nothing.
    for (int k = 1; k <= kSlots; ++k)
        if (slots_[index(k)].clip.lock().get() == &clip) return &slots_[index(k)];
    return nullptr;
}

int Tray::field(int k, std::string_view name) const {
    if (!index(k)) return -1;
    if (name == "free") return slots_[index(k)].free;
    // The item field answers only to this level's own name: where it is objId, asking for objectId
    // gives -1.
    if (name == cfg_.itemField) return slots_[index(k)].item;
    return -1;
}

}  // namespace engine
