#pragma once

// Level 1 inside the shell, on stand-in art with the level's names, frames and spans:
// frame 1 plays into "pg1", the pages and every room are separate frames, the tray and
// its arrows stand on every frame.

#include <string>
#include <vector>

#include "ShellFixture.hpp"
#include "levels/level1/Level1.hpp"
#include "levels/level1/Register.hpp"

namespace level1test {

using namespace stage;
using level1game::level1;

// The order decides the frames: a room stands on frame 4 plus its index. There is no s17, so s18
// has index 16 and frame 20. Inserting a label moves every room after it.
inline const std::vector<std::string>& roomLabels() {
    static const std::vector<std::string> rooms = {"s1",  "s2",  "s3",  "s4",  "s5",  "s6",  "s7",  "s8",
                                                   "s9",  "s10", "s11", "s12", "s13", "s14", "s15", "s16",
                                                   "s18", "s19", "s20", "s21", "s22", "s23", "zoom"};
    return rooms;
}

// The item a room frame offers itself.
inline int roomItem(const std::string& room) {
    // A room that isn't in this table gives 0, and defineLevel relies on that to place no item
    // there.
    static const std::vector<std::pair<std::string, int>> items = {{"s1", 1},  {"s8", 3},  {"s10", 5}, {"s11", 6},
                                                                   {"s12", 7}, {"s13", 8}, {"s14", 9}, {"s22", 17}};
    for (auto& [r, n] : items)
        if (r == room) return n;
    return 0;
}

struct Level1Test : shelltest::ShellTest {
    static constexpr int kPage1 = 2, kPage2 = 3, kFirstRoom = 4;
    // With 23 labels this is 4 + 23 - 1 = 26. It is initialised before the constructor body runs,
    // so defineLevel can already use it.
    int lastFrame = kFirstRoom + static_cast<int>(roomLabels().size()) - 1;

    Level1Test() { defineLevel(); }

