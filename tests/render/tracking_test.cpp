// Only what changed is repainted, and what changed is always repainted.

#include <cairo.h>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// A room: a wall over the whole stage, a few props, and one small item that moves. It
// has been on screen a while, so the unchanged parts are drawn from snapshots.
struct TrackingTest : RenderTest {
    // White, 100 pixels a side, placed at (100, 100), so (150, 150) probes its middle and shows
    // the wall's 0x20 grey once it is gone.
    ClipPtr item;
    TrackingTest() {
        // A gradient, so it is worth a snapshot; flat, so probes know its colour.
        Shape wall = rectShape({0, 0, 1280, 800}, 0);
        wall.fill.kind = Paint::Kind::Linear;
        wall.fill.to = {0, 800};
        wall.fill.stops = {{0, Color::rgb(0x202020)}, {1, Color::rgb(0x202020)}};
        addShapes(*root, {wall});
        // The props start at x = 50, 250, ... 1050 and span y 600 to 720, so (150, 650) lies on
        // the first one and (640, 400) on bare wall.
        for (int i = 0; i < 6; ++i) addSquare(*root, 50 + i * 200, 600, 120, 0x604020);
        item = addSquare(*root, 100, 100, 100, 0xffffff);
        renderer.draw(stage);
        for (int i = 0; i < 4; ++i) renderer.fullRepaint(stage);
    }

    // Writes a pixel straight into the buffer: it survives only where nothing repaints.
    void mark(int x, int y) {
        cairo_surface_t* s = renderer.surface();
        // Cairo needs a flush before its pixels are touched directly, and the mark_dirty below
        // once they have been.
        cairo_surface_flush(s);
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                                static_cast<ptrdiff_t>(y) * renderer.stride());
        // Opaque green, a colour nothing in the scenes that use marks has, so marked() can't
        // mistake a repainted pixel for it.
        row[x] = 0xff00ff00;
        cairo_surface_mark_dirty(s);
    }
    bool marked(int x, int y) const { return at(x, y) == Rgb{0, 255, 0}; }
};

TEST_F(TrackingTest, AFrameWithNothingChangedPaintsNothing) {
    // The mark backs up the figures: it would vanish if something were painted without being
    // counted.
    mark(640, 400);
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.regions, 0);
    EXPECT_EQ(s.area, 0);
    EXPECT_EQ(s.objectsDrawn, 0);
    EXPECT_TRUE(renderer.lastDamage().empty());
    EXPECT_TRUE(marked(640, 400));

    item->setX(item->x());  // setting what is already there changes nothing
    EXPECT_EQ(renderer.draw(stage).regions, 0);
}

TEST_F(TrackingTest, MovingOneClipRepaintsOnlyItsOldAndNewPlaces) {
    mark(640, 400);
    mark(150, 650);
    item->setPosition(700, 150);
    auto s = renderer.draw(stage);

    EXPECT_EQ(s.regions, 2);
    // Two places of 100 by 100 make 20000 pixels; the limit of 24200 leaves each about ten pixels
    // a side for edges.
    EXPECT_LT(s.area, 2 * 110 * 110);
    EXPECT_GE(s.area, 2 * 100 * 100);
    EXPECT_TRUE(marked(640, 400)) << "nothing between the two places was repainted";
    EXPECT_TRUE(marked(150, 650));
    EXPECT_EQ(at(150, 150), (Rgb{0x20, 0x20, 0x20})) << "the old place shows the wall again";
    EXPECT_EQ(at(750, 200), (Rgb{255, 255, 255}));
    for (const auto& r : renderer.lastDamage()) {
        // Exactly one must hold: a region joining both places, or touching neither, fails.
        bool old = r.overlaps({100, 100, 100, 100}), now = r.overlaps({700, 150, 100, 100});
        EXPECT_TRUE(old != now) << "each region covers one of the two places";
    }
    EXPECT_NEAR(item->renderCache.drawn.x, 700, 1.5);
    EXPECT_NEAR(item->renderCache.drawn.w, 100, 3);

    // A short move makes one region round both.
    item->setX(710);
    s = renderer.draw(stage);
    EXPECT_EQ(s.regions, 1);
    EXPECT_LT(s.area, 115 * 105);
}

TEST_F(TrackingTest, RemovingAChildClearsItsOldPlace) {
    mark(640, 400);
    // The fixture's own pointer keeps the clip alive, so its renderCache can still be read after
    // the removal.
    root->removeChild(item.get());
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.regions, 1);
    EXPECT_EQ(at(150, 150), (Rgb{0x20, 0x20, 0x20}));
    EXPECT_TRUE(marked(640, 400));
    EXPECT_FALSE(item->renderCache.hasDrawn);
}

TEST_F(TrackingTest, HidingAndShowingRepaintsTheObjectsPlace) {
    item->setVisible(false);
    renderer.draw(stage);
    EXPECT_EQ(at(150, 150), (Rgb{0x20, 0x20, 0x20}));
    EXPECT_FALSE(item->renderCache.hasDrawn);

    item->setVisible(true);
    renderer.draw(stage);
    EXPECT_EQ(at(150, 150), (Rgb{255, 255, 255}));
    EXPECT_TRUE(item->childAt(0)->renderCache.hasDrawn);

    // Zero alpha must count as not drawn, just like hidden, though the clip is still visible by
    // its flag.
    item->setAlpha(0);
    renderer.draw(stage);
    EXPECT_EQ(at(150, 150), (Rgb{0x20, 0x20, 0x20}));
    EXPECT_FALSE(item->renderCache.hasDrawn);
}

