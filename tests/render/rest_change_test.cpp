// A view zoomed far in rests as one raster; what changes in it at rest (a part stepped on
// a timer) is laid over what showed, never the view laid again from its parts at the zoom's
// scale.

#include <gtest/gtest.h>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// Five stage-sized soft walls lying one over another: their rasters at the zoom's scale
// would hold many times the stage's pixels, so the view rests as one raster.
std::vector<Shape> walls() {
    std::vector<Shape> out;
    for (int i = 0; i < 5; ++i) {
        Shape s = rectShape({0, 0, 1280, 800}, 0x203040 + 0x100000 * i);
        s.fill.color.a = 0.3;
        out.push_back(s);
    }
    return out;
}

// The view, its workers driven frame by frame (nothing is made unless `work`), zoomed in.
struct ZoomedView {
    Stage stage;
    ClipPtr top = std::make_shared<Clip>();
    ClipPtr picture = std::make_shared<Clip>();
    render::Renderer r;
    explicit ZoomedView(size_t budget) : r("", render::Scene::Options{.budgetBytes = budget, .workers = 0}) {
        stage.setRoot(top);
        top->addChild(picture);
        for (const Shape& w : walls()) picture->addChild(std::make_shared<Graphic>(std::vector<Shape>{w}));
    }
    render::DrawStats frames(int n, bool work) {
        render::DrawStats sum;
        for (int f = 0; f < n; ++f) {
            stage.advanceFrames(1);
            auto s = r.draw(stage);
            sum.objectsDrawn = std::max(sum.objectsDrawn, s.objectsDrawn);
            sum.area += s.area;
            sum.layerLeavesOnCrew += s.layerLeavesOnCrew;
            sum.direct += s.direct + s.directInLayers;
            sum.approximate += s.approximate;
            r.prepare(stage, 1000);
            if (work) r.scene().rasters().makeQueued();
        }
        return sum;
    }
    void zoom(double scale, double x, double y) {
        stage.tween(picture, {{Prop::ScaleX, scale}, {Prop::ScaleY, scale}, {Prop::X, x}, {Prop::Y, y}}, 0.5);
    }
    Rgb at(const Point& p) const {
        auto* row = reinterpret_cast<const uint32_t*>(r.pixels() + static_cast<ptrdiff_t>(p.y) * r.stride());
        uint32_t v = row[static_cast<int>(p.x)];
        return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }
    // Rasters of single parts at the zoom's scale.
    int partsAt(double scale) {
        int n = 0;
        r.scene().rasters().forEach([&](const render::RasterPtr& raster) {
            if (raster->content->kind == render::Content::Kind::Shapes && std::abs(raster->m.a - scale) < 0.01) ++n;
            return true;
        });
        return n;
    }
};

// A part stepped to another look every few frames while the view rests zoomed in: each step
// shows on its first frame, laid only where the part lies, from the rasters kept for the way
// back; the exact raster comes from a worker. Stepped again before that came, the second
// step is laid over what showed all the same. So too for a part in a clip rectangle with a
// wall of its own: what the layer holds of the clip was laid out where the zoom began.
TEST(RestChangeTest, APartSteppedAtRestIsLaidOverWhatShowed) {
    struct Case {
        const char* name;
        bool workBetween;  // the workers make the exact raster between steps
        bool clipped;      // its holder shows it, and a wall, through a clip rectangle
    };
    const Case cases[] = {
        {"the exact one made between steps", true, false},
        {"stepped again before it came", false, false},
        {"in a clip, the exact one made between steps", true, true},
        {"in a clip, stepped again before it came", false, true},
    };
    const uint32_t looks[] = {0x40e040, 0xe04040, 0x4040e0, 0xe0e040};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoomedView v(64u << 20);
        auto holder = std::make_shared<Clip>();
        holder->setPosition(620, 380);
        if (c.clipped) {
            holder->setClipRect(Rect{-600, -360, 1200, 720});
            Shape wall = rectShape({-620, -380, 1280, 800}, 0x608040);
            wall.fill.color.a = 0.3;
            holder->addChild(std::make_shared<Graphic>(std::vector<Shape>{wall}));
        }
        auto part = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 24, 24}, 0xc0a060)});
        holder->addChild(part);
        v.picture->addChild(holder);
        v.frames(3, true);
        v.zoom(4, -1900, -1200);
        v.frames(40, true);
        ASSERT_EQ(v.frames(2, true).approximate, 0) << "at rest, exact";
        for (uint32_t look : looks) {
            SCOPED_TRACE(look);
            part->setShapes({rectShape({0, 0, 24, 24}, look)});
            auto first = v.frames(1, false);
            Rgb want{int(look >> 16), int((look >> 8) & 0xff), int(look & 0xff)};
            EXPECT_TRUE(v.at(part->localToStage({12, 12})).near(want, 6)) << "on its first frame";
            EXPECT_LT(first.area, 0.05 * 1280 * 800) << "laid again only where it changed";
            EXPECT_LE(first.objectsDrawn, 2) << "what showed, and one raster where it changed";
            EXPECT_EQ(first.direct, 0);
            EXPECT_EQ(v.partsAt(4), 0) << "no part made at the zoom's scale";
            v.frames(5, c.workBetween);
        }
        v.frames(3, true);
        EXPECT_EQ(v.partsAt(4), 0);
        // All of it laid again (a new background repaints all): one exact raster.
        v.r.setBackground({0.1, 0.1, 0.1, 1});
        v.r.draw(v.stage);
        v.r.setBackground({0, 0, 0, 1});
        auto s = v.r.draw(v.stage);
        EXPECT_EQ(s.objectsDrawn, 1) << "at rest, one raster again";
        EXPECT_EQ(s.approximate + s.direct, 0) << "made exactly";
    }
}

