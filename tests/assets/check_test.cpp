// The checker: references, names on frames, pictures, self-containing symbols, and the
// addresses the game code looks up.

#include <fstream>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;

// level1 shows a puzzle door on its frame "pg2" only; the storage device keeps object 5
// in a drawer that is open on its frame 2.
const char* kLevel = R"({"symbols": [
  {"name": "level1", "class": "level1", "frames": 4, "labels": {"pg1": 1, "pg2": 2, "pg3": 3},
   "children": [
     {"name": "bg", "shapes": [{"rect": [0, 0, 100, 100]}]},
     {"name": "puzdr", "symbol": "door", "span": "pg2"},
     {"name": "storagedevice", "symbol": "storage", "span": [3, 4]},
     {"name": "caption", "text": "hi", "box": [0, 0, 10, 10]}
   ]},
  {"name": "door", "rest": true},
  {"name": "storage", "frames": 2, "labels": {"open": 2}, "children": [
     {"name": "stobj5", "symbol": "drawer"}
  ]},
  {"name": "drawer", "frames": 2, "children": [
     {"name": "obj5", "symbol": "door", "span": 2}
  ]}
]})";

TEST(Check, AddressesResolveWhereTheCodeLooks) {
    struct Case {
        const char* symbol;
        // A number or a label, both as text: "2" and "pg2" reach the same frame of level1.
        const char* frame;
        const char* chain;
        const char* problem;  // empty: resolves
    } cases[] = {
        {"level1", "pg2", "puzdr", ""},
        {"level1", "2", "puzdr", ""},
        {"level1", "1", "bg", ""},
        {"level1", "pg1", "caption", ""},
        {"level1", "pg3", "storagedevice.stobj5", ""},
        {"level1", "4", "storagedevice.stobj5@2.obj5@1", ""},  // a frame on the last one is checked to exist
        {"level1", "4", "storagedevice.stobj5@2.obj5@2", "door has no frame 2 (it has 1)"},
        {"level1", "pg3", "storagedevice.stobj5@2.obj5", ""},
        {"level1", "pg3", "storagedevice@open.stobj5@2.obj5", ""},
        {"level1", "pg1", "puzdr", "no \"puzdr\" on frame 1 (pg1) of level1 (it stands on frame 2)"},
        {"level1", "pg2", "storagedevice", "no \"storagedevice\" on frame 2 (pg2) of level1 (it stands on frames 3-4)"},
        {"level1", "pg2", "nothing", "no \"nothing\" on frame 2 (pg2) of level1"},
        {"level1", "pg3", "storagedevice.stobj5.obj5", "no \"obj5\" on frame 1 of drawer (it stands on frame 2)"},
        {"level1", "pg3", "storagedevice.stobj5@3.obj5", "drawer has no frame 3 (it has 2)"},
        {"level1", "pg3", "storagedevice@shut.stobj5", "storage has no label \"shut\""},
        {"level1", "pg9", "bg", "level1 has no label \"pg9\""},
        {"level1", "5", "bg", "level1 has no frame 5 (it has 4)"},
        {"level1", "1", "bg.x", "\"bg\" in level1 is a graphic, not a clip"},
        {"level1", "1", "caption.x", "\"caption\" in level1 is a text field, not a clip"},
        {"level1", "1", "bg..x", "an empty name in the chain"},
        {"level9", "1", "bg", "no symbol \"level9\""},
        {"level1", "1", "storagedevice[3-4].stobj5[1-2]", ""},
        {"level1", "1", "storagedevice[2-4]", "no one \"storagedevice\" across frames 2-4 of level1 (it stands on frames 3-4)"},
        {"level1", "pg3", "storagedevice.stobj5@2.obj5[1-2]", "no one \"obj5\" across frames 1-2 of drawer (it stands on frame 2)"},
        {"level1", "1", "storagedevice[4-3]", "a bad span \"[4-3]\" on level1"},
        {"level1", "1", "storagedevice[3-9]", "a bad span \"[3-9]\" on level1"},
        {"level1", "1", "storagedevice[x]", "a bad span \"[x]\" on level1"},
    };
    Loaded a(kLevel);
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " @" + c.frame + " " + c.chain);
        // A new book for each row, so that the problems found belong to that row's address.
        assets::AddressBook book;
        book.expect(c.symbol, c.frame, c.chain, "level1.cpp");
        auto problems = check(a.lib, book);
        // Tests the first character, so a row that should resolve needs an empty string here, not
        // a null pointer.
        if (!*c.problem) {
            EXPECT_TRUE(problems.empty()) << listed(problems);
            continue;
        }
        // A wrong count leaves the test function, so the rows after it do not run. The trace above
        // names the row that stopped it.
        ASSERT_EQ(problems.size(), 1u) << listed(problems);
        EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problems[0].message;
        // The message says what the code looked for and who looked.
        EXPECT_NE(problems[0].message.find(std::string("\"") + c.chain + "\""), std::string::npos);
        EXPECT_NE(problems[0].message.find("level1.cpp"), std::string::npos);
    }
}

