// What prepare() makes ahead is what draw() would have made: a screen shown after it needs
// no picture, glyph or layout made afresh, and looks the same pixel for pixel.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include <cairo.h>

#include "RenderFixture.hpp"
#include "render/Raster.hpp"
#include "render/Text.hpp"
#include "stage/Clip.hpp"

namespace rendertest {
namespace {

Placement graphic(int first, int last, std::vector<Shape> shapes, Transform tf = {}) {
    Placement p;
    p.kind = Placement::Kind::Graphic;
    p.first = first;
    p.last = last;
    p.shapes = std::move(shapes);
    p.transform = tf;
    return p;
}

// A root of two screens: a plain one on frame 1, and on frame 2 a picture, a glyph and a
// caption, the picture inside a nested symbol placed at half size.
struct PrepareTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("prepare_test_" + std::to_string(::getpid()));
    Symbols symbols;
    Stage stage;

    PrepareTest() {
        std::filesystem::create_directories(dir);
        FILE* f = std::fopen((dir / "hill.svg").c_str(), "w");
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200'>"
            "<rect width='400' height='200' fill='#203050'/>"
            "<ellipse cx='200' cy='200' rx='220' ry='90' fill='#406030' opacity='0.8'/></svg>",
            f);
        std::fclose(f);

        Shape hill;
        hill.kind = Shape::Kind::Picture;
        hill.file = "hill.svg";
        hill.box = {0, 0, 800, 400};
        SymbolDef art;
        art.name = "hillArt";
        art.placements = {graphic(1, 1, {hill})};
        symbols.defs["hillArt"] = art;

        SymbolDef main;
        main.name = "main";
        main.frames = 2;
        main.restOnFrame1 = true;
        main.placements.push_back(graphic(1, 1, {rectShape({0, 0, 1280, 800}, 0x102030)}));
        Placement nested;
        nested.kind = Placement::Kind::Instance;
        nested.symbol = "hillArt";
        nested.first = nested.last = 2;
        nested.transform.x = 100.5;
        nested.transform.y = 50;
        nested.transform.scaleX = nested.transform.scaleY = 0.5;
        main.placements.push_back(nested);
        Shape key;
        key.kind = Shape::Kind::Glyph;
        key.glyph = "🔑";
        key.box = {0, 0, 64, 64};
        main.placements.push_back(graphic(2, 2, {key}, Transform{.x = 700, .y = 500}));
        Placement caption;
        caption.kind = Placement::Kind::Text;
        caption.first = caption.last = 2;
        caption.text = "The hill at dusk";
        caption.textStyle.size = 28;
        caption.textBox = {600, 80, 400, 60};
        main.placements.push_back(caption);
        symbols.defs["main"] = main;
        stage.setSymbols(&symbols);
    }
    ~PrepareTest() override { std::filesystem::remove_all(dir); }

    ClipPtr buildRoot() {
        auto root = std::dynamic_pointer_cast<Clip>(stage.build("main"));
        stage.setRoot(root);
        return root;
    }
};

TEST_F(PrepareTest, AScreenNotShownYetIsMadeAheadAndDrawsTheSame) {
    auto root = buildRoot();
    ASSERT_TRUE(root);
    render::Renderer ahead(dir.string());
    ahead.draw(stage);
    EXPECT_TRUE(ahead.prepare(stage, 10000)) << "everything made within the time given";

    root->gotoAndStop(2);
    auto s = ahead.draw(stage);
    EXPECT_EQ(s.rastersBuilt, 0) << "the picture and the glyph were made ahead, at the size they show";
    auto prepared = pixelsOf(ahead);

    render::Renderer fresh(dir.string());
    fresh.draw(stage);
    EXPECT_GT(fresh.fullRepaint(stage).objectsDrawn, 0);
    EXPECT_TRUE(prepared == pixelsOf(fresh)) << "a prepared frame draws the same pixels as a fresh one";
}

TEST_F(PrepareTest, NoTimeLeftMakesNothingAndChangesNothing) {
    auto root = buildRoot();
    render::Renderer r(dir.string());
    r.draw(stage);
    EXPECT_FALSE(r.prepare(stage, 0)) << "a glyph and a layout are still to make";
    EXPECT_FALSE(stage.hasChanges()) << "prepare only reads the stage";
    EXPECT_EQ(r.draw(stage).regions, 0);
    root->gotoAndStop(2);
    EXPECT_GT(r.draw(stage).rastersBuilt, 0);
}

