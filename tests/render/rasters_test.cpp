// Rasters are kept by what they show, not by the object showing it: a room built again,
// or a screen read ahead from its symbols, is laid from rasters on its first frame.

#include "RenderFixture.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

// Square contents, each of a colour of its own: no two hash alike.
struct Squares {
    int n = 0;
    render::ContentPtr operator()(double side) {
        return render::Content::ofShapes({rectShape({0, 0, side, side}, 0x102030u + 0x010101u * ++n)});
    }
};

// A screen symbol with a room-sized wall; tests add what stands on it.
SymbolDef wallScreen() {
    SymbolDef screen;
    screen.name = "screen";
    Placement wall;
    wall.kind = Placement::Kind::Graphic;
    wall.setShapes({radialRect({0, 0, 1280, 800}, 0x604050, 0x181014)});
    screen.placements.push_back(wall);
    return screen;
}

// A room: a wall, a few props with soft shadows, a label.
ClipPtr buildRoom(RenderTest& t) {
    auto room = t.addClip(*t.root);
    t.addShapes(*room, {radialRect({0, 0, 1280, 800}, 0x405060, 0x101418)});
    for (int i = 0; i < 5; ++i) {
        auto prop = t.addClip(*room, 100 + i * 220.5, 300.25);
        t.addShapes(*prop, {softShadow({-10, 120, 160, 30}, 10, 0.6, 8), radialRect({0, 0, 140, 140}, 0xc08040, 0x402010)});
    }
    auto label = std::make_shared<TextField>("Cellar", TextStyle{}, Rect{500, 40, 280, 50});
    room->addChild(label);
    return room;
}

TEST_F(RenderTest, ARoomBuiltAgainIsLaidFromTheRastersOfTheFirst) {
    auto room = buildRoom(*this);
    settle();
    root->removeChild(room.get());
    settle();
    buildRoom(*this);
    auto s = renderer.draw(stage);
    EXPECT_GT(s.objectsDrawn, 6);
    EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0);
    EXPECT_EQ(pixelsOffFromFresh(16), 0);
}

TEST_F(RenderTest, AScreenReadAheadFromItsSymbolsIsLaidFromRastersOnItsFirstFrame) {
    Symbols symbols;
    SymbolDef prop;
    prop.name = "prop";
    Placement shape;
    shape.kind = Placement::Kind::Graphic;
    shape.setShapes({softShadow({-10, 120, 160, 30}, 10, 0.6, 8), radialRect({0, 0, 140, 140}, 0x80c040, 0x204010)});
    prop.placements.push_back(shape);
    symbols.defs["prop"] = prop;
    SymbolDef screen = wallScreen();
    for (int i = 0; i < 3; ++i) {
        Placement p;
        p.kind = Placement::Kind::Instance;
        p.symbol = "prop";
        p.name = "prop" + std::to_string(i + 1);  // props the game finds: each a leaf of its own
        p.transform.x = 200 + i * 300;
        p.transform.y = 250;
        screen.placements.push_back(p);
    }
    symbols.defs["screen"] = screen;
    stage.setSymbols(&symbols);

    ASSERT_TRUE(readAheadOn(renderer, symbols.defs["screen"], &symbols));
    root->addChild(stage.build("screen"));
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.objectsDrawn, 4);
    EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0);
    EXPECT_EQ(pixelsOffFromFresh(16), 0);
}

