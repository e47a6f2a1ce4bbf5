/*
 * Runs level 4 as two rooms, the hall with its zoomable picture and the bat room, each set up by a
 * frame script whenever its frame is entered. Clips are looked up again on each entry, while
 * progress stays in the level's flags, which the room scripts use to put clips back into their
 * reached state. The constructor connects the tray, the camera, the panels and the aim game
 * through callbacks, and item uses go to the rule table. Delayed steps first check that the
 * picture they began with is still the current one.
 */
#include "levels/level4/Level4.hpp"

#include <vector>

#include "levels/engine/Names.hpp"
#include "levels/level4/Rules.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level4game {

namespace {

constexpr const char* kPicture = "baseImage";
constexpr double kBounceSeconds = 0.5;
constexpr double kBounceTurnMs = 300;
constexpr double kShakeStepMs = 100;
// A distance at scale 1; setShake divides it by the picture's scale, so the jolt looks equally
// large at any zoom.
constexpr double kShake = 20;

engine::CameraConfig cameraConfig() {
    engine::CameraConfig c;
    c.picture = kPicture;
    c.zones = kZones;
    c.hiddenAtZoom = kZones;
    c.viewW = 1147;
    c.viewH = 659;
    c.zoomInSeconds = 1;
    c.settleMs = 1000;
    c.zoomOutSeconds = 0.5;
    c.defaultScale = 5;
    c.scales = {{1, 4}, {2, 4}, {3, 6}, {4, 6}, {5, 2}, {6, 2}, {7, 5}, {8, 5}, {9, 5}, {11, 5}, {10, 10}};
    return c;
}

}  // namespace

// Called to make the argument for the base constructor, before this class's own members exist. The
// lambdas may capture `this` for later, but reading a flag directly in here would read it
// uninitialised.
engine::LevelSettings level4::settings() {
    auto s = engine::settingsFor(4);
    s.takenFlags = kTakenFlags;
    s.hold.targets = kTargets;
    s.panels.rules = {
        {.panel = 1, .item = 1, .yieldTaken = [this] { return th(20); }, .guard = [this]() -> bool& { return fr1; }},
        {.panel = 2, .item = 2, .yieldTaken = [this] { return th(18); }, .guard = [this]() -> bool& { return fr2; }},
        {.panel = 3, .item = 24},
    };
    auto c = cameraConfig();
    c.beforeZoom = [this](int zone) { beforeZoom(zone); };
    c.settleExtras = [this](int zone) { settleExtras(zone); };
    c.zonesBack = [this] { fun1(); };
    s.cameras = {c};
    return s;
}

level4::level4(std::shared_ptr<engine::Services> services)
    : Level(std::move(services), settings()),
      aim_({.clip = [this](const char* name) { return clip(name); },
            .won =
                [this] {
                    tray().remove(22);
                    // Makes batRoom() place the bats on their final frame at later visits and lets
                    // the button of `thamana` go on to its second stage.
                    open5 = true;
                    fillnull();
                }}) {
    // Items 1, 2 and 24 open their panels and item 22 starts the aim game in the bat room,
    // while no panel is open and no game runs; anywhere else they are only held.
    hold().opensInstead = [this](int n) {
        if (busy()) return false;
        // Testing for the aim as well keeps item 22 an ordinary held item where there is nothing
        // to aim with.
        if (n == 22) return !inHall() && clip("aimtarget") != nullptr;
        return panels().owns(n);
    };
    hold().openInstead = [this](int n) {
        if (n != 22) {
            panels().open(n);
            return;
        }
        // The item is let go before the game starts, since from here on the aim follows the
        // pointer. Its icon is hidden only if the game really began.
        hold().drop();
        if (aim_.start(stage().pointer()))
            if (DisplayObject* icon = tray().iconClip(22)) icon->setVisible(false);
    };
    hold().noItem = [this](int target) { noItem(target); };
    start().once = [this] { camera().recordOverview(); };
}

void level4::constructed() {
    frameScript("bg1", [this] { hall(); });
    frameScript("bg2", [this] { batRoom(); });
}

// ---- rooms ----

void level4::hall() {
    stop();
    // The picture has put itself back already; a ghost that has come out stays.
    if (!open7) showChild("baseImage.ghost", false);
    showChild("back_btn", false);
    showChild("hit11", false);
    shake_ = 0;
    // The stored places belong to the children of an earlier picture, so they must not be applied
    // to this one.
    shakeBase_.clear();
    start().schedule();
    if (DisplayObject* b = child("back_btn")) {
        b->setButtonMode(true);
        b->on(EventType::Press, this, &level4::backToOverview);
    }
    tray().wireArrows();
    wireZones();
}

void level4::batRoom() {
    stop();
    if (DisplayObject* t = child("thing22")) {
        offerItem(t);
        if (th(22)) t->setVisible(false);
    }
    if (DisplayObject* b = child("back_btn1")) {
        b->setButtonMode(true);
        b->on(EventType::Press, this, &level4::backfun1);
    }
    // The room's clips start afresh at each entry, so a finished game has to be shown again: all
    // four bats go straight to the down frame.
    if (open5)
        for (int k = 1; k <= AimGame::kBats; ++k) goTo(engine::numbered("bat", k), AimGame::kDown);
    if (open6) goTo("thamana", 5);
}

void level4::toBatRoom() { gotoAndStop("bg2"); }

void level4::backfun1(Event&) { gotoAndStop("bg1"); }

// ---- camera ----

void level4::beforeZoom(int) { shakebg(); }

