#pragma once

// Level 2 inside the shell, on stand-in art with the level's names, frames and spans. The
// scene picture is drawn at the view size with overview scale 1, so a zone stands on the
// point it zooms to; each zone's clips lie close around that point, small enough that the
// zoom keeps them inside the view.

#include <string>
#include <vector>

#include "PictureLevelFixture.hpp"
#include "levels/level2/Level2.hpp"
#include "levels/level2/Register.hpp"
#include "levels/level2/Scenes.hpp"

namespace level2test {

using namespace stage;
using level2game::level2;

struct Level2Test : gametest::PictureLevelTest<level2> {
    // Where each hot zone stands (and zooms to); 12 and 13 zoom onto the anchors.
    static Point zonePoint(int z) {
        // Slot 0 is a filler that makes the zone number the index: zonePoint(3) is {530, 150}. The
        // index is used as given, so z has to stay from 1 to 13; hit14 and hit15 take their places
        // from the anchors below.
        static const Point points[] = {{0, 0},     {150, 150}, {350, 150}, {530, 150},  {750, 150},
                                       {950, 150}, {150, 350}, {350, 350}, {550, 350},  {750, 350},
                                       {950, 350}, {1100, 350}, {1150, 620}, {1150, 540}};
        return points[z];
    }
    static constexpr Point kAnchor14{560, 500};  // zone 13's centre
    static constexpr Point kAnchor15{760, 380};  // zone 12's centre

    // The base constructor has run by now, so the shell's own symbols are already in the table and
    // defineLevel can place its cover.
    Level2Test() { defineLevel(); }

    // One named child of a scene clip. The member order is that of the braces in the tables below:
    // {"gh", 1, 12, "ghArt"} names a symbol, while {"thing1", 5, 5} falls back to a visible dot.
    struct Part {
        std::string name;
        // The frames on which the part is present, counted from 1 with both ends included: 5, 5
        // means frame 5 alone.
        int first, last;
        std::string symbol = "dot";
        bool visible = true;
    };

    // A scene clip: a small plate on every frame and its parts in a row beside it.
    void scene(const std::string& symbol, const std::string& className, int frames, const std::vector<Part>& parts,
               bool rest = true, double spacing = 12) {
        // The plate spans all frames, so the clip keeps a shape and bounds even where no part is
        // present, as on frame 2 of chestArt.
        std::vector<Placement> kids{box("", {0, 0, 10, 10}, Color::rgb(0x334455), 1, frames)};
        // Part i starts at spacing * (i + 1). With the usual 12 the first stands at 12 and the
        // second at 24, clear of the plate and of each other, since plate and dot are both 10
        // wide. Presses aim at the middle of an object, so parts that overlapped could take each
        // other's press.
        for (size_t i = 0; i < parts.size(); ++i)
            kids.push_back(shelltest::at(instance(parts[i].symbol, parts[i].name, parts[i].first, parts[i].last),
                                         spacing * static_cast<double>(i + 1), 0, parts[i].visible));
        symbols.define(symbol, frames, kids, className, rest);
    }

    // The square looks the same on each frame, so a test tells the states of such a clip apart by
    // frame number alone.
    void plain(const std::string& symbol, int frames, double size = 10) {
        symbols.define(symbol, frames, {box("", {0, 0, size, size}, Color::rgb(0x886644), 1, frames)});
    }

