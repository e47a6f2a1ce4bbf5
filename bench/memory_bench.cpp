// What a level's file costs in memory as the level starts: the most the read holds at
// once (its text, its tree, what is copied out), what stays once it is read, and what its
// first room adds as the stage builds it. Counted by the C++ allocations of this program,
// which is where the asset library and the stage keep everything.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "assets/Library.hpp"
#include "assets/OnDemand.hpp"
#include "render/Memory.hpp"
#include "render/Paint.hpp"
#include "render/Pool.hpp"
#include "stage/Stage.hpp"

namespace {

std::atomic<long> liveBytes{0}, mostBytes{0};

void counted(long bytes) {
    long now = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long most = mostBytes.load(std::memory_order_relaxed);
    while (now > most && !mostBytes.compare_exchange_weak(most, now, std::memory_order_relaxed)) {
    }
}

// Each block carries its size ahead of it, so that a delete knows what it gives back.
constexpr size_t kHeader = 16;

void* take(size_t bytes) {
    auto* p = static_cast<char*>(std::malloc(bytes + kHeader));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(p) = bytes;
    counted(static_cast<long>(bytes));
    return p + kHeader;
}

void give(void* q) {
    if (!q) return;
    char* p = static_cast<char*>(q) - kHeader;
    counted(-static_cast<long>(*reinterpret_cast<size_t*>(p)));
    std::free(p);
}

}  // namespace

void* operator new(size_t n) { return take(n); }
void* operator new[](size_t n) { return take(n); }
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, size_t) noexcept { give(p); }
void operator delete[](void* p, size_t) noexcept { give(p); }

namespace {

void BM_LevelFileMemory(benchmark::State& state) {
    const std::string level = "level" + std::to_string(state.range(0));
    double peak = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = std::make_unique<assets::Library>();
        auto symbols = std::make_unique<assets::OnDemand>(*lib, nullptr);
        symbols->loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
        long before = liveBytes.load();
        mostBytes.store(before);
        state.ResumeTiming();
        if (!symbols->findClassSymbol(level)) state.SkipWithError(("no class " + level).c_str());
        state.PauseTiming();
        peak = static_cast<double>(mostBytes.load() - before);
        held = static_cast<double>(liveBytes.load() - before);
        symbols.reset();
        lib.reset();
        state.ResumeTiming();
    }
    state.counters["peak MB"] = peak / (1 << 20);
    state.counters["held MB"] = held / (1 << 20);
}
BENCHMARK(BM_LevelFileMemory)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The level's first room as the stage builds it from the symbols read (the level symbol's
// first frame, every clip and graphic on it): what building it adds to what was read.
void BM_LevelFirstRoomMemory(benchmark::State& state) {
    const std::string level = "level" + std::to_string(state.range(0));
    double read = 0, built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto lib = std::make_unique<assets::Library>();
        auto symbols = std::make_unique<assets::OnDemand>(*lib, nullptr);
        symbols->loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
        auto stage = std::make_unique<stage::Stage>();
        stage->setSymbols(symbols.get());
        long before = liveBytes.load();
        const stage::SymbolDef* def = symbols->findClassSymbol(level);
        if (!def) state.SkipWithError(("no class " + level).c_str());
        long afterRead = liveBytes.load();
        state.ResumeTiming();
        stage::ObjectPtr room = def ? stage->build(def->name) : nullptr;
        state.PauseTiming();
        read = static_cast<double>(afterRead - before);
        built = static_cast<double>(liveBytes.load() - afterRead);
        room.reset();
        stage.reset();
        symbols.reset();
        lib.reset();
        state.ResumeTiming();
    }
    state.counters["read MB"] = read / (1 << 20);
    state.counters["built MB"] = built / (1 << 20);
    state.counters["held MB"] = (read + built) / (1 << 20);
}
BENCHMARK(BM_LevelFirstRoomMemory)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}