// `dy` is an offset from the resting places, not from the current ones. With dy = 20 and a picture
// scale of 5 each child is drawn 4 units lower, and calling it twice gives the same result.
void level4::setShake(double dy) {
    // Drawn only: the picture's children move, the picture keeps the camera's values; the
    // children's own places are kept, so the shake ends where it began.
    Clip* pic = clip(kPicture);
    if (!pic) return;
    shake_ = dy;
    if (dy == 0) {
        for (auto& [child, y] : shakeBase_)
            if (auto c = child.lock()) c->setPosition(c->x(), y);
        shakeBase_.clear();
        return;
    }
    // Recorded at the first nonzero call only. Recording again in mid-shake would take displaced
    // positions for resting ones, and the children would not return to their places.
    if (shakeBase_.empty())
        for (int i = 0; i < pic->numChildren(); ++i)
            if (DisplayObject* c = pic->childAt(i)) shakeBase_.emplace_back(c->weak_from_this(), c->y());
    double scale = pic->scaleY() != 0 ? pic->scaleY() : 1;
    for (auto& [child, y] : shakeBase_)
        if (auto c = child.lock()) c->setPosition(c->x(), y + dy / scale);
}

// Shifts the children by 20 at once, back to 0 after 100 ms, to 20 after 200 ms and to 0 after 300
// ms. The last step must be 0, as that is what restores the children and empties the list.
void level4::shakebg() {
    Clip* pic = clip(kPicture);
    if (!pic) return;
    setShake(kShake);
    std::weak_ptr<DisplayObject> bound = pic->weak_from_this();
    auto at = [this, bound](double ms, double dy) {
        auto p = bound.lock();
        if (!p) return;
        stage().setTimeoutWhileShown(ms, [this, bound, dy] {
            auto now = bound.lock();
            // Going to the other room and back can put a new picture under the same name, so the
            // pointers are compared and not just the name.
            if (now && now.get() == clip(kPicture)) setShake(dy);
        }, *p);
    };
    at(kShakeStepMs, 0);
    at(2 * kShakeStepMs, kShake);
    at(3 * kShakeStepMs, 0);
}

void level4::settleExtras(int zone) {
    if (!open7) showChild("baseImage.ghost", false);
    // The other zones are done at this point; 8 and 9 go on with a bounce, during which the back
    // button is hidden.
    if (zone != 8 && zone != 9) return;
    Clip* pic = clip(kPicture);
    if (!pic) return;
    showChild("back_btn", false);
    auto p = pic->shared_from_this();
    stage().tween(p, {{Prop::Y, pic->y() + kBounce}}, kBounceSeconds);
    std::weak_ptr<DisplayObject> bound = p;
    stage().setTimeoutWhileShown(kBounceTurnMs, [this, bound, zone] {
        auto now = bound.lock();
        if (!now || now.get() != clip(kPicture)) return;
        // Zoomed out meanwhile: the overview stays where the zoom-out put it.
        if (!camera().zoomvar() || camera().lastZone() != zone) return;
        showChild("back_btn", true);
        if (zone == 8) {
            // Parts hidden here are shown again by backToOverview(), which goes by the last zone;
            // the two lists must match.
            showChild("baseImage.steps1", false);
        } else {
            showChild("baseImage.steps", false);
            showChild("baseImage.piller", false);
        }
        stage().tween(now, {{Prop::Y, now->y() - kBounce}}, kBounceSeconds);
    }, *p);
}

void level4::backToOverview(Event& e) {
    if (camera().lastZone() == 9) {
        showChild("baseImage.steps", true);
        showChild("baseImage.piller", true);
    }
    if (camera().lastZone() == 8) showChild("baseImage.steps1", true);
    backfun(e);
}

void level4::fun1() {
    // Zones 1 to 10 return each time, while hit11 has to wait until target 2 has been used.
    for (int z = 1; z <= 10; ++z) showChild(engine::numbered("hit", z), true);
    if (use(2)) showChild("hit11", true);
}

// Zooms out without a press on the back button. Once that is done, the clip `place` + number plays
// from frame 15 and the zones return. The path and the weak pointer are captured by value because
// the callback runs after this function has ended.
void level4::scriptedZoomOut(int place) {
    Clip* pic = clip(kPicture);
    if (!pic) return;
    std::weak_ptr<DisplayObject> bound = pic->weak_from_this();
    std::string holder = std::string(kPicture) + ".place" + std::to_string(place);
    camera().zoomOut({.before = {},
                      .after =
                          [this, bound, holder] {
                              auto now = bound.lock();
                              if (!now || now.get() != clip(kPicture)) return;
                              playFrom(holder, 15);
                              fun1();
                          },
                      .showsBlocker = true});
}

void level4::backfunction1() { scriptedZoomOut(1); }
void level4::backfunction2() { scriptedZoomOut(2); }

// ---- rules ----

void level4::judge(int item, int target) { applyLevel4Rules(*this, item, target); }

void level4::noItem(int target) {
    // Lasts until the hall is entered or a zoom settles, where the ghost is hidden again unless
    // open7 is set.
    if (target == 8) showChild("baseImage.ghost", true);
}

void level4::pickUpEffects(int) {
    // Items 24 and 10 may be taken in either order. fr5 makes this happen once; without it, every
    // later pick-up would throw the ghost back to frame 4.
    if (th(24) && th(10) && !fr5) {
        fr5 = true;
        goTo("baseImage.ghost", 4);
    }
}

// ---- the bat room ----

void level4::thamanaButton() {
    if (!open5) {
        aim_.fly();
        return;
    }
    // Pressing again after the second stage has begun must not restart it from frame 2. When the
    // room is entered later, batRoom() shows the clip on frame 5 instead.
    if (open6) return;
    open6 = true;
    goTo("thamana", 2);
}

// ---- end ----

void level4::endStep() { levelEnd().endStep(); }

}  // namespace level4game
