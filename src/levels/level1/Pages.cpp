/*
 * Rebuilds the two overview pages from the level's flags each time they are shown. Ordered step
 * tables send the page's clips to frames or hide them, with later steps overriding earlier ones.
 * Reaching a frame can in turn run a script that a twin registered for it by its instance name,
 * which hides parts or moves the twin on. One twin instead alternates between two frames on a
 * timer until a flag stops it.
 */
#include "levels/level1/Pages.hpp"

#include <vector>

#include "levels/level1/Level1.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level1game {

namespace {

using When = bool (*)(const level1&);

// One step of a page's restore: when its flags hold, each clip goes to its frame, or is
// hidden (frame 0).
struct Move {
    // May be a dotted path to a nested clip, such as "pro5.pro5".
    const char* clip;
    int frame;
};

// A step whose test fails changes nothing; it does not undo what earlier steps did.
struct PageStep {
    When when;
    std::vector<Move> moves;
};

// Frames count from 1, so 0 is free to mean hiding.
constexpr int kHide = 0;

// The number is a template argument because a step stores a plain function pointer, which cannot
// carry a captured value.
template <int K>
bool flag(const level1& l) {
    return l.ph(K);
}
template <int K>
bool taken(const level1& l) {
    return l.n(K);
}

std::vector<Move> toFrame2(std::initializer_list<const char*> clips) {
    std::vector<Move> m;
    for (const char* c : clips) m.push_back({c, 2});
    return m;
}

// Row order decides the result. With ph4 and ph31 set, "num11" first goes to frame 2 with the
// whole group and then to 6; swapping those rows would leave it on 2. The table is built once, on
// the first call.
const std::vector<PageStep>& page1Steps() {
    static const std::vector<PageStep> steps = {
        {taken<1>, {{"object1", kHide}}},
        {flag<1>, {{"num14", 3}}},
        {flag<2>, {{"num14", 4}}},
        {taken<2>, {{"num14", 2}}},
        {flag<10>, {{"num1", 2}}},
        {flag<3>, {{"k1", 3}}},
        {flag<4>, {{"k1", 4}}},
        {flag<4>, toFrame2({"num1", "num2", "num3", "num4", "num5", "num6", "num7", "num8", "num9", "num10", "num11",
                            "num12", "num14", "num15", "num18", "num24", "num26", "bonus18", "bonus19", "bonus20",
                            "bonus21", "bonus22", "bonus23", "bonus31", "bonus32", "bonus33", "bonus36"})},
        {flag<16>, {{"num8", 3}}},
        {flag<17>, {{"num8", 4}}},
        {flag<31>, {{"num11", 6}}},
        {flag<32>, {{"num12", 6}}},
    };
    return steps;
}

// Works like page 1's table. With ph6 and ph18 set, "pro10" goes to 4 and then 2, and "pro12" to 2
// and then 3. For "pro6" the highest set flag of ph26 .. ph29 wins, and ph29 also hides it.
const std::vector<PageStep>& page2Steps() {
    static const std::vector<PageStep> steps = [] {
        std::vector<PageStep> s = {
            {flag<5>, {{"pro1", 3}}},
            {flag<6>, {{"pro1", 4}, {"pro10", 4}, {"pro11", 5}, {"pro13", 3}}},
            {flag<6>, toFrame2({"pro3", "pro4", "pro5.pro5", "pro6", "pro7", "pro8", "pro9", "pro12", "pro14", "pro15"})},
            {flag<7>, {{"pro2", 3}}},
            {flag<8>, {{"pro2", 4}}},
            {flag<8>, toFrame2({"pro17", "pro21", "pro22", "pro27", "bonus29.pro25", "bonus29.bonus29", "bonus24",
                                "bonus25", "bonus26", "bonus27", "bonus28", "bonus30", "bonus34", "bonus35",
                                "bonus37"})},
            {flag<11>, {{"pro4", 3}}},
            {flag<15>, {{"pro21", 4}}},
            {flag<18>, {{"puzdr", 3}, {"pro12", 3}, {"pro10", 2}}},
            {flag<26>, {{"pro6", 6}}},
            {flag<27>, {{"pro6", 7}}},
            {flag<28>, {{"pro6", 8}}},
            {flag<29>, {{"pro6", 9}, {"pro6", kHide}, {"pro9", kHide}}},
            {flag<30>, {{"pro8", 4}}},
            {flag<29>, {{"hit11", kHide}}},
        };
        return s;
    }();
    return steps;
}

void run(level1& level, const std::vector<PageStep>& steps) {
    for (const auto& step : steps) {
        if (!step.when(level)) continue;
        for (const auto& m : step.moves) {
            DisplayObject* o = level.find(m.clip);
            // A clip absent from the page is skipped without stopping the rest of the step.
            if (!o) continue;
            if (m.frame == kHide)
                o->setVisible(false);
            else if (auto* c = dynamic_cast<Clip*>(o))
                c->gotoAndStop(m.frame);
        }
    }
}

// The twins' own frame scripts, by instance name: on the frame, hide each part when its
// flag holds, then move on when the other flag holds.
struct TwinScript {
    const char* twinName;
    // Name and frame together form the key, so one twin may have a row for each of several frames.
    int frame;
    void (*script)(SceneClip& twin, level1& l);
};

void hideIf(SceneClip& t, const char* part, bool cond) {
    if (!cond) return;
    // This only hides; a clear flag does not bring a hidden part back.
    if (DisplayObject* o = t.child(part)) o->setVisible(false);
}

void childTo(SceneClip& t, const char* part, bool cond, int frame) {
    if (!cond) return;
    if (Clip* c = t.clip(part)) c->gotoAndStop(frame);
}

void goIf(SceneClip& t, bool cond, int frame) {
    if (cond) t.gotoAndStop(frame);
}

const TwinScript kTwinScripts[] = {
    {"num14", 2, [](SceneClip& t, level1& l) { childTo(t, "fire2", l.ph(25), 4); }},
    {"num14", 4, [](SceneClip& t, level1& l) { hideIf(t, "object2", l.n(2)); }},
    {"num8", 2, [](SceneClip& t, level1& l) {
         // With both flags set, the later line wins and the twin ends on frame 4, where its other
         // row deals with "object12".
         goIf(t, l.ph(16), 3);
         goIf(t, l.ph(17), 4);
     }},
    {"num8", 4, [](SceneClip& t, level1& l) { hideIf(t, "object12", l.n(12)); }},
    {"num11", 6, [](SceneClip& t, level1& l) { hideIf(t, "swd2", l.ph(35)); }},
    {"num12", 6, [](SceneClip& t, level1& l) { hideIf(t, "swd2", l.ph(34)); }},
    // The head twin, the barrel twin and the item twins of "s11", "s12", "s22".
    {"num2", 2, [](SceneClip& t, level1& l) {
         hideIf(t, "object5", l.n(5));
         childTo(t, "head", l.ph(13), 3);
     }},
    {"num3", 2, [](SceneClip& t, level1& l) { goIf(t, l.ph(4) && l.ph(12), 4); }},
    {"num3", 4, [](SceneClip& t, level1& l) {
         // The page's table sends "num3" no further than frame 2; the row above carries it on to 4
         // when ph4 and ph12 hold.
         hideIf(t, "stn", l.ph(12));
         hideIf(t, "object10", l.n(10));
     }},
    {"num4", 2, [](SceneClip& t, level1& l) { hideIf(t, "object6", l.n(6)); }},
    {"num5", 2, [](SceneClip& t, level1& l) { hideIf(t, "object7", l.n(7)); }},
    {"num6", 2, [](SceneClip& t, level1& l) { hideIf(t, "object17", l.n(17)); }},
    {"pro4", 3, [](SceneClip& t, level1& l) { childTo(t, "puzzle", l.ph(14), 2); }},
    {"pro8", 4, [](SceneClip& t, level1& l) { hideIf(t, "ka", l.n(16)); }},
    {"puzdr", 3, [](SceneClip& t, level1& l) { hideIf(t, "object15", l.n(15)); }},
    {"pro21", 4, [](SceneClip& t, level1& l) {
         hideIf(t, "stone2", l.ph(15));
         hideIf(t, "object11", l.n(11));
     }},
    // The item twins of "s8", "s13", "s14".
    {"pro3", 2, [](SceneClip& t, level1& l) { hideIf(t, "object3", l.n(3)); }},
    {"pro7", 2, [](SceneClip& t, level1& l) { hideIf(t, "object8", l.n(8)); }},
    {"pro14", 2, [](SceneClip& t, level1& l) { hideIf(t, "object9", l.n(9)); }},
};

}  // namespace

