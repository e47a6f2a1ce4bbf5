// What the idle time between frames makes ahead for the frames that change something: a
// screen's vector art, hidden lists and dialogs, what rests on a quiet stage. Each frame
// that uses it looks as a fresh repaint does.

#include "RenderFixture.hpp"
#include "stage/Clip.hpp"

namespace rendertest {
namespace {

// A door as the level select draws one: an arch in a gradient with its outline, a soft
// shadow under it and stones round it; many vector shapes in one graphic.
std::vector<Shape> doorShapes() {
    Shape shadow;
    shadow.kind = Shape::Kind::Ellipse;
    shadow.box = {-30, 370, 300, 40};
    shadow.fill = Paint::solid(Color::rgb(0x000000, 0.5));
    shadow.blur = 10;
    Shape arch;
    arch.kind = Shape::Kind::RoundRect;
    arch.box = {0, 0, 240, 336};
    arch.radius = 110;
    arch.fill.kind = Paint::Kind::Linear;
    arch.fill.from = {0, 0};
    arch.fill.to = {0, 336};
    arch.fill.stops = {{0, Color::rgb(0x545a68)}, {1, Color::rgb(0x3a3f4b)}};
    arch.hasStroke = true;
    arch.stroke.paint = Paint::solid(Color::rgb(0x22252e));
    arch.stroke.width = 2;
    std::vector<Shape> shapes{shadow, arch};
    for (int i = 0; i < 6; ++i) {
        Shape stone;
        stone.kind = Shape::Kind::Polygon;
        double x = 12 + i * 36;
        stone.points = {{x, 300}, {x + 30, 296}, {x + 28, 330}, {x + 2, 332}};
        stone.fill = Paint::solid(Color::rgb(0x5e6575));
        stone.hasStroke = true;
        stone.stroke.paint = Paint::solid(Color::rgb(0x2a2e38));
        stone.stroke.width = 1.5;
        shapes.push_back(stone);
    }
    return shapes;
}

Shape wallShape() { return rectShape({0, 0, 1280, 800}, 0x303040); }

// Copied from a raster, shapes overlapping at their antialiased edges come out a few
// levels off the same shapes drawn straight onto the stage.
constexpr int kLayered = 4;

int worstDifference(const render::Renderer& a, const render::Renderer& b) {
    return worstChannelDifference(pixelsOf(a), pixelsOf(b));
}

// A screen not shown yet (frame 2 of the root) holds three doors and a glowing title; their
// art, read from the symbols while frame 1 shows, is copied on the frame that first shows
// them.
TEST(KeptGraphicTest, AScreenShownLaterCopiesItsVectorArtMadeAheadFromTheSymbols) {
    Symbols symbols;
    SymbolDef door;
    door.name = "door";
    Placement art;
    art.shapes = doorShapes();
    door.placements = {art};
    symbols.defs["door"] = door;
    SymbolDef main;
    main.name = "main";
    main.frames = 2;
    main.restOnFrame1 = true;
    Placement wall;
    wall.shapes = {wallShape()};
    wall.last = 2;
    main.placements = {wall};
    for (double x : {100.0, 500.5, 900.0}) {
        Placement p;
        p.kind = Placement::Kind::Instance;
        p.symbol = "door";
        p.first = p.last = 2;
        p.transform.x = x;
        p.transform.y = 200;
        main.placements.push_back(p);
    }
    // and a glowing, outlined title over them
    Placement title;
    title.kind = Placement::Kind::Text;
    title.first = title.last = 2;
    title.text = "Lantern House";
    title.textStyle.size = 64;
    title.textStyle.bold = true;
    title.textStyle.color = Color::rgb(0xffd27a);
    title.textStyle.hasOutline = true;
    title.textStyle.outline = Color::rgb(0x2a1c10);
    title.textStyle.outlineWidth = 3;
    title.textBox = {190, 40, 900, 110};
    GlowFilter glow;
    glow.color = Color::rgb(0xffb347);
    glow.alpha = 0.45;
    glow.blurX = glow.blurY = 24;
    glow.strength = 1.2;
    title.filters = {glow};
    main.placements.push_back(title);
    symbols.defs["main"] = main;

    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        Stage stage;
        stage.setSymbols(&symbols);
        auto root = std::dynamic_pointer_cast<Clip>(stage.build("main"));
        stage.setRoot(root);
        render::Renderer r;
        r.draw(stage);
        if (prepared) {
            EXPECT_TRUE(r.prepare(stage, 10000));
        }
        root->gotoAndStop(2);
        auto s = r.draw(stage);
        EXPECT_EQ(s.copiedAhead, prepared ? 3 : 0);
        if (prepared) {
            EXPECT_EQ(s.rastersBuilt, 0) << "the title's glow or outline was made on its frame";
        }
        render::Renderer fresh;
        fresh.draw(stage);
        EXPECT_LE(worstDifference(r, fresh), kLayered);
    }
}

// A list of names in several scripts, filled by code while hidden, and shown later, maybe
// moved onto the stage first (as the exit dialog is).
struct HiddenListTest : RenderTest {
    ClipPtr list;
    std::vector<std::shared_ptr<TextField>> names;

