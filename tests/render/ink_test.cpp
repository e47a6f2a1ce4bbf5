// Where a raster holds anything, and the stage pixels laying it can change: every pixel
// it changes lies inside, laid by whole pixels or scaled, and much of a raster clear
// through its middle lies outside.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/Ink.hpp"
#include "RenderFixture.hpp"

namespace {

using render::Drawn;
using render::Item;
using stage::Matrix;
using stage::Rect;
using rendertest::rasterOf;

using Alpha = std::function<int(int, int)>;

bool inside(const std::vector<Rect>& rects, double x, double y) {
    for (const Rect& r : rects)
        if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) return true;
    return false;
}

double areaOf(const std::vector<Rect>& rects) {
    double a = 0;
    for (const Rect& r : rects) a += r.w * r.h;
    return a;
}

// Opaque within `edge` of the border (`edgeY` of the top and bottom), clear inside: a
// vignette's frame.
Alpha frame(int w, int h, int edge, int edgeY = -1) {
    if (edgeY < 0) edgeY = edge;
    return [=](int x, int y) { return x < edge || y < edgeY || x >= w - edge || y >= h - edgeY ? 200 : 0; };
}

TEST(InkParts, EveryPixelThatHoldsAnythingIsInsideAndTheClearMiddleIsNot) {
    struct Case {
        const char* name;
        int w, h;
        Alpha alpha;
        double mostArea;  // of the image, at most
    };
    const Case cases[] = {
        {"all clear", 300, 200, [](int, int) { return 0; }, 0},
        {"all of it", 300, 200, [](int, int) { return 255; }, 1},
        {"a frame round a clear middle", 480, 300, frame(480, 300, 30), 0.45},
        {"one pixel in a corner", 257, 131, [](int x, int y) { return x == 256 && y == 130 ? 1 : 0; }, 0.01},
        {"a diagonal", 400, 400, [](int x, int y) { return std::abs(x - y) < 3 ? 90 : 0; }, 0.2},
        {"smaller than the cells", 5, 3, [](int x, int) { return x == 2 ? 255 : 0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = rasterOf(c.w, c.h, c.alpha);
        const std::vector<Rect> ink = render::inkParts(r->surface.get());
        for (const Rect& part : ink) {
            EXPECT_FALSE(part.empty());
            EXPECT_TRUE(part.x >= 0 && part.y >= 0 && part.right() <= c.w && part.bottom() <= c.h);
        }
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.alpha(x, y) != 0) {
                    ASSERT_TRUE(inside(ink, x + 0.5, y + 0.5)) << x << "," << y;
                }
        EXPECT_LE(areaOf(ink), c.mostArea * c.w * c.h);
    }
}

TEST(InkParts, AnImageWithoutAlphaIsInkedAllOver) {
    const auto r = rasterOf(64, 48, [](int, int) { return 0; }, CAIRO_FORMAT_RGB24);
    const std::vector<Rect> ink = render::inkParts(r->surface.get());
    ASSERT_EQ(ink.size(), 1u);
    EXPECT_EQ(ink[0].w * ink[0].h, 64.0 * 48);
}

// The stage pixels a leaf changes, laid as the compositor lays it (bilinear when scaled),
// all inside what inkOnStage gives, and the clear middle left out.
TEST(InkOnStage, EveryStagePixelTheLeafChangesIsInside) {
    struct Case {
        const char* name;
        Matrix toStage;
        bool left;  // a clear part is left out
    };
    const Case cases[] = {
        {"by whole pixels", {1, 0, 0, 1, 37, -12}, true},
        {"scaled eight times", {8, 0, 0, 8, -8, -8}, true},
        {"scaled between pixels", {2.4, 0, 0, 1.7, 101.3, 20.6}, true},
        {"made smaller", {0.6, 0, 0, 0.55, 3.5, 8.25}, true},
        {"turned", {0.98, 0.17, -0.17, 0.98, 200, 50}, false},
    };
    // Its frame ends where the cells do: the filter reads past it into clear cells.
    const int w = 168, h = 120;
    const auto r = rasterOf(w, h, frame(w, h, 21, 15));
    const std::vector<Rect> ink = render::inkParts(r->surface.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn d;
        d.op = Item::Op::Leaf;
        d.raster = r;
        d.toStage = c.toStage;
        d.whole = c.toStage.a == 1 && c.toStage.d == 1 && c.toStage.b == 0 && c.toStage.c == 0;
        d.area = render::roundOut(c.toStage.mapRect(r->area)).intersected({0, 0, 1280, 800});
        d.alpha = 1;
        const std::vector<Rect> on = render::inkOnStage(d, ink);
        for (const Rect& part : on) EXPECT_TRUE(part.x >= d.area.x && part.right() <= d.area.right());
        // Laid over a clear stage: what it changes is what is no longer clear.
        render::SurfacePtr stage(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800));
        cairo_t* cr = cairo_create(stage.get());
        cairo_rectangle(cr, d.area.x, d.area.y, d.area.w, d.area.h);
        cairo_clip(cr);
        cairo_matrix_t m;
        cairo_matrix_init(&m, c.toStage.a, c.toStage.b, c.toStage.c, c.toStage.d, c.toStage.tx, c.toStage.ty);
        cairo_set_matrix(cr, &m);
        cairo_set_source_surface(cr, r->surface.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(stage.get());
        const auto* data = cairo_image_surface_get_data(stage.get());
        const int stride = cairo_image_surface_get_stride(stage.get());
        int changed = 0;
        for (int y = 0; y < 800; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < 1280; ++x)
                if (row[x] != 0) {
                    ++changed;
                    ASSERT_TRUE(inside(on, x + 0.5, y + 0.5)) << x << "," << y;
                }
        }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(areaOf(on) < 0.8 * d.area.w * d.area.h, c.left) << areaOf(on) << " of " << d.area.w * d.area.h;
    }
}

}  // namespace
