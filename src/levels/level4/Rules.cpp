/*
 * Decides what a held item does to a target. applyLevel4Rules walks the table in order, filters
 * the rows by target, item and an optional condition, then runs the effect, records the `use`
 * flag, settles the item and calls the advert, in that order. The conditions read the level's
 * flags and clip frames; the effects move its clips and hide spent targets. restoreHall later
 * reads the same `use` flags to rebuild the picture.
 */
#include "levels/level4/Rules.hpp"

#include "levels/level4/Level4.hpp"

namespace level4game {

namespace {

// Items 6 and 7 must both be taken before item 5 opens a place, because each opened place then
// uses up one of the two, in either order.
bool sixAndSeven(const level4& l) { return l.th(6) && l.th(7); }
bool place1Open(const level4& l) { return l.frameOf("baseImage.place1") == 2; }
bool place2Open(const level4& l) { return l.frameOf("baseImage.place2") == 2; }
// The frames on which place5 rests for the next of items 11, 12 and 13.
bool place5Waits(const level4& l) {
    int f = l.frameOf("baseImage.place5");
    return f == 11 || f == 13 || f == 15;
}
bool locketOpened(const level4& l) { return l.frameOf("storagedevice.stobj24.obj24") == 2; }
bool lockOn2or3(const level4& l) {
    int f = l.frameOf("panel2.objj");
    return f == 2 || f == 3;
}
bool lockOn4(const level4& l) { return l.frameOf("panel2.objj") == 4; }
bool ghostDone(const level4& l) { return l.use(16); }

void hideBack(level4& l) { l.showChild("back_btn", false); }

// Frame 2 brings target 2 for item 6 or 7. The back button goes now, as the way out is the
// scripted zoom-out at the holder's frame 14.
void open1(level4& l) {
    l.showChild("storagedevice.stobj5", false);
    l.goTo("baseImage.place1", 2);
    hideBack(l);
    l.showChild("baseImage.hitstobj1", false);
}
void play1(level4& l) {
    l.playFrom("baseImage.place1", 3);
    hideBack(l);
}
void open2(level4& l) {
    l.showChild("storagedevice.stobj5", false);
    l.goTo("baseImage.place2", 2);
    hideBack(l);
    l.showChild("baseImage.hitstobj3", false);
}
void play2(level4& l) {
    l.playFrom("baseImage.place2", 3);
    hideBack(l);
}
void gear(level4& l) { l.goTo("baseImage.place2", 29); }
void lever(level4& l) { l.playFrom("baseImage.place2", 30); }
void box(level4& l) { l.goTo("baseImage.place3", 2); }
void altar(level4& l) {
    l.goTo("baseImage.place5", 2);
    l.showChild("baseImage.hitstobj9", false);
}
void hammer(level4& l) { l.goTo("baseImage.place5", 7); }
// Steps off a waiting frame onto a timed one: 11 to 12, which runs on to 13, then 13 to 14 and 15,
// and last 15 to 16, which runs through 17 to 18.
void gem(level4& l) { l.goTo("baseImage.place5", l.frameOf("baseImage.place5") + 1); }
void crate(level4& l) {
    l.goTo("baseImage.place6", 2);
    l.showChild("baseImage.hitstobj12", false);
}
void trapdoor(level4& l) {
    l.goTo("baseImage.place7", 2);
    l.showChild("baseImage.hitstobj13", false);
}
// The lock's progress is its frame number, so the frame must be read before the move: item 14
// takes it from 1 to 2, items 15 and 16 to 3 and 4, item 17 to 5.
void lockStep(level4& l) { l.goTo("panel2.objj", l.frameOf("panel2.objj") + 1); }
void lockLast(level4& l) {
    lockStep(l);
    l.showChild("panel2.hitstobj15", false);
    l.tray().remove(24);
}
void ghostGo(level4& l) { l.playFrom("baseImage.ghost", 5); }
void exitDoor(level4& l) {
    l.playFrom("baseImage.fdoor", 2);
    l.showChild("baseImage.hitstobj8", false);
    hideBack(l);
}

// clang-format off
const Level4Rule kRules[] = {
    {.rule = 1,  .target = 1,  .items = {5},          .when = sixAndSeven,  .effect = open1,    .done = 1,  .spent = Spent::HiddenUntilBoth, .advert = true},
    {.rule = 2,  .target = 2,  .items = {6, 7},       .when = place1Open,   .effect = play1,    .done = 2},
    {.rule = 3,  .target = 3,  .items = {5},          .when = sixAndSeven,  .effect = open2,    .done = 3,  .spent = Spent::HiddenUntilBoth, .advert = true},
    {.rule = 4,  .target = 4,  .items = {6, 7},       .when = place2Open,   .effect = play2,    .done = 4},
    {.rule = 5,  .target = 5,  .items = {8},                                .effect = gear,     .done = 5},
    {.rule = 6,  .target = 6,  .items = {9},                                .effect = lever,    .done = 6,  .advert = true},
    {.rule = 7,  .target = 7,  .items = {23},                               .effect = box,      .done = 7},
    {.rule = 8,  .target = 9,  .items = {19},                               .effect = altar,    .done = 9,  .advert = true},
    {.rule = 9,  .target = 10, .items = {3},                                .effect = hammer,   .done = 10},
    {.rule = 10, .target = 11, .items = {11, 12, 13}, .when = place5Waits,  .effect = gem,      .done = 10},
    {.rule = 11, .target = 12, .items = {10},                               .effect = crate,    .done = 12, .advert = true},
    {.rule = 12, .target = 13, .items = {20},                               .effect = trapdoor, .done = 13},
    {.rule = 13, .target = 15, .items = {14},         .when = locketOpened, .effect = lockStep},
    {.rule = 14, .target = 15, .items = {15, 16},     .when = lockOn2or3,   .effect = lockStep},
    {.rule = 15, .target = 15, .items = {17},         .when = lockOn4,      .effect = lockLast},
    {.rule = 16, .target = 16, .items = {18},                               .effect = ghostGo,  .done = 16, .advert = true},
    {.rule = 17, .target = 8,  .items = {21},         .when = ghostDone,    .effect = exitDoor,             .advert = true},
};
// clang-format on

}  // namespace

std::span<const Level4Rule> level4Rules() { return kRules; }

int applyLevel4Rules(level4& l, int item, int target) {
    int matched = 0;
    for (const auto& r : kRules) {
        // Item 0 is an empty hand and matches no row.
        if (r.target != target || item == 0) continue;
        bool listed = false;
        for (int i : r.items) listed = listed || i == item;
        if (!listed || (r.when && !r.when(l))) continue;
        matched = r.rule;
        if (r.effect) r.effect(l);
        // Must come before the test below, which counts the use being made now.
        if (r.done) l.use(r.done) = true;
        // The second half matters just for item 5: its first use leaves one of the two flags false
        // and the item stays, the second makes both true and frees it.
        if (r.spent == Spent::Removed || (l.use(1) && l.use(3))) l.freeobject();
        if (r.advert) l.interAdFun();
    }
    return matched;
}

}  // namespace level4game
