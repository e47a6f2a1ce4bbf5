/*
 * Builds the level's clips as data: rows of frames with scripts, timed steps, items and targets,
 * plus the gates a press can pass. Scripts reach the level through L and leave progress in its
 * flags. At each hall entry restoreHall sends every holder to an early resting frame, and the
 * scripts there jump on by further flags, so a holder's later states are restored by its own
 * frames. Long moves raise the `stop_mc` blocker at their start and must lower it at their end,
 * sometimes from another clip's script.
 */
#include "levels/level4/Scenes.hpp"

#include "levels/engine/Names.hpp"
#include "levels/level4/Level4.hpp"

using namespace stage;
using engine::SceneClip;
using engine::SceneDef;

namespace level4game {

namespace {

constexpr double kStep = 300;

// The scripts test this for null and then do nothing.
level4* L(SceneClip& c) { return c.levelAs<level4>(); }

// Makes a script that raises or lowers the blocker; a row that raises it needs a later one that
// lowers it.
engine::SceneFn stopMc(bool shown) {
    return [shown](SceneClip& c) {
        if (level4* l = L(c)) l->blockers().showStop(shown);
    };
}

// Keeps a tray icon on the same state as its close-up, so a condition such as locketOpened can
// read the icon's frame.
engine::SceneFn iconState(const char* path, int frame) {
    return [path, frame](SceneClip& c) {
        if (level4* l = L(c)) l->goTo(path, frame);
    };
}

// Frame 14 of the two holders that item 5 opens: its icon comes back while one of them is
// still shut; then the scripted zoom-out.
void fourteen(SceneClip& c, void (level4::*zoomOut)()) {
    level4* l = L(c);
    if (!l) return;
    // With use(1) set and use(3) not, the icon hidden by the rule's effect shows again; with both
    // set it stays hidden, as the item has been freed.
    l->showChild("storagedevice.stobj5", !(l->use(1) && l->use(3)));
    (l->*zoomOut)();
}

// The last frame of each segment that waits for a press. While the spirit is between them a press
// on `zs12` has no effect, so a segment can't be skipped.
bool ghRests(SceneClip& c) {
    Clip* gh = c.clip("gh");
    if (!gh) return false;
    int f = gh->currentFrame();
    return f == 5 || f == 9 || f == 13 || f == 17 || f == 20;
}

void nextSegment(SceneClip& c) {
    if (Clip* gh = c.clip("gh")) gh->gotoAndPlay(gh->currentFrame() + 1);
}

// Frame 6 is where the altar comes to rest after opening. The spirit's first segment plays once,
// guarded by open1; at later entries it stands on 47.
void place5At6(SceneClip& c) {
    level4* l = L(c);
    if (!l) return;
    if (Clip* gh = c.clip("gh")) {
        if (!l->open1) {
            gh->gotoAndPlay(2);
            l->open1 = true;
        } else {
            gh->gotoAndStop(47);
        }
    }
    // Starts the restore chain: use(10) leads to 7, open2 from there to 11, and open3 from there
    // to 18.
    if (l->use(10)) c.gotoAndStop(7);
}

// Rows for a run of timed frames. atStart lands on the first and atEnd on the last, so stepRun(2,
// 4, a, b) gives 2 with a, a bare 3, and 4 with b. A run of one frame gets both; first above last
// gives no rows.
std::vector<engine::SceneFrame> stepRun(int first, int last, engine::SceneFn atStart = {}, engine::SceneFn atEnd = {}) {
    std::vector<engine::SceneFrame> rows;
    for (int f = first; f <= last; ++f)
        rows.push_back({.frame = f, .step = kStep, .script = f == first ? atStart : engine::SceneFn{},
                        .stepEnd = f == last ? atEnd : engine::SceneFn{}});
    return rows;
}

template <class... V>
std::vector<engine::SceneFrame> join(V... parts) {
    // The fold appends the parts in argument order, so the rows stay in ascending frame order as
    // long as the callers pass them so.
    std::vector<engine::SceneFrame> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

std::vector<SceneDef> makeDefs() {
    using F = engine::SceneFrame;
    using G = engine::SceneGate;
    using Rows = std::vector<F>;
    std::vector<SceneDef> d;

    d.push_back({"sgfhh_208", {F{.frame = 1, .script = [](SceneClip& c) {
                                   if (level4* l = L(c)) restoreHall(*l, c);
                               }}}, {}});

    // The place1 holder: item 5 brings it to 2, item 6 or 7 plays it from 3 to the stop at 14, and
    // it ends on 30, where item 14 lies. restoreHall goes straight to 30, past the scripts
    // between.
    d.push_back({"utu_255",
                 {F{.frame = 1}, F{.frame = 2, .targets = {2}},
                  F{.frame = 14, .script = [](SceneClip& c) { fourteen(c, &level4::backfunction1); }},
                  F{.frame = 29, .stops = false, .script = stopMc(false)}, F{.frame = 30, .offers = {14}}},
                 {}});

    // The place2 holder works like place1 up to frame 14, then has two more targets: 28 waits for
    // item 8 and 29 for item 9.
    d.push_back({"Symbol5copy_261",
                 {F{.frame = 1}, F{.frame = 2, .targets = {4}},
                  F{.frame = 14, .script = [](SceneClip& c) { fourteen(c, &level4::backfunction2); }},
                  F{.frame = 27, .stops = false, .script = stopMc(false)},
                  F{.frame = 28, .targets = {5}, .script = [](SceneClip& c) {
                        // A restore enters at 28 once use(4) is set; this jump and the next carry
                        // it on to 29 and 49 when those uses were made too.
                        if (level4* l = L(c); l && l->use(5)) c.gotoAndStop(29);
                    }},
                  F{.frame = 29, .targets = {6}, .script = [](SceneClip& c) {
                        if (level4* l = L(c); l && l->use(6)) c.gotoAndStop(49);
                    }},
                  F{.frame = 30, .stops = false, .script = stopMc(true)},
                  F{.frame = 48, .stops = false, .script = stopMc(false)},
                  F{.frame = 49, .offers = {19, 3, 11, 12, 13}}},
                 {}});

    // The small box and the crate open the same way: three steps under `stop_mc`.
    d.push_back({"Symbol7copy2_271", join(Rows{F{.frame = 1}}, stepRun(2, 4, stopMc(true), stopMc(false)), Rows{F{.frame = 5, .offers = {1}}}), {}});
    d.push_back({"Symbol18copy3_212",
                 join(Rows{F{.frame = 1}}, stepRun(2, 4, stopMc(true), stopMc(false)), Rows{F{.frame = 5, .offers = {17, 21, 2, 15, 16}}}), {}});

    // The place5 holder: item 19 opens it to 6, item 3 brings it to 7, two presses on `zs1` lead
    // to 9, and there each press on `zs12` plays one spirit segment. The spirit then sends it to
    // 10, which steps on to 11 for the three gems.
    d.push_back({"Symbol23copy3_218",
                 join(Rows{F{.frame = 1}}, stepRun(2, 5, stopMc(true), stopMc(false)),
                      Rows{F{.frame = 6, .targets = {10}, .script = place5At6},
                           F{.frame = 7, .script = [](SceneClip& c) {
                                 if (level4* l = L(c); l && l->open2) c.gotoAndStop(11);
                             }},
                           F{.frame = 8}, F{.frame = 9}, F{.frame = 10, .step = kStep},
                           F{.frame = 11, .targets = {11}, .script = [](SceneClip& c) {
                                 level4* l = L(c);
                                 if (!l) return;
                                 // Marks the spirit's part as over, so a later entry skips frames
                                 // 7 to 10.
                                 l->open2 = true;
                                 if (l->open3) c.gotoAndStop(18);
                             }},
                           F{.frame = 12, .step = kStep}, F{.frame = 13, .targets = {11}}, F{.frame = 14, .step = kStep},
                           F{.frame = 15, .targets = {11}}, F{.frame = 16, .step = kStep}, F{.frame = 17, .step = kStep},
                           F{.frame = 18, .offers = {23}, .script = [](SceneClip& c) {
                                 // Remembered for the jump at frame 11, which then leads here
                                 // without the gems.
                                 if (level4* l = L(c)) l->open3 = true;
                             }}}),
                 {G{.gate = "zs1", .frame = 7, .to = 8}, G{.gate = "zs1", .frame = 8, .to = 9},
                  G{.gate = "zs12", .frame = 9, .when = ghRests, .action = nextSegment}}});

    // The spirit in the altar: one segment per press, each under `stop_mc`.
    {
        Rows gh{F{.frame = 1}};
        // Frames that begin a segment. They raise the blocker without stopping, so no press
        // interrupts the segment before its resting frame lowers it again.
        for (int f : {2, 6, 10, 14, 18, 21}) gh.push_back(F{.frame = f, .stops = false, .script = stopMc(true)});
        for (int f : {5, 9, 13, 17, 20}) gh.push_back(F{.frame = f, .script = stopMc(false)});
        // The last segment has no resting frame, so the blocker is lowered here, just before 23
        // hands over to place5.
        gh.push_back(F{.frame = 22, .stops = false, .script = stopMc(false)});
        gh.push_back(F{.frame = 23, .script = [](SceneClip& c) {
                           if (level4* l = L(c)) l->goTo("baseImage.place5", 10);
                       }});
        // Reached by place5At6 alone, once the first segment has been played; it is not a resting
        // frame for ghRests.
        gh.push_back(F{.frame = 47});
        d.push_back({"t7t69_233", gh, {}});
    }

    // The place7 trapdoor: item 20 opens it to 4, where a press leads to the bat room. The part
    // from 5 on is played by restoreHall after the return.
    d.push_back({"Symbol23copy_250",
                 join(Rows{F{.frame = 1}}, stepRun(2, 3, stopMc(true), stopMc(false)),
                      Rows{F{.frame = 4}, F{.frame = 5, .stops = false, .script = stopMc(true)},
                           F{.frame = 21, .stops = false, .script = [](SceneClip& c) {
                                 level4* l = L(c);
                                 if (!l) return;
                                 // The ghost must be made visible here, since restoreHall hid it
                                 // while open7 was unset. Its frame 2 also lowers the blocker
                                 // raised at this clip's frame 5.
                                 l->showChild("baseImage.ghost", true);
                                 l->goTo("baseImage.ghost", 2);
                             }},
                           F{.frame = 22}}),
                 {G{.gate = "zs1", .frame = 4, .action = [](SceneClip& c) {
                      if (level4* l = L(c)) l->toBatRoom();
                  }}}});

    // The ghost: 2 waits for a press, 3 holds items 24 and 10, 4 waits for item 18, and the run
    // from 5 to 24 ends at rest on 25. Restores enter at 2 and move on through the jumps.
    d.push_back({"Symbol3copy7_241",
                 {F{.frame = 1},
                  F{.frame = 2, .script = [](SceneClip& c) {
                        level4* l = L(c);
                        if (!l) return;
                        l->blockers().showStop(false);
                        if (l->open8) c.gotoAndStop(3);
                    }},
                  F{.frame = 3, .offers = {24, 10}, .script = [](SceneClip& c) {
                        // Both must be taken: with just one gone the ghost stays, so the other can
                        // still be picked up.
                        if (level4* l = L(c); l && l->th(10) && l->th(24)) c.gotoAndStop(4);
                    }},
                  F{.frame = 4, .targets = {16}, .script = [](SceneClip& c) {
                        if (level4* l = L(c); l && l->use(16)) c.gotoAndStop(25);
                    }},
                  F{.frame = 5, .stops = false, .runStarts = "ghost"},
                  F{.frame = 24, .stops = false, .runEnds = "ghost"}, F{.frame = 25}},
                 {G{.gate = "zs3", .frame = 2, .set = [](SceneClip& c) {
                        // Without this flag the ghost would wait for the press again at the next
                        // entry.
                        if (level4* l = L(c)) l->open8 = true;
                    },
                    .to = 3}}});

    // The exit door: rule 17 plays it from 2, and its stop at 16 ends the level through endStep.
    d.push_back({"Symbol23copy2_238",
                 {F{.frame = 1}, F{.frame = 16, .script = [](SceneClip& c) {
                      if (level4* l = L(c)) l->endStep();
                  }}},
                 {}});

    // ---- close-ups ----
    d.push_back({"tuygkk_308",
                 {F{.frame = 1}, F{.frame = 2, .script = iconState("storagedevice.stobj1.obj1", 2)},
                  F{.frame = 3, .offers = {20}, .script = iconState("storagedevice.stobj1.obj1", 3)}},
                 {G{.gate = "zs1", .frame = 1, .to = 2}, G{.gate = "zs1", .frame = 2, .to = 3}}});
    d.push_back({"ftgui_350", {F{.frame = 1}, F{.frame = 2, .script = iconState("storagedevice.stobj24.obj24", 2)}},
                 {G{.gate = "zs1", .frame = 1, .to = 2}}});
    d.push_back({"dfyfrucopy_345", {F{.frame = 1, .targets = {15}}}, {}});
    // Has no gates: its frame moves when lockStep advances the lock, and each state is copied to
    // the tray icon.
    d.push_back({"Symbol14copy3_346",
                 {F{.frame = 1}, F{.frame = 2, .script = iconState("storagedevice.stobj2.obj2", 2)},
                  F{.frame = 3, .script = iconState("storagedevice.stobj2.obj2", 3)},
                  F{.frame = 4, .script = iconState("storagedevice.stobj2.obj2", 4)},
                  F{.frame = 5, .offers = {18}, .script = iconState("storagedevice.stobj2.obj2", 5)}},
                 {}});

    // ---- the bat room ----
    for (const char* bat : {"Symbol9copy4_364", "Symbol9copy_362", "Symbol9copy2_360", "Symbol9copy4_355"})
        d.push_back({bat, {F{.frame = 1}, F{.frame = 2}, F{.frame = 4, .step = kStep}, F{.frame = 5}}, {}});
    // A flight plays through by itself, and its last frame puts the bat that holds it back to
    // frame 1, ready for another round.
    for (const char* flight : {"Symbol3copy13_365", "Symbol3copy12_363", "Symbol3copy11_361", "Symbol3copy10_357"})
        d.push_back({flight, {F{.frame = 1, .stops = false}, F{.frame = 23, .script = [](SceneClip& c) {
                                   if (Clip* bat = c.parent()) bat->gotoAndStop(1);
                               }}},
                     {}});
    // The coffin passes no atEnd to its run, because the opening lasts through frame 4 and the
    // blocker must stay up until that step ends.
    d.push_back({"Symbol10copy3_353",
                 join(Rows{F{.frame = 1}}, stepRun(2, 3, stopMc(true)),
                      Rows{F{.frame = 4, .step = kStep, .stepEnd = [](SceneClip& c) {
                               level4* l = L(c);
                               if (!l) return;
                               l->blockers().showStop(false);
                               // Back in the hall: this clip is gone after the move.
                               l->gotoAndStop("bg1");
                           }},
                           F{.frame = 5}}),
                 {G{.gate = "zss1", .frame = 1, .action = [](SceneClip& c) {
                      if (level4* l = L(c)) l->thamanaButton();
                  }}}});
    return d;
}

// A name missing from the picture is skipped, so the restore carries on with the rest.
void wire(level4& l, Clip& pic, const std::string& name, bool pickUp) {
    DisplayObject* o = pic.child(name);
    if (!o) return;
    if (pickUp)
        l.offerItem(o);
    else
        l.offerTarget(o);
}

}  // namespace

const std::vector<SceneDef>& sceneDefs() {
    // Built once at the first call and not altered afterwards. The registered factories keep
    // pointers to its elements, so adding to it later could leave them dangling.
    static const std::vector<SceneDef> defs = makeDefs();
    return defs;
}

// Relies on the picture being freshly built, with its holders on their first frames: holders are
// only moved forward and targets only hidden.
void restoreHall(level4& l, Clip& pic) {
    pic.stop();
    if (!l.open7)
        if (DisplayObject* g = pic.child("ghost")) g->setVisible(false);
    for (int n : {5, 9, 6, 7, 8}) wire(l, pic, engine::numbered("thing", n), true);
    // The target is wired even when it was used before, then hidden so it can't be hit.
    auto target = [&](int n, bool hidden) {
        wire(l, pic, engine::numbered("hitstobj", n), false);
        if (DisplayObject* t = pic.child(engine::numbered("hitstobj", n)); t && hidden) t->setVisible(false);
    };
    auto go = [&](const char* child, int frame) {
        if (Clip* c = pic.clip(child)) c->gotoAndStop(frame);
    };
    target(1, l.use(1));
    // The later flag is tested first: use(2) implies use(1), so the other order would put a
    // finished place back to frame 2.
    if (l.use(2))
        go("place1", 30);
    else if (l.use(1))
        go("place1", 2);
    target(3, l.use(3));
    if (l.use(4))
        go("place2", 28);
    else if (l.use(3))
        go("place2", 2);
    target(7, l.use(7));
    if (l.use(7)) go("place3", 5);
    // The exit target is never hidden here, as rule 17 records no `use` flag.
    target(8, false);
    target(9, l.use(9));
    if (l.use(9)) go("place5", 6);
    target(12, l.use(12));
    if (l.use(12)) go("place6", 5);
    target(13, l.use(13));
    if (l.use(13)) go("place7", 4);
    // Comes after the use(13) step because it overrides frame 4: the trapdoor goes to its final
    // 22.
    if (l.open7) {
        if (DisplayObject* g = pic.child("ghost")) g->setVisible(true);
        go("place7", 22);
        go("ghost", 2);
    } else if (l.open6) {
        // The first entry with open6 set plays the ghost's arrival. Setting open7 now makes it
        // happen once; later entries take the branch above.
        l.open7 = true;
        if (Clip* c = pic.clip("place7")) c->gotoAndPlay(5);
    }
}

}  // namespace level4game