// A raster of a screen's width with bands of see-through shapes (drawn over, so what is
// under them is read first) and empty rows between, each into a buffer too big for the
// pool to have kept idle: the page faults it takes, what of it is resident, and the time,
// alone and with other threads of the process busy on other CPUs (which a fault that
// replaces a page makes flush their TLBs).
void BM_RasterInAFreshBuffer(benchmark::State& state) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int i = 0; i < state.range(0); ++i)
        busy.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed)) {
            }
        });
    std::vector<stage::Shape> shapes;
    for (int band = 0; band < 6; ++band)
        for (int i = 0; i < 12; ++i) {
            stage::Shape s;
            s.kind = i % 2 ? stage::Shape::Kind::Ellipse : stage::Shape::Kind::Rect;
            s.box = {20.0 + i * 100, 20.0 + band * 440, 80, 160};
            s.fill = stage::Paint::solid(stage::Color::rgb(0x204060u + 0x101010u * i, 0.8));
            shapes.push_back(s);
        }
    auto c = render::Content::ofShapes(shapes);
    stage::Matrix m;
    stage::Rect area = render::deviceArea(*c, m);
    render::Painter painter("");
    double faults = 0, resident = 0;
    long n = 0;
    for (auto _ : state) {
        long before = minorFaults();
        render::SurfacePtr s = painter.rasterize(*c, m, area);
        faults += static_cast<double>(minorFaults() - before);
        state.PauseTiming();
        size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(s.get())) * cairo_image_surface_get_height(s.get());
        std::vector<unsigned char> in((bytes + 4095) / 4096);
        mincore(cairo_image_surface_get_data(s.get()), bytes, in.data());
        for (unsigned char b : in) resident += b & 1;
        ++n;
        s.reset();
        state.ResumeTiming();
    }
    stop = true;
    for (auto& t : busy) t.join();
    state.counters["faults"] = faults / static_cast<double>(n);
    state.counters["resident MB"] = resident * 4096 / static_cast<double>(n) / (1 << 20);
    state.counters["raster MB"] = area.w * area.h * 4 / (1 << 20);
}
BENCHMARK(BM_RasterInAFreshBuffer)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

long statusKb(const char* field) {
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        size_t n = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, n) == 0) kb = std::atol(line + n);
        std::fclose(f);
    }
    return kb;
}

// A shell screen's picture drawn into its raster with the pool's idle buffers full, as
// after a few frames of another screen (its full-screen buffer among them): how far resident memory rises above where it
// started (librsvg's layers for its faded groups and filters, the picture, the raster).
void BM_ScreenPicturePeak(benchmark::State& state) {
    render::tuneHeap();  // as the app does: big blocks from the heap are mapped afresh
    static const char* const kPictures[] = {"shell-splash", "shell-title", "shell-levels", "shell-dawn", "shell-score"};
    stage::Shape picture;
    picture.kind = stage::Shape::Kind::Picture;
    picture.file = std::string("pictures/") + kPictures[state.range(0)] + ".svg";
    picture.box = {0, 0, 1280, 800};
    auto c = render::Content::ofShapes(std::vector<stage::Shape>{picture});
    render::Painter painter(ESCAPE_ASSET_DIR);
    double rise = 0;
    long n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A screen's buffer and two smaller ones, written.
            std::vector<render::SurfacePtr> idle;
            for (auto [w, h] : {std::pair{1280, 800}, std::pair{1000, 500}, std::pair{960, 500}}) {
                idle.push_back(render::pooledSurface(w, h, false));
                std::memset(cairo_image_surface_get_data(idle.back().get()), 1, static_cast<size_t>(w) * 4 * h);
            }
        }
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);  // the peak starts again from now
            std::fclose(f);
        }
        long start = statusKb("VmRSS:");
        state.ResumeTiming();
        render::SurfacePtr s = painter.rasterize(*c, stage::Matrix{}, stage::Rect{0, 0, 1280, 800});
        state.PauseTiming();
        rise += static_cast<double>(statusKb("VmHWM:") - start);
        ++n;
        s.reset();
        state.ResumeTiming();
    }
    state.SetLabel(kPictures[state.range(0)]);
    state.counters["rise MB"] = rise / static_cast<double>(n) / 1024;
}
BENCHMARK(BM_ScreenPicturePeak)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
