// A clip whose subtree cannot change on its own (a room's backdrop) is drawn as one raster;
// what is read ahead from its symbols is that same content; what is read ahead comes in
// the order it may show; a room entered before its rasters exist is drawn from its spares,
// never directly.

#include <functional>

#include "RenderFixture.hpp"
#include "render/Flat.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

Placement graphic(std::vector<Shape> shapes, double x = 0, double y = 0) {
    Placement p;
    p.kind = Placement::Kind::Graphic;
    p.setShapes(std::move(shapes));
    p.transform.x = x;
    p.transform.y = y;
    return p;
}

Placement instance(const std::string& symbol, double x = 0, double y = 0) {
    Placement p;
    p.kind = Placement::Kind::Instance;
    p.symbol = symbol;
    p.transform.x = x;
    p.transform.y = y;
    return p;
}

// A backdrop as the art draws one: a wall prop whose parts have names of their own (inside
// a clip without one, so nothing reaches them), clipped to its box, a faded strip of two
// shapes, a floor, and the light over all.
struct Backdrop {
    Symbols symbols;

    Backdrop() {
        SymbolDef wall;
        wall.name = "wall";
        wall.clipRect = Rect{0, 0, 1280, 560};
        Placement face = graphic({radialRect({-200, -100, 1680, 800}, 0x606878, 0x202430)});
        face.name = "face";
        Placement light = graphic({radialRect({300, 0, 600, 500}, 0x8a7050, 0x303440)});
        light.name = "light";
        light.alpha = 0.6;
        wall.placements = {face, light};
        symbols.defs["wall"] = wall;

        SymbolDef strip;
        strip.name = "strip";
        strip.placements = {graphic({rectShape({0, 0, 1280, 30}, 0x1a1410)}),
                            graphic({rectShape({0, 20, 1280, 14}, 0x402818)})};
        symbols.defs["strip"] = strip;

        SymbolDef back;
        back.name = "back";
        Placement faded = instance("strip", 0, 40);
        faded.alpha = 0.5;
        back.placements = {instance("wall"), faded, graphic({radialRect({0, 520, 1280, 200}, 0x504438, 0x181410)}),
                           graphic({rectShape({0, 0, 1280, 720}, 0x0d1320)})};
        auto veil = back.placements.back().shapes();
        veil.back().opacity = 0.3;
        back.placements.back().setShapes(std::move(veil));
        symbols.defs["back"] = back;

        SymbolDef room;
        room.name = "room";
        Placement b = instance("back");
        b.name = "back";
        room.placements = {b};
        symbols.defs["room"] = room;
    }
    SymbolDef& back() { return symbols.defs["back"]; }
};

struct FlatTest : RenderTest {
    Backdrop art;
    FlatTest() { stage.setSymbols(&art.symbols); }

    int leavesDrawn() {
        int n = 0;
        for (const auto& d : renderer.scene().list())
            if (d.op == render::Item::Op::Leaf) ++n;
        return n;
    }
};

// The worst channel of the renderer's frame against the stage drawn directly.
int offFromReference(const render::Renderer& r, Stage& st) {
    render::Painter painter("");
    render::SurfacePtr ref = render::drawReference(st, painter);
    std::vector<uint32_t> theirs;
    for (int y = 0; y < r.height(); ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(ref.get()) +
                                                      static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(ref.get()));
        theirs.insert(theirs.end(), row, row + r.width());
    }
    return worstChannelDifference(pixelsOf(r), theirs);
}

