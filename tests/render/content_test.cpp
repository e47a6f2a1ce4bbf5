// Content drawn from a graphic's shapes holds the graphic's own list: no copy, and the
// same hash, ink and pixels as content made from a copy of the shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.hpp"
#include "render/Content.hpp"

namespace rendertest {
namespace {

std::vector<uint32_t> drawn(const render::Content& c) {
    render::Painter painter("");
    render::SurfacePtr s = painter.rasterize(c, Matrix{}, Rect{0, 0, 160, 120});
    return s ? pixelsOf(s.get()) : std::vector<uint32_t>{};
}

bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(ContentTest, SharedShapesDrawHashAndBoundAsACopy) {
    Shape ring;
    ring.kind = Shape::Kind::Ellipse;
    ring.box = {60, 20, 50, 40};
    ring.fill = Paint{};
    ring.hasStroke = true;
    ring.stroke.paint = Paint::solid(Color::rgb(0x204080));
    ring.stroke.width = 6;
    struct Case {
        const char* name;
        std::vector<Shape> shapes;
    } cases[] = {
        {"one rectangle", {rectShape({10, 10, 40, 30}, 0xc08040)}},
        {"a rectangle under a stroked ring", {rectShape({0, 0, 160, 120}, 0x102030), ring}},
        {"a soft shadow and a gradient", {softShadow({20, 30, 80, 50}, 6, 0.6, 8), radialRect({90, 40, 60, 60}, 0xffcc00, 0x402000)}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::ShapeList list = stage::makeShapeList(c.shapes);
        auto shared = render::Content::ofShapes(list);
        auto copied = render::Content::ofShapes(std::vector<Shape>(c.shapes));
        EXPECT_EQ(shared->shapes.list().get(), list.get()) << "the list itself, not a copy";
        EXPECT_EQ(shared->hash, copied->hash);
        EXPECT_TRUE(sameRect(shared->ink, copied->ink));
        ASSERT_EQ(shared->shapes.size(), c.shapes.size());
        EXPECT_EQ(shared->shapes.empty(), c.shapes.empty());
        for (size_t i = 0; i < c.shapes.size(); ++i) EXPECT_EQ(shared->shapes[i].kind, c.shapes[i].kind);
        EXPECT_EQ(drawn(*shared), drawn(*copied));
        EXPECT_EQ(render::Content::ofShapes(list)->hash, shared->hash) << "the same list hashes the same again";
    }
}

// The hash reads the shapes through the shared list: other shapes, another hash; no shapes,
// the hash of an empty list, nothing to draw.
TEST(ContentTest, TheHashFollowsTheShapesShared) {
    auto a = render::Content::ofShapes(stage::makeShapeList({rectShape({10, 10, 40, 30}, 0xc08040)}));
    auto b = render::Content::ofShapes(stage::makeShapeList({rectShape({10, 10, 40, 30}, 0xc08041)}));
    auto c = render::Content::ofShapes(stage::makeShapeList({rectShape({10, 11, 40, 30}, 0xc08040)}));
    EXPECT_NE(a->hash, b->hash);
    EXPECT_NE(a->hash, c->hash);
    auto none = render::Content::ofShapes(stage::ShapeList{});
    EXPECT_EQ(none->hash, render::Content::ofShapes(std::vector<Shape>{})->hash);
    EXPECT_TRUE(none->shapes.empty());
    EXPECT_TRUE(none->ink.empty());
    EXPECT_TRUE(render::deviceArea(*none, Matrix{}).empty());
}

}  // namespace
}  // namespace rendertest
