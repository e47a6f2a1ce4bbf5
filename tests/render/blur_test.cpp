// Soft shapes with a wide blur are blurred at a lower resolution and scaled up: the glows
// and light pools look as they do blurred at full resolution.

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// Channels of a soft shape drawn reduced may differ from the full-resolution blur by this
// much (in 255ths) at most: a step or two of the lightest gradient, below what the eye finds.
constexpr int kReducedBlurTolerance = 4;

// The soft shape at `m` over a clear surface of `w` x `h`, at 1/reduction (0: as painted).
std::vector<uint32_t> drawSoft(const Shape& s, const Matrix& m, int w, int h, int reduction) {
    render::SurfacePtr img = render::makeSurface(w, h);
    cairo_t* cr = cairo_create(img.get());
    render::drawSoftShape(cr, s, m, 1.0, reduction);
    cairo_destroy(cr);
    return pixelsOf(img.get());
}

// Worst channel difference of the shape drawn as painted from the full-resolution blur.
int reducedOff(const Shape& s, const Matrix& m, int w, int h) {
    return worstChannelDifference(drawSoft(s, m, w, h, 0), drawSoft(s, m, w, h, 1));
}

TEST(BlurReductionTest, WideBlursAreReducedByPowersOfTwoLeavingEnoughPixels) {
    struct Case {
        int radius, reduction;
    } cases[] = {{1, 1}, {4, 1}, {7, 1}, {8, 2}, {15, 2}, {16, 4}, {31, 4}, {32, 8}, {200, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_EQ(render::blurReduction(c.radius), c.reduction);
        EXPECT_GE(c.radius / render::blurReduction(c.radius), std::min(c.radius, render::kLeastReducedRadius));
    }
}

Shape softEllipse(Rect box, Paint fill, double blur) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.box = box;
    s.fill = fill;
    s.blur = blur;
    return s;
}

TEST(BlurReductionTest, AReducedBlurLooksAsTheFullOne) {
    Paint warm = Paint::solid(Color::rgb(0xffc060, 0.8));
    Paint pool = Paint::solid(Color::rgb(0xfff0d0, 0.35));
    Paint ring;  // two colours: blurred in colour, not as coverage
    ring.kind = Paint::Kind::Radial;
    ring.from = ring.to = {150, 100};
    ring.radius = 100;
    ring.stops = {{0, Color::rgb(0xff8040)}, {1, Color::rgb(0x4080ff, 0.5)}};
    Shape stroked = softEllipse({60, 40, 180, 120}, Paint{}, 14);
    stroked.hasStroke = true;
    stroked.stroke.paint = Paint::solid(Color::rgb(0x80ffff));
    stroked.stroke.width = 6;
    struct Case {
        const char* what;
        Shape shape;
        Matrix m;
    } cases[] = {
        {"a glow, blur 12", softEllipse({100, 60, 100, 80}, warm, 12), Matrix{}},
        {"a light pool, blur 30", softEllipse({40, 60, 220, 90}, pool, 30), Matrix{}},
        {"a shadow, zoomed in four times", softShadow({20, 20, 50, 20}, 6, 0.6, 4), Matrix{4, 0, 0, 4, 3, 7}},
        {"a glow between pixels", softEllipse({100, 60, 100, 80}, warm, 14), Matrix{1, 0, 0, 1, 0.4, 0.7}},
        {"a glow turned and squeezed", softEllipse({100, 60, 100, 80}, warm, 16), Matrix{0.8, 0.5, -0.3, 0.6, 90, 10}},
        {"a gradient, blurred in colour", softEllipse({60, 20, 180, 160}, ring, 20), Matrix{}},
        {"a soft stroke", stroked, Matrix{}},
        {"cut by the edge", softEllipse({-60, -40, 160, 120}, warm, 18), Matrix{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(render::blurReduction(static_cast<int>(std::lround(c.shape.blur * 2 / 3 *
                                                                      std::sqrt(std::abs(c.m.a * c.m.d - c.m.b * c.m.c))))),
                  1)
            << "a case that is reduced";
        const int w = 300, h = 200;
        std::vector<uint32_t> full = drawSoft(c.shape, c.m, w, h, 1);
        EXPECT_LE(worstChannelDifference(drawSoft(c.shape, c.m, w, h, 0), full), kReducedBlurTolerance);
        // It is a blur at all: the middle is lit, the light fades out.
        EXPECT_TRUE(std::any_of(full.begin(), full.end(), [](uint32_t p) { return (p >> 24) > 40; }));
    }
}

// A small blur stays as it was: drawn at full resolution, pixel for pixel.
TEST(BlurReductionTest, SmallBlursAreDrawnAtFullResolution) {
    for (double blur : {1.0, 3.0, 6.0}) {
        SCOPED_TRACE(blur);
        Shape s = softShadow({40, 40, 120, 60}, 8, 0.7, blur);
        EXPECT_EQ(reducedOff(s, Matrix{}, 240, 160), 0);
    }
}

}  // namespace
}  // namespace rendertest
