#include "render/Bands.hpp"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sched.h>
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace render {

namespace {

// How long the calling thread spins for the crew's last jobs before it sleeps: about what
// a band takes; waking from a sleep costs about as much again.
constexpr auto kSpinFor = std::chrono::milliseconds(2);

inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

}  // namespace

BandCrew::BandCrew(int threads) {
    if (threads < 0) {
        // One core stays with the main thread, which lays a band itself.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        threads = std::clamp(cores - 1, 0, kMostThreads);
    }
    threads_.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this, i] { serve(i + 1); });
    }
}

BandCrew::~BandCrew() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void BandCrew::run(int n, const std::function<void(int)>& job) {
    run(n, std::function<void(int, int)>([&job](int i, int) { job(i); }));
}

void BandCrew::run(int n, const std::function<void(int, int)>& job) {
    if (n <= 0) return;
    if (threads_.empty() || n == 1) {
        for (int i = 0; i < n; ++i) job(i, 0);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        count_ = n;
        next_ = 1;
        left_.store(n, std::memory_order_relaxed);
    }
#if defined(__linux__)
    callerCpu_.store(sched_getcpu(), std::memory_order_relaxed);
#endif
    wake_.notify_all();
    job(0, 0);
    left_.fetch_sub(1, std::memory_order_acq_rel);
    std::unique_lock<std::mutex> lock(mutex_);
    // What no thread has taken yet is laid here rather than waited for.
    while (next_ < count_) {
        const int i = next_++;
        lock.unlock();
        job(i, 0);
        left_.fetch_sub(1, std::memory_order_acq_rel);
        lock.lock();
    }
    lock.unlock();
    // The last jobs end within a band's time: spun for, not slept through.
    const auto until = std::chrono::steady_clock::now() + kSpinFor;
    for (int spins = 0; left_.load(std::memory_order_acquire) != 0; ++spins) {
        relax();
        if (spins % 64 == 63 && std::chrono::steady_clock::now() > until) break;
    }
    lock.lock();
    done_.wait(lock, [this] { return left_.load(std::memory_order_acquire) == 0; });
    job_ = nullptr;
    count_ = next_ = 0;
}

void BandCrew::serve(int thread) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || next_ < count_; });
        if (stop_) return;
#if defined(__linux__)
        // Woken onto the calling thread's core, it would hold it from the calling thread
        // for a time slice while that one has its own band to lay: it gives the core back
        // and takes a job once it runs again (elsewhere, or once the caller waits). Not a
        // batch thread instead: one woken on a core another program keeps busy waits out
        // that one's slice, and the frame is laid on fewer threads.
        if (sched_getcpu() == callerCpu_.load(std::memory_order_relaxed)) {
            lock.unlock();
            sched_yield();
            lock.lock();
        }
#endif
        while (next_ < count_) {
            const int i = next_++;
            const std::function<void(int, int)>* job = job_;
            lock.unlock();
            (*job)(i, thread);
            lock.lock();
            if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) done_.notify_one();
        }
    }
}

}  // namespace render
