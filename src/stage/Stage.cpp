/*
 * Runs a tree of clips against a clock that moves only in advanceTo, and turns pointer and device
 * input into listener calls. Code that calls handlers opens a Dispatch; when the outermost one
 * closes, the first scripts of clips queued by build and buildClass run. Listener and callback
 * lists are copied before they are walked, and each entry is checked against the live list before
 * its call, so handlers may add and remove entries. The hovered, pressed and dragged objects are
 * remembered through weak pointers, so they may die between events.
 */
#include "stage/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {
// One per thread: a stage made on one thread is not current on another.
thread_local Stage* gCurrent = nullptr;
}

Stage::Stage() : previous_(gCurrent) { gCurrent = this; }

// The saved pointer is put back as it is, so stages on one thread must be destroyed in the reverse
// order of their making. It goes back last, while the tree is torn down with this stage still
// current.
Stage::~Stage() {
    // Pending work may hold objects; drop it before the tree goes.
    timers_.clearAll();
    tweens_.clearAll();
    frameCallbacks_.clear();
    appListeners_.clear();
    pendingInits_.clear();
    if (root_) root_->setOnStage(false);
    root_.reset();
    gCurrent = previous_;
}

Stage* Stage::current() { return gCurrent; }

void Stage::registerClass(const std::string& name, Factory f, bool ownerScope) {
    classes_[name] = {std::move(f), ownerScope};
}

bool Stage::hasClass(const std::string& name) const { return classes_.count(name) != 0; }

ClipPtr Stage::instantiate(const SymbolDef& def) {
    ClipPtr clip;
    // An empty class name skips the lookup and gives a plain clip, as does a factory that returns
    // null.
    auto it = def.className.empty() ? classes_.end() : classes_.find(def.className);
    if (it != classes_.end()) {
        clip = it->second.factory();
        if (clip && it->second.ownerScope) clip->makeOwnerScope();
    }
    if (!clip) clip = std::make_shared<Clip>();
    return clip;
}

ObjectPtr Stage::build(const std::string& symbolName) {
    const SymbolDef* def = symbols_ ? symbols_->findSymbol(symbolName) : nullptr;
    if (!def) return nullptr;
    ClipPtr clip = instantiate(*def);
    clip->bindSymbol(def);
    clip->constructed();
    queueInit(clip);
    return clip;
}

ClipPtr Stage::buildClass(const std::string& className) {
    auto it = classes_.find(className);
    const SymbolDef* def = symbols_ ? symbols_->findClassSymbol(className) : nullptr;
    // Unlike instantiate, this has no plain clip to fall back on: an unknown class or a factory
    // that returns null gives null. A class without a linked symbol is still built, just not bound
    // to one.
    if (it == classes_.end()) return nullptr;
    ClipPtr clip = it->second.factory();
    if (!clip) return nullptr;
    if (it->second.ownerScope) clip->makeOwnerScope();
    if (def) clip->bindSymbol(def);
    clip->constructed();
    queueInit(clip);
    return clip;
}

// Built outside any event, a clip's scripts wait for the next settle.
void Stage::queueInit(const ClipPtr& clip) { pendingInits_.push_back(clip); }

// The old root leaves the stage before the new one enters, and the whole stage is marked for
// redrawing. The closing settle runs the scripts queued while the new root was built.
void Stage::setRoot(ClipPtr root) {
    if (root_) root_->setOnStage(false);
    root_ = std::move(root);
    if (root_) {
        root_->setOnStage(true);
        addDamage({0, 0, kWidth, kHeight});
    }
    settle();
}

Stage::Dispatch::Dispatch(Stage& s) : stage(s) { ++stage.dispatchDepth_; }
Stage::Dispatch::~Dispatch() {
    if (--stage.dispatchDepth_ == 0) stage.runPendingInits();
}

void Stage::runPendingInits() {
    // A script may build more clips, so the queue is emptied into a local list and looked at again
    // until nothing is added. Clips that died while waiting are skipped.
    while (!pendingInits_.empty()) {
        auto list = std::move(pendingInits_);
        pendingInits_.clear();
        // Holding the depth above zero keeps a Dispatch opened inside a script from reaching zero
        // and starting this loop again within itself.
        ++dispatchDepth_;
        for (auto& w : list)
            if (auto c = w.lock()) c->runInitScripts();
        --dispatchDepth_;
    }
}

void Stage::settle() {
    // A handler run from here may end in settle itself; the inner call returns at once and the
    // outer loop picks up the work it left.
    if (settling_) return;
    settling_ = true;
    runPendingInits();
    double when = 0;
    while (true) {
        bool ran;
        {
            // Each timer gets its own Dispatch, so clips built by one timer run their scripts
            // before the next timer fires.
            Dispatch d(*this);
            ran = timers_.runOne(now_, &when);
        }
        if (!ran) break;
    }
    settling_ = false;
}

