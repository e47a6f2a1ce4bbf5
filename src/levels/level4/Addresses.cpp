/*
 * Registers the dotted clip paths of level 4 with the address book, sorted by the room they belong
 * to: "bg1" for the hall, "bg2" for the bat room, or both for the tray, the panels and the other
 * shared parts. Numbered families are generated in loops and the irregular names are listed by
 * hand. The list is kept apart from the code that does the lookups, so a path renamed or added
 * there has to be changed here too.
 */
#include "levels/level4/Addresses.hpp"

#include <string>

#include "assets/Check.hpp"

void declareLevel4Addresses(assets::AddressBook& book) {
    const std::string level = "level4", from = "level 4";
    auto hall = [&](const std::string& chain) { book.expect(level, "bg1", chain, from); };
    auto room = [&](const std::string& chain) { book.expect(level, "bg2", chain, from); };
    // Makes two separate entries, one per room, so a shared clip has to be found in each of them.
    auto both = [&](const std::string& chain) {
        hall(chain);
        room(chain);
    };
    auto n = [](const char* prefix, int k) { return prefix + std::to_string(k); };
    for (int k = 1; k <= 11; ++k) hall(n("hit", k));
    // The comma puts both calls in the loop body: for k = 2 it registers "panel2" and then
    // "panel2.close2".
    for (int k = 1; k <= 3; ++k) both(n("panel", k)), both(n("panel", k) + "." + n("close", k));
    for (int k = 1; k <= 30; ++k) both(n("storagedevice.pos", k));
    for (int k = 1; k <= 24; ++k) both(n("storagedevice.stobj", k));
    // 1, 2 and 24 are the items that open a panel.
    for (int k : {1, 2, 24}) both(n("storagedevice.stobj", k) + "." + n("obj", k));
    for (const char* c : {"stop_mc", "panel_stop_mc", "levelCompleted", "nhit", "phit", "next_inv", "prev_inv",
                          "panel1.content", "panel1.content@3.thing20", "panel3.content", "panel2.objj",
                          "panel2.objj@5.thing18", "panel2.hitstobj15"})
        both(c);
    for (int k : {5, 6, 7, 8, 9}) hall(n("baseImage.thing", k));
    // The gaps are intended: hitstobj2, for one, sits inside place1, 4 to 6 inside place2, 10 and
    // 11 inside place5 and 16 inside the ghost, all listed below with their full paths.
    for (int k : {1, 3, 7, 8, 9, 12, 13}) hall(n("baseImage.hitstobj", k));
    for (const char* c :
         {"back_btn", "baseImage.place1", "baseImage.place1@2.hitstobj2", "baseImage.place1@30.thing14",
          "baseImage.place2", "baseImage.place2@2.hitstobj4", "baseImage.place2@28.hitstobj5",
          "baseImage.place2@29.hitstobj6", "baseImage.place2@49.thing19", "baseImage.place2@49.thing3",
          "baseImage.place2@49.thing11", "baseImage.place2@49.thing12", "baseImage.place2@49.thing13",
          "baseImage.place3", "baseImage.place3@5.thing1", "baseImage.place5", "baseImage.place5@6.gh",
          "baseImage.place5@6.hitstobj10", "baseImage.place5@7.zs1", "baseImage.place5@9.zs12",
          "baseImage.place5@11.hitstobj11", "baseImage.place5@13.hitstobj11", "baseImage.place5@15.hitstobj11",
          "baseImage.place5@18.thing23", "baseImage.place6", "baseImage.place6@5.thing17",
          "baseImage.place6@5.thing21", "baseImage.place6@5.thing2", "baseImage.place6@5.thing15",
          "baseImage.place6@5.thing16", "baseImage.place7", "baseImage.place7@4.zs1", "baseImage.ghost",
          "baseImage.ghost@2.zs3", "baseImage.ghost@3.thing24", "baseImage.ghost@3.thing10",
          "baseImage.ghost@4.hitstobj16", "baseImage.fdoor", "baseImage.steps", "baseImage.steps1",
          "baseImage.piller"})
        hall(c);
    for (const char* c : {"back_btn1", "thamana", "thamana.zss1", "aimtarget", "aimtarget.hit", "thing22", "bat1", "bat2",
                          "bat3", "bat4", "bat1@2.flight", "bat2@2.flight", "bat3@2.flight", "bat4@2.flight"})
        room(c);
}
