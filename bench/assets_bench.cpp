// Loading and checking a large asset set: about 2 MB of JSON, as forty rooms of props,
// shapes and text would be. The goal is a load and check well under 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/Check.hpp"
#include "assets/Json.hpp"
#include "assets/Library.hpp"
#include "assets/OnDemand.hpp"

namespace {

// Times how long the asset library takes to read and check JSON, over two kinds of input. The
// first is generated in memory: a props text with the shared door symbol and a rooms text grown to
// a target size, built once in data() together with the addresses to check, then shared unchanged
// by three benchmarks. The second is the game's own asset folder, read through OnDemand, where a
// level's file is left aside at boot and read when its class symbol is looked up.
std::string propsFile() {
    return R"json({
  "templates": [
    {"name": "plank", "params": {"x": 0, "y": 0, "w": 100, "h": 12, "c": "#6b4a2f"},
     "shapes": [{"rect": ["$x", "$y", "$w", "$h"], "fill": {"linear": 90, "stops": ["$c", "shade($c, -0.4)"]},
                 "stroke": {"color": "shade($c, -0.6)", "width": 1}}]}
  ],
  "symbols": [
    {"name": "door", "params": {"w": 120, "h": 240, "wood": "#6b4a2f"}, "frames": 2, "labels": {"shut": 1, "open": 2},
     "rest": true, "children": [
       {"name": "panel", "span": "shut", "shapes": [
         {"use": "plank", "args": {"w": "$w", "h": "$h / 3", "c": "$wood"}},
         {"use": "plank", "args": {"y": "$h / 3", "w": "$w", "h": "$h / 3", "c": "shade($wood, 0.1)"}},
         {"use": "plank", "args": {"y": "$h * 2 / 3", "w": "$w", "h": "$h / 3", "c": "$wood"}}]},
       {"name": "gap", "span": "open", "shapes": [{"rect": [0, 0, "$w", "$h"], "fill": "#000000"}]},
       {"name": "knob", "shapes": [{"circle": ["$w - 15", "$h / 2", 5], "fill": "#c8a040"}]}
     ]}
  ]})json";
}

// One room: a wall, a few doors of varied sizes, drawn furniture, text and a hot zone.
void appendRoom(std::string& s, int i) {
    // The number keeps room, hit and box names unique over the whole set. Door widths cycle with
    // it: i = 6 gives 80 + 60 = 140, and i = 7 is back at 80. The room places its box symbol
    // before the text defines it, so names have to resolve whatever their order.
    std::string n = std::to_string(i);
    s += R"json({"name": "room)json" + n +
         R"json(", "frames": 3, "labels": {"pg1": 1, "pg2": 2, "pg3": 3}, "children": [
  {"name": "wall", "shapes": [{"rect": [0, 0, 1280, 800], "fill": {"linear": 90, "stops": [[0, "#2a2420"], [0.6, "#3a3028"], [1, "#1a1410"]]}},
                              {"ellipse": [400, 100, 480, 300], "fill": {"radial": true, "stops": ["#ffcc6640", "#ffcc6600"]}, "blur": 20}]},
  {"name": "door1", "symbol": "door", "x": 200, "y": 300, "span": "pg1"},
  {"name": "door2", "symbol": "door", "args": {"w": )json" +
         std::to_string(80 + i % 7 * 10) + R"json(}, "x": 600, "y": 300, "span": [1, 2]},
  {"name": "door3", "symbol": "door", "args": {"w": 90, "wood": "#8a6a4a"}, "x": 900, "y": 320, "span": "pg3"},
  {"name": "shelf", "x": 100, "y": 100, "shapes": [
    {"path": "M0 0 L200 0 L200 12 L0 12 Z M10 12 l0 80 l8 0 l0 -80 z M182 12 l0 80 l8 0 l0 -80 z", "fill": "#5a3a20", "evenOdd": true},
    {"path": "M20 -40 c0 -20 30 -20 30 0 s30 20 30 0 a15 15 0 0 1 30 0 q10 -10 20 0 t20 0 z", "fill": "#806040"},
    {"polygon": [0, 0, 40, -30, 80, 0], "fill": "#704020", "stroke": "#301808"},
    {"glyph": "🕯️", "box": [150, -60, 40, 60]}]},
  {"name": "table", "x": 500, "y": 560, "shapes": [
    {"roundRect": [0, 0, 300, 30], "radius": 6, "fill": {"linear": [0, 0, 0, 30], "stops": ["#7a5030", "#4a2810"]}},
    {"rect": [20, 30, 20, 120], "fill": "#4a2810"}, {"rect": [260, 30, 20, 120], "fill": "#4a2810"}]},
  {"name": "hit)json" +
         n + R"json(", "shapes": [{"rect": [620, 320, 100, 220], "fill": "#00000000"}], "span": 2},
  {"name": "caption", "text": "Room )json" +
         n + R"json(", "box": [0, 740, 1280, 50], "size": 28, "color": "#f0e0c0", "outline": "#000000"},
  {"name": "box", "symbol": "box)json" +
         n + R"json(", "x": 1000, "y": 600, "glow": {"color": "#ffcc00", "blur": 8}}
]},
{"name": "box)json" +
         n + R"json(", "frames": 2, "rest": true, "children": [
  {"name": "lid", "span": 1, "shapes": [{"rect": [0, 0, 80, 20], "fill": "#6b4a2f"}]},
  {"name": "inside", "span": 2, "shapes": [{"rect": [0, 0, 80, 60], "fill": "#201008"}]},
  {"name": "body", "shapes": [{"rect": [0, 20, 80, 60], "fill": "#5a3a20", "stroke": {"color": "#201008", "width": 2}}]}
]})json";
}