void restorePage1(level1& level) { run(level, page1Steps()); }
void restorePage2(level1& level) { run(level, page2Steps()); }

void twin::constructed() {
    // The base class is constructed first, before frame scripts are added.
    SceneClip::constructed();
    // Frames 2 and 3 each schedule the other, so the clip alternates between them. It has no rows
    // in the table, hence the early return.
    if (name() == "pro6") {
        frameScript(2, [this] { wait(3, kBatUp); });
        frameScript(3, [this] { wait(2, kBatDown); });
        return;
    }
    for (const auto& row : kTwinScripts) {
        if (name() != row.twinName) continue;
        auto script = row.script;
        frameScript(row.frame, [this, script] {
            // The level is looked up on every run, and without one the script is skipped.
            if (level1* l = level()) script(*this, *l);
        });
    }
}

// The overview bat waits while `ph26` is clear, and only while it is on the display.
void twin::wait(int toFrame, double ms) {
    level1* l = level();
    if (!l || l->ph(26)) return;
    // Remembered so that an outdated timer does nothing: if the page has meanwhile sent the clip
    // from frame 2 to 7, the frames differ and it stays on 7. ph26 is tested again for the same
    // reason.
    int from = currentFrame();
    stage().setTimeoutWhileShown(ms, [this, from, toFrame] {
        level1* lv = level();
        if (lv && !lv->ph(26) && currentFrame() == from) gotoAndStop(toFrame);
    }, *this);
}

}  // namespace level1game
