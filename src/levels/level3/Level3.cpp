/*
 * Runs level 3: item uses, pick-ups, zooming, the two axes and the closing sequence. `judge`
 * passes each use to the rule table, where a matching row's effect moves clips and hides the spent
 * target, and counted items are counted down. Rules, camera and tray share the level's `use`, `th`
 * and `open` flags, so a step in one place unlocks another. `frame1` does the wiring, and its
 * order matters. When the last socket is filled, `finalfun` zooms out and plays the ending.
 */
#include "levels/level3/Level3.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level3game {

namespace {

using engine::CountedUse;
using engine::Disposal;
using Rule = engine::UseRule<level3>;

// Reaches targets lying directly in `baseImage`. Those nested deeper, such as 2 and 22, are hidden
// by their full path.
void hideTarget(level3& l, int n) { l.showChild(engine::numbered("baseImage.hitstobj", n), false); }

void playPlace1(level3& l) {
    l.playFrom("baseImage.place1", 2);
    hideTarget(l, 1);
}
void place2To5(level3& l) {
    l.goTo("baseImage.place2", 5);
    l.showChild("baseImage.place2.hitstobj2", false);
}
void place3To2(level3& l) {
    l.goTo("baseImage.place3", 2);
    hideTarget(l, 3);
}
// Hides nothing itself: target 4 lies inside `rip2` on frame 18, and the jump moves on from there.
void rip2To19(level3& l) { l.goTo("baseImage.rip2", 19); }
void place5To2(level3& l) {
    l.goTo("baseImage.place5", 2);
    hideTarget(l, 5);
}
void rip2To12(level3& l) { l.goTo("baseImage.rip2", 12); }
void showGame(level3& l) {
    l.goTo("baseImage.puz3", 2);
    hideTarget(l, 7);
}

// Item 18 into the moonstone box: each stone lights one mark; the fourth opens the box.
void boxUse(level3& l) {
    CountedUse u = l.counted().use(18);
    // Read after `use`, so it is the number still missing. With four needed, the first stone
    // leaves 3 and lights `s1` (4 - 3), the next leave 2 and 1 for `s2` and `s3`, and the fourth
    // reports `UsedUp` instead.
    int left = l.counted().counter(18);
    if (u == CountedUse::CountedDown && left >= 1 && left <= 3)
        if (DisplayObject* m = l.find(engine::numbered("baseImage.place8.box.s", 4 - left))) m->setAlpha(1);
    if (u == CountedUse::UsedUp) {
        // The row for target 8 has no `.done`, since marking the target used at the first stone
        // would shut out the other three. The flag is therefore set here, and the item, which the
        // row keeps, is let go here too.
        l.use(8) = true;
        hideTarget(l, 8);
        l.goTo("baseImage.place8", 2);
        l.freeobject();
    }
}

// Item 16 into a socket of the door; the last one starts the closing sequence.
void socketUse(level3& l, int target, int socket) {
    // Each socket takes one piece and its row marks it done, so the three may be filled in any
    // order. The count tells which one is last.
    CountedUse u = l.counted().use(16);
    hideTarget(l, target);
    l.goTo(engine::numbered("baseImage.ck", socket), 2);
    if (u == CountedUse::UsedUp) {
        // Raised before the sequence starts, so that no click interferes with the zoom-out.
        l.blockers().showStop(true);
        l.finalfun();
        l.freeobject();
    }
}
void socket1(level3& l) { socketUse(l, 9, 1); }
void socket2(level3& l) { socketUse(l, 10, 2); }
void socket3(level3& l) { socketUse(l, 11, 3); }

// Item 15 shown to a bat wakes it; its flag is set first, so the fourth bat's use frees it.
void wakeBat(level3& l, int use, int bat) {
    l.use(use) = true;
    l.goTo(engine::numbered("baseImage.place2.bat", bat), 2);
    // The bats can be woken in any order. Item 15 serves all four and is let go when the last of
    // these flags is set.
    if (l.use(12) && l.use(14) && l.use(16) && l.use(18)) l.freeobject();
}
void wake1(level3& l) { wakeBat(l, 12, 1); }
void wake2(level3& l) { wakeBat(l, 14, 2); }
void wake3(level3& l) { wakeBat(l, 16, 3); }
void wake4(level3& l) { wakeBat(l, 18, 4); }

// Item 17 fed to an awake bat.
void feedBat(level3& l, int bat) {
    // Four are needed and there are four bats, so the item lasts until the last bat is fed.
    if (l.counted().use(17) == CountedUse::UsedUp) l.freeobject();
    l.goTo(engine::numbered("baseImage.place2.bat", bat), 3);
}
void feed1(level3& l) { feedBat(l, 1); }
void feed2(level3& l) { feedBat(l, 2); }
void feed3(level3& l) { feedBat(l, 3); }
void feed4(level3& l) { feedBat(l, 4); }

void lightGhost(level3& l) {
    l.playFrom("baseImage.rip3", 36);
    // The row removes item 19, the one used. Item 4, whose examine clip `tinderOpen` tests, is
    // spent as well and has to be removed by hand.
    l.tray().remove(4);
}
void openBook(level3& l) {
    l.goTo("panel1.objj", 2);
    l.showChild("panel1.hitstobj22", false);
}

bool axeTaken(const level3& l) { return l.open6; }
bool stonesReady(const level3& l) { return l.whole(18); }
bool berriesReady(const level3& l) { return l.whole(17); }
// `use(20)` is set by the row of target 20, so the sockets refuse item 16 until `lightGhost` has
// had its turn.
bool crystalsReady(const level3& l) { return l.whole(16) && l.use(20); }
bool tinderOpen(const level3& l) { return l.frameOf("storagedevice.stobj4.obj4") == 2; }

// Item on target: tested in this order, every row on its own.
// clang-format off
const Rule kRules[] = {
    {.target = 1,  .items = {14}, .effect = playPlace1, .done = 1,  .disposal = Disposal::Removed, .interstitial = true},
    {.target = 2,  .items = {9},  .effect = place2To5,  .done = 2,  .disposal = Disposal::Removed},
    {.target = 3,  .items = {6},  .when = axeTaken, .effect = place3To2, .done = 3, .disposal = Disposal::Removed, .interstitial = true},
    {.target = 4,  .items = {13}, .effect = rip2To19,   .done = 4,  .disposal = Disposal::Removed, .interstitial = true},
    {.target = 5,  .items = {8},  .effect = place5To2,  .done = 5,  .disposal = Disposal::Removed},
    {.target = 6,  .items = {12}, .effect = rip2To12,   .done = 6,  .disposal = Disposal::Removed},
    {.target = 7,  .items = {10}, .effect = showGame,   .done = 7,  .disposal = Disposal::Removed, .interstitial = true},
    {.target = 8,  .items = {18}, .when = stonesReady,   .effect = boxUse,  .disposal = Disposal::Kept},
    {.target = 9,  .items = {16}, .when = crystalsReady, .effect = socket1, .done = 9,  .disposal = Disposal::Kept},
    {.target = 10, .items = {16}, .when = crystalsReady, .effect = socket2, .done = 10, .disposal = Disposal::Kept},
    {.target = 11, .items = {16}, .when = crystalsReady, .effect = socket3, .done = 11, .disposal = Disposal::Kept},
    {.target = 12, .items = {15}, .effect = wake1, .done = 12, .disposal = Disposal::HiddenSlotKept},
    {.target = 13, .items = {17}, .when = berriesReady, .effect = feed1, .done = 13, .disposal = Disposal::Kept},
    {.target = 14, .items = {15}, .effect = wake2, .done = 14, .disposal = Disposal::HiddenSlotKept},
    {.target = 15, .items = {17}, .when = berriesReady, .effect = feed2, .done = 15, .disposal = Disposal::Kept},
    {.target = 16, .items = {15}, .effect = wake3, .done = 16, .disposal = Disposal::HiddenSlotKept},
    {.target = 17, .items = {17}, .when = berriesReady, .effect = feed3, .done = 17, .disposal = Disposal::Kept},
    {.target = 18, .items = {15}, .effect = wake4, .done = 18, .disposal = Disposal::HiddenSlotKept},
    {.target = 19, .items = {17}, .when = berriesReady, .effect = feed4, .done = 19, .disposal = Disposal::Kept},
    {.target = 20, .items = {19}, .when = tinderOpen, .effect = lightGhost, .done = 20, .disposal = Disposal::Removed, .interstitial = true},
    {.target = 22, .items = {5},  .effect = openBook, .done = 22, .disposal = Disposal::Removed},
};
// clang-format on

engine::CameraConfig cameraConfig() {
    engine::CameraConfig c;
    c.zones = kZones;
    c.hiddenAtZoom = kZones;
    c.defaultScale = 10;
    // Zones 1 to 5 have no entry and take the default of 10; zone 10, for example, zooms by 2.5
    // instead.
    c.scales = {{6, 7}, {7, 7}, {8, 9}, {9, 8}, {10, 2.5}, {11, 3}, {12, 3}, {13, 8}, {14, 4}};
    return c;
}

}  // namespace

