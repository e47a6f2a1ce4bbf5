/*
 * Turns presses on level 1's scene parts into flag changes, tray changes and frame jumps. A frame
 * script arms a part; its press goes through onPress() to pressed(), which matches the part's name
 * and asks pressAllowedFor() before it calls the part's use method. The use methods dereference
 * level() without a test, because pressAllowedFor() has just refused a clip without a level. They
 * record progress in the level's ph flags, and frame scripts read many of these back, so a newly
 * built clip can jump to where the last one stopped. Longer runs continue through after().
 */
#include "levels/level1/Scenes.hpp"

#include "levels/engine/Names.hpp"
#include "levels/level1/Level1.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level1game {

namespace {

constexpr double kStep = 300;
constexpr double kFire2Step = 900;
constexpr double kSpiderStep = 500;
constexpr double kSpiderBack = 1000;
constexpr double kKeyboxStep = 500;
constexpr double kBatToPage = 50;

const TorchRow kTorches[] = {
    {.className = "k1", .torch = "torch2", .light = "lite1", .lit = 3, .lightDone = 4, .adAtTorch = false, .adAtLight = false},
    {.className = "k2", .torch = "torch3", .light = "lite2", .lit = 5, .lightDone = 6, .adAtTorch = true, .adAtLight = true},
    {.className = "k3", .torch = "torch4", .light = "litenum", .lit = 7, .lightDone = 8, .adAtTorch = false, .adAtLight = true},
};

// The booked and other numbers cross over: the barrel books 39 and looks at 38, the woodbox books
// 38 and looks at 39. opened() depends on this pairing to tell whether its partner is finished.
const BoxRow kBoxes[] = {
    {.className = "barrel", .target = "barrel1", .stone = "stone", .item = 10, .used = 12, .booked = 39, .request = 2,
     .other = 38, .restoresItself = false, .ad = false},
    {.className = "woodbox", .target = "wbox", .stone = "stone2", .item = 11, .used = 15, .booked = 38, .request = 3,
     .other = 39, .restoresItself = true, .ad = true},
};

const BracketRow kBrackets[] = {
    {.className = "soldnum1", .target = "sold1", .sword = "swd2", .used = 31, .done = 42, .booked = 35, .other = 34,
     .adAtEnd = true},
    {.className = "soldnum2", .target = "sold2", .sword = "swd1", .used = 32, .done = 43, .booked = 34, .other = 35,
     .adAtEnd = false},
};

}  // namespace

const TorchRow* torchRows(size_t* count) {
    *count = std::size(kTorches);
    return kTorches;
}
const BoxRow* boxRows(size_t* count) {
    *count = std::size(kBoxes);
    return kBoxes;
}
const BracketRow* bracketRows(size_t* count) {
    *count = std::size(kBrackets);
    return kBrackets;
}

// ---- the common frame ----

void SceneClip::constructed() {
    // The nearest level1 above the clip is kept as a weak reference, so a clip does not keep its
    // level alive and can still find it once it has no parent. With no level1 above, level_ stays
    // empty and presses are refused.
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<level1*>(p)) {
            level_ = l->weak_from_this();
            return;
        }
}

// The shared pointer from lock() is gone when this returns, so the raw pointer is good for the
// current call at most. Delayed steps that need the level ask again and test for null instead of
// capturing it.
level1* SceneClip::level() const { return dynamic_cast<level1*>(level_.lock().get()); }

// An open colour panel refuses the press before the highlights are touched. With clearsGlow set,
// glowfun() runs before the item test, so a press with the wrong item clears them too, and h(item)
// must survive that call for the right one to pass.
bool SceneClip::pressAllowedFor(bool clearsGlow, int item) {
    level1* l = level();
    if (!l || l->colourPanelOpen()) return false;
    if (clearsGlow) l->glowfun();
    return item == 0 || l->h(item);
}

void SceneClip::arm(const std::string& part) {
    if (DisplayObject* c = child(part)) {
        c->setButtonMode(true);
        c->on(EventType::Press, this, &SceneClip::onPress);
    }
}

