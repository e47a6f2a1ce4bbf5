// Props and graphic templates: parameters, arithmetic, naming of expansions, and what
// goes wrong when arguments do not fit.

#include "assets/Params.hpp"

#include "AssetsTest.hpp"

namespace {

using namespace assettest;
using stage::Color;
using stage::Placement;

// Each text goes through evaluate with one fixed binding, and the value is compared by way of
// valueText, so numbers, colours, arrays and plain text are all checked as strings. Table rows
// with an empty result take the error branch of the loop instead.
TEST(Params, ExpressionsWorkOutAgainstTheBinding) {
    // The array bound to "box" is made with this arena and evaluate is handed the same one. It is
    // declared before the binding, so it is destroyed after the nodes that were made with it.
    assets::json::Arena arena;
    auto num = [](double v) { return assets::json::Node::makeNumber(v); };
    auto str = [](const char* s) { return assets::json::Node::makeString(s); };
    std::vector<assets::json::Node> box = {num(1), num(2), num(3), num(4)};
    // The numbers are picked so that a wrong order of operations shows. With w = 120 and h = 80,
    // "$w - $h * 2 / 4" is 120 - 160 / 4 = 80, while working strictly from left to right would
    // give 20.
    assets::params::Binding scope = {{"w", num(120)},          {"h", num(80)},
                                     {"wood", str("#804020")}, {"i", num(3)},
                                     {"who", str("Ann")},      {"box", assets::json::Node::makeArray(arena, box)}};
    // Some results pin the rounding. round(2.5) has to give 3 for the sum 3 + 1 + 1 + 4 to reach
    // 9, and shading black by 0.5 gives 127.5 in each channel, which is spelled 80. Mixing #804020
    // half and half with black halves each channel to 40, 20 and 10.
    struct Case {
        const char* text;
        const char* result;  // spelled out; empty: an error
    } cases[] = {
        {"$w", "120"},
        {"${w}", "120"},
        {"$box", "[1,2,3,4]"},  // a lone reference keeps the value whole
        {"$w/2", "60"},
        {"$w - 10", "110"},
        {"$w - $h * 2 / 4", "80"},
        {"($w - $h) * 2", "80"},
        {"-$w + 1", "-119"},
        {"$w / 3", "40"},
        {"min($w, $h, 100)", "80"},
        {"max($w, 200)", "200"},
        {"round(2.5) + floor(1.7) + ceil(0.2) + abs(-4)", "9"},
        {"$wood", "#804020"},
        {"shade($wood, 1)", "#ffffff"},
        {"shade($wood, -1)", "#000000"},
        {"shade(#000000, 0.5)", "#808080"},
        {"mix($wood, #000000, 0.5)", "#402010"},
        {"alpha($wood, 0.5)", "#80402080"},
        // Not an expression: text with the names spelled out.
        {"slot_$i", "slot_3"},
        {"Hello $who, ${i}x", "Hello Ann, 3x"},
        {"$w px", "120 px"},
        {"costs $$5", "costs $5"},
        // Errors.
        {"$nope", ""},
        {"$w / 0", ""},
        {"$wood * 2", ""},
        {"shade($w, 1)", ""},
        {"a $ b", ""},
        {"hi $nope", ""},
    };
    for (auto& c : cases) {
        // The value and the error text are new for each case, so the check that a failure leaves a
        // message cannot be met by the message of an earlier case.
        assets::json::Node out;
        std::string err;
        bool ok = assets::params::evaluate(c.text, scope, arena, out, err);
        // An expected error needs both a false return and some message. The wording is not
        // compared here; the next test does that.
        if (!*c.result) {
            EXPECT_FALSE(ok) << c.text << " gave " << assets::params::valueText(out);
            EXPECT_FALSE(err.empty()) << c.text;
            continue;
        }
        EXPECT_TRUE(ok) << c.text << ": " << err;
        EXPECT_EQ(assets::params::valueText(out), c.result) << c.text;
    }
}

// What goes wrong is said the same whether a text is worked out once or again from the
// form kept of it, and the first fault in reading order is the one told.
TEST(Params, ResultsAndFaultsAreTheSameWorkedOutAgain) {
    assets::json::Arena arena;
    auto num = [](double v) { return assets::json::Node::makeNumber(v); };
    auto str = [](const char* s) { return assets::json::Node::makeString(s); };
    std::vector<assets::json::Node> box = {num(1), num(2)};
    assets::params::Binding scope = {{"w", num(120)}, {"h", num(80)}, {"wood", str("#804020")},
                                     {"who", str("Ann")}, {"box", assets::json::Node::makeArray(arena, box)}};
    // Seventy pairs of brackets go past the nesting limit of 64 that the last case expects to be
    // named in its error.
    std::string deep = std::string(70, '(') + "$w" + std::string(70, ')');
    // A text that does not parse as an expression is no fault: "$w * (2" falls back to plain text
    // with the name replaced, "120 * (2". A traced colour: shade by 0.5 moves 80, 40 and 20
    // halfway to ff, giving c0, a0 and 90, and alpha 0.25 adds 63.75, rounded to 40. In "$w *
    // 1e308" the product of 120 and 1e308 overflows a double, which has to be an error and not an
    // infinite value.
    struct Case {
        std::string text;
        std::string result;  // spelled out, or the error
    } cases[] = {
        {"-(-$w)", "120"},
        {"+$w", "120"},
        {"$w - -1", "121"},
        {"min($w, $h) * 2 + 1", "161"},
        {"alpha(shade($wood, 0.5), 0.25)", "#c0a09040"},
        {"foo($w)", "foo(120)"},
        {"$w $h", "120 80"},
        {"$w * (2", "120 * (2"},
        {"$nope", "unknown parameter \"nope\""},
        {"$w / 0", "division by zero"},
        {"$wood * 2", "$wood is a colour (\"#804020\"), not a number"},
        {"-$wood", "$wood is a colour (\"#804020\"), not a number"},
        {"+$who", "$who is a text (\"Ann\"), not a number"},
        {"$box + 1", "$box is not a single value (an array), not a number"},
        {"-#fff + $w", "cannot use a colour with '-'"},
        {"shade($w, 1)", "shade: argument 1 is a number, not a colour"},
        {"mix($wood, 1, 0.5)", "mix: argument 2 is a number, not a colour"},
        {"abs(1, $w)", "abs takes 1 arguments"},
        {"min() + $w", "min needs at least one argument"},
        {"min($wood)", "min takes numbers"},
        {"$w * 1e308", "\"$w * 1e308\" is not a finite number"},
        {"a $ b", "a '$' that names no parameter (write $$ for a dollar sign)"},
        {"${w", "a '$' that names no parameter (write $$ for a dollar sign)"},
        {"hi $nope $", "unknown parameter \"nope\""},
        {"$w + $nope / 0", "unknown parameter \"nope\""},
        {"$w / 0 + $nope", "division by zero"},
        {deep, "an expression nested more than 64 deep"},
    };
    // Shared by the later rounds and by all the cases in them, so a form kept for one text must
    // not disturb the result of another.
    assets::params::Expressions kept;
    // Round 0 evaluates without a store, round 1 meets each text for the first time with one, and
    // round 2 meets the same texts again. The rounds are the outer loop, so the store has seen the
    // whole table before a text comes back.
    for (int round = 0; round < 3; ++round)
        for (auto& c : cases) {
            assets::json::Node out;
            std::string err;
            bool ok = round == 0 ? assets::params::evaluate(c.text, scope, arena, out, err)
                                 : assets::params::evaluate(c.text, scope, arena, out, err, kept);
            // One comparison serves both outcomes: the value's spelling on success, the error text
            // on failure. A case that fails where a value was expected therefore shows its error
            // as the difference.
            EXPECT_EQ(ok ? assets::params::valueText(out) : err, c.result) << c.text << " in round " << round;
        }
}

// A text's place may hold another text later, as when a file's tree is let go and its
// room used again: what is kept of the first is not taken for the second.
TEST(Params, ATextInThePlaceOfAnotherIsWorkedOutAnew) {
    assets::json::Arena arena;
    assets::params::Binding scope = {{"w", assets::json::Node::makeNumber(120)},
                                     {"h", assets::json::Node::makeNumber(80)}};
    assets::params::Expressions kept;
    // The array takes its size from this literal: six characters and the terminator, seven bytes.
    // Its address and length stay the same through the loop, so the texts can be told apart by
    // their content alone.
    char place[] = "$w + 1";
    // Each text must be exactly six characters long, because the copy below takes seven bytes from
    // each. The first text comes back at the end, after two others have stood in its place, and
    // must give 121 again.
    const char* texts[] = {"$w + 1", "$h + 1", "$w - 1", "$w + 1"};
    const char* results[] = {"121", "81", "119", "121"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        std::copy(texts[i], texts[i] + sizeof place, place);
        assets::json::Node out;
        std::string err;
        // The view leaves out the terminator, so evaluate sees six characters. The same store is
        // passed each time; a form looked up by address and length alone would give 121 for "$h +
        // 1" instead of 81.
        ASSERT_TRUE(assets::params::evaluate(std::string_view(place, sizeof place - 1), scope, arena, out, err, kept))
            << err;
        EXPECT_EQ(assets::params::valueText(out), results[i]) << texts[i];
    }
}

// The raw string needs a delimiter of its own, since the text holds a bracket followed by a quote,
// as in the shade calls, which would end a plain one. Tests below name places in it by index, such
// as /symbols/0 for door and /symbols/1 for knob, so new entries belong at the end of their lists.
// A null default, as for r of knob, marks a parameter that has to be given.
const char* kProps = R"json({
  "templates": [
    {"name": "plank", "params": {"x": 0, "y": 0, "w": 100, "h": 10, "c": "#6b4a2f"},
     "shapes": [{"rect": ["$x", "$y", "$w", "$h"], "fill": "$c"}]},
    {"name": "planks", "params": {"w": 100, "c": "#6b4a2f"},
     "shapes": [
       {"use": "plank", "args": {"w": "$w", "c": "$c"}},
       {"use": "plank", "args": {"y": 12, "w": "$w - 10", "c": "shade($c, -0.5)"}}
     ]},
    {"name": "glow", "shapes": [{"ellipse": [0, 0, 20, 20], "fill": {"radial": true, "stops": ["#ffffff", "#ffffff00"]}}]}
  ],
  "symbols": [
    {"name": "door", "params": {"w": 120, "h": "$w * 2", "wood": "#6b4a2f", "label": "door"},
     "frames": 2, "labels": {"shut": 1, "open": 2},
     "children": [
       {"name": "leaf", "span": "shut", "shapes": [
         {"rect": [0, 0, "$w", "$h"], "fill": "$wood"},
         {"rect": ["$w/2 - 5", 10, 10, "$h - 20"], "fill": "shade($wood, -0.3)"}
       ]},
       {"name": "sign_$label", "text": "$label costs $$5", "box": [0, 0, "$w", 20]},
       {"name": "knob", "symbol": "knob", "args": {"r": "$w / 20"}, "x": "$w - 15"}
     ]},
    {"name": "knob", "params": {"r": null}, "children": [{"shapes": [{"circle": [0, 0, "$r"]}]}]},
    {"name": "shelf", "params": ["w"], "children": [{"shapes": [
       {"use": "planks", "args": {"w": "$w"}},
       {"use": "glow", "x": 5, "y": 7}
    ]}]}
  ]})json";

