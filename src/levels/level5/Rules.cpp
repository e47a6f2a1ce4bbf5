/*
 * Decides what happens when an item is used on a target: a table pairs them with an optional
 * condition, an effect and the fate of the item. The small functions above the table are those
 * conditions and effects, and they work only through the level's flags and clips. Many effects
 * hide their target, so a spot that is finished takes nothing more.
 */
#include "levels/level5/Rules.hpp"

#include "levels/level5/Level5.hpp"

namespace level5game {

namespace {

using engine::Disposal;

bool rowSolved(const level5& l) { return l.kk1() == KeyRow::kKeys; }
bool potFilled(const level5& l) { return l.use(4); }
bool batFiveDown(const level5& l) { return l.open(20); }
// Item 5 opens both chests, in either order, so it may leave the tray only when both uses are
// done.
bool bothPlaces(const level5& l) { return l.use(1) && l.use(2); }

void place1(level5& l) {
    l.goTo("baseImage.place1", 2);
    l.showChild("baseImage.hitstobj1", false);
}
void place2(level5& l) {
    l.goTo("baseImage.place2", 2);
    l.showChild("baseImage.hitstobj2", false);
}
void plaque(level5& l) {
    l.goTo("baseImage.place3.pl", 2);
    l.showChild("baseImage.hitstobj3", false);
}
// The target stays visible here because the same pot still has to take item 6.
void pot4(level5& l) { l.goTo("panel3.objj", 2); }
void pot6(level5& l) {
    l.goTo("panel3.objj", 3);
    l.showChild("panel3.hitstobj4", false);
}
void bowIn(level5& l) {
    l.showChild("baseImage.vill", true);
    l.showChild("baseImage.hitstobj6", false);
}
// Target 6 serves twice: item 9 hides it, the removal of item 3 shows it again, and item 7 hides
// it for good and opens zone 10.
void twinIn(level5& l) {
    l.showChild("baseImage.vill1", true);
    l.showChild("baseImage.hitstobj6", false);
    l.showChild("hit10", true);
}
void loadBow(level5& l) {
    l.goTo("baseImage.vill", kBowLoaded);
    l.showChild("baseImage.hitstobj6", false);
    // Item 10 is kept and reloads the bow after each shot, but the second phase begins only with
    // the first load.
    if (l.open(15)) return;
    l.open(15) = true;
    l.bow().load();
}
void book(level5& l) {
    l.goTo("panel4.objj", 2);
    l.showChild("panel4.hitstobj10", false);
}
void place11(level5& l) {
    l.goTo("baseImage.place11", 2);
    l.showChild("baseImage.hitstobj11", false);
}
// One frame on from the frame shown. A piece used while the one before still settles (an
// even frame) settles that one at once first, so no piece is ever lost.
void piece(level5& l) {
    int f = l.frameOf("baseImage.place12");
    // From rest on 3 the next piece lands on 4. Used early, on frame 2, f is first raised to 3, so
    // the piece still lands on 4 and not on 3, where it would vanish into the settling of the one
    // before.
    if (f % 2 == 0 && f < 8) ++f;
    l.goTo("baseImage.place12", f + 1);
    // Pieces land on 2, 4, 6 and 8, so frame 8 means the fourth is in and the target can go.
    if (l.frameOf("baseImage.place12") >= 8) l.showChild("baseImage.hitstobj12", false);
}
void exitDoor(level5& l) {
    // This starts the exit's loop, whose frame 7 makes the handle answer.
    l.playFrom("baseImage.fdoor.vam", 2);
    l.showChild("back_btn", false);
}

// clang-format off
const Level5Rule kRules[] = {
    {.target = 1,  .items = {5},              .effect = place1,   .done = 1, .disposal = Disposal::RemovedWhen, .interstitial = true, .removeWhen = bothPlaces},
    {.target = 2,  .items = {5},              .effect = place2,   .done = 2, .disposal = Disposal::RemovedWhen, .removeWhen = bothPlaces},
    {.target = 3,  .items = {8},  .when = rowSolved,   .effect = plaque,   .done = 3, .interstitial = true},
    {.target = 4,  .items = {4},              .effect = pot4,     .done = 4},
    {.target = 4,  .items = {6},  .when = potFilled,   .effect = pot6,     .done = 5, .interstitial = true},
    {.target = 6,  .items = {9},              .effect = bowIn,    .done = 6},
    {.target = 6,  .items = {7},              .effect = twinIn,   .done = 7, .interstitial = true},
    {.target = 7,  .items = {10},             .effect = loadBow,  .done = 8, .disposal = Disposal::Kept},
    {.target = 10, .items = {12},             .effect = book,                .interstitial = true},
    {.target = 11, .items = {11},             .effect = place11,  .done = 11, .interstitial = true},
    {.target = 12, .items = {15, 16, 17, 18}, .when = batFiveDown, .effect = piece},
    {.target = 13, .items = {14},             .effect = exitDoor,            .interstitial = true},
};
// clang-format on

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const Level5Rule> level5Rules() { return kRules; }

int applyLevel5Rules(level5& l, int item, int target) { return engine::applyRules(l, kRules, l.hold(), item, target); }

}  // namespace level5game