void SceneClip::disarm(const std::string& part) {
    if (DisplayObject* c = child(part)) {
        c->setButtonMode(false);
        c->off(EventType::Press, this, &SceneClip::onPress);
    }
}

void SceneClip::hidePart(const std::string& part) {
    if (DisplayObject* c = child(part)) c->setVisible(false);
}

void SceneClip::offer(int item) {
    if (level1* l = level()) l->offer(child(engine::numbered("object", item)));
}

void SceneClip::showIcon(int item, bool shown) {
    if (level1* l = level())
        if (DisplayObject* icon = l->tray().iconClip(item)) icon->setVisible(shown);
}

void SceneClip::interstitial() {
    if (level1* l = level()) l->interAdFun();
}

// ---- "s2" ----

void firestand::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] { arm("fire1"); });
    frameScript(2, [this] {
        arm("fire2");
        // useFire2() sets ph(25), so on a later visit the inner clip goes straight to frame 4,
        // which offers item 14, without its run through frame 3.
        level1* l = level();
        if (Clip* f = clip("fire2"); f && l && l->ph(25)) f->gotoAndStop(4);
    });
    frameScript(3, [this] { arm("torch"); });
    frameScript(4, [this] {
        offer(2);
        level1* l = level();
        if (l && l->n(2)) {
            hidePart("object2");
            gotoAndStop(2);
        }
    });
}

void firestand::pressed(Event& e) {
    static const Target<firestand> kTargets[] = {
        {"fire1", 1, true, &firestand::useFire1},
        {"torch", 0, false, &firestand::useTorch},
        {"fire2", 13, false, &firestand::useFire2},
    };
    judge(this, kTargets, e);
}

void firestand::useFire1() {
    level1& l = *level();
    l.ph(1) = true;
    l.mi(1) = true;
    showIcon(1, false);
    disarm("fire1");
    gotoAndStop(2);
    l.moveinventory();
    gotoAndStop(3);
}

void firestand::useTorch() {
    level()->ph(2) = true;
    disarm("torch");
    gotoAndStop(4);
    interstitial();
}

void firestand::useFire2() {
    level1& l = *level();
    disarm("fire2");
    // The shared pointer keeps this very fire clip alive for the delayed step, even if the room
    // has been left or rebuilt by then.
    ClipPtr fire = std::dynamic_pointer_cast<Clip>(childPtr("fire2"));
    if (fire) fire->gotoAndStop(3);
    l.mi(12) = true;
    showIcon(13, false);
    l.moveinventory();
    l.ph(25) = true;
    after(kFire2Step, [this, fire] {
        if (level1* lv = level())
            if (DisplayObject* back = lv->find("back_btn")) back->setVisible(true);
        if (fire) fire->gotoAndStop(4);
    });
}

void fire2clip::constructed() {
    SceneClip::constructed();
    // Hiding back_btn here relies on useFire2() to show it again after 900 ms; another way into
    // frame 3 would leave the button hidden.
    frameScript(3, [this] {
        if (level1* l = level())
            if (DisplayObject* back = l->find("back_btn")) back->setVisible(false);
    });
    frameScript(4, [this] { offer(14); });
}

// ---- "s3", "s4", "s5" ----

void torchclip::constructed() {
    SceneClip::constructed();
    // Restoring is a chain of jumps. For k2 with ph(5) and ph(6) set the clip goes 1, 3, 4; with
    // ph(5) alone it stops on 3 with lite2 armed.
    frameScript(1, [this] {
        arm(row_.torch);
        if (level1* l = level()) goIf(l->ph(row_.lit), 3);
    });
    frameScript(3, [this] {
        arm(row_.light);
        if (level1* l = level()) goIf(l->ph(row_.lightDone), 4);
    });
}

void torchclip::pressed(Event& e) {
    if (!e.currentTarget) return;
    const std::string& part = e.currentTarget->name();
    // The part names come from the row, so they are compared here instead of in a static table for
    // judge(). The torch needs item 2; the light needs none.
    if (part == row_.torch && pressAllowedFor(true, 2)) useTorch();
    else if (part == row_.light && pressAllowedFor(false, 0)) useLight();
}

