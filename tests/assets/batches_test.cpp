// What the library keeps after a load: definitions that later batches still expand, and
// symbols that are the same whichever batch made them.

#include <map>
#include <sstream>

#include "AssetsTest.hpp"
#include "assets/Json.hpp"

namespace {

using assettest::describe;
using assettest::listed;

// Definitions whose defaults, texts and bodies are all strings read from the file.
const char* kDefinitions = R"json({
  "templates": [
    {"name": "plank", "params": {"w": 100, "c": "#6b4a2f", "label": "plank_$w"},
     "shapes": [{"rect": [0, 0, "$w", 12], "fill": {"linear": 90, "stops": ["$c", "shade($c, -0.4)"]}},
                {"path": "M0 0 L10 10 a5 5 0 0 1 10 0 Z", "fill": "$c", "stroke": {"color": "#101010", "width": 2}}]},
    {"name": "shelf", "params": {"w": 80},
     "shapes": [{"use": "plank", "args": {"w": "$w"}}, {"use": "plank", "args": {"w": "$w - 10"}, "y": 14}]}
  ],
  "symbols": [
    {"name": "door", "params": {"w": 120, "wood": "#6b4a2f", "tag": "door_$w"}, "frames": 2,
     "labels": {"shut": 1, "open": 2}, "children": [
       {"name": "$tag", "span": "shut", "shapes": [{"use": "shelf", "args": {"w": "$w"}},
                                                   {"polygon": [0, 0, "$w", 0, 5, 5], "fill": "$wood"}]},
       {"name": "sign", "text": "a door of $w", "box": [0, 0, "$w", 20], "font": "Noto Serif"},
       {"name": "knob", "symbol": "knob", "args": {"r": "$w / 20"}, "x": "$w - 10"}]},
    {"name": "knob", "params": {"r": null}, "children": [{"shapes": [{"circle": [0, 0, "$r"], "fill": "#c8a040"}]}]},
    {"name": "post", "children": [{"symbol": "door", "args": {"w": 40}}, {"shapes": [{"use": "plank", "x": 2}]}]}
  ]})json";

// The uses overlap on purpose. Both rooms ask for door with w 60, and both take shelf with w 33
// but set it down at different offsets, so an expansion shared between them has to come out the
// same apart from its position.
const char* kUses = R"json({"symbols": [
  {"name": "hall", "children": [
    {"symbol": "door"}, {"symbol": "door", "args": {"w": 60}}, {"symbol": "door", "args": {"wood": "#203040"}},
    {"shapes": [{"use": "shelf", "args": {"w": 33}, "x": 5}, {"use": "plank", "y": 3}]}]},
  {"name": "cellar", "children": [
    {"symbol": "door", "args": {"w": 60}}, {"shapes": [{"use": "shelf", "args": {"w": 33}, "x": 7, "y": -2}]}]}
]})json";

// Every symbol by name (batches make them in another order).
std::map<std::string, std::string> describeAll(const assets::Library& lib) {
    // The key is the expanded name, such as "door(w=60)", and the map sorts by it, so two
    // libraries compare equal whatever order they made their symbols in. The origin goes into the
    // value too, so a symbol with the right content but a wrong file or pointer still shows up as
    // a difference.
    std::map<std::string, std::string> all;
    for (auto& e : lib.entries()) all[e.def.name] = describe(e.def) + "from " + e.origin.file + ' ' + e.origin.pointer;
    return all;
}

