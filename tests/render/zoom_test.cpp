// A big picture zooming (its scale tweened): drawn from rasters of it while it moves, and
// exactly, as a fresh repaint would, from the first frame it rests.

#include <functional>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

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

    ZoomTest() {
        addShapes(*picture, {gradientRect({0, 0, 1280, 800}, 0x203040, 0x604020)});
        for (int i = 0; i < 6; ++i) {
            auto prop = addClip(*picture, 80 + i * 190.0, 200 + (i % 2) * 150.0);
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

}  // namespace
}  // namespace rendertest
