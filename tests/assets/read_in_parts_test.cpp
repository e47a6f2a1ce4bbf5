// A batch read in parts on several threads holds exactly what one reader of it holds: the
// same symbols in the same order, the same problems in the same order and places, and the
// same lists of shapes shared between the same graphics.

#include <filesystem>
#include <map>

#include "AssetsTest.hpp"
#include "assets/OnDemand.hpp"

namespace {

using assettest::describe;
using assettest::listed;

// All a library holds, spelled out. Lists of shapes are named by the first graphic that
// holds each, so that the sharing compares too.
struct Held {
    std::vector<std::string> symbols;  // in the library's order
    std::vector<std::string> problems;
    std::vector<size_t> lists;  // per graphic, in order: the first graphic holding its list
    // From a class name to the name of the symbol that the library finds for it.
    std::map<std::string, std::string> classes;

    // The defaulted comparison takes in each member, so a new one is compared without further
    // work. It also needs a line in firstDifference, or a mismatch in it fails with an empty
    // message.
    bool operator==(const Held&) const = default;
};

// Turns a library into plain strings and indexes with no pointers into it, so that two libraries
// can be compared and the result outlives the one it was made from.
Held held(const assets::Library& lib) {
    Held h;
    // From the address of a list to the position of the first graphic that holds it. Addresses
    // differ between two libraries, but these positions agree when the sharing does.
    std::map<const void*, size_t> first;
    for (const auto& e : lib.entries()) {
        std::string s = describe(e.def) + "from " + e.origin.file + " " + e.origin.pointer + " children";
        for (int c : e.origin.children) s += " " + std::to_string(c);
        h.symbols.push_back(std::move(s));
        for (const auto& p : e.def.placements) {
            if (p.kind != stage::Placement::Kind::Graphic) continue;
            const void* list = p.shapeList().get();
            size_t index = h.lists.size();
            // emplace leaves an existing entry alone and returns it, so a list seen before gives
            // the earlier position. Three graphics holding lists A, B and A are recorded as 0, 1,
            // 0.
            if (list) index = first.emplace(list, index).first->second;
            // A graphic without a list gets a value that can be no position, so it is not mistaken
            // for one with a list of its own.
            h.lists.push_back(list ? index : SIZE_MAX);
        }
        // Compares addresses, so that when several symbols name the same class, just the one the
        // library really links is recorded.
        if (!e.def.className.empty() && lib.findClassSymbol(e.def.className) == &e.def)
            h.classes[e.def.className] = e.def.name;
    }
    for (const auto& p : lib.errors()) h.problems.push_back(p.str());
    return h;
}

// Where two readings first differ, for the failure message.
std::string firstDifference(const Held& a, const Held& b) {
    auto first = [](const std::vector<std::string>& x, const std::vector<std::string>& y, const char* what) {
        // Runs to the end of the longer list, so a missing or surplus entry at the end shows up
        // against "(none)".
        for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            std::string l = i < x.size() ? x[i] : "(none)", r = i < y.size() ? y[i] : "(none)";
            if (l != r) return std::string(what) + " " + std::to_string(i) + ":\n  one: " + l + "\n  parts: " + r;
        }
        return std::string();
    };
    // The comparisons go from the most telling to the least and stop at the first that differs,
    // since a missing symbol would usually upset the lists and classes as well.
    std::string d = first(a.symbols, b.symbols, "symbol");
    if (d.empty()) d = first(a.problems, b.problems, "problem");
    if (d.empty() && a.lists != b.lists) d = "the lists of shapes are shared otherwise";
    if (d.empty() && a.classes != b.classes) d = "the classes are linked otherwise";
    return d;
}

const unsigned kThreads[] = {2, 3, 4, 7};

std::vector<assets::Source> sourcesOf(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<assets::Source> out;
    for (const auto& [name, text] : files) out.push_back({name, text, ""});
    return out;
}

// Loads the files as one batch, on one thread or in parts on `threads`.
Held readOn(unsigned threads, const std::vector<std::pair<std::string, std::string>>& files,
            assets::Library::ReadCounts* counts = nullptr) {
    assets::Library lib;
    // The thread count has to be set before the load, which is what it governs.
    lib.setReadThreads(threads, 2);
    // The result is not checked, because some drawings are faulty on purpose. Their errors are
    // part of what held() records and are compared there.
    lib.load(sourcesOf(files));
    // The library is new and has made this one load, so the counts speak of this batch alone.
    if (counts) *counts = lib.readCounts();
    return held(lib);
}