// Made ahead while the budget is full: what has not shown for a while makes room, and what
// found no room is asked for again once there is some.
TEST(RasterBudgetTest, WhatIsMadeAheadFindsRoomOnceTheOldRastersRest) {
    Symbols symbols;
    symbols.defs["screen"] = wallScreen();
    const auto& wall = symbols.defs["screen"].placements.front();

    Stage stage;
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);
    stage.setSymbols(&symbols);
    render::Scene::Options o;
    o.budgetBytes = 9u << 20;  // two 1000 x 1000 rasters and a little
    render::Renderer renderer("", o);
    // The budget taken by what shows now.
    std::vector<std::shared_ptr<Graphic>> old;
    for (int i = 0; i < 2; ++i) {
        old.push_back(std::make_shared<Graphic>(
            std::vector<Shape>{radialRect({0, 0, 1000, 1000}, 0x200000u * (i + 1), 0x000010)}));
        root->addChild(old.back());
    }
    renderer.drawExact(stage);
    auto mark = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 10, 10}, 0xffffff)});
    root->addChild(mark);

    auto idle = [&] {
        renderer.prepare(stage, 1000);
        ASSERT_TRUE(renderer.waitIdle(10000));
        renderer.prepare(stage, 1000);
    };
    renderer.readAhead(symbols.defs["screen"], &symbols);
    idle();
    EXPECT_EQ(renderer.scene().rasters().whyMissing(render::Content::ofShapes(wall.shapes())->hash),
              render::Rasters::Miss::Queued)
        << "asked, but no room while the old ones show";

    // The old ones hidden, frames go by with something else moving.
    for (auto& g : old) g->setVisible(false);
    for (int f = 0; f < 200; ++f) {
        mark->setX(f % 100);
        stage.advanceFrames(1);
        renderer.draw(stage);
        renderer.prepare(stage, 1);
    }
    idle();
    for (auto& g : old) root->removeChild(g.get());
    root->addChild(stage.build("screen"));
    auto s = renderer.draw(stage);
    EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0) << "the screen's wall was made ahead";
    EXPECT_LE(renderer.scene().rasters().bytes(), o.budgetBytes);
}