// Builds the same two files into three libraries by different routes and compares the results as
// text. The named symbols come first because a mismatch there is easier to read than one between
// whole maps.
TEST(Batches, LaterBatchesExpandWhatEarlierBatchesDefined) {
    // One batch of both files in either order (a file's tree goes once its own symbols
    // are read), then the same files as batches of their own, after the first batch's
    // texts and trees are gone.
    assets::Library together;
    ASSERT_TRUE(together.load(std::vector<assets::Source>{{"defs.json", kDefinitions, ""}, {"uses.json", kUses, ""}}))
        << listed(together.errors());
    assets::Library reversed;
    // Here the uses come before the definitions they name, so door and shelf have to be found in a
    // source that stands later in the batch.
    ASSERT_TRUE(reversed.load(std::vector<assets::Source>{{"uses.json", kUses, ""}, {"defs.json", kDefinitions, ""}}))
        << listed(reversed.errors());
    assets::Library apart;
    {
        // The string is a copy of the literal, handed over and gone when this block ends. The
        // literal itself lives as long as the program, so loading straight from it could let a
        // view into old text go unnoticed in the second load.
        std::string text = kDefinitions;
        ASSERT_TRUE(apart.loadText("defs.json", std::move(text))) << listed(apart.errors());
    }
    ASSERT_TRUE(apart.loadText("uses.json", kUses)) << listed(apart.errors());

    // An expanded symbol's name lists the arguments that were given. The knobs follow from "$w /
    // 20" in door: w 40 makes knob(r=2), w 60 makes knob(r=3) and the default 120 makes knob(r=6).
    // The door with w 40 comes from post, which sits in the definitions file itself.
    for (const char* name : {"hall", "cellar", "post", "door", "door(w=60)", "door(w=40)", "door(wood=#203040)",
                             "knob(r=2)", "knob(r=3)", "knob(r=6)"}) {
        SCOPED_TRACE(name);
        const auto* a = together.findSymbol(name);
        const auto* b = apart.findSymbol(name);
        const auto* c = reversed.findSymbol(name);
        // An assertion rather than an expectation, since the pointers are dereferenced just below.
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(describe(*a), describe(*b));
        EXPECT_EQ(describe(*a), describe(*c));
    }
    // The loop above checks chosen names; the whole maps also catch a symbol that one route makes
    // and another lacks, and a different origin.
    EXPECT_EQ(describeAll(together), describeAll(apart));
    EXPECT_EQ(describeAll(together), describeAll(reversed));

    // What the defaults and texts worked out to, as a sign that the kept copies were read.
    const auto& door = *apart.findSymbol("door(w=60)");
    // Three children, in file order: the shelf group, the sign and the knob. The indexes below
    // rely on that order.
    ASSERT_EQ(door.placements.size(), 3u);
    // The name goes through two steps: "$tag" gives the default "door_$w", and that gives door_60
    // with this door's own w.
    EXPECT_EQ(door.placements[0].name, "door_60");
    EXPECT_EQ(door.placements[1].text, "a door of 60");
    EXPECT_EQ(door.placements[1].textStyle.font, "Noto Serif");
    EXPECT_EQ(door.placements[2].symbol, "knob(r=3)");
    // The shelf is two planks of two shapes, a rect and a path, and the polygon makes five. Index
    // 2 is therefore the second plank's rect, whose width is "$w - 10", 60 - 10 = 50.
    ASSERT_EQ(door.placements[0].shapes().size(), 5u);
    EXPECT_EQ(door.placements[0].shapes()[2].box.w, 50);
    EXPECT_EQ(door.placements[0].shapes()[0].fill.stops.size(), 2u);
}

// Loads the definitions once, then three batches of four rooms that place the same shelf at
// different x. Room r stands at x = r, so its shapes must equal room 0's moved right by r.
TEST(Batches, ATemplateUsedEverywhereGivesEachUseTheSameShapesMoved) {
    // The same expansion used in one batch, in a later one and in a third.
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("defs.json", kDefinitions)) << listed(lib.errors());
    std::vector<std::string> rooms;
    for (int batch = 0; batch < 3; ++batch) {
        std::string text = R"({"symbols": [)";
        for (int i = 0; i < 4; ++i) {
            // Numbers run on across batches, 0 to 11: batch 2 with i 3 gives 11. The number serves
            // as both the name's ending and the x, and rooms is filled in the same order, so an
            // index into rooms is also that room's shift.
            std::string n = std::to_string(batch * 4 + i);
            rooms.push_back("room" + n);
            // The raw strings break off where the number goes in, once inside the quoted name and
            // once as the bare value of "x". The comma is left out before the first room of a
            // batch, as JSON allows no stray one.
            text += std::string(i ? "," : "") + R"({"name": "room)" + n +
                    R"(", "children": [{"shapes": [{"use": "shelf", "args": {"w": 33}, "x": )" + n + "}]}]}";
        }
        ASSERT_TRUE(lib.loadText("rooms" + std::to_string(batch) + ".json", text + "]}")) << listed(lib.errors());
    }
    // Room 0 has x 0, so its shapes are the unmoved ones that the others are measured against. The
    // reference is taken after the last load.
    const auto& first = lib.findSymbol(rooms[0])->placements.at(0).shapes();
    ASSERT_EQ(first.size(), 4u);
    for (size_t r = 0; r < rooms.size(); ++r) {
        SCOPED_TRACE(rooms[r]);
        const auto& shapes = lib.findSymbol(rooms[r])->placements.at(0).shapes();
        ASSERT_EQ(shapes.size(), first.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            // Compared exactly, without a tolerance. A shift added twice to a shared expansion, or
            // left over from an earlier room, would show here.
            EXPECT_EQ(shapes[i].box.x, first[i].box.x + static_cast<double>(r));
            EXPECT_EQ(shapes[i].box.w, first[i].box.w);
            ASSERT_EQ(shapes[i].path.size(), first[i].path.size());
            for (size_t c = 0; c < shapes[i].path.size(); ++c)
                if (shapes[i].path[c].op != stage::PathCmd::Op::Close) {
                    // Close is passed over because the command takes no coordinates of its own.
                    EXPECT_EQ(shapes[i].path[c].v[0], first[i].path[c].v[0] + static_cast<double>(r));
                }
            EXPECT_EQ(shapes[i].fill.stops.size(), first[i].fill.stops.size());
        }
    }
}

