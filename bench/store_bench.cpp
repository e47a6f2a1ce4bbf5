/*
 * Times flushing changed keys to the store, opening a filled store and loading settings, with each
 * store benchmark in a temporary directory of its own that it removes at the end.
 */
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include "platform/SqliteStore.hpp"
#include "platform/Settings.hpp"
namespace fs = std::filesystem;
static fs::path freshDir() {
    std::string p = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX in p, so p must be a writable string.
    return mkdtemp(p.data());
}
// The game's typical save: a few keys changed, then a flush.
static void BM_FlushFewKeys(benchmark::State& st) {
    fs::path dir = freshDir();
    platform::SqliteStore store(dir, "Lanterns");
    for (int i = 0; i < 200; ++i) store.set("key" + std::to_string(i), double(i));
    store.flush();
    int n = 0;
    for (auto _ : st) {
        // The counter does not repeat, so every set changes the stored value: key0 goes from 0 to
        // 1 on the first pass.
        for (int k = 0; k < st.range(0); ++k) store.set("key" + std::to_string(k), double(++n));
        benchmark::DoNotOptimize(store.flush());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_FlushFewKeys)->Arg(1)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);
static void BM_Open(benchmark::State& st) {
    fs::path dir = freshDir();
    { platform::SqliteStore store(dir, "Lanterns");
      // Filled and flushed in a block of its own, so this store is closed before the timed loop
      // opens the same directory again.
      for (int i = 0; i < st.range(0); ++i) store.set("key" + std::to_string(i), std::string(20, 'x'));
      store.flush(); }
    for (auto _ : st) { platform::SqliteStore store(dir, "Lanterns"); benchmark::DoNotOptimize(store.has("key1")); }
    fs::remove_all(dir);
}
BENCHMARK(BM_Open)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
static void BM_LoadSettings(benchmark::State& st) {
    for (auto _ : st) { std::vector<std::string> m; auto s = platform::loadSettings("/work/main/config/settings.json", m); benchmark::DoNotOptimize(s); }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
