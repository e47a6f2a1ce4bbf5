// A big picture zooming (its scale tweened): drawn from rasters of it while it moves, and
// exactly, as a fresh repaint would, from the first frame it rests.

#include <functional>

#include "render/Compositor.hpp"
#include "render/Paint.hpp"

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// Five stage-sized soft walls, to lie one over another: a picture whose parts' rasters
// hold many times the stage's pixels once zoomed in.
std::vector<Shape> walls() {
    std::vector<Shape> out;
    for (int i = 0; i < 5; ++i) {
        Shape s = rectShape({0, 0, 1280, 800}, 0x203040 + 0x100000 * i);
        s.fill.kind = Paint::Kind::Radial;
        s.fill.from = s.fill.to = {200.0 + 200 * i, 300};
        s.fill.radius = 500;
        s.fill.stops = {{0, Color::rgb(0x305070, 0.5)}, {1, Color::rgb(0x101010 * i, 0.4)}};
        out.push_back(s);
    }
    return out;
}

Shape gradientRect(Rect box, uint32_t from, uint32_t to) {
    Shape s = rectShape(box, from);
    s.fill.kind = Paint::Kind::Linear;
    s.fill.from = {box.x, box.y};
    s.fill.to = {box.right(), box.bottom()};
    s.fill.stops = {{0, Color::rgb(from)}, {1, Color::rgb(to)}};
    return s;
}

Shape softEllipse(Rect box, uint32_t rgb, double blur) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.box = box;
    s.fill = Paint::solid(Color::rgb(rgb, 0.8));
    s.blur = blur;
    return s;
}

struct ZoomTest : RenderTest {
    ClipPtr picture = addClip(*root);
    ClipPtr candle;  // a small part that changes while the picture zooms
    std::vector<ClipPtr> props;

    ZoomTest() {
        addShapes(*picture, {gradientRect({0, 0, 1280, 800}, 0x203040, 0x604020)});
        for (int i = 0; i < 6; ++i) {
            auto prop = addClip(*picture, 80 + i * 190.0, 200 + (i % 2) * 150.0);
            props.push_back(prop);
            addShapes(*prop, {softEllipse({-20, 120, 180, 60}, 0x000000, 12),
                              gradientRect({0, 0, 140, 140}, 0x8040c0 + i * 0x101000, 0x204020),
                              rectShape({30, 30, 40, 40}, 0xffffff)});
        }
        candle = addSquare(*picture, 620, 380, 24, 0xffc040);
        renderer.draw(stage);
    }

    void frame(bool prepare) {
        stage.advanceFrames(1);
        renderer.draw(stage);
        if (prepare) renderer.prepare(stage, 1000);
    }

    // Frames until the tween is over, and the one after; the builds of the frames in
    // motion past the first few are added up in `builtMoving`.
    void zoomTo(double scale, double x, double y, bool prepare, std::function<void(int)> during = {}) {
        stage.tween(picture, {{Prop::ScaleX, scale}, {Prop::ScaleY, scale}, {Prop::X, x}, {Prop::Y, y}}, 0.5);
        for (int f = 0; stage.tweens().anyOn(picture.get()); ++f) {
            stage.advanceFrames(1);
            auto s = renderer.draw(stage);
            if (f >= 2) builtMoving += s.rastersBuilt;
            if (prepare) renderer.prepare(stage, 1000);
            if (during) during(f);
        }
        stage.advanceFrames(1);
        stopFrame = renderer.draw(stage);
        if (prepare) renderer.prepare(stage, 1000);
    }

    // Channels further than a few levels from the stage drawn directly.
    int offFromReference() { return pixelsOffFromFresh(6); }

    int builtMoving = 0;
    render::DrawStats stopFrame;  // the first frame at rest
};

