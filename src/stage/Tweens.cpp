/*
 * Moves display properties of objects from their present values to targets as the clock advances.
 * A call to to() turns the targets into channels, strips those properties from older tweens
 * through takeOver, then appends the new tween; pulse does the same and then switches on the
 * repeating mode. The values are written in update, which removes finished tweens before it runs
 * their completions. Objects are held weakly, so a tween does not keep its object alive. Clock
 * times are in milliseconds, durations and repeat delays in seconds.
 */
#include "stage/Tweens.hpp"

#include <algorithm>

namespace stage {

// One easing for every tween: a gentle ease-out.
double easeDefault(double t) {
    // Times before the start or past the end hold the end values. Halfway, 0.5 gives 0.5 * 1.5 =
    // 0.75, so most of the way is covered early.
    t = std::clamp(t, 0.0, 1.0);
    return t * (2 - t);
}

double Tweens::read(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X: return o.x();
        case Prop::Y: return o.y();
        case Prop::ScaleX: return o.scaleX();
        case Prop::ScaleY: return o.scaleY();
        case Prop::Rotation: return o.rotation();
        case Prop::Alpha: return o.alpha();
        case Prop::Width: return o.width();
        case Prop::Height: return o.height();
    }
    return 0;
}

void Tweens::write(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X: o.setX(v); break;
        case Prop::Y: o.setY(v); break;
        case Prop::ScaleX: o.setScaleX(v); break;
        case Prop::ScaleY: o.setScaleY(v); break;
        case Prop::Rotation: o.setRotation(v); break;
        case Prop::Alpha: o.setAlpha(v); break;
        case Prop::Width: o.setWidth(v); break;
        case Prop::Height: o.setHeight(v); break;
    }
}

std::vector<Tweens::Channel> Tweens::channelsFor(const DisplayObject& o, const std::vector<PropTarget>& targets) const {
    std::vector<Channel> out;
    for (auto& t : targets) {
        Prop p = t.prop;
        double to = t.value;
        // Width and height tween the scale, so that they share a channel with it.
        if (p == Prop::Width || p == Prop::Height) {
            Rect b = o.localBounds();
            double extent = p == Prop::Width ? b.w : b.h;
            // An object without extent has no scale that would give it the wanted size, and the
            // division below would fail, so the target is skipped. Otherwise an extent of 50 and a
            // wanted width of 100 give scaleX 2.
            if (extent <= 0) continue;
            p = p == Prop::Width ? Prop::ScaleX : Prop::ScaleY;
            to = t.value / extent;
        }
        // When a property is given twice the last target wins, so Width followed by ScaleX leaves
        // just the ScaleX channel.
        out.erase(std::remove_if(out.begin(), out.end(), [&](const Channel& c) { return c.prop == p; }), out.end());
        out.push_back({p, read(o, p), to});
    }
    return out;
}

void Tweens::takeOver(const DisplayObject* obj, const std::vector<Channel>& channels) {
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->obj.lock().get() == obj) {
            auto& ch = it->channels;
            ch.erase(std::remove_if(ch.begin(), ch.end(),
                                    [&](const Channel& c) {
                                        return std::any_of(channels.begin(), channels.end(),
                                                           [&](const Channel& n) { return n.prop == c.prop; });
                                    }),
                     ch.end());
            if (ch.empty()) {
                // erase already returns the next tween, so the step at the end of the loop has to
                // be skipped.
                it = tweens_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

TweenId Tweens::to(double now, const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds,
                   std::function<void()> onComplete, uint64_t scope) {
    // Real ids start at 1, so 0 tells the caller that no tween was made.
    if (!obj) return 0;
    auto channels = channelsFor(*obj, targets);
    // This has to come before the new tween is added, or it would strip the new tween's own
    // channels. The start values were read just above, so motion continues from where the older
    // tween had brought the object.
    takeOver(obj.get(), channels);
    Tween t;
    t.id = nextId_++;
    t.obj = obj;
    // A tween may start on an object that is not on the stage yet; update drops it for being off
    // the stage only after it has been on once.
    t.wasOnStage = obj->onStage();
    t.channels = std::move(channels);
    t.start = now;
    t.duration = std::max(0.0, seconds);
    t.scope = scope;
    t.onComplete = std::move(onComplete);
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

TweenId Tweens::pulse(double now, const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds,
                      double repeatDelay, uint64_t scope) {
    TweenId id = to(now, obj, std::move(targets), seconds, {}, scope);
    if (id) {
        // The tween just made is the last in the list, because to() appends it.
        tweens_.back().pulse = true;
        tweens_.back().repeatDelay = std::max(0.0, repeatDelay);
    }
    return id;
}

void Tweens::kill(TweenId id) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; }),
                  tweens_.end());
}

