/*
 * Connects the engine's camera, tray and panels to the level's own bow game, key row and rule
 * table. Frame 1 records the overview and schedules the start, which sets the bats going; the
 * scene picture, once shown, hides its late pieces and creates the key row. Item uses go through
 * the rule table, while pick-ups are followed up from the taken flags. The fr flags keep one-time
 * steps from running twice.
 */
#include "levels/level5/Level5.hpp"

#include "levels/engine/Names.hpp"
#include "levels/level5/Rules.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level5game {

namespace {

constexpr const char* kPicture = "baseImage";

engine::CameraConfig cameraConfig() {
    engine::CameraConfig c;
    c.picture = kPicture;
    c.zones = kZones;
    c.hiddenAtZoom = kZones;
    c.viewW = kViewW;
    c.viewH = kViewH;
    c.zoomInSeconds = 0.7;
    c.settleMs = 1000;
    c.zoomOutSeconds = 0.5;
    c.defaultScale = 3;
    // Each pair is a zone and its scale: zone 1 enlarges 5 times, zones 2 and 3 15 times.
    c.scales = {{1, 5}, {2, 15}, {3, 15}, {4, 10}, {5, 7}, {6, 8}, {7, 8}, {8, 12}, {9, 12}, {10, 12}};
    return c;
}

}  // namespace

engine::LevelSettings level5::settings() {
    auto s = engine::settingsFor(5);
    s.takenFlags = kTakenFlags;
    s.hold.targets = kTargets;
    // Items 2, 3 and 13 each wait for what their panel yields: 9 and 10 for item 2, 7 for item 3,
    // 14 for item 13. Item 1 has no such condition here; solving the key row removes it through
    // freefun1(). Each guard returns a reference to the level's own flag, so it can be set as well
    // as read.
    s.panels.rules = {
        {.panel = 1, .item = 1},
        {.panel = 2,
         .item = 2,
         .yieldTaken = [this] { return th(9) && th(10); },
         .guard = [this]() -> bool& { return fr2; },
         // The icon's casket shows its frame 3 again, so it drops what has been taken.
         .extra =
             [this] {
                 // The detour through frame 2 makes the clip enter frame 3 anew, which runs the
                 // script that hides the taken copies.
                 if (frameOf("storagedevice.stobj2.obj2") == 3) {
                     goTo("storagedevice.stobj2.obj2", 2);
                     goTo("storagedevice.stobj2.obj2", 3);
                 }
             }},
        {.panel = 3,
         .item = 3,
         .yieldTaken = [this] { return th(7); },
         .guard = [this]() -> bool& { return fr1; },
         .onRemoval = [this] { showChild("baseImage.hitstobj6", true); }},
        {.panel = 4, .item = 13, .yieldTaken = [this] { return th(14); }, .guard = [this]() -> bool& { return fr9; }},
    };
    auto c = cameraConfig();
    c.beforeZoom = [this](int zone) { beforeZoom(zone); };
    c.zonesBack = [this] { fun1(); };
    s.cameras = {c};
    return s;
}

// Bat n is recorded in open(n + 15), so bat 1 sets open16 and bat 6 sets open21. The bow game is
// only hooked to the start here; frame1() schedules it.
level5::level5(std::shared_ptr<engine::Services> services)
    : Level(std::move(services), settings()),
      bow_(*this, {.offer = [this](DisplayObject* o) { offerItem(o); }, .batDown = [this](int n) { open(n + 15) = true; }}) {
    start().once = [this] { bow_.start(); };
}

void level5::constructed() {
    frameScript(1, [this] { frame1(); });
}

void level5::frame1() {
    stop();
    // Zone 10 stays closed until item 7 is used on target 6.
    showChild("hit10", false);
    showChild("back_btn", false);
    // The overview scale is read before any zone can take a press, so an early press can
    // never make a moving picture the overview.
    camera().recordOverview();
    start().schedule();
    wireBackButton();
    tray().wireArrows();
    wireZones();
    offerTarget(find("panel3.hitstobj4"));
}

void level5::pictureShown(Clip& pic) {
    pic.stop();
    // The bow and its twin appear when their items are used, `vam.v` at the bow game's closing
    // look.
    for (const char* hidden : {"vill", "vill1", "vam.v"})
        if (DisplayObject* o = pic.find(hidden)) o->setVisible(false);
    offerItem(pic.child("thing1"));
    for (int n : {1, 2, 3, 6, 11, 12}) offerTarget(pic.child(engine::numbered("hitstobj", n)));
    offerTarget(pic.find("vill.hitstobj7"));
    // The key handlers point into this KeyRow, so a repeated frame 1 must not replace it or lose
    // its progress.
    if (!keys_) {
        keys_.emplace(pic, KeyRowHooks{.firstKeyReady = [this] { return frameOf("storagedevice.stobj1.obj1") == 2; },
                                       .zoomOut = [this] { backfunction1(); },
                                       .removeItem1 = [this] { freefun1(); }});
        keys_->wire();
    }
}

// ---- camera ----

void level5::beforeZoom(int zone) {
    // open20 is also bat 5's flag, and the rule for items 15 to 18 reads it. From the first zoom
    // into zone 10 those pieces are therefore accepted even while bat 5 still flies.
    if (zone == 10) open(20) = true;
    // Hidden at every zoom-in: a back button left from an earlier settle must not start a
    // zoom-out under the blocker of this one.
    showChild("back_btn", false);
}

void level5::fun1() {
    for (int z = 1; z <= 9; ++z) showChild(engine::numbered("hit", z), true);
    if (use(7)) showChild("hit10", true);
}

void level5::backfunction1() {
    camera().zoomOut({.before = {},
                      .after =
                          [this] {
                              // From frame 15 the first chest plays the stretch kept for the
                              // solved key row, started only after the zoom-out so that it is seen
                              // in the overview.
                              playFrom("baseImage.place1", 15);
                              fun1();
                          },
                      .showsBlocker = false,
                      .cancelsSettle = true});
}

// ---- items ----

void level5::freefun1() {
    if (fr4) return;
    fr4 = true;
    tray().remove(1);
}

void level5::judge(int item, int target) { applyLevel5Rules(*this, item, target); }

// The item number is ignored: the taken flags tell what has happened, and fr5 and fr6 let each
// effect run once although the flags stay set.
void level5::pickUpEffects(int) {
    if (th(5) && !fr5) {
        fr5 = true;
        showChild("baseImage.vill", false);
    }
    if (th(8) && !fr6) {
        fr6 = true;
        tray().remove(10);
        bow_.fangTaken();
    }
}

// ---- the exit ----

void level5::exitPressed(Clip& exit) {
    // The exit clip loops through the frame that arms its handle, so the handler is removed and
    // the loop stopped; otherwise a later pass would arm it again.
    if (DisplayObject* hit = exit.child("hit")) hit->off(EventType::Press, exitKey(exit));
    exit.stop();
    if (DisplayObject* blo = exit.child("blo")) blo->setVisible(true);
    // Without a parent the pointer stays empty and the timer does nothing. Frame 6 of the door is
    // the one that ends the level.
    std::weak_ptr<DisplayObject> door = exit.parent() ? exit.parent()->weak_from_this() : std::weak_ptr<DisplayObject>{};
    exit.setTimeout(300, [door] {
        if (auto d = std::dynamic_pointer_cast<Clip>(door.lock())) d->gotoAndStop(6);
    });
}

}  // namespace level5game