// A drawing of `count` symbols that use the same props and templates with arguments that
// come round again, so that the later parts work out again what the earlier ones did.
struct Drawing {
    // The symbols are s0 to s39 with classes S0 to S39. Tests rely on this: index 39 is the last
    // one, and s40 is the first free name.
    size_t count = 40;
    // An index at or above count is never looked up, so its child would be left out without
    // notice.
    std::map<size_t, std::string> odd;  // symbol index: a child that replaces its usual ones
    // Both are appended to lists that already have entries, so text given here must begin with a
    // comma.
    std::string extraSymbols, extraTemplates;
    bool symbolsFirst = false;  // "symbols" written before "templates"

    std::string text() const {
        // The delimiter has a tilde because the shade call puts a bracket right before a quote,
        // which would end a plain raw string.
        std::string templates = R"~(
          {"name": "plank", "params": {"w": 100, "c": "#6b4a2f"},
           "shapes": [{"rect": [0, 0, "$w", 12], "fill": {"linear": 90, "stops": ["$c", "shade($c, -0.4)"]}},
                      {"path": "M0 0 L10 10 Q20 0 30 10 Z", "fill": "$c"}]},
          {"name": "nail", "params": {"x": 0, "y": 0}, "shapes": [{"circle": ["$x", "$y", 2], "fill": "#8f96a6"}]},
          {"name": "board", "params": {"w": 60},
           "shapes": [{"use": "plank", "args": {"w": "$w"}}, {"use": "nail", "args": {"x": "$w - 4"}}]})~" +
                                extraTemplates;
        // The ratio child divides by h, so a crate given h = 0 fails inside its own body, which
        // the tests of problems use. Shelf places a crate of width n * 10, so a shelf with n = 5
        // needs the same crate(w=50) that other symbols place directly.
        std::string symbols = R"(
          {"name": "crate", "params": {"w": 100, "h": 50}, "children": [
            {"name": "lid", "shapes": [{"use": "plank"}]},
            {"name": "side", "shapes": [{"rect": [0, 0, "$w", "$h"], "fill": "#402010"}, {"use": "board", "args": {"w": "$w"}}]},
            {"name": "ratio", "shapes": [{"rect": [0, 0, "100 / $h", 1]}]}]},
          {"name": "shelf", "params": {"n": 1}, "children": [
            {"name": "box", "symbol": "crate", "args": {"w": "$n * 10"}},
            {"name": "top", "shapes": [{"use": "board", "args": {"w": "$n * 20"}}]}]})";
        for (size_t i = 0; i < count; ++i) {
            std::string n = std::to_string(i);
            symbols += R"(,
          {"name": "s)" + n + R"(", "class": "S)" + n + R"(", "frames": 2, "children": [)";
            auto it = odd.find(i);
            if (it != odd.end()) {
                symbols += it->second;
            } else {
                // Widths run 50, 60, 70, 80, 90 and start again after five symbols; k runs from 0
                // to 6 and starts again after seven. Both agree again after 35, so s35 to s39
                // repeat the arguments of s0 to s4 at the far end of the drawing.
                std::string w = std::to_string(50 + 10 * (i % 5)), k = std::to_string(i % 7);
                symbols += R"({"name": "a", "shapes": [{"use": "plank", "args": {"w": )" + w + R"(}}, {"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
            {"name": "b", "shapes": [{"use": "board", "args": {"w": )" + w + R"(}, "x": )" + k + R"(}]},
            {"name": "c", "symbol": "crate", "args": {"w": )" + w + R"(}},
            {"name": "d", "symbol": "shelf", "args": {"n": )" + k + R"(}, "span": 2},
            {"name": "e", "shapes": [{"use": "nail", "args": {"x": )" + k + R"(}}]})";
            }
            symbols += "]}";
        }
        symbols += extraSymbols;
        // The definitions are the same in either order; what changes is whether a reader meets the
        // uses before the templates.
        std::string t = "\"templates\": [" + templates + "]", s = "\"symbols\": [" + symbols + "]";
        return "{" + (symbolsFirst ? s + ", " + t : t + ", " + s) + "}";
    }
};

