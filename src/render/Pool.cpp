#include "render/Pool.hpp"

#include <cairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "render/Memory.hpp"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace render {

namespace {

// Idle buffers kept at most, in bytes; a buffer is reused for a request of at least two
// thirds of its size.
constexpr size_t kIdleBytes = 4u << 20;
constexpr size_t kPage = 4096;

thread_local size_t unmappedHere = 0;

void unmap(void* p, size_t bytes) {
    munmap(p, bytes);
    unmappedHere += bytes;
}

class BufferPool {
public:
    void* take(size_t bytes, size_t* got, bool* fresh) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = idle_.lower_bound(bytes);
            if (it != idle_.end() && it->first <= bytes + bytes / 2) {
                void* p = it->second;
                *got = it->first;
                idleBytes_ -= it->first;
                idle_.erase(it);
                inUse_ += *got;
                return p;
            }
            inUse_ += bytes;
        }
        // Whole pages of its own, so that a buffer let go never strands the heap.
        *fresh = true;
        *got = (bytes + kPage - 1) / kPage * kPage;
        void* p = mmap(nullptr, *got, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            std::lock_guard<std::mutex> lock(mutex_);
            inUse_ -= bytes;
            return nullptr;
        }
        if (*got != bytes) {
            std::lock_guard<std::mutex> lock(mutex_);
            inUse_ += *got - bytes;
        }
        return p;
    }
    void give(void* p, size_t bytes) {
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            inUse_ -= bytes;
            idle_.emplace(bytes, p);
            idleBytes_ += bytes;
            // Past the cap the biggest go back to the system first, on the pool's own
            // thread: unmapping a raster's pages costs about a millisecond for every few
            // megabytes, and a frame that lets go of a screen's worth must not wait for it.
            while (idleBytes_ > kIdleBytes && !idle_.empty()) {
                auto last = std::prev(idle_.end());
                idleBytes_ -= last->first;
                releasing_.emplace_back(last->second, last->first);
                releasingBytes_ += last->first;
                idle_.erase(last);
                wake = true;
            }
            if (wake && !releaser_.joinable()) releaser_ = std::thread([this] { release(); });
        }
        if (wake) released_.notify_all();
    }
    void dropLater(std::vector<std::shared_ptr<const void>> held) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& h : held) dropping_.push_back(std::move(h));
            if (!releaser_.joinable()) releaser_ = std::thread([this] { release(); });
        }
        released_.notify_all();
    }
    void letGoOfIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        released_.wait(lock, [&] { return releasingBytes_ == 0 && dropping_.empty() && !dropBusy_; });
        for (const auto& [bytes, p] : idle_) unmap(p, bytes);
        idle_.clear();
        idleBytes_ = 0;
    }
    void releaseHere() {
        std::vector<std::shared_ptr<const void>> held;
        std::vector<std::pair<void*, size_t>> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held.swap(dropping_);
        }
        held.clear();  // their buffers join what is unmapped next
        std::unique_lock<std::mutex> lock(mutex_);
        now.swap(releasing_);
        unmapUnlocked(now, lock);
    }
    size_t releasing() {
        std::lock_guard<std::mutex> lock(mutex_);
        return releasingBytes_;
    }
    size_t inUse() {
        std::lock_guard<std::mutex> lock(mutex_);
        return inUse_;
    }
    size_t idle() {
        std::lock_guard<std::mutex> lock(mutex_);
        return idleBytes_;
    }

private:
    void release() {
        workBesideTheFrame();
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            released_.wait(lock, [&] { return !releasing_.empty() || !dropping_.empty(); });
            if (!dropping_.empty()) {
                // Their buffers come back through give(), which takes the lock.
                std::vector<std::shared_ptr<const void>> held;
                held.swap(dropping_);
                dropBusy_ = true;
                lock.unlock();
                held.clear();
                lock.lock();
                dropBusy_ = false;
                released_.notify_all();
                continue;
            }
            std::vector<std::pair<void*, size_t>> now;
            now.swap(releasing_);
            unmapUnlocked(now, lock);
        }
    }

    // What was taken off `releasing_` unmapped with the lock let go meanwhile, and counted off.
    void unmapUnlocked(const std::vector<std::pair<void*, size_t>>& now, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        size_t bytes = 0;
        for (const auto& [p, b] : now) {
            unmap(p, b);
            bytes += b;
        }
        lock.lock();
        releasingBytes_ -= bytes;
        released_.notify_all();
    }

    std::mutex mutex_;
    std::multimap<size_t, void*> idle_;
    size_t idleBytes_ = 0;
    size_t inUse_ = 0;
    // Past the cap, waiting for the releasing thread (started with the first); it lives as
    // long as the process, as the pool does.
    std::vector<std::pair<void*, size_t>> releasing_;
    size_t releasingBytes_ = 0;
    // What others let go of, to be freed there (dropLater).
    std::vector<std::shared_ptr<const void>> dropping_;
    bool dropBusy_ = false;
    std::condition_variable released_;
    std::thread releaser_;
};