// A part taken from the view at rest, and the way out begun on the next frame, before a
// worker made the way out's picture of what the view holds now: the one made ahead of what
// it held stays, and the way out's first frame lays only where the part was over it. Nothing
// is drawn directly, at any budget the view rests in.
TEST(RestChangeTest, APartTakenJustBeforeTheWayOutIsLaidOverWhatWasMadeAhead) {
    for (size_t mb : {32, 56}) {
        SCOPED_TRACE(mb);
        ZoomedView v(mb << 20);
        auto holder = std::make_shared<Clip>();
        holder->setPosition(620, 380);
        holder->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 24, 24}, 0xc0a060)}));
        v.picture->addChild(holder);
        v.frames(3, true);
        // A faint veil over the view, drawn anew on the way in and as the part is taken: what
        // it makes takes the room of what does not show.
        auto veil = std::make_shared<Graphic>(std::vector<Shape>{});
        v.top->addChild(veil);
        auto stir = [&](uint32_t color) {
            Shape s = rectShape({0, 0, 1280, 800}, color);
            s.fill.color.a = 0.02;
            veil->setShapes({s});
        };
        v.zoom(4, -1900, -1200);
        for (int f = 0; f < 40; ++f) {
            stir(0x101010 + f);
            v.frames(1, true);
        }
        ASSERT_EQ(v.frames(20, true).approximate, 0) << "at rest, exact";
        const Point spot = holder->localToStage({12, 12});
        holder->setVisible(false);
        stir(0x202020);
        v.frames(1, false);
        v.zoom(1, 0, 0);
        auto out = v.frames(1, false);
        EXPECT_EQ(out.direct, 0);
        EXPECT_LE(out.layerLeavesOnCrew, 5) << "the walls where the part was, no more";
        EXPECT_FALSE(v.at(spot).near({0xc0, 0xa0, 0x60}, 30)) << "taken";
        EXPECT_LE(v.r.scene().rasters().bytes(), mb << 20);
    }
}