// Reads the files once on one thread as the measure, then in parts on each thread count, and
// compares all that is held. With readAgain the batch is expected to be read once more in one
// piece, and the outcome must still be the same.
void expectSameInParts(const std::vector<std::pair<std::string, std::string>>& files, bool readAgain = false,
                       const std::vector<unsigned>& threadCounts = {std::begin(kThreads), std::end(kThreads)}) {
    const Held one = readOn(1, files);
    for (unsigned threads : threadCounts) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        assets::Library::ReadCounts counts;
        const Held parts = readOn(threads, files, &counts);
        // Without this check, a batch that was quietly read by one reader would compare equal and
        // prove nothing.
        EXPECT_EQ(counts.inParts, 1u);
        // Checked in both directions: a reading that falls back to one reader gives the right
        // result too, so an unexpected fallback would otherwise go unnoticed.
        EXPECT_EQ(counts.againInOne, readAgain ? 1u : 0u);
        EXPECT_TRUE(parts == one) << firstDifference(one, parts);
    }
}

TEST(ReadInParts, ADrawingReadInPartsHoldsWhatOneReaderMakes) {
    Drawing d;
    const std::string text = d.text();
    assets::Library lib;
    lib.setReadThreads(1);
    ASSERT_TRUE(lib.loadText("art.json", text)) << listed(lib.errors());
    // The drawing shares across parts: each plank made alike is one list.
    const Held one = held(lib);
    size_t sharedAfterFirst = 0;
    // The first holder of a list has its own position as the value, and a later holder a smaller
    // one, so this counts the graphics that share an earlier list. A graphic with no list has
    // SIZE_MAX and is not counted.
    for (size_t i = 0; i < one.lists.size(); ++i) sharedAfterFirst += one.lists[i] < i;
    // Makes sure that there is sharing to compare; without it the check of the lists could pass on
    // a drawing where each graphic has its own.
    EXPECT_GT(sharedAfterFirst, 40u);
    expectSameInParts({{"art.json", text}});
}