// Starts at the parent and returns the nearest level, or null if the clip is not under one.
level3* levelOf(const DisplayObject& clip) {
    for (Clip* p = clip.parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<level3*>(p)) return l;
    return nullptr;
}

engine::LevelSettings level3::settings() {
    auto s = engine::settingsFor(3);
    s.takenFlags = kTakenFlags;
    s.hold.targets = kTargets;
    // Closing panel 1 gives up item 1 once item 8 has been taken from it, and panel 2 does the
    // same with items 2 and 12. The guard returns a reference so that the flag can be set as well
    // as read, which makes the removal happen once.
    s.panels.rules = {
        {.panel = 1, .item = 1, .yieldTaken = [this] { return th(8); }, .guard = [this]() -> bool& { return fr1; }},
        {.panel = 2, .item = 2, .yieldTaken = [this] { return th(12); }, .guard = [this]() -> bool& { return fr2; }},
        {.panel = 3, .item = 3},
        {.panel = 4, .item = 4},
    };
    auto c = cameraConfig();
    // An axe counts as held from its pick-up until its second flag is set. `fun1` repeats these
    // two conditions, so they must be changed together.
    c.tools = {{"axe1", [this] { return open6 && !open8; }}, {"axe2", [this] { return open7 && !open9; }}};
    c.zonesBack = [this] { fun1(); };
    s.cameras = {c};
    return s;
}

