#include "levels/engine/Items.hpp"

#include "levels/engine/Names.hpp"

using namespace stage;

namespace engine {

HoldConfig holdFor(int level) {
    // The highest target number of each level; level 1's items judge themselves.
    static const int kTargets[] = {0, 0, 10, 22, 16, 13, 10, 21};
    HoldConfig c;
    c.targets = level >= 1 && level <= 7 ? kTargets[level] : 10;
    if (level >= 6) {
        c.target = "hitobj";
        // Drawn at "alpha 7", which a glow takes as full.
        c.iconGlow = GlowFilter{.color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 7, .blurY = 7, .strength = 7, .quality = 7};
        c.slotGlow = c.iconGlow;
    }
    c.lightsSlot = level != 5;
    return c;
}

Hold::Hold(Tray& tray, HoldConfig config) : tray_(tray), cfg_(std::move(config)) {}

std::optional<int> Hold::targetOf(const std::string& name) const {
    return numberAfter(name, cfg_.target, 1, cfg_.targets);
}

void Hold::fillnull() {
    for (int k = 1; k <= kSlots; ++k)
        if (DisplayObject* s = tray_.slotClip(k)) s->clearFilters();
    for (int n = 1; n <= tray_.config().items; ++n)
        if (DisplayObject* i = tray_.iconClip(n)) i->clearFilters();
}

void Hold::selectfun(Event& e) {
    if (!e.currentTarget) return;
    auto n = numberAfter(e.currentTarget->name(), tray_.config().icon, 1, tray_.config().items);
    if (n) select(*n);
}

void Hold::select(int n) {
    // An icon of an item not in the tray rests out of reach; should one be pressed anyway,
    // it is not an item the player has.
    if (!tray_.holds(n)) return;
    fillnull();
    dummy_ = 0;
    if (DisplayObject* icon = tray_.iconClip(n)) icon->setFilters({cfg_.iconGlow});
    if (cfg_.lightsSlot)
        if (DisplayObject* s = tray_.slotClip(tray_.slotOf(n))) s->setFilters({cfg_.slotGlow});
    num_ = n;
    dummy_ = n;
    if (opensInstead && opensInstead(n) && openInstead) openInstead(n);
}

void Hold::hitobject(Event& e, const std::function<void(int, int)>& judge) {
    if (!e.currentTarget) return;
    auto target = targetOf(e.currentTarget->name());
    if (dummy_ == 0) {
        if (target && noItem) noItem(*target);
        return;
    }
    fix = false;
    int item = dummy_;
    if (target && judge) judge(item, *target);
    stobjfixed(fix);
}

void Hold::freeobject() {
    tray_.remove(num_);
    fix = true;
}

void Hold::stobjfixed(bool) {
    fillnull();
    dummy_ = 0;
}

}  // namespace engine
