/*
 * Runs a point-and-click level whose scenes are labelled frames of one clip: showing a frame runs
 * its script, which wires the clips found there and sets their looks from the progress flags. Zone
 * tables carry a press on an overview page through goRoom into a room, and further tables tie
 * rooms to their scripts and pick-ups. Pressing a tray icon selects an item; using it up raises a
 * removal request that moveinventory carries out. Timed steps can fire after the player has moved
 * on, so they test the current label or look their clips up afresh before moving them.
 */
#include "levels/level1/Level1.hpp"

#include "levels/engine/Names.hpp"
#include "levels/level1/Pages.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level1game {

namespace {

using When = bool (*)(const level1&);

bool always(const level1&) { return true; }
bool pg1Lit(const level1& l) { return l.ph(4); }
bool pg1LitBeforeBat(const level1& l) { return l.ph(4) && !l.ph(29); }
bool pg2Lit(const level1& l) { return l.ph(6) && l.ph(8); }
bool pg2LitBeforeBat(const level1& l) { return pg2Lit(l) && !l.ph(29); }

// A hot zone of an overview page: the room it leads into and when it takes presses. A
// zone closed for good is hidden rather than left dead.
struct Zone {
    int zone;
    const char* room;
    // Tested twice: when the page is wired, and again on the press, so a press goes by the flags
    // as they stand then.
    When open;
    bool hiddenWhenClosed = false;
    bool gate = false;  // zone 8 of "pg1": the brackets decide
};

// Zones 10 and 11 both lead to "s3". Zone 10 is open from the start, while zone 11 exists only
// between ph4 and ph29 and is hidden outside that span.
const Zone kPage1Zones[] = {
    {.zone = 1, .room = "s6", .open = pg1Lit},
    {.zone = 2, .room = "s1", .open = always},
    {.zone = 3, .room = "s2", .open = always},
    {.zone = 4, .room = "s11", .open = pg1Lit},
    {.zone = 5, .room = "s12", .open = pg1Lit},
    {.zone = 6, .room = "s10", .open = pg1Lit},
    {.zone = 7, .room = "s20", .open = pg1Lit},
    {.zone = 8, .room = "s22", .open = pg1Lit, .gate = true},
    {.zone = 9, .room = "s21", .open = pg1Lit},
    {.zone = 10, .room = "s3", .open = always},
    {.zone = 11, .room = "s3", .open = pg1LitBeforeBat, .hiddenWhenClosed = true},
    {.zone = 12, .room = "s16", .open = pg1Lit},
};

const Zone kPage2Zones[] = {
    {.zone = 1, .room = "s7", .open = pg2Lit},
    {.zone = 2, .room = "s4", .open = always},
    {.zone = 3, .room = "s23", .open = pg2Lit},
    {.zone = 4, .room = "s5", .open = always},
    {.zone = 5, .room = "s15", .open = pg2Lit},
    {.zone = 6, .room = "s19", .open = pg2Lit},
    {.zone = 7, .room = "s13", .open = pg2Lit},
    {.zone = 8, .room = "s9", .open = pg2Lit},
    {.zone = 9, .room = "s8", .open = pg2Lit},
    {.zone = 10, .room = "s14", .open = pg2Lit},
    {.zone = 11, .room = "s18", .open = pg2LitBeforeBat},
};

template <size_t N>
const Zone* zoneOf(const Zone (&table)[N], const DisplayObject* clip) {
    // The table size doubles as the highest accepted number, so the zones of a table must be
    // numbered within 1 .. N. With the 11 rows of page 2, "hit12" finds nothing.
    if (!clip) return nullptr;
    auto k = engine::numberAfter(clip->name(), "hit", 1, static_cast<int>(N));
    if (!k) return nullptr;
    // Matched by the zone field, not by position, so rows may be reordered.
    for (const auto& z : table)
        if (z.zone == *k) return &z;
    return nullptr;
}

// Removal requests in the order `moveinventory` tests them: every request flag of a row,
// and the progress flags that must also be set, before its item leaves.
struct Removal {
    // A 0 marks an unused place in both arrays and counts as satisfied. At least one request must
    // be nonzero, or the row would be due on every call.
    std::array<int, 2> requests;
    int item;
    std::array<int, 4> alsoNeeds{};
};

// Item 3 leaves only when requests 2 and 3 are both up. Request 16 stays up until ph31, ph32, ph34
// and ph35 all hold, so item 16 can go on a later call than the one that followed its request.
const Removal kRemovals[] = {
    {{1, 0}, 1},   {{2, 3}, 3},  {{4, 0}, 2},   {{5, 0}, 4},   {{6, 0}, 5},   {{7, 0}, 6},
    {{8, 0}, 7},   {{9, 0}, 8},  {{10, 0}, 9},  {{11, 0}, 12}, {{12, 0}, 13}, {{14, 0}, 10},
    {{13, 0}, 11}, {{15, 0}, 15}, {{16, 0}, 16, {31, 32, 34, 35}}, {{17, 0}, 17}, {{18, 0}, 14},
};

// Items offered by a room frame itself, not by one of its clips.
struct RoomPickUp {
    // The clip's name is built from the item number: item 17 in "s22" is the clip "object17".
    const char* room;
    int item;
};

const RoomPickUp kRoomPickUps[] = {
    {"s1", 1}, {"s8", 3}, {"s10", 5}, {"s11", 6}, {"s12", 7}, {"s13", 8}, {"s14", 9}, {"s22", 17},
};

const char* const kRooms[] = {"s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s7",  "s8",  "s9",  "s10", "s11", "s12",
                              "s13", "s14", "s15", "s16", "s18", "s19", "s20", "s21", "s22", "s23", "zoom"};

constexpr double kFlashDelay = 500;
constexpr double kHeadStep = 300;

// What a room frame does on every showing besides offering its own items; the tests of a
// row run in order, so the last that applies decides a clip's frame.
struct RoomScript {
    const char* room;
    void (level1::*script)();
};

// Rooms without a row here need no restoring of their own; enterRoom then just offers their
// pick-ups, if they have some.
const RoomScript kRoomScripts[] = {
    {"s2", &level1::roomS2},   {"s3", &level1::roomS3},   {"s4", &level1::roomS4},   {"s5", &level1::roomS5},
    {"s6", &level1::roomS6},   {"s7", &level1::roomS7},   {"s8", &level1::roomS8},   {"s10", &level1::roomS10},
    {"s19", &level1::roomS19}, {"s20", &level1::roomS20}, {"zoom", &level1::roomZoom}, {"s15", &level1::roomS15},
};

// The items the colour panel takes: each flashes its mark and leaves the tray.
struct Feed {
    int item;
    const char* mark;
    // Must match the row of kRemovals that takes the same item: item 7 raises request 8, and the
    // row for request 8 removes item 7.
    int request;
};

const Feed kFeeds[] = {
    {5, "y1", 6}, {6, "r1", 7}, {7, "b1", 8}, {8, "g1", 9}, {9, "o1", 10},
};

// Equal to the number of rows in kFeeds; a new feed needs this raised too, or the panel finishes
// early.
constexpr int kFeedsToFinish = 5;
constexpr double kMarkShown = 300;
// Counted from the hiding of the marks, so the finish test comes 300 + 100 = 400 ms after the
// press.
constexpr double kFinishAfterMarks = 100;
constexpr int kPieceFed = 2;
constexpr int kPieceFinished = 8;
constexpr int kIconFinished = 8;
const Point kPanelPlace{614, 331};

constexpr double kDialEffect = 500;
constexpr double kCuffTest = 200;
constexpr double kCuffEffect = 300;
constexpr double kCuffStep = 300;

}  // namespace

