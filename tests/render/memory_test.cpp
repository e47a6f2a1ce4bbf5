// What the rasters hold beyond their budget, and the heaps giving back what they hold free.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "RenderFixture.hpp"
#include "render/Memory.hpp"
#include "render/Pool.hpp"
#include "render/Rasters.hpp"
#include "render/Vector.hpp"

namespace rendertest {
namespace {

constexpr size_t kBudget = 8u << 20;
constexpr int kAsked = 40;
constexpr double kSide = 200;  // 160 KB a raster; all of them fit the budget
constexpr size_t kRasterBytes = 200 * 200 * 4;

void ask(render::Rasters& rasters, int i, render::Rasters::Need need) {
    auto c = render::Content::ofShapes({rectShape({0, 0, kSide, kSide}, 0x010203u * (i + 1))});
    rasters.request(c, render::place(*c, Matrix{}, Rect{0, 0, 1280, 800}), need);
}

void askMany(render::Rasters& rasters) {
    for (int i = 0; i < kAsked; ++i) ask(rasters, i, render::Rasters::Need::Ahead);
}

// Until nothing more is made in a while.
void letWorkersRun() {
    for (size_t last = render::pooledBytesInUse();;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        size_t now = render::pooledBytesInUse();
        if (now == last) return;
        last = now;
    }
}

// A main thread held up (a level being built) finds no budget's worth made ahead on top
// of what it keeps: past their share the workers make only what shows now, and go on
// with the rest once it is collected.
TEST(RasterMemoryTest, WhatNobodyCollectedStaysWithinItsShare) {
    render::Rasters rasters("", kBudget, 3);
    askMany(rasters);
    letWorkersRun();
    size_t held = render::pooledBytesInUse();
    EXPECT_LE(held, rasters.uncollectedShare() + 3 * (kRasterBytes + 4096));
    EXPECT_GT(rasters.pending(), 0u) << "the rest waits";

    ask(rasters, kAsked, render::Rasters::Need::Now);
    letWorkersRun();
    EXPECT_GE(render::pooledBytesInUse(), held + kRasterBytes) << "what shows now is made all the same";

    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (rasters.pending() > 0 && std::chrono::steady_clock::now() < until) {
        rasters.collect();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rasters.collect();
    EXPECT_EQ(rasters.count(), static_cast<size_t>(kAsked + 1)) << "every one asked came once collected";
}

// Waiting for the workers collects nothing, so they make all that is queued meanwhile.
TEST(RasterMemoryTest, WaitingForTheWorkersLetsThemMakeAllThatIsQueued) {
    render::Rasters rasters("", kBudget, 3);
    askMany(rasters);
    ASSERT_TRUE(rasters.waitIdle(20000));
    rasters.collect();
    EXPECT_EQ(rasters.count(), static_cast<size_t>(kAsked));
    EXPECT_EQ(rasters.pending(), 0u);
}

// Until `done` holds or `ms` pass, the rasters' made ones collected meanwhile.
template <class F>
bool within(render::Rasters& rasters, double ms, F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {
        rasters.collect();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// While the crew makes a frame's batch the workers start nothing, not even what shows now:
// what they would make meanwhile is not held beside the batch. They go on once it is done.
TEST(RasterMemoryTest, WhileHeldTheWorkersStartNothing) {
    render::Rasters rasters("", kBudget, 3);
    {
        render::Rasters::Hold hold(rasters);
        ask(rasters, 0, render::Rasters::Need::Now);
        ask(rasters, 1, render::Rasters::Need::Ahead);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(rasters.atWork(), 0u);
        EXPECT_FALSE(rasters.collect());
        EXPECT_EQ(rasters.pending(), 2u);
    }
    EXPECT_TRUE(within(rasters, 20000, [&] { return rasters.count() == 2; }));
}

// A screen's picture, which librsvg draws through layers of its size, is counted as holding
// more than the workers' share: it waits, unless shown now, until what is kept leaves room
// for it within the budget and that share. The trimming makes that room from what other
// frames drew; what this frame draws stays, and the picture waits for a later frame.
TEST(RasterMemoryTest, AScreensPictureWaitsForRoomThatTheTrimmingMakes) {
    Shape s;
    s.kind = Shape::Kind::Picture;
    s.file = "pictures/shell-dawn.svg";
    s.box = {0, 0, 600, 600};
    const auto picture = render::Content::ofShapes({s});
    const Rect limit{-160, -160, 1600, 1120};
    const render::Placing p = render::place(*picture, Matrix{}, limit);
    const size_t budget = 16u << 20;
    for (uint64_t drawnAt : {10, 100}) {
        const bool thisFrame = drawnAt == 100;
        SCOPED_TRACE(thisFrame ? "what is kept was drawn this frame" : "what is kept was drawn frames before");
        render::Rasters rasters(ESCAPE_ASSET_DIR, budget, 1);
        const size_t job = render::Rasters::jobBytes(*picture, p);
        ASSERT_GT(job, rasters.workShare());
        for (int i = 0; i < 20; ++i) {
            auto c = render::Content::ofShapes({rectShape({0, 0, 400, 400}, 0x102030u + 0x010101u * i)});
            rasters.touch(rasters.makeNow(c, render::place(*c, Matrix{}, limit)), drawnAt);
        }
        ASSERT_GT(rasters.bytes() + job, budget + rasters.workShare());
        rasters.request(picture, p, render::Rasters::Need::Ahead);
        EXPECT_FALSE(within(rasters, 200, [&] { return rasters.atWork() > 0 || rasters.find(p.key); }))
            << "not taken before there is room";
        rasters.trim(100);
        if (thisFrame) {
            EXPECT_EQ(rasters.count(), 20u) << "what this frame draws stays";
            EXPECT_FALSE(within(rasters, 200, [&] { return rasters.atWork() > 0 || rasters.find(p.key); }));
            rasters.trim(300);
        }
        EXPECT_LE(rasters.bytes() + job, budget + rasters.workShare());
        EXPECT_TRUE(within(rasters, 20000, [&] { return rasters.find(p.key) != nullptr; }));
    }
}

std::vector<uint32_t> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y)
        out.insert(out.end(), p + y * cairo_image_surface_get_stride(s) / 4, p + y * cairo_image_surface_get_stride(s) / 4 + w);
    return out;
}

// A faded shape with a fill and a stroke fades as one through a layer of its own size,
// not the raster's: it paints just as a layer of the whole raster faded at once does,
// to the last antialiased pixel of its corners.
TEST(FadedShapeTest, PaintsAsTheWholeFadedAtOnce) {
    Shape miter = rectShape({40, 30, 120, 60}, 0x3070c0);
    miter.stroke.join = Stroke::Join::Miter;
    Shape squareEnds;
    squareEnds.kind = Shape::Kind::Path;
    squareEnds.path = {{PathCmd::Op::Move, {20, 150}}, {PathCmd::Op::Line, {180, 20}}, {PathCmd::Op::Line, {190, 170}}};
    squareEnds.fill = Paint::solid(Color::rgb(0xc04020));
    squareEnds.stroke.cap = Stroke::Cap::Square;
    squareEnds.stroke.join = Stroke::Join::Miter;
    Shape ellipse = rectShape({10, 10, 170, 90}, 0x40a040);
    ellipse.kind = Shape::Kind::Ellipse;
    struct Case {
        const char* name;
        Shape shape;
        double width;
        Matrix m;
    };
    const Case cases[] = {
        {"a rectangle, mitred", miter, 9, Matrix{}},
        {"a path, square ends, turned and scaled", squareEnds, 7, Matrix{1.3, 0.5, -0.5, 1.3, 60, -10}},
        {"an ellipse, half a pixel in, off the edge", ellipse, 12, Matrix{1, 0, 0, 1, 100.5, 120.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shape s = c.shape;
        s.hasStroke = true;
        s.stroke.paint = Paint::solid(Color::rgb(0xf0e0a0));
        s.stroke.width = c.width;
        s.opacity = 0.55;
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, c.m.a, c.m.b, c.m.c, c.m.d, c.m.tx, c.m.ty);

        render::SurfacePtr got = render::makeSurface(256, 256);
        cairo_t* cr = cairo_create(got.get());
        cairo_set_matrix(cr, &cm);
        render::drawVectorShape(cr, s, 0.8);
        cairo_destroy(cr);

        render::SurfacePtr want = render::makeSurface(256, 256);
        cr = cairo_create(want.get());
        cairo_push_group(cr);
        cairo_set_matrix(cr, &cm);
        Shape opaque = s;
        opaque.opacity = 1;
        render::drawVectorShape(cr, opaque, 1.0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.55 * 0.8);
        cairo_destroy(cr);

        EXPECT_EQ(worstChannelDifference(pixelsOf(got.get()), pixelsOf(want.get())), 0);
    }
}

void writePicture(const std::filesystem::path& file, const char* colour) {
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='%s'/></svg>",
                 colour);
    std::fclose(f);
}

// A worker quiet for a while has let go of the pictures it read: a picture drawn after
// that is read anew, in whichever size, the small kept ones and the big drawn once alike.
TEST(RasterMemoryTest, AQuietWorkerLetsGoOfThePicturesItRead) {
    auto dir = std::filesystem::temp_directory_path() / ("memory_test_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (double side : {60.0, 900.0}) {
        SCOPED_TRACE(side);
        writePicture(dir / "plate.svg", "#ff0000");
        render::Rasters rasters(dir.string(), 64u << 20, 1);
        Shape plate;
        plate.kind = Shape::Kind::Picture;
        plate.file = "plate.svg";
        plate.box = {0, 0, side, side};
        auto c = render::Content::ofShapes({plate});
        auto centre = [&](double scale) {
            auto p = render::place(*c, Matrix{scale, 0, 0, scale, 0, 0}, Rect{0, 0, 4000, 4000});
            rasters.request(c, p, render::Rasters::Need::Now);
            EXPECT_TRUE(rasters.waitIdle(20000));
            rasters.collect();
            render::RasterPtr r = rasters.find(p.key);
            if (!r || !r->surface) return 0u;
            std::vector<uint32_t> px = pixelsOf(r->surface.get());
            return px[px.size() / 2 + cairo_image_surface_get_width(r->surface.get()) / 2] & 0xffffffu;
        };
        EXPECT_EQ(centre(1), 0xff0000u);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        writePicture(dir / "plate.svg", "#0000ff");
        EXPECT_EQ(centre(0.9), 0x0000ffu) << "read again";
    }
    std::filesystem::remove_all(dir);
}

// Free pages go back; what is still held keeps every byte.
TEST(HeapTest, GivingBackFreePagesKeepsWhatIsHeld) {
    std::vector<std::string> blocks;
    for (int i = 0; i < 2000; ++i) blocks.emplace_back(4000 + i % 7 * 1000, static_cast<char>('a' + i % 26));
    for (size_t i = 0; i < blocks.size(); i += 2) std::string().swap(blocks[i]);
    render::giveBackFreeMemory();
    for (size_t i = 1; i < blocks.size(); i += 2) {
        ASSERT_EQ(blocks[i].size(), 4000u + i % 7 * 1000) << i;
        ASSERT_EQ(blocks[i].find_first_not_of(static_cast<char>('a' + i % 26)), std::string::npos) << i;
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A burst of big soft shapes asked at once: the workers hold no more at a time than their
// share (what they make, its scratch, what waits to be collected), however many are asked;
// what shows now still comes, one at a time past the share, and so does a job bigger than
// the share, alone.
TEST(RasterMemoryTest, TheWorkersHoldNoMoreThanTheirShareThroughABurst) {
    const size_t budget = 16u << 20;  // a share of 4 MB; as many queued as the budget holds
    struct Case {
        const char* what;
        render::Rasters::Need need;
        int asked;
        double side;  // of each soft square, before its blur
        bool pastShare;  // one job alone may pass the share
    } cases[] = {
        {"made ahead", render::Rasters::Need::Soon, 8, 600, false},
        {"shown now", render::Rasters::Need::Now, 8, 600, true},
        {"each bigger than the share", render::Rasters::Need::Soon, 2, 1100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 3);
        size_t job = 0;
        for (int i = 0; i < c.asked; ++i) {
            Shape s = radialRect({0, 0, c.side, c.side}, 0xc08040 + 0x10101u * i, 0x201008);
            s.blur = 16;
            auto content = render::Content::ofShapes({s});
            auto p = render::place(*content, Matrix{}, Rect{-160, -160, 1600, 1120});
            job = std::max(job, static_cast<size_t>(p.area.w * p.area.h * 4) +
                                    render::scratchEstimate(*content, p.m, p.area));
            rasters.request(content, p, c.need);
        }
        ASSERT_EQ(rasters.pending(), static_cast<size_t>(c.asked));
        if (!c.pastShare) {
            ASSERT_GT(3 * job, rasters.workShare()) << "three at once would pass it";
        }
        // The main thread collects now and then, as frames do.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (rasters.pending() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            rasters.collect();
        }
        rasters.collect();
        EXPECT_EQ(rasters.count(), static_cast<size_t>(c.asked)) << "every one came";
        EXPECT_LE(rasters.mostAtWork(), c.pastShare ? std::max(rasters.workShare(), job) + job : rasters.workShare());
    }
}

// What making a raster needs besides it is counted ahead: a wide blur's, at the resolution
// it is blurred at; a fill's, none.
TEST(RasterMemoryTest, TheScratchOfAJobIsCountedAhead) {
    Shape wide = radialRect({0, 0, 400, 400}, 0xc08040, 0x201008);
    wide.blur = 24;
    Shape narrow = wide;
    narrow.blur = 3;
    Shape flat = rectShape({0, 0, 400, 400}, 0xc08040);
    auto estimate = [](const Shape& s, double scale) {
        auto c = render::Content::ofShapes({s});
        auto p = render::place(*c, Matrix{scale, 0, 0, scale, 0, 0}, Rect{-160, -160, 1600, 1120});
        return std::pair{render::scratchEstimate(*c, p.m, p.area), static_cast<size_t>(p.area.w * p.area.h * 4)};
    };
    auto [none, rasterBytes] = estimate(flat, 1);
    EXPECT_EQ(none, 0u);
    auto [small, smallRaster] = estimate(narrow, 1);
    EXPECT_GE(small, smallRaster) << "blurred at full resolution: its image and a copy";
    auto [reduced, reducedRaster] = estimate(wide, 1);
    EXPECT_LE(reduced, reducedRaster) << "blurred at a quarter of the pixels or fewer";
    EXPECT_GT(reduced, 0u);
    auto [closer, closerRaster] = estimate(wide, 4);
    EXPECT_LE(closer, closerRaster / 4) << "the closer, the more it is reduced";
    (void)rasterBytes;
}

}  // namespace
}  // namespace rendertest
