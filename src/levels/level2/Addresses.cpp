/*
 * Hands the address book the dotted instance paths that level 2 looks up; they are plain strings,
 * so a name changed in the level's code must be changed here as well.
 */
#include "levels/level2/Addresses.hpp"

#include <string>

#include "assets/Check.hpp"

void declareLevel2Addresses(assets::AddressBook& book) {
    const std::string level = "level2", from = "level 2";
    auto on = [&](const std::string& chain) { book.expect(level, 1, chain, from); };
    // The range runs past the eleven zones that fun1() shows, because hit12 and hit13 are shown by
    // the camera steps and hit14 and hit15 are anchors.
    for (int k = 1; k <= 15; ++k) on("hit" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) on("panel" + std::to_string(k));
    for (int k = 1; k <= 30; ++k) on("storagedevice.pos" + std::to_string(k));
    for (int n = 1; n <= 18; ++n) on("storagedevice.stobj" + std::to_string(n));
    // The number appears twice in these paths: n = 6 gives storagedevice.stobj6.obj6.
    for (int n : {1, 2, 4, 5, 6}) on("storagedevice.stobj" + std::to_string(n) + ".obj" + std::to_string(n));
    for (const char* c :
         {"back_btn", "axee", "stop_mc", "panel_stop_mc", "levelCompleted", "nhit", "phit", "next_inv", "prev_inv",
          "baseImage.axe", "baseImage.hitstobj1", "baseImage.hitstobj2", "baseImage.hitstobj5", "baseImage.hitstobj6",
          "baseImage.place1", "baseImage.place2.head", "baseImage.place5", "baseImage.place6", "baseImage.step1",
          "baseImage.step2", "baseImage.thamana", "baseImage.thamana.da", "baseImage.vampire", "baseImage.vampire.gh",
          "baseImage.vampire.vam", "baseImage.box1", "baseImage.box1.puz1", "baseImage.box2", "baseImage.box2.puz2",
          "baseImage.box3.bo", "baseImage.box3.puz3", "panel5.objj", "panel6.objj", "panel6.hitstobj4",
          "panel7.objj", "panel7.objj.puz4", "storagedevice.stobj6.obj6@5.thing3",
          "storagedevice.stobj6.obj6@5.thing11"})
        on(c);
}