    // Gives 4 for "s1" and 26 for "zoom". An unknown label gives 0, which is no frame at all,
    // since frames count from 1.
    int roomFrame(const std::string& label) const {
        const auto& r = roomLabels();
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i] == label) return kFirstRoom + static_cast<int>(i);
        return 0;
    }

    // One named child of a scene clip, present from frame first to frame last, both included.
    // Unless another symbol is given it is a plain square.
    struct Part {
        std::string name;
        int first, last;
        std::string symbol = "square";
    };

    // A scene clip: a plate on every frame and its parts side by side.
    void scene(const std::string& symbol, const std::string& className, int frames, const std::vector<Part>& parts) {
        // The plate spans all frames, so the clip has something to show and to press even on a
        // frame without parts. Parts stand 80 apart and a square is 60 wide, so neighbouring
        // squares don't overlap and each can be pressed at its middle.
        std::vector<Placement> kids{box("", {0, 0, 40, 40}, Color::rgb(0x334455), 1, frames)};
        for (size_t i = 0; i < parts.size(); ++i)
            kids.push_back(shelltest::at(instance(parts[i].symbol, parts[i].name, parts[i].first, parts[i].last),
                                         80.0 * static_cast<double>(i), 0));
        symbols.define(symbol, frames, kids, className);
    }

    // One clip standing in one room: its instance name, the symbol it is made from, and its
    // position in the level.
    struct RoomClip {
        std::string room, name, symbol;
        double x, y;
    };

    // A room may hold several clips, as s10, s15 and s19 do. The name pro9 is also used on page 2,
    // which is no clash because the two stand on different frames. The tiles c1 to c4 are 80
    // apart, so they don't overlap.
    std::vector<RoomClip> roomClips() const {
        return {
            {"s2", "firestand", "firestandArt", 100, 450}, {"s3", "k1", "k1Art", 100, 450},
            {"s4", "k2", "k2Art", 100, 450},               {"s5", "k3", "k3Art", 100, 450},
            {"s6", "spiders", "spidersArt", 100, 450},     {"s7", "flag", "flagArt", 100, 450},
            {"s9", "woodbox", "woodboxArt", 100, 450},     {"s10", "barrel", "barrelArt", 100, 450},
            {"s10", "head", "headArt", 100, 200},          {"s16", "hole", "holeArt", 100, 450},
            {"s18", "bat", "batArt", 100, 450},            {"s19", "keybox", "keyboxArt", 100, 450},
            {"s19", "pro9", "twin", 800, 200},             {"s20", "soldnum1", "soldnum1Art", 100, 450},
            {"s21", "soldnum2", "soldnum2Art", 100, 450},  {"zoom", "puzzle", "dialArt", 100, 450},
            {"s15", "puzdr", "puzdrArt", 100, 450},        {"s15", "c1", "tile", 300, 200},
            {"s15", "c2", "tile", 380, 200},               {"s15", "c3", "tile", 460, 200},
            {"s15", "c4", "tile", 540, 200},               {"s23", "finaldoor", "doorArt", 100, 450},
        };
    }

    // The frames of a scene are the stages of its puzzle, and the spans say what can be found at
    // each. A test that looks for a part on the wrong frame finds nothing, as it would with the
    // real art.
    void defineScenes() {
        scene("fire2Art", "fire2", 4, {{"object14", 4, 4}});
        // For example, fire1 is there on frame 1 only, fire2 from 2 to 4, torch only on 3 and
        // object2 only on 4. fire2 is a clip with 4 frames of its own, so object14 appears only
        // when that inner clip stands on its frame 4.
        scene("firestandArt", "firestand", 4,
              {{"fire1", 1, 1}, {"fire2", 2, 4, "fire2Art"}, {"torch", 3, 3}, {"object2", 4, 4}});
        scene("k1Art", "k1", 4, {{"torch2", 1, 1}, {"lite1", 3, 3}});
        scene("k2Art", "k2", 4, {{"torch3", 1, 1}, {"lite2", 3, 3}});
        scene("k3Art", "k3", 4, {{"torch4", 1, 1}, {"litenum", 3, 3}});
        scene("spidersArt", "spiders", 4, {{"spider", 1, 4}, {"litelite", 1, 4}});
        scene("smallArt", "smallpuzzle", 2, {{"object4", 2, 2}});
        scene("flagArt", "flag", 2, {{"flag1", 1, 1}, {"hitpuz", 2, 2}, {"puzzle", 1, 2, "smallArt"}});
        scene("headArt", "", 3, {});
        scene("barrelArt", "barrel", 3, {{"barrel1", 1, 1}, {"stone", 1, 3}, {"object10", 3, 3}});
        scene("woodboxArt", "woodbox", 3, {{"wbox", 1, 1}, {"stone2", 1, 3}, {"object11", 3, 3}});
        scene("holeArt", "hole", 3, {{"drhl", 1, 1}, {"key1", 2, 2}, {"object12", 3, 3}});
        scene("batArt", "bat", 8, {{"bat1", 1, 2}, {"drag", 5, 5}, {"objwd", 6, 6}, {"objwd1", 7, 7}});
        scene("keyboxArt", "keybox", 3, {{"boxkey", 1, 1}, {"object16", 3, 3}});
        scene("soldnum1Art", "soldnum1", 5, {{"sold1", 1, 1}, {"swd2", 1, 5}});
        scene("soldnum2Art", "soldnum2", 5, {{"sold2", 1, 1}, {"swd1", 1, 5}});
        // The five small parts share frame 2 and object13 waits on frame 8; the frames between
        // show only the plate.
        scene("pieceArt", "", 8,
              {{"y1", 2, 2}, {"r1", 2, 2}, {"b1", 2, 2}, {"g1", 2, 2}, {"o1", 2, 2}, {"object13", 8, 8}});
        scene("panelArt", "", 1, {{"obje1", 1, 1, "pieceArt"}, {"close1", 1, 1}});
        scene("dial", "", 3, {});
        scene("tile", "", 4, {{"held", 1, 4}});
        // Here s1, s2 and s3 are instance names inside the dial puzzle, unrelated to the room
        // labels spelled the same way. Each is a separate clip with 3 frames.
        scene("dialArt", "dialpuzzle", 2, {{"s1", 1, 1, "dial"}, {"s2", 1, 1, "dial"}, {"s3", 1, 1, "dial"}, {"object4", 2, 2}});
        scene("puzdrArt", "puzdr", 3, {{"object15", 3, 3}});
        scene("doorArt", "finaldoor", 3, {{"finaldrhl", 1, 1}});
    }

    void defineLevel() {
        symbols.define("square", 1, {box("", {0, 0, 60, 60}, Color::rgb(0x886644))});
        defineScenes();
        symbols.define("twin", 9, {box("", {0, 0, 60, 60}, Color::rgb(0x446688), 1, 9)}, "twin");
        scene("plain4", "", 4, {});
        scene("num14Art", "twin", 4, {{"fire2", 2, 4, "plain4"}, {"object2", 4, 4}});
        scene("num8Art", "twin", 4, {{"object12", 4, 4}});
        scene("num2Art", "twin", 2, {{"object5", 2, 2}, {"head", 1, 2, "plain4"}});
        scene("puzdrTwin", "twin", 3, {{"object15", 3, 3}});
        scene("pro5Box", "", 1, {{"pro5", 1, 1, "twin"}});
        std::vector<Placement> tray;
        // Slots are 100 apart from x 0, and the tray stands at x 50, so pos1 is at 50 and pos12 at
        // 1150 in the level. From pos14, at 1350, they start beyond the 1280 wide stage.
        for (int k = 1; k <= 30; ++k) tray.push_back(shelltest::at(instance("square", "pos" + std::to_string(k)), (k - 1) * 100, 0));
        scene("icon", "", 8, {});
        // The icons start at -500,-500 inside the tray, which is -450,200 in the level and so left
        // of the stage. Until an icon is moved, a tap aimed at it can't reach it.
        for (int n = 1; n <= 17; ++n) tray.push_back(shelltest::at(instance("icon", "obj" + std::to_string(n)), -500, -500));
        symbols.define("tray", 1, tray);

        int all = lastFrame;
        std::vector<Placement> kids;
        // Twelve zones at x 50, 150 and so on up to 1150. Page 2 has eleven with the same names,
        // lower down; as the pages are different frames, "hit3" means the one on the page being
        // shown.
        for (int z = 1; z <= 12; ++z)
            kids.push_back(shelltest::at(instance("square", "hit" + std::to_string(z), kPage1, kPage1), 100 * z - 50, 100));
        kids.push_back(shelltest::at(instance("square", "backbutton", kPage1, kPage1), 1200, 300));
        const std::vector<std::pair<std::string, std::string>> page1Twins = {
            {"num14", "num14Art"}, {"k1", "twin"}, {"num1", "twin"}, {"num8", "num8Art"}, {"num2", "num2Art"}, {"num7", "twin"}};
        for (size_t i = 0; i < page1Twins.size(); ++i)
            kids.push_back(shelltest::at(instance(page1Twins[i].second, page1Twins[i].first, kPage1, kPage1),
                                         100 + 160.0 * static_cast<double>(i), 500));
        const std::vector<std::pair<std::string, std::string>> page2Twins = {
            {"pro1", "twin"},  {"pro2", "twin"},  {"pro6", "twin"},  {"pro9", "twin"},      {"pro10", "twin"},
            {"pro12", "twin"}, {"pro17", "twin"}, {"pro5", "pro5Box"}, {"puzdr", "puzdrTwin"}};
        for (size_t i = 0; i < page2Twins.size(); ++i)
            kids.push_back(shelltest::at(instance(page2Twins[i].second, page2Twins[i].first, kPage2, kPage2),
                                         100 + 110.0 * static_cast<double>(i), 500));
        kids.push_back(shelltest::at(instance("twin", "num11", kPage1, kPage1), 100, 300));
        kids.push_back(shelltest::at(instance("twin", "num12", kPage1, kPage1), 200, 300));
        for (int z = 1; z <= 11; ++z)
            kids.push_back(shelltest::at(instance("square", "hit" + std::to_string(z), kPage2, kPage2), 100 * z - 50, 200));
        kids.push_back(shelltest::at(instance("square", "pre_btn", kPage2, kPage2), 1200, 300));
        // Only rooms with an item get an object, placed for that single frame; for the others
        // roomItem gives 0 and the condition fails.
        for (const auto& room : roomLabels())
            if (int n = roomItem(room))
                kids.push_back(shelltest::at(
                    instance("square", "object" + std::to_string(n), roomFrame(room), roomFrame(room)), 600, 300));
        for (const auto& c : roomClips())
            kids.push_back(shelltest::at(instance(c.symbol, c.name, roomFrame(c.room), roomFrame(c.room)), c.x, c.y));
        // Spans the room frames only, so back() works in a room but finds nothing on the two
        // pages, which have backbutton and pre_btn instead.
        kids.push_back(shelltest::at(instance("square", "back_btn", kFirstRoom, all), 1200, 400));
        kids.push_back(shelltest::at(instance("cover", "panel_mc", 1, all), 0, 0));
        // Stands on every frame but starts invisible, so it takes no presses until it is shown.
        kids.push_back(shelltest::at(instance("panelArt", "panel1_mc", 1, all), 0, 0, false));
        kids.push_back(shelltest::at(instance("square", "name_mc", 1, all), 300, 0));
        kids.push_back(shelltest::at(instance("square", "invent_mc", 1, all), 400, 0));
        kids.push_back(shelltest::at(instance("tray", "inventory", 1, all), 50, 700));
        // Waits above the stage: at y -326 with a height of 60, none of it can be seen or pressed
        // at the start.
        kids.push_back(shelltest::at(instance("square", "levelCompleted", 1, all), 550, -326));
        kids.push_back(shelltest::at(instance("square", "next_inv", 1, all), 1200, 600));
        kids.push_back(shelltest::at(instance("square", "prev_inv", 1, all), 1100, 600));

        SymbolDef& level = symbols.define("level1", all, kids, "level1", false);
        // The labels must name the same frames the objects above were placed on, or a jump to a
        // label would land among another room's objects. Both sides use roomFrame and the page
        // constants for that reason.
        level.labels = {{"pg1", kPage1}, {"pg2", kPage2}};
        for (const auto& room : roomLabels()) level.labels.push_back({room, roomFrame(room)});
    }

    // The shell on level 1, one frame after the level was built.
    level1* enterLevel() {
        // The order matters: the level must be registered and lev set to 1 before showScreen
        // brings it up. The result is null if no level 1 is running afterwards.
        toTitle();
        registerLevel1(stage, levelServices);
        shell->lev = 1;
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        return lvl();
    }

    // Looks the level up afresh on each call instead of keeping a pointer, so it follows the shell
    // when the level is left or replaced.
    gametest::Found<level1> lvl() { return gametest::found(dynamic_cast<level1*>(shell->bgClip.get()), "the running level 1"); }
    // Without a running level this returns an empty result carrying the path, so a check for
    // absence still works instead of throwing.
    gametest::Found<DisplayObject> in(const std::string& path) { return gametest::found(lvl() ? lvl()->find(path) : nullptr, path); }
    gametest::Found<Clip> clipIn(const std::string& path) { return gametest::found(lvl() ? lvl()->clip(path) : nullptr, path); }
    std::string label() { return lvl() ? lvl()->currentLabel() : "<no level>"; }

    // A press in the middle of a level object, through hit testing.
    void tap(const std::string& path) {
        // A missing object throws here with the current label added, which tells which room the
        // level was really in. The press itself goes through hit testing, so a cover on top
        // receives it instead of the object.
        DisplayObject* o = in(path);
        if (!o) throw gametest::Missing("no object at \"" + path + "\" on " + label());
        pressMiddle(*o);
    }

    void zone(int k) { tap("hit" + std::to_string(k)); }
    void selectItem(int n) { tap("inventory.obj" + std::to_string(n)); }
    void back() { tap("back_btn"); }

    // Gives 0 for a missing clip; a real clip's frames start at 1, so the two can't be confused.
    int frameOf(const std::string& path) {
        Clip* c = clipIn(path);
        return c ? c->currentFrame() : 0;
    }

    // Puts an item in the tray and sets its flag directly, without visiting its room. If
    // addinventory refuses, the assertion leaves before the flag is set, but only this function
    // ends and the calling test goes on.
    void take(int item) {
        ASSERT_TRUE(lvl()->addinventory(item)) << item;
        lvl()->n(item) = true;
    }

    // Returns item numbers in slot order, not in numeric order. A slot counts as holding an item
    // when its free is 1; slots are numbered from 1.
    std::vector<int> trayItems() {
        std::vector<int> items;
        for (int k = 1; k <= engine::kSlots; ++k)
            if (lvl()->tray().slot(k).free == 1) items.push_back(lvl()->tray().slot(k).item);
        return items;
    }
};

}  // namespace level1test
