// What a broken asset file reports: each problem names the file, the symbol and the
// place, and the rest still loads.

#include <random>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;

// A file held in memory: the name is what problems are reported under, and the text is loaded in
// place of content from disk.
struct File {
    const char* name;
    const char* text;
};

TEST(Errors, EachNamesFileSymbolAndPlace) {
    struct Case {
        const char* what;
        std::vector<File> files;
        // Filled by position: file, symbol, pointer, line, column, message. Several neighbours
        // share a type, so changing the order of the members in Problem would still compile and
        // quietly mix up the rows. Line and column are set for malformed JSON and stay 0 where a
        // pointer gives the place.
        assets::Problem expected;  // message: a part of it
    } cases[] = {
        {"malformed JSON",
         {{"a.json", "{\"symbols\": [\n  {\"name\": \"a\",, }\n]}"}},
         {"a.json", "", "", 2, 16, "malformed JSON: syntax error while parsing object key"}},
        {"unknown child symbol",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"symbol": "nothing", "name": "x"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0", 0, 0, "unknown symbol \"nothing\""}},
        {"duplicate label",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "labels": {"open": 1, "open": 2}}]})"}},
         {"a.json", "a", "/symbols/0/labels/open", 0, 0, "label \"open\" is given twice"}},
        {"two labels on one frame",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "labels": {"open": 2, "shut": 2}}]})"}},
         {"a.json", "a", "/symbols/0/labels/shut", 0, 0, "frame 2 already carries label \"open\""}},
        {"label outside the timeline",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "labels": {"end": 4}}]})"}},
         {"a.json", "a", "/symbols/0/labels/end", 0, 0, "outside the timeline of 3 frames"}},
        {"span outside the timeline",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "children": [
             {"shapes": []}, {"shapes": [], "span": [2, 5]}]}]})"}},
         {"a.json", "a", "/symbols/0/children/1/span", 0, 0, "span frames 2-5 is outside the timeline of 3 frames"}},
        {"span backwards",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "children": [{"shapes": [], "span": [3, 2]}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/span", 0, 0, "span frames 3-2 ends before it starts"}},
        {"span on an unknown label",
         {{"a.json", R"({"symbols": [{"name": "a", "frames": 3, "children": [{"shapes": [], "span": "later"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/span", 0, 0, "a has no label \"later\""}},
        {"wrong type of a field",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [], "x": "ten"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/x", 0, 0, "\"x\": expected a number, got \"ten\""}},
        {"wrong type of a fill",
         {{"a.json",
           R"({"symbols": [{"name": "a", "children": [{"shapes": [{"rect": [0, 0, 1, 1], "fill": 12}]}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/shapes/0/fill", 0, 0, "expected a colour"}},
        {"bad colour in a gradient stop",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [
             {"rect": [0, 0, 1, 1], "fill": {"linear": 90, "stops": ["#000", "#12345"]}}]}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/shapes/0/fill/stops/1", 0, 0, "expected a colour"}},
        {"misspelt key",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [], "rotaton": 5}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/rotaton", 0, 0,
          "unknown key \"rotaton\" (did you mean \"rotation\"?)"}},
        {"key given twice",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [], "x": 1, "x": 2}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/x", 0, 0, "\"x\" is given twice"}},
        {"bad path data",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [{"path": "M0 0 L5"}]}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/shapes/0/path", 0, 0, "path data: expected a number at offset 7"}},
        {"text without a box",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"name": "t", "text": "hi"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0", 0, 0, "a text field needs a \"box\""}},
        {"key of another kind of child",
         {{"a.json",
           R"({"symbols": [{"name": "a", "children": [{"symbol": "b", "font": "Noto Sans"}]}, {"name": "b"}]})"}},
         {"a.json", "a", "/symbols/0/children/0/font", 0, 0, "\"font\" belongs to text fields"}},
        {"child of no kind",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"name": "x"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0", 0, 0, "a child needs one of"}},
        {"instance name with a dot",
         {{"a.json", R"({"symbols": [{"name": "a", "children": [{"shapes": [], "name": "b.c"}]}]})"}},
         {"a.json", "a", "/symbols/0/children/0/name", 0, 0, "an instance name has no '.'"}},
        {"duplicate symbol across files",
         {{"a.json", R"({"symbols": [{"name": "door"}]})"},
          {"b.json", R"({"symbols": [{"name": "x"}, {"name": "door"}]})"}},
         {"b.json", "door", "/symbols/1", 0, 0, "symbol \"door\" is already defined in a.json (at /symbols/0)"}},
        {"one class linked twice",
         {{"a.json", R"({"symbols": [{"name": "p", "class": "Door"}, {"name": "q", "class": "Door"}]})"}},
         {"a.json", "q", "/symbols/1/class", 0, 0, "class \"Door\" is already linked to p in a.json"}},
        {"symbol without a name",
         {{"a.json", R"({"symbols": [{"frames": 2}]})"}},
         {"a.json", "", "/symbols/0", 0, 0, "a symbol needs a \"name\""}},
        {"file that is no object", {{"a.json", R"([1, 2])"}}, {"a.json", "", "", 0, 0, "an asset file is an object"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh library for each row, since errors pile up in a library and names from one row
        // would clash with those of another.
        assets::Library lib;
        std::vector<assets::Source> sources;
        // The last member is the folder for pictures, left empty because no row uses one.
        for (auto& f : c.files) sources.push_back({f.name, f.text, ""});
        // The files of a row go in as one batch, so in the duplicate-symbol row it is the later
        // file, b.json, that gets the blame. The result is not looked at: check() hands back load
        // errors together with its own, so a row need not say which of the two spots its fault.
        lib.load(sources);
        auto problems = check(lib, {});
        // Exactly one also means that a fault brings no follow-up reports, for instance on the
        // child or symbol that had to be dropped because of it.
        ASSERT_EQ(problems.size(), 1u) << listed(problems);
        const auto& p = problems[0];
        EXPECT_EQ(p.file, c.expected.file);
        EXPECT_EQ(p.symbol, c.expected.symbol);
        EXPECT_EQ(p.pointer, c.expected.pointer);
        EXPECT_EQ(p.line, c.expected.line);
        EXPECT_EQ(p.column, c.expected.column);
        // Looks for a part of the message, so the wording around it may change freely; the fields
        // above must match in full.
        EXPECT_NE(p.message.find(c.expected.message), std::string::npos) << p.message;
    }
}

// Fixes the two shapes a problem takes as text: with a line and column, file:line:column before
// the message; with a symbol and a pointer, the symbol before the message and the pointer in
// brackets after it.
TEST(Errors, OneLinePerProblem) {
    assets::Problem parse{"level1.json", "", "", 3, 14, "malformed JSON: syntax error"};
    EXPECT_EQ(parse.str(), "level1.json:3:14: malformed JSON: syntax error");
    assets::Problem placed{"level1.json", "level1", "/symbols/0/children/3", 0, 0, "unknown symbol \"door2\""};
    EXPECT_EQ(placed.str(), "level1.json: level1: unknown symbol \"door2\" (at /symbols/0/children/3)");
}

// Loads a file cut off in the middle of an object together with one that has several small faults,
// and checks what survives of each.
TEST(Errors, TheRestStillLoads) {
    assets::Library lib;
    lib.load({{"broken.json", "{\"symbols\": [{\"name\": \"lost\"", ""},
              {"fine.json", R"({"symbols": [
                 {"name": "kept", "frames": 2, "children": [
                   {"name": "good", "shapes": [{"rect": [0, 0, 5, 5]}]},
                   {"name": "bad", "shapes": [{"rect": [0, 0, 5]}]},
                   {"name": "odd", "shapes": [], "alpha": 7},
                   {"name": "worse"},
                   {"name": "last", "symbol": "other", "span": 2}
                 ]},
                 {"name": "other"}]})",
               ""}});
    // The name stands in the text before the cut, but a file that does not parse gives no symbols
    // at all. It does not hold back the other file of the batch.
    EXPECT_EQ(lib.findSymbol("lost"), nullptr);
    const auto* kept = lib.findSymbol("kept");
    // Stops here on null, since the lines below read through the pointer.
    ASSERT_NE(kept, nullptr);
    // A child with a bad field keeps the rest; a child that is nothing is left out.
    std::vector<std::string> names;
    // The child "worse" has a name but neither shapes, symbol nor text, so there is nothing to
    // place. From there on the positions differ from the file: "last" is item 4 there and index 3
    // here.
    for (auto& p : kept->placements) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"good", "bad", "odd", "last"}));
    // A rect of three numbers is dropped as a shape, while the child that held it stays.
    EXPECT_TRUE(kept->placements[1].shapes().empty());
    // The alpha of 7 is refused and the value stays at 1; it is not carried over.
    EXPECT_EQ(kept->placements[2].alpha, 1);
    // A span given as a single number starts on that frame.
    EXPECT_EQ(kept->placements[3].first, 2);
    EXPECT_NE(lib.findSymbol("other"), nullptr);
    // One for the broken file and one each for the short rect, the alpha and the child of no kind.
    EXPECT_EQ(lib.errors().size(), 4u) << listed(lib.errors());
    // Each problem still points at its own child, though one was left out.
    EXPECT_EQ(lib.entry("kept")->origin.placementPointer(3), "/symbols/0/children/4");
}

