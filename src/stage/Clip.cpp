/*
 * Keeps an ordered list of children in step with a timeline. Gotos, single steps and playback all
 * go through enterFrame, which lets reconcile drop and build children, runs the first-frame
 * scripts of the new ones and then the clip's own script. bindSymbol sets up frame 1 without
 * running scripts; they wait behind initPending_ until runInitScripts or a move to another frame.
 * Scripts may call back into the same clip at any point, so the code works on copies, holds shared
 * pointers and compares gotoSerial_ to notice a newer move.
 */
#include "stage/Clip.hpp"

#include <algorithm>

#include "stage/Leaves.hpp"
#include "stage/Stage.hpp"

namespace stage {
namespace {

// Guards against asset cycles of frame scripts sending each other round for ever.
thread_local int gotoDepth = 0;
constexpr int kMaxGotoDepth = 200;

}  // namespace

Clip::Clip() = default;

Clip::~Clip() {
    // Others may hold children beyond the clip's life, so their raw back-pointers are cleared
    // here.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::string Clip::className() const {
    if (symbol_ && !symbol_->className.empty()) return symbol_->className;
    if (symbol_) return symbol_->name;
    return "Clip";
}

DisplayObject* Clip::childAt(int i) const {
    return i >= 0 && i < numChildren() ? children_[static_cast<size_t>(i)].get() : nullptr;
}

ObjectPtr Clip::childPtrAt(int i) const {
    return i >= 0 && i < numChildren() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Clip::childIndex(const DisplayObject* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

void Clip::addChild(ObjectPtr c) { addChildAt(std::move(c), numChildren()); }

void Clip::addChildAt(ObjectPtr c, int index) {
    if (!c || c.get() == this) return;
    for (const DisplayObject* p = this; p; p = p->parent()) {
        if (p == c.get()) return;  // would make a cycle
    }
    if (Clip* old = c->parent()) {
        // A child already here is only reordered: it does not leave the stage, and its placement_
        // survives.
        if (old == this) {
            setChildIndex(c.get(), index);
            return;
        }
        old->removeChild(c.get());
    }
    // Clamped only now, after the old parent has let go. With 4 children, -3 becomes 0 and 9
    // becomes 4, which appends.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, c);
    c->attachTo(this);
    if (onStage()) c->setOnStage(true);
}

void Clip::removeChild(DisplayObject* c) {
    int i = childIndex(c);
    if (i >= 0) removeChildAt(i);
}

void Clip::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return;
    ObjectPtr c = children_[static_cast<size_t>(index)];  // keeps it alive through the removal
    children_.erase(children_.begin() + index);
    // The child is out of the list but still has its parent link here, so scope lookups made while
    // it leaves the stage can walk up.
    if (c->onStage()) c->setOnStage(false);
    c->detach();
}

// The index counts in the list without the child: moving A to 2 in A, B, C first leaves B, C and
// then gives B, C, A.
void Clip::setChildIndex(DisplayObject* c, int index) {
    int i = childIndex(c);
    if (i < 0) return;
    ObjectPtr keep = children_[static_cast<size_t>(i)];
    children_.erase(children_.begin() + i);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->invalidate();
}

DisplayObject* Clip::child(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

ObjectPtr Clip::childPtr(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

// Takes one name per round: "panel.ok" looks up "panel" here, then "ok" inside it. A part that is
// not a clip leaves `at` null, which ends the search only if another name follows.
DisplayObject* Clip::find(const std::string& path) const {
    const Clip* at = this;
    DisplayObject* found = nullptr;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at) return nullptr;
        found = at->child(part);
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        at = dynamic_cast<const Clip*>(found);
        start = dot + 1;
    }
}

Clip* Clip::clip(const std::string& path) const { return dynamic_cast<Clip*>(find(path)); }
TextField* Clip::textField(const std::string& path) const { return dynamic_cast<TextField*>(find(path)); }

std::string Clip::currentLabel() const {
    for (auto& [l, f] : labels_)
        if (f == frame_) return l;
    return {};
}

// Frames count from 1, so 0 stands for an unknown label; the label forms of goto and frameScript
// then do nothing.
int Clip::frameOfLabel(const std::string& label) const {
    for (auto& [l, f] : labels_)
        if (l == label) return f;
    return 0;
}

void Clip::play() {
    if (frames_ > 1) playing_ = true;
}
void Clip::stop() { playing_ = false; }

void Clip::gotoAndStop(int frame) { enterFrame(frame, false); }
void Clip::gotoAndPlay(int frame) { enterFrame(frame, true); }
void Clip::gotoAndStop(const std::string& label) {
    if (int f = frameOfLabel(label)) enterFrame(f, false);
}
void Clip::gotoAndPlay(const std::string& label) {
    if (int f = frameOfLabel(label)) enterFrame(f, true);
}
void Clip::nextFrame() { enterFrame(std::min(frame_ + 1, frames_), false); }
void Clip::prevFrame() { enterFrame(std::max(frame_ - 1, 1), false); }

void Clip::frameScript(int frame, std::function<void()> fn) {
    if (fn)
        scripts_[frame] = std::move(fn);
    else
        scripts_.erase(frame);
}

// The label is resolved now, so a later setTimeline does not move the script along with its label.
void Clip::frameScript(const std::string& label, std::function<void()> fn) {
    if (int f = frameOfLabel(label)) frameScript(f, std::move(fn));
}

void Clip::setTimeline(int frames, std::vector<std::pair<std::string, int>> labels) {
    frames_ = std::max(1, frames);
    labels_ = std::move(labels);
    // Only the number is pulled into range, with no rebuilding and no script: on frame 5, a cut to
    // 3 frames leaves the clip on 3.
    frame_ = std::clamp(frame_, 1, frames_);
}

void Clip::setClipRect(std::optional<Rect> r) {
    clipRect_ = r;
    invalidate();
}

Rect Clip::localBounds() const {
    Rect r;
    for (auto& c : children_) {
        if (!c->visible()) continue;
        // Hidden and empty children add nothing, since united ignores an empty box. A rotated
        // child counts with the upright box around its corners.
        r = r.united(c->matrix().mapRect(c->localBounds()));
    }
    if (clipRect_) r = r.intersected(*clipRect_);
    return r;
}

DisplayObject* Clip::hitTest(Point stagePoint) {
    if (!visible() || pointerIgnored()) return nullptr;
    if (clipRect_) {
        Point local = stageToLocal(stagePoint);
        if (!clipRect_->contains(local)) return nullptr;
    }
    // Later children are drawn on top, so the search runs from the end. A clip has no area of its
    // own: without a child hit it returns null, and a hit on a leaf that takes no events is
    // reported as this clip.
    for (int i = numChildren() - 1; i >= 0; --i) {
        ObjectPtr c = children_[static_cast<size_t>(i)];
        if (DisplayObject* hit = c->hitTest(stagePoint)) return hit->interactive() ? hit : this;
    }
    return nullptr;
}

void Clip::setOnStage(bool on) {
    if (on == onStage()) return;
    // The base call comes first because it cancels this clip's own scope when leaving; the
    // question on the next line must come after that.
    DisplayObject::setOnStage(on);
    if (!on && stage().scopeCancelled(scopeId())) playing_ = false;
    // A copy, so that a child's override may change the list during the walk.
    auto kids = children_;
    for (auto& c : kids) c->setOnStage(on);
}

// Keeps the pointer and reads placements through it later, so the definition must outlive the
// clip.
void Clip::bindSymbol(const SymbolDef* def) {
    symbol_ = def;
    frames_ = std::max(1, def->frames);
    labels_ = def->labels;
    frame_ = 1;
    playing_ = !def->restOnFrame1 && frames_ > 1;
    clipRect_ = def->clipRect;
    initPending_ = true;
    for (size_t i = 0; i < def->placements.size(); ++i)
        if (spanHolds(i, 1)) buildPlacement(i);
}

// Both ends count: a span of 3 to 7 holds 3 and 7. Needs a bound symbol and a valid index.
bool Clip::spanHolds(size_t placement, int frame) const {
    const Placement& p = symbol_->placements[placement];
    return frame >= p.first && frame <= p.last;
}

ObjectPtr Clip::buildPlacement(size_t index) {
    const Placement& p = symbol_->placements[index];
    ObjectPtr obj;
    const SymbolDef* def = nullptr;
    switch (p.kind) {
        case Placement::Kind::Instance:
            def = stage().symbols() ? stage().symbols()->findSymbol(p.symbol) : nullptr;
            if (def) obj = stage().instantiate(*def);
            break;
        case Placement::Kind::Graphic:
            obj = std::make_shared<Graphic>(p.shapeList());
            break;
        case Placement::Kind::Text:
            obj = std::make_shared<TextField>(p.text, p.textStyle, p.textBox);
            break;
    }
    // A symbol that cannot be found leaves its slot empty; the next entry into the span tries
    // again.
    if (!obj) return nullptr;
    obj->setName(p.name);
    obj->setTransform(p.transform);
    obj->setVisible(p.visible);
    obj->setAlpha(p.alpha);
    obj->setPointerIgnored(p.pointerIgnored);
    if (!p.filters.empty()) obj->setFilters(p.filters);
    // Standing in its parent before its own children are built, so that every
    // constructor can reach up the tree.
    insertPlaced(obj, index);
    placed_[index] = obj;
    if (auto* c = dynamic_cast<Clip*>(obj.get())) {
        // bindSymbol comes back here for nested clips, so their constructed() runs before this
        // one's.
        c->bindSymbol(def);
        c->constructed();
    }
    return obj;
}

void Clip::insertPlaced(const ObjectPtr& obj, size_t index) {
    // Below the first child placed from a later placement; else above the last placed one.
    int at = -1, lastPlaced = -1;
    // Children added by code carry -1 and are passed over. With placements 0, -1, 4 in the list,
    // index 2 goes in at position 2, just below the 4, and index 6 at position 3. With no placed
    // child it goes to the bottom.
    for (int i = 0; i < numChildren(); ++i) {
        long pi = children_[static_cast<size_t>(i)]->placement_;
        if (pi < 0) continue;
        if (static_cast<size_t>(pi) > index) {
            at = i;
            break;
        }
        lastPlaced = i;
    }
    if (at < 0) at = lastPlaced + 1;
    addChildAt(obj, at);
    obj->placement_ = static_cast<long>(index);
}

// Removes first, then builds, so insertPlaced sees only the children that stay. From frame 4 to 9,
// a span of 1 to 5 is dropped, 3 to 10 keeps its instance, 8 to 12 is built, and 5 to 7 is skipped
// without being built.
std::vector<ObjectPtr> Clip::reconcile(int oldFrame, int newFrame) {
    std::vector<ObjectPtr> built;
    if (!symbol_) return built;
    for (size_t i = 0; i < symbol_->placements.size(); ++i) {
        if (spanHolds(i, oldFrame) && !spanHolds(i, newFrame)) {
            auto it = placed_.find(i);
            if (it == placed_.end()) continue;
            // Code may have removed the object, moved it to another parent or added it again,
            // which resets placement_. Such an object is no longer the timeline's to remove; only
            // the entry goes.
            if (auto obj = it->second.lock(); obj && obj->parent() == this && obj->placement_ == static_cast<long>(i))
                removeChild(obj.get());
            placed_.erase(it);
        }
    }
    for (size_t i = 0; i < symbol_->placements.size(); ++i) {
        if (!spanHolds(i, oldFrame) && spanHolds(i, newFrame)) {
            if (auto obj = buildPlacement(i)) built.push_back(obj);
        }
    }
    return built;
}

void Clip::enterFrame(int target, bool play) {
    target = std::clamp(target, 1, frames_);
    // Set before the early returns, so a goto to the current frame, or one stopped by the depth
    // limit, still starts or stops playback.
    playing_ = play && frames_ > 1;
    if (target == frame_) return;
    if (gotoDepth >= kMaxGotoDepth) return;
    ++gotoDepth;
    // A script may drop the last other reference to this clip. The clip must be owned by a
    // shared_ptr, or this throws.
    ObjectPtr keep = shared_from_this();
    int old = frame_;
    frame_ = target;
    // Without this, a new clip sent to frame 3 and back to 1 would run its frame-1 script in that
    // goto and again in runInitScripts.
    initPending_ = false;
    uint64_t serial = ++gotoSerial_;
    movedSerial_ = stage().frameSerial();
    {
        Stage::Dispatch d(stage());
        std::vector<ObjectPtr> built = reconcile(old, target);
        for (auto& obj : built)
            if (auto* c = dynamic_cast<Clip*>(obj.get())) c->runInitScripts();
        // A child's script may have sent this clip elsewhere meanwhile. If this call took serial 7
        // and the nested goto 8, that goto has run its own frame's script and this one is skipped.
        if (gotoSerial_ == serial) runScript(target);
    }
    --gotoDepth;
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) return;
    auto fn = it->second;  // the script may replace itself
    fn();
}

void Clip::runInitScripts() {
    ObjectPtr keep = shared_from_this();
    auto kids = children_;
    for (auto& k : kids)
        if (auto* c = dynamic_cast<Clip*>(k.get())) c->runInitScripts();
    if (initPending_) {
        // Cleared before the call, so a script that leads back here does not run twice.
        initPending_ = false;
        if (frame_ == 1) runScript(1);
    }
}

void Clip::advance() {
    // frames_ is tested too, because setTimeline can cut it to 1 while playing_ is still set.
    if (!playing_ || frames_ <= 1) return;
    enterFrame(frame_ >= frames_ ? 1 : frame_ + 1, true);
}

}  // namespace stage
