// A frame whose leaves have no raster yet (a level's first) makes them at once on the
// compositor's threads, exact, and is laid in bands as any other; what cannot be kept whole
// is still drawn directly.

#include <atomic>
#include <thread>

#include "render/Bands.hpp"
#include "render/Compositor.hpp"
#include "render/Scene.hpp"

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// A raster made in strips, each clipped to its rows, against one made whole: cairo fixes a
// gradient's sampling at the middle of what each paint covers, so now and then a level apart.
constexpr int kStripRounding = 1;

// Rasters laid against the stage drawn whole at once, as the other raster tests allow: a
// soft shape's blur or a text placed between pixels rounds apart here and there.
constexpr int kFromReference = 16;

bool crewHasThreads() { return render::BandCrew().threads() > 0; }

// Channels further than `tolerance` from the stage drawn directly, on `r`'s pixels.
int offFromReference(const render::Renderer& r, const Stage& stage, int tolerance) {
    render::Painter painter("");
    render::SurfacePtr ref = render::drawReference(stage, painter);
    auto mine = pixelsOf(r), theirs = pixelsOf(ref.get());
    int bad = 0;
    for (size_t i = 0; i < mine.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs(int((mine[i] >> shift) & 0xff) - int((theirs[i] >> shift) & 0xff)) > tolerance) {
                ++bad;
                break;
            }
    return bad;
}

// A room as a level shows it first: a wall, props with soft shadows, a sign, a label.
void buildRoom(RenderTest& t, Clip& at) {
    t.addShapes(at, {radialRect({0, 0, 1280, 800}, 0x405060, 0x101418)});
    for (int i = 0; i < 6; ++i) {
        auto prop = t.addClip(at, 60 + i * 200.5, 300.25 + (i % 2) * 90);
        prop->setName("prop" + std::to_string(i));
        t.addShapes(*prop, {softShadow({-10, 120, 160, 30}, 10, 0.6, 8), radialRect({0, 0, 140, 140}, 0xc08040 + i * 0x0810, 0x402010)});
    }
    auto sign = t.addClip(at, 400, 120);
    sign->setName("sign");
    sign->setRotation(-7);
    t.addShapes(*sign, {rectShape({0, 0, 480, 90}, 0x6a4a2a)});
    at.addChild(std::make_shared<TextField>("Cellar", TextStyle{}, Rect{500, 40, 280, 50}));
}

TEST_F(RenderTest, AFrameOfLeavesWithoutRastersMakesThemOnTheCrewAndIsLaidInBands) {
    auto room = addClip(*root);
    buildRoom(*this, *room);
    const render::DrawStats s = renderer.draw(stage);
    ASSERT_GT(s.objectsDrawn, 8);
    // Nothing was made ahead: every leaf counts as not made ahead, and each was made now.
    EXPECT_EQ(s.direct, s.objectsDrawn);
    EXPECT_EQ(s.madeOnCrew, s.direct);
    EXPECT_EQ(s.approximate + s.rastersBuilt, 0);
    if (crewHasThreads()) {
        EXPECT_GT(s.bands, 1) << "no leaf left to the calling thread's painter";
    }
    EXPECT_EQ(offFromReference(renderer, stage, kFromReference), 0);
    render::Renderer exact;
    exact.drawExact(stage);
    EXPECT_LE(worstChannelDifference(pixelsOf(renderer), pixelsOf(exact)), kStripRounding) << "as an exact frame";

    // What was made is kept: the room built again finds every raster, none standing in.
    root->removeChild(room.get());
    stage.advanceFrames(1);
    renderer.draw(stage);
    buildRoom(*this, *addClip(*root));
    stage.advanceFrames(1);
    const render::DrawStats again = renderer.draw(stage);
    EXPECT_EQ(again.objectsDrawn, s.objectsDrawn);
    EXPECT_EQ(again.direct + again.approximate + again.rastersBuilt, 0);
    EXPECT_EQ(offFromReference(renderer, stage, kFromReference), 0);
}

