/*
 * Declares to the address book the clip chains that level 5 relies on. Families of numbered names
 * are generated by loops, and the irregular ones are listed at the end. Each chain goes through
 * one helper that adds the same level and origin, so the order of the declarations carries no
 * meaning here.
 */
#include "levels/level5/Addresses.hpp"

#include <string>

#include "assets/Check.hpp"

void declareLevel5Addresses(assets::AddressBook& book) {
    const std::string level = "level5", from = "level 5";
    auto on = [&](const std::string& chain) { book.expect(level, 1, chain, from); };
    // Joins a name and its number: n("panel", 2) + "." + n("close", 2) gives "panel2.close2".
    auto n = [](const std::string& s, int k) { return s + std::to_string(k); };
    for (int k = 1; k <= 10; ++k) on(n("hit", k));
    for (int k = 1; k <= 4; ++k) {
        on(n("panel", k));
        on(n("panel", k) + "." + n("close", k));
    }
    for (int k = 1; k <= 30; ++k) on(n("storagedevice.pos", k));
    for (int k = 1; k <= 18; ++k) on(n("storagedevice.stobj", k));
    for (int k : {1, 2, 3, 13}) on(n("storagedevice.stobj", k) + "." + n("obj", k));
    // The gaps are intended: 4 and 10 sit in panels 3 and 4, 7 in `vill` and 13 in the door's
    // `vam`, and those are declared in the list below.
    for (int k : {1, 2, 3, 6, 11, 12}) on(n("baseImage.hitstobj", k));
    for (int k = 1; k <= 6; ++k) {
        const std::string bat = n("baseImage.bat", k) + ".bat";
        const int down = (k == 1 || k == 3) ? 10 : 9;
        on(bat);
        on(bat + "@2.fly");
        on(bat + "@" + std::to_string(down) + ".ba");
        on(bat + "@" + std::to_string(down) + ".ba@2.thing8");
        on(bat + "@" + std::to_string(down) + ".ba@3.thing8");
    }
    // `arro.hit` is expected on each frame from 2 to 21, so a frame that lacks it is covered by
    // its own entry.
    for (int f = 2; f <= 21; ++f) on("baseImage.vill@" + std::to_string(f) + ".arro.hit");
    for (int k = 1; k <= 4; ++k) on(n("panel2.box@2.solll1.s", k));
    for (int k = 1; k <= 9; ++k) on(n("baseImage.place3.pl@2.solll2.s", k));
    for (int k = 15; k <= 18; ++k) on(n("baseImage.place11@4.thing", k));
    // Written out in full because the names follow no common numbering; a chain the level newly
    // uses belongs here unless a loop above already yields it.
    for (const char* c :
         {"back_btn", "stop_mc", "panel_stop_mc", "levelCompleted", "levelCompleted.txt", "nhit", "phit", "next_inv",
          "prev_inv", "storagedevice.stobj2.obj2@3.thing9", "storagedevice.stobj2.obj2@3.thing10", "panel1.objj",
          "panel1.objj.finalf1", "panel2.box", "panel2.box.finalf2", "panel2.box@3.thing9", "panel2.box@3.thing10",
          "panel3.objj", "panel3.hitstobj4", "panel3.objj@3.thing7", "panel4.objj", "panel4.hitstobj10",
          "panel4.objj@2.thing14", "baseImage.thing1", "baseImage.keyrow1.s1", "baseImage.keyrow1.s3",
          "baseImage.keyrow2.s2[1-21]", "baseImage.keyrow2.s4[1-21]", "baseImage.place1", "baseImage.place1@3.thing3",
          "baseImage.place2", "baseImage.place2@3.thing4", "baseImage.place33", "baseImage.place33@7.thing2",
          "baseImage.place3", "baseImage.place3@7.thing6", "baseImage.place3.pl[1-7]", "baseImage.place11",
          "baseImage.place12", "baseImage.place12@10.thing12", "baseImage.batt1", "baseImage.batt1.finalf[1-11]",
          "baseImage.batt1@11.thing13", "baseImage.vam", "baseImage.vam.v[1-3]", "baseImage.fdoor",
          "baseImage.fdoor@5.thing11", "baseImage.fdoor.vam[1-6]", "baseImage.fdoor.vam.hitstobj13[1-18]",
          "baseImage.fdoor.vam.hit[1-18]", "baseImage.fdoor.vam.blo[1-18]", "baseImage.vill", "baseImage.vill1",
          "baseImage.vill.hitstobj7[1-23]", "baseImage.vill@2.finalf1", "baseImage.vill@22.thing5",
          "baseImage.vill@23.thing5"})
        on(c);
}
