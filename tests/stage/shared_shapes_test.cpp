// Graphics built from a symbol draw the shapes the symbol holds, without a copy of their own;
// code giving one of them new shapes changes that one only.

#include <algorithm>
#include <cmath>

#include "StageFixture.hpp"

namespace stagetest {
namespace {

Shape rect(Rect box, uint32_t color) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = box;
    s.fill = Paint::solid(Color::rgb(color));
    return s;
}

// A frame drawn as an outline only: its inside takes no press.
Shape outline(Rect box, double width) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = box;
    s.hasStroke = true;
    s.stroke.width = width;
    s.stroke.paint = Paint::solid(Color::rgb(0xffffff));
    return s;
}

std::vector<double> sides(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

struct SharedShapes : StageTest {
    ClipPtr root = makeRoot();

    SharedShapes() {
        Placement art;
        art.kind = Placement::Kind::Graphic;
        art.name = "art";
        art.setShapes({rect({0, 0, 40, 20}, 0x804020), outline({60, 0, 40, 40}, 4)});
        symbol("crate", 1, {art});
    }

    Graphic& artOf(Clip& crate) { return dynamic_cast<Graphic&>(*crate.childPtr("art")); }
};

TEST_F(SharedShapes, EveryGraphicBuiltFromAPlacementDrawsItsList) {
    const Placement& art = symbols.findSymbol("crate")->placements[0];
    auto a = buildInto(*root, "crate", "a");
    auto b = buildInto(*root, "crate", "b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(artOf(*a).shapeList(), art.shapeList());
    EXPECT_EQ(artOf(*b).shapeList(), art.shapeList());
    EXPECT_EQ(&artOf(*a).shapes(), &art.shapes());
}

TEST_F(SharedShapes, NewShapesForOneGraphicLeaveTheOthersAndTheSymbolAsTheyWere) {
    auto a = buildInto(*root, "crate", "a");
    auto b = buildInto(*root, "crate", "b");
    ASSERT_TRUE(a && b);
    b->setPosition(200, 0);
    Graphic& changed = artOf(*a);
    Graphic& kept = artOf(*b);
    uint64_t keptVersion = kept.version();

    // As game code would: the shapes read, one changed, the list set again.
    std::vector<Shape> shapes = changed.shapes();
    shapes[0].box = {0, 0, 10, 50};
    changed.setShapes(std::move(shapes));

    const Placement& art = symbols.findSymbol("crate")->placements[0];
    EXPECT_EQ(art.shapes()[0].box.w, 40);
    EXPECT_EQ(kept.shapes()[0].box.w, 40);
    EXPECT_EQ(kept.shapeList(), art.shapeList());
    EXPECT_EQ(kept.version(), keptVersion);
    EXPECT_EQ(changed.shapes()[0].box.h, 50);

    // Bounds and presses follow each graphic's own list.
    EXPECT_EQ(sides(changed.localBounds()), sides({0, 0, 100, 50}));
    EXPECT_EQ(sides(kept.localBounds()), sides({0, 0, 100, 40}));
    struct Case {
        const char* where;
        Point at;  // in the crate's own coordinates
        bool changedTakes, keptTakes;
    };
    const Case cases[] = {
        {"on the part both have", {5, 10}, true, true},
        {"on the part cut from one", {30, 10}, false, true},
        {"on the part grown on the other", {5, 45}, true, false},
        {"inside the outline", {80, 20}, false, false},
        {"on the outline", {61, 20}, true, true},
        {"past the outline's stroke", {103, 20}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(changed.hitTest({c.at.x, c.at.y}) != nullptr, c.changedTakes);
        EXPECT_EQ(kept.hitTest({c.at.x + 200, c.at.y}) != nullptr, c.keptTakes);
    }

    // A crate built afterwards draws the symbol's shapes, not the changed ones.
    auto c = buildInto(*root, "crate", "c");
    ASSERT_TRUE(c);
    EXPECT_EQ(artOf(*c).shapeList(), art.shapeList());
}

TEST_F(SharedShapes, AGraphicSharingAListHasTheBoundsAndHitsOfOneWithItsOwnCopy) {
    auto list = makeShapeList({rect({0, 0, 40, 20}, 0x804020), outline({60, 0, 40, 40}, 4)});
    auto shared = std::make_shared<Graphic>(list);
    auto copied = std::make_shared<Graphic>(*list);
    EXPECT_EQ(shared->shapeList(), list);
    EXPECT_NE(copied->shapeList(), list);
    EXPECT_EQ(sides(shared->localBounds()), sides({0, 0, 100, 40}));
    EXPECT_EQ(sides(copied->localBounds()), sides({0, 0, 100, 40}));
    root->addChild(shared);
    root->addChild(copied);
    copied->setPosition(0, 100);
    for (double x = -3.5; x <= 104; x += 2)  // never on an edge, where a box is open on one side
        for (double y = -3.5; y <= 44; y += 2) {
            bool inFill = x >= 0 && x <= 40 && y >= 0 && y <= 20;
            // Within half the stroke's width of the outline of {60, 0, 40, 40}.
            double outX = std::max({60 - x, 0.0, x - 100}), outY = std::max({-y, 0.0, y - 40});
            double toLine = outX > 0 || outY > 0 ? std::hypot(outX, outY) : std::min({x - 60, 100 - x, y, 40 - y});
            bool onStroke = toLine <= 2;
            EXPECT_EQ(shared->hitTest({x, y}) != nullptr, inFill || onStroke) << x << "," << y;
            EXPECT_EQ(copied->hitTest({x, y + 100}) != nullptr, inFill || onStroke) << x << "," << y;
        }
}

TEST(SharedShapeList, NoShapesIsAnEmptyListAndNoList) {
    Stage stage;
    Placement p;
    EXPECT_TRUE(p.shapes().empty());
    EXPECT_EQ(p.shapeList(), nullptr);
    p.setShapes({});
    EXPECT_EQ(p.shapeList(), nullptr);
    Graphic g(ShapeList{});
    EXPECT_TRUE(g.shapes().empty());
    EXPECT_TRUE(g.localBounds().empty());
}

}  // namespace
}  // namespace stagetest