TEST_F(ZoomTest, AZoomMovesFromRastersAndRestsExactlyWhereItStops) {
    struct Case {
        const char* name;
        bool in;               // zooming in from the overview, or out to it
        bool prepared;         // the frames' spare time goes to prepare()
        bool changeDuring;     // a small part changes while it zooms
    };
    const Case cases[] = {
        {"in, with time to make ahead", true, true, false},
        {"out, with time to make ahead", false, true, false},
        {"in, a part changing on the way", true, true, true},
        {"out, a part changing on the way", false, true, true},
        {"in, without any time to spare", true, false, false},
        {"out, without any time to spare", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zoomTo(4, -1900, -1200, c.prepared);
        if (c.in) zoomTo(1, 0, 0, c.prepared);
        for (int i = 0; i < 5; ++i) frame(c.prepared);
        builtMoving = 0;
        zoomTo(c.in ? 4 : 1, c.in ? -1900 : 0, c.in ? -1200 : 0, c.prepared, [&](int f) {
            if (c.changeDuring && f == 10) candle->setAlpha(candle->alpha() < 1 ? 1 : 0.5);
        });
        // No raster is made on the main thread while it moves: the nearest raster of each
        // part stands in until its own comes (a part never drawn before is drawn directly).
        EXPECT_EQ(builtMoving, 0);
        settle();
        EXPECT_EQ(renderer.draw(stage).regions, 0) << "at rest, nothing is left to draw";
        EXPECT_EQ(offFromReference(), 0) << "at rest";
    }
}

// While it zooms, frames show the picture near where it is: a part of it far from the
// centre is in its place to within a few pixels.
TEST_F(ZoomTest, FramesInMotionShowThePictureNearItsPlace) {
    zoomTo(2, -640, -400, true);
    zoomTo(1, 0, 0, true);
    for (int i = 0; i < 5; ++i) frame(true);
    stage.tween(picture, {{Prop::ScaleX, 2}, {Prop::ScaleY, 2}, {Prop::X, -640}, {Prop::Y, -400}}, 0.5);
    for (int f = 0; f < 12; ++f) frame(true);
    ASSERT_TRUE(stage.tweens().anyOn(picture.get()));
    // The white mark of the fourth prop, at its place now.
    Point mark = picture->localToStage({80 + 3 * 190 + 50, 350 + 50});
    ASSERT_TRUE(mark.x > 0 && mark.x < 1280 && mark.y > 0 && mark.y < 800);
    EXPECT_EQ(at(int(mark.x), int(mark.y)), (Rgb{255, 255, 255}));
}

// While it zooms, the picture is laid as one raster of all it holds, not part by part; a
// part that animates meanwhile is laid on its own, over it, as it is now.
TEST_F(ZoomTest, WhileItZoomsThePictureIsLaidAsOneRaster) {
    struct Case {
        const char* name;
        bool in;
        bool candlePulses;  // the last part animates all along
        int laid;           // leaves laid in a frame in motion
    };
    const Case cases[] = {
        {"in", true, false, 1},
        {"out", false, false, 1},
        {"in, a part animating", true, true, 2},
        {"out, a part animating", false, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.in) zoomTo(2, -640, -400, true);
        for (int i = 0; i < 5; ++i) frame(true);
        if (c.candlePulses) stage.pulse(candle, {{Prop::Alpha, 0.3}}, 0.2, 0);
        stage.tween(picture, {{Prop::ScaleX, c.in ? 2.0 : 1.0}, {Prop::ScaleY, c.in ? 2.0 : 1.0},
                              {Prop::X, c.in ? -640.0 : 0.0}, {Prop::Y, c.in ? -400.0 : 0.0}},
                    0.5);
        int most = 0, fewest = 1000;
        for (int f = 0; f < 20; ++f) {
            stage.advanceFrames(1);
            auto s = renderer.draw(stage);
            renderer.prepare(stage, 1000);
            most = std::max(most, s.objectsDrawn);
            fewest = std::min(fewest, s.objectsDrawn);
        }
        ASSERT_TRUE(stage.tweens().anyOn(picture.get()));
        EXPECT_EQ(most, c.laid);
        EXPECT_EQ(fewest, c.laid);
        // The pulsing part where it is, over the picture.
        if (c.candlePulses) {
            Point mid = candle->localToStage({12, 12});
            Rgb p = at(int(mid.x), int(mid.y));
            EXPECT_GT(p.r, p.b) << "the candle's warm colour shows";
        }
        stage.tweens().killOf(candle.get());
        candle->setAlpha(1);
        stage.tweens().killOf(picture.get());
        zoomTo(1, 0, 0, true);
        settle();
    }
}

// A part animating amid the picture, not at its end: what lies before it and what lies after
// it (here a light over the whole picture) are a layer each, so the rest of the picture is
// not laid part by part.
TEST_F(ZoomTest, APartAnimatingAmidThePictureSplitsItIntoTwoLayers) {
    Shape light = gradientRect({0, 0, 1280, 800}, 0x000000, 0x000000);
    light.fill.stops = {{0, Color::rgb(0xffe0a0, 0.15)}, {1, Color::rgb(0x000000, 0.3)}};
    addShapes(*picture, {light});
    for (int i = 0; i < 5; ++i) frame(true);
    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        if (!in) zoomTo(2, -640, -400, true);
        for (int i = 0; i < 5; ++i) frame(true);
        stage.pulse(props[2], {{Prop::Alpha, 0.3}}, 0.2, 0);
        stage.tween(picture, {{Prop::ScaleX, in ? 2.0 : 1.0}, {Prop::ScaleY, in ? 2.0 : 1.0},
                              {Prop::X, in ? -640.0 : 0.0}, {Prop::Y, in ? -400.0 : 0.0}},
                    0.5);
        int most = 0, direct = 0;
        for (int f = 0; f < 20; ++f) {
            stage.advanceFrames(1);
            auto s = renderer.draw(stage);
            renderer.prepare(stage, 1000);
            most = std::max(most, s.objectsDrawn);
            direct += s.direct;
        }
        ASSERT_TRUE(stage.tweens().anyOn(picture.get()));
        // The layer before it, its three shapes laid as they are now, the layer after it.
        EXPECT_EQ(most, 5);
        EXPECT_EQ(direct, 0);
        stage.tweens().killOf(props[2].get());
        props[2]->setAlpha(1);
        stage.tweens().killOf(picture.get());
        zoomTo(1, 0, 0, true);
        settle();
        EXPECT_EQ(offFromReference(), 0) << "at rest";
    }
}