void Tweens::killOf(const DisplayObject* obj) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.obj.lock().get() == obj; }),
                  tweens_.end());
}

bool Tweens::running(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

bool Tweens::anyOn(const DisplayObject* obj) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.obj.lock().get() == obj; });
}

bool Tweens::restingPlace(const DisplayObject& obj, Transform* out) const {
    // Starting from the present values keeps the fields that no tween moves.
    Transform t{obj.x(), obj.y(), obj.scaleX(), obj.scaleY(), obj.rotation()};
    bool moved = false;
    for (const auto& tw : tweens_) {
        // A pulse never comes to rest, so it has no final place to report.
        if (tw.pulse || tw.obj.lock().get() != &obj) continue;
        for (const auto& c : tw.channels) {
            double* field = c.prop == Prop::X          ? &t.x
                            : c.prop == Prop::Y        ? &t.y
                            : c.prop == Prop::ScaleX   ? &t.scaleX
                            : c.prop == Prop::ScaleY   ? &t.scaleY
                            : c.prop == Prop::Rotation ? &t.rotation
                                                       : nullptr;
            // Alpha is not part of a transform, so a tween of alpha alone does not count as
            // movement. Width and height became scales in channelsFor.
            if (!field) continue;
            *field = c.to;
            moved = true;
        }
    }
    *out = t;
    // The output is filled even when the result is false; it then holds the present transform.
    return moved;
}

void Tweens::collectTargets(std::unordered_set<const DisplayObject*>& out) const {
    for (const auto& t : tweens_)
        if (auto o = t.obj.lock()) out.insert(o.get());
}

void Tweens::cancelScope(uint64_t scope) {
    // Tweens without an owner share scope 0 and must survive this call.
    if (!scope) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.scope == scope; }),
                  tweens_.end());
}

void Tweens::update(double now) {
    // Completions wait here until the loop is over, since one that starts or kills a tween would
    // change the list being walked.
    std::vector<std::function<void()>> done;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        auto obj = it->obj.lock();
        if (!obj || (it->wasOnStage && !obj->onStage())) {
            it = tweens_.erase(it);
            continue;
        }
        if (!it->wasOnStage && obj->onStage()) it->wasOnStage = true;
        double elapsed = (now - it->start) / 1000.0;
        if (it->pulse) {
            // forward, pause, back, pause, ...
            double d = std::max(it->duration, 1e-6);
            double cycle = d + it->repeatDelay;
            // With a duration of 1 s and a delay of 0.5 s a cycle lasts 1.5 s and the pattern
            // repeats every 3 s. At 2 s the way back has run for 0.5 s, so k is 0.75 and a move
            // from 0 to 100 stands at 25.
            double pos = std::fmod(std::max(0.0, elapsed), 2 * cycle);
            bool back = pos >= cycle;
            double local = back ? pos - cycle : pos;
            // Past d the pulse is in its pause and holds the end it has reached. The floor on d
            // keeps the division defined for a zero duration.
            double k = local >= d ? 1 : easeDefault(local / d);
            for (auto& c : it->channels) write(*obj, c.prop, back ? c.to + (c.from - c.to) * k : c.from + (c.to - c.from) * k);
            ++it;
            continue;
        }
        if (it->duration <= 0 || elapsed >= it->duration) {
            // The target itself is written, so no rounding from the easing remains at the end.
            for (auto& c : it->channels) write(*obj, c.prop, c.to);
            if (it->onComplete) done.push_back(std::move(it->onComplete));
            it = tweens_.erase(it);
            continue;
        }
        double k = easeDefault(elapsed / it->duration);
        for (auto& c : it->channels) write(*obj, c.prop, c.from + (c.to - c.from) * k);
        ++it;
    }
    for (auto& fn : done) fn();
}

}  // namespace stage
