/*
 * Builds one table of scene rows, in which frames, timed steps and click gates describe how each
 * clip behaves, and defines the four puzzles that feed into it. The small functions at the top
 * produce the callbacks the rows store; each finds the running level from its clip when it fires
 * and does nothing if there is none. Progress passes between clips through the level's flags and
 * through goTo or playFrom on a path: a solved puzzle sends its holder to a later frame, and that
 * frame's row offers the items or opens the next gate.
 */
#include "levels/level3/Scenes.hpp"

#include "levels/level3/Level3.hpp"

using namespace stage;
using engine::SceneClip;
using engine::SceneDef;

namespace level3game {

namespace {

// Passed as `.step` by the short timed frames, so one change here alters the pace of the statue,
// the bats, the chest and the book together.
constexpr double kStep = 300;

// The level is looked up at every call, as the table is built once and shared by every level
// object; a stored pointer would tie the rows to a single one.
level3* L(SceneClip& c) { return c.levelAs<level3>(); }

// The callback keeps the bare pointer `path`, not a copy of the text, so callers must pass a
// string that outlives the table. String literals do.
engine::SceneFn levelPlay(const char* path, int frame) {
    return [path, frame](SceneClip& c) {
        if (level3* l = L(c)) l->playFrom(path, frame);
    };
}

engine::SceneFn levelGoTo(const char* path, int frame) {
    return [path, frame](SceneClip& c) {
        if (level3* l = L(c)) l->goTo(path, frame);
    };
}

// Rows use this in pairs around a stretch of animation: l3Ghost shows the blocker on frame 37 and
// hides it on 62, l3Roost on 7 and 17. Dropping the second of a pair would leave the blocker up.
engine::SceneFn stopShown(bool shown) {
    return [shown](SceneClip& c) {
        if (level3* l = L(c)) l->blockers().showStop(shown);
    };
}

engine::SceneFn playOn(int frame) {
    return [frame](SceneClip& c) { c.gotoAndPlay(frame); };
}

// `names` is copied into the callback, but the characters are not, so the names must be literals
// too. They are looked up among the clip's own children, which lets two clips use the same name
// for different pieces.
engine::SceneFn pieces(int item, std::vector<const char*> names) {
    return [item, names](SceneClip& c) {
        if (level3* l = L(c))
            for (const char* n : names) l->offerPiece(item, c.child(n));
    };
}

// Runs `a` to its end before `b`. The order matters where both touch the same thing, as with the
// camera call and the blocker in l3Roost.
engine::SceneFn both(engine::SceneFn a, engine::SceneFn b) {
    return [a, b](SceneClip& c) {
        a(c);
        b(c);
    };
}

// Takes a pointer to the member rather than its value, so the gate sees the flag as it stands at
// the click and not as it was when the table was built. Without a level the answer is false and
// the gate stays shut.
engine::SceneTest flag(bool level3::*f) {
    return [f](SceneClip& c) {
        level3* l = L(c);
        return l && l->*f;
    };
}

void nextFrame(SceneClip& c) { c.nextFrame(); }

std::vector<SceneDef> makeDefs() {
    using F = engine::SceneFrame;
    using G = engine::SceneGate;
    // Rows are matched by class name alone, so their order here carries no meaning. A class may
    // have frames, gates or both.
    std::vector<SceneDef> d;

    // The picture: the figures and the bats at rest, its pick-ups, targets and the axe.
    d.push_back({"l3Scene",
                 {F{.frame = 1, .offers = {6, 15}, .targets = {1, 3, 5, 7, 8, 9, 10, 11}, .script = [](SceneClip& c) {
                        // Puts the four clips back on frame 1, where they wait until the ritual's
                        // frame 15 plays them from frame 2.
                        for (const char* n : {"rip1", "rip2", "rip3", "place2"})
                            if (Clip* k = c.clip(n)) k->gotoAndStop(1);
                        if (level3* l = L(c))
                            if (DisplayObject* axe = c.child("axe11")) {
                                axe->setButtonMode(true);
                                // The level is both the owner and the receiver of the press
                                // handler, so takeAxe1 runs on the level and not on the clip.
                                axe->on(EventType::Press, l, &level3::takeAxe1);
                            }
                    }}},
                 {}});

    // The ritual: seven clicks light the runes, the fire rises and wakes the crypt.
    {
        std::vector<G> clicks;
        // One gate per frame from 2 to 8, so each click on `zssk1` moves one frame on. The seventh
        // click goes from 8 to 9, where the row calls play() and the clip runs by itself up to 15.
        // Frame 1 has no gate: the clip must be sent to frame 2 from elsewhere.
        for (int f = 2; f <= 8; ++f) clicks.push_back(G{.gate = "zssk1", .frame = f, .action = nextFrame});
        d.push_back({"l3Ritual",
                     {F{.frame = 1}, F{.frame = 2},
                      F{.frame = 9, .stops = false, .script = [](SceneClip& c) { c.play(); }},
                      F{.frame = 15, .script = [](SceneClip& c) {
                            level3* l = L(c);
                            if (!l) return;
                            for (const char* n : {"baseImage.black2", "baseImage.black3", "baseImage.rip1", "baseImage.rip2",
                                                  "baseImage.rip3", "baseImage.place2"})
                                l->playFrom(n, 2);
                            // Opens the gate of l3Niche, which tests this flag on its frame 1.
                            l->lll9 = true;
                        }},
                      F{.frame = 16, .stops = false},
                      // The rest after the walker; a ritual that moved on meanwhile stays where it is.
                      F{.frame = 19, .step = 10000, .next = 22}, F{.frame = 22},
                      F{.frame = 25, .stops = false},
                      F{.frame = 40, .script = levelPlay("baseImage.rip3", 11)},
                      F{.frame = 41, .stops = false},
                      F{.frame = 53, .script = levelGoTo("baseImage.fdoor", 2)}},
                     clicks});
    }

    // Frame 32 does not stop, so `place3` is set going from its frame 16 while this clip plays on
    // to its rest at 71.
    d.push_back({"l3Walker",
                 {F{.frame = 1}, F{.frame = 32, .stops = false, .script = levelPlay("baseImage.place3", 16)}, F{.frame = 71}},
                 {}});

    // The owl statue: wakes at the hatch, takes the ring, hands the coin, gives up its axe.
    d.push_back({"l3Statue",
                 {F{.frame = 1}, F{.frame = 6, .stops = false, .script = playOn(2)},
                  F{.frame = 9, .runStarts = "rip2", .step = kStep}, F{.frame = 10, .runEnds = "rip2", .step = kStep},
                  F{.frame = 11, .targets = {6}},
                  F{.frame = 12, .runStarts = "rip2", .step = kStep}, F{.frame = 13, .step = kStep},
                  F{.frame = 14, .runEnds = "rip2", .step = kStep,
                    .script = [](SceneClip& c) {
                        // Falls on the frame that closes the second "rip2" run, which opened on
                        // frame 12, so the item is handed over at the end of the movement.
                        if (level3* l = L(c)) l->handOver13();
                    }},
                  F{.frame = 15, .script = [](SceneClip& c) {
                        // The axe is looked up on arrival at frame 15 and not earlier; if it is
                        // not there, the frame simply gets no handler.
                        if (level3* l = L(c))
                            if (DisplayObject* axe = c.child("axe21")) {
                                axe->setButtonMode(true);
                                axe->on(EventType::Press, l, &level3::takeAxe2);
                            }
                    }},
                  F{.frame = 16, .runStarts = "rip2", .step = kStep}, F{.frame = 17, .runEnds = "rip2", .step = kStep},
                  F{.frame = 18, .targets = {4}}, F{.frame = 19, .offers = {14}}},
                 {G{.gate = "zs1", .frame = 15,
                    .when = [](SceneClip& c) {
                        level3* l = L(c);
                        // A click on `zs1` counts once the second axe has been taken and while the
                        // camera is zoomed in. Otherwise the statue stays on frame 15 and the
                        // click can be tried again.
                        return l && l->open7 && l->zoomvar();
                    },
                    .set = [](SceneClip& c) {
                        if (level3* l = L(c)) {
                            // open9 records that the axe is spent, and its icon goes with it, so
                            // the flag and the tray agree.
                            l->open9 = true;
                            l->showChild("axe2", false);
                        }
                    },
                    .to = 16}}});

    // The ghost by the door: comes forth after the beam, takes the candle, leaves a crystal.
    d.push_back({"l3Ghost",
                 {F{.frame = 1}, F{.frame = 6, .stops = false, .script = playOn(2)}, F{.frame = 11, .stops = false},
                  F{.frame = 35, .targets = {20}, .script = stopShown(false)}, F{.frame = 36, .stops = false},
                  F{.frame = 37, .stops = false, .script = stopShown(true)},
                  F{.frame = 62, .stops = false, .script = stopShown(false)},
                  F{.frame = 63, .script = both(levelPlay("baseImage.rip3.gh", 2), pieces(16, {"thing16"}))}},
                 {}});

    // The bats' roost: the gear stops their circling; the lever lets them down.
    d.push_back({"l3Roost",
                 {F{.frame = 1, .targets = {2}}, F{.frame = 4, .stops = false, .script = playOn(2)}, F{.frame = 5},
                  F{.frame = 7, .stops = false,
                    .script = both(
                        [](SceneClip& c) {
                            // The camera call comes first and the blocker is shown after it, so
                            // the blocker is up from here until frame 17 takes it down.
                            if (level3* l = L(c)) l->backfunction1();
                        },
                        stopShown(true))},
                  F{.frame = 17, .stops = false, .script = stopShown(false)}, F{.frame = 18}},
                 {}});
    {
        std::vector<G> pulls;
        // Unlike the ritual, the lever answers from frame 1: seven pulls lead from 1 to 8, and
        // frame 8 then starts the roost.
        for (int f = 1; f <= 7; ++f) pulls.push_back(G{.gate = "zssk1", .frame = f, .action = nextFrame});
        d.push_back({"l3Lever",
                     {F{.frame = 1}, F{.frame = 8, .script = [](SceneClip& c) {
                          // The lever sits inside the roost, so its parent is the clip to start.
                          // Playing from 7 skips the circling loop of frames 2 to 4 and the rest
                          // on 5.
                          if (Clip* roost = c.parent()) roost->gotoAndPlay(7);
                      }}},
                     pulls});
    }

    // The bats: woken by the lantern, fed the berries, each drops a moonstone.
    struct BatRow {
        // Also used as the name of the bat's run, so each bat opens and closes a run of its own
        // even when two are fed in quick succession.
        const char* cls;
        // `first` is the target on frame 1, and the target on frame 2 is the number after it.
        // `last` is the resting frame, `iconBack` the timed frame that may bring back the icon of
        // item 15, and `piece` the number in the name of the piece left behind.
        int first, last, iconBack, piece;
    };
    // The second row, traced: l3Bat2 has target 14 on frame 1 and 15 on frame 2, steps through
    // frames 3 to 6 with its run open, may show the icon on 6, and rests on 7 with thing6.
    for (BatRow b : {BatRow{"l3Bat1", 12, 5, 4, 5}, BatRow{"l3Bat2", 14, 7, 6, 6}, BatRow{"l3Bat3", 16, 5, 4, 7},
                     BatRow{"l3Bat4", 18, 7, 6, 8}}) {
        std::vector<F> rows{F{.frame = 1, .targets = {b.first}}, F{.frame = 2, .targets = {b.first + 1}}};
        std::string run = std::string(b.cls);
        // Stops short of `last`, whose row has no step and is added after the loop. For l3Bat1 the
        // timed frames are just 3 and 4, so its run starts on 3 and ends on 4.
        for (int f = 3; f < b.last; ++f) {
            F row{.frame = f, .step = kStep};
            if (f == 3) row.runStarts = b.cls;
            if (f == b.last - 1) row.runEnds = b.cls;
            if (f == b.iconBack)
                row.script = [](SceneClip& c) {
                    level3* l = L(c);
                    // 12, 14, 16 and 18 are the `first` targets of the four bats. As long as one
                    // of them is unused, the icon returns for the next bat; once all four are
                    // used, it stays hidden.
                    if (l && !(l->use(12) && l->use(14) && l->use(16) && l->use(18)))
                        l->showChild("storagedevice.stobj15", true);
                };
            rows.push_back(row);
        }
        // Chosen from literals because pieces() keeps the pointers: a name put together in a local
        // std::string would be gone by the time the callback runs. Any number other than 5, 6 or 7
        // gives thing8.
        const char* piece = b.piece == 5 ? "thing5" : b.piece == 6 ? "thing6" : b.piece == 7 ? "thing7" : "thing8";
        // Each bat gives one piece of counted item 18, so that item needs all four bats.
        rows.push_back(F{.frame = b.last, .script = pieces(18, {piece})});
        d.push_back({b.cls, rows, {}});
    }

    // The clockwork: the crank turns it and its shutter shows the lock's signs.
    d.push_back({"l3Clock",
                 {F{.frame = 1}, F{.frame = 2, .stops = false, .runStarts = "place1"},
                  F{.frame = 22, .stops = false, .runEnds = "place1"},
                  F{.frame = 23, .script = [](SceneClip& c) {
                        // puzz1 tests this flag, so the dial lock does not open before the
                        // clockwork has reached frame 23.
                        if (level3* l = L(c)) l->cl1 = true;
                    }}},
                 {}});

    // Frame 1 has no gate, so the hatch must first be moved to 2 from elsewhere. The click there
    // leads to 3, which sends the statue to frame 9, the start of its first run.
    d.push_back({"l3Hatch", {F{.frame = 1}, F{.frame = 2}, F{.frame = 3, .script = levelGoTo("baseImage.rip2", 9)}},
                 {G{.gate = "zs1", .frame = 2, .to = 3}}});
    // Frame 3 is where puzz4 sends `place8` when the egg box is solved.
    d.push_back({"l3Place8", {F{.frame = 1}, F{.frame = 2}, F{.frame = 3, .offers = {5, 2}}}, {}});
    // Items 4 and 19, offered here, are the two that the gate of l3Spot asks for.
    d.push_back({"l3LockHolder", {F{.frame = 1}, F{.frame = 2, .offers = {4, 19}}}, {}});
    d.push_back({"l3Spot",
                 {F{.frame = 1}, F{.frame = 2, .script = [](SceneClip& c) {
                      // Runs on arrival at frame 2, which the gate below allows once items 4 and
                      // 19 are both taken; one of them alone leaves the spot on frame 1.
                      if (level3* l = L(c)) l->backfunction();
                  }}},
                 {G{.gate = "zs1", .frame = 1,
                    .when = [](SceneClip& c) {
                        level3* l = L(c);
                        return l && l->th(4) && l->th(19);
                    },
                    .to = 2}}});

    // The tile chest: solved, it waits for the first axe, which breaks it open.
    d.push_back({"l3SwapHolder",
                 {F{.frame = 1}, F{.frame = 3}, F{.frame = 4, .runStarts = "puz2", .step = kStep}, F{.frame = 5},
                  F{.frame = 6, .offers = {9, 10}, .script = pieces(16, {"thing15"})}},
                 {G{.gate = "zs1", .frame = 3, .when = flag(&level3::open6),
                    .set = [](SceneClip& c) {
                        if (level3* l = L(c)) {
                            // The gate then leads to frame 4, which opens the run "puz2" and steps
                            // on to 5. No row closes that run: l3Breaker does so before it sends
                            // the chest to 6.
                            l->open8 = true;
                            // Used up: its icon goes as the second axe's does.
                            l->showChild("axe1", false);
                        }
                    },
                    .to = 4}}});
    d.push_back({"l3Breaker",
                 {F{.frame = 12, .script = [](SceneClip& c) {
                      // The timeout holds a weak pointer, so it neither keeps the clip alive nor
                      // touches it after it is gone. The level is looked up again when the time is
                      // up, for the same reason.
                      std::weak_ptr<DisplayObject> weak = c.weak_from_this();
                      c.setTimeout(100, [weak] {
                          auto self = std::dynamic_pointer_cast<SceneClip>(weak.lock());
                          if (!self) return;
                          if (level3* l = L(*self)) {
                              // Closes the run that the chest opened on frame 4. The chest has
                              // been resting on 5 since, and the next line moves it to 6, where
                              // its contents are offered.
                              l->blockers().endRun("puz2");
                              l->goTo("baseImage.puz2", 6);
                          }
                      });
                  }}},
                 {}});

    // puzz3 sends its holder to frame 3 when the game ends. The thing14 and thing15 here are
    // pieces of item 17 and distinct from those of the same name that l3Niche and l3SwapHolder
    // offer for item 16.
    d.push_back({"l3GameHolder",
                 {F{.frame = 1}, F{.frame = 2}, F{.frame = 3, .script = pieces(17, {"thing12", "thing13", "thing14", "thing15"})}},
                 {}});
    // The gate waits for lll9, set on frame 15 of the ritual; clicks before that do nothing.
    d.push_back({"l3Niche", {F{.frame = 1}, F{.frame = 2, .offers = {3, 1}, .script = pieces(16, {"thing14"})}},
                 {G{.gate = "zs1", .frame = 1, .when = flag(&level3::lll9), .to = 2}}});
    // The ritual's frame 53 sends `fdoor` to frame 2, so the end step follows from arriving there
    // and needs no click on the door itself.
    d.push_back({"l3ExitDoor", {F{.frame = 1}, F{.frame = 2, .script = [](SceneClip& c) {
                                    if (level3* l = L(c)) l->endStep();
                                }}},
                 {}});
    d.push_back({"l3Dark", {F{.frame = 1}, F{.frame = 12}}, {}});

    // The panels' contents.
    d.push_back({"l3BookContent",
                 {F{.frame = 1}, F{.frame = 2, .step = kStep}, F{.frame = 3, .step = kStep},
                  F{.frame = 4, .offers = {8}, .script = levelGoTo("storagedevice.stobj1.obj1", 4)}},
                 {}});
    d.push_back({"l3ScrollContent",
                 {F{.frame = 1}, F{.frame = 2, .offers = {12}, .script = levelGoTo("storagedevice.stobj2.obj2", 2)}},
                 {G{.gate = "zs1", .frame = 1, .to = 2}}});
    // The frame of `obj3` serves as the record that the locket was opened: puzz2 answers only
    // while it is 2. Changing the frame here means changing that gate as well.
    d.push_back({"l3LocketContent", {F{.frame = 1}, F{.frame = 2, .script = levelGoTo("storagedevice.stobj3.obj3", 2)}},
                 {G{.gate = "zs1", .frame = 1, .to = 2}}});
    d.push_back({"l3TinderContent", {F{.frame = 1}, F{.frame = 2, .script = levelGoTo("storagedevice.stobj4.obj4", 2)}},
                 {G{.gate = "zs1", .frame = 1, .to = 2}}});
    // The rows copy what they need from the locals above, such as `clicks`, `pulls` and the bat
    // values, so nothing in the table refers back to this function.
    return d;
}

// The egg box's board: the ring of six cups and its three long diagonals, so each cup
// neighbours the three of the other kind.
const std::vector<std::vector<int>> kBox = {{}, {2, 4, 6}, {1, 3, 5}, {2, 4, 6}, {1, 3, 5}, {2, 4, 6}, {1, 3, 5}};

}  // namespace

const std::vector<SceneDef>& sceneDefs() {
    // Built on the first call and kept until the program ends. The level's registration stores
    // pointers to the elements, so the vector must stay constant.
    static const std::vector<SceneDef> defs = makeDefs();
    return defs;
}

// ---- puzzles ----

puzz1::puzz1()
    : DialPuzzle({.letter = 's', .dials = 4, .faces = 4, .targets = {0, 3, 4, 1, 2}, .gate = {},
                  .condition = [this] {
                      // Tested against the level at play time. The dial targets are read from
                      // index 1, the leading 0 being a filler: dial 1 belongs on 3, dial 2 on 4,
                      // dial 3 on 1 and dial 4 on 2.
                      level3* l = levelOf(*this);
                      return l && l->cl1;
                  },
                  .test = engine::DialTest::WholeState},
                 {.armDelay = 100}) {}

void puzz1::solvedEffect() {
    if (level3* l = levelOf(*this)) {
        l->open1 = true;
        l->goTo("baseImage.puz1", 2);
    }
}

// Tile k belongs at place k, and entry 0 is a filler so that the numbers start at 1: twelve tiles,
// thirteen entries.
puzz2::puzz2()
    : TilePuzzle({.letter = 's', .tiles = 12, .targets = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, .dealt = true,
                  .gate =
                      [this] {
                          level3* l = levelOf(*this);
                          return l && l->frameOf("storagedevice.stobj3.obj3") == 2;
                      },
                  .condition = {}},
                 {.armDelay = 0}) {}

void puzz2::solvedEffect() {
    if (level3* l = levelOf(*this)) {
        l->open2 = true;
        // The locket has done its work once the tiles are solved, so item 3 goes. The chest then
        // waits on frame 3 for the first axe.
        l->freefun1();
        l->goTo("baseImage.puz2", 3);
    }
}

// The empty first entry of `shots` keeps the crows numbered from 1, so three targets need four
// entries.
puzz3::puzz3()
    : ShootingClip({.game = {.targets = 3, .period = 1000},
                    .letter = 's',
                    .shooter = "ghr",
                    .shots = {{}, {2, 2, 28, 59}, {63, 63, 84, 115}, {118, 119, 157, 195}},
                    .armDelay = 100}) {}

void puzz3::endEffect() {
    if (level3* l = levelOf(*this)) l->goTo("baseImage.puz3", 3);
}

// Cells count from 1, with an unused entry 0 in the neighbour, layer and tilt tables. Cup 1
// borders 2, 4 and 6, and each of those lists 1 in return; keep that symmetry when editing. Cups
// facing each other share a layer: 1 and 4 use p3, 2 and 5 use p2, 3 and 6 use p1.
puzz4::puzz4()
    : SlidingClip({.tokens = {.letter = 's',
                              .cells = 6,
                              .neighbours = kBox,
                              .start = {.fixed = {0, 1}, .dealLo = 2, .dealHi = 6},
                              .goal = {.fixed = {0, 1}, .dealLo = 2, .dealHi = 6}},
                   .box = "eggbox",
                   .goalPrefix = "ss",
                   .overlay = "egg",
                   .layerOf = {"", "p3", "p2", "p1", "p3", "p2", "p1"},
                   .parked = {466, -207},
                   .tilts = {{}, {127, 0, 42}, {113, 0, 54}, {0, 59, 114}, {0, 48, -54}, {60, -60, 0}, {55, -56, 0}},
                   .reset = "reset_bt"}) {}

void puzz4::solvedEffect() {
    if (level3* l = levelOf(*this)) {
        // The flag is set before `place8` moves to frame 3, so whatever runs on that frame already
        // finds the box solved.
        l->open12 = true;
        l->goTo("baseImage.place8", 3);
    }
}

}  // namespace level3game