// Mangled copies of a good file: every one loads without crashing and says something
// or loads cleanly. Under the sanitizers this also catches reads out of bounds.
TEST(Errors, MangledFilesNeverCrash) {
    // The starting file takes in templates with arguments, sums, labels, arcs, gradients, glows
    // and text, so that an edit at a random spot can land in many different parts of the reader.
    std::string good = R"({"templates": [{"name": "t", "params": {"w": 5}, "shapes": [{"rect": [0, 0, "$w", 2]}]}],
      "symbols": [
        {"name": "p", "params": {"w": 10, "c": "#123456"}, "frames": 2, "labels": {"a": 1, "b": 2},
         "children": [{"name": "n$w", "shapes": [{"use": "t", "args": {"w": "$w/2"}},
                      {"path": "M0 0 A5 5 0 0 1 10 0 q1 2 3 4 t5 6 z", "fill": {"radial": true, "stops": ["$c", "#fff"]}}]},
                      {"text": "$w", "box": [0, 0, "$w", 10], "outline": {"color": "#000", "width": 1}, "span": "b"}]},
        {"name": "room", "frames": 3, "children": [{"symbol": "p", "args": {"w": 30}, "span": [1, 2], "glow": {}},
                                                 {"shapes": [{"polygon": [[0, 0], [1, 0], [1, 1]]}]}]}
      ]})";
    // The fixed seed makes the same edits on each run. The numbers are used directly with %,
    // because the output of mt19937 is set by the standard while that of the library's
    // distributions is not, so a failing round can be repeated elsewhere.
    std::mt19937 rng(7);
    // Characters that mean something in JSON, in numbers or in the "$" sums, so an edit often
    // leaves text that still gets some way through the reader.
    const char junk[] = "{}[]\",:$#0123456789.-eE/ \n\\tnulfrs()";
    for (int round = 0; round < 400; ++round) {
        // Starts again from the good text, so damage does not build up from round to round.
        std::string s = good;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // The remainder needs text that is not empty. That holds because a round takes out at
            // most 4 x 8 = 32 characters from a text of several hundred.
            size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0:
                    // The - 1 keeps the literal's closing null character out of the draw.
                    s[at] = junk[rng() % (sizeof junk - 1)];
                    break;
                case 1:
                    // Near the end fewer characters may be left than asked for; erase then stops
                    // at the end of the string.
                    s.erase(at, 1 + rng() % 8);
                    break;
                default:
                    s.insert(at, 1, junk[rng() % (sizeof junk - 1)]);
                    break;
            }
        }
        assets::Library lib;
        lib.loadText("m.json", s);
        // The check runs on whatever was loaded, so half-read symbols go through its lookups and
        // loop search as well.
        auto problems = check(lib, {});
        // Prints the mangled text on failure, which is enough to load the same input again.
        for (auto& p : problems) EXPECT_FALSE(p.message.empty()) << s;
    }

    // Nesting deep enough to exhaust a recursive reader is refused while parsing.
    assets::Library deep;
    // The brackets match, so the depth is what is wrong with this text and not a missing end.
    deep.loadText("deep.json", "{\"symbols\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    // One error for the whole file, not one for each level; it also has to exist before it is read
    // below.
    ASSERT_EQ(deep.errors().size(), 1u);
    EXPECT_NE(deep.errors()[0].message.find("nested deeper than"), std::string::npos) << deep.errors()[0].str();
}

}  // namespace