namespace {
// Uses a locked weak pointer, not shared_from_this, so an owner that no shared pointer holds gives
// null instead of throwing.
std::shared_ptr<const void> holdOf(const DisplayObject* owner) {
    if (!owner) return nullptr;
    return std::static_pointer_cast<const void>(owner->weak_from_this().lock());
}
}  // namespace

TimerId Stage::setTimeout(double ms, std::function<void()> fn, const DisplayObject* owner) {
    uint64_t scope = owner ? owner->scopeId() : 0;
    // A cancelled scope is refused with id 0, so code of a left level that still runs cannot start
    // new work. Without an owner the scope is 0, which cancelScope never touches.
    if (scopeCancelled(scope)) return 0;
    return timers_.setTimeout(now_, ms, std::move(fn), scope, {}, holdOf(owner));
}

TimerId Stage::setInterval(double ms, std::function<void()> fn, const DisplayObject* owner) {
    uint64_t scope = owner ? owner->scopeId() : 0;
    if (scopeCancelled(scope)) return 0;
    return timers_.setInterval(now_, ms, std::move(fn), scope, {}, holdOf(owner));
}

TimerId Stage::setTimeoutWhileShown(double ms, std::function<void()> fn, const DisplayObject& bound) {
    uint64_t scope = bound.scopeId();
    if (scopeCancelled(scope)) return 0;
    // The timer gets only a weak pointer to the object, and no hold on it as setTimeout passes for
    // its owner. The object must already be held by a shared pointer, or shared_from_this throws.
    auto weak = std::const_pointer_cast<DisplayObject>(bound.shared_from_this());
    return timers_.setTimeout(now_, ms, std::move(fn), scope, weak);
}

TweenId Stage::tween(const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds,
                     std::function<void()> onComplete) {
    if (!obj) return 0;
    uint64_t scope = obj->scopeId();
    if (scopeCancelled(scope)) return 0;
    return tweens_.to(now_, obj, std::move(targets), seconds, std::move(onComplete), scope);
}

TweenId Stage::pulse(const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds, double repeatDelay) {
    if (!obj) return 0;
    uint64_t scope = obj->scopeId();
    if (scopeCancelled(scope)) return 0;
    return tweens_.pulse(now_, obj, std::move(targets), seconds, repeatDelay, scope);
}

bool Stage::addFrameCallback(HandlerKey key, std::function<void()> fn, const DisplayObject* owner) {
    if (hasFrameCallback(key)) return false;
    uint64_t scope = owner ? owner->scopeId() : 0;
    if (scopeCancelled(scope)) return false;
    // The shared pointer gives each registration an identity of its own: a key removed and added
    // again gets a new one, which runFrame tells apart from the old.
    frameCallbacks_.push_back({std::move(key), std::make_shared<std::function<void()>>(std::move(fn)), scope});
    return true;
}

bool Stage::removeFrameCallback(const HandlerKey& key) {
    auto it = std::find_if(frameCallbacks_.begin(), frameCallbacks_.end(),
                           [&](const FrameCallback& f) { return f.key == key; });
    if (it == frameCallbacks_.end()) return false;
    frameCallbacks_.erase(it);
    return true;
}

bool Stage::hasFrameCallback(const HandlerKey& key) const {
    return std::any_of(frameCallbacks_.begin(), frameCallbacks_.end(),
                       [&](const FrameCallback& f) { return f.key == key; });
}

void Stage::cancelScope(uint64_t scope) {
    if (!scope) return;
    // The id stays in the set for good, which is what makes later requests from this scope fail.
    // newScope counts upward, so no new scope meets a dead id. App listeners carry no scope and
    // stay until offApp.
    deadScopes_.insert(scope);
    timers_.cancelScope(scope);
    tweens_.cancelScope(scope);
    frameCallbacks_.erase(std::remove_if(frameCallbacks_.begin(), frameCallbacks_.end(),
                                         [&](const FrameCallback& f) { return f.scope == scope; }),
                          frameCallbacks_.end());
}

// ---- time ----