// Whole rooms are added until the size reaches the target, so the text runs over it by up to about
// one room. The count handed back in rooms is also one past the highest room number.
std::string roomsFile(size_t targetBytes, int& rooms) {
    std::string s = "{\"symbols\": [\n";
    rooms = 0;
    while (s.size() < targetBytes) {
        // appendRoom leaves no separator after its second symbol, and JSON allows no comma before
        // the closing bracket, so the comma goes ahead of each room but the first.
        if (rooms) s += ",\n";
        appendRoom(s, rooms++);
    }
    s += "\n]}\n";
    return s;
}

struct Data {
    std::string props = propsFile();
    // Must stay declared ahead of levels. Members are initialised in declaration order and
    // roomsFile writes the count here; were this initialised afterwards, the 0 would overwrite the
    // count and the constructor would add no addresses.
    int rooms = 0;
    std::string levels = roomsFile(2 * 1000 * 1000, rooms);
    assets::AddressBook book;

    Data() {
        for (int i = 0; i < rooms; ++i) {
            std::string r = "room" + std::to_string(i);
            // These four follow the spans in appendRoom: door1 stands on pg1, hit on frame 2,
            // which is pg2, and door3 on pg3. After the @ comes a frame of the inner symbol, by
            // label or number: gap spans only the door's open frame, and inside only frame 2 of
            // the box. A span or label changed there has to be changed here too.
            book.expect(r, "pg1", "door1.panel");
            book.expect(r, "pg2", "hit" + std::to_string(i));
            book.expect(r, "pg3", "door3@open.gap");
            book.expect(r, 1, "box@2.inside");
        }
    }
};

const Data& data() {
    // Built on the first call, which each benchmark makes before its loop, so generating the text
    // is not timed.
    static Data d;
    return d;
}

void load(assets::Library& lib, const Data& d) {
    lib.load({{"props.json", d.props, ""}, {"rooms.json", d.levels, ""}});
}