TEST(ReadInParts, ProblemsComeInTheOrderAndPlacesOneReaderTellsThem) {
    struct Case {
        const char* why;
        std::map<size_t, std::string> odd;
        std::string extraSymbols = {};
        std::string extraTemplates = {};
        // Whether loading on one thread must return false. It is false for crate(w=51), an
        // expansion no symbol makes; crate(w=50) is made by s0, and giving arguments to that one
        // is an error at load.
        bool faulty = true;
    };
    // Each fault early, in the middle and late in the file.
    auto everywhere = [](const std::string& child) {
        // The first, a middle and the last of the 40 symbols, so the same fault turns up in
        // several parts and its tellings have to be put in order.
        return std::map<size_t, std::string>{{0, child}, {19, child}, {39, child}};
    };
    const Case cases[] = {
        {"a bad field", everywhere(R"({"name": "x", "shapes": [{"rect": [0, 0, "wide", 1]}]})")},
        {"an unknown key", everywhere(R"({"name": "x", "colour": 1, "shapes": []})")},
        {"a child that is no object", everywhere("7")},
        {"an unknown template", everywhere(R"({"shapes": [{"use": "plankk"}]})")},
        {"a template given an unknown argument", everywhere(R"({"shapes": [{"use": "plank", "args": {"q": 1}}]})")},
        {"a prop whose body fails for its arguments, used in many parts",
         everywhere(R"({"name": "flat", "symbol": "crate", "args": {"h": 0}})")},
        {"a prop whose body fails, only late", {{39, R"({"symbol": "crate", "args": {"h": 0, "w": 1}})"}}},
        {"a template whose body fails for its arguments",
         everywhere(R"({"shapes": [{"use": "plank", "args": {"c": "#zz"}}]})")},
        {"a nested template failing inside a prop",
         everywhere(R"({"symbol": "shelf", "args": {"n": "many"}})")},
        {"arguments for a prop's expansion made in an earlier part",
         {{39, R"~({"symbol": "crate(w=50)", "args": {"w": 1}})~"}}},
        {"arguments for a prop's expansion made in no part", {{39, R"~({"symbol": "crate(w=51)", "args": {"w": 1}})~"}},
         {}, {}, false},
        {"arguments for a plain symbol", everywhere(R"({"symbol": "s3", "args": {"w": 1}})")},
        {"a prop that contains itself", everywhere(R"({"symbol": "loop"})"),
         R"(, {"name": "loop", "params": {"v": 1}, "children": [{"symbol": "loop", "args": {"v": "$v + 1"}}]})"},
        {"a template that uses itself", everywhere(R"({"shapes": [{"use": "round"}]})"), {},
         R"(, {"name": "round", "shapes": [{"use": "round"}]})"},
        {"a duplicate name early and late", {}, R"(, {"name": "s0", "children": []}, {"name": "s39", "children": []})"},
        {"a bad symbol at the end", {}, R"(, {"name": "s40", "frames": 0, "labels": {"x": 3}})"},
        {"a symbol with no name in the middle", {{20, R"({"shapes": []})"}}, R"(, {"children": []})"},
        {"a class linked twice", {}, R"(, {"name": "again", "class": "S1"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Drawing d;
        d.odd = c.odd;
        d.extraSymbols = c.extraSymbols;
        d.extraTemplates = c.extraTemplates;
        const std::string text = d.text();
        assets::Library lib;
        lib.setReadThreads(1);
        // Shows first that the drawing is faulty, or not, as the case says. Two readings that both
        // missed the fault would otherwise agree.
        EXPECT_EQ(lib.loadText("art.json", text), !c.faulty) << listed(lib.errors());
        expectSameInParts({{"art.json", text}});
    }
}

TEST(ReadInParts, TemplatesAndPropsServeSymbolsWrittenBeforeThem) {
    struct Case {
        const char* why;
        bool symbolsFirst;
        std::string extraSymbols;
    };
    const Case cases[] = {
        {"templates after the symbols", true, ""},
        // A prop defined after the symbols that place it, and by its name alone.
        {"a prop after the symbols that use it", false,
         R"(, {"name": "late", "params": {"w": 3}, "children": [{"shapes": [{"use": "board", "args": {"w": "$w"}}]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Drawing d;
        d.symbolsFirst = c.symbolsFirst;
        d.extraSymbols = c.extraSymbols;
        // Both symbols ask for late(w=4), far apart, and s1 also for the bare prop. The board of
        // width 4 in s30 is the very one that the body of late(w=4) uses, so it is worked out both
        // directly and through the prop.
        d.odd = {{1, R"({"symbol": "late", "args": {"w": 4}}, {"symbol": "late"})"},
                 {30, R"({"symbol": "late", "args": {"w": 4}}, {"shapes": [{"use": "board", "args": {"w": 4}}]})"}};
        // Without the extra symbol there is no prop called late, and these children would name
        // something undefined.
        if (c.extraSymbols.empty()) d.odd.clear();
        expectSameInParts({{"art.json", d.text()}});
    }
    // Across the files of a batch: the first file uses what the second defines.
    Drawing user;
    // Peg and hook are defined in the second file, and that file uses plank from the first, so
    // neither can be read to the end on its own.
    user.odd = {{5, R"({"shapes": [{"use": "peg", "args": {"r": 3}}]}, {"symbol": "hook"})"},
                {35, R"({"symbol": "hook", "args": {"l": 2}})"}};
    const std::string second = R"({"templates": [{"name": "peg", "params": {"r": 1}, "shapes": [{"circle": [0, 0, "$r"]}]}],
      "symbols": [{"name": "hook", "params": {"l": 9}, "children": [{"shapes": [{"use": "peg"}, {"use": "plank"}]}]},
                  {"name": "t0", "children": [{"shapes": [{"use": "plank", "args": {"w": 50}}]}]}]})";
    // The two files are one batch, which is why one reading in parts is counted and not two.
    expectSameInParts({{"a.json", user.text()}, {"b.json", second}});
}

TEST(ReadInParts, WhatAPartCannotTellAloneIsReadAgainInOne) {
    struct Case {
        const char* why;
        std::map<size_t, std::string> odd;
        std::string extraTemplates = {};
    };
    // 32768 rectangles, used seven times: past the limit of shapes from templates.
    std::string doubling = R"(, {"name": "t0", "shapes": [{"rect": [0, 0, 1, 1]}]})";
    // Each template uses the one before it twice, so t1 holds 2 shapes, t2 holds 4 and t15 holds 2
    // to the 15th, 32768. Seven uses ask for 229376 in all.
    for (int k = 1; k <= 15; ++k)
        doubling += R"(, {"name": "t)" + std::to_string(k) + R"(", "shapes": [{"use": "t)" + std::to_string(k - 1) +
                    R"("}, {"use": "t)" + std::to_string(k - 1) + R"(", "x": 1}]})";
    std::map<size_t, std::string> bigUses;
    // The uses are five symbols apart and so spread over the drawing, which leaves each part with
    // a share of the total that one reader would count in full.
    for (size_t i : {3, 8, 13, 18, 23, 28, 33}) bigUses[i] = R"({"shapes": [{"use": "t15"}]})";
    const Case cases[] = {
        // 1.5 and "1.5" name the same expansion: one reader keeps the first one worked out.
        {"arguments spelled alike", {{2, R"({"shapes": [{"use": "nail", "args": {"x": 1.5}}]})"},
                                     {37, R"({"shapes": [{"use": "nail", "args": {"x": "1.5"}}]})"}}},
        // true and "true" too, and the second leaves the shape drawn otherwise.
        {"arguments spelled alike, both drawn", {{4, R"({"shapes": [{"use": "cut", "args": {"e": true}}]})"},
                                                 {36, R"({"shapes": [{"use": "cut", "args": {"e": "true"}}, {"rect": [0, 0, 2, 2]}]})"}},
         R"(, {"name": "cut", "params": {"e": false}, "shapes": [{"path": "M0 0 L9 9 L0 9 Z", "evenOdd": "$e"}]})"},
        {"a limit met by the parts together", bigUses, doubling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Drawing d;
        d.odd = c.odd;
        d.extraTemplates = c.extraTemplates;
        // Here the fallback is required: the batch must be counted as read again in one, and the
        // result must match the single reader's.
        expectSameInParts({{"art.json", d.text()}}, true, {2, 5});
    }
}