// A board with a soft shadow and a title, as the options panel is drawn.
ClipPtr optionsPanel() {
    auto panel = std::make_shared<Clip>();
    Shape shadow = softShadow({6, 12, 400, 300}, 12, 0.6, 10);
    Shape board = rectShape({0, 0, 400, 300}, 0);
    board.fill.kind = Paint::Kind::Radial;
    board.fill.from = board.fill.to = {200, 150};
    board.fill.radius = 260;
    board.fill.stops = {{0, Color::rgb(0xe0c890)}, {1, Color::rgb(0x806030)}};
    panel->addChild(std::make_shared<Graphic>(std::vector<Shape>{shadow, board}));
    TextStyle style;
    style.size = 30;
    panel->addChild(std::make_shared<TextField>("Options", style, Rect{0, 20, 400, 60}));
    return panel;
}

// A panel waiting above the stage is snapshotted whole in idle time, so that sliding in it
// is copied from its snapshot from its first visible frame; where it stops it is drawn
// exactly, the same with or without having been made ahead.
TEST(PrepareParkedTest, APanelAboveTheStageSlidesInFromASnapshotMadeAhead) {
    std::vector<uint32_t> ends[2];
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        Stage stage;
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        // A flat wall, drawn directly: only the panel is ever snapshotted.
        root->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 1280, 800}, 0x303040)}));
        auto panel = optionsPanel();
        panel->setPosition(440, -420.15);
        root->addChild(panel);

        render::Renderer r;
        r.draw(stage);
        for (int i = 0; i < 3; ++i) r.fullRepaint(stage);
        if (prepared) {
            EXPECT_TRUE(r.prepare(stage, 10000));
        }
        int built = 0;
        for (int f = 0; f < 60; ++f) {
            panel->setY(panel->y() + 9.37);
            built += r.draw(stage).snapshotsBuilt;
        }
        if (prepared) {
            EXPECT_EQ(built, 0) << "copied from the snapshot made ahead all the way in";
        } else {
            EXPECT_GT(built, 0);
        }
        EXPECT_GT(r.draw(stage).regions, 0) << "drawn exactly where it stopped";
        EXPECT_EQ(r.draw(stage).regions, 0);
        ends[prepared ? 0 : 1] = pixelsOf(r);

        // A renderer that never saw it move draws it directly; a snapshot laid over the
        // wall rounds to the nearest level.
        render::Renderer fresh;
        fresh.draw(stage);
        EXPECT_LE(worstChannelDifference(ends[prepared ? 0 : 1], pixelsOf(fresh)), 1);
    }
    EXPECT_TRUE(ends[0] == ends[1]) << "made ahead or not, it ends on the same pixels";
}

// Layers held for screens not shown for a while (hidden here) make way for what is made
// ahead: a panel above the stage is still snapshotted in idle time and slides in from it.
TEST(PrepareParkedTest, APanelIsMadeAheadWhereHiddenScreensStillHoldLayers) {
    Stage stage;
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);
    root->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 1280, 800}, 0x303040)}));
    std::vector<ClipPtr> screens;
    for (int i = 0; i < 16; ++i) {
        auto screen = std::make_shared<Clip>();
        screen->setY(i % 2 * 400.0);
        Shape band = rectShape({0, 0, 1280, 400}, 0);
        band.fill.kind = Paint::Kind::Linear;
        band.fill.from = {0, 0};
        band.fill.to = {1280, 400};
        band.fill.stops = {{0, Color::rgb(0x204060 + i)}, {1, Color::rgb(0x101010)}};
        screen->addChild(std::make_shared<Graphic>(std::vector<Shape>{band, rectShape({40, 40, 90, 90}, 0xc0a060)}));
        root->addChild(screen);
        screens.push_back(screen);
    }
    // Something changing every frame keeps the root from being snapshotted over them all.
    auto ticker = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 8, 8}, 0)});
    root->addChild(ticker);
    render::Renderer r;
    r.draw(stage);
    // Each screen snapshotted, a few a frame: most of the budget.
    for (int i = 0; i < 20; ++i) {
        ticker->setShapes({rectShape({0, 0, 8, 8}, 0x010101u * static_cast<uint32_t>(i))});
        r.fullRepaint(stage);
    }
    for (auto& s : screens) s->setVisible(false);
    auto panel = optionsPanel();
    panel->setPosition(440, -420.15);
    root->addChild(panel);
    // A while later: what is made ahead pushes out only what has not shown for some time.
    for (int i = 0; i < 40; ++i) {
        ticker->setShapes({rectShape({0, 0, 8, 8}, 0x020202u * static_cast<uint32_t>(i))});
        r.fullRepaint(stage);
    }
    EXPECT_TRUE(r.prepare(stage, 10000));
    int built = 0;
    for (int f = 0; f < 60; ++f) {
        panel->setY(panel->y() + 9.37);
        built += r.draw(stage).snapshotsBuilt;
    }
    EXPECT_EQ(built, 0) << "not copied from a snapshot made ahead";
}