// Loading the template alone reports nothing, because "wide" turns out to be no width once a
// symbol uses it. The first use fails its load; the second succeeds, so the result speaks for the
// batch at hand while errors() keeps the earlier problem.
TEST(Batches, ATemplatesFaultIsReportedOnceHoweverManyBatchesUseIt) {
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("defs.json", R"({"templates": [
        {"name": "bad", "params": {"w": "wide"}, "shapes": [{"rect": [0, 0, "$w", 4]}, {"rect": [0, 0, 2, 2]}]}]})"))
        << listed(lib.errors());
    // Starts with the quote that closes the symbol's name, so the callers' prefixes end in the
    // middle of the string, right after the name.
    const std::string use = R"(", "children": [{"shapes": [{"use": "bad"}]}]}]})";
    EXPECT_FALSE(lib.loadText("a.json", R"({"symbols": [{"name": "a)" + use));
    EXPECT_TRUE(lib.loadText("b.json", R"({"symbols": [{"name": "b)" + use)) << listed(lib.errors());
    ASSERT_EQ(lib.errors().size(), 1u) << listed(lib.errors());
    EXPECT_EQ(lib.errors()[0].file, "defs.json");
    // The place is in the template, not in the symbol that used it: item 2 of the first rect is
    // its width.
    EXPECT_EQ(lib.errors()[0].pointer, "/templates/0/shapes/0/rect/2");
    // What did work out is there for both.
    for (const char* name : {"a", "b"}) {
        SCOPED_TRACE(name);
        const auto& shapes = lib.findSymbol(name)->placements.at(0).shapes();
        // The rect with the bad width is dropped and the second one, 2 wide, stays.
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].box.w, 2);
    }
}

// Marks work like a stack: releasing one gives back what was copied after it and leaves what came
// before. Equal addresses show that the room is used again rather than added to.
TEST(Batches, ScratchValuesGiveTheirRoomBackInnermostFirst) {
    using assets::json::Arena;
    Arena arena;
    std::string_view kept = arena.copy("kept before any mark");
    Arena::Mark outer = arena.mark();
    std::string_view outerValue = arena.copy("the outer expansion's body");
    Arena::Mark inner = arena.mark();
    // More than one chunk's worth, as a large expansion makes.
    const char* innerStart = arena.copy("x").data();
    // About 200,000 bytes in all, written after the inner mark.
    for (int i = 0; i < 2000; ++i) arena.copy(std::string(100, 'y'));
    arena.release(inner);
    EXPECT_EQ(outerValue, "the outer expansion's body");
    // The next expansion is made in the same room, chunks and all.
    EXPECT_EQ(arena.copy("x").data(), innerStart);
    // Another letter than before, so that an overlap with a value still in use would change its
    // text.
    for (int i = 0; i < 2000; ++i) arena.copy(std::string(100, 'z'));
    arena.release(outer);
    EXPECT_EQ(kept, "kept before any mark");
    // Looks at the address of outerValue, not its text, because that room has been given back and
    // now holds the new copy.
    EXPECT_EQ(arena.copy("w").data(), outerValue.data());
}

// Lists are sized to what they hold once loaded: the library lives as long as the game.
void expectNoSpareRoom(const assets::Library& lib) {
    size_t lists = 0;
    // Takes the list by reference, since a copy of a vector is normally made to measure and would
    // hide spare room in the original. A list grown by doubling would fail: five items can sit in
    // room for eight.
    auto exact = [&](const auto& v, const std::string& what) {
        ++lists;
        EXPECT_EQ(v.capacity(), v.size()) << what;
    };
    for (auto& e : lib.entries()) {
        const auto& d = e.def;
        exact(d.labels, d.name + " labels");
        exact(d.placements, d.name + " children");
        exact(e.origin.children, d.name + " children's places");
        for (size_t i = 0; i < d.placements.size(); ++i) {
            const auto& p = d.placements[i];
            std::string at = d.name + " child " + std::to_string(i);
            exact(p.filters, at + " glows");
            exact(p.shapes(), at + " shapes");
            for (size_t k = 0; k < p.shapes().size(); ++k) {
                const auto& s = p.shapes()[k];
                std::string sat = at + " shape " + std::to_string(k);
                exact(s.points, sat + " points");
                exact(s.path, sat + " path");
                exact(s.fill.stops, sat + " fill stops");
                exact(s.stroke.paint.stops, sat + " stroke stops");
            }
        }
        // HasFailure() asks about the whole running test, so after a failure in an earlier call a
        // later one stops at its first symbol.
        if (::testing::Test::HasFailure()) return;  // one symbol's worth of messages is enough
    }
    // Guards against a library with no entries, for which the loop would check nothing and pass.
    EXPECT_GT(lists, 0u);
}

TEST(Batches, LoadedListsHoldNoSpareRoom) {
    {
        SCOPED_TRACE("stand-in art");
        assets::Library lib;
        ASSERT_TRUE(lib.loadText("defs.json", kDefinitions)) << listed(lib.errors());
        // Loaded as a second batch, so lists made from kept definitions are measured as well as
        // those of the first load.
        ASSERT_TRUE(lib.loadText("uses.json", kUses)) << listed(lib.errors());
        expectNoSpareRoom(lib);
    }
    {
        SCOPED_TRACE("the game's art");
        assets::Library lib;
        ASSERT_TRUE(lib.loadFolder(ESCAPE_ASSET_DIR)) << listed(lib.errors());
        expectNoSpareRoom(lib);
    }
}

}  // namespace
