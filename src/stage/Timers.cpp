/*
 * Runs callbacks at their due times, using a map of live timers and a priority queue of slots
 * ordered by due time, then by order of setting. Cancelling touches only the map; dropStale later
 * discards queue slots that no longer match it. The caller passes in the time and calls runOne
 * until it returns false.
 */
#include "stage/Timers.hpp"

#include <algorithm>

namespace stage {

TimerId Timers::add(double due, double period, std::function<void()> fn, uint64_t scope,
                    std::weak_ptr<DisplayObject> b, std::shared_ptr<const void> keep) {
    TimerId id = nextId_++;
    Entry e;
    e.due = due;
    e.period = period;
    e.scope = scope;
    // Read before b is moved away; it lets runOne tell a timer whose object has died from one that
    // never had an object.
    e.bound = !b.expired();
    e.boundTo = std::move(b);
    e.fn = std::make_shared<std::function<void()>>(std::move(fn));
    e.keep = std::move(keep);
    live_.emplace(id, std::move(e));
    queue_.push({due, seq_++, id});
    return id;
}

TimerId Timers::setTimeout(double now, double ms, std::function<void()> fn, uint64_t scope,
                           std::weak_ptr<DisplayObject> boundTo, std::shared_ptr<const void> keep) {
    return add(now + std::max(0.0, ms), 0, std::move(fn), scope, std::move(boundTo), std::move(keep));
}

TimerId Timers::setInterval(double now, double ms, std::function<void()> fn, uint64_t scope,
                            std::weak_ptr<DisplayObject> boundTo, std::shared_ptr<const void> keep) {
    // An interval faster than a millisecond would starve everything else.
    double period = std::max(1.0, ms);
    return add(now + period, period, std::move(fn), scope, std::move(boundTo), std::move(keep));
}

void Timers::clear(TimerId id) {
    if (id) live_.erase(id);
}

void Timers::cancelScope(uint64_t scope) {
    // Scope 0 marks timers without an owner, which must not be cancelled as a group.
    if (!scope) return;
    for (auto it = live_.begin(); it != live_.end();) {
        if (it->second.scope == scope)
            it = live_.erase(it);
        else
            ++it;
    }
}

void Timers::clearAll() {
    live_.clear();
    queue_ = {};
}

void Timers::dropStale() {
    while (!queue_.empty()) {
        const Slot& top = queue_.top();
        auto it = live_.find(top.id);
        // A slot counts only while its timer lives and still has the same due time.
        if (it != live_.end() && it->second.due == top.due) return;
        queue_.pop();
    }
}

double Timers::nextDue() {
    dropStale();
    return queue_.empty() ? -1 : queue_.top().due;
}

bool Timers::runOne(double now, double* when) {
    dropStale();
    if (queue_.empty() || queue_.top().due > now) return false;
    // Copied because pop destroys the top. After dropStale the lookup below must succeed.
    Slot slot = queue_.top();
    queue_.pop();
    auto it = live_.find(slot.id);
    Entry& e = it->second;
    if (when) *when = slot.due;
    if (e.bound) {
        auto obj = e.boundTo.lock();
        if (!obj || !obj->onStage()) {
            live_.erase(it);
            return true;
        }
    }
    // The callback may clear its own timer, so these copies keep it and its owner alive while it
    // runs.
    auto fn = e.fn;
    auto keep = e.keep;
    if (e.period > 0) {
        // Counted from the due time, not now: period 100, due 1000, run at 1030 gives 1100.
        e.due = slot.due + e.period;
        queue_.push({e.due, seq_++, slot.id});
    } else {
        live_.erase(it);
    }
    (*fn)();
    return true;
}

}  // namespace stage
