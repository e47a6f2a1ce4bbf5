/*
 * Records in an address book which clip paths level 1 expects on each of its frames. A shared list
 * goes to every frame named here, then the two page frames and the single rooms add their own.
 * Each call covers just the frame it names, so a path used on two frames has to be given for both.
 * The strings are passed on unchanged; their dots and @ parts are not read here.
 */
#include "levels/level1/Addresses.hpp"

#include <string>
#include <vector>

#include "assets/Check.hpp"

namespace {

// Both ends are included, so "hit" from 1 to 12 gives hit1 to hit12; a start above the end gives
// an empty list.
std::vector<std::string> numbered(const std::string& stem, int from, int to, const std::string& tail = "") {
    std::vector<std::string> v;
    for (int k = from; k <= to; ++k) v.push_back(stem + std::to_string(k) + tail);
    return v;
}

}  // namespace

void declareLevel1Addresses(assets::AddressBook& book) {
    const std::string level = "level1", from = "level 1";
    auto on = [&](const std::string& frame, const std::vector<std::string>& chains) {
        // Every chain becomes one entry of its own under the same level and source label.
        for (const auto& c : chains) book.expect(level, frame, c, from);
    };
    // There is no s17 in this list, so the rooms are spelled out instead of being numbered in a
    // loop.
    const char* rooms[] = {"s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s7",  "s8",  "s9",  "s10", "s11", "s12",
                           "s13", "s14", "s15", "s16", "s18", "s19", "s20", "s21", "s22", "s23", "zoom"};
    // The tray, its arrows and the panels stand on every frame.
    std::vector<std::string> always = {"inventory", "prev_hit", "next_hit", "prev_inv", "next_inv", "panel_mc",
                                       "panel1_mc.obje1", "panel1_mc.close1", "panel1_mc.obje1@8.object13",
                                       "name_mc", "invent_mc", "levelCompleted", "gamesPanel_mc.close_mc"};
    // These ranges must follow the tray code: kSlots is 30, and the level 1 row of its table has
    // 17 items under the prefix obj.
    for (auto& s : numbered("inventory.pos", 1, 30)) always.push_back(s);
    for (auto& s : numbered("inventory.obj", 1, 17)) always.push_back(s);
    for (const char* piece : {"y1", "r1", "b1", "g1", "o1"}) always.push_back(std::string("panel1_mc.obje1@2.") + piece);
    for (const char* frame : {"pg1", "pg2"}) on(frame, always);
    for (const char* r : rooms) {
        // Besides the shared list, every room and zoom get back_btn; pg1 and pg2 do not, and list
        // backbutton and pre_btn instead.
        on(r, always);
        on(r, {"back_btn"});
    }

    std::vector<std::string> page1 = {"backbutton", "object1", "num14@2.fire2", "num14@4.object2", "num8@4.object12",
                                      "num11@6.swd2", "num12@6.swd2", "num2@2.object5", "num2@2.head",
                                      "num3@4.stn", "num3@4.object10", "num4@2.object6", "num5@2.object7",
                                      "num6@2.object17"};
    for (auto& s : numbered("hit", 1, 12)) page1.push_back(s);
    // The numbers have gaps, 13, 16 and 17 among them, so a plain range would expect clips that
    // are not meant to be listed.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 24, 26}) page1.push_back("num" + std::to_string(n));
    for (int n : {18, 19, 20, 21, 22, 23, 31, 32, 33, 36}) page1.push_back("bonus" + std::to_string(n));
    on("pg1", page1);

    std::vector<std::string> page2 = {"pre_btn", "pro5.pro5", "bonus29.pro25", "bonus29.bonus29", "puzdr",
                                      "pro4@3.puzzle", "pro8@4.ka", "puzdr@3.object15", "pro21@4.stone2",
                                      "pro21@4.object11", "pro3@2.object3", "pro7@2.object8", "pro14@2.object9"};
    for (auto& s : numbered("hit", 1, 11)) page2.push_back(s);
    // 5 is left out here, and 29 from the bonus numbers below; both occur only inside the longer
    // chains above.
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 21, 22, 27})
        page2.push_back("pro" + std::to_string(n));
    for (int n : {24, 25, 26, 27, 28, 30, 34, 35, 37}) page2.push_back("bonus" + std::to_string(n));
    on("pg2", page2);

    // From here on each call adds to what the room loop already recorded, so s1 ends up with the
    // shared list, back_btn and object1.
    on("s1", {"object1"});
    on("s2", {"firestand.fire1", "firestand@3.torch", "firestand@4.object2", "firestand@2.fire2",
              "firestand@2.fire2@4.object14"});
    on("s3", {"k1.torch2", "k1@3.lite1"});
    on("s4", {"k2.torch3", "k2@3.lite2"});
    on("s5", {"k3.torch4", "k3@3.litenum"});
    on("s6", {"spiders.spider", "spiders@3.litelite"});
    on("s7", {"flag.flag1", "flag@2.hitpuz", "flag@2.puzzle", "flag@2.puzzle@2.object4"});
    on("s8", {"object3"});
    on("s9", {"woodbox.wbox", "woodbox@3.stone2", "woodbox@3.object11"});
    on("s10", {"barrel.barrel1", "barrel@3.stone", "barrel@3.object10", "head", "object5"});
    on("s11", {"object6"});
    on("s12", {"object7"});
    on("s13", {"object8"});
    on("s14", {"object9"});
    // The puzdr chains are also listed for pg2, so a renamed clip has to be changed in both
    // places.
    on("s15", {"puzdr", "puzdr@3.object15", "c1", "c2", "c3", "c4", "c1.held", "c2.held", "c3.held", "c4.held"});
    on("s16", {"hole.drhl", "hole@2.key1", "hole@3.object12"});
    on("s18", {"bat.bat1", "bat@5.drag", "bat@6.objwd", "bat@7.objwd1"});
    on("s19", {"keybox.boxkey", "keybox@3.object16", "pro9"});
    on("s20", {"soldnum1.sold1", "soldnum1@5.swd2"});
    on("s21", {"soldnum2.sold2", "soldnum2@5.swd1"});
    on("s22", {"object17"});
    on("s23", {"finaldoor.finaldrhl"});
    on("zoom", {"puzzle.s1", "puzzle.s2", "puzzle.s3", "puzzle@2.object4"});
}
