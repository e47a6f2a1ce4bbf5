/*
 * Holds the transform, visibility, owner scope and stage state that display objects share. Setters
 * return early on an unchanged value and otherwise call invalidate, which reports the object to
 * its stage. A clip adopting an object calls attachTo and then setOnStage(true); when dropping it,
 * setOnStage(false) and then detach, so the parent link stands during both stage changes.
 */
#include "stage/DisplayObject.hpp"

#include <cassert>
#include <stdexcept>

#include "stage/Clip.hpp"
#include "stage/Stage.hpp"

namespace stage {

// Binds to the stage that is current at construction, so one must be current before an object is
// made.
DisplayObject::DisplayObject() : stage_(Stage::current()) {
    if (!stage_) throw std::logic_error("a display object needs a stage");
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    if (tf_.x == v) return;
    tf_.x = v;
    invalidate();
}
void DisplayObject::setY(double v) {
    if (tf_.y == v) return;
    tf_.y = v;
    invalidate();
}
void DisplayObject::setPosition(double x, double y) {
    // The second setter adds no second notice, since dirty_ is already set by then.
    setX(x);
    setY(y);
}
void DisplayObject::setScaleX(double v) {
    if (tf_.scaleX == v) return;
    tf_.scaleX = v;
    invalidate();
}
void DisplayObject::setScaleY(double v) {
    if (tf_.scaleY == v) return;
    tf_.scaleY = v;
    invalidate();
}
void DisplayObject::setScale(double v) {
    setScaleX(v);
    setScaleY(v);
}
void DisplayObject::setRotation(double v) {
    if (tf_.rotation == v) return;
    tf_.rotation = v;
    invalidate();
}
void DisplayObject::setTransform(const Transform& t) {
    if (tf_ == t) return;
    tf_ = t;
    invalidate();
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m = matrix();
    // Each parent is applied after what lies below it: x 5 inside a parent at x 100 with scale 2
    // ends at 110.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
    return m;
}

double DisplayObject::width() const { return matrix().mapRect(localBounds()).w; }
double DisplayObject::height() const { return matrix().mapRect(localBounds()).h; }

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    // Measured without the object's own scale, so the result replaces that scale: content 50 wide
    // set to 100 gives 2. Empty content is left alone, as it would divide by zero.
    if (b.w > 0) setScaleX(w / b.w);
}
void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.h > 0) setScaleY(h / b.h);
}

void DisplayObject::setAlpha(double a) {
    if (alpha_ == a) return;
    alpha_ = a;
    invalidate();
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    invalidate();
}

bool DisplayObject::shownOnStage() const {
    if (!onStage_) return false;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible_) return false;
    return true;
}

void DisplayObject::setFilters(std::vector<GlowFilter> f) {
    if (filters_ == f) return;
    filters_ = std::move(f);
    invalidate();
}

Rect DisplayObject::stageBounds() const { return stageMatrix().mapRect(localBounds()); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix m = stageMatrix();
    // Goes up to the stage and back down into the other space: stage x 130 seen from an unscaled
    // space at 100 is 30.
    if (space) m = space->stageMatrix().inverted() * m;
    return m.mapRect(localBounds());
}

Point DisplayObject::localToStage(Point p) const { return stageMatrix().apply(p); }
Point DisplayObject::stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }

bool DisplayObject::overlaps(const DisplayObject& other) const { return stageBounds().overlaps(other.stageBounds()); }

TimerId DisplayObject::setTimeout(double ms, std::function<void()> fn) {
    return stage_->setTimeout(ms, std::move(fn), this);
}
TimerId DisplayObject::setInterval(double ms, std::function<void()> fn) {
    return stage_->setInterval(ms, std::move(fn), this);
}
void DisplayObject::clearTimer(TimerId id) { stage_->clearTimer(id); }

// The nearest scope upwards wins. At the top of a removed subtree lastScope_ answers, so timers
// set after removal still belong to the scope it left.
uint64_t DisplayObject::scopeId() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o->ownScope_) return o->ownScope_;
        if (!o->parent_) return o->lastScope_;
    }
    return 0;
}

void DisplayObject::makeOwnerScope() {
    if (!ownScope_) ownScope_ = stage_->newScope();
}

DisplayObject* DisplayObject::hitTest(Point stagePoint) {
    if (!visible_ || pointerIgnored_) return nullptr;
    Matrix inv = stageMatrix().inverted();
    return hitSelf(inv.apply(stagePoint)) ? this : nullptr;
}

bool DisplayObject::hitSelf(Point local) const { return localBounds().contains(local); }

void DisplayObject::invalidate() {
    // Changes made off the stage need no notice, because setOnStage(true) invalidates anyway.
    if (dirty_ || !onStage_) return;
    dirty_ = true;
    stage_->noteDirty(this);
}

void DisplayObject::attachTo(Clip* parent) {
    parent_ = parent;
    if (!ownScope_) lastScope_ = parent ? parent->scopeId() : 0;
}

void DisplayObject::detach() {
    // Read again before the link is cut, since the parent may have come under another scope after
    // attachTo.
    if (!ownScope_ && parent_) lastScope_ = parent_->scopeId();
    parent_ = nullptr;
    // If added again, the object counts as added by code, and reconcile leaves it alone.
    placement_ = -1;
}

void DisplayObject::setOnStage(bool on) {
    if (onStage_ == on) return;
    onStage_ = on;
    if (on) {
        // A leftover mark would make invalidate return without telling the stage.
        dirty_ = false;
        invalidate();
    } else {
        dirty_ = false;
        // Hands over the area last painted, then forgets it so that it is not reported twice.
        if (renderCache.hasDrawn) stage_->addDamage(renderCache.drawn);
        renderCache.hasDrawn = false;
        if (ownScope_) stage_->cancelScope(ownScope_);
    }
}

}  // namespace stage