// What waits for a worker never holds more than the budget (a raster bigger than all of it
// still waits alone), so that a burst of asks cannot pile up pixels.
TEST(RasterBudgetTest, NoMoreIsQueuedThanTheBudgetHolds) {
    const size_t budget = 4u << 20;
    struct Case {
        const char* name;
        double side;    // of each square asked for
        int asked;
        size_t queued;  // how many wait
    };
    const Case cases[] = {
        {"small ones, all of them", 100, 10, 10},
        {"about a megabyte each, as many as fit", 500, 10, 4},
        {"one bigger than the budget, alone", 1200, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        render::Rasters rasters("", budget, 0);  // no worker: what is asked stays queued
        for (int i = 0; i < c.asked; ++i) {
            auto content = render::Content::ofShapes({rectShape({0, 0, c.side, c.side}, 0x100000u * (i + 1))});
            rasters.request(content, render::place(*content, Matrix{}, Rect{-160, -160, 1600, 1120}),
                            render::Rasters::Need::Now);
        }
        EXPECT_EQ(rasters.pending(), c.queued);
        if (c.queued > 1) {
            EXPECT_LE(rasters.pendingBytes(), budget);
        }
    }
}

// A raster asked of the workers and then made on the frame's own threads (or made now)
// is not made a second time: the job no worker took yet goes, and with it what it would
// hold. Another raster asked stays queued.
TEST(RasterQueueTest, ARasterMadeInTheFrameIsNotMadeAgainByTheWorkers) {
    enum class How { Now, Adopted };
    struct Case {
        const char* name;
        render::Rasters::Need need;
        How how;
    } cases[] = {
        {"asked ahead, made now", render::Rasters::Need::Ahead, How::Now},
        {"asked soon, made now", render::Rasters::Need::Soon, How::Now},
        {"asked now, laid on the crew", render::Rasters::Need::Now, How::Adopted},
        {"asked ahead, laid on the crew", render::Rasters::Need::Ahead, How::Adopted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        render::Rasters rasters("", 64u << 20, 0);  // no worker: what is asked stays queued
        auto wall = render::Content::ofShapes({rectShape({0, 0, 300, 200}, 0x406080)});
        auto door = render::Content::ofShapes({rectShape({0, 0, 100, 200}, 0x804020)});
        const Rect view{0, 0, 1280, 800};
        auto wallAt = render::place(*wall, Matrix{}, view), doorAt = render::place(*door, Matrix{}, view);
        rasters.request(door, doorAt, c.need);
        const size_t doorBytes = rasters.pendingBytes();
        rasters.request(wall, wallAt, c.need);
        ASSERT_EQ(rasters.pending(), 2u);
        ASSERT_GT(rasters.pendingBytes(), doorBytes);
        render::RasterPtr made =
            c.how == How::Now
                ? rasters.makeNow(wall, wallAt)
                : rasters.adopt(wall, wallAt.m, wallAt.area, wallAt.key,
                                render::Painter("").rasterize(*wall, wallAt.m, wallAt.area));
        ASSERT_TRUE(made && made->surface);
        EXPECT_FALSE(rasters.waiting(wallAt.key));
        EXPECT_TRUE(rasters.waiting(doorAt.key));
        EXPECT_EQ(rasters.pending(), 1u);
        EXPECT_EQ(rasters.pendingBytes(), doorBytes);
        rasters.makeQueued();
        rasters.collect();
        EXPECT_EQ(rasters.find(wallAt.key), made) << "the one made in the frame stays";
        EXPECT_TRUE(rasters.find(doorAt.key));
        EXPECT_EQ(rasters.pending(), 0u);
    }
}

TEST(RasterBudgetTest, TheLeastRecentlyUsedGoPastTheBudget) {
    Stage stage;
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);
    render::Scene::Options o;
    o.budgetBytes = 4u << 20;  // about four 500 x 500 rasters
    render::Renderer renderer("", o);
    std::vector<std::shared_ptr<Graphic>> big;
    for (int i = 0; i < 12; ++i) {
        auto g = std::make_shared<Graphic>(std::vector<Shape>{radialRect({0, 0, 500, 500}, 0x100000u * i, 0x000010)});
        g->setVisible(false);
        root->addChild(g);
        big.push_back(g);
    }
    for (auto& g : big) {
        g->setVisible(true);
        renderer.drawExact(stage);
        g->setVisible(false);
        EXPECT_LE(renderer.scene().rasters().bytes(), o.budgetBytes + (1u << 20));
    }
    big.front()->setVisible(true);
    EXPECT_EQ(renderer.drawExact(stage).rastersBuilt, 1) << "the first one went long ago";
    big.back()->setVisible(false);
}

// What has not shown for a while is counted up to two frames at once: the later count
// bounds the earlier one's for the frames up to it.
TEST(RasterBudgetTest, RastersLastDrawnBeforeAFrameAreCountedUpToALaterOneToo) {
    render::Rasters rasters("", 64u << 20, 0);
    std::vector<render::RasterPtr> made;
    for (int i = 0; i < 4; ++i) {
        auto c = render::Content::ofShapes({rectShape({0, 0, 10.0 + 10 * i, 10}, 0x203040)});
        made.push_back(rasters.makeNow(c, render::place(*c, Matrix{}, {0, 0, 1280, 800})));
        rasters.touch(made.back(), 10 + 10 * static_cast<uint64_t>(i));  // drawn last at 10, 20, 30, 40
    }
    auto c = made[3]->content;
    rasters.requestSpare(c, render::place(*c, Matrix{}, {0, 0, 1280, 800}), 1);  // the one of 40 kept apart
    const size_t b0 = made[0]->bytes, b1 = made[1]->bytes, b2 = made[2]->bytes;
    struct Case {
        uint64_t frame, until;
        size_t before, upTo;
    };
    const Case cases[] = {
        {5, 5, 0, 0},       {11, 11, b0, b0},           {15, 25, b0, b0 + b1},
        {21, 35, b0 + b1, b0 + b1 + b2}, {31, 100, b0 + b1 + b2, b0 + b1 + b2},  // the spare never counts
        {25, 15, b0 + b1, b0},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "before " << t.frame << ", up to " << t.until);
        size_t upTo = 0;
        EXPECT_EQ(rasters.bytesUsedBefore(t.frame, t.until, upTo), t.before);
        EXPECT_EQ(upTo, t.upTo);
        EXPECT_EQ(rasters.bytesUsedBefore(t.frame), t.before);
    }
}