TEST_F(RenderTest, ALeafTooBigToKeepWholeIsStillDrawnDirectlyWithTheOthersMadeOnTheCrew) {
    // Its stand-in asked of no worker: the frame has nothing of it but the direct drawing.
    render::Renderer alone("", render::Scene::Options{.workers = 0});
    auto room = addClip(*root);
    buildRoom(*this, *room);
    auto huge = addClip(*root, -900, -700);
    addShapes(*huge, {rectShape({0, 0, 3000, 2600}, 0x203040)});
    huge->setAlpha(0.5);
    const render::DrawStats s = alone.draw(stage);
    EXPECT_EQ(s.direct, s.objectsDrawn);
    EXPECT_EQ(s.madeOnCrew, s.direct - 1);
    EXPECT_EQ(s.bands, 1) << "the painter serves one thread at a time";
    EXPECT_EQ(offFromReference(alone, stage, kFromReference), 0);
}

// Big leaves, each made in strips on the crew's threads: the frame shows what one made whole
// shows, whatever the content.
TEST_F(RenderTest, ABigRasterMadeInStripsShowsWhatOneMadeWholeDoes) {
    struct Case {
        const char* what;
        std::function<void(RenderTest&, Clip&)> build;
    };
    Shape linear = rectShape({0, 0, 1200, 760}, 0x304860);
    linear.fill.kind = Paint::Kind::Linear;
    linear.fill.from = {0, 0};
    linear.fill.to = {1200, 760};
    linear.fill.stops = {{0, Color::rgb(0x304860)}, {1, Color::rgb(0xa08040, 0.8)}};
    const Case cases[] = {
        {"a linear gradient", [&](RenderTest& t, Clip& at) { t.addShapes(at, {linear}); }},
        {"a radial gradient", [](RenderTest& t, Clip& at) { t.addShapes(at, {radialRect({0, 0, 1280, 800}, 0x604050, 0x181014)}); }},
        {"a soft shape across the strips",
         [](RenderTest& t, Clip& at) { t.addShapes(at, {softShadow({100, 80, 1000, 600}, 40, 0.8, 30), rectShape({500, 350, 8, 8}, 0xffffff)}); }},
        {"a glowing clip",
         [](RenderTest& t, Clip& at) {
             auto glow = t.addClip(at, 100, 100);
             t.addShapes(*glow, {rectShape({0, 0, 900, 500}, 0x80a0c0)});
             t.addShapes(*glow, {softShadow({100, 100, 700, 300}, 30, 0.7, 12)});
             GlowFilter f;
             f.color = Color::rgb(0xffd080);
             f.blurX = f.blurY = 16;
             f.strength = 2;
             glow->setFilters({f});
         }},
        {"a turned polygon",
         [](RenderTest& t, Clip& at) {
             Shape p;
             p.kind = Shape::Kind::Polygon;
             p.points = {{0, 0}, {1100, 60}, {900, 700}, {80, 640}};
             p.fill = Paint::solid(Color::rgb(0x50a070));
             auto turned = t.addClip(at, 90, 40);
             turned->setRotation(3.3);
             t.addShapes(*turned, {p});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage st;
        auto top = std::make_shared<Clip>();
        st.setRoot(top);
        c.build(*this, *top);
        render::Renderer onCrew, whole;
        const render::DrawStats s = onCrew.draw(st);
        EXPECT_EQ(s.madeOnCrew, s.objectsDrawn);
        whole.drawExact(st);
        EXPECT_LE(worstChannelDifference(pixelsOf(onCrew), pixelsOf(whole)), kStripRounding);
        // What an exact frame shows does not hang on how the frame before was made.
        onCrew.drawExact(st);
        EXPECT_EQ(worstChannelDifference(pixelsOf(onCrew), pixelsOf(whole)), 0);
    }
}

// Names as a language list holds them: several scripts, a few names in some.
const char* const kNames[] = {"english", "português", "русский", "日本語", "中文",
                              "العربية", "हिंदी",     "한국어",   "עִברִית", "Tiếng Việt"};

// A backdrop and a button shown from the start, and a list of names hidden until it opens.
ClipPtr addNames(RenderTest& t, Stage& st, Point at, double scale, double rotation, bool glows) {
    auto top = std::make_shared<Clip>();
    st.setRoot(top);
    t.addShapes(*top, {rectShape({0, 0, 1280, 800}, 0x283038)});
    top->addChild(std::make_shared<TextField>("Play", TextStyle{}, Rect{40, 700, 200, 50}));
    auto list = t.addClip(*top, at.x, at.y);
    list->setScale(scale);
    list->setRotation(rotation);
    if (glows) list->setFilters({GlowFilter{}});
    for (size_t i = 0; i < std::size(kNames); ++i) {
        auto entry = t.addClip(*list, 0, 40.0 * i);
        entry->addChild(std::make_shared<TextField>(kNames[i], TextStyle{}, Rect{0, 0, 240, 36}));
    }
    list->setVisible(false);
    return list;
}

// A list's names shown at once are laid out where their rasters are made, each once: the
// frame finds them made, exact, and this thread opens no font of theirs but its own share.
TEST_F(RenderTest, NamesShownAtOnceAreMadeOnTheCrewEachLaidOutOnce) {
    struct Case {
        const char* what;
        Point at;
        double scale, rotation;
        bool glows;
        int leaves;  // the names' leaves on the stage
    };
    const Case cases[] = {
        {"in place", {100, 50}, 1, 0, false, 10},
        {"between pixels, scaled and turned", {100.37, 60.8}, 1.3, 4, false, 10},
        {"half of it past the stage's edge", {100, 600}, 1, 0, false, 5},
        {"glowing as one", {100, 50}, 1, 0, true, 1},
    };
    const int names = static_cast<int>(std::size(kNames));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage st;
        ClipPtr list = addNames(*this, st, c.at, c.scale, c.rotation, c.glows);
        render::Renderer played;
        played.draw(st);
        list->setVisible(true);
        const render::DrawStats s = played.draw(st);
        EXPECT_EQ(s.objectsDrawn, c.leaves + 2);
        EXPECT_EQ(s.direct, c.leaves) << "no raster of them before";
        EXPECT_EQ(s.madeOnCrew, c.leaves) << "all made for the frame";
        EXPECT_EQ(s.approximate, 0);
        EXPECT_EQ(offFromReference(played, st, kFromReference), 0);
        render::Renderer exact;
        exact.drawExact(st);
        EXPECT_LE(worstChannelDifference(pixelsOf(played), pixelsOf(exact)), kStripRounding) << "as an exact frame";
        list->setVisible(false);
        played.draw(st);
        list->setVisible(true);
        const render::DrawStats again = played.draw(st);
        EXPECT_EQ(again.direct + again.approximate, 0) << "shown again";

        // On one thread: every name laid out once, its ink and its raster from one layout.
        Stage one;
        list = addNames(*this, one, c.at, c.scale, c.rotation, c.glows);
        render::BandCrew none(0);
        render::Scene scene("", render::Scene::Options{.workers = 0});
        scene.makeOn(&none);
        scene.update(one, render::Scene::Mode::Fast);
        const int before = scene.rasters().painter().laidOut();
        list->setVisible(true);
        scene.update(one, render::Scene::Mode::Fast);
        EXPECT_EQ(scene.rasters().painter().laidOut() - before, names);
    }
}

// One field new to the frame is laid out as the build meets it, and made with the others.
TEST_F(RenderTest, AFieldNewAloneIsMadeWithTheFramesOthers) {
    Stage st;
    ClipPtr list = addNames(*this, st, {100, 50}, 1, 0, false);
    render::Renderer played;
    played.draw(st);
    for (size_t i = 1; i < list->children().size(); ++i) list->children()[i]->setVisible(false);
    list->setVisible(true);
    const render::DrawStats s = played.draw(st);
    EXPECT_EQ(s.objectsDrawn, 3);
    EXPECT_EQ(s.direct, 1);
    EXPECT_EQ(s.madeOnCrew, 1);
    EXPECT_EQ(offFromReference(played, st, kFromReference), 0);
}

std::string str(const Rect& r) {
    return r.empty() ? "empty"
                     : std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.w)) + "x" +
                           std::to_string(int(r.h));
}