level3::level3(std::shared_ptr<engine::Services> services)
    : Level(std::move(services), settings()),
      counted_(tray(), {{.item = 16, .need = 3, .flagPrefix = "g"},
                        {.item = 17, .need = 4, .flagPrefix = "gg"},
                        {.item = 18, .need = 4, .flagPrefix = "ggg"}}) {
    // Sends counted items through this class's `addstorage`, with its checks, rather than straight
    // to the base.
    counted_.addstorage = [this](int n) { return addstorage(n); };
    // Presses go through the darkness to what lies beneath, from every start on.
    start().every = [this] {
        for (const char* dark : {"black1", "baseImage.black2", "baseImage.black3"})
            if (DisplayObject* d = find(dark)) d->setPointerIgnored(true);
    };
}

void level3::constructed() {
    frameScript(1, [this] { frame1(); });
}

void level3::frame1() {
    stop();
    // Both icons start hidden; the `takeAxe` methods and `fun1` show them later.
    showNumbered("axe", {1, 2}, false);
    showChild("back_btn", false);
    // Relies on `start().every`, which the constructor has already filled in.
    start().schedule();
    wireBackButton();
    tray().wireArrows();
    // Target 22 lies in `panel1`, outside the scene picture, and is offered separately here.
    offerTarget(find("panel1.hitstobj22"));
    // Read before any zone can zoom, so the overview is never taken mid-zoom.
    camera().recordOverview();
    wireZones();
}