void Stage::advanceTo(double t) {
    while (true) {
        // Frame times come from the count, not from adding intervals, so rounding does not pile
        // up. With no frames run yet, a timer due at 20 and t at 40, the order is frame 16.67,
        // timer 20, frame 33.33, and the clock ends at 40.
        double nextFrame = (static_cast<double>(frameCount_ + 1) * 1000.0) / kFrameRate;
        double due = timers_.nextDue();
        // A negative due time counts as no timer. A timer due exactly at the frame's time is left
        // to runFrame, which runs it after the tweens.
        bool timerFirst = due >= 0 && due < nextFrame;
        double next = timerFirst ? due : nextFrame;
        if (next > t) break;
        if (timerFirst) {
            // The clock never goes back, even for a timer whose due time has already passed.
            now_ = std::max(now_, due);
            Dispatch d(*this);
            timers_.runOne(now_, nullptr);
        } else {
            now_ = std::max(now_, nextFrame);
            ++frameCount_;
            runFrame();
        }
    }
    now_ = std::max(now_, t);
    settle();
}

void Stage::advanceFrames(int n) {
    for (int i = 0; i < n; ++i) advanceTo((static_cast<double>(frameCount_ + 1) * 1000.0) / kFrameRate);
}

void Stage::skipLateFrames(double t, int maxBehind) {
    double behind = (t - (static_cast<double>(frameCount_) * 1000.0) / kFrameRate) * kFrameRate / 1000.0;
    // Leaves one frame to run at or just before t. With frameCount_ 0, t 1000 and maxBehind 5,
    // behind is 60, so the count becomes 59 and the next frame falls at 1000. Timers are not
    // dropped; skipped frames still count in frameCount_.
    if (behind > maxBehind) frameCount_ = static_cast<uint64_t>(std::floor(t * kFrameRate / 1000.0)) - 1;
}

void Stage::runFrame() {
    {
        Dispatch d(*this);
        tweens_.update(now_);
    }
    double when = 0;
    while (true) {
        Dispatch d(*this);
        if (!timers_.runOne(now_, &when)) break;
    }
    if (root_) {
        Dispatch d(*this);
        // Snapshot in display order; a clip moved by a goto since the last frame waits.
        std::vector<std::weak_ptr<Clip>> playing;
        std::vector<Clip*> stack{root_.get()};
        while (!stack.empty()) {
            Clip* c = stack.back();
            stack.pop_back();
            if (c->isPlaying()) playing.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
            const auto& kids = c->children();
            // Children are pushed last to first so that the first one is popped first; a parent
            // comes before its children.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                if (Clip* k = (*it)->asClip()) stack.push_back(k);
        }
        uint64_t serial = frameSerial_;
        for (auto& w : playing) {
            auto c = w.lock();
            // Checked again for each clip, since one advanced earlier may have stopped or removed
            // it. With the serial at 7, a clip moved at 7 is passed over; the increment below
            // makes it 8, so the next frame advances it.
            if (!c || !c->onStage() || !c->isPlaying() || c->movedSerial() >= serial) continue;
            c->advance();
        }
    }
    // Raised before the frame callbacks, so a goto made in one that records frameSerial() still
    // waits through the next frame.
    ++frameSerial_;
    {
        Dispatch d(*this);
        // A callback added during the walk first runs next frame, and one removed before its turn
        // is skipped. The copy also keeps alive a function that removes itself.
        auto list = frameCallbacks_;
        for (auto& f : list) {
            bool still = std::any_of(frameCallbacks_.begin(), frameCallbacks_.end(),
                                     [&](const FrameCallback& x) { return x.fn == f.fn; });
            if (still) (*f.fn)();
        }
    }
}

// ---- pointer ----

DisplayObject* Stage::hitTest(Point p) const {
    if (!root_ || (offStageHitsNothing_ && !Rect{0, 0, kWidth, kHeight}.contains(p))) return nullptr;
    return root_->hitTest(p);
}

void Stage::dispatch(EventType type, DisplayObject* target, Point p) {
    if (!target) return;
    std::vector<ObjectPtr> path;
    // The path is fixed and held before any handler runs, so moving or dropping an object in a
    // handler neither changes the route nor frees an ancestor still to be visited.
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o->shared_from_this());
    Event e;
    e.type = type;
    e.target = target;
    e.stagePoint = p;
    Dispatch d(*this);
    for (auto& obj : path) {
        if (!obj->onStage()) break;  // a handler took it off the stage
        e.currentTarget = obj.get();
        for (auto& entry : obj->listeners_.snapshot(type)) {
            if (!obj->listeners_.stillRegistered(entry)) continue;
            auto hold = entry.alive.lock();  // the listener's owner lives through its call
            if (entry.tracked && !hold) continue;
            (*entry.fn)(e);
        }
        // Checked after the inner loop, so stopping propagation still lets the other listeners on
        // the same object run.
        if (e.propagationStopped) break;
    }
}