TEST_F(FlatTest, WhichSubtreesAreDrawnAsOneRaster) {
    struct Case {
        const char* name;
        std::function<void(Backdrop&)> change;  // to the art
        std::function<void(Stage&, Clip& back)> onStage;
        bool one;
    };
    const Case cases[] = {
        {"as drawn: names inside a nameless child reach nothing", {}, {}, true},
        {"a named child", [](Backdrop& a) { a.back().placements[2].name = "floor"; }, {}, false},
        {"a playing clip inside",
         [](Backdrop& a) {
             a.symbols.defs["strip"].frames = 2;
             a.symbols.defs["strip"].placements[1].last = 2;
         },
         {}, false},
        {"a tweened child", {},
         [](Stage& s, Clip& back) { s.tweens().to(s.now(), back.childPtrAt(1), {{Prop::X, 100}}, 5); }, false},
        {"a text field",
         [](Backdrop& a) {
             Placement t;
             t.kind = Placement::Kind::Text;
             t.text = "Cellar";
             t.textBox = {500, 40, 280, 50};
             a.back().placements.push_back(t);
         },
         {}, false},
        {"a glowing child", [](Backdrop& a) { a.back().placements[2].filters = {GlowFilter{}}; }, {}, false},
        {"a class inside", [](Backdrop& a) { a.symbols.defs["strip"].className = "strip"; }, {}, false},
        {"a single leaf", [](Backdrop& a) { a.back().placements = {a.back().placements[2]}; }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Backdrop art;
        if (c.change) c.change(art);
        Stage st;
        auto r = std::make_shared<Clip>();
        st.setRoot(r);
        st.setSymbols(&art.symbols);
        auto room = std::dynamic_pointer_cast<Clip>(st.build("room"));
        r->addChild(room);
        Clip& back = *room->clip("back");
        if (c.onStage) c.onStage(st, back);
        render::Renderer renderer;
        renderer.drawExact(st);
        int leaves = 0;
        bool whole = false;
        for (const auto& d : renderer.scene().list()) {
            if (d.op != render::Item::Op::Leaf) continue;
            ++leaves;
            whole = whole || (d.content->kind == render::Content::Kind::Filtered && d.content->parts.size() > 1);
        }
        EXPECT_EQ(leaves == 1 && whole, c.one) << leaves << " leaves";
        // The symbols alike, but for what happens only on the stage.
        render::FlatMemo memo;
        EXPECT_EQ(render::flatOfSymbol(art.symbols.defs["back"], &art.symbols, memo) != nullptr,
                  c.onStage ? true : c.one);
        // One raster or many, the picture is the direct drawing's.
        EXPECT_LE(offFromReference(renderer, st), 16);
    }
}

// The clip's own place, scale, alpha and visibility apply to the one raster.
TEST_F(FlatTest, TheClipsOwnLookAppliesToItsRaster) {
    struct Case {
        const char* name;
        std::function<void(Clip&)> set;
    };
    const Case cases[] = {
        {"moved by whole pixels", [](Clip& b) { b.setPosition(40, -30); }},
        {"moved between pixels", [](Clip& b) { b.setPosition(12.25, 7.5); }},
        {"scaled", [](Clip& b) { b.setScale(0.6); }},
        {"faded", [](Clip& b) { b.setAlpha(0.4); }},
        {"hidden", [](Clip& b) { b.setVisible(false); }},
    };
    auto room = std::dynamic_pointer_cast<Clip>(stage.build("room"));
    root->addChild(room);
    Clip& back = *room->clip("back");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        back.setTransform({});
        back.setAlpha(1);
        back.setVisible(true);
        c.set(back);
        settle();
        EXPECT_LE(leavesDrawn(), 1);
        EXPECT_EQ(pixelsOffFromFresh(16), 0);
    }
    EXPECT_EQ(leavesDrawn(), 0) << "hidden: nothing drawn";
}

// Read ahead from the symbols, the backdrop is the content the stage then draws: laid from
// its raster on its first frame, nothing made or drawn on the spot.
TEST_F(FlatTest, WhatIsReadAheadIsWhatIsDrawn) {
    ASSERT_TRUE(readAheadOn(renderer, art.symbols.defs["room"], &art.symbols));
    root->addChild(stage.build("room"));
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.objectsDrawn, 1);
    EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0);
    render::FlatMemo memo;
    auto ahead = render::flatOfSymbol(art.back(), &art.symbols, memo);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(renderer.scene().list().front().content->hash, ahead->hash);
    EXPECT_EQ(pixelsOffFromFresh(16), 0);
}

