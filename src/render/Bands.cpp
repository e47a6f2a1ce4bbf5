#include "render/Bands.hpp"

#include <algorithm>

namespace render {

BandCrew::BandCrew(int threads) {
    if (threads < 0) {
        // One core stays with the main thread, which lays a band itself.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        threads = std::clamp(cores - 1, 0, kMostThreads);
    }
    threads_.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { serve(i + 1); });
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
        running_ = 0;
    }
    wake_.notify_all();
    job(0, 0);
    std::unique_lock<std::mutex> lock(mutex_);
    // What no thread has taken yet is laid here rather than waited for.
    while (next_ < count_) {
        const int i = next_++;
        lock.unlock();
        job(i, 0);
        lock.lock();
    }
    done_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
    count_ = next_ = 0;
}

void BandCrew::serve(int thread) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || next_ < count_; });
        if (stop_) return;
        while (next_ < count_) {
            const int i = next_++;
            ++running_;
            const std::function<void(int, int)>* job = job_;
            lock.unlock();
            (*job)(i, thread);
            lock.lock();
            if (--running_ == 0 && next_ >= count_) done_.notify_one();
        }
    }
}

}  // namespace render