TEST(ReadInParts, AChainOfPropsTooLongToExpandIsSplitWithoutRecursingDownIt) {
    // Each prop places the next: weighing the symbols to split them must not follow it down.
    std::string chain;
    const int n = 20000;
    // Each prop hands on its width plus one, so below q0 come q1 with 2, q2 with 3 and so on, a
    // new expansion at each level. The last one has no child and ends the chain.
    for (int i = 0; i < n; ++i) {
        chain += R"(, {"name": "q)" + std::to_string(i) + R"(", "params": {"w": 1}, "children": [)";
        if (i + 1 < n) chain += R"({"symbol": "q)" + std::to_string(i + 1) + R"(", "args": {"w": "$w + 1"}})";
        chain += "]}";
    }
    Drawing d;
    d.extraSymbols = chain;
    // The two entries share no expansions: from q0 the prop q5 would get w = 6, while s39 gives it
    // 2, and the props below it differ in the same way.
    d.odd = {{0, R"({"symbol": "q0"})"}, {39, R"({"symbol": "q5", "args": {"w": 2}})"}};
    expectSameInParts({{"deep.json", d.text()}}, false, {4});
}

TEST(ReadInParts, TheGamesLevelsReadInPartsHoldWhatOneReaderMakes) {
    namespace fs = std::filesystem;
    // As the game reads them: the files read at once first, then one level's file.
    std::vector<fs::path> atOnce, levels;
    for (const auto& e : fs::directory_iterator(ESCAPE_ASSET_DIR))
        if (e.path().extension() == ".json") (assets::OnDemand::isLevelFile(e.path()) ? levels : atOnce).push_back(e.path());
    // A directory is listed in no fixed order. Sorting gives each reading the same order of files,
    // on which the order of symbols and problems depends.
    std::sort(atOnce.begin(), atOnce.end());
    std::sort(levels.begin(), levels.end());
    // With no level files found, the loop below would pass without comparing anything.
    ASSERT_GE(levels.size(), 5u);
    // Builds a fresh library each time, because a level adds to what the library holds and a
    // second reading into it would not start from the same state.
    auto read = [&](unsigned threads, const fs::path& level, assets::Library::ReadCounts& counts) {
        assets::Library lib;
        // The common files are read on one thread in both readings, so the counts taken at the end
        // can owe a reading in parts to the level's file alone.
        lib.setReadThreads(1);
        EXPECT_TRUE(lib.load(atOnce)) << listed(lib.errors());
        lib.setReadThreads(threads);
        EXPECT_TRUE(lib.loadFile(level)) << listed(lib.errors());
        counts = lib.readCounts();
        return held(lib);
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.filename().string());
        assets::Library::ReadCounts counts;
        const Held one = read(1, level, counts);
        // Confirms that the measure itself came from a single reader.
        EXPECT_EQ(counts.inParts, 0u);
        for (unsigned threads : {4u}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            const Held parts = read(threads, level, counts);
            EXPECT_EQ(counts.inParts, 1u);
            EXPECT_EQ(counts.againInOne, 0u) << "the game's art reads in parts to the end";
            EXPECT_TRUE(parts == one) << firstDifference(one, parts);
        }
    }
}

}  // namespace