// The props are loaded first and the room that places them second. The test then follows the names
// from the room's placements to the expansions and reads the worked-out geometry there.
TEST(Params, PropsExpandPerArgumentSetNamedAfterTheArguments) {
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("props.json", kProps)) << listed(lib.errors());
    ASSERT_TRUE(lib.loadText("room.json", R"({"symbols": [{"name": "room", "children": [
        {"name": "a", "symbol": "door"},
        {"name": "b", "symbol": "door", "args": {"w": 120}},
        {"name": "c", "symbol": "door", "args": {"w": 60, "wood": "#203040"}},
        {"name": "d", "symbol": "door", "args": {"wood": "#203040", "w": 60}},
        {"name": "e", "symbol": "door", "args": {"w": 60, "h": 120}},
        {"name": "f", "symbol": "shelf", "args": {"w": 50}}
    ]}]})"))
        << listed(lib.errors());
    ASSERT_TRUE(check(lib, {}).empty()) << listed(check(lib, {}));

    const auto& room = *lib.findSymbol("room");
    std::vector<std::string> used;
    // The placements carry the names of the expansions, not the names written in the room.
    // Children c and d give the same arguments in a different order and must end at one name.
    for (auto& p : room.placements) used.push_back(p.symbol);
    // Only arguments that differ from the defaults name an expansion, in declared order;
    // a height equal to its worked-out default ($w * 2) is no difference.
    EXPECT_EQ(used, (std::vector<std::string>{"door", "door", "door(w=60,wood=#203040)", "door(w=60,wood=#203040)",
                                              "door(w=60)", "shelf(w=50)"}));

    const auto* big = lib.findSymbol("door");
    const auto* small = lib.findSymbol("door(w=60,wood=#203040)");
    // Both pointers are dereferenced from here on, so a missing expansion has to stop the test.
    ASSERT_TRUE(big && small);
    EXPECT_EQ(small->frames, 2);
    EXPECT_EQ(small->frameOfLabel("open"), 2);
    // The leaf of the small door, with w = 60 and h left to its default of 60 * 2 = 120. Its
    // second rectangle starts at 60 / 2 - 5 = 25 and is 120 - 20 = 100 high.
    const auto& leaf = small->placements[0].shapes();
    ASSERT_EQ(leaf.size(), 2u);
    EXPECT_EQ(leaf[0].box.w, 60);
    EXPECT_EQ(leaf[0].box.h, 120);
    EXPECT_EQ(leaf[0].fill.color, Color::rgb(0x203040));
    EXPECT_EQ(leaf[1].box.x, 25);
    EXPECT_EQ(leaf[1].box.h, 100);
    EXPECT_EQ(big->placements[0].shapes()[0].box.h, 240);

    // Names and text are spelled out; "$$" is a dollar sign.
    EXPECT_EQ(small->placements[1].name, "sign_door");
    EXPECT_EQ(small->placements[1].text, "door costs $5");
    EXPECT_EQ(small->placements[1].textBox.w, 60);

    // A prop inside a prop gets its arguments worked out in the outer one.
    EXPECT_EQ(small->placements[2].symbol, "knob(r=3)");
    EXPECT_EQ(small->placements[2].transform.x, 45);
    EXPECT_EQ(big->placements[2].symbol, "knob(r=6)");
    ASSERT_NE(lib.findSymbol("knob(r=3)"), nullptr);
    // The box spans the whole circle, so a radius of 3 makes it 6 wide.
    EXPECT_EQ(lib.findSymbol("knob(r=3)")->placements[0].shapes()[0].box.w, 6);
    // A prop with a required parameter has no bare expansion.
    EXPECT_EQ(lib.findSymbol("knob"), nullptr);
}

