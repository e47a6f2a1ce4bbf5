/*
 * Lists the display-tree paths that level 3 relies on and records each in the address book as an
 * expectation. Numbered families come from loops and the rest from one literal list. The paths
 * mirror strings used by the level's code, for instance in `goTo` and `showChild` calls, so a clip
 * renamed there has to be renamed here too.
 */
#include "levels/level3/Addresses.hpp"

#include <string>

#include "assets/Check.hpp"

void declareLevel3Addresses(assets::AddressBook& book) {
    const std::string level = "level3", from = "level 3";
    // Captures by reference, which is fine because the lambda is not kept beyond this function.
    auto on = [&](const std::string& chain) { book.expect(level, 1, chain, from); };
    // Two calls combine for nested names: for k = 2, `n("panel", k) + "." + n("close", k)` gives
    // "panel2.close2".
    auto n = [](const std::string& s, int k) { return s + std::to_string(k); };
    for (int k = 1; k <= 14; ++k) on(n("hit", k));
    for (int k = 1; k <= 4; ++k) {
        on(n("panel", k));
        on(n("panel", k) + "." + n("close", k));
        on(n("panel", k) + ".objj");
        on(n("storagedevice.stobj", k) + "." + n("obj", k));
    }
    for (int k = 1; k <= 30; ++k) on(n("storagedevice.pos", k));
    for (int k = 1; k <= 19; ++k) on(n("storagedevice.stobj", k));
    // 16, 17 and 18 are the counted items, the same three that the constructor of `level3` hands
    // to `counted_`.
    for (int k : {16, 17, 18}) on(n("storagedevice.stobj", k) + ".txt1");
    // The gaps are deliberate: targets 2, 4, 6 and 12 to 20 lie inside `place2`, `rip2` and
    // `rip3`, and 22 lies in `panel1`, so they appear in the list below with their full paths.
    for (int k : {1, 3, 5, 7, 8, 9, 10, 11}) on(n("baseImage.hitstobj", k));
    // One `ck` clip for each socket that item 16 goes into.
    for (int k = 1; k <= 3; ++k) on(n("baseImage.ck", k));
    for (const char* c :
         {"back_btn", "axe1", "axe2", "black1", "stop_mc", "panel_stop_mc", "levelCompleted", "nhit", "phit", "next_inv",
          "prev_inv", "panel1.hitstobj22", "panel1.objj@4.thing8", "panel2.objj.zs1", "panel2.objj@2.thing12",
          "panel3.objj.zs1", "panel4.objj.zs1", "baseImage.axe11", "baseImage.thing6", "baseImage.thing15",
          "baseImage.black2", "baseImage.black3", "baseImage.fdoor", "baseImage.rip1", "baseImage.rip2", "baseImage.rip3",
          "baseImage.place1", "baseImage.place2", "baseImage.place3", "baseImage.place5", "baseImage.place8",
          "baseImage.puz1", "baseImage.puz2", "baseImage.puz3", "baseImage.niche", "baseImage.niche.zs1",
          "baseImage.niche@2.thing1", "baseImage.niche@2.thing3", "baseImage.niche@2.thing14",
          "baseImage.place3@2.zssk1", "baseImage.place3@9.firemov", "baseImage.rip2@11.hitstobj6",
          "baseImage.rip2@15.axe21", "baseImage.rip2@15.zs1", "baseImage.rip2@18.hitstobj4", "baseImage.rip2@19.thing14",
          "baseImage.rip3@35.hitstobj20", "baseImage.rip3@63.gh", "baseImage.rip3@63.thing16",
          "baseImage.place2@1.hitstobj2", "baseImage.place2@5.zssk1", "baseImage.place2@5.zssk1.zssk1",
          "baseImage.place2@18.bat1", "baseImage.place2@18.bat2", "baseImage.place2@18.bat3", "baseImage.place2@18.bat4",
          "baseImage.place2@18.bat1.hitstobj12", "baseImage.place2@18.bat1@2.hitstobj13", "baseImage.place2@18.bat1@5.thing5",
          "baseImage.place2@18.bat2.hitstobj14", "baseImage.place2@18.bat2@2.hitstobj15", "baseImage.place2@18.bat2@7.thing6",
          "baseImage.place2@18.bat3.hitstobj16", "baseImage.place2@18.bat3@2.hitstobj17", "baseImage.place2@18.bat3@5.thing7",
          "baseImage.place2@18.bat4.hitstobj18", "baseImage.place2@18.bat4@2.hitstobj19", "baseImage.place2@18.bat4@7.thing8",
          "baseImage.place5@2.zs1", "baseImage.place8.box.s1", "baseImage.place8.box.s2", "baseImage.place8.box.s3",
          "baseImage.place8@2.puzz4", "baseImage.place8@2.puzz4.reset_bt", "baseImage.place8@2.puzz4.eggbox.egg",
          "baseImage.place8@2.puzz4.eggbox.p1", "baseImage.place8@2.puzz4.eggbox.p2", "baseImage.place8@2.puzz4.eggbox.p3",
          "baseImage.place8@3.thing5", "baseImage.place8@3.thing2", "baseImage.puz1.puzz1", "baseImage.puz1@2.thing4",
          "baseImage.puz1@2.thing19", "baseImage.puz1@2.spot", "baseImage.puz1@2.spot.zs1", "baseImage.puz2.puzz2",
          "baseImage.puz2@3.zs1", "baseImage.puz2@5.breakmc", "baseImage.puz2@6.thing9", "baseImage.puz2@6.thing10",
          "baseImage.puz2@6.thing15", "baseImage.puz3@2.puzs3", "baseImage.puz3@2.puzs3.ghr", "baseImage.puz3@3.thing12",
          "baseImage.puz3@3.thing13", "baseImage.puz3@3.thing14", "baseImage.puz3@3.thing15"})
        on(c);
    for (int k = 1; k <= 4; ++k) on(n("baseImage.puz1.puzz1.s", k));
    for (int k = 1; k <= 12; ++k) on(n("baseImage.puz2.puzz2.s", k));
    // `puzs3` is expected on frame 2 of `puz3`, the frame that `showGame` opens.
    for (int k = 1; k <= 3; ++k) on(n("baseImage.puz3@2.puzs3.s", k));
    // The egg box holds two clips per number, `s1` with `ss1` up to `s6` with `ss6`.
    for (int k = 1; k <= 6; ++k) {
        on(n("baseImage.place8@2.puzz4.eggbox.s", k));
        on(n("baseImage.place8@2.puzz4.eggbox.ss", k));
    }
}
