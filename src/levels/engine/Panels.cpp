#include "levels/engine/Panels.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace engine {

PanelConfig panelsFor(int level) {
    PanelConfig c;
    if (level >= 6) {
        c.start.reset();
        c.open = {604.4, 341.45};
        c.closed = {-675.6, 341.45};
    }
    return c;
}

Panels::Panels(Clip& level, Services& services, Hold& hold, Blockers& blockers, PanelConfig config)
    : level_(level), services_(services), hold_(hold), blockers_(blockers), cfg_(std::move(config)) {}

const PanelRule* Panels::rule(int item) const {
    for (const auto& r : cfg_.rules)
        if (r.item == item && item != 0) return &r;
    return nullptr;
}

Clip* Panels::panel(int item) const { return owns(item) ? level_.clip(numbered(cfg_.panel, item)) : nullptr; }

void Panels::showOphide(bool shown) { services_.showOptionsCover(shown); }

void Panels::open(int item) {
    Clip* p = panel(item);
    if (!p || open_ != 0) return;
    showOphide(true);
    blockers_.setPanelOpen(true);
    hold_.drop();
    open_ = item;
    if (DisplayObject* icon = hold_.tray().iconClip(item)) icon->setVisible(false);
    p->setVisible(true);
    if (cfg_.start) p->setPosition(cfg_.start->x, cfg_.start->y);
    level_.stage().tween(p->shared_from_this(), {{Prop::X, cfg_.open.x}, {Prop::Y, cfg_.open.y}}, cfg_.seconds);
    if (DisplayObject* c = p->child(numbered(cfg_.close, item))) {
        c->setButtonMode(true);
        std::weak_ptr<DisplayObject> alive = level_.weak_from_this();
        c->on(EventType::Click, HandlerKey::named(this, "close"), [this, alive](Event& e) {
            if (!alive.expired()) onClose(e);
        });
    }
}

void Panels::onClose(Event& e) {
    if (!e.currentTarget) return;
    if (auto k = numberAfter(e.currentTarget->name(), cfg_.close, 1, 99)) close(*k);
}

void Panels::close(int item) {
    const PanelRule* r = rule(item);
    Clip* p = panel(item);
    if (!r || !p || open_ != item) return;
    showOphide(false);
    level_.stage().tween(p->shared_from_this(), {{Prop::X, cfg_.closed.x}, {Prop::Y, cfg_.closed.y}}, cfg_.seconds);
    hold_.drop();
    open_ = 0;
    blockers_.setPanelOpen(false);
    if (r->extra) r->extra();
    Tray& tray = hold_.tray();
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
        tray.remove(item);
    }
    hold_.fillnull();
}

}  // namespace engine