void torchclip::useTorch() {
    level()->ph(row_.lit) = true;
    // Item 2 is lent, not spent: its icon is hidden until useLight() shows it again, and
    // moveinventory() is not called.
    showIcon(2, false);
    disarm(row_.torch);
    gotoAndStop(3);
    if (row_.adAtTorch) interstitial();
}

void torchclip::useLight() {
    disarm(row_.light);
    hidePart(row_.light);
    level()->ph(row_.lightDone) = true;
    showIcon(2, true);
    gotoAndStop(4);
    if (row_.adAtLight) interstitial();
}

// ---- "s6" ----

void spiders::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] { arm("spider"); });
    // One use runs like this: pressed at 0 ms, frame 3 at 500 ms, back on frame 1 at 1500 ms,
    // where the spider can be used again. The icon of item 2 returns unless ph(14) holds, the flag
    // that also moves the puzzle in flagclip to frame 2.
    frameScript(3, [this] {
        level1* l = level();
        if (!l) return;
        if (l->ph(9)) {
            hidePart("litelite");
            l->ph(10) = true;
            after(kSpiderBack, [this] { gotoAndStop(1); });
        }
        if (!l->ph(14)) showIcon(2, true);
    });
}

void spiders::pressed(Event& e) {
    static const Target<spiders> kTargets[] = {{"spider", 2, true, &spiders::useSpider}};
    judge(this, kTargets, e);
}

void spiders::useSpider() {
    level1& l = *level();
    l.ph(9) = true;
    l.ph(10) = false;
    l.spidercount = true;
    showIcon(2, false);
    gotoAndStop(2);
    // With h(2) cleared, another press on the spider needs item 2 to be selected afresh.
    l.h(2) = false;
    interstitial();
    after(kSpiderStep, [this] { gotoAndStop(3); });
}

// ---- "s7" ----

void flagclip::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] { arm("flag1"); });
    frameScript(2, [this] {
        arm("hitpuz");
        level1* l = level();
        if (Clip* p = clip("puzzle"); p && l && l->ph(14)) p->gotoAndStop(2);
    });
}

void flagclip::pressed(Event& e) {
    static const Target<flagclip> kTargets[] = {
        {"flag1", 0, true, &flagclip::useFlag},
        {"hitpuz", 0, false, &flagclip::enterZoom},
    };
    judge(this, kTargets, e);
}

void flagclip::useFlag() {
    gotoAndStop(2);
    level()->ph(11) = true;
}

void flagclip::enterZoom() { level()->gotoAndStop("zoom"); }

void smallpuzzle::constructed() {
    SceneClip::constructed();
    frameScript(2, [this] {
        if (level1* l = level(); l && l->n(4)) hidePart("object4");
    });
}

// ---- "s9", "s10" ----

void boxclip::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] {
        arm(row_.target);
        if (level1* l = level(); l && row_.restoresItself) goIf(l->ph(row_.used), 3);
    });
    frameScript(3, [this] { opened(); });
}

void boxclip::pressed(Event& e) {
    if (e.currentTarget && e.currentTarget->name() == row_.target && pressAllowedFor(true, 3)) useBox();
}

void boxclip::useBox() {
    level1& l = *level();
    disarm(row_.target);
    l.ph(row_.used) = true;
    showIcon(3, false);
    gotoAndStop(2);
    // opened() books a use only while h(3) is false, so the selection is cleared before the
    // delayed move to frame 3.
    l.h(3) = false;
    if (row_.ad) interstitial();
    after(kStep, [this] { gotoAndStop(3); });
}

// Item 3 leaves the tray only when both boxes have booked their use.
void boxclip::opened() {
    level1* l = level();
    if (!l) return;
    offer(row_.item);
    hidePart(row_.stone);
    // The booked test keeps a reopened box from raising its request twice. If item 3 has been
    // selected again, booking waits until frame 3 is next entered.
    if (l->ph(row_.used) && !l->h(3) && !l->ph(row_.booked)) {
        l->mi(row_.request) = true;
        l->ph(row_.booked) = true;
        l->moveinventory();
    }
    // Barrel first: ph(39) is set, ph(38) is still false, so the icon comes back. Woodbox next: it
    // sets ph(38), finds ph(39) set and leaves the icon hidden.
    if (!l->ph(row_.other)) showIcon(3, true);
}

