// SVG pictures are loaded with group opacity on lone filled shapes turned into fill
// opacity (librsvg gives each group opacity a layer the size of the whole picture), and
// only where the two draw the same.

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "render/Content.hpp"
#include "render/Paint.hpp"
#include "render/Picture.hpp"

namespace {

// The expected texts are compared with the result character for character, so a rewrite has to
// keep quotes, line breaks and attribute order as they were and change nothing but the attribute's
// name.
TEST(PictureTest, OpacityBecomesFillOpacityOnlyWhereItDrawsTheSame) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // Where both texts are equal, the shape must be left alone. A stroke is one reason: fill
    // opacity would leave it at full strength. An existing fill opacity is another: the two
    // multiply, 0.5 by 0.5 giving 0.25, and a rename would put the same attribute on the element
    // twice. In the case of the surrounding group, the second circle comes after the group's end,
    // so the inherited stroke must be forgotten there.
    const Case cases[] = {
        {"lone dot", R"x(<circle cx="1" cy="2" r="3" fill="#fff" opacity="0.5"/>)x",
         R"x(<circle cx="1" cy="2" r="3" fill="#fff" fill-opacity="0.5"/>)x"},
        {"attributes on lines of their own", "<rect\n width='4'\n opacity='0.3'\n height='2'/>",
         "<rect\n width='4'\n fill-opacity='0.3'\n height='2'/>"},
        {"own stroke overlaps the fill", R"x(<rect width="4" height="4" stroke="#000" opacity="0.5"/>)x",
         R"x(<rect width="4" height="4" stroke="#000" opacity="0.5"/>)x"},
        {"stroke from the group around it",
         R"x(<g stroke="#000"><circle r="3" opacity="0.5"/></g><circle r="2" opacity="0.4"/>)x",
         R"x(<g stroke="#000"><circle r="3" opacity="0.5"/></g><circle r="2" fill-opacity="0.4"/>)x"},
        {"stroke turned off again inside",
         R"x(<g stroke="#000"><path d="M0 0h4v4z" stroke="none" opacity="0.5"/></g>)x",
         R"x(<g stroke="#000"><path d="M0 0h4v4z" stroke="none" fill-opacity="0.5"/></g>)x"},
        {"a group's children overlap", R"x(<g opacity="0.5"><rect width="4" height="4"/></g>)x",
         R"x(<g opacity="0.5"><rect width="4" height="4"/></g>)x"},
        {"filtered", R"x(<ellipse rx="4" ry="2" opacity="0.35" filter="url(#b)"/>)x",
         R"x(<ellipse rx="4" ry="2" opacity="0.35" filter="url(#b)"/>)x"},
        {"fill opacity already set", R"x(<rect width="4" height="4" fill-opacity="0.5" opacity="0.5"/>)x",
         R"x(<rect width="4" height="4" fill-opacity="0.5" opacity="0.5"/>)x"},
        {"styled by a sheet", R"x(<style>.a{stroke:red}</style><rect class="a" opacity="0.5"/>)x",
         R"x(<style>.a{stroke:red}</style><rect class="a" opacity="0.5"/>)x"},
        {"not a shape", R"x(<use href="#a" opacity="0.5"/><line x2="4" opacity="0.5"/>)x",
         R"x(<use href="#a" opacity="0.5"/><line x2="4" opacity="0.5"/>)x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render::cheapOpacity(c.in), c.out) << c.name;
    }
}

TEST(PictureTest, FaintShapesDrawAsFaintAsBefore) {
    auto dir = std::filesystem::temp_directory_path() / ("picture_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        FILE* f = std::fopen((dir / "dots.svg").c_str(), "w");
        ASSERT_TRUE(f);
        // The stroke, 4 wide and centred on the edge at x = 12, covers 10 to 14, while the fill
        // starts at 12, so pixel 12 has both. Faded separately they would add up to 0.75 there, an
        // alpha near 191; faded as a group they stay at half.
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
            "<rect width='10' height='10' fill='#ffffff' opacity='0.5'/>"
            "<g stroke='#000000' stroke-width='4'><rect x='12' y='2' width='6' height='6' fill='#ffffff' "
            "opacity='0.5'/></g></svg>",
            f);
        // Closing writes out what is still buffered, so it has to come before the picture is
        // loaded.
        std::fclose(f);
    }
    render::PictureLibrary pictures(dir.string());
    // Drawn at its own size, one unit of the picture is one pixel, so the points checked below are
    // picture coordinates.
    auto img = pictures.render("dots.svg", 20, 10);
    ASSERT_TRUE(img);
    auto alphaAt = [&](int x, int y) {
        // The stride is in bytes and may include padding, so the row is found before the cast to
        // 32-bit pixels.
        const unsigned char* row = cairo_image_surface_get_data(img.get()) +
                                   static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(img.get());
        return int(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    // Half of 255 is 127.5; the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(alphaAt(5, 5), 128, 2);
    // Stroke over fill as one group at half: no darker where the two overlap.
    EXPECT_NEAR(alphaAt(12, 5), 128, 2);
    std::filesystem::remove_all(dir);
}

// A small picture is kept by the painter for the next raster; a screen-sized one is drawn
// again each time. Either way, and from several workers at once, it looks the same.
TEST(PictureTest, PicturesDrawTheSameKeptOrNotAndFromSeveralThreads) {
    auto dir = std::filesystem::temp_directory_path() / ("picture_test_same_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        FILE* f = std::fopen((dir / "glade.svg").c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<rect width='10' height='10' fill='#00ff00'/>"
            "<g opacity='0.5'><circle cx='5' cy='5' r='3' fill='#0000ff'/><rect width='2' height='2'/></g></svg>",
            f);
        std::fclose(f);
    }
    for (double side : {60.0, 900.0}) {
        SCOPED_TRACE(side);
        stage::Shape glade;
        glade.kind = stage::Shape::Kind::Picture;
        glade.file = "glade.svg";
        glade.box = {0, 0, side, side};
        auto content = render::Content::ofShapes({glade});
        stage::Rect area{0, 0, side, side};
        // Flushing finishes pending drawing before the pixels are read. The bytes are copied, row
        // padding included, because the surfaces passed in are temporaries.
        auto bytesOf = [&](const render::SurfacePtr& s) {
            cairo_surface_flush(s.get());
            const unsigned char* d = cairo_image_surface_get_data(s.get());
            return std::string(reinterpret_cast<const char*>(d),
                               static_cast<size_t>(cairo_image_surface_get_stride(s.get())) *
                                   cairo_image_surface_get_height(s.get()));
        };
        render::Painter painter(dir.string());
        std::string first = bytesOf(painter.rasterize(*content, stage::Matrix{}, area));
        // It has to be the same painter as above: a new one would have nothing kept to draw from.
        EXPECT_EQ(bytesOf(painter.rasterize(*content, stage::Matrix{}, area)), first);
        const uint32_t* px = reinterpret_cast<const uint32_t*>(first.data());
        // Pixels in a row, padding included, provided the raster is as many rows high as the side:
        // 14400 bytes at side 60 give 60.
        size_t row = first.size() / 4 / static_cast<size_t>(side);
        auto at = [&](double fx, double fy) { return px[size_t(fy * side) * row + size_t(fx * side)] & 0xffffff; };
        // This point is at 9.5 of the picture's 10 units, past the circle's edge at 8.
        EXPECT_EQ(at(0.95, 0.5), 0x00ff00u) << "the picture fills its box";
        EXPECT_NE(at(0.5, 0.5), 0x00ff00u) << "with its faded circle";

        // Sized before the threads start, so their references stay valid and each thread writes a
        // string of its own without a lock.
        std::vector<std::string> made(3);
        std::vector<std::thread> workers;
        for (auto& m : made)
            workers.emplace_back([&] {
                // A painter for each thread; what they share is the content and the directory.
                render::Painter own(dir.string());
                m = bytesOf(own.rasterize(*content, stage::Matrix{}, area));
            });
        // The results may be read only after the joins, and destroying a thread not yet joined
        // would end the program.
        for (auto& w : workers) w.join();
        for (const auto& m : made) EXPECT_EQ(m, first);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