// A part taken from the view at rest, and the way out begun on the next frame, the view's
// parts where the way out ends let go meanwhile: the way out's first frame lays the part's
// place from what was laid there as it was taken, not from the walls, whether the way out
// ends where the view was zoomed in from, or past it, where the zoom in to that view began.
TEST(RestChangeTest, TheWayOutLaysAPartTakenFromWhatShowedItTaken) {
    struct Case {
        const char* name;
        bool fromAnotherView;  // zoomed in to the view from one zoomed in already
        Point part;            // where the part lies in the picture
    };
    const Case cases[] = {
        {"back where the view was zoomed in from", false, {620, 380}},
        {"past the view it was zoomed in from", true, {620, 380}},
        {"the part over the view's edge", false, {785, 380}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t budget = 32u << 20;
        ZoomedView v(budget);
        auto holder = std::make_shared<Clip>();
        holder->setPosition(c.part.x, c.part.y);
        holder->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 24, 24}, 0xc0a060)}));
        v.picture->addChild(holder);
        v.frames(3, true);
        // A faint veil drawn anew every frame: what it makes takes the room of what does not
        // show, the walls where the view was first.
        auto veil = std::make_shared<Graphic>(std::vector<Shape>{});
        v.top->addChild(veil);
        int stirs = 0;
        auto stirFor = [&](int n) {
            for (int f = 0; f < n; ++f) {
                Shape s = rectShape({0, 0, 1280, 800}, 0x101010 + ++stirs);
                s.fill.color.a = 0.02;
                veil->setShapes({s});
                v.frames(1, true);
            }
        };
        if (c.fromAnotherView) {
            v.zoom(2, -620, -380);
            stirFor(40);
        }
        v.zoom(4, -1900, -1200);
        stirFor(60);
        ASSERT_EQ(v.frames(20, true).approximate, 0) << "at rest, exact";
        const Point spot = holder->localToStage({4, 12});
        ASSERT_LT(spot.x, 1280) << "it shows";
        holder->setVisible(false);
        v.frames(1, false);
        v.zoom(1, 0, 0);
        auto out = v.frames(1, false);
        EXPECT_EQ(out.direct, 0);
        EXPECT_EQ(out.layerLeavesOnCrew, 0) << "no wall made again";
        EXPECT_FALSE(v.at(spot).near({0xc0, 0xa0, 0x60}, 30)) << "taken";
        v.frames(40, true);
        EXPECT_FALSE(v.at(holder->localToStage({12, 12})).near({0xc0, 0xa0, 0x60}, 30)) << "taken, the way out ended";
        EXPECT_LE(v.r.scene().rasters().bytes(), budget);
    }
}

// A part stepped again and again while the view rests zoomed in, the walls where the view was
// zoomed in from let go meanwhile: the first step makes what lies under the part there, and
// the next ones find it made, whether or not the exact raster came between steps, at a budget
// that trims.
TEST(RestChangeTest, APartSteppedAgainFindsWhatLiesUnderItMade) {
    struct Case {
        size_t mb;         // the budget; at the smaller one the trim at a frame's end takes
                           // what was made but not drawn first
        bool workBetween;  // the workers make the exact raster between steps
    };
    const Case cases[] = {{32, false}, {32, true}, {16, false}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workBetween ? "the exact one made between steps" : "stepped again before it came");
        SCOPED_TRACE(c.mb);
        const size_t budget = c.mb << 20;
        ZoomedView v(budget);
        auto holder = std::make_shared<Clip>();
        holder->setPosition(620, 380);
        auto part = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 24, 24}, 0xc0a060)});
        holder->addChild(part);
        v.picture->addChild(holder);
        v.frames(3, true);
        // A faint veil drawn anew every frame: what it makes takes the room of the walls where
        // the view was first.
        auto veil = std::make_shared<Graphic>(std::vector<Shape>{});
        v.top->addChild(veil);
        v.zoom(4, -1900, -1200);
        for (int f = 0; f < 60; ++f) {
            Shape s = rectShape({0, 0, 1280, 800}, 0x101010 + f);
            s.fill.color.a = 0.02;
            veil->setShapes({s});
            v.frames(1, true);
        }
        ASSERT_EQ(v.frames(20, true).approximate, 0) << "at rest, exact";
        const uint32_t looks[] = {0x40e040, 0xe04040, 0x4040e0, 0xe0e040};
        for (size_t i = 0; i < std::size(looks); ++i) {
            SCOPED_TRACE(i);
            part->setShapes({rectShape({0, 0, 24, 24}, looks[i])});
            auto first = v.frames(1, false);
            const uint32_t look = looks[i];
            const Rgb want{int(look >> 16), int((look >> 8) & 0xff), int(look & 0xff)};
            EXPECT_TRUE(v.at(part->localToStage({12, 12})).near(want, 6)) << "on its first frame";
            EXPECT_EQ(first.direct, 0);
            // Made at the scale the view was zoomed in from: the part's new look, and on the
            // first step the walls under it (the budget has no room to make them ahead).
            if (i == 0)
                ASSERT_GT(first.layerLeavesOnCrew, 1) << "the walls there were let go";
            else
                EXPECT_EQ(first.layerLeavesOnCrew, 1) << "the walls under it found made";
            v.frames(3, c.workBetween);
        }
        EXPECT_LE(v.r.scene().rasters().bytes(), budget);
    }
}

}  // namespace
}  // namespace rendertest
