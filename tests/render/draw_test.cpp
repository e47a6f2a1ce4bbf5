// What a player sees of each kind of drawn content.

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

PathCmd move(double x, double y) { return {PathCmd::Op::Move, {x, y}}; }
PathCmd line(double x, double y) { return {PathCmd::Op::Line, {x, y}}; }
PathCmd close() { return {PathCmd::Op::Close, {}}; }

// Two squares, the inner one inside the outer, both drawn the same way round.
Shape nestedSquares(bool evenOdd) {
    Shape s;
    s.kind = Shape::Kind::Path;
    // Both squares run right, down, then left, so a point in the inner one has winding number 2.
    // The nonzero rule fills it; even-odd leaves a hole, since 2 is even.
    s.path = {move(100, 100), line(200, 100), line(200, 200), line(100, 200), close(),
              move(130, 130), line(170, 130), line(170, 170), line(130, 170), close()};
    s.evenOdd = evenOdd;
    s.fill = Paint::solid(Color::rgb(0xffffff));
    return s;
}

// One outline with two probes: a pixel that must be exactly white and one that must stay dark. The
// dark probe is what catches a shape drawn as its bounding box.
struct FillCase {
    const char* name;
    Shape shape;
    Point filled;
    Point empty;
};

TEST_F(RenderTest, EachShapeKindFillsItsOutlineAndNothingElse) {
    Shape roundRect = rectShape({100, 100, 100, 100}, 0xffffff);
    roundRect.kind = Shape::Kind::RoundRect;
    // The corner arc is centred at (140, 140), so (103, 103) lies about 52 away, beyond the radius
    // of 40, while (150, 105) is under the straight part of the top edge.
    roundRect.radius = 40;
    Shape ellipse = rectShape({100, 100, 200, 100}, 0xffffff);
    ellipse.kind = Shape::Kind::Ellipse;
    Shape triangle;
    triangle.kind = Shape::Kind::Polygon;
    // The slanted side is the line x + y = 300: (120, 120) adds up to 240 and is inside, (180,
    // 180) to 360 and is outside.
    triangle.points = {{100, 100}, {200, 100}, {100, 200}};
    triangle.fill = Paint::solid(Color::rgb(0xffffff));
    Shape quad;
    quad.kind = Shape::Kind::Path;
    // The curve only goes half way to its control point, peaking at (150, 150), so (150, 170) is
    // filled. At x 110 it has risen only to y 182, which leaves (110, 150) outside.
    quad.path = {move(100, 200), {PathCmd::Op::Quad, {150, 100, 200, 200}}, close()};
    quad.fill = Paint::solid(Color::rgb(0xffffff));

    const FillCase cases[] = {
        {"rect", rectShape({100, 100, 100, 100}, 0xffffff), {150, 150}, {205, 150}},
        {"round rect corner", roundRect, {150, 105}, {103, 103}},
        {"ellipse", ellipse, {290, 150}, {110, 110}},
        {"polygon", triangle, {120, 120}, {180, 180}},
        {"quad curve", quad, {150, 170}, {110, 150}},
        {"even-odd hole", nestedSquares(true), {110, 150}, {150, 150}},
        {"nonzero fills the inside", nestedSquares(false), {150, 150}, {90, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = addShapes(*root, {c.shape});
        renderer.fullRepaint(stage);
        EXPECT_EQ(at(int(c.filled.x), int(c.filled.y)), (Rgb{255, 255, 255}));
        EXPECT_TRUE(at(int(c.empty.x), int(c.empty.y)).dark()) << at(int(c.empty.x), int(c.empty.y));
        // The cases share one place on the stage, so each graphic must go before the next is
        // added. Left in, the first rectangle would fill the even-odd hole at (150, 150).
        root->removeChild(g.get());
    }
}

TEST_F(RenderTest, GradientsRunFromTheirFirstStopToTheirLast) {
    Shape lin = rectShape({0, 0, 200, 50}, 0);
    lin.fill.kind = Paint::Kind::Linear;
    lin.fill.from = {0, 0};
    lin.fill.to = {200, 0};
    lin.fill.stops = {{0, Color::rgb(0xff0000)}, {1, Color::rgb(0x0000ff)}};
    Shape rad = rectShape({0, 100, 200, 200}, 0);
    rad.fill.kind = Paint::Kind::Radial;
    // Both ends are the same point, so the rings are concentric: the colour depends only on the
    // distance from (100, 200).
    rad.fill.from = rad.fill.to = {100, 200};
    rad.fill.radius = 100;
    rad.fill.stops = {{0, Color::rgb(0xffffff)}, {1, Color::rgb(0x00ff00)}};
    addShapes(*root, {lin, rad});
    renderer.draw(stage);

    // Pixels are sampled near their centres: x 2 is about 1% along the 200-wide run, giving red
    // near 252 and blue near 3, and x 197 mirrors that. The middle is an even mix of about 127
    // each.
    Rgb left = at(2, 25), mid = at(100, 25), right = at(197, 25);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    EXPECT_NEAR(mid.r, 128, 8);
    EXPECT_NEAR(mid.b, 128, 8);

    EXPECT_TRUE(at(100, 200).near({255, 255, 255})) << "centre: the first stop";
    EXPECT_TRUE(at(100, 299).near({0, 255, 0})) << "at the radius: the last stop";
    // This corner is about 138 from the centre, well past the radius of 100, so the colour must be
    // exact rather than near.
    EXPECT_EQ(at(2, 102), (Rgb{0, 255, 0})) << "past it: the last stop, padded";
    EXPECT_NEAR(at(150, 200).r, 128, 8) << "half way out";
}

TEST_F(RenderTest, StrokesFollowTheOutlineWithTheirCap) {
    Shape box = rectShape({100, 100, 100, 100}, 0x0000ff);
    box.hasStroke = true;
    box.stroke.paint = Paint::solid(Color::rgb(0xff0000));
    // The line is centred on the outline, so along the top edge it covers y 95 to 105. That puts y
    // 96 and 101 in the stroke and y 93 outside it.
    box.stroke.width = 10;
    // An open line from x 300 to 400, 10 wide. A butt cap stops at 400 and a square one at 405, so
    // the pixel at x 403 tells them apart.
    auto lineWith = [](Stroke::Cap cap, double y) {
        Shape s;
        s.kind = Shape::Kind::Path;
        s.path = {move(300, y), line(400, y)};
        s.hasStroke = true;
        s.stroke.paint = Paint::solid(Color::rgb(0xffffff));
        s.stroke.width = 10;
        s.stroke.cap = cap;
        return s;
    };
    addShapes(*root, {box, lineWith(Stroke::Cap::Butt, 300), lineWith(Stroke::Cap::Square, 400)});
    renderer.draw(stage);

    EXPECT_EQ(at(150, 101), (Rgb{255, 0, 0}));  // on the edge
    EXPECT_EQ(at(150, 96), (Rgb{255, 0, 0}));   // the outer half of the line
    EXPECT_EQ(at(150, 150), (Rgb{0, 0, 255}));  // the fill inside
    EXPECT_TRUE(at(150, 93).dark());
    EXPECT_TRUE(at(403, 300).dark()) << "a butt cap ends at the end point";
    EXPECT_EQ(at(403, 400), (Rgb{255, 255, 255})) << "a square cap goes half the width past it";
}

TEST_F(RenderTest, ShapeOpacityBlendsWithWhatIsBelow) {
    Shape half = rectShape({0, 0, 100, 100}, 0xffffff);
    half.opacity = 0.5;
    addShapes(*root, {half});
    renderer.draw(stage);
    // Half of 255 over the dark stage is 127.5; the tolerance leaves room for rounding.
    EXPECT_NEAR(at(50, 50).r, 128, 2);
}

TEST_F(RenderTest, ParentsTransformsApplyToTheirChildren) {
    auto outer = addClip(*root, 100, 100);
    outer->setScale(2);
    auto inner = addClip(*outer, 10, 0);
    // With the outer scale of 2, the inner origin lands at (120, 100), and a local point (x, y)
    // goes to (120 - 2y, 100 + 2x). The rectangle's far corner (20, 5) therefore lands at (110,
    // 140).
    inner->setRotation(90);  // x runs down the stage, y runs left
    addShapes(*inner, {rectShape({0, 0, 20, 5}, 0xffffff)});
    renderer.draw(stage);

    // The rect covers local x 0..20, y 0..5: after the turn, stage x 110..120, y 100..140.
    EXPECT_EQ(at(115, 120), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(111, 138), (Rgb{255, 255, 255}));
    EXPECT_TRUE(at(125, 120).dark());
    EXPECT_TRUE(at(115, 145).dark());
    EXPECT_TRUE(at(135, 105).dark()) << "unrotated, the rect would be here";
}

TEST_F(RenderTest, AlphaFadesAClipAsOneGroup) {
    auto faded = addClip(*root);
    faded->setAlpha(0.5);
    // Two separate graphics that overlap from x 50 to 100, with the alpha set on their parent
    // only. The probe at x 75 falls in the overlap and must match the two outside it.
    addShapes(*faded, {rectShape({0, 0, 100, 100}, 0xffffff)});
    addShapes(*faded, {rectShape({50, 0, 100, 100}, 0xffffff)});
    renderer.draw(stage);
    // Faded one by one, the overlap would be lighter (191) than the rest.
    EXPECT_NEAR(at(25, 50).r, 128, 2);
    EXPECT_NEAR(at(75, 50).r, 128, 2);
    EXPECT_NEAR(at(125, 50).r, 128, 2);
}

TEST_F(RenderTest, HiddenAndTransparentObjectsDrawNothing) {
    auto hidden = addSquare(*root, 0, 0, 50, 0xffffff);
    hidden->setVisible(false);
    auto clear = addSquare(*root, 100, 0, 50, 0xffffff);
    clear->setAlpha(0);
    auto parent = addClip(*root);
    // The child keeps its own visibility and alpha, so only the parent's flag can keep it from
    // being drawn.
    parent->setVisible(false);
    addSquare(*parent, 200, 0, 50, 0xffffff);
    renderer.draw(stage);
    EXPECT_EQ(inkTotal(), 0);
    EXPECT_FALSE(hidden->renderCache.hasDrawn);
    EXPECT_FALSE(clear->renderCache.hasDrawn);
}

TEST_F(RenderTest, ClipRectKeepsChildrenInside) {
    auto window = addClip(*root, 100, 100);
    window->setClipRect(Rect{0, 0, 50, 50});
    // The child spans 0 to 200 on the stage, past the window on all four sides, so each edge of
    // the clip has something to cut.
    addShapes(*window, {rectShape({-100, -100, 300, 300}, 0xffffff)});
    renderer.draw(stage);
    EXPECT_EQ(inkTotal(), 50 * 50);
    EXPECT_EQ(at(100, 100), (Rgb{255, 255, 255}));
    EXPECT_EQ(at(149, 149), (Rgb{255, 255, 255}));
    // The clip is 50 wide; the bound leaves two pixels of slack for rounding outwards but not for
    // the child's 300.
    EXPECT_TRUE(window->renderCache.drawn.w <= 52) << "its area is what the clip lets through";
}

TEST_F(RenderTest, NothingIsDrawnOffTheStage) {
    addShapes(*root, {rectShape({-500, -500, 3000, 3000}, 0xffffff)});
    // The count of inked pixels shows the whole stage was filled, while the returned area shows
    // that the oversized rectangle was not counted beyond the stage's edges.
    auto s = renderer.draw(stage);
    EXPECT_EQ(inkTotal(), renderer.width() * renderer.height());
    EXPECT_EQ(s.area, Stage::kWidth * Stage::kHeight);
}

TEST_F(RenderTest, GlowTintsThePixelsAroundTheObjectButNotTheObject) {
    auto item = addSquare(*root, 200, 200, 100, 0x0000ff);
    GlowFilter glow;
    glow.color = Color::rgb(0xff0000);
    glow.blurX = glow.blurY = 16;
    glow.strength = 2;
    glow.quality = 2;
    item->setFilters({glow});
    renderer.draw(stage);

    EXPECT_EQ(at(250, 250), (Rgb{0, 0, 255})) << "the object stays on top";
    // The square covers pixels 200 to 299 both ways, so 197 and 302 are each the third pixel
    // outside it, one probe per side. Neither the glow nor the square has any green, so that
    // channel must be exactly 0.
    for (Point p : {Point{197, 250}, Point{302, 250}, Point{250, 197}, Point{250, 302}}) {
        Rgb c = at(int(p.x), int(p.y));
        EXPECT_GT(c.r, 100) << "just outside at " << p.x << "," << p.y << ": " << c;
        EXPECT_EQ(c.g, 0);
    }
    EXPECT_TRUE(at(250, 340).dark()) << "beyond the blur's reach";
    EXPECT_GT(at(197, 250).r, at(190, 250).r) << "the glow fades outwards";
    // Its area includes the glow.
    EXPECT_LE(item->renderCache.drawn.x, 200 - 16);
}

TEST_F(RenderTest, SoftShapesFadeOutAcrossTheirEdge) {
    Shape light = rectShape({200, 200, 200, 200}, 0xffffff);
    light.blur = 20;
    addShapes(*root, {light});
    renderer.draw(stage);
    EXPECT_EQ(at(300, 300).r, 255);
    // The fade straddles the outline: about half strength on the edge itself, still some light 10
    // pixels outside, and none 45 pixels outside.
    int edge = at(200, 300).r;
    EXPECT_GT(edge, 80);
    EXPECT_LT(edge, 180);
    EXPECT_GT(at(190, 300).r, 0);
    EXPECT_TRUE(at(155, 300).dark());
}

TEST_F(RenderTest, EmojiGlyphDrawsInColourInsideItsBox) {
    Shape key;
    key.kind = Shape::Kind::Glyph;
    key.glyph = "🔑";
    key.box = {100, 100, 80, 80};
    addShapes(*root, {key});
    renderer.draw(stage);
    int coloured = 0, outside = 0;
    // The scan goes 10 pixels beyond the box on each side to catch spill. Only saturated pixels
    // count, so a glyph drawn in plain grey or white would leave the first count at 0.
    for (int y = 90; y < 190; ++y)
        for (int x = 90; x < 190; ++x) {
            bool inBox = x >= 100 && x < 180 && y >= 100 && y < 180;
            if (at(x, y).saturated()) ++(inBox ? coloured : outside);
        }
    EXPECT_GT(coloured, 300);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, PictureDrawsItsSvgIntoItsBox) {
    std::string dir = ::testing::TempDir();
    {
        FILE* f = std::fopen((dir + "/sun.svg").c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<rect width='10' height='10' fill='#00ff00'/></svg>",
            f);
        // The file has to be closed before drawing, or the buffered text might not yet be on disk
        // when the picture is read.
        std::fclose(f);
    }
    // The picture names are relative to this directory, so the test needs a renderer of its own,
    // and px below reads that renderer's pixels.
    render::Renderer pictures(dir);
    Shape sun, missing;
    sun.kind = missing.kind = Shape::Kind::Picture;
    sun.file = "sun.svg";
    sun.box = {100, 100, 60, 60};
    missing.file = "no-such-picture.svg";
    missing.box = {300, 100, 60, 60};
    addShapes(*root, {sun, missing});
    pictures.draw(stage);
    auto px = [&](int x, int y) {
        // The stride is in bytes, so the row offset is added before the cast to 32-bit pixels. The
        // mask then drops the top byte and leaves only the colour.
        auto* row =
            reinterpret_cast<const uint32_t*>(pictures.pixels() + static_cast<ptrdiff_t>(y) * pictures.stride());
        return row[x] & 0xffffff;
    };
    EXPECT_EQ(px(101, 101), 0x00ff00u);
    // The SVG is 10 x 10 and the box 60 x 60 from (100, 100), so green at (158, 158) shows that
    // the picture was scaled up to fill it.
    EXPECT_EQ(px(158, 158), 0x00ff00u);
    EXPECT_EQ(px(162, 130), 0u);
    EXPECT_EQ(px(330, 130), 0u) << "a missing file draws nothing";
}

// The art has stroked paths with no points in it. Such a shape draws nothing, so the raster
// of the object it belongs to stays where the object's ink is, not stretched out to the
// origin; a degenerate shape that does draw (a line, a dot) still counts.
TEST(ContentInkTest, ShapesThatDrawNothingDoNotReachTheOrigin) {
    auto stroked = [](Shape::Kind kind) {
        Shape s;
        s.kind = kind;
        s.hasStroke = true;
        s.stroke.paint = Paint::solid(Color::rgb(0x202020));
        s.stroke.width = 2;
        return s;
    };
    Shape emptyPath = stroked(Shape::Kind::Path);
    Shape emptyPolygon = stroked(Shape::Kind::Polygon);
    Shape flat = stroked(Shape::Kind::Rect);
    flat.box = {0, 0, 0, 40};
    Shape dot = stroked(Shape::Kind::Path);
    dot.stroke.cap = stage::Stroke::Cap::Round;
    // The line has no length, yet its round caps still paint a disc 2 across at the origin, so the
    // area must reach there.
    dot.path = {move(0, 0), line(0, 0)};
    struct Case {
        const char* name;
        Shape extra;
        bool reachesOrigin;
    } cases[] = {
        {"a stroked path without points", emptyPath, false},
        {"a stroked polygon without points", emptyPolygon, false},
        {"a stroked rectangle of no width", flat, true},
        {"a round-capped dot", dot, true},
    };
    // The visible rectangle lies far from the origin, so an area starting below 10 both ways can
    // only come from the extra shape.
    const Rect ink{900, 600, 100, 50};
    for (const auto& c : cases) {
        auto content = render::Content::ofShapes({rectShape(ink, 0xc08040), c.extra});
        Rect area = render::deviceArea(*content, Matrix{});
        EXPECT_EQ(area.x < 10 && area.y < 10, c.reachesOrigin) << c.name;
        EXPECT_LE(area.right(), ink.right() + 4) << c.name;
    }
}

TEST_F(RenderTest, PngWrittenReadsBackTheSame) {
    addSquare(*root, 10, 10, 100, 0x336699);
    auto soft = addSquare(*root, 200, 50, 100, 0xffcc00);
    soft->setAlpha(0.4);
    renderer.draw(stage);
    std::string path = ::testing::TempDir() + "/render_png_test.png";
    ASSERT_TRUE(renderer.writePng(path));

    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state rather than null, so the status and
    // size are checked before the pixels are read.
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(back), renderer.width());
    ASSERT_EQ(cairo_image_surface_get_height(back), renderer.height());
    const unsigned char* data = cairo_image_surface_get_data(back);
    int stride = cairo_image_surface_get_stride(back), diffs = 0;
    for (int y = 0; y < renderer.height(); ++y)
        for (int x = 0; x < renderer.width(); ++x) {
            // Each image is walked with its own stride, as the two may pad their rows differently.
            // Whole 32-bit words are compared, top byte included, and differences are counted so
            // that a mismatch gives one failure, not one per pixel.
            uint32_t a = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
            uint32_t b =
                reinterpret_cast<const uint32_t*>(renderer.pixels() + static_cast<ptrdiff_t>(y) * renderer.stride())[x];
            if (a != b) ++diffs;
        }
    cairo_surface_destroy(back);
    EXPECT_EQ(diffs, 0);
    // A path that cannot be opened is reported through the return value.
    EXPECT_FALSE(renderer.writePng("/no/such/dir/x.png"));
}

}  // namespace
}  // namespace rendertest
