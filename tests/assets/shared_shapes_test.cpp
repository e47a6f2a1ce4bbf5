// Shapes read once are held once: graphics made the same way share one list, and what the
// game builds from them or changes later never reaches back into the library.

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "AssetsTest.hpp"
#include "assets/OnDemand.hpp"
#include "stage/Stage.hpp"

namespace {

using assettest::describe;
using assettest::listed;

// The lid uses plank without arguments, so plank's own w of 100 holds even inside crate(w=60),
// while side reads the crate's w and changes with it. Symbols a and b repeat the same drawings,
// with near misses beside them: another order, another offset, a colour one step away, and -0.0 in
// place of 0.
const char* kArt = R"json({
  "templates": [
    {"name": "plank", "params": {"w": 100, "c": "#6b4a2f"},
     "shapes": [{"rect": [0, 0, "$w", 12], "fill": {"linear": 90, "stops": ["$c", "shade($c, -0.4)"]}},
                {"path": "M0 0 L10 10 Q20 0 30 10 Z", "fill": "$c", "stroke": "#101010"}]}
  ],
  "symbols": [
    {"name": "crate", "params": {"w": 100}, "children": [
      {"name": "lid", "shapes": [{"use": "plank"}]},
      {"name": "side", "shapes": [{"rect": [0, 0, "$w", 50], "fill": "#402010"}]}]},
    {"name": "a", "children": [
      {"name": "plank", "shapes": [{"use": "plank"}]},
      {"name": "wide", "shapes": [{"use": "plank", "args": {"w": 200}}]},
      {"name": "moved", "shapes": [{"use": "plank", "x": 5}]},
      {"name": "plankThenRect", "shapes": [{"use": "plank"}, {"rect": [0, 0, 1, 1], "fill": "#000000"}]},
      {"name": "rectThenPlank", "shapes": [{"rect": [0, 0, 1, 1], "fill": "#000000"}, {"use": "plank"}]},
      {"name": "drawn", "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
      {"name": "drawnAgain", "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
      {"name": "narrowCrate", "symbol": "crate", "args": {"w": 60}},
      {"name": "wideCrate", "symbol": "crate", "args": {"w": 80}}]},
    {"name": "b", "children": [
      {"name": "plank", "shapes": [{"use": "plank"}]},
      {"name": "wide", "shapes": [{"use": "plank", "args": {"w": 200}}]},
      {"name": "moved", "shapes": [{"use": "plank", "x": 5}]},
      {"name": "movedOtherwise", "shapes": [{"use": "plank", "y": 5}]},
      {"name": "movedByNothing", "shapes": [{"use": "plank", "x": 0}]},
      {"name": "plankThenRect", "shapes": [{"use": "plank"}, {"rect": [0, 0, 1, 1], "fill": "#000000"}]},
      {"name": "drawn", "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
      {"name": "drawnAtMinusZero", "shapes": [{"rect": [-0.0, 0, 10, 10], "fill": "#ff0000"}]},
      {"name": "drawnPaler", "shapes": [{"rect": [0, 0, 10, 10], "fill": "#ff0001"}]}]}
  ]})json";

// Scans the symbol's placements in order and returns the first with that name. The reference
// points into lib, so it must not be used after lib is gone.
const stage::Placement& child(const assets::Library& lib, const std::string& symbol, const std::string& name) {
    // Static, so the reference handed back on a miss stays valid after the call returns.
    static const stage::Placement none;
    const stage::SymbolDef* d = lib.findSymbol(symbol);
    EXPECT_NE(d, nullptr) << symbol;
    // EXPECT_NE records a failure and carries on, and ASSERT_NE can't stand in a function that
    // returns a value, so a null symbol has to be stepped over here.
    if (d)
        for (const auto& p : d->placements)
            if (p.name == name) return p;
    ADD_FAILURE() << "no " << name << " in " << symbol;
    return none;
}

TEST(SharedShapes, GraphicsMadeTheSameWayHoldOneList) {
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("art.json", kArt)) << listed(lib.errors());
    struct Case {
        const char* why;
        const char *symbol1, *child1, *symbol2, *child2;
        bool shared;
    };
    // Rows that expect false matter as much as the others. In crate(w=60) and crate(w=80) the lid
    // is the same drawing, but side is 60 wide in one and 80 in the other. An x of 0 moves
    // nothing, so that row expects the unmoved plank's list.
    const Case cases[] = {
        {"a template used alone, in two symbols", "a", "plank", "b", "plank", true},
        {"a template used alone, in a prop", "a", "plank", "crate(w=60)", "lid", true},
        {"a prop's part its arguments leave alone", "crate(w=60)", "lid", "crate(w=80)", "lid", true},
        {"a prop's part its arguments change", "crate(w=60)", "side", "crate(w=80)", "side", false},
        {"a template with its own arguments", "a", "wide", "b", "wide", true},
        {"a template with other arguments", "a", "plank", "a", "wide", false},
        {"a template moved alike", "a", "moved", "b", "moved", true},
        {"a template moved otherwise", "a", "moved", "b", "movedOtherwise", false},
        {"a template moved and not", "a", "plank", "a", "moved", false},
        {"a template moved by nothing", "a", "plank", "b", "movedByNothing", true},
        {"a template and a shape of its own", "a", "plankThenRect", "b", "plankThenRect", true},
        {"the same in another order", "a", "plankThenRect", "a", "rectThenPlank", false},
        {"shapes written out alike", "a", "drawn", "b", "drawn", true},
        {"shapes written out alike in one symbol", "a", "drawn", "a", "drawnAgain", true},
        {"a colour a step apart", "a", "drawn", "b", "drawnPaler", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto& one = child(lib, c.symbol1, c.child1);
        const auto& other = child(lib, c.symbol2, c.child2);
        // Two null lists would compare equal and pass a row that expects sharing, so both must
        // exist first.
        ASSERT_NE(one.shapeList(), nullptr);
        ASSERT_NE(other.shapeList(), nullptr);
        // Compares the addresses held, not the shapes: equal content in two separate lists counts
        // as not shared.
        EXPECT_EQ(one.shapeList() == other.shapeList(), c.shared);
    }
    // What each holds is what it would hold alone.
    const auto& moved = child(lib, "b", "movedOtherwise").shapes();
    // The unmoved plank is the yardstick. Had the move been written into a list both hold, both
    // would have shifted and the differences of 5 below would vanish.
    const auto& plank = child(lib, "a", "plank").shapes();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].box.y, plank[0].box.y + 5);
    // The gradient's end point has to travel with the box, or the moved plank would be shaded
    // differently.
    EXPECT_EQ(moved[0].fill.to.y, plank[0].fill.to.y + 5);
    EXPECT_EQ(moved[1].path.back().op, stage::PathCmd::Op::Close);
    EXPECT_EQ(child(lib, "a", "rectThenPlank").shapes().size(), 3u);
}