// A level of five rooms, one per frame, shown on its third: with room for two rasters ahead,
// the one shown and its neighbour are asked for, not the far rooms nor what the screen read
// before it waits for.
TEST(ReadAheadOrderTest, TheLevelShownFirstAndTheRoomsNearestTheOneShown) {
    Symbols symbols;
    auto big = [](uint32_t rgb) { return std::vector<Shape>{radialRect({0, 0, 400, 400}, rgb, 0x000000)}; };
    SymbolDef screen;
    screen.name = "screen";
    Placement named = graphic(big(0xff0000));
    named.name = "title";  // named: leaves of their own
    screen.placements = {named};
    symbols.defs["screen"] = screen;
    SymbolDef level;
    level.name = "level";
    level.frames = 5;
    level.restOnFrame1 = true;
    for (int f = 1; f <= 5; ++f) {
        Placement room = graphic(big(0x102030u * static_cast<uint32_t>(f)), 100, 100);
        room.first = room.last = f;
        level.placements.push_back(room);
    }
    symbols.defs["level"] = level;

    Stage stage;
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);
    stage.setSymbols(&symbols);
    render::Scene::Options o;
    o.budgetBytes = 3u << 20;  // room ahead for two rooms and a little
    o.workers = 0;             // what is asked stays asked
    render::Renderer renderer("", o);
    renderer.readAhead(symbols.defs["screen"], &symbols);
    auto shown = stage.build("level");
    root->addChild(shown);
    dynamic_cast<Clip&>(*shown).gotoAndStop(3);
    renderer.draw(stage);
    renderer.prepare(stage, 1000);

    auto& rasters = renderer.scene().rasters();
    auto asked = [&](const std::vector<Shape>& shapes, double at) {
        auto c = render::Content::ofShapes(shapes);
        return rasters.waiting(render::place(*c, Matrix{1, 0, 0, 1, at, at}, Rect{-160, -160, 1600, 1120}).key);
    };
    auto made = [&](const std::vector<Shape>& shapes, double at) {
        auto c = render::Content::ofShapes(shapes);
        return rasters.find(render::place(*c, Matrix{1, 0, 0, 1, at, at}, Rect{-160, -160, 1600, 1120}).key) != nullptr;
    };
    EXPECT_TRUE(made(level.placements[2].shapes(), 100)) << "the room shown, made with its frame";
    EXPECT_TRUE(asked(level.placements[1].shapes(), 100)) << "a room next to it";
    EXPECT_FALSE(asked(level.placements[0].shapes(), 100));
    EXPECT_FALSE(asked(level.placements[4].shapes(), 100));
    EXPECT_FALSE(asked(named.shapes(), 0)) << "the screen read before waits";
    EXPECT_EQ(rasters.whyMissing(render::Content::ofShapes(level.placements[4].shapes())->hash),
              render::Rasters::Miss::Queued)
        << "held back for room, but asked";
}

// A room entered before its exact rasters exist is drawn from the spares made ahead of
// it, scaled, and never directly; once the workers are done it is exact.
TEST_F(FlatTest, ARoomEnteredEarlyIsDrawnFromItsSpares) {
    Symbols symbols = art.symbols;
    SymbolDef& room = symbols.defs["room"];
    for (int i = 0; i < 4; ++i) {
        SymbolDef prop;
        prop.name = "prop" + std::to_string(i);
        prop.placements = {graphic({radialRect({0, 0, 150, 150}, 0x80c040u + 0x100000u * i, 0x204010)}),
                           graphic({rectShape({50, 50, 20, 20}, 0xffffff)})};
        symbols.defs[prop.name] = prop;
        Placement p = instance(prop.name, 100 + i * 260, 300);
        p.name = "thing" + std::to_string(i);
        room.placements.push_back(p);
    }
    stage.setSymbols(&symbols);
    // Read ahead with the spares made, the exact rasters held back: no room for them.
    render::Scene::Options o;
    o.budgetBytes = 5u << 20;
    render::Renderer early("", o);
    ASSERT_TRUE(readAheadOn(early, symbols.defs["room"], &symbols));
    root->addChild(stage.build("room"));
    auto s = early.draw(stage);
    EXPECT_EQ(s.direct, 0);
    EXPECT_GT(s.approximate, 0) << "the backdrop's exact raster is bigger than the room ahead";
    for (int i = 0; i < 5; ++i) {
        early.prepare(stage, 1000);
        early.waitIdle(10000);
        s = early.draw(stage);
    }
    EXPECT_EQ(s.direct + s.approximate, 0);
    EXPECT_LE(early.scene().rasters().bytes(), o.budgetBytes);
}

}  // namespace
}  // namespace rendertest
