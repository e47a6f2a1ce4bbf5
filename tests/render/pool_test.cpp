// The buffer pool: which pages of a fresh buffer get backed before drawing, what a
// recycled one holds, what it keeps idle, and the rasters and blurs drawn from it.

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.hpp"
#include "render/Pool.hpp"

namespace rendertest {
namespace {

constexpr size_t kPage = 4096;

// Whether each page of the surface's pixels is backed.
std::vector<bool> backed(cairo_surface_t* s) {
    auto* data = cairo_image_surface_get_data(s);
    size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
    std::vector<unsigned char> in((bytes + kPage - 1) / kPage);
    EXPECT_EQ(mincore(data, bytes, in.data()), 0);
    std::vector<bool> out;
    for (unsigned char c : in) out.push_back(c & 1);
    return out;
}

size_t pageOf(cairo_surface_t* s, int x, int y) {
    return (static_cast<size_t>(y) * cairo_image_surface_get_stride(s) + static_cast<size_t>(x) * 4) / kPage;
}

bool allClear(cairo_surface_t* s) {
    for (uint32_t p : pixelsOf(s))
        if (p) return false;
    return true;
}

// Each case bigger than all the pool keeps idle, so that the buffer is fresh.
TEST(PoolTest, AFreshBufferIsBackedWhereItIsInkedAlone) {
    struct Case {
        const char* name;
        int w, h;
        std::vector<Rect> inked;
        std::vector<std::pair<int, int>> backedAt, unbackedAt;  // pixels
    };
    const Case cases[] = {
        {"a band across the middle", 1024, 2100, {{0, 100, 1024, 20}}, {{0, 100}, {1023, 119}},
         {{0, 0}, {0, 200}, {1023, 2099}}},
        {"a narrow column: a page of each row", 4096, 600, {{2000, 0, 8, 600}}, {{2000, 0}, {2007, 599}},
         {{0, 10}, {4000, 10}}},
        {"two corners, nothing between", 1030, 2100, {{0, 0, 10, 10}, {1000, 2080, 30, 20}}, {{5, 5}, {1029, 2099}},
         {{500, 1000}, {0, 100}}},
        {"off the surface, and empty", 1040, 2200, {{-500, -500, 100, 100}, {10, 10, 0, 50}, {2000, 0, 50, 50}}, {},
         {{0, 0}, {1039, 2199}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(size_t(c.w) * c.h * 4, render::pooledIdleCap());
        render::SurfacePtr s = render::pooledSurfaceFor(c.w, c.h, c.inked);
        ASSERT_TRUE(s);
        std::vector<bool> b = backed(s.get());
        for (auto [x, y] : c.backedAt) EXPECT_TRUE(b[pageOf(s.get(), x, y)]) << x << "," << y;
        for (auto [x, y] : c.unbackedAt) EXPECT_FALSE(b[pageOf(s.get(), x, y)]) << x << "," << y;
        EXPECT_TRUE(allClear(s.get()));
    }
}

TEST(PoolTest, AMaskIsBackedByItsOwnRows) {
    // One byte a pixel, 4096 wide: a page a row.
    render::SurfacePtr m = render::pooledSurfaceFor(4096, 3000, {{0, 400, 4096, 4}}, true);
    ASSERT_TRUE(m);
    EXPECT_EQ(cairo_image_surface_get_format(m.get()), CAIRO_FORMAT_A8);
    std::vector<bool> b = backed(m.get());
    EXPECT_TRUE(b[400]);
    EXPECT_TRUE(b[403]);
    EXPECT_FALSE(b[399]);
    EXPECT_FALSE(b[404]);
}

// A buffer let go comes back for the next surface of about its size, cleared, and one
// asked for uncleared keeps what it held.
TEST(PoolTest, ARecycledBufferIsClear) {
    render::letGoOfIdleBuffers();  // what tests before left idle could be the nearer fit
    unsigned char* first;
    {
        render::SurfacePtr s = render::pooledSurface(300, 300);
        first = cairo_image_surface_get_data(s.get());
        std::memset(first, 0xab, 300 * 1200);
        cairo_surface_mark_dirty(s.get());
    }
    EXPECT_GE(render::pooledBytesIdle(), 300u * 1200);
    {
        render::SurfacePtr s = render::pooledSurfaceFor(290, 280, {{0, 0, 10, 10}});
        ASSERT_EQ(cairo_image_surface_get_data(s.get()), first) << "about its size: reused";
        EXPECT_TRUE(allClear(s.get()));
        std::memset(first, 0xcd, 290 * 4 * 280);
        cairo_surface_mark_dirty(s.get());
    }
    {
        render::SurfacePtr s = render::pooledSurface(290, 280, false);
        ASSERT_EQ(cairo_image_surface_get_data(s.get()), first);
        EXPECT_EQ(cairo_image_surface_get_data(s.get())[0], 0xcd);
    }
    render::SurfacePtr small = render::pooledSurface(100, 100);
    EXPECT_NE(cairo_image_surface_get_data(small.get()), first) << "less than two thirds of it: a buffer of its own";
}

TEST(PoolTest, WhatIsKeptIdleStaysWithinTheCap) {
    std::vector<render::SurfacePtr> held;
    for (int i = 0; i < 40; ++i) held.push_back(render::pooledSurface(400 + i * 7, 300));
    size_t before = render::pooledBytesInUse();
    held.clear();
    EXPECT_LE(render::pooledBytesIdle(), render::pooledIdleCap());
    EXPECT_GT(render::pooledBytesIdle(), render::pooledIdleCap() / 2);
    EXPECT_LE(render::pooledBytesInUse(), before - 40u * 400 * 1200);
}

// Past the cap what is let go goes back to the system on the pool's own thread: a frame
// that lets go of a screen's rasters never waits for their pages to be unmapped.
TEST(PoolTest, WhatPassesTheCapIsUnmappedOffTheThreadThatLetsItGo) {
    render::letGoOfIdleBuffers();
    const size_t here = render::bytesUnmappedHere();
    std::vector<unsigned char*> data;
    {
        std::vector<render::SurfacePtr> held;
        for (int i = 0; i < 6; ++i) {
            held.push_back(render::pooledSurface(1280, 800 + i, false));
            data.push_back(cairo_image_surface_get_data(held.back().get()));
            std::memset(data.back(), 0x7f, size_t(1280) * 4 * (800 + i));  // backed, as a raster's are
        }
        ASSERT_GT(render::pooledBytesInUse(), 4 * render::pooledIdleCap());
    }
    EXPECT_EQ(render::bytesUnmappedHere(), here);
    EXPECT_LE(render::pooledBytesIdle(), render::pooledIdleCap());
    render::letGoOfIdleBuffers();
    EXPECT_EQ(render::pooledBytesReleasing(), 0u);
    EXPECT_EQ(render::pooledBytesIdle(), 0u);
    // All of them unmapped by now, the idle ones by this thread.
    std::vector<bool> mapped;
    for (unsigned char* d : data) {
        unsigned char in = 0;
        mapped.push_back(mincore(d, kPage, &in) == 0);
    }
    for (size_t i = 0; i < mapped.size(); ++i) EXPECT_FALSE(mapped[i]) << "buffer " << i;
    EXPECT_LE(render::bytesUnmappedHere() - here, render::pooledIdleCap());
}

TEST(PoolTest, BigScratchComesFromThePoolAndGoesBack) {
    size_t before = render::pooledBytesInUse();
    {
        render::ScratchBytes small(render::kScratchFromPool - 1);
        EXPECT_EQ(render::pooledBytesInUse(), before);
        render::ScratchBytes big(render::kScratchFromPool);
        EXPECT_GE(render::pooledBytesInUse(), before + render::kScratchFromPool);
        std::memset(big.data(), 1, render::kScratchFromPool);
        std::memset(small.data(), 1, render::kScratchFromPool - 1);
    }
    EXPECT_EQ(render::pooledBytesInUse(), before);
}

// Content with a band of rows where nothing is drawn: a rectangle and a soft gradient
// at the top, a soft shadow (its coverage blurred) in the middle, a faded ring at the bottom.
render::ContentPtr bandedContent() {
    Shape gradient = radialRect({100, 60, 400, 150}, 0xf0c040, 0x4020a0);
    gradient.blur = 6;
    Shape ring = rectShape({900, 700, 90, 60}, 0x2080c0);
    ring.kind = Shape::Kind::Ellipse;
    ring.hasStroke = true;
    ring.stroke.paint = Paint::solid(Color::rgb(0xf0d020));
    ring.stroke.width = 6;
    ring.opacity = 0.7;
    return render::Content::ofShapes(
        {rectShape({10, 10, 80, 40}, 0xc04020), gradient, softShadow({60, 250, 700, 150}, 12, 0.6, 8), ring});
}

// A raster from the pool paints as the content drawn onto a plain cleared surface, in a
// fresh buffer or in one that held something else.
TEST(PoolTest, RastersPaintAsDrawnFreshOrRecycled) {
    render::Painter painter("");
    auto c = bandedContent();
    Matrix m{1, 0, 0, 1, 0.25, 0.5};
    Rect area = render::deviceArea(*c, m);
    render::SurfacePtr want = render::makeSurface(static_cast<int>(area.w), static_cast<int>(area.h));
    cairo_t* cr = cairo_create(want.get());
    painter.draw(cr, *c, Matrix{1, 0, 0, 1, -area.x, -area.y} * m, 1.0);
    cairo_destroy(cr);

    for (const char* round : {"first", "again, in the first one's buffer"}) {
        SCOPED_TRACE(round);
        render::SurfacePtr got = painter.rasterize(*c, m, area);
        ASSERT_TRUE(got);
        EXPECT_EQ(worstChannelDifference(pixelsOf(got.get()), pixelsOf(want.get())), 0);
        std::memset(cairo_image_surface_get_data(got.get()), 0x5a,
                    static_cast<size_t>(cairo_image_surface_get_stride(got.get())) * cairo_image_surface_get_height(got.get()));
    }
}

// Too big to have been kept idle, so fresh: what it draws is backed, the rows between not.
TEST(PoolTest, AFreshRasterBacksOnlyItsInk) {
    render::Painter painter("");
    auto c = bandedContent();
    Matrix m{2, 0, 0, 2, 0, 0};
    Rect area = render::deviceArea(*c, m);
    ASSERT_GT(area.w * area.h * 4, double(render::pooledIdleCap()));
    render::SurfacePtr got = painter.rasterize(*c, m, area);
    ASSERT_TRUE(got);
    auto page = [&](double x, double y) { return pageOf(got.get(), int(2 * x - area.x), int(2 * y - area.y)); };
    std::vector<bool> b = backed(got.get());
    EXPECT_TRUE(b[page(40, 30)]);
    EXPECT_TRUE(b[page(300, 130)]);
    EXPECT_TRUE(b[page(400, 320)]);
    EXPECT_FALSE(b[page(500, 550)]) << "nothing drawn there";
}

// A screen-sized picture is drawn through a buffer of the pool, which may have held
// anything: what shows is the picture alone, whichever buffers were idle.
TEST(PoolTest, ABigPictureDrawsAloneInARecycledBuffer) {
    auto dir = std::filesystem::temp_directory_path() / ("pool_test_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        FILE* f = std::fopen((dir / "moon.svg").c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<g opacity='0.5'><circle cx='5' cy='5' r='3' fill='#ffffff'/><circle cx='6' cy='5' r='2'/></g></svg>",
            f);
        std::fclose(f);
    }
    constexpr int kSide = 900;
    Shape moon;
    moon.kind = Shape::Kind::Picture;
    moon.file = "moon.svg";
    moon.box = {0, 0, kSide, kSide};
    auto content = render::Content::ofShapes({moon});
    const Rect area{0, 0, kSide, kSide};
    render::Painter painter(dir.string());
    const std::vector<uint32_t> fresh = pixelsOf(painter.rasterize(*content, Matrix{}, area).get());
    ASSERT_EQ(fresh.size(), size_t(kSide) * kSide);
    EXPECT_EQ(fresh[0], 0u) << "a corner the picture leaves clear";
    EXPECT_NE(fresh[fresh.size() / 2 + kSide / 2], 0u);
    struct Case {
        const char* name;
        std::vector<int> dirty;  // sides of the buffers let go dirty before the picture is drawn
    } cases[] = {
        {"the raster's and the picture's sizes", {kSide, kSide}},
        {"the picture's and a smaller one", {kSide, 500}},
        {"a bigger one", {kSide + 100}},
        {"none more", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::vector<render::SurfacePtr> held;
            for (int side : c.dirty) {
                held.push_back(render::pooledSurface(side, side, false));
                std::memset(cairo_image_surface_get_data(held.back().get()), 0xab, size_t(side) * side * 4);
            }
        }
        render::SurfacePtr r = painter.rasterize(*content, Matrix{}, area);
        EXPECT_TRUE(pixelsOf(r.get()) == fresh);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rendertest
