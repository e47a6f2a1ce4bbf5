/*
 * Collects the timing and drawing counts of a benchmark run and turns them into two closing lines
 * of text. Each call of frame() stores the frame's total time and adds to the miss counters;
 * summary() and misses() read these afterwards. When a log file is set, frame() also writes one
 * line per frame with the current memory figures.
 */
#include "driver/BenchLog.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "render/Pool.hpp"

namespace driver {

namespace {

// Pages resident now, in MB.
long residentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // The page size is turned into KB before multiplying: 25600 pages of 4096 bytes are 25600 * 4
    // = 102400 KB, or 100 MB.
    return resident * (sysconf(_SC_PAGESIZE) >> 10) >> 10;
}

// The most pages resident so far, in KB.
long peakKb() {
    // The kernel gives VmHWM in kB, and atol skips the blanks before the number and stops at the
    // unit. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

BenchLog::BenchLog() {
    // An unset or empty variable means no per-frame log; an existing file at the path is
    // overwritten.
    if (const char* path = std::getenv("ESCAPE_BENCH_FRAMES"); path && *path) log_ = std::make_unique<std::ofstream>(path);
}

bool BenchLog::frame(const render::DrawStats& s, double update, double draw, double all, int line, size_t rasterBytes) {
    // Stored before logging, so the size written below numbers the frames from 1.
    frames_.push_back(all);
    if (log_)
        *log_ << frames_.size() << ' ' << draw << ' ' << all - draw - update << ' ' << s.regions << ' ' << s.area << ' '
              << s.objectsDrawn << ' ' << s.direct << ' ' << s.directInLayers << ' ' << s.approximate << ' '
              << s.stillAsOne << ' ' << s.covered << ' ' << line << ' ' << update << ' ' << residentMb() << ' '
              << (rasterBytes >> 20) << ' ' << (render::pooledBytesInUse() >> 20) << ' '
              << (render::pooledBytesIdle() >> 20) << ' ' << s.madeOnCrew << ' ' << s.layerLeavesOnCrew << ' '
              << (peakKb() >> 10) << '\n';
    inLayers_ += s.directInLayers;
    unasked_ += s.directUnasked;
    queued_ += s.directQueued;
    dropped_ += s.directDropped;
    return s.direct + s.directInLayers > 0;
}

std::string BenchLog::summary(size_t rasterBytes) const {
    // Also guards the indexing below, where n - 1 would wrap around for n = 0.
    if (frames_.empty()) return {};
    // Sorts a copy, so frames_ stays in the order drawn. With 200 frames the median is v[100] and
    // the 99th percentile v[198], the second worst.
    std::vector<double> v = frames_;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    int over = static_cast<int>(std::count_if(v.begin(), v.end(), [](double d) { return d > 4.0; }));
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "bench total: %zu frames, median %.3f ms, 99th percentile %.3f ms, worst %.3f ms, %d over 4 ms, "
                  "%d with a leaf drawn directly, peak memory %ld MB, rasters %zu MB",
                  n, v[n / 2], v[std::min(n - 1, n * 99 / 100)], v[n - 1], over, direct_, peakKb() / 1024,
                  rasterBytes >> 20);
    return buf;
}

std::string BenchLog::misses() const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "bench misses: %d leaves never asked ahead, %d asked but not made yet, %d let go, "
                  "%d drawn inside layers",
                  unasked_, queued_, dropped_, inLayers_);
    return buf;
}

}  // namespace driver