// Before a frame makes many rasters at once (a new screen's), what other screens left goes
// first, so that their buffers are given back before the new ones are taken; what the
// frame draws stays, and with room enough nothing goes.
TEST(RasterBudgetTest, RoomIsMadeBeforeAFrameMakesMuchAtOnce) {
    struct Case {
        const char* what;
        int leftBehind;      // 400 x 400 squares drawn at frame 10
        int shownNow;        // 400 x 400 squares drawn at frame 100
        double comingSides;  // the side of the square about to be made
        int staysAtLeast, staysAtMost;  // of those left behind
    } cases[] = {
        {"room enough: nothing goes", 4, 2, 300, 4, 4},
        {"what is coming would pass the budget: the screen left behind makes room", 20, 2, 1000, 1, 15},
        {"more coming than the budget: all left behind go, what shows stays", 20, 3, 2000, 0, 0},
    };
    const size_t budget = 16u << 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 0);
        const Rect limit{-160, -160, 1600, 1120};
        Squares square;
        auto make = [&](int count, uint64_t frame) {
            std::vector<uint64_t> keys;
            for (int i = 0; i < count; ++i) {
                auto s = square(400);
                auto r = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
                rasters.touch(r, frame);
                keys.push_back(r->key);
            }
            return keys;
        };
        const std::vector<uint64_t> behind = make(c.leftBehind, 10), shown = make(c.shownNow, 100);
        ASSERT_LE(rasters.bytes(), budget);
        const size_t coming = static_cast<size_t>(c.comingSides * c.comingSides * 4);
        rasters.makeRoom(coming, 100);
        for (uint64_t k : shown) EXPECT_TRUE(rasters.find(k)) << "what the frame draws stays";
        const auto stays = std::count_if(behind.begin(), behind.end(), [&](uint64_t k) { return rasters.find(k) != nullptr; });
        EXPECT_GE(stays, c.staysAtLeast);
        EXPECT_LE(stays, c.staysAtMost);
        if (stays < c.leftBehind && coming <= budget / 10 * 9) {
            EXPECT_LE(rasters.bytes() + coming, budget);
        }
    }
}
// Room made before much comes at once gives memory back now: what the frame before still
// holds (its list, until this frame's replaces it) stays kept, as letting it go would give
// nothing back, and so does what was made ahead and not shown yet, there for what shows
// next. What the workers made that nobody collected yet counts with what comes, and the
// frame's trim counts it too.
TEST(RasterBudgetTest, RoomMadeGoesToWhatOtherScreensLeftAndTrimmingCountsWhatTheWorkersMade) {
    struct Case {
        const char* what;
        int heldBehind;    // 400 x 400 squares drawn at frame 5, still held elsewhere
        int aheadBehind;   // the same made ahead at frame 5, not shown yet
        int freeBehind;    // the same drawn at frame 90, held by nothing else
        int uncollected;   // the same made by the workers, not collected yet
        size_t coming;     // about to be made (0: the frame's trim instead)
        int freeStayAtMost;
    } cases[] = {
        {"the oldest are held elsewhere: those nothing holds go instead", 6, 0, 10, 0, 8u << 20, 4},
        {"the oldest were made ahead: those shown before go instead", 0, 6, 10, 0, 8u << 20, 4},
        {"room made counts what the workers made", 0, 0, 16, 6, 5u << 19, 13},
        {"the trimming counts what the workers made", 0, 0, 20, 6, 0, 17},
        {"room enough with what the workers made: nothing goes", 0, 0, 16, 6, 0, 16},
    };
    const size_t budget = 16u << 20;
    const Rect limit{-160, -160, 1600, 1120};
    const size_t square = render::areaBytes(render::place(*Squares()(400), Matrix{}, limit).area);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 0);
        Squares squares;
        std::vector<render::RasterPtr> held;
        std::vector<uint64_t> ahead, free;
        auto make = [&](uint64_t frame, bool shown) {
            auto s = squares(400);
            rasters.trim(frame);
            auto r = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
            if (shown) rasters.touch(r, frame);
            return r;
        };
        for (int i = 0; i < c.heldBehind; ++i) held.push_back(make(5, true));
        for (int i = 0; i < c.aheadBehind; ++i) ahead.push_back(make(5, false)->key);
        for (int i = 0; i < c.freeBehind; ++i) free.push_back(make(90, true)->key);
        for (int i = 0; i < c.uncollected; ++i) {
            auto s = squares(400);
            rasters.request(s, render::place(*s, Matrix{}, limit), render::Rasters::Need::Now);
        }
        rasters.makeQueued();
        ASSERT_EQ(rasters.atWork(), c.uncollected * square);
        ASSERT_LE(rasters.bytes(), budget);
        if (c.coming > 0)
            rasters.makeRoom(c.coming, 100);
        else
            rasters.trim(100);
        for (const auto& r : held) EXPECT_TRUE(rasters.find(r->key)) << "held by the frame before: stays";
        for (uint64_t k : ahead) EXPECT_TRUE(rasters.find(k)) << "made ahead: stays";
        const auto stays = std::count_if(free.begin(), free.end(), [&](uint64_t k) { return rasters.find(k) != nullptr; });
        EXPECT_LE(stays, c.freeStayAtMost);
        EXPECT_GT(stays, 0) << "no more goes than makes room";
        EXPECT_LE(rasters.bytes() + rasters.atWork() + c.coming, budget);
    }
}

