#include "render/Pool.hpp"

#include <cairo.h>
#include <sys/mman.h>

#include <cstring>
#include <map>
#include <mutex>

namespace render {

namespace {

// Idle buffers kept at most, in bytes; a buffer is reused for a request of at least two
// thirds of its size.
constexpr size_t kIdleBytes = 8u << 20;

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
        *got = (bytes + 4095) / 4096 * 4096;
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
        std::lock_guard<std::mutex> lock(mutex_);
        inUse_ -= bytes;
        idle_.emplace(bytes, p);
        idleBytes_ += bytes;
        // Past the cap the biggest go back to the system first.
        while (idleBytes_ > kIdleBytes && !idle_.empty()) {
            auto last = std::prev(idle_.end());
            idleBytes_ -= last->first;
            munmap(last->second, last->first);
            idle_.erase(last);
        }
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
    std::mutex mutex_;
    std::multimap<size_t, void*> idle_;
    size_t idleBytes_ = 0;
    size_t inUse_ = 0;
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

}  // namespace

SurfacePtr pooledSurface(int w, int h, bool cleared) {
    if (w <= 0 || h <= 0) return nullptr;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    if (stride <= 0) return nullptr;
    size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(h), got = 0;
    bool fresh = false;
    void* data = pool().take(bytes, &got, &fresh);
    if (!data) return nullptr;
    if (cleared && !fresh) std::memset(data, 0, bytes);  // fresh pages come zeroed
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, w,
                                                             h, stride);
    auto* held = new Held{data, got};
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kHeldKey, held, giveBack) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        giveBack(held);
        return nullptr;
    }
    return SurfacePtr(s);
}

size_t pooledBytesInUse() { return pool().inUse(); }
size_t pooledBytesIdle() { return pool().idle(); }

}  // namespace render
