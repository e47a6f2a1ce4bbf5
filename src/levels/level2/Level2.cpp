/*
 * Drives level 2: which item works on which target, what each use changes in the picture, and how
 * the camera enters and leaves its zones. settings() hands the engine its panel rules and camera
 * hooks, and frame1() then wires the level. judge() runs a use through kRules, whose effects move
 * clips and hide used zones. Progress is shared through flags: open1 for the axe, open10 for the
 * stairs, and the fr flags, which guard steps that must happen once.
 */
#include "levels/level2/Level2.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level2game {

namespace {

using engine::Disposal;
using Rule = engine::UseRule<level2>;

void openPlace1(level2& l) {
    l.goTo("baseImage.place1", 2);
    l.showChild("baseImage.hitstobj1", false);
}
void openHead(level2& l) {
    l.goTo("baseImage.place2.head", 2);
    l.showChild("baseImage.hitstobj2", false);
}
void stepPanel5(level2& l) { l.goTo("panel5.objj", l.frameOf("panel5.objj") + 1); }
void openPanel6(level2& l) {
    l.goTo("panel6.objj", 2);
    l.showChild("panel6.hitstobj4", false);
}
void openStairZones(level2& l) {
    for (int z : {4, 5, 6}) l.showChild(engine::numbered("hit", z), true);
    l.goTo("baseImage.place5", 2);
    l.showChild("baseImage.hitstobj5", false);
}
void stepPlace6(level2& l) {
    // From frame 1, the first of items 15 and 16 leads to frame 2 and the zone stays; the second
    // leads to 3 and the zone is hidden.
    l.goTo("baseImage.place6", l.frameOf("baseImage.place6") + 1);
    if (l.frameOf("baseImage.place6") >= 3) l.showChild("baseImage.hitstobj6", false);
}
// Item 11 is needed twice. Here its icon is only hidden and its rule keeps the slot; the rule for
// target 9 removes it.
void hideEleven(level2& l) {
    l.showChild("storagedevice.stobj11", false);
    l.goTo("baseImage.vampire", 7);
}
void vampireTo8(level2& l) { l.goTo("baseImage.vampire", 8); }
void vamTo31(level2& l) { l.goTo("baseImage.vampire.vam", 31); }
void vamTo32(level2& l) { l.goTo("baseImage.vampire.vam", 32); }

// Conditions for targets 5, 7 and 9: item 8 works after backfunction() has set open10, while item
// 11 needs th(10) on target 7 and th(18) on target 9.
bool stairsDone(const level2& l) { return l.open10; }
bool tenTaken(const level2& l) { return l.th(10); }
bool eighteenTaken(const level2& l) { return l.th(18); }

// Item on target: tested in this order, every row on its own.
// clang-format off
const Rule kRules[] = {
    {.target = 1,  .items = {13},     .effect = openPlace1,     .done = 1,  .disposal = Disposal::Removed,        .interstitial = true},
    {.target = 2,  .items = {14},     .effect = openHead,       .done = 2,  .disposal = Disposal::Removed,        .interstitial = false},
    {.target = 3,  .items = {9, 17},  .effect = stepPanel5,     .done = 3,  .disposal = Disposal::Removed,        .interstitial = true},
    {.target = 4,  .items = {12},     .effect = openPanel6,     .done = 4,  .disposal = Disposal::Removed,        .interstitial = false},
    {.target = 5,  .items = {8},      .when = stairsDone,   .effect = openStairZones, .done = 5, .disposal = Disposal::Removed, .interstitial = true},
    {.target = 6,  .items = {15, 16}, .effect = stepPlace6,     .done = 6,  .disposal = Disposal::Removed,        .interstitial = false},
    {.target = 7,  .items = {11},     .when = tenTaken,     .effect = hideEleven,     .done = 7, .disposal = Disposal::HiddenSlotKept, .interstitial = true},
    {.target = 8,  .items = {10, 18}, .effect = vampireTo8,     .done = 8,  .disposal = Disposal::Removed,        .interstitial = false},
    {.target = 9,  .items = {11},     .when = eighteenTaken, .effect = vamTo31,       .done = 9, .disposal = Disposal::Removed,        .interstitial = false},
    {.target = 10, .items = {10, 18}, .effect = vamTo32,        .done = 10, .disposal = Disposal::Removed,        .interstitial = true},
};
// clang-format on

engine::CameraConfig cameraConfig() {
    engine::CameraConfig c;
    c.zones = kZones;
    c.hiddenAtZoom = 11;
    c.defaultScale = 4;
    c.scales = {{3, 9}, {4, 9}, {13, 20}, {12, 22}};
    c.anchors = {{13, "hit14"}, {12, "hit15"}};
    return c;
}

}  // namespace