// Zoomed far into a picture of many big layers, what rests is one exact raster of what
// shows (the parts' own rasters would each hold as much), equal to a fresh repaint.
TEST_F(RenderTest, APictureZoomedFarInRestsAsOneExactRaster) {
    auto picture = addClip(*root);
    for (const Shape& w : walls()) addShapes(*picture, {w});
    for (int i = 0; i < 6; ++i) addSquare(*picture, 100 + i * 180.0, 400, 60, 0xc0a060 - 0x101000 * i);
    settle();
    stage.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
    for (int f = 0; f < 40; ++f) {
        stage.advanceFrames(1);
        renderer.draw(stage);
        renderer.prepare(stage, 1000);
    }
    ASSERT_FALSE(stage.tweens().anyOn(picture.get()));
    settle(6);
    EXPECT_EQ(renderer.draw(stage).regions, 0) << "at rest, nothing is left to draw";
    // All of it laid again as it rests (a new background repaints all): one raster.
    renderer.setBackground({0.1, 0.1, 0.1, 1});
    renderer.draw(stage);
    renderer.setBackground({0, 0, 0, 1});
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.objectsDrawn, 1);
    EXPECT_EQ(s.approximate + s.direct, 0);
    EXPECT_EQ(pixelsOffFromFresh(6), 0);
}