// Never destroyed: surfaces may outlive anything static.
BufferPool& pool() {
    static BufferPool* p = new BufferPool;
    return *p;
}

struct Held {
    void* data;
    size_t bytes;
};

const cairo_user_data_key_t kHeldKey{};

void giveBack(void* h) {
    auto* held = static_cast<Held*>(h);
    pool().give(held->data, held->bytes);
    delete held;
}

// Whole pages under `inked`, written before anything reads them; the pages are fresh, so
// what they hold stays zero.
void writeFirst(unsigned char* data, size_t bytes, int stride, int bpp, int w, int h,
                const std::vector<stage::Rect>& inked) {
    std::vector<bool> page((bytes + kPage - 1) / kPage, false);
    for (const auto& r : inked) {
        if (!(r.w > 0 && r.h > 0)) continue;
        int x0 = static_cast<int>(std::clamp(std::floor(r.x), 0.0, double(w)));
        int x1 = static_cast<int>(std::clamp(std::ceil(r.x + r.w), 0.0, double(w)));
        int y0 = static_cast<int>(std::clamp(std::floor(r.y), 0.0, double(h)));
        int y1 = static_cast<int>(std::clamp(std::ceil(r.y + r.h), 0.0, double(h)));
        if (x0 >= x1) continue;
        for (int y = y0; y < y1; ++y) {
            size_t row = static_cast<size_t>(y) * static_cast<size_t>(stride);
            size_t last = (row + static_cast<size_t>(x1) * bpp - 1) / kPage;
            for (size_t p = (row + static_cast<size_t>(x0) * bpp) / kPage; p <= last; ++p) page[p] = true;
        }
    }
    for (size_t p = 0; p < page.size();) {
        if (!page[p]) {
            ++p;
            continue;
        }
        size_t end = p;
        while (end < page.size() && page[end]) ++end;
        // One call for the run; where the kernel cannot, a write to each page.
        if (madvise(data + p * kPage, (end - p) * kPage, MADV_POPULATE_WRITE) != 0)
            for (size_t q = p; q < end; ++q) reinterpret_cast<volatile unsigned char*>(data)[q * kPage] = 0;
        p = end;
    }
}

SurfacePtr makePooled(int w, int h, cairo_format_t format, bool cleared, const std::vector<stage::Rect>* inked) {
    if (w <= 0 || h <= 0) return nullptr;
    int stride = cairo_format_stride_for_width(format, w);
    if (stride <= 0) return nullptr;
    size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(h), got = 0;
    bool fresh = false;
    void* data = pool().take(bytes, &got, &fresh);
    if (!data) return nullptr;
    if (fresh && inked)
        writeFirst(static_cast<unsigned char*>(data), got, stride, format == CAIRO_FORMAT_A8 ? 1 : 4, w, h, *inked);
    if (cleared && !fresh) std::memset(data, 0, bytes);  // fresh pages come zeroed
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), format, w, h, stride);
    auto* held = new Held{data, got};
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kHeldKey, held, giveBack) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        giveBack(held);
        return nullptr;
    }
    return SurfacePtr(s);
}

}  // namespace

SurfacePtr pooledSurface(int w, int h, bool cleared) { return makePooled(w, h, CAIRO_FORMAT_ARGB32, cleared, nullptr); }

SurfacePtr pooledSurfaceFor(int w, int h, const std::vector<stage::Rect>& inked, bool mask) {
    return makePooled(w, h, mask ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, true, &inked);
}

PooledBytes::PooledBytes(size_t bytes) {
    bool fresh = false;
    data_ = static_cast<unsigned char*>(pool().take(std::max<size_t>(bytes, 1), &got_, &fresh));
    if (!data_) throw std::bad_alloc();
}

PooledBytes::~PooledBytes() { pool().give(data_, got_); }

ScratchBytes::ScratchBytes(size_t bytes) {
    if (bytes >= kScratchFromPool) {
        big_ = std::make_unique<PooledBytes>(bytes);
        data_ = big_->data();
    } else {
        small_.reset(new unsigned char[std::max<size_t>(bytes, 1)]);
        data_ = small_.get();
    }
}

ScratchBytes::~ScratchBytes() = default;

size_t pooledBytesInUse() { return pool().inUse(); }
size_t pooledBytesIdle() { return pool().idle(); }
size_t pooledBytesReleasing() { return pool().releasing(); }
size_t bytesUnmappedHere() { return unmappedHere; }
void releaseHere() { pool().releaseHere(); }
void letGoElsewhere(std::vector<std::shared_ptr<const void>> held) {
    if (!held.empty()) pool().dropLater(std::move(held));
}
size_t pooledIdleCap() { return kIdleBytes; }
void letGoOfIdleBuffers() { pool().letGoOfIdle(); }

}  // namespace render
