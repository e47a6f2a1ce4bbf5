#pragma once

// The held item and the use of items on targets, for the levels built on a scene picture.
//
// A press on a tray icon makes its item the held one and lights the icon and its slot (an
// item that owns an examine panel opens the panel instead, while none is open). A press on
// a target clip `hitstobj` + N with an item held is a use attempt: every rule of the
// level's table is tested in order against the item held at the start of the attempt, and
// the hold ends afterwards whatever came of it.
//
// The level keeps a Hold as a member and its rules as a table of UseRule rows:
//
//   const engine::UseRule<level2> kRules[] = {
//       {.target = 1, .items = {13}, .effect = &level2::openPlace1, .done = 1,
//        .disposal = engine::Disposal::Removed, .interstitial = true},
//       ...
//   };
//   void hitobject(stage::Event& e) { hold.hitobject(e, [this](int item, int target) {
//       return engine::applyRules(*this, kRules, hold, item, target); }); }

#include <array>
#include <vector>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "levels/engine/Tray.hpp"
#include "stage/Clip.hpp"

namespace engine {

struct HoldConfig {
    std::string target = "hitstobj";  // levels 6 and 7: "hitobj"
    int targets = 10;
    stage::GlowFilter iconGlow{.color = stage::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
    stage::GlowFilter slotGlow{.color = stage::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};
    bool lightsSlot = true;  // level 5 lights the icon only
};

HoldConfig holdFor(int level);

class Hold {
public:
    Hold(Tray& tray, HoldConfig config);

    // Whether item n opens something instead of being held (an examine panel), and the
    // opening itself. Set by the level.
    std::function<bool(int)> opensInstead;
    std::function<void(int)> openInstead;
    // With nothing held, a target press runs only these (later levels); may be empty.
    std::function<void(int)> noItem;

    // The press on a tray icon.
    void selectfun(stage::Event& e);
    void select(int n);
    // Every slot and icon loses its highlight.
    void fillnull();
    // The press on a target: `judge(item, target)` tests the level's rules.
    void hitobject(stage::Event& e, const std::function<void(int, int)>& judge);
    // The held item leaves the tray.
    void freeobject();
    void stobjfixed(bool fix);
    void drop() { dummy_ = 0; }

    // `dummy` / `num`: the item held (0: none) and the icon pressed last.
    int dummy() const { return dummy_; }
    int num() const { return num_; }
    bool fix = false;
    const HoldConfig& config() const { return cfg_; }
    Tray& tray() { return tray_; }
    std::optional<int> targetOf(const std::string& name) const;

private:
    Tray& tray_;
    HoldConfig cfg_;
    int dummy_ = 0;
    int num_ = 0;
};

// What a rule does with the held item: removed from the tray; hidden with its slot kept
// taken; left in the tray; removed only once the row's `removeWhen` holds (else kept); or
// one counted use spent by the row's `countUse`, removed once that says the last is gone.
enum class Disposal { Removed, HiddenSlotKept, Kept, RemovedWhen, Counted };

// One row of a level's rule table. The level provides `bool& use(int)` for the done flags
// and `void interAdFun()` for the advert request.
template <class L>
struct UseRule {
    int target = 0;
    std::vector<int> items{};  // any one of them
    bool (*when)(const L&) = nullptr;
    void (*effect)(L&) = nullptr;
    int done = 0;  // `use` + done
    Disposal disposal = Disposal::Removed;
    bool interstitial = false;
    std::vector<int> alsoRemoves{};        // other items leaving the tray, before the held one
    bool (*removeWhen)(const L&) = nullptr;  // Disposal::RemovedWhen
    bool (*countUse)(L&) = nullptr;          // Disposal::Counted: true when no use is left
};

// Tests every row in order; returns how many matched.
template <class L, size_t N>
int applyRules(L& level, const UseRule<L> (&rules)[N], Hold& hold, int item, int target) {
    int matched = 0;
    for (const auto& r : rules) {
        if (r.target != target || item == 0) continue;
        bool listed = false;
        for (int i : r.items) listed = listed || i == item;
        if (!listed || (r.when && !r.when(level))) continue;
        ++matched;
        if (r.effect) r.effect(level);
        if (r.done) level.use(r.done) = true;
        for (int other : r.alsoRemoves) hold.tray().remove(other);
        switch (r.disposal) {
            case Disposal::Removed:
                hold.freeobject();
                break;
            case Disposal::RemovedWhen:
                if (r.removeWhen && r.removeWhen(level)) hold.freeobject();
                break;
            case Disposal::Counted:
                if (r.countUse && r.countUse(level)) hold.freeobject();
                break;
            case Disposal::HiddenSlotKept:
                if (stage::DisplayObject* icon = hold.tray().iconClip(item)) icon->setVisible(false);
                break;
            case Disposal::Kept:
                break;
        }
        if (r.interstitial) level.interAdFun();
    }
    return matched;
}

}  // namespace engine
