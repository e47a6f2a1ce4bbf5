#pragma once

// Pixel buffers for rasters, kept for reuse once let go: rasters come and go by the
// megabyte, and a fresh mapping for each one costs more in the kernel than drawing it.

#include <cstddef>
#include <memory>
#include <vector>

#include "render/Raster.hpp"
#include "stage/Geometry.hpp"

namespace render {

// An ARGB32 surface whose pixels come from the pool and go back to it when the surface is
// destroyed (on any thread); cleared unless `cleared` is false (for one about to be painted
// over whole: what a reused buffer held is left). Null when w or h is not positive.
SurfacePtr pooledSurface(int w, int h, bool cleared = true);

// A cleared surface from the pool, ARGB32 or A8, for drawing into where `inked` says (in
// its pixels). A fresh buffer's pages under `inked` are first touched by a write: a page
// first read (cairo reads what it draws over) maps the shared zero page, and the write
// after it replaces that page and flushes the TLB of every CPU running one of our threads.
// Pages nothing draws on stay unbacked.
SurfacePtr pooledSurfaceFor(int w, int h, const std::vector<stage::Rect>& inked, bool mask = false);

// Scratch buffers this big or more come from the pool: from the heap each would be a
// mapping of its own, its pages faulted in anew and taken out of every thread's view after.
constexpr size_t kScratchFromPool = 256u << 10;

// Bytes from the pool for a scratch buffer, back to it when this goes; uncleared.
class PooledBytes {
public:
    explicit PooledBytes(size_t bytes);
    ~PooledBytes();
    PooledBytes(const PooledBytes&) = delete;
    PooledBytes& operator=(const PooledBytes&) = delete;
    unsigned char* data() const { return data_; }

private:
    unsigned char* data_;
    size_t got_ = 0;
};

// Scratch bytes from the heap, or from the pool past kScratchFromPool; uncleared.
class ScratchBytes {
public:
    explicit ScratchBytes(size_t bytes);
    ~ScratchBytes();
    ScratchBytes(const ScratchBytes&) = delete;
    ScratchBytes& operator=(const ScratchBytes&) = delete;
    unsigned char* data() const { return data_; }

private:
    std::unique_ptr<unsigned char[]> small_;
    std::unique_ptr<PooledBytes> big_;
    unsigned char* data_;
};

// Bytes of pixels held by pooled surfaces alive, and kept idle for reuse.
size_t pooledBytesInUse();
size_t pooledBytesIdle();
// The most bytes kept idle.
size_t pooledIdleCap();
// Bytes past the idle cap that the pool's own thread is still giving back to the system:
// whoever lets go of a buffer never waits for its pages to be unmapped.
size_t pooledBytesReleasing();
// Bytes of buffers the calling thread gave back to the system itself, so far.
size_t bytesUnmappedHere();
// What waits for the pool's thread, freed and unmapped on the calling thread now: for
// room made before much is taken at once, when the pool's thread may not have had a turn.
void releaseHere();
// What `held` holds is let go on the pool's thread (the rasters a trim lets go of, their
// buffers and contents): the frame that lets go of a screen's worth does not free it.
void letGoElsewhere(std::vector<std::shared_ptr<const void>> held);
// The idle buffers given back to the system, and all on their way back: the pool is the
// process's, so a test that follows what it reuses starts from none.
void letGoOfIdleBuffers();

}  // namespace render