    // Works from the inside out: single squares, then the clips that hold them, then the picture,
    // the panels and the tray icons.
    void defineScenes() {
        plain("dot", 1);
        plain("tiny", 1, 4);
        // The faces and press3 are 4 wide because most puzzle rows are spaced 5 apart; at the
        // usual size of 10 each piece would cover half of the next.
        plain("face4", 4, 4);
        plain("face5", 5, 4);
        plain("press3", 3, 4);
        plain("plain2", 2);
        plain("plain3", 3);
        plain("plain5", 5);
        plain("plain6", 6);
        plain("plain10", 10);
        plain("plain12", 12);
        // The scene clips.
        scene("ghArt", "Symbol9_581", 12, {});
        scene("vamArt", "Symbol19_593", 36, {{"hitstobj9", 30, 30}, {"hitstobj10", 31, 31}, {"thing16", 36, 36}});
        // Offsets add up through nesting: vampire stands at x 920 in the picture, vam at 72 inside
        // it and thing16 at 36 inside that, so thing16 starts at 1028. As vam spans all 12 frames
        // here, thing16 depends only on vam being on frame 36.
        scene("vampireArt", "Symbol13_585", 12,
              {{"zs1", 1, 1}, {"thing1", 5, 5}, {"hitstobj7", 6, 6}, {"hitstobj8", 7, 7}, {"gh", 1, 12, "ghArt"},
               {"vam", 1, 12, "vamArt"}});
        scene("stairA", "Symbol1copy4_596", 19, {});
        scene("stairB", "Symbol1copy6_612", 20, {});
        scene("place1Art", "Symbol4_614", 6, {{"thing14", 6, 6}});
        scene("headArt", "tab_583", 2, {{"thing4", 2, 2}});
        scene("place2Art", "", 1, {{"head", 1, 1, "headArt"}});
        scene("endArt", "Symbol22_622", 46, {{"zs1", 30, 46}}, false);
        // The zs1 inside exit takes two conditions: place6 on frame 4, where exit appears, and
        // exit itself on frame 30 or later.
        scene("place6Art", "Symbol21_621", 4, {{"exit", 4, 4, "endArt"}});
        scene("thamanaArt", "Symbol20_607", 39, {{"da", 1, 39}});
        scene("coverArt", "Symbol2_605", 6, {{"zs1", 1, 2}});
        scene("chestArt", "tabcopy_598", 3, {{"zs1", 1, 1}, {"thing13", 3, 3}, {"thing15", 3, 3}, {"thing6", 3, 3}});
        scene("cupboardArt", "Symbol18_608", 2, {{"zssk1", 1, 1}, {"thing2", 2, 2}});
        scene("place5Art", "Symbol15copy_617", 2, {{"thing7", 2, 2}, {"thing9", 2, 2}, {"thing17", 2, 2}});
        scene("puz1Art", "puz1", 1, {{"s1", 1, 1, "face4"}, {"s2", 1, 1, "face4"}, {"s3", 1, 1, "face4"}, {"s4", 1, 1, "face4"}},
              true, 5);
        // The usual spacing is too small for a nested puzzle: the last of its four faces ends at
        // 20 + 4 = 24, so at 25 puz1 fills 25 to 49 and thing5 can start at 50.
        scene("box1Art", "Symbol16copy_603", 2, {{"puz1", 1, 1, "puz1Art"}, {"thing5", 2, 2}}, true, 25);
        scene("puz2Art", "puz2", 1, {{"s1", 1, 1, "face4"}, {"s2", 1, 1, "face4"}, {"s3", 1, 1, "face4"}, {"s4", 1, 1, "face4"}},
              true, 5);
        scene("viewerArt", "Symbol2copy4_575", 6,
              {{"puz2", 1, 1, "puz2Art"}, {"ic1", 1, 6, "plain5"}, {"ic2", 1, 6, "plain5"}, {"zss2", 6, 6}}, true, 25);
        std::vector<Part> orderParts;
        // Ten pieces, s1 to s10, start at 5 to 50 inside puz3. With box3 at 480 and puz3 at 24
        // inside it, the row runs from 509 to 558, around zone 3 at 530.
        for (int k = 1; k <= 10; ++k) orderParts.push_back({"s" + std::to_string(k), 1, 1, "press3"});
        scene("puz3Art", "puz3", 1, orderParts, true, 5);
        scene("box3Art", "", 1, {{"bo", 1, 1, "plain2"}, {"puz3", 1, 1, "puz3Art"}});
        // Clips that share a zone are set side by side so that neither covers the other: step1
        // fills 340 to 350 and step2 360 to 370, around zone 2 at 350.
        symbols.define("baseImageArt", 1,
                       {box("", {0, 0, 1219, 649}, Color::rgb(0x223344)),
                        shelltest::at(instance("coverArt", "cover"), 120, 150),
                        shelltest::at(instance("chestArt", "chest"), 160, 160),
                        shelltest::at(instance("stairA", "step1"), 340, 150),
                        shelltest::at(instance("stairB", "step2"), 360, 150),
                        shelltest::at(instance("box3Art", "box3"), 480, 150),
                        shelltest::at(instance("box1Art", "box1"), 730, 150),
                        shelltest::at(instance("vampireArt", "vampire"), 920, 150),
                        shelltest::at(instance("cupboardArt", "cupboard"), 140, 350),
                        shelltest::at(instance("dot", "hitstobj5"), 330, 350),
                        shelltest::at(instance("place5Art", "place5"), 345, 350),
                        shelltest::at(instance("place2Art", "place2"), 530, 350),
                        shelltest::at(instance("dot", "hitstobj2"), 575, 350),
                        shelltest::at(instance("viewerArt", "box2"), 720, 380),
                        shelltest::at(instance("place1Art", "place1"), 925, 350),
                        shelltest::at(instance("dot", "hitstobj1"), 965, 350),
                        shelltest::at(instance("dot", "axe"), 985, 350),
                        shelltest::at(instance("place6Art", "place6"), 1080, 350),
                        shelltest::at(instance("dot", "hitstobj6"), 1120, 350),
                        shelltest::at(instance("thamanaArt", "thamana"), 1100, 400)},
                       "dfyhfjhu_573");
        // Panel contents.
        scene("objj1", "zcvzcvcopy_697", 3, {{"zssk1", 1, 1}, {"zss3", 2, 2}, {"zss2", 3, 3}});
        scene("objj2", "zcvzcvcopy2_700", 2, {{"zssk1", 1, 1}});
        scene("objj3", "", 1, {});
        scene("objj4", "Symbol3_704", 2, {{"zssk1", 1, 1}, {"thing8", 2, 2}});
        scene("objj5", "_1qrwr_708", 6, {{"zssk1", 1, 1}, {"hitstobj3", 2, 2}, {"thing10", 6, 6}, {"thing18", 6, 6}});
        scene("objj6", "cxvv_713", 5, {{"thing3", 5, 5}, {"thing11", 5, 5}});
        scene("puz4Art", "puz4", 1, {{"s1", 1, 1, "face5"}, {"s2", 1, 1, "face5"}, {"s3", 1, 1, "face5"}}, true, 20);
        // puz4 starts at 100 and its last face ends at 164, so thing12 at 200 is clear of it.
        // Inside the panel, where objj starts at -200, thing12 comes to stand at 0.
        scene("objj7", "vcxvcbvb_716", 2, {{"puz4", 1, 1, "puz4Art"}, {"thing12", 2, 2}}, true, 100);
        // The content is named objj in each panel, whatever its symbol, while the close button
        // carries the panel's number.
        for (int k = 1; k <= 7; ++k) {
            std::vector<Placement> kids{box("", {-250, -200, 500, 400}, Color::rgb(0x554433)),
                                        shelltest::at(instance("objj" + std::to_string(k), "objj"), -200, 0),
                                        shelltest::at(instance("dot", "close" + std::to_string(k)), 200, -150)};
            // Panel 6 alone has a target beside its objj instead of inside it, and it alone gets a
            // class name.
            if (k == 6) kids.push_back(shelltest::at(instance("dot", "hitstobj4"), 100, 100));
            symbols.define("panelArt" + std::to_string(k), 1, kids, k == 6 ? "fghyfvuj_712" : "");
        }
        // Tray icons and their state children.
        scene("obj6Art", "fyfutj_670", 5, {{"thing3", 1, 5}, {"thing11", 1, 5}});
        // Icon number and the symbol of its state child. Icon 2 thus holds an obj2 with two
        // frames; an icon not listed here is a bare square.
        const std::vector<std::pair<int, std::string>> inner = {{1, "plain3"}, {2, "plain2"}, {4, "plain2"},
                                                                {5, "plain6"}, {6, "obj6Art"}};
        for (int n = 1; n <= 18; ++n) {
            std::vector<Placement> kids{box("", {0, 0, 50, 50}, Color::rgb(0x998877))};
            for (auto& [k, sym] : inner)
                if (k == n) kids.push_back(shelltest::at(instance(sym, "obj" + std::to_string(n)), 5, 5));
            symbols.define("icon" + std::to_string(n), 1, kids);
        }
    }

