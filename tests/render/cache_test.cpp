// What is kept between frames never shows something stale: every frame drawn from caches
// matches the same stage drawn from nothing.

#include <cmath>
#include <functional>

#include "RenderFixture.hpp"
#include "render/Raster.hpp"

namespace rendertest {
namespace {

Shape gradientRect(Rect box, uint32_t a, uint32_t b) {
    Shape s = rectShape(box, 0);
    s.fill.kind = Paint::Kind::Linear;
    s.fill.from = {box.x, box.y};
    s.fill.to = {box.right(), box.bottom()};
    s.fill.stops = {{0, Color::rgb(a)}, {1, Color::rgb(b)}};
    return s;
}

struct CacheTest : RenderTest {
    ClipPtr shelf, lamp, sign;
    std::shared_ptr<Graphic> jar;
    std::shared_ptr<TextField> label;

    CacheTest() {
        addShapes(*root, {gradientRect({0, 0, 1280, 800}, 0x203040, 0x101010)});
        shelf = addClip(*root, 100.25, 80.5);
        shelf->setRotation(7);
        Shape board = gradientRect({0, 0, 400, 30}, 0x805030, 0x402010);
        board.hasStroke = true;
        board.stroke.paint = Paint::solid(Color::rgb(0x000000));
        board.stroke.width = 2;
        Shape shadow;
        shadow.kind = Shape::Kind::Ellipse;
        shadow.box = {20, 30, 360, 20};
        shadow.fill = Paint::solid(Color::rgb(0x000000, 0.6));
        shadow.blur = 6;
        addShapes(*shelf, {shadow, board});
        auto jars = addClip(*shelf, 40, -90);
        jars->setAlpha(0.7);
        Shape glass;
        glass.kind = Shape::Kind::RoundRect;
        glass.box = {0, 0, 60, 90};
        glass.radius = 12;
        glass.fill = Paint::solid(Color::rgb(0x66aa88));
        jar = addShapes(*jars, {glass});
        addShapes(*jars, {gradientRect({30, 20, 60, 70}, 0xaa6688, 0x446688)});

        lamp = addSquare(*root, 700, 300, 80, 0xffdd88);
        GlowFilter glow;
        glow.color = Color::rgb(0xffaa00);
        glow.blurX = glow.blurY = 24;
        glow.quality = 2;
        lamp->setFilters({glow});

        sign = addClip(*root, 400, 500);
        TextStyle style;
        style.size = 30;
        style.hasOutline = true;
        style.outlineWidth = 2;
        label = std::make_shared<TextField>("Exit ← מצא", style, Rect{0, 0, 300, 60});
        sign->addChild(label);
        sign->setScale(1.3);
    }

