#pragma once

// Pointer events and listener lists.
//
// A listener has an identity: the object it belongs to plus the member function (or an
// explicit name). Registering the same identity for the same event of the same object
// again changes nothing, which is what lets screens and rooms re-wire their controls on
// every entry without making a control act twice. A dispatch runs over a snapshot of
// the list taken when it starts: listeners added during it wait for the next event,
// listeners removed during it are skipped.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "stage/Geometry.hpp"

namespace stage {

class DisplayObject;

enum class EventType { Press, Release, Click, Over, Out };

const char* eventName(EventType t);

struct Event {
    EventType type = EventType::Press;
    DisplayObject* target = nullptr;         // the innermost object hit
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs
    Point stagePoint;
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Handler = std::function<void(Event&)>;

struct HandlerKey {
    const void* owner = nullptr;
    std::string name;  // a member function's bytes or an explicit name
    bool operator==(const HandlerKey&) const = default;

    template <class T, class M>
    static HandlerKey member(const T* self, M method) {
        HandlerKey k;
        k.owner = self;
        std::array<char, sizeof(M)> raw{};
        std::memcpy(raw.data(), &method, sizeof(M));
        k.name.assign(typeid(M).name());
        k.name.push_back('#');
        k.name.append(raw.data(), raw.size());
        return k;
    }
    static HandlerKey named(const void* owner, std::string name) { return {owner, std::move(name)}; }
};

class ListenerList {
public:
    struct Entry {
        EventType type;
        HandlerKey key;
        std::weak_ptr<const void> alive;  // empty when the owner's life is not tracked
        bool tracked = false;
        std::shared_ptr<Handler> fn;
    };

    // Returns false when the same key was already registered for that event.
    bool add(EventType type, HandlerKey key, Handler fn, std::weak_ptr<const void> alive = {}, bool tracked = false);
    bool remove(EventType type, const HandlerKey& key);
    bool has(EventType type) const;
    bool has(EventType type, const HandlerKey& key) const;
    bool any() const { return !entries_.empty(); }
    void clear() { entries_.clear(); }
    std::vector<Entry> snapshot(EventType type) const;
    bool stillRegistered(const Entry& e) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace stage