// A picture zoomed far in whose part changes at rest: the raster it showed stays, with one of
// it all laid over it where it changed (from what there is), until it is made exactly; never
// its parts at the zoom's scale, and only where it changed is laid again.
TEST_F(RenderTest, AChangeInAPictureZoomedFarInKeepsItOneRaster) {
    auto picture = addClip(*root);
    for (const Shape& w : walls()) addShapes(*picture, {w});
    std::vector<std::shared_ptr<Graphic>> parts;
    for (int i = 0; i < 6; ++i) {
        auto c = addClip(*picture, 560 + i * 30.0, 380);
        parts.push_back(addShapes(*c, {rectShape({0, 0, 24, 24}, 0xc0a060 - 0x101000 * i)}));
    }
    settle();
    stage.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
    while (stage.tweens().anyOn(picture.get())) {
        stage.advanceFrames(1);
        renderer.draw(stage);
        renderer.prepare(stage, 1000);
    }
    settle(6);
    auto partsAtTheZoom = [&] {
        int n = 0;
        renderer.scene().rasters().forEach([&](const render::RasterPtr& r) {
            if (r->content->kind == render::Content::Kind::Shapes && std::abs(r->m.a - 4) < 0.01) ++n;
            return true;
        });
        return n;
    };
    // The middle of a part, on the stage.
    auto middleOf = [&](int i) {
        Point p = parts[i]->localToStage({12, 12});
        return at(int(p.x), int(p.y));
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> shows;  // the change, as the next frame shows it
    };
    const Case cases[] = {
        {"a part's shapes replaced", [&] { parts[2]->setShapes({rectShape({0, 0, 24, 24}, 0x40e040)}); },
         [&] { return middleOf(2).near({0x40, 0xe0, 0x40}, 6); }},
        {"a part hidden", [&] { parts[4]->setVisible(false); },
         [&] { return !middleOf(4).near({0xc0 - 0x40, 0xa0 - 0x40, 0x60}, 30); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        stage.advanceFrames(1);
        auto first = renderer.draw(stage);
        int most = first.objectsDrawn;
        EXPECT_TRUE(c.shows()) << "on the frame right after the change";
        EXPECT_LT(first.area, 0.05 * 1280 * 800) << "only where it changed is laid again";
        for (int f = 0; f < 3; ++f) {
            renderer.prepare(stage, 1000);
            stage.advanceFrames(1);
            most = std::max(most, renderer.draw(stage).objectsDrawn);
        }
        EXPECT_LE(most, 2) << "the raster it showed, and one where it changed, on the frames right after it";
        settle(4);
        EXPECT_EQ(renderer.draw(stage).regions, 0) << "at rest, nothing is left to draw";
        EXPECT_EQ(partsAtTheZoom(), 0);
        renderer.setBackground({0.1, 0.1, 0.1, 1});
        renderer.draw(stage);
        renderer.setBackground({0, 0, 0, 1});
        auto s = renderer.draw(stage);
        EXPECT_EQ(s.objectsDrawn, 1);
        EXPECT_EQ(s.approximate + s.direct, 0) << "made exactly";
        EXPECT_EQ(pixelsOffFromFresh(6), 0);
    }
}

// While a picture zooms under a frame that lies still (a vignette, a bar, buttons), the
// frame is laid from one raster of it and the opaque picture from itself alone, not over
// what lies below it: the frames look as the same list laid leaf by leaf.
TEST_F(RenderTest, WhatLiesStillOverAZoomIsLaidAsOne) {
    addShapes(*root, {rectShape({0, 0, 1280, 800}, 0x0d1320)});  // under the picture, hidden by it
    auto picture = addClip(*root);
    addShapes(*picture, {rectShape({-200, -200, 1680, 1200}, 0x304050)});
    for (int i = 0; i < 6; ++i) addSquare(*picture, 80 + i * 190.0, 250, 120, 0x806040 + 0x080810 * i);
    Shape shade = rectShape({0, 0, 1280, 800}, 0);
    shade.fill.kind = Paint::Kind::Radial;
    shade.fill.from = shade.fill.to = {640, 400};
    shade.fill.radius = 760;
    shade.fill.stops = {{0, Color::rgb(0x0d1320, 0)}, {1, Color::rgb(0x0d1320, 0.45)}};
    addShapes(*root, {shade});
    addShapes(*root, {rectShape({0, 700, 1280, 100}, 0x402a18)});
    auto button = addSquare(*root, 1180, 20, 60, 0xd0a040);
    button->setAlpha(0.6);
    addShapes(*root, {rectShape({0, 0, 1280, 800}, 0)})->setAlpha(0.004);  // takes presses, nearly unseen
    settle();

    render::Painter painter("");
    render::SurfacePtr leafByLeaf = render::makeSurface(1280, 800);
    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        stage.tween(picture, {{Prop::ScaleX, in ? 2.5 : 1.0}, {Prop::ScaleY, in ? 2.5 : 1.0},
                              {Prop::X, in ? -900.0 : 0.0}, {Prop::Y, in ? -500.0 : 0.0}},
                    0.5);
        int frames = 0, asOne = 0, covered = 0, worst = 0;
        while (stage.tweens().anyOn(picture.get())) {
            stage.advanceFrames(1);
            auto s = renderer.draw(stage);
            renderer.prepare(stage, 1000);
            ++frames;
            if (s.stillAsOne >= 4) ++asOne;
            if (s.covered > 0) ++covered;
            render::composite(leafByLeaf.get(), renderer.scene().list(), {Rect{0, 0, 1280, 800}}, {0, 0, 0, 1},
                              painter);
            std::vector<uint32_t> ref;
            for (int y = 0; y < 800; ++y) {
                auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(leafByLeaf.get()) +
                                                              y * cairo_image_surface_get_stride(leafByLeaf.get()));
                ref.insert(ref.end(), row, row + 1280);
            }
            worst = std::max(worst, worstChannelDifference(snapshot(), ref));
        }
        EXPECT_GE(asOne, frames - 2) << "from the second frame on";
        EXPECT_GE(covered, frames - 2);
        EXPECT_LE(worst, 2) << "one more rounding at most";
        settle(4);
        EXPECT_EQ(pixelsOffFromFresh(6), 0) << "at rest";
    }
}

