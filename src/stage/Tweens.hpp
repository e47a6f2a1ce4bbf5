#pragma once

// Tweens of display properties over seconds, with one easing for all of them.
//
// A tween ends exactly on its target values, then its completion runs. A new tween of a
// property of an object takes that property over from any tween still running on it,
// from the value reached; a tween left with no property of its own is dropped without
// its completion. Width and height are the same channels as scaleX and scaleY. A tween
// whose object has left the stage is dropped without its completion, and so are the
// tweens of a cancelled owner scope.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "stage/DisplayObject.hpp"

namespace stage {

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

struct PropTarget {
    Prop prop;
    double value;
};

using TweenId = uint64_t;

double easeDefault(double t);

class Tweens {
public:
    TweenId to(double now, const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds,
               std::function<void()> onComplete = {}, uint64_t scope = 0);
    // Endless pulse: to the targets and back, pausing `repeatDelay` seconds before each repeat.
    TweenId pulse(double now, const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds, double repeatDelay,
                  uint64_t scope = 0);
    void kill(TweenId id);
    void killOf(const DisplayObject* obj);
    bool running(TweenId id) const;
    bool anyOn(const DisplayObject* obj) const;
    // Where the running tweens (pulses aside) will leave `obj`'s transform; false when none
    // moves it.
    bool restingPlace(const DisplayObject& obj, Transform* out) const;
    // Every object a tween is moving now (a renderer tells what changes from what rests).
    void collectTargets(std::unordered_set<const DisplayObject*>& out) const;
    size_t size() const { return tweens_.size(); }
    void cancelScope(uint64_t scope);
    void clearAll() { tweens_.clear(); }
    // Moves every tween to `now`, then runs the completions of those that ended.
    void update(double now);

private:
    struct Channel {
        Prop prop;  // Width/Height already turned into ScaleX/ScaleY
        double from;
        double to;
    };
    struct Tween {
        TweenId id;
        std::weak_ptr<DisplayObject> obj;
        bool wasOnStage;
        std::vector<Channel> channels;
        double start;
        double duration;  // seconds
        bool pulse = false;
        double repeatDelay = 0;
        uint64_t scope = 0;
        std::function<void()> onComplete;
    };
    static double read(const DisplayObject& o, Prop p);
    static void write(DisplayObject& o, Prop p, double v);
    void takeOver(const DisplayObject* obj, const std::vector<Channel>& channels);
    std::vector<Channel> channelsFor(const DisplayObject& o, const std::vector<PropTarget>& targets) const;

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace stage