    // Pixels that differ from a renderer that never drew this stage, by more than cairo's
    // own antialiasing varies with the clip (a few levels, up to 14 seen) at shape edges.
    int differencesFromFresh() { return pixelsOffFromFresh(24); }
};

TEST_F(CacheTest, FramesDrawnFromRastersLookLikeTheStageDrawnDirectly) {
    renderer.draw(stage);
    render::DrawStats s = settle();
    EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0);
    renderer.fullRepaint(stage);
    EXPECT_EQ(differencesFromFresh(), 0);
}

TEST_F(CacheTest, ChangesInsideASnapshotShowOnTheNextFrame) {
    renderer.draw(stage);
    settle();
    Shape red;
    red.kind = Shape::Kind::Ellipse;
    red.box = {0, 0, 60, 90};
    red.fill = Paint::solid(Color::rgb(0xff0000));
    jar->setShapes({red});
    renderer.draw(stage);
    EXPECT_EQ(differencesFromFresh(), 0);
}

struct Step {
    const char* name;
    std::function<void(CacheTest&)> change;
};

const Step kSteps[] = {
    {"text", [](CacheTest& t) { t.label->setText("Sortie"); }},
    {"style",
     [](CacheTest& t) {
         auto st = t.label->style();
         st.color = Color::rgb(0x00ffff);
         t.label->setStyle(st);
     }},
    {"text box", [](CacheTest& t) { t.label->setBox({20, 10, 240, 60}); }},
    {"shapes replaced by as many others",
     [](CacheTest& t) {
         auto shapes = t.jar->shapes();
         shapes[0].fill = Paint::solid(Color::rgb(0xdd3322));
         shapes[0].box.w += 14;
         t.jar->setShapes(shapes);
     }},
    {"shapes set again, the same", [](CacheTest& t) { t.jar->setShapes(t.jar->shapes()); }},
    {"whole-pixel move", [](CacheTest& t) { t.shelf->setPosition(t.shelf->x() + 30, t.shelf->y() + 12); }},
    {"sub-pixel move", [](CacheTest& t) { t.sign->setX(t.sign->x() + 0.4); }},
    {"scale", [](CacheTest& t) { t.shelf->setScale(0.8); }},
    {"alpha of a snapshot", [](CacheTest& t) { t.shelf->setAlpha(0.5); }},
    {"glow colour",
     [](CacheTest& t) {
         auto f = t.lamp->filters();
         f[0].color = Color::rgb(0x00ff00);
         t.lamp->setFilters(f);
     }},
    {"child order", [](CacheTest& t) { t.shelf->setChildIndex(t.shelf->childAt(0), 1); }},
    {"hide a child", [](CacheTest& t) { t.jar->setVisible(false); }},
    {"remove a clip", [](CacheTest& t) { t.root->removeChild(t.lamp.get()); }},
    {"clip rect",
     [](CacheTest& t) {
         t.shelf->setClipRect(Rect{0, -50, 200, 100});
     }},
};

// Each change, one after the other, checked on the exact frame that shows it or, with
// `settleFirst`, on the frames as played once the workers made what it needs.
void checkEveryStep(CacheTest& t, bool settleFirst) {
    t.renderer.draw(t.stage);
    t.settle();
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.name);
        step.change(t);
        if (settleFirst) {
            t.renderer.draw(t.stage);
            render::DrawStats s = t.settle();
            EXPECT_EQ(s.direct + s.approximate, 0);
        } else {
            t.renderer.drawExact(t.stage);
        }
        ASSERT_EQ(t.differencesFromFresh(), 0);
    }
}

TEST_F(CacheTest, EveryKindOfChangeShowsOnTheFrameAfterIt) { checkEveryStep(*this, false); }
TEST_F(CacheTest, EveryKindOfChangeShowsOnceItsRastersAreMade) { checkEveryStep(*this, true); }

TEST_F(CacheTest, WholePixelMovesReuseRastersAndOthersAskForNewOnes) {
    renderer.draw(stage);
    settle();
    for (int i = 0; i < 4; ++i) {
        sign->setX(sign->x() + 50);
        auto s = renderer.draw(stage);
        EXPECT_EQ(s.rastersBuilt + s.direct + s.approximate, 0);
    }
    sign->setX(sign->x() + 0.5);
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.direct, 0);
    EXPECT_EQ(s.approximate, 1) << "the label, from its raster at the old place between pixels";
    s = settle();
    EXPECT_EQ(s.approximate, 0);
    EXPECT_EQ(differencesFromFresh(), 0);
}