TEST_F(TrackingTest, ChangesDeepInsideAndNewChildrenAreRepainted) {
    auto shape = std::static_pointer_cast<Graphic>(item->childPtrAt(0));
    shape->setShapes({rectShape({0, 0, 100, 100}, 0xff0000)});
    renderer.draw(stage);
    EXPECT_EQ(at(150, 150), (Rgb{255, 0, 0}));
    settle();  // its raster made: the frame drawn directly is drawn from it once

    mark(640, 400);
    // Placed in the item's coordinates: x = 200 there is 300 on the stage, so the square spans 300
    // to 350 and the item's drawn area must reach about 350.
    auto extra = addSquare(*item, 200, 0, 50, 0x0000ff);
    auto s = renderer.draw(stage);
    EXPECT_EQ(at(320, 120), (Rgb{0, 0, 255}));
    EXPECT_LT(s.area, 60 * 60);
    EXPECT_TRUE(marked(640, 400));
    EXPECT_GE(item->renderCache.drawn.right(), 349) << "a clip's area takes in its children";

    item->setChildIndex(extra.get(), 0);  // to the back, still not covered
    renderer.draw(stage);
    EXPECT_EQ(at(320, 120), (Rgb{0, 0, 255}));
}

TEST_F(TrackingTest, ManyScatteredChangesStayAFewRegions) {
    std::vector<ClipPtr> dots;
    for (int i = 0; i < 30; ++i)
        dots.push_back(addSquare(*root, 20 + (i % 10) * 120, 300 + (i / 10) * 80, 10, 0xffffff));
    // Draws the new dots first, so that the next frame's figures hold only their move.
    renderer.draw(stage);
    for (auto& d : dots) d->setY(d->y() + 3);
    auto s = renderer.draw(stage);
    EXPECT_GE(s.regions, 1);
    EXPECT_LE(s.regions, 8);
    // After a move of 3, row 8 of a dot is row 11 from its old top, just past its old 10 pixels:
    // it is white only if the new place was painted.
    for (auto& d : dots) EXPECT_EQ(at(int(d->x()) + 5, int(d->y()) + 8), (Rgb{255, 255, 255}));
}

TEST_F(TrackingTest, ChangeInsideAGlowingClipRedrawsItsWholeGlow) {
    auto lamp = addClip(*root, 400, 300);
    auto bulb = addSquare(*lamp, 0, 0, 40, 0xffffff);
    GlowFilter glow;
    glow.color = Color::rgb(0xff0000);
    glow.blurX = glow.blurY = 20;
    // The filter sits on the parent while the child moves, so the damage has to grow from the
    // bulb's box to the lamp's glow.
    lamp->setFilters({glow});
    renderer.draw(stage);
    EXPECT_GT(at(395, 320).r, 100) << "glow left of the bulb";

    bulb->setX(200);  // the glow moves with it, beyond the bulb's own old place
    renderer.draw(stage);
    // This point is 5 pixels left of the bulb's old box, so repainting that box alone would leave
    // red here.
    EXPECT_EQ(at(395, 320), (Rgb{0x20, 0x20, 0x20}));
    EXPECT_GT(at(595, 320).r, 100);
}

TEST_F(TrackingTest, AGlowIsMadeOnceAndMovesWithItsObject) {
    GlowFilter glow;
    item->setFilters({glow});
    auto s = renderer.drawExact(stage);
    EXPECT_EQ(s.rastersBuilt, 1);
    Rgb besideBefore = at(98, 150);
    EXPECT_GT(besideBefore.r, 0x40);

    item->setPosition(500, 300);
    s = renderer.drawExact(stage);
    EXPECT_EQ(s.rastersBuilt, 0) << "a move by whole pixels reuses the glow";
    // Both probes lie 2 pixels left of the item and 50 below its top, so a reused glow gives the
    // very same colour.
    EXPECT_EQ(at(498, 350), besideBefore);
    EXPECT_EQ(at(98, 150), (Rgb{0x20, 0x20, 0x20}));

    item->setScale(1.5);
    EXPECT_EQ(renderer.drawExact(stage).rastersBuilt, 1) << "a new scale makes it again";
    std::static_pointer_cast<Graphic>(item->childPtrAt(0))->setShapes({rectShape({0, 0, 10, 10}, 0x00ff00)});
    EXPECT_EQ(renderer.drawExact(stage).rastersBuilt, 1) << "so does new content";
}

TEST_F(TrackingTest, FullRepaintPaintsEverythingOnce) {
    mark(640, 400);
    auto s = renderer.fullRepaint(stage);
    EXPECT_EQ(s.regions, 1);
    EXPECT_EQ(s.area, Stage::kWidth * Stage::kHeight);
    EXPECT_FALSE(marked(640, 400));
    // A full repaint also settles what was pending, so the next frame finds nothing to do.
    EXPECT_EQ(renderer.draw(stage).regions, 0);
}

TEST_F(TrackingTest, ANewRootRepaintsTheWholeStage) {
    auto other = std::make_shared<Clip>();
    stage.setRoot(other);
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.area, Stage::kWidth * Stage::kHeight);
    // The new root is empty, so nothing of the old room may remain.
    EXPECT_EQ(inkTotal(), 0);
}

}  // namespace
}  // namespace rendertest
