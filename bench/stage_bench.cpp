// One stage frame of a busy tree: 5,000 clips, 1,000 pending timers, 300 running tweens.
#include <benchmark/benchmark.h>

#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

using namespace stage;

// Builds a tree of clips, timers and tweens once, then times advancing it frame by frame, with the
// timers and tweens set long enough to stay live throughout.
static void BM_FrameOfBusyTree(benchmark::State& state) {
    Stage st;
    SymbolTable symbols;
    st.setSymbols(&symbols);
    SymbolDef spinner;
    spinner.name = "spinner";
    spinner.frames = 12;  // plays on its own
    spinner.placements.push_back(box("", {0, 0, 10, 10}, Color::rgb(0x336699)));
    symbols.add(spinner);

    auto root = std::make_shared<Clip>();
    st.setRoot(root);
    std::vector<ObjectPtr> clips;
    // 50 rooms of 99 clips each, a fifth of them playing.
    for (int r = 0; r < 50; ++r) {
        auto room = std::make_shared<Clip>();
        root->addChild(room);
        for (int i = 0; i < 99; ++i) {
            // i runs from 0 to 98, so 20 of the 99 are spinners.
            ObjectPtr c = (i % 5 == 0) ? st.build("spinner") : std::make_shared<Clip>();
            c->setPosition(i * 10, r * 10);
            room->addChild(c);
            clips.push_back(c);
        }
    }
    st.settle();
    for (int i = 0; i < 1000; ++i) st.setTimeout(1e9 + i, [] {});
    // The highest index is 299 * 7 = 2093, well inside the 4,950 clips, and no clip gets two
    // tweens.
    for (int i = 0; i < 300; ++i) st.tween(clips[static_cast<size_t>(i) * 7], {{Prop::X, 500}, {Prop::Alpha, 0.5}}, 1e6);

    for (auto _ : state) {
        st.advanceFrames(1);
        benchmark::DoNotOptimize(st.frameCount());
    }
    // The list holds 50 * 99 = 4,950 clips; the 50 rooms are not in it and are added here.
    state.counters["clips"] = static_cast<double>(clips.size() + 50);
}
BENCHMARK(BM_FrameOfBusyTree)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
