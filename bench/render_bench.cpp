// Drawing a busy room at the stage's logical size (300 shapes, 30 text fields in mixed
// scripts, 10 glows): a full repaint, a frame with nothing changed, a frame where one
// small clip moved, a full repaint after one prop changed, a wide strip sliding, a panel
// sliding in from above the stage, and a room's first frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;

// Same scene every run.
struct Lcg {
    uint32_t s = 12345;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
    double in(double lo, double hi) { return lo + (hi - lo) * next(); }
};

Paint gradient(Lcg& rng, Rect b, bool radial) {
    Paint p;
    p.kind = radial ? Paint::Kind::Radial : Paint::Kind::Linear;
    p.from = radial ? Point{b.x + b.w / 2, b.y + b.h / 2} : Point{b.x, b.y};
    p.to = radial ? p.from : Point{b.x, b.bottom()};
    p.radius = std::max(b.w, b.h) / 2;
    p.stops = {{0, Color::rgb(uint32_t(rng.in(0, 0xffffff)))}, {1, Color::rgb(uint32_t(rng.in(0, 0x404040)))}};
    return p;
}

Shape randomShape(Lcg& rng, int i) {
    Shape s;
    double w = rng.in(20, 160), h = rng.in(20, 160);
    s.box = {rng.in(0, 200), rng.in(0, 150), w, h};
    switch (i % 4) {
        case 0:
            s.kind = Shape::Kind::Rect;
            break;
        case 1:
            s.kind = Shape::Kind::Ellipse;
            break;
        case 2:
            s.kind = Shape::Kind::RoundRect;
            s.radius = 12;
            break;
        case 3: {
            s.kind = Shape::Kind::Path;
            Point o{s.box.x, s.box.y};
            s.path = {{PathCmd::Op::Move, {o.x, o.y + h}},
                      {PathCmd::Op::Cubic, {o.x, o.y, o.x + w, o.y, o.x + w, o.y + h}},
                      {PathCmd::Op::Line, {o.x + w / 2, o.y + h * 0.7}},
                      {PathCmd::Op::Close, {}}};
            break;
        }
    }
    if (i % 3 == 0)
        s.fill = gradient(rng, s.box, i % 2 == 0);
    else
        s.fill = Paint::solid(Color::rgb(uint32_t(rng.in(0, 0xffffff))));
    if (i % 5 == 0) {
        s.hasStroke = true;
        s.stroke.paint = Paint::solid(Color::rgb(0x101010));
        s.stroke.width = 3;
    }
    return s;
}

const char* kTexts[] = {
    "Find the key", "ابحث عن المفتاح", "מצא את המפתח",  "चाबी ढूंढो",   "找到钥匙",
    "鍵を見つけて", "열쇠를 찾으세요", "Tìm chìa khóa", "Найди ключ", "Βρες το κλειδί",
};

struct Room {
    Stage stage;
    ClipPtr root = std::make_shared<Clip>();
    ClipPtr mover;
    render::Renderer renderer;

    explicit Room(bool drawn = true) {
        stage.setRoot(root);
        Lcg rng;
        // The wall and floor span the stage, as in every level.
        Shape wall;
        wall.kind = Shape::Kind::Rect;
        wall.box = {0, 0, 1280, 560};
        wall.fill = gradient(rng, wall.box, false);
        Shape floor = wall;
        floor.box = {0, 560, 1280, 240};
        floor.fill = gradient(rng, floor.box, false);
        root->addChild(std::make_shared<Graphic>(std::vector<Shape>{wall, floor}));

        // 298 more shapes in 30 props of about ten each.
        int made = 2;
        for (int p = 0; p < 30; ++p) {
            auto prop = std::make_shared<Clip>();
            prop->setPosition(rng.in(0, 1050), rng.in(0, 620));
            std::vector<Shape> shapes;
            for (int k = 0; k < 10 && made < 300; ++k, ++made) shapes.push_back(randomShape(rng, made));
            prop->addChild(std::make_shared<Graphic>(std::move(shapes)));
            if (p < 10) {
                GlowFilter glow;
                glow.color = Color::rgb(0xffd080);
                glow.blurX = glow.blurY = 12;
                prop->setFilters({glow});
            }
            root->addChild(prop);
        }

        for (int t = 0; t < 30; ++t) {
            TextStyle style;
            style.size = 20 + (t % 4) * 4;
            style.color = Color::rgb(0xf0e0c0);
            style.hasOutline = t % 5 == 0;
            style.outlineWidth = 2;
            auto field = std::make_shared<TextField>(kTexts[t % 10], style, Rect{0, 0, 220, 40});
            field->setPosition(40 + (t % 5) * 240, 40 + (t / 5) * 120);
            root->addChild(field);
        }

        mover = std::make_shared<Clip>();
        Shape box;
        box.kind = Shape::Kind::RoundRect;
        box.box = {0, 0, 100, 100};
        box.radius = 10;
        box.fill = Paint::solid(Color::rgb(0x80c0ff));
        mover->addChild(std::make_shared<Graphic>(std::vector<Shape>{box}));
        mover->setPosition(600, 350);
        root->addChild(mover);

        if (drawn) renderer.draw(stage);
    }
};

