/*
 * Describes the level's scene clips as rows of data and gives its four puzzles their conditions
 * and solved effects. `makeDefs` builds one row per clip class, with frames and gates whose
 * callbacks look up the level when they run and read or change its flags. Clips thus affect each
 * other through the level: one row sets a flag or moves another clip, and a gate or puzzle
 * condition elsewhere tests it. The puzzles find the level by walking up the display tree, and a
 * solved one sets its `open` flag and sends a clip to frame 2.
 */
#include "levels/level2/Scenes.hpp"

#include "levels/level2/Level2.hpp"

using namespace stage;
using engine::SceneClip;
using engine::SceneDef;

namespace level2game {

namespace {

constexpr double kStep = 300;
// Passed to all four puzzles as their `armDelay`.
constexpr double kArm = 100;

// May give null, so callers test the result: without a level a script does nothing and a gate test
// fails.
level2* L(SceneClip& c) { return c.levelAs<level2>(); }

// Another clip of the level sent to a frame.
engine::SceneFn levelGoTo(const char* path, int frame) {
    // The lambda keeps the bare `path` pointer, so the string must outlive the row. The rows below
    // pass literals.
    return [path, frame](SceneClip& c) {
        if (level2* l = L(c)) l->goTo(path, frame);
    };
}

// Used in pairs around a sequence that must not be left halfway: one frame hides the button and
// the end of a later run of steps shows it again.
engine::SceneFn backButton(bool shown) {
    return [shown](SceneClip& c) {
        if (level2* l = L(c)) l->showChild("back_btn", shown);
    };
}

// Takes a pointer to member, not a value, so the test reads the flag as it stands when the gate is
// tried and not as it was when the row was built.
engine::SceneTest flag(bool level2::*f) {
    return [f](SceneClip& c) {
        level2* l = L(c);
        return l && l->*f;
    };
}

// Needs its own function because `use` is a method, which `flag` cannot point to.
bool used5(SceneClip& c) {
    level2* l = L(c);
    return l && l->use(5);
}

bool axeAndUsed5(SceneClip& c) {
    level2* l = L(c);
    return l && l->open1 && l->use(5);
}

// The icon viewer's button: both icons one on, from 5 back to 1.
void cycleIcons(SceneClip& c) {
    Clip* ic1 = c.clip("ic1");
    Clip* ic2 = c.clip("ic2");
    if (!ic1 || !ic2) return;
    // `ic1` alone decides for both icons, so they stay a pair only if they start on the same
    // frame. From 4 both go to 5, and the next click puts both on 1.
    if (ic1->currentFrame() != 5) {
        ic1->gotoAndStop(ic1->currentFrame() + 1);
        ic2->gotoAndStop(ic2->currentFrame() + 1);
    } else {
        ic1->gotoAndStop(1);
        ic2->gotoAndStop(1);
    }
}

// Panel 5's content at rest: item 10 first, then, once it is taken, item 18.
void panel5Offers(SceneClip& c) {
    level2* l = L(c);
    if (!l) return;
    // Hidden first, so that item 18 does not show beside item 10 while that one is still there.
    if (DisplayObject* t18 = c.child("thing18")) t18->setVisible(false);
    c.offer(10);
    if (l->th(10)) {
        if (DisplayObject* t10 = c.child("thing10")) t10->setVisible(false);
        if (DisplayObject* t18 = c.child("thing18")) t18->setVisible(true);
        c.offer(18);
    }
    // Must come after the block above, which shows `thing18` whenever item 10 is taken. With both
    // items taken it is shown there and hidden again here.
    if (l->th(18))
        if (DisplayObject* t18 = c.child("thing18")) t18->setVisible(false);
    // Keeps the tray's `obj5` in step with the panel, as frame 2 of the same row does with its own
    // number.
    l->goTo("storagedevice.stobj5.obj5", 6);
}

// Items 3 and 11 are offered by `cxvv_713`. The copies here are hidden according to the taken
// flags at the moment the script runs.
void hideTakenCopies(SceneClip& c) {
    level2* l = L(c);
    if (!l) return;
    if (DisplayObject* t = c.child("thing3"); t && l->th(3)) t->setVisible(false);
    if (DisplayObject* t = c.child("thing11"); t && l->th(11)) t->setVisible(false);
}

void wireAxe(SceneClip& c) {
    level2* l = L(c);
    if (DisplayObject* axe = c.child("axe"); axe && l) axe->on(EventType::Press, l, &level2::takeAxe);
}

// Adapts `endStep` to the signature a gate action needs; frame 46 of the exit clip uses it.
void endClipStep(SceneClip& c) {
    if (level2* l = L(c)) l->endStep();
}

// Each row is a class name, its frames and its gates. A listed frame holds the clip unless it has
// `.stops = false`, and a gate names the frame on which its click counts.
std::vector<SceneDef> makeDefs() {
    using F = engine::SceneFrame;
    using G = engine::SceneGate;
    // A run of "300 ms: next frame" steps; the last one may do more as it ends.
    auto steps = [](int first, int last, const char* startRun, const char* endRun, engine::SceneFn atEnd = {}) {
        // For example `steps(2, 4, "figure", "figure")` gives frames 2, 3 and 4: frame 2 starts
        // the run, frame 4 ends it and runs `atEnd`, and each waits 300 ms. A null name starts or
        // ends no run.
        std::vector<F> rows;
        for (int f = first; f <= last; ++f)
            rows.push_back(F{.frame = f, .runStarts = f == first ? startRun : nullptr,
                             .runEnds = f == last ? endRun : nullptr, .step = kStep,
                             .stepEnd = f == last ? atEnd : engine::SceneFn{}});
        return rows;
    };
    // Both lists come by value, so the first can be extended and returned. Nested calls keep the
    // rows in the order written.
    auto join = [](std::vector<F> a, std::vector<F> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<SceneDef> d;

    d.push_back({"dfyhfjhu_573", {F{.frame = 1, .stops = false, .targets = {1, 2, 5, 6}, .script = wireAxe}}, {}});

    // The figure: opened with the axe after rule 5, then the chain of targets 7 and 8.
    d.push_back({"Symbol13_585",
                 join(join({F{.frame = 1}}, steps(2, 4, "figure", "figure")),
                      join({F{.frame = 5, .offers = {1}}, F{.frame = 6, .targets = {7}},
                            F{.frame = 7, .targets = {8}, .script = backButton(false)}},
                           join(steps(8, 11, "figure", nullptr,
                                      [](SceneClip& c) {
                                          // The run started on frame 8 is given no end name here;
                                          // frame 30 of `Symbol19_593` ends it. The back button
                                          // hidden on frame 7 returns at this point.
                                          if (level2* l = L(c)) {
                                              l->showChild("back_btn", true);
                                              l->showChild("storagedevice.stobj11", true);
                                          }
                                      }),
                                {F{.frame = 12, .script = [](SceneClip& c) {
                                       if (Clip* vam = c.clip("vam")) vam->gotoAndPlay(2);
                                   }}}))),
                 {G{.gate = "zs1", .frame = 1, .when = axeAndUsed5, .to = 2}}});

    d.push_back({"Symbol9_581",
                 {F{.frame = 1}, F{.frame = 2, .stops = false},
                  F{.frame = 5, .stops = false,
                    .script =
                        [](SceneClip& c) {
                            // The condition of `puz2` reads this flag, so removing this script
                            // would keep that lock from being solved.
                            if (level2* l = L(c)) l->open15 = true;
                        }}},
                 {}});

    // Frame 30 closes the "figure" run begun in `Symbol13_585`. The back button is gone from frame
    // 31 until the last step, on frame 35, has ended, and then item 16 is offered.
    d.push_back({"Symbol19_593",
                 join({F{.frame = 1}, F{.frame = 2, .stops = false},
                       F{.frame = 30, .targets = {9}, .runEnds = "figure"},
                       F{.frame = 31, .targets = {10}, .script = backButton(false)}},
                      join(steps(32, 35, "vam", "vam", backButton(true)), {F{.frame = 36, .offers = {16}}})),
                 {}});

    d.push_back({"Symbol1copy4_596",
                 {F{.frame = 1},
                  F{.frame = 5, .stops = false,
                    .script =
                        [](SceneClip& c) {
                            // Called while the clip goes on playing; it comes to rest on frame 19.
                            if (level2* l = L(c)) l->backfunction();
                        }},
                  F{.frame = 19}},
                 {}});
    d.push_back({"Symbol1copy6_612",
                 {F{.frame = 1}, F{.frame = 20, .script = [](SceneClip& c) {
                      // This row takes the stop blocker down but does not raise it, so it has to
                      // be up already if input is to be held during the clip.
                      if (level2* l = L(c)) l->blockers().showStop(false);
                  }}},
                 {}});

    // Four steps of 300 ms, so item 14 is offered about 1200 ms after frame 2 is entered.
    d.push_back({"Symbol4_614", join(join({F{.frame = 1}}, steps(2, 5, "place1", "place1")), {F{.frame = 6, .offers = {14}}}), {}});
    d.push_back({"tab_583", {F{.frame = 1}, F{.frame = 2, .offers = {4}}}, {}});
    d.push_back({"Symbol21_621",
                 {F{.frame = 1}, F{.frame = 2}, F{.frame = 3, .step = kStep},
                  F{.frame = 4, .script = [](SceneClip& c) {
                        if (level2* l = L(c)) l->backfunction3();
                    }}},
                 {}});

    // The exit: plays in, waits for a click, plays on, waits for the last click.
    d.push_back({"Symbol22_622",
                 {F{.frame = 1, .stops = false}, F{.frame = 30},
                  F{.frame = 33, .stops = false,
                    .script = [](SceneClip& c) {
                        if (level2* l = L(c)) l->showChild("axee", false);
                    }},
                  F{.frame = 46, .script = [](SceneClip& c) {
                        if (level2* l = L(c))
                            if (Clip* t = l->clip("baseImage.thamana")) t->gotoAndPlay(2);
                    }}},
                 {G{.gate = "zs1", .frame = 30, .playFrom = 31}, G{.gate = "zs1", .frame = 46, .action = endClipStep}}});

    // One run spans frames 2 to 38. The clip plays through them by itself instead of stepping, and
    // rests on 39.
    d.push_back({"Symbol20_607",
                 {F{.frame = 1}, F{.frame = 2, .stops = false, .runStarts = "thamana"},
                  F{.frame = 38, .stops = false, .runEnds = "thamana"}, F{.frame = 39}},
                 {}});

    // Takes two clicks: the first leads to frame 2, and the second works once `puz1` has set
    // `open1`.
    d.push_back({"Symbol2_605",
                 join({F{.frame = 1}, F{.frame = 2}}, join(steps(3, 5, "cover", "cover"), {F{.frame = 6}})),
                 {G{.gate = "zs1", .frame = 1, .to = 2},
                  G{.gate = "zs1", .frame = 2, .when = flag(&level2::open1),
                    .set = [](SceneClip& c) {
                        // Set by the click itself, not at the end of the steps. The gate of
                        // `tabcopy_598` waits for it.
                        if (level2* l = L(c)) l->open11 = true;
                    },
                    .to = 3}}});
    d.push_back({"tabcopy_598", {F{.frame = 1}, F{.frame = 3, .offers = {13, 15, 6}}},
                 {G{.gate = "zs1", .frame = 1, .when = flag(&level2::open11), .to = 3}}});
    d.push_back({"Symbol18_608", {F{.frame = 1}, F{.frame = 2, .offers = {2}}}, {G{.gate = "zssk1", .frame = 1, .when = used5, .to = 2}}});

    d.push_back({"Symbol15copy_617", {F{.frame = 1}, F{.frame = 2, .offers = {7, 9, 17}}}, {}});
    d.push_back({"Symbol16copy_603", {F{.frame = 1}, F{.frame = 2, .offers = {5}}}, {}});
    d.push_back({"Symbol2copy4_575", join(join({F{.frame = 1}}, steps(2, 5, "viewer", "viewer")), {F{.frame = 6}}),
                 {G{.gate = "zss2", .frame = 6, .action = cycleIcons}}});

    // Panel contents.
    d.push_back({"zcvzcvcopy_697",
                 {F{.frame = 1}, F{.frame = 2, .script = levelGoTo("storagedevice.stobj1.obj1", 2)},
                  F{.frame = 3, .script = levelGoTo("storagedevice.stobj1.obj1", 3)}},
                 {G{.gate = "zssk1", .frame = 1, .to = 2}, G{.gate = "zss3", .frame = 2, .to = 3},
                  G{.gate = "zss2", .frame = 3, .to = 2}}});
    // Putting `obj2` on frame 2 is what satisfies the condition of `puz4`.
    d.push_back({"zcvzcvcopy2_700", {F{.frame = 1}, F{.frame = 2, .script = levelGoTo("storagedevice.stobj2.obj2", 2)}},
                 {G{.gate = "zssk1", .frame = 1, .to = 2}}});
    d.push_back({"Symbol3_704", {F{.frame = 1}, F{.frame = 2, .offers = {8}, .script = levelGoTo("storagedevice.stobj4.obj4", 2)}},
                 {G{.gate = "zssk1", .frame = 1, .to = 2}}});
    // No gate leaves frame 2, so the clip waits there with target 3 until it is sent on. Three
    // steps then lead to the offers on frame 6.
    d.push_back({"_1qrwr_708",
                 join({F{.frame = 1}, F{.frame = 2, .targets = {3}, .script = levelGoTo("storagedevice.stobj5.obj5", 2)}},
                      join(steps(3, 5, nullptr, nullptr), {F{.frame = 6, .script = panel5Offers}})),
                 {G{.gate = "zssk1", .frame = 1, .to = 2}}});
    d.push_back({"fghyfvuj_712", {F{.frame = 1, .stops = false, .targets = {4}}}, {}});
    d.push_back({"cxvv_713",
                 join(join({F{.frame = 1}}, steps(2, 4, nullptr, nullptr)),
                      {F{.frame = 5, .offers = {3, 11}, .script = levelGoTo("storagedevice.stobj6.obj6", 5)}}),
                 {}});
    d.push_back({"vcxvcbvb_716", {F{.frame = 1}, F{.frame = 2, .offers = {12}}}, {}});
    d.push_back({"fyfutj_670", {F{.frame = 1}, F{.frame = 5, .script = hideTakenCopies}}, {}});
    return d;
}

}  // namespace

// Built on the first call and never changed afterwards. Registration keeps pointers to the
// elements, so the vector must not be rebuilt or resized.
const std::vector<SceneDef>& sceneDefs() {
    static const std::vector<SceneDef> defs = makeDefs();
    return defs;
}

// The search starts at the parent and returns the nearest level, or null for a clip not yet placed
// under one. That is why the puzzles call it inside their callbacks and not while being
// constructed.
level2* levelOf(const DisplayObject& clip) {
    for (Clip* p = clip.parent(); p; p = p->parent())
        if (auto* l = dynamic_cast<level2*>(p)) return l;
    return nullptr;
}

// ---- puzzles ----

puz1::puz1()
    : DialPuzzle({.letter = 's',
                  .dials = 4,
                  .faces = 4,
                  .targets = {0, 2, 4, 3, 1},
                  .gate = [this] { level2* l = levelOf(*this); return l && l->use(5); },
                  .condition = [this] { level2* l = levelOf(*this); return l && l->frameOf("storagedevice.stobj1.obj1") >= 2; },
                  .test = engine::DialTest::WholeState},
                 {.armDelay = kArm}) {}

// The condition accepts frame 2 or higher of `obj1`, because `zcvzcvcopy_697` switches that clip
// between frames 2 and 3. Testing for 2 alone would refuse the solution after the second view was
// opened.
void puz1::solvedEffect() {
    level2* l = levelOf(*this);
    if (!l) return;
    l->open1 = true;
    l->freefun1();
    l->goTo("baseImage.box1", 2);
}

// The target list has one entry more than there are dials. Entry 0 is filler, so dials 1 to 4 want
// faces 1, 3, 4 and 2.
puz2::puz2()
    : DialPuzzle({.letter = 's',
                  .dials = 4,
                  .faces = 4,
                  .targets = {0, 1, 3, 4, 2},
                  .gate = {},
                  .condition = [this] { level2* l = levelOf(*this); return l && l->open15; },
                  .test = engine::DialTest::WholeState},
                 {.armDelay = kArm}) {}

void puz2::solvedEffect() {
    level2* l = levelOf(*this);
    if (!l) return;
    l->open2 = true;
    l->backfunction1();
    l->goTo("baseImage.box2", 2);
}

puz3::puz3()
    : OrderedPuzzle({.letter = 's', .parts = 10, .gate = [this] { level2* l = levelOf(*this); return l && l->th(3); }},
                    {.armDelay = kArm, .buttonMode = false, .keepsListening = true}) {}

// The gate needs item 3 to be taken, and solving uses that item up through `freefun2`.
void puz3::solvedEffect() {
    level2* l = levelOf(*this);
    if (!l) return;
    l->open3 = true;
    l->freefun2();
    l->goTo("baseImage.box3.bo", 2);
}

puz4::puz4()
    : DialPuzzle({.letter = 's',
                  .dials = 3,
                  .faces = 5,
                  .targets = {0, 4, 4, 3},
                  .gate = {},
                  .condition = [this] { level2* l = levelOf(*this); return l && l->frameOf("storagedevice.stobj2.obj2") == 2; },
                  .test = engine::DialTest::WholeState},
                 {.armDelay = kArm}) {}

// Uses up item 2, the one whose examine clip the condition looks at, and opens the panel's own
// clip instead of one in `baseImage`.
void puz4::solvedEffect() {
    level2* l = levelOf(*this);
    if (!l) return;
    l->open4 = true;
    l->freefun3();
    l->goTo("panel7.objj", 2);
}

}  // namespace level2game
