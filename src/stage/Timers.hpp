#pragma once

// One-shot delays and repeating intervals on the stage clock.
//
// Ids are unique for the run and never 0; clearing 0, a fired delay or an unknown id does
// nothing. A delay never runs inside the call that set it, not even at 0 ms: it runs once
// the current script and event have finished. Delays due at the same time run in the
// order they were set. An interval fires at start + k * period, without drift.
//
// Each timer belongs to an owner scope (0: none); cancelling the scope drops all of its
// timers. A timer can also be bound to an object: it is then dropped, unfired, once that
// object has left the stage.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <vector>

#include "stage/DisplayObject.hpp"

namespace stage {

class Timers {
public:
    // `keep` is held until the timer is gone, so that an owner's callback can use it.
    TimerId setTimeout(double now, double ms, std::function<void()> fn, uint64_t scope = 0,
                       std::weak_ptr<DisplayObject> boundTo = {}, std::shared_ptr<const void> keep = {});
    TimerId setInterval(double now, double ms, std::function<void()> fn, uint64_t scope = 0,
                        std::weak_ptr<DisplayObject> boundTo = {}, std::shared_ptr<const void> keep = {});
    void clear(TimerId id);
    bool pending(TimerId id) const { return live_.count(id) != 0; }
    size_t size() const { return live_.size(); }
    void cancelScope(uint64_t scope);
    void clearAll();

    // The due time of the earliest live timer, or a negative value when none.
    double nextDue();
    // Runs the earliest timer if it is due at or before `now`; returns its due time
    // through `when`. Returns false when nothing is due.
    bool runOne(double now, double* when);

private:
    struct Entry {
        double due = 0;
        double period = 0;  // 0 for a one-shot delay
        uint64_t scope = 0;
        bool bound = false;
        std::weak_ptr<DisplayObject> boundTo;
        std::shared_ptr<std::function<void()>> fn;
        std::shared_ptr<const void> keep;
    };
    struct Slot {
        double due;
        uint64_t seq;
        TimerId id;
        bool operator>(const Slot& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    TimerId add(double due, double period, std::function<void()> fn, uint64_t scope, std::weak_ptr<DisplayObject> b,
                std::shared_ptr<const void> keep);
    void dropStale();

    std::unordered_map<TimerId, Entry> live_;
    std::priority_queue<Slot, std::vector<Slot>, std::greater<Slot>> queue_;
    TimerId nextId_ = 1;
    uint64_t seq_ = 0;
};

}  // namespace stage