// The room unchanged: after the first few repaints it comes from snapshots.
void BM_FullRepaint(benchmark::State& state) {
    Room room;
    for (auto _ : state) benchmark::DoNotOptimize(room.renderer.fullRepaint(room.stage));
    state.counters["objects"] = room.renderer.fullRepaint(room.stage).objectsDrawn;
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_NothingChanged(benchmark::State& state) {
    Room room;
    for (auto _ : state) benchmark::DoNotOptimize(room.renderer.draw(room.stage));
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

void BM_OneClipMoved(benchmark::State& state) {
    Room room;
    int step = 0;
    double area = 0;
    for (auto _ : state) {
        room.mover->setX(600 + (++step % 2) * 7);
        area = room.renderer.draw(room.stage).area;
    }
    state.counters["area"] = area;
}
BENCHMARK(BM_OneClipMoved)->Unit(benchmark::kMicrosecond);

// A full repaint right after one prop (one without a glow) changed: the room's own
// snapshot is out of date, the other props are copied from theirs, the changed one drawn.
void BM_FullRepaintOnePropChanged(benchmark::State& state) {
    Room room;
    auto* graphic = dynamic_cast<Graphic*>(dynamic_cast<Clip*>(room.root->childAt(15))->childAt(0));
    auto shapes = graphic->shapes();
    int step = 0;
    for (auto _ : state) {
        shapes[0].fill = Paint::solid(Color::rgb(++step % 2 ? 0x336699 : 0x996633));
        graphic->setShapes(shapes);
        benchmark::DoNotOptimize(room.renderer.fullRepaint(room.stage));
    }
}
BENCHMARK(BM_FullRepaintOnePropChanged)->Unit(benchmark::kMillisecond);

// A strip of ten doorways, 4000 pixels wide, sliding across the room a page a second at
// 60 frames a second, as the level select pages; back and forth so that it never rests.
void BM_LargeClipSliding(benchmark::State& state) {
    Room room;
    Lcg rng;
    auto strip = std::make_shared<Clip>();
    for (int d = 0; d < 10; ++d) {
        auto door = std::make_shared<Clip>();
        door->setPosition(d * 400, 0);
        std::vector<Shape> shapes;
        for (int k = 0; k < 30; ++k) shapes.push_back(randomShape(rng, k));
        door->addChild(std::make_shared<Graphic>(std::move(shapes)));
        strip->addChild(door);
    }
    strip->setPosition(0, 150.4);
    room.root->addChild(strip);
    for (int i = 0; i < 4; ++i) room.renderer.draw(room.stage);
    int frame = 0;
    double area = 0;
    for (auto _ : state) {
        int f = frame++ % 120;
        double t = (f < 60 ? f : 120 - f) / 60.0;
        strip->setX(-1000 * t * t * (3 - 2 * t));
        area = room.renderer.draw(room.stage).area;
    }
    state.counters["area"] = area;
}
BENCHMARK(BM_LargeClipSliding)->Unit(benchmark::kMillisecond);

// A panel of parchment and soft shadow sliding in from above the stage and back, half a
// second each way, as the options panel does: cut by the stage edge on the way, it is
// copied from a whole snapshot. With the argument 1 the renderer was given idle time to
// make that snapshot while the panel waited above the stage.
void BM_PanelSlidingInFromAbove(benchmark::State& state) {
    Room room;
    Lcg rng;
    auto panel = std::make_shared<Clip>();
    Shape shadow;
    shadow.kind = Shape::Kind::RoundRect;
    shadow.box = {6, 12, 520, 600};
    shadow.radius = 8;
    shadow.fill = Paint::solid(Color::rgb(0x000000, 0.6));
    shadow.blur = 10;
    Shape parchment;
    parchment.kind = Shape::Kind::Rect;
    parchment.box = {0, 0, 520, 600};
    parchment.fill = gradient(rng, parchment.box, true);
    std::vector<Shape> shapes{shadow, parchment};
    for (int k = 0; k < 60; ++k) shapes.push_back(randomShape(rng, k));
    panel->addChild(std::make_shared<Graphic>(std::move(shapes)));
    const double top = -640.15, bottom = 100.35;
    panel->setPosition(380, top);
    room.root->addChild(panel);
    for (int i = 0; i < 4; ++i) room.renderer.fullRepaint(room.stage);
    if (state.range(0)) room.renderer.prepare(room.stage, 1000);
    int frame = 0;
    for (auto _ : state) {
        int f = frame++ % 60;
        double t = (f < 30 ? f : 60 - f) / 30.0;
        panel->setY(top + (bottom - top) * t * t * (3 - 2 * t));
        benchmark::DoNotOptimize(room.renderer.draw(room.stage));
    }
}
BENCHMARK(BM_PanelSlidingInFromAbove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first frame of a room never drawn before, by a renderer already running: every
// text layout, glow and raster made, nothing copied.
void BM_NewRoomFirstFrame(benchmark::State& state) {
    render::Renderer renderer;
    {
        Room warmup(false);  // fonts are opened once per run
        renderer.draw(warmup.stage);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>(false);
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.draw(room->stage));
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewRoomFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