    void defineLevel() {
        defineScenes();
        plain("zoneArt", 1, 60);
        // A hot zone's shape is centred on its registration point.
        symbols.define("zone", 1, {box("", {-30, -30, 60, 60}, Color::rgb(0xffffff, 0.1))});
        symbols.define("square", 1, {box("", {0, 0, 60, 60}, Color::rgb(0x886644))});
        std::vector<Placement> tray;
        // Slots 1 to 5 stand 70 apart from 0 to 280, and slot 6 starts again at 1400. With the
        // tray at x 100, slot 5 is at 380 and slot 6 at 1500, beyond the 1280-wide stage, so five
        // slots are in view at first.
        for (int k = 1; k <= 30; ++k)
            tray.push_back(shelltest::at(instance("square", "pos" + std::to_string(k)),
                                         k <= 5 ? (k - 1) * 70 : 1400 + (k - 6) * 70, 0));
        // The icons wait at -400, 190 on the stage, once the tray's own 100, 690 is added. Being
        // 50 wide they end left of the edge, out of reach until they are moved into a slot.
        for (int n = 1; n <= 18; ++n)
            tray.push_back(shelltest::at(instance("icon" + std::to_string(n), "stobj" + std::to_string(n)), -500, -500));
        symbols.define("tray2", 1, tray);

        std::vector<Placement> kids{instance("baseImageArt", "baseImage")};
        // The zone shape runs from -30 to 30, so a press in the middle of a zone lands exactly on
        // its zonePoint: hit1 covers 120 to 180 both ways.
        for (int z = 1; z <= 13; ++z)
            kids.push_back(shelltest::at(instance("zone", "hit" + std::to_string(z)), zonePoint(z).x, zonePoint(z).y));
        kids.push_back(shelltest::at(instance("zone", "hit14"), kAnchor14.x, kAnchor14.y));
        kids.push_back(shelltest::at(instance("zone", "hit15"), kAnchor15.x, kAnchor15.y));
        kids.push_back(shelltest::at(instance("square", "back_btn"), 20, 20));
        kids.push_back(shelltest::at(instance("plain10", "axee"), 100, 20));
        // Both covers use the shell's 1280 by 800 symbol, so they start hidden; shown, either one
        // would lie over the whole level.
        kids.push_back(shelltest::at(instance("cover", "stop_mc"), 0, 0, false));
        kids.push_back(shelltest::at(instance("cover", "panel_stop_mc"), 0, 0, false));
        kids.push_back(shelltest::at(instance("tray2", "storagedevice"), 100, 690));
        kids.push_back(shelltest::at(instance("square", "next_inv"), 1150, 690));
        kids.push_back(shelltest::at(instance("square", "prev_inv"), 1050, 690));
        // nhit fills the same square as next_inv, and phit the same as prev_inv, so position does
        // not decide which of a pair takes a press.
        kids.push_back(shelltest::at(instance("square", "nhit"), 1150, 690));
        kids.push_back(shelltest::at(instance("square", "phit"), 1050, 690));
        // The panels start outside the view: at x 1899 with half a width of 250, the left edge is
        // at 1649.
        for (int k = 1; k <= 7; ++k)
            kids.push_back(shelltest::at(instance("panelArt" + std::to_string(k), "panel" + std::to_string(k)), 1899, 337));
        kids.push_back(shelltest::at(instance("square", "levelCompleted"), 550, -326));
        symbols.define("level2Art", 1, kids, "level2", false);
    }

    // The shell on level 2, once its start has run.
    level2* enterLevel(double after = 100) {
        toTitle();
        registerLevel2(stage, levelServices);
        // showScreen is given only a label, so the level number has to be in place before the
        // call.
        shell->lev = 2;
        shell->showScreen("addlevel");
        stage.advanceBy(after);
        return lvl();
    }

};

}  // namespace level2test
