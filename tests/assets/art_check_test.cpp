// The art standard's checkable rules: pick-ups inside the stage, no words in the art, no
// emoji in what a level shows; and the tool's pending files and --strict.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;

// A level with pick-ups on and off the stage, a panel parked off the stage, texts and
// emoji; a shell screen that is no scene.
const char* kArt = R"({"symbols": [
  {"name": "level1", "class": "level1", "frames": 2, "children": [
    {"name": "room", "symbol": "room", "x": 100, "y": 100, "span": 1},
    {"name": "panel", "symbol": "panel", "x": 2000, "y": 0, "span": [1, 2]},
    {"name": "tray", "symbol": "icon", "args": {"g": "🔑"}, "x": 10, "y": 700, "span": 2}
  ]},
  {"name": "room", "children": [
    {"name": "object1", "symbol": "thing", "x": 10, "y": 10},
    {"name": "object2", "symbol": "thing", "x": 500, "y": -150},
    {"name": "object3", "symbol": "thing", "x": 1100, "y": 10, "scale": 2},
    {"name": "notapickup", "symbol": "thing", "x": 5000, "y": 10},
    {"name": "caption", "text": "IDS_TR_PLAY", "box": [0, 0, 100, 20]},
    {"name": "time", "text": "12:05", "box": [0, 0, 100, 20]},
    {"name": "word", "text": "Loading...", "box": [0, 0, 100, 20]},
    {"name": "bad", "shapes": [{"glyph": "🪓", "box": [0, 0, 20, 20]}]},
    {"name": "space", "shapes": [{"glyph": " ", "box": [0, 0, 20, 20]}]}
  ]},
  {"name": "thing", "children": [{"shapes": [{"rect": [0, 0, 80, 80]}]}]},
  {"name": "panel", "children": [
    {"shapes": [{"rect": [0, 0, 600, 400]}]},
    {"name": "thing4", "symbol": "thing", "x": -100, "y": 20}
  ]},
  {"name": "icon", "params": {"g": " "}, "children": [{"shapes": [{"glyph": "$g", "box": [0, 0, 20, 20]}]}]},
  {"name": "menu", "children": [
    {"shapes": [{"glyph": "🔒", "box": [0, 0, 20, 20]}]},
    {"text": "Пуск", "box": [0, 0, 100, 20]}
  ]},
  {"name": "logo", "params": {"t": "x"}, "children": [{"text": "$t", "box": [0, 0, 100, 20]}]},
  {"name": "title", "children": [{"symbol": "logo", "args": {"t": "Lantern House"}}]}
]})";

TEST(ArtCheck, PickUpsWordsAndEmoji) {
    Loaded a(kArt, "level1.json");
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    assets::ArtRules rules;
    rules.textKeys = {"IDS_TR_PLAY"};
    rules.nameSymbols = {"logo"};
    std::vector<std::string> lines;
    for (auto& p : assets::checkArt(a.lib, rules)) lines.push_back(p.symbol + ": " + p.message);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "room: the text \"Loading...\" is drawn in every language: give the field a key of the "
                  "language tables, or draw it",
                  "menu: the text \"Пуск\" is drawn in every language: give the field a key of the language "
                  "tables, or draw it",
                  // object1 lies inside; the panel waits off the stage, so its thing4 is not measured
                  "room: the pick-up \"object2\" reaches past the stage: x 600 .. 680, y -50 .. 30 (the stage is "
                  "0 .. 1280, 0 .. 800)",
                  "room: the pick-up \"object3\" reaches past the stage: x 1200 .. 1360, y 110 .. 270 (the stage is "
                  "0 .. 1280, 0 .. 800)",
                  "level1: an emoji in a scene, through the arguments of \"icon(g=🔑)\": draw the thing instead",
                  // the shell's menu is no scene; the blank glyph is no emoji
                  "room: an emoji in a scene: draw the thing instead",
              }));
}

TEST(ArtCheck, TableKeys) {
    auto keys = assets::tableKeys("\xEF\xBB\xBFIDS_TR_PLAY=Play\nIDS_TR_NO=No|comment\n# note\nIDS_TR_EMPTY=\nplain\n");
    EXPECT_EQ(keys, (std::set<std::string>{"IDS_TR_NO", "IDS_TR_EMPTY"}));
}

// Every level's art finding fails the check by default; a file named pending warns until
// --strict.
TEST(ArtCheck, FindingsFailUnlessPending) {
    std::string dir = ::testing::TempDir() + "/art_check_pending";
    std::filesystem::create_directories(dir + "/lang");
    std::ofstream(dir + "/lang/EN.txt") << "IDS_TR_PLAY=Play\n";
    const char* level = R"({"symbols": [{"name": "level1", "class": "level1", "children": [
        {"shapes": [{"glyph": "🔑", "box": [0, 0, 20, 20]}]},
        {"text": "IDS_TR_PLAY", "box": [0, 0, 100, 20]}]}]})";
    for (const char* name : {"level1.json", "level2.json"}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir + "/level1.json");
        std::filesystem::remove_all(dir + "/level2.json");
        std::ofstream(dir + "/" + name) << level;
        ToolRun plain = run("check " + dir);
        EXPECT_EQ(plain.status, 1) << plain.out;
        EXPECT_NE(plain.out.find("an emoji in a scene"), std::string::npos) << plain.out;
        EXPECT_EQ(plain.out.find("warning"), std::string::npos) << plain.out;
        EXPECT_EQ(plain.out.find("IDS_TR_PLAY"), std::string::npos) << "a key of the tables is no finding";

        ToolRun lenient = run(std::string("check --pending ") + name + " " + dir);
        EXPECT_EQ(lenient.status, 0) << lenient.out;
        EXPECT_NE(lenient.out.find("warning"), std::string::npos) << lenient.out;
        EXPECT_EQ(run(std::string("check --strict --pending ") + name + " " + dir).status, 1);
        EXPECT_EQ(run("check --pending level9.json " + dir).status, 1) << "another file's name spares nothing";
    }
}

}  // namespace