TEST(Params, TemplatesNestAndMoveWithTheirUse) {
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("props.json", kProps)) << listed(lib.errors());
    ASSERT_TRUE(lib.loadText("room.json", R"({"symbols": [{"name": "room", "children": [
        {"symbol": "shelf", "args": {"w": 80}}]}]})"))
        << listed(lib.errors());
    const auto* shelf = lib.findSymbol("shelf(w=80)");
    ASSERT_NE(shelf, nullptr);
    // The uses are flattened into one list in the order written: two rectangles from planks, then
    // the ellipse from glow.
    const auto& s = shelf->placements[0].shapes();
    ASSERT_EQ(s.size(), 3u);
    // planks: two planks, the second narrower and darker, 12 lower.
    EXPECT_EQ(s[0].box.w, 80);
    EXPECT_EQ(s[0].box.y, 0);
    EXPECT_EQ(s[0].fill.color, Color::rgb(0x6b4a2f));
    EXPECT_EQ(s[1].box.w, 70);
    EXPECT_EQ(s[1].box.y, 12);
    // A shade of -0.5 halves each channel: 107 / 255 / 2 is about 0.210. The tolerance of 0.003
    // leaves room for a result rounded to a whole byte, 54 / 255, or about 0.212.
    EXPECT_NEAR(s[1].fill.color.r, 0x6b / 255.0 / 2, 0.003);
    // A use moves the template's shapes and their gradients.
    EXPECT_EQ(s[2].box.x, 5);
    EXPECT_EQ(s[2].box.y, 7);
    // The ellipse fills a box of 20 by 20 at the origin, so its gradient starts at the centre (10,
    // 10). Moved by (5, 7) that is (15, 17); a gradient left behind would still say 10 and 10.
    EXPECT_EQ(s[2].fill.from.x, 15);
    EXPECT_EQ(s[2].fill.from.y, 17);
}

