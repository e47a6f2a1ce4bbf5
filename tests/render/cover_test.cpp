// Which leaf of a list hides everything laid before it over a part of the stage: what
// both compositors start at there.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/Opaque.hpp"
#include "RenderFixture.hpp"

namespace {

using render::Drawn;
using render::Item;
using stage::Matrix;
using stage::Rect;
using rendertest::rasterOf;

Drawn leaf(const render::RasterPtr& r, const Matrix& toStage, double alpha = 1) {
    Drawn d;
    d.op = Item::Op::Leaf;
    d.raster = r;
    d.toStage = toStage;
    // True only for a shift by whole pixels, with no scale or turn: at(-100, -100) qualifies,
    // at(-0.3, -0.3, 1.5) does not.
    d.whole = toStage.a == 1 && toStage.d == 1 && toStage.b == 0 && toStage.c == 0 &&
              toStage.tx == std::floor(toStage.tx) && toStage.ty == std::floor(toStage.ty);
    const Rect a = toStage.mapRect(r->area);
    // The mapped bounds are rounded outwards to whole pixels, then cut to the stage. A 400 x 300
    // raster laid by at(-0.3, -0.3, 1.5) spans -0.3 to 599.7 across, which becomes -1 to 600 and
    // then 0 to 600.
    d.area = Rect{std::floor(a.x), std::floor(a.y), std::ceil(a.right()) - std::floor(a.x),
                  std::ceil(a.bottom()) - std::floor(a.y)}
                 .intersected({0, 0, 1280, 800});
    d.alpha = alpha;
    return d;
}

// The rectangle is the full stage, so a pushed clip cuts nothing away and a case turns only on the
// leaf lying between a push and its pop.
Drawn item(Item::Op op) {
    Drawn d;
    d.op = op;
    d.m = Matrix{};
    d.rect = {0, 0, 1280, 800};
    d.area = {0, 0, 1280, 800};
    return d;
}

Matrix at(double x, double y, double scale = 1) { return Matrix{scale, 0, 0, scale, x, y}; }

TEST(CoveringLeaf, TheLastLeafOpaqueOverThePartHidesWhatIsBefore) {
    const auto opaque = rasterOf(400, 300, [](int, int) { return 255; });
    // Alpha rises 0, 60, 120, 180 over the outer four pixels and is 255 from the fifth, so the
    // opaque middle is {4, 4, 392, 292}.
    const auto soft = rasterOf(400, 300, [](int x, int y) {
        const int edge = std::min({x, y, 399 - x, 299 - y});
        return edge >= 4 ? 255 : 60 * edge;
    });
    const auto clear = rasterOf(400, 300, [](int x, int) { return x < 300 ? 255 : 0; });
    // Covers the full stage, so a case that lists it first expects 0 whenever the later leaf is
    // turned down.
    const auto under = rasterOf(1280, 800, [](int, int) { return 255; });
    const Rect part{100, 100, 200, 150};  // inside the 400 x 300 rasters laid at (0, 0)
    // The lists differ in length, so one marker beyond their indices stands for not found; the
    // check in the loop swaps it in for list.size().
    const size_t none = 99;
    struct Case {
        const char* name;
        std::vector<Drawn> list;
        Rect bounds;
        size_t expected;  // `none`: no leaf covers it
    };
    // The two offset cases sit one pixel apart: shifted by -100 the raster ends at x 300, just
    // where the part does; shifted by -99 it ends at 301, short of 302.
    const Case cases[] = {
        {"opaque, by whole pixels", {leaf(under, at(0, 0)), leaf(opaque, at(0, 0))}, part, 1},
        {"opaque, at a whole-pixel offset over the part's edge", {leaf(opaque, at(-100, -100))}, {0, 0, 300, 200}, 0},
        {"opaque, one pixel short of the part", {leaf(opaque, at(-99, -100))}, {0, 0, 302, 200}, none},
        {"faded", {leaf(under, at(0, 0)), leaf(opaque, at(0, 0), 0.9)}, part, 0},
        {"soft edges over the part's own edges", {leaf(soft, at(0, 0))}, {2, 2, 396, 296}, none},
        {"soft edges, the part inside its opaque middle", {leaf(soft, at(0, 0))}, {4, 4, 392, 292}, 0},
        {"clear over part of the part", {leaf(clear, at(0, 0))}, {200, 100, 150, 100}, none},
        {"clear beside the part", {leaf(clear, at(0, 0))}, {0, 0, 300, 300}, 0},
        // Scaled, the filter reads half a raster pixel further: what lies a pixel inside counts.
        {"scaled, the part well inside", {leaf(opaque, at(-0.3, -0.3, 1.5))}, {3, 3, 590, 440}, 0},
        {"scaled, the part at its very edge", {leaf(opaque, at(-0.3, -0.3, 1.5))}, {0, 0, 599, 449}, none},
        {"turned", {leaf(opaque, Matrix{0.8, 0.6, -0.6, 0.8, 300, 0})}, {280, 200, 10, 10}, none},
        {"inside a clip", {leaf(under, at(0, 0)), item(Item::Op::PushClip), leaf(opaque, at(0, 0)), item(Item::Op::PopClip)}, part, 0},
        {"inside a group", {leaf(under, at(0, 0)), item(Item::Op::PushGroup), leaf(opaque, at(0, 0)), item(Item::Op::PopGroup)}, part, 0},
        {"after a clip ends", {item(Item::Op::PushClip), leaf(under, at(0, 0)), item(Item::Op::PopClip), leaf(opaque, at(0, 0))}, part, 3},
        {"the later of two", {leaf(opaque, at(0, 0)), leaf(soft, at(0, 0)), leaf(opaque, at(0, 0), 0.5)}, part, 1},
        {"an empty part", {leaf(opaque, at(0, 0))}, {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t found = render::coveringLeaf(c.list, c.bounds, [](const Drawn& d) {
            return render::opaquePart(d.raster->surface.get());
        });
        EXPECT_EQ(found == c.list.size() ? none : found, c.expected);
    }
}

// A raster whose opaque part is not known (none found yet, or not to be counted on)
// covers nothing, however opaque its pixels.
TEST(CoveringLeaf, OnlyWhatIsKnownOpaqueCounts) {
    const auto opaque = rasterOf(300, 200, [](int, int) { return 255; });
    const std::vector<Drawn> list{leaf(opaque, at(0, 0)), leaf(opaque, at(0, 0))};
    // An empty rectangle from the callback means nothing is known to be opaque, and the list's
    // size comes back as not found.
    EXPECT_EQ(render::coveringLeaf(list, {10, 10, 50, 50}, [](const Drawn&) { return Rect{}; }), list.size());
    size_t asked = 0;
    EXPECT_EQ(render::coveringLeaf(list, {10, 10, 50, 50}, [&](const Drawn& d) {
        ++asked;
        // Compares addresses, so it works only while the callback is handed the list's own
        // elements. Leaf 1 is asked first and gives an empty answer, then leaf 0 covers the part:
        // two calls, result 0.
        return &d == &list[0] ? Rect{0, 0, 300, 200} : Rect{};
    }), 0u);
    EXPECT_EQ(asked, 2u) << "from the last leaf back";
}

}  // namespace