    HiddenListTest() {
        addShapes(*root, {wallShape()});
        list = addClip(*root, 100, 0);
        Shape shadow = softShadow({4, 6, 300, 50}, 10, 0.5, 6);
        Shape plate = shadow;
        plate.box = {0, 0, 300, 50};
        plate.blur = 0;
        plate.fill.kind = Paint::Kind::Linear;
        plate.fill.from = {0, 0};
        plate.fill.to = {0, 50};
        plate.fill.stops = {{0, Color::rgb(0xe0c890)}, {1, Color::rgb(0x806030)}};
        plate.hasStroke = true;
        plate.stroke.paint = Paint::solid(Color::rgb(0x2a1c10));
        plate.stroke.width = 2;
        TextStyle style;
        style.size = 26;
        style.color = Color::rgb(0x2a1c10);
        const char* text[] = {"English", "русский", "日本語", "العربية", "हिंदी", "한국어", "Tiếng Việt", "עברית"};
        for (int i = 0; i < 8; ++i) {
            auto entry = addClip(*list, 0, i * 60.0);
            addShapes(*entry, {shadow, plate});
            auto name = std::make_shared<TextField>("", style, Rect{10, 4, 280, 42});
            entry->addChild(name);
            names.push_back(name);
        }
        list->setVisible(false);
        renderer.draw(stage);
        // Filled by code once the screen stands, as the title fills its language list.
        for (size_t i = 0; i < names.size(); ++i) names[i]->setText(text[i]);
    }
};

TEST_F(HiddenListTest, AListShownByCodeIsCopiedFromASnapshotMadeWhileItWasHidden) {
    struct Case {
        const char* name;
        double waitY, showY;
        bool refilled;  // changed after it was made ahead: that snapshot must not show
    };
    const Case cases[] = {
        {"shown where it waits", 200, 200, false},
        {"moved onto the stage as it shows", 1500, 200, false},
        {"refilled after it was made ahead", 200, 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list->setVisible(false);
        list->setY(c.waitY);
        names[0]->setText("English");
        for (int i = 0; i < 4; ++i) {
            renderer.draw(stage);
            renderer.prepare(stage, 10000);
        }
        if (c.refilled) names[0]->setText("Deutsch");
        list->setY(c.showY);
        list->setVisible(true);
        auto s = renderer.draw(stage);
        if (!c.refilled) {
            EXPECT_EQ(s.snapshotsBuilt + s.rastersBuilt + s.laidOut, 0) << "its frame made something afresh";
        }
        EXPECT_EQ(pixelsOffFromFresh(1), 0);
    }
}

// Cards resting on a quiet stage are snapshotted in the idle time, so the first step of a
// slide copies each whole instead of drawing their parts; where it stops it is exact.
TEST(RestingTest, CardsOnAQuietStageSlideOffFromSnapshotsMadeWhileQuiet) {
    int firstStep[2] = {0, 0};
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        Stage stage;
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        root->addChild(std::make_shared<Graphic>(std::vector<Shape>{wallShape()}));
        auto strip = std::make_shared<Clip>();
        strip->setPosition(60, 200);
        root->addChild(strip);
        TextStyle style;
        style.size = 26;
        for (int i = 0; i < 3; ++i) {
            auto card = std::make_shared<Clip>();
            card->setX(i * 400.0);
            card->addChild(std::make_shared<Graphic>(doorShapes()));
            auto caption = "Level " + std::to_string(i + 1);
            card->addChild(std::make_shared<TextField>(caption, style, Rect{30, 342, 180, 44}));
            strip->addChild(card);
        }
        render::Renderer r;
        r.draw(stage);
        for (int i = 0; i < (prepared ? 3 : 0); ++i) r.prepare(stage, 10000);
        stage.tween(strip, {{Prop::X, -340.0}}, 0.5);
        for (int f = 0; f < 60 && strip->x() != -340.0; ++f) {
            stage.advanceFrames(1);
            auto s = r.draw(stage);
            if (f == 0) firstStep[prepared ? 0 : 1] = s.objectsDrawn;
            if (prepared) r.prepare(stage, 10000);
        }
        EXPECT_EQ(strip->x(), -340.0);
        for (int i = 0; i < 3 && r.draw(stage).regions > 0; ++i) {
        }
        render::Renderer fresh;
        fresh.draw(stage);
        EXPECT_LE(worstDifference(r, fresh), kLayered) << "not exactly where it stopped";
    }
    EXPECT_LT(firstStep[0], firstStep[1]) << "the cards were drawn part by part on the first step";
}

// Something at rest repainted in part (a button changing over a big hall) has that part
// drawn, not all of it into a snapshot; the snapshot is made after the frame, and the next
// change copies the hall from it.
TEST_F(RenderTest, AnObjectAtRestRepaintedInPartGetsItsSnapshotAfterTheFrame) {
    auto hall = addClip(*root);
    addShapes(*hall, {wallShape()});
    for (int i = 0; i < 3; ++i) addShapes(*addClip(*hall, 80 + i * 400.0, 300), doorShapes());
    auto button = addSquare(*root, 600, 700, 60, 0x40a040);
    auto press = [&](uint32_t rgb) {
        dynamic_cast<Graphic*>(button->childAt(0))->setShapes({rectShape({0, 0, 60, 60}, rgb)});
        return renderer.draw(stage);
    };
    renderer.draw(stage);
    press(0x40c040);
    auto partly = press(0x40e040);  // the hall has rested over two frames by now
    EXPECT_EQ(partly.snapshotsBuilt, 0) << "all of the hall was drawn to repaint a corner of it";
    renderer.prepare(stage, 10000);
    auto copied = press(0x40ff40);
    EXPECT_EQ(copied.snapshotsBuilt, 0);
    EXPECT_LT(copied.objectsDrawn, partly.objectsDrawn) << "the hall was not copied from a snapshot";
    EXPECT_EQ(pixelsOffFromFresh(1), 0);
}

// A panel waiting above the stage, one of its parts changed as it starts to slide in: its
// snapshot on the way is made from its parts' own snapshots, each copied to the nearest
// whole pixel. That one is not its look at rest, even where it stops half a pixel off the
// grid just as it was made.
TEST_F(RenderTest, ASnapshotMadeOnTheMoveFromItsPartsIsNotTakenForItsLookAtRest) {
    addShapes(*root, {wallShape()});
    auto panel = addClip(*root, 100, -460);
    std::vector<ClipPtr> parts;
    for (int i = 0; i < 3; ++i) {
        auto part = addClip(*panel, i * 300.0, 0);
        addShapes(*part, doorShapes());
        parts.push_back(part);
    }
    for (int i = 0; i < 3; ++i) {
        renderer.fullRepaint(stage);
        renderer.prepare(stage, 10000);  // parked: its parts first, then all of it
    }
    dynamic_cast<Graphic*>(parts[1]->childAt(0))->setShapes({rectShape({0, 0, 240, 336}, 0x806040)});
    for (int f = 0; f < 12; ++f) {
        panel->setY(panel->y() + 40.5);
        renderer.draw(stage);
    }
    ASSERT_EQ(panel->y(), 26);
    panel->setY(25.5);
    renderer.draw(stage);
    for (int i = 0; i < 3 && renderer.draw(stage).regions > 0; ++i) {
    }
    EXPECT_EQ(pixelsOffFromFresh(kLayered), 0);
}

// An item's icon waiting outside the tray's window (cut away by the tray's clip, though
// on the stage) is snapshotted whole in idle time; moved into the window when the tray
// packs, it shows whole.
TEST_F(RenderTest, AnIconWaitingOutsideATraysWindowShowsWhenMovedIntoIt) {
    addShapes(*root, {wallShape()});
    auto tray = addClip(*root, 200, 650);
    tray->setClipRect(Rect{0, 0, 480, 120});
    addShapes(*tray, {rectShape({0, 0, 480, 120}, 0x3a2a1c)});
    auto icon = addClip(*tray, 600, 20);
    addShapes(*icon, doorShapes());
    icon->setScale(0.2);
    renderer.draw(stage);
    for (int i = 0; i < 3; ++i) renderer.fullRepaint(stage);
    renderer.prepare(stage, 10000);
    icon->setX(380);
    renderer.draw(stage);
    EXPECT_GT(inkIn({580, 670, 50, 80}), 0);
    EXPECT_EQ(pixelsOffFromFresh(kLayered), 0) << "the icon did not show where it came in";
}

// A lone soft shape easing between pixels is blurred once: it is blurred at the nearest
// whole pixel of its place, which is where a fresh repaint puts it too.
TEST_F(RenderTest, ASoftShapeMovedByPartsOfAPixelIsBlurredOnce) {
    addShapes(*root, {wallShape()});
    auto pool = addClip(*root, 200.1, 300.4);
    Shape light;
    light.kind = Shape::Kind::Ellipse;
    light.box = {0, 0, 300, 120};
    light.fill = Paint::solid(Color::rgb(0xffd27a, 0.6));
    light.blur = 16;
    addShapes(*pool, {light});
    renderer.draw(stage);
    int made = 0;
    for (int i = 0; i < 6; ++i) {
        pool->setPosition(pool->x() + 0.29, pool->y() + 0.13);
        made += renderer.draw(stage).rastersBuilt;
    }
    made += renderer.draw(stage).rastersBuilt;  // once more, exactly where it rests
    EXPECT_EQ(made, 0);
    EXPECT_EQ(pixelsOffFromFresh(0), 0);
}

}  // namespace
}  // namespace rendertest