void Stage::updateHover(DisplayObject* target, Point p) {
    std::vector<ObjectPtr> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    auto inChain = [](const std::vector<ObjectPtr>& c, const DisplayObject* o) {
        return std::any_of(c.begin(), c.end(), [&](const ObjectPtr& x) { return x.get() == o; });
    };
    std::vector<ObjectPtr> left;
    for (auto& w : hoverChain_)
        if (auto o = w.lock(); o && !inChain(chain, o.get())) left.push_back(o);
    std::vector<ObjectPtr> old;
    for (auto& w : hoverChain_)
        if (auto o = w.lock()) old.push_back(o);
    // The new chain is stored before any handler runs, so a pointer move made inside one compares
    // against it.
    hoverChain_.clear();
    for (auto& o : chain) hoverChain_.push_back(o);

    Dispatch d(*this);
    auto send = [&](const ObjectPtr& o, EventType type) {
        Event e;
        e.type = type;
        e.target = o.get();
        e.currentTarget = o.get();
        e.stagePoint = p;
        for (auto& entry : o->listeners_.snapshot(type)) {
            if (!o->listeners_.stillRegistered(entry)) continue;
            auto hold = entry.alive.lock();
            if (entry.tracked && !hold) continue;
            (*entry.fn)(e);
        }
    };
    // Moving from button A to button B in the same panel sends Out to A and Over to B; the panel,
    // in both chains, gets neither. Out runs from the innermost object outward, Over from the
    // outermost inward, and neither bubbles.
    for (auto& o : left) send(o, EventType::Out);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!inChain(old, it->get())) send(*it, EventType::Over);
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        Point local = d->parent() ? d->parent()->stageToLocal(p) : p;
        // The dragged object moves before the hit test, so hover is judged with it in its new
        // place.
        d->setPosition(local.x, local.y);
    }
    updateHover(hitTest(p), p);
    settle();
}

void Stage::pointerDown(Point p) {
    pointerMove(p);
    // Tested afresh, because hover handlers and timers run by pointerMove may have changed the
    // tree.
    DisplayObject* target = hitTest(p);
    pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
    dispatch(EventType::Press, target, p);
    settle();
}

void Stage::pointerUp(Point p) {
    pointerMove(p);
    DisplayObject* target = hitTest(p);
    // Keeps the target alive through its Release handlers, so it can still be compared and
    // clicked. A press on A let go over B gives B a Release and nobody a Click. The drag goes on
    // until stopDrag.
    ObjectPtr keep = target ? target->shared_from_this() : nullptr;
    dispatch(EventType::Release, target, p);
    auto pressed = pressTarget_.lock();
    pressTarget_.reset();
    if (target && pressed.get() == target && target->onStage()) dispatch(EventType::Click, target, p);
    settle();
}

void Stage::startDrag(DisplayObject& obj) {
    drag_ = obj.weak_from_this();
    Point local = obj.parent() ? obj.parent()->stageToLocal(pointer_) : pointer_;
    obj.setPosition(local.x, local.y);
}

void Stage::stopDrag() { drag_.reset(); }

// ---- device events ----

bool Stage::onApp(AppEvent type, HandlerKey key, std::function<void()> fn) {
    // The same key may be used once for each event type.
    for (auto& l : appListeners_)
        if (l.type == type && l.key == key) return false;
    appListeners_.push_back({type, std::move(key), std::make_shared<std::function<void()>>(std::move(fn))});
    return true;
}

bool Stage::offApp(AppEvent type, const HandlerKey& key) {
    auto it = std::find_if(appListeners_.begin(), appListeners_.end(),
                           [&](const AppListener& l) { return l.type == type && l.key == key; });
    if (it == appListeners_.end()) return false;
    appListeners_.erase(it);
    return true;
}

void Stage::dispatchApp(AppEvent type) {
    {
        Dispatch d(*this);
        auto list = appListeners_;
        for (auto& l : list) {
            if (l.type != type) continue;
            bool still = std::any_of(appListeners_.begin(), appListeners_.end(),
                                     [&](const AppListener& x) { return x.fn == l.fn; });
            if (still) (*l.fn)();
        }
    }
    settle();
}

// ---- change tracking ----

void Stage::noteDirty(DisplayObject* obj) { dirty_.push_back(obj->weak_from_this()); }
void Stage::addDamage(const Rect& r) {
    if (!r.empty()) damage_.push_back(r);
}

std::vector<std::weak_ptr<DisplayObject>> Stage::takeDirty() {
    auto out = std::move(dirty_);
    dirty_.clear();
    // Clears each object's own flag as the list is handed over, so flag and list stay in step.
    for (auto& w : out)
        if (auto o = w.lock()) o->dirty_ = false;
    return out;
}

std::vector<Rect> Stage::takeDamage() {
    auto out = std::move(damage_);
    damage_.clear();
    return out;
}

}  // namespace stage