// A strip sliding a fraction of a pixel off the grid every frame is drawn from rasters of
// it on the way, and once it stops it is drawn where it really is. One cut by the stage
// edge comes in the same way.
TEST_F(CacheTest, ASlidingClipEndsExactlyWhereItStops) {
    struct Case {
        const char* name;
        double startX, startY, dx, dy;
        int pieces;
        double pieceHeight;
    };
    const Case cases[] = {
        {"in view", 60, 610.3, -9.37, 0, 4, 120},
        {"coming in past the right edge", 1150, 610.3, -9.37, 0, 4, 120},
        {"coming down past the top edge", 300, -150.6, 0, 7.43, 4, 120},
        {"big, past the right edge", 1150, 300.3, -9.37, 0, 16, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto strip = addClip(*root, c.startX, c.startY);
        Shape shadow;
        shadow.kind = Shape::Kind::Ellipse;
        shadow.box = {-10, c.pieceHeight - 20, c.pieces * 90.0, 40};
        shadow.fill = Paint::solid(Color::rgb(0x000000, 0.7));
        shadow.blur = 8;
        addShapes(*strip, {shadow});
        for (int i = 0; i < c.pieces; ++i)
            addShapes(*strip, {gradientRect({i * 90.0, 0, 80, c.pieceHeight}, 0x8040c0, 0x204020),
                               rectShape({i * 90.0 + 10, 10, 20, 20}, 0xffffff)});
        settle();
        for (int f = 1; f <= 20; ++f) {
            strip->setPosition(strip->x() + c.dx, strip->y() + c.dy);
            auto s = renderer.draw(stage);
            renderer.prepare(stage, 4);
            EXPECT_EQ(s.rastersBuilt, 0);
        }
        settle();
        EXPECT_EQ(renderer.draw(stage).regions, 0);
        EXPECT_EQ(differencesFromFresh(), 0);
        root->removeChild(strip.get());
        settle();
    }
}

// A soft shape of one colour blurs its coverage only; it looks as the same shape blurred
// in full colour does (here one whose gradient has a single colour).
TEST_F(RenderTest, AFlatSoftShapeLooksLikeItsFullColourBlur) {
    struct Case {
        const char* name;
        bool stroked;
    };
    for (const auto& c : {Case{"filled", false}, Case{"outlined", true}}) {
        SCOPED_TRACE(c.name);
        Shape flat;
        flat.kind = Shape::Kind::RoundRect;
        flat.box = {100, 100, 300, 200};
        flat.radius = 20;
        flat.blur = 12;
        flat.opacity = 0.8;
        Paint colour = Paint::solid(Color::rgb(0xc08040, 0.9));
        if (c.stroked) {
            flat.hasStroke = true;
            flat.stroke.paint = colour;
            flat.stroke.width = 10;
        } else {
            flat.fill = colour;
        }
        Shape full = flat;
        Paint gradient = colour;
        gradient.kind = Paint::Kind::Linear;
        gradient.to = {400, 300};
        gradient.stops = {{0, colour.color}, {1, colour.color}};
        (c.stroked ? full.stroke.paint : full.fill) = gradient;
        full.box.x += 500;
        auto g = addShapes(*root, {flat, full});
        renderer.draw(stage);
        int worst = 0;
        for (int y = 60; y < 340; ++y)
            for (int x = 60; x < 440; ++x) {
                Rgb a = at(x, y), b = at(x + 500, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        EXPECT_LE(worst, 3);
        EXPECT_FALSE(at(c.stroked ? 100 : 250, 200).dark());
        root->removeChild(g.get());
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// Rasters past the byte budget go least recently used first; the one just put stays even
// when it alone is over.
TEST(RasterCacheTest, StaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    const size_t kSide = 64, kBytes = kSide * kSide * 4;  // one ARGB raster
    render::RasterCache cache(3 * kBytes);
    for (const char* k : {"a", "b", "c"}) cache.put(k, render::makeSurface(kSide, kSide));
    EXPECT_EQ(cache.bytes(), 3 * kBytes);
    ASSERT_TRUE(cache.find("a"));  // now the most recent
    cache.put("d", render::makeSurface(kSide, kSide));
    EXPECT_LE(cache.bytes(), 3 * kBytes);
    EXPECT_TRUE(cache.find("a"));
    EXPECT_FALSE(cache.find("b")) << "the least recently used went first";
    EXPECT_TRUE(cache.find("c"));
    EXPECT_TRUE(cache.find("d"));

    cache.put("huge", render::makeSurface(4 * kSide, 4 * kSide));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.find("huge"));
    cache.put("huge", render::makeMask(kSide, kSide));  // replaced, counted anew
    EXPECT_EQ(cache.bytes(), kSide * kSide);
    cache.put("failed", nullptr);
    ASSERT_TRUE(cache.find("failed"));
    EXPECT_FALSE(*cache.find("failed")) << "a raster that failed is remembered as such";
}

}  // namespace
}  // namespace rendertest