TEST(Params, ArgumentsThatDoNotFitAreErrorsAtTheSite) {
    struct Case {
        const char* child;
        // An empty file name marks a case in which no problem is expected.
        const char* file;
        // The symbol the problem is told under. For a value that fails within a prop this is the
        // prop or its expansion, while the message names the room that asked for it.
        const char* symbol;
        const char* pointer;
        const char* message;
    } cases[] = {
        {R"({"symbol": "knob"})", "room.json", "room", "/symbols/1/children/0", R"(missing argument "r" for knob)"},
        {R"({"symbol": "knob", "args": {}})", "room.json", "room", "/symbols/1/children/0/args",
         R"(missing argument "r" for knob)"},
        {R"({"symbol": "door", "args": {"wdth": 3}})", "room.json", "room", "/symbols/1/children/0/args/wdth",
         R"(door has no parameter "wdth")"},
        {R"({"symbol": "door", "args": {"w": "$w"}})", "room.json", "room", "/symbols/1/children/0/args/w",
         R"(unknown parameter "w")"},
        {R"({"symbol": "lamp", "args": {"w": 1}})", "room.json", "room", "/symbols/1/children/0/args",
         "lamp takes no arguments"},
        {R"({"shapes": [{"use": "plank", "args": {"q": 1}}]})", "room.json", "room",
         "/symbols/1/children/0/shapes/0/args/q", R"(plank has no parameter "q")"},
        {R"({"shapes": [{"use": "plonk"}]})", "room.json", "room", "/symbols/1/children/0/shapes/0/use",
         R"(unknown template "plonk")"},
        // A value that does not work out inside the definition is reported there.
        {R"({"symbol": "door", "args": {"w": "wide"}})", "props.json", "door", "/symbols/0/params/h",
         R"($w is a text ("wide"), not a number (for room))"},
        {R"({"symbol": "knob", "args": {"r": "big"}})", "props.json", "knob(r=big)",
         "/symbols/1/children/0/shapes/0/circle/2", R"(expected a number, got "big" (expanding knob(r=big) for room))"},
        {R"({"symbol": "knob", "args": {"r": 0}, "name": "k"})", "", "", "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.child);
        assets::Library lib;
        lib.loadText("props.json", kProps);
        // The child is placed in the second symbol, after lamp, which is why the pointers into
        // room.json begin with /symbols/1/children/0.
        lib.loadText("room.json", std::string(R"({"symbols": [{"name": "lamp"}, {"name": "room", "children": [)") +
                                      c.child + "]}]}");
        auto problems = check(lib, {});
        // This is the knob with r = 0. Zero is an argument like others, and must not be taken for
        // the missing value that a null default stands for.
        if (!*c.file) {
            EXPECT_TRUE(problems.empty()) << listed(problems);
            continue;
        }
        // Exactly one problem: a bad argument must not be told a second time by whatever depends
        // on it. The assertion also guards the access to the first element.
        ASSERT_EQ(problems.size(), 1u) << listed(problems);
        const auto& p = problems[0];
        EXPECT_EQ(p.file, c.file) << listed(problems);
        EXPECT_EQ(p.symbol, c.symbol) << listed(problems);
        EXPECT_EQ(p.pointer, c.pointer) << listed(problems);
        // The expected message is matched as a part of the full one, so text around it may change;
        // file, symbol and pointer must be equal.
        EXPECT_NE(p.message.find(c.message), std::string::npos) << listed(problems);
    }
}

// Neither t nor p is used anywhere in this text, yet their bodies are checked against their
// declared parameters. In nest the argument grows at each level, n = 2, 3, 4, so the expansions'
// names never repeat and the loop has to be noticed by the definition's own name.
TEST(Params, DefinitionsAreCheckedEvenWhenUnused) {
    assets::Library lib;
    lib.loadText("props.json", R"({
      "templates": [
        {"name": "loop", "shapes": [{"use": "loop"}]},
        {"name": "t", "params": {"a": 1}, "shapes": [{"rect": [0, 0, "$b", 1]}]}
      ],
      "symbols": [
        {"name": "p", "params": {"w": null}, "children": [{"shapes": [{"rect": [0, 0, "$w", "$hh"]}]}]},
        {"name": "nest", "params": {"n": 1}, "children": [{"symbol": "nest", "args": {"n": "$n + 1"}}]},
        {"name": "user", "children": [{"shapes": [{"use": "loop"}]}]}
      ]})");
    auto problems = check(lib, {});
    // True if some problem has this pointer and contains this text. Further problems do not fail
    // the test, since one faulty definition may be told from several places.
    auto has = [&](const std::string& pointer, const std::string& msg) {
        for (auto& p : problems)
            if (p.pointer == pointer && p.message.find(msg) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("/templates/1/shapes/0/rect/2", "\"$b\" is not a parameter of t")) << listed(problems);
    EXPECT_TRUE(has("/symbols/0/children/0/shapes/0/rect/3", "\"$hh\" is not a parameter of p")) << listed(problems);
    EXPECT_TRUE(has("/symbols/1/children/0", "nest contains itself")) << listed(problems);
    EXPECT_TRUE(has("/templates/0/shapes/0/use", "template loop uses itself")) << listed(problems);
}

}  // namespace