engine::LevelSettings level2::settings() {
    auto s = engine::settingsFor(2);
    s.takenFlags = kTakenFlags;
    // Panel K belongs to item K; panels 1 to 3 yield nothing.
    auto closeRule = [&s](int k, std::function<bool()> yield, std::function<bool&()> guard) {
        engine::PanelRule* r = s.panels.row(k);
        r->yieldTaken = std::move(yield);
        r->guard = std::move(guard);
        return r;
    };
    // Each guard returns a reference, so its caller works on the level's own flag and not on a
    // copy. Both lambdas read the level when called, not when the settings are built.
    closeRule(4, [this] { return th(8); }, [this]() -> bool& { return fr1; });
    closeRule(5, [this] { return th(18); }, [this]() -> bool& { return fr2; });
    // Back through frame 1, so the icon's frame-5 script hides what is taken now.
    closeRule(6, [this] { return th(3) && th(11); }, [this]() -> bool& { return fr14; })->extra = [this] {
        if (frameOf("panel6.objj") == 5) {
            goTo("storagedevice.stobj6.obj6", 1);
            goTo("storagedevice.stobj6.obj6", 5);
        }
    };
    closeRule(7, [this] { return th(12); }, [this]() -> bool& { return fr5; });
    auto c = cameraConfig();
    c.tools = {{"axee", [this] { return open1; }}};
    c.beforeZoom = [this](int zone) {
        if (zone == 12) showChild("hit12", false);
    };
    c.settleExtras = [this](int zone) { settleExtras(zone); };
    c.zonesBack = [this] { fun1(); };
    s.cameras = {c};
    return s;
}

level2::level2(std::shared_ptr<engine::Services> services) : Level(std::move(services), settings()) {}

void level2::constructed() {
    frameScript(1, [this] { frame1(); });
}

void level2::frame1() {
    stop();
    showChild("axee", false);
    showChild("back_btn", false);
    start().schedule();
    wireBackButton();
    tray().wireArrows();
    // Zones 4 to 6 stay hidden until item 8 is used on target 5; zones 12 and 13 are shown later
    // by settleExtras().
    showNumbered("hit", {12, 13, 14, 15, 4, 5, 6}, false);
    // Read before any zone can zoom, so the overview is never taken mid-zoom.
    camera().recordOverview();
    wireZones();
}

// ---- rules ----

void level2::judge(int item, int target) { engine::applyRules(*this, kRules, hold(), item, target); }

void level2::pickUpEffects(int) {
    // The tests go by flags, not by the item passed. Without fr10, each later pick-up would send
    // the vampire back to frame 6 even after a use had moved it to 7 or 8.
    if (th(1) && !fr10) {
        fr10 = true;
        goTo("baseImage.vampire", 6);
    }
    if (th(10) && !fr13) {
        fr13 = true;
        goTo("panel5.objj", 2);
    }
}

// The guard is the caller's own flag, taken by reference, so a second call with the same guard
// does nothing.
void level2::consume(int item, bool& guard) {
    if (guard) return;
    guard = true;
    tray().remove(item);
    hold().fix = true;
}

// While the axe is not taken the guard stays false, so a later call can still remove item 1.
void level2::freefun1() {
    if (open1) consume(1, fr7);
}
// The numbers do not match: freefun2() takes item 3 and freefun3() item 2.
void level2::freefun2() { consume(3, fr8); }
void level2::freefun3() { consume(2, fr9); }

// ---- camera ----

void level2::settleExtras(int zone) {
    if (zone == 9 && !open2) showChild("hit12", true);
    if (zone == 8) {
        showChild("hit12", false);
        showChild("hit13", true);
    }
    if (zone == 13) showChild("hit13", false);
    if (zone == 12) showChild("hit12", false);
    // Until backfunction() sets open10, each arrival at zone 2 or 7 shows the stop blocker and
    // plays both stairs from frame 2.
    if ((zone == 2 || zone == 7) && !open10) {
        blockers().showStop(true);
        for (const char* stair : {"baseImage.step1", "baseImage.step2"})
            if (Clip* c = clip(stair)) c->gotoAndPlay(2);
    }
    if (zone == 5 && !fr11) {
        fr11 = true;
        if (Clip* gh = clip("baseImage.vampire.gh")) gh->gotoAndPlay(2);
    }
}

void level2::fun1() {
    if (Clip* a = clip("axee")) a->gotoAndStop(1);
    for (int z = 1; z <= 11; ++z) showChild(engine::numbered("hit", z), true);
    // Must follow the loop, which has just shown zones 4 to 6 as well; they stay hidden until
    // use(5) holds.
    if (!use(5))
        for (int z : {4, 5, 6}) showChild(engine::numbered("hit", z), false);
}

void level2::backfunction() {
    camera().zoomOut({.before =
                         [this] {
                             if (open1) showChild("axee", true);
                             // Of the back functions only this one sets open10, which ends the
                             // stair run and lets item 8 work on target 5.
                             open10 = true;
                         },
                     .after = [this] { fun1(); }});
}

void level2::backfunction1() {
    camera().zoomOut({.before =
                         [this] {
                             if (open1) showChild("axee", true);
                         },
                     .after = [this] { fun1(); }});
}

void level2::backfunction3() {
    camera().zoomOut({.before = [this] { showChild("axee", true); }, .after = {}});
}

void level2::takeAxe(Event&) {
    // Nothing is taken while zoomvar() is false. Once set, open1 brings axee back after a zoom and
    // lets freefun1() remove item 1.
    if (!camera().zoomvar()) return;
    showChild("baseImage.axe", false);
    open1 = true;
    showChild("axee", true);
    if (Clip* a = clip("axee")) a->gotoAndStop(1);
}

// ---- end ----

void level2::endStep() {
    // A repeated call stops here, before it can show the stop blocker again.
    if (levelEnd().started()) return;
    showChild("baseImage.thamana.da", false);
    blockers().showStop(true);
    levelEnd().endStep();
}

}  // namespace level2game