// ---- "s16" ----

void hole::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] {
        arm("drhl");
        if (level1* l = level()) {
            // Both tests run, so with ph(16) and ph(17) set the second jump decides and the clip
            // ends on frame 3, not 2.
            goIf(l->ph(16), 2);
            goIf(l->ph(17), 3);
        }
    });
    frameScript(2, [this] { arm("key1"); });
    frameScript(3, [this] { offer(12); });
}

void hole::pressed(Event& e) {
    static const Target<hole> kTargets[] = {
        {"drhl", 4, true, &hole::useDrhl},
        {"key1", 0, false, &hole::useKey},
    };
    judge(this, kTargets, e);
}

void hole::useDrhl() {
    level1& l = *level();
    disarm("drhl");
    l.mi(5) = true;
    l.ph(16) = true;
    l.moveinventory();
    gotoAndStop(2);
    interstitial();
}

void hole::useKey() {
    disarm("key1");
    gotoAndStop(3);
    level()->ph(17) = true;
}

// ---- "s19" ----

void keybox::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] {
        arm("boxkey");
        if (level1* l = level()) goIf(l->ph(30), 3);
    });
    frameScript(3, [this] { offer(16); });
}

void keybox::pressed(Event& e) {
    static const Target<keybox> kTargets[] = {{"boxkey", 15, true, &keybox::useBoxkey}};
    judge(this, kTargets, e);
}

void keybox::useBoxkey() {
    level1& l = *level();
    disarm("boxkey");
    gotoAndStop(2);
    l.ph(30) = true;
    l.mi(15) = true;
    l.moveinventory();
    after(kKeyboxStep, [this] { gotoAndStop(3); });
}

// ---- "s20", "s21" ----

void bracket::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] {
        arm(row_.target);
        if (level1* l = level()) goIf(l->ph(row_.used), 5);
    });
    frameScript(5, [this] { ended(); });
}

void bracket::pressed(Event& e) {
    if (e.currentTarget && e.currentTarget->name() == row_.target && pressAllowedFor(true, 16)) useSword();
}

void bracket::useSword() {
    level1& l = *level();
    disarm(row_.target);
    l.ph(row_.used) = true;
    showIcon(16, false);
    l.mi(16) = true;
    l.moveinventory();
    gotoAndStop(3);
    l.h(16) = false;
    interstitial();
    // Frame 3 shows at once, frame 4 after 300 ms and frame 5 after 600 ms; the second delay
    // starts inside the first, so the order is fixed.
    after(kStep, [this] {
        gotoAndStop(4);
        after(kStep, [this] {
            gotoAndStop(5);
            if (row_.adAtEnd) interstitial();
        });
    });
}

// Item 16 leaves the tray once both brackets have booked their use.
void bracket::ended() {
    level1* l = level();
    if (!l) return;
    l->ph(row_.done) = true;
    // With soldnum1 first, ph(35) is set, ph(34) is false and the icon of item 16 returns.
    // soldnum2 then sets ph(34), sees ph(35) and leaves it hidden. There is no booked test, so
    // moveinventory() also runs on a later entry with item 16 unselected.
    if (l->ph(row_.used) && !l->h(16)) {
        l->ph(row_.booked) = true;
        hidePart(row_.sword);
        l->moveinventory();
    }
    // Covers a return with item 16 selected: the block above is skipped, but the sword of a booked
    // use must still be hidden.
    if (l->ph(row_.booked)) hidePart(row_.sword);
    if (!l->ph(row_.other)) showIcon(16, true);
}

// ---- "s18" ----