// A zoomed picture whose raster is opaque only inside (soft edges) is laid from itself
// alone once it covers the stage; one with a gap through its middle never is. Either way
// the frames look as the same list laid leaf by leaf.
TEST_F(RenderTest, AZoomedPictureCoversWhatIsBelowOnlyWhereItIsOpaque) {
    struct Case {
        const char* name;
        std::vector<Rect> parts;  // of the picture
        bool covers;
    };
    const std::vector<Case> cases{
        {"soft edges", {{0.5, 0.5, 1279, 799}}, true},
        {"a gap through the middle", {{0.5, 0.5, 630, 799}, {650, 0.5, 629.5, 799}}, false},
    };
    render::Painter painter("");
    render::SurfacePtr leafByLeaf = render::makeSurface(1280, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render::Renderer own;
        root = std::make_shared<Clip>();
        stage.setRoot(root);
        auto picture = addClip(*root);
        for (const Rect& r : c.parts) addShapes(*picture, {rectShape(r, 0x304050)});
        for (int i = 0; i < 4; ++i) addSquare(*picture, 80 + i * 290.0, 250, 120, 0x806040 + 0x080810 * i);
        settleOn(own, 3);
        stage.tween(picture, {{Prop::ScaleX, 2.5}, {Prop::ScaleY, 2.5}, {Prop::X, -900.0}, {Prop::Y, -500.0}}, 0.5);
        int frames = 0, covered = 0, worst = 0;
        while (stage.tweens().anyOn(picture.get())) {
            stage.advanceFrames(1);
            auto s = own.draw(stage);
            own.prepare(stage, 1000);
            ++frames;
            if (s.covered > 0) ++covered;
            render::composite(leafByLeaf.get(), own.scene().list(), {Rect{0, 0, 1280, 800}}, {0, 0, 0, 1}, painter);
            worst = std::max(worst, worstChannelDifference(rendertest::pixelsOf(own), rendertest::pixelsOf(leafByLeaf.get())));
        }
        if (c.covers)
            EXPECT_GE(covered, frames / 2) << "of " << frames << " frames";
        else
            EXPECT_EQ(covered, 0);
        EXPECT_LE(worst, 2) << "one more rounding at most";
    }
}

// Zooming out of a view that rested as one raster, under a budget too small for the
// rasters of both ends: the picture where the zoom ends, made at its start, is kept until
// it shows, so every frame of the way out is one raster, none of it drawn part by part.
TEST_F(RenderTest, AZoomOutKeepsThePictureWhereItEndsUnderATightBudget) {
    render::Renderer tight{"", render::Scene::Options{.budgetBytes = 9u << 20, .workers = -1}};
    auto picture = addClip(*root);
    for (const Shape& w : walls()) addShapes(*picture, {w});
    for (int i = 0; i < 6; ++i) addSquare(*picture, 100 + i * 180.0, 400, 60, 0xc0a060 - 0x101000 * i);
    settleOn(tight, 3);
    stage.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
    settleOn(tight, 40);
    stage.tween(picture, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}, {Prop::X, 0}, {Prop::Y, 0}}, 0.5);
    int most = 0, direct = 0;
    while (stage.tweens().anyOn(picture.get())) {
        stage.advanceFrames(1);
        auto s = tight.draw(stage);
        tight.prepare(stage, 1000);
        most = std::max(most, s.objectsDrawn);
        direct += s.direct + s.directInLayers;
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(direct, 0);
}

// A zoom that starts before some of its parts were made (they came with it) makes them for
// its first layer on the compositor's threads, with the layer: the frame's figures say so,
// though no leaf of the frame's own list was made. A scene with no threads to make them on
// draws them directly into the layer, and says so.
TEST_F(RenderTest, LeavesALayerHadNoRasterOfAreMadeOnTheCrewAndCounted) {
    auto picture = addClip(*root);
    for (const Shape& w : walls()) addShapes(*picture, {w});
    render::Renderer cold{"", render::Scene::Options{.budgetBytes = 64u << 20, .workers = 0}};
    render::Scene alone{"", render::Scene::Options{.budgetBytes = 64u << 20, .workers = 0}};
    cold.draw(stage);
    alone.update(stage, render::Scene::Mode::Fast, true);
    for (int i = 0; i < 6; ++i) addSquare(*picture, 100 + i * 180.0, 400, 60, 0xc0a060 - 0x101000 * i);
    stage.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
    stage.advanceFrames(1);
    auto s = cold.draw(stage);
    EXPECT_EQ(s.objectsDrawn, 1) << "laid as one layer";
    EXPECT_EQ(s.direct, 0);
    EXPECT_EQ(s.directInLayers, 0);
    EXPECT_GE(s.layerLeavesOnCrew, 6) << "the squares, new with the zoom";
    alone.update(stage, render::Scene::Mode::Fast, true);
    EXPECT_EQ(alone.stats().leaves, 1) << "laid as one layer";
    EXPECT_GE(alone.stats().inLayers, 6) << "the squares, drawn directly";
    EXPECT_EQ(alone.stats().layerLeavesOnCrew, 0);
}

