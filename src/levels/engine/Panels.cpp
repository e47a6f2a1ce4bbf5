/*
 * Slides a level's examine panels in and out, one at a time. A panel comes in through open, for an
 * item in the tray, or through showPanel, for a panel without an item; its close button leads
 * through onClose to close or hidePanel. All four check the rule, the clip and open_ before
 * anything moves, then hand over to slideIn or slideOut, which keep open_, the options cover and
 * the blockers in step.
 */
#include "levels/engine/Panels.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace engine {

namespace {

struct PanelRow {
    int level;
    int panel;
    int item;  // 0: opened by the level, not from the tray
};

// clang-format off
const PanelRow kPanels[] = {
    {2, 1, 1}, {2, 2, 2}, {2, 3, 3}, {2, 4, 4}, {2, 5, 5}, {2, 6, 6}, {2, 7, 7},
    {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {3, 4, 4},
    {4, 1, 1}, {4, 2, 2}, {4, 3, 24},
    {5, 1, 1}, {5, 2, 2}, {5, 3, 3}, {5, 4, 13},
    {6, 1, 7},
    {7, 1, 6}, {7, 2, 15}, {7, 3, 0},
};
// clang-format on

}  // namespace

std::string PanelConfig::panelName(int k) const { return numbered(panel, k) + suffix; }

PanelRule* PanelConfig::row(int k) {
    for (auto& r : rules)
        if (r.panel == k) return &r;
    return nullptr;
}

const PanelRule* PanelConfig::row(int k) const {
    for (const auto& r : rules)
        if (r.panel == k) return &r;
    return nullptr;
}

PanelConfig panelsFor(int level) {
    PanelConfig c;
    // Without a start point the panel slides from wherever it stands, so its first entry depends
    // on where the level placed it and a later one starts from closed.
    if (level >= 6) {
        c.suffix = "_mc";
        c.start.reset();
        c.open = {604.4, 341.45};
        c.closed = {-675.6, 341.45};
    }
    // Only the panel and item numbers are filled in here. A level adds its callbacks through
    // row(k) before it hands the config to Panels, which afterwards gives out a const view only.
    for (const auto& r : kPanels)
        if (r.level == level) c.rules.push_back({.panel = r.panel, .item = r.item});
    return c;
}

Panels::Panels(Clip& level, Services& services, Hold& hold, Blockers& blockers, PanelConfig config)
    : level_(level), services_(services), hold_(hold), blockers_(blockers), cfg_(std::move(config)) {}

const PanelRule* Panels::byItem(int item) const {
    // Item 0 marks a panel without an item, such as level 7's panel 3, so it must never match, or
    // owns(0) would be true there.
    for (const auto& r : cfg_.rules)
        if (r.item == item && item != 0) return &r;
    return nullptr;
}

int Panels::openPanel() const {
    const PanelRule* r = cfg_.row(open_);
    return r ? r->item : 0;
}

Clip* Panels::panelClip(int k) const { return cfg_.row(k) ? level_.clip(cfg_.panelName(k)) : nullptr; }

Clip* Panels::panel(int item) const {
    const PanelRule* r = byItem(item);
    return r ? panelClip(r->panel) : nullptr;
}

void Panels::showOphide(bool shown) { services_.showOptionsCover(shown); }

// Callers have already checked that panelClip(k) exists; p is used here without a test.
void Panels::slideIn(int k) {
    Clip* p = panelClip(k);
    showOphide(true);
    blockers_.setPanelOpen(true);
    open_ = k;
    p->setVisible(true);
    if (cfg_.start) p->setPosition(cfg_.start->x, cfg_.start->y);
    level_.stage().tween(p->shared_from_this(), {{Prop::X, cfg_.open.x}, {Prop::Y, cfg_.open.y}}, cfg_.seconds);
    if (DisplayObject* c = p->child(numbered(cfg_.close, k))) {
        c->setButtonMode(true);
        // The handler holds a bare this, so it first checks that the level is still alive.
        std::weak_ptr<DisplayObject> alive = level_.weak_from_this();
        c->on(EventType::Click, HandlerKey::named(this, "close"), [this, alive](Event& e) {
            if (!alive.expired()) onClose(e);
        });
    }
}

// open_ drops to 0 when the slide starts, not when it ends, so another panel may open while this
// one is still moving. The clip is not hidden, only moved to closed.
void Panels::slideOut(int k) {
    Clip* p = panelClip(k);
    showOphide(false);
    level_.stage().tween(p->shared_from_this(), {{Prop::X, cfg_.closed.x}, {Prop::Y, cfg_.closed.y}}, cfg_.seconds);
    open_ = 0;
    blockers_.setPanelOpen(false);
}

void Panels::open(int item) {
    const PanelRule* r = byItem(item);
    if (!r || !panelClip(r->panel) || open_ != 0) return;
    hold_.drop();
    if (DisplayObject* icon = hold_.tray().iconClip(item)) icon->setVisible(false);
    slideIn(r->panel);
}

void Panels::showPanel(int k) {
    const PanelRule* r = cfg_.row(k);
    if (!r || r->item != 0 || !panelClip(k) || open_ != 0) return;
    slideIn(k);
}

void Panels::hidePanel(int k) {
    const PanelRule* r = cfg_.row(k);
    if (!r || r->item != 0 || !panelClip(k) || open_ != k) return;
    slideOut(k);
}

void Panels::onClose(Event& e) {
    if (!e.currentTarget) return;
    // The button's name gives the panel, not the item: in level 4, close3 leads to panel 3 and so
    // to close(24), while in level 7 it leads to hidePanel(3).
    auto k = numberAfter(e.currentTarget->name(), cfg_.close, 1, 99);
    const PanelRule* r = k ? cfg_.row(*k) : nullptr;
    if (!r) return;
    if (r->item == 0)
        hidePanel(*k);
    else
        close(r->item);
}

void Panels::close(int item) {
    const PanelRule* r = byItem(item);
    if (!r || !panelClip(r->panel) || open_ != r->panel) return;
    // Sliding out first means open_ is already 0 when extra and onRemoval run.
    slideOut(r->panel);
    hold_.drop();
    if (r->extra) r->extra();
    Tray& tray = hold_.tray();
    // A rule with yieldTaken needs a guard too: once all is taken, the item is removed only
    // through the guard.
    bool allTaken = r->yieldTaken && r->yieldTaken();
    if (!allTaken) {
        // An item another rule took out meanwhile stays out.
        if (tray.holds(item))
            if (DisplayObject* icon = tray.iconClip(item)) {
                icon->setVisible(true);
                icon->clearFilters();
            }
    } else if (r->guard && !r->guard()) {
        r->guard() = true;
        if (r->onRemoval) r->onRemoval();
        tray.remove(item);
    }
    hold_.fillnull();
}

}  // namespace engine