// A job is counted as holding its raster and its scratch; a picture too big to keep at hand
// also holds librsvg's layers of its size while it draws, up to several at once.
TEST(RasterBudgetTest, AScreensPictureCountsTheLayersItIsDrawnThrough) {
    auto picture = [](Rect box) {
        Shape s;
        s.kind = Shape::Kind::Picture;
        s.file = "pictures/shell-dawn.svg";
        s.box = box;
        return render::Content::ofShapes({s});
    };
    const render::ContentPtr screen = picture({0, 0, 1280, 800});
    struct Case {
        const char* what;
        render::ContentPtr content;
        double atLeast, below;  // times the raster's own bytes
    } cases[] = {
        {"a screen's picture", screen, 5, 7},
        {"a screen's picture inside a glow", render::Content::ofFiltered({{render::Item::Op::Leaf, screen, Matrix{}, {}, 1}}, {}), 5, 9},
        {"a picture small enough to keep at hand", picture({0, 0, 300, 300}), 1, 3},
        {"plain shapes as big", render::Content::ofShapes({rectShape({0, 0, 1280, 800}, 0x405060)}), 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const render::Placing p = render::place(*c.content, Matrix{}, Rect{-160, -160, 1600, 1120});
        const double times = double(render::Rasters::jobBytes(*c.content, p)) / double(render::areaBytes(p.area));
        EXPECT_GE(times, c.atLeast);
        EXPECT_LT(times, c.below);
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A spare is what a screen shows before its exact rasters come back: a backdrop picture
// needs one as much as drawn art does, or its screen comes back drawn directly.
TEST(RasterSpareTest, BackdropsGetSparesAndSmallPicturesNone) {
    auto picture = [](Rect box) {
        Shape s;
        s.kind = Shape::Kind::Picture;
        s.file = "backdrop.svg";
        s.box = box;
        return s;
    };
    struct Case {
        const char* what;
        Shape shape;
        bool spare;  // a key at all
        bool exact;  // kept as it shows, not shrunk
    } cases[] = {
        {"a stage-sized picture", picture({0, 0, 1280, 800}), true, false},
        {"a quarter-stage picture", picture({0, 0, 640, 400}), true, false},
        {"a small picture", picture({100, 100, 300, 200}), false, false},
        {"stage-sized art", radialRect({0, 0, 1280, 800}, 0x604050, 0x181014), true, false},
        {"small art", rectShape({10, 10, 60, 40}, 0xc08040), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto content = render::Content::ofShapes({c.shape});
        render::Placing spare = render::placeSpare(*content, Matrix{});
        EXPECT_EQ(spare.key != 0, c.spare);
        if (!spare.key) continue;
        render::Placing exact = render::place(*content, Matrix{}, {0, 0, 1280, 800});
        EXPECT_EQ(spare.key == exact.key, c.exact);
        if (!c.exact) {
            EXPECT_LE(spare.area.w * spare.area.h, exact.area.w * exact.area.h / 32);
        }
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A renderer whose workers are driven from the test: after each frame's idle time all that
// was asked is made, and it joins on the next frame, as the fastest workers would have it.
struct DrivenTest : RenderTest {
    render::Renderer driven;
    explicit DrivenTest(size_t budget = 27u << 20)
        : driven("", render::Scene::Options{.budgetBytes = budget, .workers = 0}) {}

    void frames(int n) {
        for (int f = 0; f < n; ++f) {
            stage.advanceFrames(1);
            driven.draw(stage);
            driven.prepare(stage, 1000);
            driven.scene().rasters().makeQueued();
        }
    }
    void zoomTo(const ClipPtr& clip, double scale, double x, double y) {
        stage.tween(clip, {{Prop::ScaleX, scale}, {Prop::ScaleY, scale}, {Prop::X, x}, {Prop::Y, y}}, 0.5);
        while (stage.tweens().anyOn(clip.get())) frames(1);
        frames(30);
    }
    render::Rasters& rasters() { return driven.scene().rasters(); }
};

// A picture of a wall and props, zoomed into one view and then another: at rest in a view,
// what it shows, its overview and what stands in are kept, not the first view's rasters of
// the same parts, which go as the budget wants.
TEST_F(DrivenTest, AViewAtRestKeepsItsOverviewNotTheScalesOfAViewBefore) {
    auto picture = addClip(*root);
    addShapes(*picture, {radialRect({0, 0, 1280, 800}, 0x405060, 0x101418)});
    std::vector<render::ContentPtr> props;
    for (int i = 0; i < 8; ++i) {
        auto prop = addClip(*picture, 120 + (i % 4) * 280.0, 150 + (i / 4) * 330.0);
        props.push_back(render::Content::ofShapes({radialRect({0, 0, 150, 150}, 0xc08040 + 0x1010 * i, 0x402010)}));
        addShapes(*prop, props.back()->shapes.all());
    }
    frames(5);
    zoomTo(picture, 2, -640, -400);  // the first view
    auto scaleOf = [](const render::Raster& r) { return std::sqrt(std::abs(r.m.a * r.m.d - r.m.b * r.m.c)); };
    auto propsAt = [&](double scale) {
        int n = 0;
        rasters().forEach([&](const render::RasterPtr& r) {
            for (const auto& p : props)
                if (r->content->hash == p->hash && std::abs(scaleOf(*r) - scale) < 1e-6) ++n;
            return true;
        });
        return n;
    };
    ASSERT_GT(propsAt(2), 0) << "the first view showed its props at its scale";
    zoomTo(picture, 1, 0, 0);
    zoomTo(picture, 3, -1600, -1200);
    EXPECT_EQ(propsAt(2), 0) << "the first view's props went";
    EXPECT_GT(propsAt(3), 0);
    EXPECT_GE(propsAt(1), propsAt(3)) << "those it shows keep their overview's";
    EXPECT_LE(rasters().bytes(), rasters().budget());
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A burst of big rasters that a frame shows (a close view coming in) passes the budget with
// the spares: the spares of screens not shown give way, the lowest ranked first, and come
// back once there is room; what the frame shows, and what it keeps for its way back, stays.
TEST(RasterBudgetTest, ABurstOfWhatShowsTakesTheRoomOfTheSpares) {
    const size_t budget = 4u << 20;
    struct Case {
        const char* what;
        std::vector<double> shownSides;  // squares the frame shows
        int sparesLeft;                  // of four, the highest ranked
        int sparesBack;                  // once the burst's rasters may go
    } cases[] = {
        {"all of it fits", {500, 500}, 4, 4},
        {"the spares pass the budget", {500, 500, 500, 400}, 2, 2},  // within it again: no room made
        {"what shows alone passes it", {500, 500, 500, 500, 500}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 0);
        const Rect limit{-160, -160, 1600, 1120};
        Squares square;
        std::vector<uint64_t> spares;
        for (int i = 0; i < 4; ++i) {
            auto s = square(180);
            auto p = render::place(*s, Matrix{}, limit);
            rasters.requestSpare(s, p, static_cast<uint64_t>(10 + i));  // the last ranks highest
            spares.push_back(p.key);
        }
        rasters.makeQueued();
        rasters.collect();
        ASSERT_EQ(rasters.spareBytes(), 4 * rasters.find(spares[0])->bytes);

        const uint64_t frame = 50;
        std::vector<uint64_t> shown;
        for (double side : c.shownSides) {
            auto s = square(side);
            auto r = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
            rasters.touch(r, frame);
            shown.push_back(r->key);
        }
        auto heldContent = square(200);  // kept for the way back, not shown
        auto held = rasters.makeNow(heldContent, render::place(*heldContent, Matrix{}, limit));
        rasters.touch(held, frame);
        std::sort(shown.begin(), shown.end());
        rasters.trim(frame, shown);

        for (uint64_t k : shown) EXPECT_TRUE(rasters.find(k)) << "what shows stays";
        EXPECT_TRUE(rasters.find(held->key)) << "what is kept for the way back stays";
        int left = 0;
        for (size_t i = 0; i < spares.size(); ++i)
            if (rasters.find(spares[i])) {
                ++left;
                EXPECT_GE(i, spares.size() - static_cast<size_t>(c.sparesLeft)) << "a low ranked spare stayed";
            }
        EXPECT_EQ(left, c.sparesLeft);
        if (c.sparesLeft > 0) {
            EXPECT_LE(rasters.bytes(), budget);
        }

        // Frames later nothing of the burst shows: past the budget its rasters go, and the
        // spares that gave way are asked for again where that makes room, and come back.
        rasters.trim(frame + 200);
        rasters.askLostSpares();
        rasters.makeQueued();
        rasters.collect();
        int back = 0;
        for (uint64_t k : spares) back += rasters.find(k) && rasters.isSpare(k);
        EXPECT_EQ(back, c.sparesBack);
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// Past the budget the trimming weighs how long a raster has not shown by its size: a big
// one a view left behind goes before the small ones of what animates around it, and one
// made ahead, not shown yet, goes by its age alone, as a small one would.
TEST(RasterBudgetTest, PastTheBudgetTheBigOnesNotShownGoFirst) {
    struct Kept {
        double side;   // a square
        uint64_t at;   // the frame it was drawn, or made ahead
        bool drawn;
        int copies = 1;
    };
    struct Case {
        const char* what;
        std::vector<Kept> kept;  // in the order of their frames, before frame 100
        double shownSide;        // what frame 100 draws
        std::vector<bool> stays;  // of each entry of `kept`
    } cases[] = {
        {"a big one left behind goes before the small ones shown before it",
         {{100, 60, true, 20}, {800, 95, true}},
         600,
         {true, false}},
        {"of the same size, the longer not shown goes", {{500, 50, true}, {500, 90, true}}, 800, {false, true}},
        {"one made ahead stays before a big one shown since",
         {{600, 80, false}, {500, 85, true}},
         700,
         {true, false}},
    };
    const size_t budget = 4u << 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 0);
        const Rect limit{-160, -160, 1600, 1120};
        Squares square;
        std::vector<std::vector<uint64_t>> keys;
        for (const Kept& k : c.kept) {
            keys.emplace_back();
            for (int i = 0; i < k.copies; ++i) {
                rasters.trim(k.at);  // the frame it comes in
                auto s = square(k.side);
                auto r = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
                if (k.drawn) rasters.touch(r, k.at);
                keys.back().push_back(r->key);
            }
        }
        ASSERT_LE(rasters.bytes(), budget) << "nothing went before frame 100";
        auto s = square(c.shownSide);
        auto shown = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
        rasters.touch(shown, 100);
        ASSERT_GT(rasters.bytes(), budget);
        rasters.trim(100);
        EXPECT_LE(rasters.bytes(), budget);
        EXPECT_TRUE(rasters.find(shown->key)) << "what the frame draws stays";
        for (size_t i = 0; i < c.kept.size(); ++i)
            for (uint64_t k : keys[i]) EXPECT_EQ(rasters.find(k) != nullptr, c.stays[i]) << "entry " << i;
    }
}

// What came back once comes back again: a room's hot spots, let go while a close view
// showed, made again when the room did. Past the budget those small ones stay while
// others go; a big one, or one not shown for long, goes by its age as any other.
TEST(RasterBudgetTest, SmallOnesLetGoAndMadeAgainStayWhenOthersGo) {
    struct Case {
        const char* what;
        double side;      // the hot spot's
        bool cameBack;    // let go once and made again
        uint64_t trimAt;  // the frame of the burst that passes the budget
        bool stay;
        double burst = 1000;  // what the frame shows
        bool spares = false;  // four spares kept, that the burst and the hot spot pass the budget with
        bool roomFirst = false;  // room made for the burst before it is made, in its frame
    } cases[] = {
        {"small, came back: stays", 170, true, 40, true},
        {"small, made once: goes by its age", 170, false, 40, false},
        {"big, came back: goes by its age", 400, true, 40, false},
        {"small, came back but not shown for long: goes", 170, true, 2400, false},
        {"small, came back, and the spares would go for it: it goes first", 170, true, 40, false, 942, true},
        {"small, came back, room made for a burst about to be made: it goes", 170, true, 40, false, 1000, false,
         true},
    };
    const size_t budget = 4u << 20;
    const Rect limit{-160, -160, 1600, 1120};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", budget, 0);
        Squares square;
        auto spots = {square(c.side)};
        auto show = [&](const render::ContentPtr& s, uint64_t frame) {
            rasters.trim(frame);
            auto r = rasters.makeNow(s, render::place(*s, Matrix{}, limit));
            rasters.touch(r, frame);
            return r->key;
        };
        std::vector<uint64_t> spares;
        for (int i = 0; c.spares && i < 4; ++i) {
            auto s = square(180);
            auto p = render::place(*s, Matrix{}, limit);
            rasters.requestSpare(s, p, static_cast<uint64_t>(10 + i));
            spares.push_back(p.key);
        }
        rasters.makeQueued();
        rasters.collect();
        std::vector<uint64_t> spotKeys;
        for (const auto& s : spots) spotKeys.push_back(show(s, 10));
        if (c.cameBack) {
            // A close view filling the budget: they go; then the room again.
            show(square(1030), 11);
            rasters.trim(11);
            for (uint64_t k : spotKeys) ASSERT_FALSE(rasters.find(k));
            for (const auto& s : spots) show(s, 20);
        } else {
            for (const auto& s : spots) show(s, 20);
            show(square(8), 11);
        }
        // Two other small ones shown since, then a burst past the budget.
        std::vector<uint64_t> others = {show(square(200), 30), show(square(200), 30)};
        if (c.roomFirst) rasters.makeRoom(static_cast<size_t>(c.burst * c.burst * 4), c.trimAt);
        const uint64_t burst = show(square(c.burst), c.trimAt);
        rasters.trim(c.trimAt, {burst});
        EXPECT_TRUE(rasters.find(burst));
        for (uint64_t k : spares) EXPECT_TRUE(rasters.find(k)) << "a spare went";
        for (uint64_t k : spotKeys) EXPECT_EQ(rasters.find(k) != nullptr, c.stay);
        for (uint64_t k : others) EXPECT_FALSE(rasters.find(k)) << "shown later, but never let go before";
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// What stands in for a missing raster is another of the same content that holds all of it
// that shows: one made whole at another scale always does, whatever the antialiasing and
// the rounding to whole pixels; one cut to what showed where it was made holds only that.
TEST(RasterStandInTest, ARasterMadeWholeAtAnotherScaleStandsInWhereverItShows) {
    struct Case {
        const char* what;
        double side;       // a square's, at 0.3, 0.6 of its space
        Matrix made, shown;
        bool found;
    } cases[] = {
        {"made larger, shown at about half", 40, {1.26, 0, 0, 1.26, 10.3, 20.7}, {0.71, 0, 0, 0.71, 643.4, 381.2}, true},
        {"made at one and a half times", 40, {1.5, 0, 0, 1.5, 706.6, 269.1}, {1, 0, 0, 1, 643.45, 382.2}, true},
        {"made at an eighth", 40, {0.125, 0, 0, 0.125, 5, 5}, {1.2, 0, 0, 1.2, 300.3, 200.8}, true},
        {"cut where it showed, shown where it was cut", 3000, {}, {1, 0, 0, 1, -2000, 0}, false},
        {"cut where it showed, shown there a little smaller", 3000, {}, {0.99, 0, 0, 0.99, 0.4, 0.2}, true},
    };
    const Rect limit{-160, -160, 1600, 1120};
    const Rect stageArea{0, 0, 1280, 800};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        render::Rasters rasters("", 64u << 20, 0);
        auto content = render::Content::ofShapes({rectShape({0.3, 0.6, c.side, c.side}, 0x806040)});
        auto made = rasters.makeNow(content, render::place(*content, c.made, limit));
        const Rect area = render::deviceArea(*content, c.shown).intersected(stageArea);
        ASSERT_FALSE(area.empty());
        EXPECT_EQ(rasters.nearest(*content, c.shown, area), c.found ? made : nullptr);
    }
}

}  // namespace
}  // namespace rendertest