void bat::constructed() {
    SceneClip::constructed();
    // Frames 1 and 2 alternate, 1000 ms on the first and 700 ms on the second, until ph(26) is
    // set.
    frameScript(1, [this] {
        arm("bat1");
        wait(2, kWaitUp);
    });
    frameScript(2, [this] {
        arm("bat1");
        wait(1, kWaitDown);
    });
    // From here each flag skips one finished step: with ph(27) set and ph(28) not, the bat goes 5,
    // 6 and waits there for item 11.
    frameScript(5, [this] {
        arm("drag");
        if (level1* l = level()) goIf(l->ph(27), 6);
    });
    frameScript(6, [this] {
        arm("objwd");
        if (level1* l = level()) goIf(l->ph(28), 7);
    });
    frameScript(7, [this] {
        arm("objwd1");
        if (level1* l = level()) goIf(l->ph(29), 8);
    });
}

// The waiting run: the flag is read when the delay fires, and a bat that left the display
// stops waiting.
void bat::wait(int toFrame, double ms) {
    level1* l = level();
    if (!l) return;
    if (l->ph(26)) {
        gotoAndStop(5);
        return;
    }
    // A timer from an earlier frame must not pull the bat away. Hit on frame 1, it is on a later
    // frame when the 1000 ms end, which differs from the remembered 1, so nothing moves.
    int from = currentFrame();
    stage().setTimeoutWhileShown(ms, [this, from, toFrame] {
        level1* lv = level();
        if (lv && !lv->ph(26) && currentFrame() == from) gotoAndStop(toFrame);
    }, *this);
}

void bat::pressed(Event& e) {
    static const Target<bat> kTargets[] = {
        {"bat1", 14, true, &bat::useBat},
        {"drag", 10, true, &bat::useDrag},
        {"objwd", 11, true, &bat::useObjwd},
        {"objwd1", 0, true, &bat::useObjwd1},
    };
    judge(this, kTargets, e);
}

void bat::useBat() {
    level1& l = *level();
    disarm("bat1");
    showIcon(14, false);
    gotoAndStop(4);
    l.mi(18) = true;
    l.moveinventory();
    l.ph(26) = true;
    after(kStep, [this] { gotoAndStop(5); });
}

void bat::useDrag() {
    level1& l = *level();
    disarm("drag");
    showIcon(10, false);
    l.moveinventory();
    l.ph(27) = true;
    gotoAndStop(6);
}

void bat::useObjwd() {
    level1& l = *level();
    disarm("objwd");
    showIcon(11, false);
    l.mi(14) = true;
    l.moveinventory();
    l.ph(28) = true;
    gotoAndStop(7);
}

void bat::useObjwd1() {
    level1& l = *level();
    disarm("objwd1");
    l.mi(13) = true;
    l.moveinventory();
    l.ph(29) = true;
    gotoAndStop(8);
    after(kBatToPage, [this] {
        if (level1* lv = level()) lv->gotoAndStop("pg2");
    });
}

// ---- holders ----

void dialpuzzle::constructed() {
    SceneClip::constructed();
    frameScript(2, [this] { offer(4); });
}

void puzdr::constructed() {
    SceneClip::constructed();
    frameScript(3, [this] { offer(15); });
}

// ---- "s23" ----

void finaldoor::constructed() {
    SceneClip::constructed();
    frameScript(1, [this] { arm("finaldrhl"); });
    // The last link of a chain: the press goes to frame 2, 300 ms later finalfunction() goes to
    // frame 3, and this script ends the level.
    frameScript(3, [this] {
        if (level1* l = level()) l->levelEnd().endStep();
    });
}

void finaldoor::pressed(Event& e) {
    static const Target<finaldoor> kTargets[] = {{"finaldrhl", 17, true, &finaldoor::finaldrhlfunc}};
    judge(this, kTargets, e);
}

void finaldoor::finaldrhlfunc() {
    level1& l = *level();
    disarm("finaldrhl");
    gotoAndStop(2);
    showIcon(17, false);
    l.mi(17) = true;
    l.moveinventory();
    after(kOpenStep, [this] { finalfunction(); });
}

void finaldoor::finalfunction() { gotoAndStop(3); }

}  // namespace level1game