// For the icon just selected; kGlow1, wider and stronger, goes on the slot beneath it, and
// kGlowvar is the faint one left on the last icon when a scene is left.
const GlowFilter level1::kGlow{.color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
const GlowFilter level1::kGlow1{.color = Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};
// Drawn at "alpha 2", which a glow takes as full.
const GlowFilter level1::kGlowvar{.color = Color::rgb(0xFFFFCC), .alpha = 1, .blurX = 2, .blurY = 2, .strength = 2, .quality = 2};

// The target lists are read from index 1, so their leading 0 is only padding. The lock's condition
// captures this and so reads spidercount when it is asked, not at construction.
level1::level1(std::shared_ptr<engine::Services> services)
    : Level(std::move(services), engine::settingsFor(1)),
      lock3_({.letter = 's',
              .dials = 3,
              .faces = 3,
              .targets = {0, 2, 1, 3},
              .gate = {},
              .condition = [this] { return spidercount; },
              .test = engine::DialTest::CountWhenFull}),
      cuff_({.letter = 'c', .tiles = 4, .targets = {0, 2, 3, 1, 4}, .dealt = false, .gate = {}, .condition = {}}) {}

void level1::constructed() {
    frameScript("pg1", [this] { enterPage1(); });
    frameScript("pg2", [this] { enterPage2(); });
    for (const char* room : kRooms) {
        std::string label = room;
        // The label is captured by value because the script runs long after this loop has ended.
        frameScript(label, [this, label] { enterRoom(label); });
    }
}

void level1::setShown(const std::string& path, bool shown) {
    // A path that finds nothing is skipped, so callers may name clips that the current frame
    // lacks.
    if (DisplayObject* o = named(path)) o->setVisible(shown);
}

// ---- pages ----

void level1::enterPage1() {
    // Holds the playhead on the page; without it the clip would play on into the next labelled
    // frame.
    stop();
    initfunction1();
    if (DisplayObject* b = named("backbutton")) {
        b->setButtonMode(true);
        b->on(EventType::Press, this, &level1::backfunc);
    }
    tray().wireArrows();
    restorePage1(*this);
}

void level1::enterPage2() {
    stop();
    initfunction2();
    tray().wireArrows();
    if (DisplayObject* b = named("pre_btn")) {
        b->setButtonMode(true);
        b->on(EventType::Press, this, &level1::prefunc);
    }
    restorePage2(*this);
}

void level1::initfunction1() {
    fun1();
    // The cover belongs to the colour panel while it is open.
    if (!colourPanelOpen()) services().showOptionsCover(false);
    // The page script runs on every showing, but gamestart lets the timer and the icon wiring
    // start just once.
    if (!gamestart) startLevel();
}

void level1::startLevel() {
    setShown("panel_mc", false);
    services().startLevelTimer(1);
    setShown("name_mc", false);
    setShown("invent_mc", false);
    gamestart = true;
    // The tray has its own flag, so it is started once even if gamestart were reset.
    if (!ini) {
        tray().start();
        ini = true;
    }
    for (int k = 1; k <= kItems; ++k) {
        if (DisplayObject* icon = tray().iconClip(k)) {
            icon->setButtonMode(true);
            icon->on(EventType::Press, this, &level1::inventobjfunc);
        }
    }
}

// Brings each zone clip of a page into line with its test: open zones are shown and wired, closed
// ones are hidden or made transparent. Alpha is set back to 1 on opening because an earlier
// showing may have left it at 0.
template <size_t N, class L>
static void wireZoneTable(L& level, const Zone (&table)[N], void (L::*handler)(Event&)) {
    for (const auto& z : table) {
        DisplayObject* clip = level.find(engine::numbered("hit", z.zone));
        if (!clip) continue;
        if (z.open(level)) {
            clip->setVisible(true);
            clip->setAlpha(1);
            clip->setButtonMode(true);
            clip->on(EventType::Press, &level, handler);
        } else if (z.hiddenWhenClosed) {
            clip->setVisible(false);
        } else {
            // Not open yet: its glow would invite a press that does nothing.
            clip->setAlpha(0);
        }
    }
}

void level1::fun1() { wireZoneTable(*this, kPage1Zones, &level1::startfun1); }

void level1::initfunction2() {
    setShown("name_mc", false);
    fun2();
}

void level1::fun2() { wireZoneTable(*this, kPage2Zones, &level1::startfun2); }

void level1::startfun1(Event& e) {
    if (colourPanelOpen()) return;
    // currentTarget is the clip the handler was put on, so a press on something nested inside a
    // zone still yields the zone's own name.
    const Zone* z = zoneOf(kPage1Zones, e.currentTarget);
    if (!z || !z->open(*this)) return;
    // Zone 8 has three outcomes. With ph31 and ph32 both clear the two bracket clips flash and
    // nothing opens; with either set, the room opens only if ph42 and ph43 both hold; otherwise
    // the press is ignored.
    if (z->gate) {
        if (!ph(31) && !ph(32)) {
            for (const char* twin : {"num11", "num12"})
                if (Clip* c = clip(twin)) c->gotoAndStop(3);
            // Frame 3 is the flash; funcsold puts both clips back on frame 2 after 500 ms.
            setTimeout(kFlashDelay, [this] { funcsold(); });
            return;
        }
        if (!(ph(42) && ph(43))) return;
    }
    goRoom(z->room, Page::Pg1);
}

// The page may have been left meanwhile: the twins are looked up now, and only if "pg1"
// still shows them.
void level1::funcsold() {
    if (currentLabel() != "pg1") return;
    for (const char* twin : {"num11", "num12"})
        if (Clip* c = clip(twin)) c->gotoAndStop(2);
}

void level1::startfun2(Event& e) {
    if (colourPanelOpen()) return;
    const Zone* z = zoneOf(kPage2Zones, e.currentTarget);
    if (!z || !z->open(*this)) return;
    goRoom(z->room, Page::Pg2);
}

// Shows the room, then points its back button at the page the player came from. The button is
// looked up after the frame change because it has to be the one on the new frame.
void level1::goRoom(const std::string& label, Page from) {
    gotoAndStop(label);
    DisplayObject* back = named("back_btn");
    if (!back) return;
    back->setVisible(true);
    back->setButtonMode(true);
    // One destination at a time.
    back->off(EventType::Press, this, &level1::backbutton1);
    // Both handlers are taken off first, since a button that survives from an earlier visit may
    // still carry the other page's handler and one press would then run both.
    back->off(EventType::Press, this, &level1::backbutton2);
    back->on(EventType::Press, this, from == Page::Pg1 ? &level1::backbutton1 : &level1::backbutton2);
    back_ = from;
}

void level1::enterRoom(const std::string& label) {
    // The room's script runs before its pick-ups are offered, so in "s10" the head and barrel are
    // on their frames before "object5" is looked up.
    for (const auto& r : kRoomScripts)
        if (label == r.room) (this->*r.script)();
    for (const auto& r : kRoomPickUps)
        if (label == r.room) offer(named(engine::numbered("object", r.item)));
}

void level1::goChain(const std::string& clipName, std::initializer_list<std::pair<bool, int>> steps) {
    Clip* c = clip(clipName);
    if (!c) return;
    // Every step that holds is applied, so the last one wins; if none holds, the clip keeps the
    // frame it is on.
    for (auto [flag, frame] : steps)
        if (flag) c->gotoAndStop(frame);
}

// The order carries the meaning: with ph1, ph2 and n2 all set the stand goes to 3, then 4, and
// ends on 2, because taking item 2 outranks both flags.
void level1::roomS2() { goChain("firestand", {{ph(1), 3}, {ph(2), 4}, {n(2), 2}}); }
void level1::roomS3() { goChain("k1", {{ph(3), 3}, {ph(4), 4}}); }
void level1::roomS4() { goChain("k2", {{ph(5), 3}, {ph(6), 4}}); }
void level1::roomS5() { goChain("k3", {{ph(7), 3}, {ph(8), 4}}); }
// ph10 comes last, so it sends the clip back to frame 1 even though ph9 still holds.
void level1::roomS6() { goChain("spiders", {{ph(9), 4}, {ph(10), 1}}); }
void level1::roomS7() { goChain("flag", {{ph(11), 2}}); }
// Merely entering "s8" sets this flag, and functionv2 schedules no cuff test until it is set.
void level1::roomS8() { ph(19) = true; }

void level1::roomS10() {
    goChain("head", {{ph(13), 3}});
    goChain("barrel", {{ph(12), 3}});
    // Once ph13 is set the head is left unwired, so its step cannot be started again on a later
    // visit.
    if (!ph(13))
        if (DisplayObject* head = named("head")) {
            head->setButtonMode(true);
            head->on(EventType::Press, this, &level1::headfunc);
        }
}

void level1::roomS19() {
    if (Clip* p = clip("pro9")) {
        if (ph(29))
            p->setVisible(false);
        else
            p->gotoAndStop(2);
    }
}

void level1::roomS20() { goChain("soldnum1", {{ph(31), 5}}); }

// ---- the dial lock ----

void level1::roomZoom() {
    Clip* holder = clip("puzzle");
    if (!holder) return;
    // The lock is set up on every showing, before the dials are fetched and wired.
    lock3_.setup(*holder);
    for (int k = 1; k <= lock3_.config().dials; ++k)
        if (Clip* d = lock3_.dial(*holder, k)) {
            d->setButtonMode(true);
            d->on(EventType::Press, this, &level1::clik_fun3);
        }
    // Last, so that a lock opened earlier shows its open frame whatever the setup did to the
    // holder.
    if (ph(14)) holder->gotoAndStop(2);
}

void level1::clik_fun3(Event& e) {
    Clip* holder = clip("puzzle");
    if (!holder || !e.currentTarget) return;
    auto k = engine::partNumber(e.currentTarget->name(), lock3_.config().dials);
    // A press that returns false ends here; only a true result goes on to open the lock.
    if (!k || !lock3_.press(*holder, *k)) return;
    // A lock set up again before its effect must not open twice.
    if (!claimSuccess("dial lock")) return;
    // The dials are unwired at once, so no further turn is taken during the 500 ms before out1fun3
    // runs.
    for (int d = 1; d <= lock3_.config().dials; ++d)
        if (Clip* dial = lock3_.dial(*holder, d)) {
            dial->setButtonMode(false);
            dial->off(EventType::Press, this, &level1::clik_fun3);
        }
    setTimeout(kDialEffect, [this] { out1fun3(); });
    interAdFun();
}

// The flags and the tray take effect even when "zoom" was left; its next showing opens
// the holder by the flag.
void level1::out1fun3() {
    ph(14) = true;
    // Request 4 takes item 2 off the tray, and the moveinventory call right after carries it out.
    mi(4) = true;
    moveinventory();
    if (currentLabel() == "zoom")
        if (Clip* holder = clip("puzzle")) holder->gotoAndStop(2);
    interAdFun();
}

// ---- the cuff ----

void level1::roomS15() {
    cuff_.setup(*this);
    for (int k = 1; k <= cuff_.config().tiles; ++k)
        if (Clip* t = cuff_.tile(*this, k)) {
            t->setButtonMode(true);
            t->on(EventType::Press, this, &level1::functionv2);
        }
    // Past this point the cuff is already open: the tiles just wired are put on their solved
    // frames and unwired again.
    if (!ph(18)) return;
    if (Clip* holder = clip("puzdr")) holder->gotoAndStop(3);
    for (int k = 1; k <= cuff_.config().tiles; ++k)
        if (Clip* t = cuff_.tile(*this, k)) {
            // Indexed by tile number, which is why the list starts with a padding entry: tile 1
            // goes to frame 2, tile 2 to 3, tile 3 to 1 and tile 4 to 4.
            t->gotoAndStop(cuff_.config().targets[static_cast<size_t>(k)]);
            t->setButtonMode(false);
            t->off(EventType::Press, this, &level1::functionv2);
        }
}

void level1::functionv2(Event& e) {
    if (!e.currentTarget) return;
    auto k = engine::partNumber(e.currentTarget->name(), cuff_.config().tiles);
    if (!k || !cuff_.press(*this, *k)) return;
    // The arrangement is tested 200 ms after the press, and only if all four flags hold at the
    // press. ph13 comes from the head in "s10" and ph19 from entering "s8". An arrangement reached
    // before then is not tested until a later press.
    if (ph(12) && ph(13) && ph(15) && ph(19)) setTimeout(kCuffTest, [this] { final3func(); });
}

// Each press schedules its own test; the room may have been left, and only one test may
// open the cuff.
void level1::final3func() {
    // The label is checked first because solved reads the tiles of the room on display.
    if (currentLabel() != "s15" || ph(18) || !cuff_.solved(*this)) return;
    // Claimed only after the arrangement has passed, so a failed test does not use up the claim.
    if (!claimSuccess("cuff")) return;
    cuff_.hideHeld(*this);  // an open cuff holds no tile
    for (int k = 1; k <= cuff_.config().tiles; ++k)
        if (Clip* t = cuff_.tile(*this, k)) {
            t->setButtonMode(false);
            t->off(EventType::Press, this, &level1::functionv2);
        }
    // Counted from the solving press, the test runs at 200 ms, last3func at 500 ms and puzdrfunc
    // at 800 ms.
    setTimeout(kCuffEffect, [this] { last3func(); });
}

void level1::last3func() {
    if (currentLabel() == "s15")
        if (Clip* holder = clip("puzdr")) holder->gotoAndStop(2);
    // Set even if "s15" was left during the effect; the next showing then goes straight to the
    // open state in roomS15.
    ph(18) = true;
    setTimeout(kCuffStep, [this] { puzdrfunc(); });
    interAdFun();
}

void level1::puzdrfunc() {
    if (currentLabel() != "s15") return;
    if (Clip* holder = clip("puzdr")) holder->gotoAndStop(3);
}

// ---- the colour panel ----

bool level1::colourPanelOpen() const {
    // Goes by what is visible, not by the panel flag, because obje1func clears that flag while the
    // panel is still on screen. A missing clip counts as closed.
    DisplayObject* p = find("panel1_mc");
    return p && p->visible();
}

// Opens the colour panel when icon 12 is selected. The icon is hidden for as long as the panel is
// up, and close1func undoes both.
void level1::inventobj12func() {
    if (panel) return;
    if (DisplayObject* icon = tray().iconClip(12)) icon->setVisible(false);
    if (DisplayObject* p = named("panel1_mc")) {
        p->setVisible(true);
        p->setPosition(kPanelPlace.x, kPanelPlace.y);
    }
    setShown("panel_mc", true);
    services().showOptionsCover(true);
    if (DisplayObject* piece = named("panel1_mc.obje1")) {
        piece->setButtonMode(true);
        piece->on(EventType::Press, this, &level1::obje1func);
    }
    if (DisplayObject* close = named("panel1_mc.close1")) {
        close->setButtonMode(true);
        close->on(EventType::Press, this, &level1::close1func);
    }
    panel = true;
}

// Feeds the selected item into the panel: its mark is shown, the count goes up and the item is
// requested off the tray. With no feedable item held, only the glows are cleared and nothing is
// counted.
void level1::obje1func(Event&) {
    glowfun();
    const Feed* feed = nullptr;
    for (const auto& f : kFeeds)
        if (h(f.item)) feed = &f;
    Clip* piece = clip("panel1_mc.obje1");
    if (!feed || !piece) return;
    piece->gotoAndStop(kPieceFed);
    // Compares row addresses, which works because f is a reference into kFeeds; a copy would never
    // match.
    for (const auto& f : kFeeds)
        if (DisplayObject* mark = piece->child(f.mark)) mark->setVisible(&f == feed);
    ++pcount;
    panel = false;
    // Dropped so that a second press on the piece cannot count the same item twice.
    h(feed->item) = false;
    mi(feed->request) = true;
    moveinventory();
    setTimeout(kMarkShown, [this] { chainfalse(); });
}

void level1::chainfalse() {
    if (Clip* piece = clip("panel1_mc.obje1"))
        for (const auto& f : kFeeds)
            if (DisplayObject* mark = piece->child(f.mark)) mark->setVisible(false);
    setTimeout(kFinishAfterMarks, [this] { ph24func(); });
}

void level1::ph24func() {
    // Every feeding leads here, but only the fifth gets past.
    if (pcount != kFeedsToFinish) return;
    if (Clip* piece = clip("panel1_mc.obje1")) {
        piece->gotoAndStop(kPieceFinished);
        // Looked up after the piece has moved to its finished frame, where the pick-up is
        // expected.
        offer(piece->child("object13"));
    }
    ph(41) = true;
}

void level1::close1func(Event&) {
    services().showOptionsCover(false);
    // The cast is needed for gotoAndStop below, which belongs to Clip; a null icon stays null.
    Clip* icon = dynamic_cast<Clip*>(tray().iconClip(12));
    if (icon) icon->setVisible(true);
    setShown("panel_mc", false);
    setShown("panel1_mc", false);
    panel = false;
    // The icon's glow was the panel's opening; with nothing held it must not look held.
    bool held = false;
    // An item picked while the panel was open stays selected, and then its glow must stay too.
    for (int k = 1; k <= kItems; ++k) held = held || h(k);
    if (!held) glowfun();
    // ph41 records that all five items were fed, so the icon returns to the tray in its finished
    // look.
    if (ph(41) && icon) icon->gotoAndStop(kIconFinished);
    // Once item 13 has been taken the panel has served its purpose: request 11 removes item 12.
    if (n(13)) {
        mi(11) = true;
        moveinventory();
    }
}

void level1::headfunc(Event& e) {
    if (e.currentTarget) {
        e.currentTarget->setButtonMode(false);
        e.currentTarget->off(EventType::Press, this, &level1::headfunc);
    }
    // Set at the press, not at the end of the step, so leaving within the 300 ms still shows the
    // head on frame 3 at the next visit.
    ph(13) = true;
    if (Clip* head = clip("head")) head->gotoAndStop(2);
    setTimeout(kHeadStep, [this] { head1func(); });
}

// "s10" may have been left: the head is looked up now and moved only if it is shown.
void level1::head1func() {
    if (currentLabel() != "s10") return;
    if (Clip* head = clip("head")) head->gotoAndStop(3);
}

void level1::leaveRoom() {
    // Does nothing until an icon has been pressed. Otherwise the selection is dropped, so an item
    // must be selected again in the next scene, while the last icon keeps a faint glow.
    if (DisplayObject* last = dummyObjMc()) {
        objvarfunc();
        last->setAlpha(1);
        last->setFilters({kGlowvar});
    }
}

void level1::backbutton1(Event&) {
    if (colourPanelOpen()) return;
    leaveRoom();
    gotoAndStop("pg1");
}

void level1::backbutton2(Event&) {
    if (colourPanelOpen()) return;
    leaveRoom();
    gotoAndStop("pg2");
}

void level1::backfunc(Event&) {
    if (colourPanelOpen()) return;
    leaveRoom();
    gotoAndStop("pg2");
}

void level1::prefunc(Event&) {
    if (colourPanelOpen()) return;
    leaveRoom();
    gotoAndStop("pg1");
}

// ---- selection and removal ----

void level1::inventobjfunc(Event& e) {
    if (!e.currentTarget) return;
    // Names that lack the tray's icon prefix, or whose number is outside 1 .. kItems, are ignored.
    if (auto k = engine::numberAfter(e.currentTarget->name(), tray().config().icon, 1, kItems)) select(*k);
}

// Makes one item the selected one. Old glows and flags are cleared before the new ones are set,
// which keeps at most one h flag up.
void level1::select(int item) {
    if (item < 1 || item > kItems) return;
    DisplayObject* icon = tray().iconClip(item);
    if (!icon) return;
    glowfun();
    icon->setFilters({kGlow});
    // The slot comes from the icon's refid because an item's number does not tell which slot it
    // lies in.
    if (DisplayObject* slot = tray().slotClip(tray().icon(item).refid)) slot->setFilters({kGlow1});
    // Held weakly, so an icon that has been destroyed reads back as null in leaveRoom.
    dummyObjMc_ = icon->weak_from_this();
    objvarfunc();
    // Item 12 opens the colour panel and never becomes held, so h12 stays clear.
    if (item == 12) {
        inventobj12func();
        return;
    }
    h(item) = true;
}

void level1::glowfun() {
    // Icons are counted by item and slots by position, hence two loops with different limits.
    for (int k = 1; k <= kItems; ++k)
        if (DisplayObject* icon = tray().iconClip(k)) icon->clearFilters();
    for (int k = 1; k <= engine::kSlots; ++k)
        if (DisplayObject* slot = tray().slotClip(k)) slot->clearFilters();
}

void level1::objvarfunc() { h_.fill(false); }

// Carries out every removal that is due, and may be called at any time. A row that is only partly
// satisfied keeps its requests: with mi2 up and mi3 clear, item 3 stays and mi2 waits.
void level1::moveinventory() {
    for (const auto& r : kRemovals) {
        bool due = true;
        for (int q : r.requests) due = due && (q == 0 || mi(q));
        for (int f : r.alsoNeeds) due = due && (f == 0 || ph(f));
        if (!due) continue;
        tray().remove(r.item);
        // Lowered after the removal, so the next call does not remove the item again.
        for (int q : r.requests)
            if (q) mi(q) = false;
    }
}

}  // namespace level1game