// A panel easing to a stop between pixels has its exact look there made ahead while it
// slides, so the frame it stops in copies that; easing away again, its first step is
// copied from the snapshot it rests on. Where it stops it is what a fresh repaint shows.
TEST_F(RenderTest, APanelEasingToAStopFindsItsLookThereMadeAhead) {
    addShapes(*root, {rectShape({0, 0, 1280, 800}, 0x303040)});
    auto panel = optionsPanel();
    panel->setPosition(440, -420.15);
    root->addChild(panel);
    for (int i = 0; i < 3; ++i) {
        renderer.draw(stage);
        renderer.prepare(stage, 10000);
    }
    // Moves it there as the app does, each frame drawn and the rest of it spent ahead;
    // returns what the first frame and the one it stopped in cost.
    auto slideTo = [&](double y) {
        std::pair<render::DrawStats, render::DrawStats> cost;
        stage.tween(panel, {{Prop::Y, y}}, 0.5);
        for (int f = 0; f < 60; ++f) {
            stage.advanceFrames(1);
            auto s = renderer.draw(stage);
            if (f == 0) cost.first = s;
            if (panel->y() == y) {
                cost.second = s;
                return cost;
            }
            renderer.prepare(stage, 10000);
        }
        ADD_FAILURE() << "the tween never ended on its target";
        return cost;
    };
    struct Leg {
        const char* name;
        double y;
        bool firstStepCopied;  // it starts from a snapshot made where it stopped before
        const char* caption;   // set as it starts, as the panel's sound button is
    };
    const Leg legs[] = {{"in", 328.35, false, nullptr},
                        {"out", -420.15, true, nullptr},
                        {"in again", 328.35, true, nullptr},
                        {"out, its caption changed as it starts", -420.15, false, "Choices"},
                        {"in, changed back as it starts", 328.35, false, "Options"}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.name);
        if (leg.caption) dynamic_cast<TextField*>(panel->childAt(1))->setText(leg.caption);
        auto [first, stop] = slideTo(leg.y);
        if (leg.firstStepCopied) {
            EXPECT_EQ(first.snapshotsBuilt + first.rastersBuilt, 0) << "its first step was drawn afresh";
        }
        EXPECT_EQ(stop.snapshotsBuilt + stop.rastersBuilt, 0) << "where it stops was not made ahead";
        EXPECT_EQ(renderer.draw(stage).regions, 0) << "the frame it stopped in was not its last draw";
        renderer.prepare(stage, 10000);
    }
    EXPECT_EQ(pixelsOffFromFresh(1), 0);
}

// A screen just built shows its outlined titles from rasters made in the idle time before
// its first frame; made then or on the frame itself, they look as the field stroked and
// filled straight onto the stage does.
TEST(PrepareOutlinedTest, AnOutlinedTitleIsMadeAheadAndLooksAsDrawnDirectly) {
    TextStyle style;
    style.size = 48;
    style.bold = true;
    style.color = Color::rgb(0xf0d060);
    style.hasOutline = true;
    style.outline = Color::rgb(0x402000);
    style.outlineWidth = 3;
    const Rect box{0, 0, 600, 90};
    const double x = 300.3, y = 120.6;

    // The field drawn directly over the black background.
    render::SurfacePtr direct = render::makeSurface(1280, 800);
    {
        render::TextEngine engine;
        auto layout = engine.layoutField("Escape the Room", style, box);
        cairo_t* cr = cairo_create(direct.get());
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, x, y);
        engine.drawField(cr, *layout, style);
        cairo_destroy(cr);
        cairo_surface_flush(direct.get());
    }

    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        Stage stage;
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        render::Renderer r;
        r.draw(stage);
        auto title = std::make_shared<Clip>();
        title->setPosition(x, y);
        title->addChild(std::make_shared<TextField>("Escape the Room", style, box));
        root->addChild(title);
        if (prepared) {
            EXPECT_TRUE(r.prepare(stage, 10000));
        }
        EXPECT_EQ(r.draw(stage).rastersBuilt, prepared ? 0 : 1);

        int worst = 0;
        const unsigned char* want = cairo_image_surface_get_data(direct.get());
        int wantStride = cairo_image_surface_get_stride(direct.get());
        for (int py = 0; py < r.height(); ++py) {
            auto* a = reinterpret_cast<const uint32_t*>(r.pixels() + static_cast<ptrdiff_t>(py) * r.stride());
            auto* b = reinterpret_cast<const uint32_t*>(want + static_cast<ptrdiff_t>(py) * wantStride);
            for (int px = 0; px < r.width(); ++px)
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(int((a[px] >> shift) & 0xff) - int((b[px] >> shift) & 0xff)));
        }
        EXPECT_LE(worst, 1);
    }
}

}  // namespace
}  // namespace rendertest
