/*
 * Stores one object's listeners in the order they were added. snapshot copies the entries for an
 * event, and stillRegistered tells whether a copied entry is still in the live list.
 */
#include "stage/Events.hpp"

#include <algorithm>

namespace stage {

const char* eventName(EventType t) {
    switch (t) {
        case EventType::Press: return "press";
        case EventType::Release: return "release";
        case EventType::Click: return "click";
        case EventType::Over: return "over";
        case EventType::Out: return "out";
    }
    return "?";
}

bool ListenerList::add(EventType type, HandlerKey key, Handler fn, std::weak_ptr<const void> alive, bool tracked) {
    // The first handler stays; the new one is dropped, even if it differs.
    if (has(type, key)) return false;
    // The handler is shared, so a snapshot keeps it alive after removal, and its address
    // identifies this registration.
    entries_.push_back({type, std::move(key), std::move(alive), tracked, std::make_shared<Handler>(std::move(fn))});
    return true;
}

bool ListenerList::remove(EventType type, const HandlerKey& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.type == type && e.key == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool ListenerList::has(EventType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

bool ListenerList::has(EventType type, const HandlerKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

std::vector<ListenerList::Entry> ListenerList::snapshot(EventType type) const {
    std::vector<Entry> out;
    for (auto& e : entries_)
        if (e.type == type) out.push_back(e);
    return out;
}

// Comparing fn as a pointer matters: a listener removed and added again under the same key has a
// new handler, so the old entry counts as gone.
bool ListenerList::stillRegistered(const Entry& e) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& x) { return x.type == e.type && x.key == e.key && x.fn == e.fn; });
}

}  // namespace stage