// A view zoomed far in rests as one raster; what it was made of where it was not zoomed
// stays, though not shown meanwhile, so that a change in the view or the way out is laid
// from those rasters rather than drawn afresh.
TEST_F(RenderTest, AViewAtRestKeepsTheRastersItWasMadeOfUnderATightBudget) {
    render::Renderer tight{"", render::Scene::Options{.budgetBytes = 26u << 20, .workers = -1}};
    auto picture = addClip(*root);
    std::vector<std::shared_ptr<Graphic>> layers;
    for (const Shape& w : walls()) layers.push_back(addShapes(*picture, {w}));
    for (int i = 0; i < 6; ++i) addSquare(*picture, 560 + i * 30.0, 380, 24, 0xc0a060 - 0x101000 * i);
    settleOn(tight, 3);
    auto wallsKept = [&] {
        int n = 0;
        for (const auto& w : layers)
            n += tight.scene().rasters().find(render::place(*render::Content::ofShapes(w->shapes()), Matrix{},
                                                            Rect{-160, -160, 1600, 1120}).key) != nullptr;
        return n;
    };
    ASSERT_EQ(wallsKept(), 5);
    stage.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
    settleOn(tight, 200);
    EXPECT_EQ(wallsKept(), 5);
}

// A view zoomed far in rests as one raster, and the picture where its way out ends is made
// ahead meanwhile, parts that came while it was zoomed in (never shown where it ends) and
// all. A part changed just before the way out is laid over that picture, not the picture
// laid again from its parts: the way out makes none of the others on the compositor's threads.
TEST_F(RenderTest, TheWayOutStartsFromThePictureMadeAheadWithWhatChangedLaidOverIt) {
    struct Case {
        const char* name;
        bool changeBefore;  // a part changes in the last frame at rest
    };
    const Case cases[] = {
        {"as it was made ahead", false},
        {"a part changed just before", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage own;
        auto top = std::make_shared<Clip>();
        own.setRoot(top);
        render::Renderer r{"", render::Scene::Options{.budgetBytes = 64u << 20, .workers = 0}};
        auto frames = [&](int n, bool idle) {
            render::DrawStats sum;
            for (int f = 0; f < n; ++f) {
                own.advanceFrames(1);
                auto s = r.draw(own);
                sum.layerLeavesOnCrew += s.layerLeavesOnCrew;
                r.prepare(own, 1000);
                if (idle) r.scene().rasters().makeQueued();
            }
            return sum;
        };
        auto picture = std::make_shared<Clip>();
        top->addChild(picture);
        for (const Shape& w : walls()) picture->addChild(std::make_shared<Graphic>(std::vector<Shape>{w}));
        frames(3, true);
        own.tween(picture, {{Prop::ScaleX, 4}, {Prop::ScaleY, 4}, {Prop::X, -1900}, {Prop::Y, -1200}}, 0.5);
        frames(40, true);
        // Things placed in the view while it is zoomed in.
        std::vector<ClipPtr> placed;
        for (int i = 0; i < 6; ++i) {
            placed.push_back(std::make_shared<Clip>());
            placed.back()->setPosition(490 + i * 48.0, 400);
            placed.back()->addChild(
                std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 24, 24}, 0xc0a060 - 0x101000 * i)}));
            picture->addChild(placed.back());
        }
        frames(10, true);
        if (c.changeBefore) {
            placed[2]->setAlpha(0.5);
            frames(1, false);
        }
        own.tween(picture, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}, {Prop::X, 0}, {Prop::Y, 0}}, 0.5);
        auto first = frames(1, false);
        EXPECT_LE(first.layerLeavesOnCrew, c.changeBefore ? 1 : 0) << "its first frame: the part changed at most";
        EXPECT_EQ(frames(28, false).layerLeavesOnCrew, 0) << "the way on";
    }
}

}  // namespace
}  // namespace rendertest
