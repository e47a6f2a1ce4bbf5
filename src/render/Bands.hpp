#pragma once

// A few threads of the frame compositor's own, started once and asleep between frames,
// that lay the bands of a big frame at once with the main thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace render {

class BandCrew {
public:
    // -1: what the machine has to spare, at most kMostThreads; 0: none (every job on the
    // calling thread).
    explicit BandCrew(int threads = -1);
    ~BandCrew();
    BandCrew(const BandCrew&) = delete;
    BandCrew& operator=(const BandCrew&) = delete;

    static constexpr int kMostThreads = 7;

    int threads() const { return static_cast<int>(threads_.size()); }

    // job(0) .. job(n - 1): job 0 on the calling thread, the others on whichever thread is
    // free first, the calling one too; returns once all of them are done.
    void run(int n, const std::function<void(int)>& job);
    // The same, told which thread lays each: 0 the calling one, 1 .. threads() the crew's
    // (what a thread keeps of its own from job to job).
    void run(int n, const std::function<void(int job, int thread)>& job);

private:
    void serve(int thread);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int count_ = 0, next_ = 0;
    std::atomic<int> left_{0};  // jobs not done yet
    std::atomic<int> callerCpu_{-1};  // the core the calling thread woke the crew from
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace render