void BM_LoadAndCheck(benchmark::State& state) {
    const Data& d = data();
    for (auto _ : state) {
        assets::Library lib;
        load(lib, d);
        auto problems = assets::check(lib, d.book);
        // A problem in the generated set fails the run with its text, so a broken fixture cannot
        // pass as a fast result.
        if (!problems.empty()) state.SkipWithError(problems[0].str().c_str());
        benchmark::DoNotOptimize(problems);
    }
    // Only the rooms text is counted; the small props text is left out of the rate.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(d.levels.size()));
    state.counters["rooms"] = d.rooms;
}
BENCHMARK(BM_LoadAndCheck)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    const Data& d = data();
    for (auto _ : state) {
        assets::Library lib;
        load(lib, d);
        benchmark::DoNotOptimize(lib.entries().size());
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Check(benchmark::State& state) {
    const Data& d = data();
    assets::Library lib;
    // Loaded once ahead of the loop, so that check alone is timed, repeatedly on one library.
    load(lib, d);
    for (auto _ : state) {
        auto problems = assets::check(lib, d.book);
        benchmark::DoNotOptimize(problems);
    }
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

// The game's own folder as the game reads it: at boot all but the level files (whose
// names are only indexed), then one level's file when that level starts.
void BM_GameFolderAtBoot(benchmark::State& state) {
    for (auto _ : state) {
        assets::Library lib;
        assets::OnDemand symbols(lib, nullptr);
        symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
        benchmark::DoNotOptimize(lib.entries().size());
    }
}
BENCHMARK(BM_GameFolderAtBoot)->Unit(benchmark::kMillisecond);

// What the start does with each level file: its symbols' names listed, the text read
// already. 0: the JSON library's parse into a tree, as it was; 1: the skipping scan.
void BM_LevelFileNamesListed(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& e : std::filesystem::directory_iterator(ESCAPE_ASSET_DIR)) {
        if (!assets::OnDemand::isLevelFile(e.path())) continue;
        std::ifstream in(e.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Both totals run over all iterations, so bytes is passed on below without multiplying by the
    // iteration count.
    size_t bytes = 0, names = 0;
    for (auto _ : state) {
        for (const auto& t : texts) {
            bytes += t.size();
            if (state.range(0) == 0) {
                auto parsed = assets::json::parseByLibrary(t);
                // A text that fails to parse, or has no symbols, adds no names.
                const auto* symbols = parsed.ok ? parsed.doc->root.find("symbols") : nullptr;
                names += symbols ? symbols->size() : 0;
            } else {
                std::vector<assets::json::Listed> listed;
                if (assets::json::listSymbols(t, listed)) names += listed.size();
            }
        }
    }
    benchmark::DoNotOptimize(names);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_LevelFileNamesListed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LevelReadAsItStarts(benchmark::State& state) {
    const std::string level = "level" + std::to_string(state.range(0));
    for (auto _ : state) {
        // Each pass needs a library that has not read the level yet; making it and indexing the
        // folder happen off the clock.
        state.PauseTiming();
        assets::Library lib;
        assets::OnDemand symbols(lib, nullptr);
        symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
        state.ResumeTiming();
        if (!symbols.findClassSymbol(level)) state.SkipWithError(("no class " + level).c_str());
    }
}
BENCHMARK(BM_LevelReadAsItStarts)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The same on one thread and in parts on a few: level, threads.
void BM_LevelReadOnThreads(benchmark::State& state) {
    const std::string level = "level" + std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        assets::Library lib;
        lib.setReadThreads(static_cast<unsigned>(state.range(1)));
        assets::OnDemand symbols(lib, nullptr);
        symbols.loadFolder(ESCAPE_ASSET_DIR, assets::OnDemand::isLevelFile);
        state.ResumeTiming();
        if (!symbols.findClassSymbol(level)) state.SkipWithError(("no class " + level).c_str());
    }
}
// Twelve runs: three levels by four thread counts. CPU time is taken for the whole process, as the
// main thread's alone would miss the workers, and wall time decides the iterations, as that is
// what more threads can shorten.
BENCHMARK(BM_LevelReadOnThreads)
    ->ArgsProduct({{1, 3, 5}, {1, 2, 4, 6}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