TEST(SharedShapes, ValuesThatDrawAlikeButDifferInABitStayApart) {
    // 0 and -0 draw the same pixels, yet a hash of the content tells them apart.
    assets::Library lib;
    ASSERT_TRUE(lib.loadText("art.json", kArt)) << listed(lib.errors());
    const auto& zero = child(lib, "b", "drawn");
    const auto& minusZero = child(lib, "b", "drawnAtMinusZero");
    // -0.0 == 0.0 is true, so only the sign bit shows that the minus survived reading. Without it
    // the check below would compare two identical drawings.
    ASSERT_TRUE(std::signbit(minusZero.shapes().at(0).box.x));
    EXPECT_NE(zero.shapeList(), minusZero.shapeList());
}

// Every symbol of a library, spelled out: a deep copy to compare with.
std::map<std::string, std::string> spelledOut(const assets::Library& lib) {
    std::map<std::string, std::string> out;
    // The text keeps no tie to the library, so a snapshot taken now still shows the old state
    // after a later change.
    for (const auto& e : lib.entries()) out[e.def.name] = describe(e.def);
    return out;
}

// Every graphic of a built tree.
void graphicsOf(stage::DisplayObject& o, std::vector<stage::Graphic*>& out) {
    // Appends a parent before its children and descends only into clips. The raw pointers last
    // only as long as the tree they came from.
    if (auto* g = dynamic_cast<stage::Graphic*>(&o)) out.push_back(g);
    if (auto* c = dynamic_cast<stage::Clip*>(&o))
        for (int i = 0; i < c->numChildren(); ++i) graphicsOf(*c->childPtrAt(i), out);
}

