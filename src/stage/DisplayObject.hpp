#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/Art.hpp"
#include "stage/Events.hpp"
#include "stage/Geometry.hpp"

namespace stage {

class Clip;
class Stage;

using TimerId = uint64_t;  // never 0; 0 means "no timer"

// What the renderer keeps per object between frames; the runtime only resets it.
struct RenderCache {
    Rect drawn;  // stage-space area painted for this object last time, children included
    bool hasDrawn = false;
    std::shared_ptr<void> data;
};

// Base of everything on the display tree. Objects are shared-owned: a parent owns its
// children, and a timer, tween or listener that captures an object keeps it alive after
// it left the display. Parents are plain back-pointers, cleared when a child leaves.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Stage& stage() const { return *stage_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Clip* parent() const { return parent_; }
    // The class a player-facing tool reports: the linked class, else the symbol, else the kind.
    virtual std::string className() const = 0;
    // This object as a clip, or null: cheaper than a cast in walks done every frame.
    virtual Clip* asClip() { return nullptr; }

    // Transform, in the parent's coordinates.
    double x() const { return tf_.x; }
    double y() const { return tf_.y; }
    double scaleX() const { return tf_.scaleX; }
    double scaleY() const { return tf_.scaleY; }
    double rotation() const { return tf_.rotation; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double v);
    const Transform& transform() const { return tf_; }
    void setTransform(const Transform& t);
    Matrix matrix() const { return tf_.matrix(); }
    Matrix stageMatrix() const;

    // width and height are the bounds in the parent's coordinates; setting them scales.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Shown on screen: itself and every ancestor visible, and on the stage.
    bool shownOnStage() const;

    const std::vector<GlowFilter>& filters() const { return filters_; }
    void setFilters(std::vector<GlowFilter> f);
    void clearFilters() { setFilters({}); }

    // Cosmetic on a phone: the hand cursor on the desktop.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool b) { buttonMode_ = b; }
    // The object and its children let the pointer through to what lies beneath.
    bool pointerIgnored() const { return pointerIgnored_; }
    void setPointerIgnored(bool b) { pointerIgnored_ = b; }

    // Geometry.
    virtual Rect localBounds() const = 0;  // content in own coordinates, children included
    Rect stageBounds() const;
    Rect boundsIn(const DisplayObject* space) const;  // nullptr: the stage
    Point localToStage(Point p) const;
    Point stageToLocal(Point p) const;
    // Whether the two objects' stage-space bounds overlap.
    bool overlaps(const DisplayObject& other) const;

    bool onStage() const { return onStage_; }

    // Listeners. The member form keys the listener by object and member function and
    // skips it once the object is gone.
    template <class T>
    bool on(EventType type, T* self, void (T::*method)(Event&)) {
        std::weak_ptr<const DisplayObject> owner = self->weak_from_this();
        bool tracked = !owner.expired();
        std::weak_ptr<const void> alive = owner.lock();
        return listeners_.add(type, HandlerKey::member(self, method), [self, method](Event& e) { (self->*method)(e); },
                              alive, tracked);
    }
    template <class T>
    bool off(EventType type, T* self, void (T::*method)(Event&)) {
        return listeners_.remove(type, HandlerKey::member(self, method));
    }
    bool on(EventType type, HandlerKey key, Handler fn) { return listeners_.add(type, std::move(key), std::move(fn)); }
    bool off(EventType type, const HandlerKey& key) { return listeners_.remove(type, key); }
    bool hasListener(EventType type) const { return listeners_.has(type); }
    bool hasAnyListener() const { return listeners_.any(); }
    const ListenerList& listeners() const { return listeners_; }
    void removeAllListeners() { listeners_.clear(); }

    // Timers owned by this object: cancelled when the owner scope it belongs to leaves
    // the display. They keep running when only this object left.
    TimerId setTimeout(double ms, std::function<void()> fn);
    TimerId setInterval(double ms, std::function<void()> fn);
    void clearTimer(TimerId id);

    // The owner scope this object belongs to (0: none, such as the shell).
    uint64_t scopeId() const;
    bool isOwnerScope() const { return ownScope_ != 0; }
    void makeOwnerScope();

    // The hit target under a stage point within this subtree, or null. Leaves that take
    // no events of their own report their nearest clip.
    virtual DisplayObject* hitTest(Point stagePoint);
    virtual bool interactive() const { return true; }

    void invalidate();
    RenderCache renderCache;

    // Used by Clip when it adopts or drops the object.
    void attachTo(Clip* parent);
    void detach();
    virtual void setOnStage(bool on);

protected:
    virtual bool hitSelf(Point local) const;

private:
    Stage* stage_;
    std::string name_;
    Clip* parent_ = nullptr;
    Transform tf_;
    double alpha_ = 1;
    bool visible_ = true;
    bool buttonMode_ = false;
    bool pointerIgnored_ = false;
    bool onStage_ = false;
    bool dirty_ = false;
    std::vector<GlowFilter> filters_;
    ListenerList listeners_;
    uint64_t ownScope_ = 0;
    uint64_t lastScope_ = 0;
    long placement_ = -1;  // index of the placement that built it in its parent, -1 if added by code

    friend class Stage;
    friend class Clip;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace stage