// An ARGB32 image of w x h, each pixel's alpha from `alpha(x, y)` (grey, premultiplied).
render::SurfacePtr imageOf(int w, int h, const std::function<int(int, int)>& alpha) {
    render::SurfacePtr s = render::makeSurface(w, h);
    auto* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t a = static_cast<uint32_t>(std::clamp(alpha(x, y), 0, 255));
            row[x] = (a << 24) | ((a / 2) << 16) | ((a / 2) << 8) | (a / 2);
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

TEST(OpaqueParts, FoundOnTheCrewAsOnOneThread) {
    struct Case {
        const char* what;
        int w, h;
        std::function<int(int, int)> alpha;
        Rect expected;
    };
    auto inside = [](int w, int h, int edge) {
        return [=](int x, int y) { return std::min({x, y, w - 1 - x, h - 1 - y}) >= edge ? 255 : 255 * std::min({x, y, w - 1 - x, h - 1 - y}) / edge; };
    };
    const Case cases[] = {
        {"opaque", 300, 200, [](int, int) { return 255; }, {0, 0, 300, 200}},
        {"soft-edged", 400, 300, inside(400, 300, 6), {6, 6, 388, 288}},
        {"corners cut away", 600, 500,
         [](int x, int y) {
             const int dx = std::max({0, 40 - x, x - 559}), dy = std::max({0, 40 - y, y - 459});
             return dx * dx + dy * dy <= 1600 ? 255 : 0;
         },
         {0, 40, 600, 420}},
        {"empty", 200, 100, [](int, int) { return 0; }, {}},
        {"clear in the middle", 200, 100, [](int x, int y) { return x == 100 && y == 50 ? 0 : 255; }, {}},
        {"a clear row above and below", 2000, 1500,
         [](int x, int y) { return (y == 130 && x == 1500) || (y == 1411 && x == 7) ? 200 : 255; }, {0, 131, 2000, 1280}},
        {"a clear row beside the middle run", 2400, 1600,
         [](int x, int y) { return x < 40 || (y == 600 && x < 41) || (y == 1200 && x > 2000) ? 0 : 255; },
         {40, 601, 2360, 599}},
        {"one pixel", 1, 1, [](int, int) { return 255; }, {0, 0, 1, 1}},
        {"tall and narrow", 3, 4000, [](int, int y) { return y < 10 ? 0 : 255; }, {0, 10, 3, 3990}},
    };
    std::vector<render::SurfacePtr> images;
    std::vector<cairo_surface_t*> all;
    for (const Case& c : cases) {
        images.push_back(imageOf(c.w, c.h, c.alpha));
        all.push_back(images.back().get());
    }
    // Coverage only: nothing in it is opaque colour.
    render::SurfacePtr mask = render::makeMask(64, 64);
    all.push_back(mask.get());
    for (int threads : {0, 3}) {
        render::BandCrew crew(threads);
        for (int round = 0; round < 10; ++round) {
            const std::vector<Rect> found = render::opaqueParts(crew, all);
            ASSERT_EQ(found.size(), all.size());
            for (size_t i = 0; i < std::size(cases); ++i) {
                SCOPED_TRACE(std::string(cases[i].what) + ", " + std::to_string(threads) + " threads");
                const Rect one = render::opaquePart(all[i]);
                EXPECT_EQ(str(one), str(cases[i].expected));
                EXPECT_EQ(str(found[i]), str(one));
            }
            EXPECT_TRUE(found.back().empty());
        }
    }
}

}  // namespace
}  // namespace rendertest