TEST(SharedShapes, ALevelReadAsTheGameReadsItHoldsWhatOneReadOfEveryFileHolds) {
    assets::Library whole;
    ASSERT_TRUE(whole.loadFolder(ESCAPE_ASSET_DIR)) << listed(whole.errors());
    const auto wholeSymbols = spelledOut(whole);
    for (int level = 1; level <= 5; ++level) {
        const std::string cls = "level" + std::to_string(level);
        SCOPED_TRACE(cls);
        // A new library for each level, so symbols read for one can't stand in for those another
        // fails to bring.
        assets::Library lib;
        assets::OnDemand symbols(lib, nullptr);
        ASSERT_TRUE(symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile)) << listed(lib.errors());
        const stage::SymbolDef* def = symbols.findClassSymbol(cls);
        ASSERT_NE(def, nullptr);
        ASSERT_TRUE(lib.errors().empty()) << listed(lib.errors());
        // Taken before anything is built, and used twice: against the full read here, and against
        // the library again once the graphics have been changed.
        const auto read = spelledOut(lib);
        size_t compared = 0;
        for (const auto& [name, text] : read) {
            // The check runs one way: a symbol read for the level must be in the full read, while
            // the full read may hold more.
            auto it = wholeSymbols.find(name);
            ASSERT_NE(it, wholeSymbols.end()) << name;
            EXPECT_EQ(text, it->second) << name;
            ++compared;
            // One cause can show in many symbols, so the first difference ends the test.
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_GT(compared, 100u);

        // The first room built, and the game giving every graphic in it new shapes.
        stage::Stage stage;
        // The stage is given a pointer to symbols, which is declared earlier and so outlives it.
        stage.setSymbols(&symbols);
        stage::ObjectPtr room = stage.build(def->name);
        ASSERT_NE(room, nullptr);
        std::vector<stage::Graphic*> graphics;
        graphicsOf(*room, graphics);
        ASSERT_GT(graphics.size(), 10u);
        size_t sharing = 0;
        for (auto* g : graphics) {
            // Counted before setShapes replaces what the graphic holds.
            sharing += g->shapeList() != nullptr;
            // Held by value, so the loop edits a copy. The library could change only if setShapes
            // wrote through a list it shares.
            auto shapes = g->shapes();
            for (auto& s : shapes) s.box.x += 1, s.opacity /= 2;
            g->setShapes(std::move(shapes));
        }
        // If no graphic held a list, the comparison after it would say little about sharing.
        EXPECT_GT(sharing, 0u);
        EXPECT_EQ(spelledOut(lib), read) << "the library's symbols as they were read";
    }
}

TEST(SharedShapes, TheGamesArtHoldsOneListForEachWallOfStones) {
    // Each wall of stones is a prop expanded for each size of room: all walls of one colour
    // are the same stones.
    assets::Library lib;
    assets::OnDemand symbols(lib, nullptr);
    ASSERT_TRUE(symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile)) << listed(lib.errors());
    ASSERT_NE(symbols.findClassSymbol("level1"), nullptr);
    // Addresses per colour: a set keeps equal ones once, so its size is the number of separate
    // lists.
    std::map<std::string, std::set<const void*>> listsByColour;
    size_t walls = 0;
    for (const auto& e : lib.entries()) {
        const std::string& n = e.def.name;
        // rfind from position 0 matches only at the start of the name, and the bracket limits it
        // to expansions with arguments.
        if (n.rfind("wallFace_stone(", 0) != 0) continue;
        ++walls;
        size_t c = n.find("c=");
        // Seven characters after "c=" take in a colour such as #402010. A name without "c=" left
        // the colour at its default, and those walls form a group of their own.
        std::string colour = c == std::string::npos ? "default" : n.substr(c + 2, 7);
        for (const auto& p : e.def.placements)
            if (p.name == "stones") listsByColour[colour].insert(p.shapeList().get());
    }
    // With a colour for every wall, each set would hold one list whether or not lists are shared.
    ASSERT_GT(walls, listsByColour.size()) << "walls of the same colour to compare";
    for (const auto& [colour, lists] : listsByColour) EXPECT_EQ(lists.size(), 1u) << colour;
}

}  // namespace