// Each counted item has its own press handler; other numbers are ignored.
void level3::offerPiece(int item, DisplayObject* piece) {
    switch (item) {
        case 16: counted_.offer(16, piece, this, &level3::addfun1); break;
        case 17: counted_.offer(17, piece, this, &level3::addfun2); break;
        case 18: counted_.offer(18, piece, this, &level3::addfun3); break;
        default: break;
    }
}

// ---- tray ----

bool level3::addstorage(int n) {
    // Refuses a number whose slot is already kept by the counter, so further pieces of a counted
    // item take no second slot, and a number without an icon.
    if (counted_.keepsSlot(n) || !tray().iconClip(n)) return false;
    return Level::addstorage(n);
}

void level3::freefun1() {
    // Item 3 goes once `open2` is set, and `fr3` turns repeated calls into no-ops.
    if (!open2 || fr3) return;
    fr3 = true;
    tray().remove(3);
}

// Marks item 13 as taken before adding it to the tray, then has the tray laid out again.
void level3::handOver13() {
    th(13) = true;
    addstorage(13);
    tray().move_inv();
}

// ---- rules ----

void level3::judge(int item, int target) { engine::applyRules(*this, kRules, hold(), item, target); }

// ---- camera ----

void level3::fun1() {
    for (auto [icon, held] : {std::pair{"axe1", open6 && !open8}, std::pair{"axe2", open7 && !open9}})
        if (held)
            if (Clip* a = clip(icon)) {
                // The icon goes back to its first frame before it is shown.
                a->gotoAndStop(1);
                a->setVisible(true);
            }
    // Shows every zone first, so the two exceptions must follow: zone 5 stays off once the first
    // axe is taken, and zone 13 once item 15 is.
    for (int z = 1; z <= kZones; ++z) showChild(engine::numbered("hit", z), true);
    if (open6) showChild("hit5", false);
    if (th(15)) showChild("hit13", false);
}

// The zoom-out for leaving `place3`: its clip plays on from frame 25 before the zones come back,
// with the blocker shown meanwhile.
void level3::backfunction() {
    camera().zoomOut({.before = {},
                     .after =
                         [this] {
                             playFrom("baseImage.place3", 25);
                             fun1();
                         },
                     .showsBlocker = true});
}

// The plain zoom-out, with nothing to play before the zones return.
void level3::backfunction1() {
    camera().zoomOut({.before = {}, .after = [this] { fun1(); }});
}

void level3::takeAxe1(Event&) {
    // Works while zoomed in and once: a second press finds `open6` set and returns. The same flag
    // lets item 6 be used on target 3.
    if (!camera().zoomvar() || open6) return;
    showChild("baseImage.axe11", false);
    open6 = true;
    showChild("axe1", true);
}

// Same pattern as `takeAxe1`, but with `open7` and a pick-up that lies inside `rip2`.
void level3::takeAxe2(Event&) {
    if (!camera().zoomvar() || open7) return;
    showChild("baseImage.rip2.axe21", false);
    open7 = true;
    showChild("axe2", true);
}

// ---- closing sequence and end ----

void level3::finalfun() {
    // Back to the overview; the camera's own state stays as it is.
    camera().tweenOut([this] {
        // Runs from the zoom-out's callback, so the sockets change in the full view. The last part
        // of `place3`, from frame 41, follows a second later.
        for (int k = 1; k <= 3; ++k) goTo(engine::numbered("baseImage.ck", k), 3);
        interAdFun();
        setTimeout(1000, [this] { playFrom("baseImage.place3", 41); });
    });
}

void level3::endStep() {
    // Further clicks after the level end has started are ignored.
    if (levelEnd().started()) return;
    levelEnd().endStep();
}

}  // namespace level3game
