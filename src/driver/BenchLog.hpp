#pragma once

// What `bench` measures, kept for its closing line: each frame's main-thread time, the
// leaves drawn directly and why, and for tuning a line a frame to the file that
// ESCAPE_BENCH_FRAMES names.

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "render/Renderer.hpp"

namespace driver {

class BenchLog {
public:
    BenchLog();

    // One frame: its stage time `update`, its draw `draw` and everything `all` (the idle
    // time's main-thread part included), in ms; `line` is the script line that played it.
    // True when a leaf was drawn directly.
    bool frame(const render::DrawStats& s, double update, double draw, double all, int line, size_t rasterBytes);
    // Frames of one bench command with a leaf drawn directly, for the summary.
    void addDirect(int frames) { direct_ += frames; }

    // The closing line, or empty when no frame was played.
    std::string summary(size_t rasterBytes) const;
    // Why leaves were drawn directly, for tuning what is made ahead.
    std::string misses() const;

private:
    std::vector<double> frames_;
    int direct_ = 0;
    int unasked_ = 0, queued_ = 0, dropped_ = 0;  // leaves drawn directly, by why
    int inLayers_ = 0;                             // ... inside layers laid then
    std::unique_ptr<std::ofstream> log_;
};

}  // namespace driver