// The first name may be the symbol's own or the class linked to it; both lead to the same
// children. The frame is given as a number here, and no place in the code is named.
TEST(Check, AddressesStartAtASymbolOrItsClass) {
    const char* text = R"({"symbols": [{"name": "shell_view", "class": "Shell", "children": [
        {"name": "play_btn", "shapes": []}]}]})";
    Loaded a(text);
    assets::AddressBook book;
    book.expect("Shell", 1, "play_btn");
    book.expect("shell_view", 1, "play_btn");
    // This covers the load as well, because check() returns the library's load errors along with
    // its own findings.
    EXPECT_TRUE(check(a.lib, book).empty()) << listed(check(a.lib, book));
}

// One file holds faults next to lookalikes that are allowed, and the full list of lines is
// compared, so an extra report fails the test just as a missing one does.
TEST(Check, NamesReferencesPicturesAndLoops) {
    std::string dir = ::testing::TempDir() + "/assets_check_pictures";
    std::filesystem::create_directories(dir + "/props");
    // The unnamed stream closes at the end of the statement, so the picture is on disk before the
    // check looks for it.
    std::ofstream(dir + "/props/here.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    assets::Library lib;
    // The two "a" children stand on frames 1-2 and 3 and never meet, so they may share a name; the
    // two "b" children meet on frame 2. The empty name and the missing name do not count as
    // duplicates of each other. The last argument is the folder in which the picture paths are
    // looked up.
    lib.loadText("room.json", R"({"symbols": [
      {"name": "room", "frames": 3, "children": [
        {"name": "a", "shapes": [], "span": [1, 2]},
        {"name": "a", "shapes": [], "span": 3},
        {"name": "b", "shapes": [], "span": [1, 2]},
        {"name": "b", "symbol": "ghost", "span": [2, 3]},
        {"name": "", "shapes": []},
        {"shapes": []},
        {"shapes": [{"picture": "props/here.svg", "box": [0, 0, 1, 1]}, {"picture": "props/gone.svg", "box": [0, 0, 1, 1]}]}
      ]},
      {"name": "egg", "children": [{"symbol": "hen"}]},
      {"name": "hen", "children": [{"symbol": "egg"}]},
      {"name": "later", "frames": 2, "children": [{"symbol": "later", "span": 2}]}
    ]})",
                 dir);
    auto problems = check(lib, {});
    std::vector<std::string> lines;
    for (auto& p : problems) lines.push_back(p.str());
    // Order counts in this comparison: the children's problems come first, in file order, and the
    // loop last. The loop through egg and hen is reported once, from egg, and not again from hen.
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "room.json: room: unknown symbol \"ghost\" (at /symbols/0/children/3)",
                  "room.json: room: two children named \"b\" on frame 2 (the other is at "
                  "/symbols/0/children/2) (at /symbols/0/children/3)",
                  "room.json: room: picture \"props/gone.svg\" not found in " + dir + " (at /symbols/0/children/6)",
                  // Only a loop on frame 1 builds forever; one on a later frame waits for a goto.
                  "room.json: egg: contains itself on frame 1: egg > hen > egg (at /symbols/1)",
              }));
}

TEST(Check, ReportsTheLoadErrorsFirst) {
    assets::Library lib;
    // Zero frames is a fault found while loading, yet the symbol is kept far enough for its
    // child's reference to be checked too.
    lib.loadText("a.json", R"({"symbols": [{"name": "a", "frames": 0, "children": [{"symbol": "none"}]}]})");
    auto problems = check(lib, {});
    // Both problems have to be there before they are read by index.
    ASSERT_EQ(problems.size(), 2u) << listed(problems);
    EXPECT_NE(problems[0].message.find("at least one frame"), std::string::npos);
    EXPECT_NE(problems[1].message.find("unknown symbol \"none\""), std::string::npos);
}

}  // namespace
