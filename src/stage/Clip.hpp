#pragma once

// A clip: a container with a timeline.
//
// Entering a frame, whether by a goto or by playing into it, happens in this order:
//   1. children whose span does not hold the new frame are discarded;
//   2. children whose span starts to hold it are built, the whole new subtree at once
//      (constructors only), each on its own frame 1;
//   3. the new children's frame-1 scripts run, depth first, a child's children before
//      the child; a child that a script already moved off frame 1 is skipped, since the
//      script of the frame it was sent to has run;
//   4. the clip's own script for the new frame runs.
// Children whose span holds both the old and the new frame are the same instances, with
// all their state. Children added by code stay until code removes them.
//
// A goto runs all of this inside the call, so a goto from a script takes effect at once
// and the script goes on afterwards. A goto to the frame already shown runs no script and
// rebuilds nothing: only playing or stopping changes.
//
// A playing clip on the stage advances one frame per stage frame and wraps to frame 1
// after its last. A clip reached by a goto is drawn once before it plays on. A clip whose
// symbol rests on frame 1 is built stopped.
//
// A clip built by code (Stage::build) has its frame-1 children at once, but its frame-1
// scripts run only when the code that built it has returned (the end of the current
// event, timer or frame step), so that the builder can store and place it first.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/DisplayObject.hpp"
#include "stage/Symbol.hpp"

namespace stage {

class TextField;

class Clip : public DisplayObject {
public:
    Clip();
    ~Clip() override;

    std::string className() const override;
    Clip* asClip() override { return this; }
    // Called once the clip's frame-1 children exist (and it stands in its parent, when
    // the timeline built it). Subclasses put their construction work here.
    virtual void constructed() {}

    // Children.
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int i) const;
    ObjectPtr childPtrAt(int i) const;
    int childIndex(const DisplayObject* c) const;
    void addChild(ObjectPtr c);
    void addChildAt(ObjectPtr c, int index);
    // Removing a child that is not ours does nothing.
    void removeChild(DisplayObject* c);
    void removeChildAt(int index);
    void setChildIndex(DisplayObject* c, int index);
    void bringToFront(DisplayObject* c) { setChildIndex(c, numChildren() - 1); }
    const std::vector<ObjectPtr>& children() const { return children_; }

    // Lookup by instance name (unique among siblings) and by dot-separated chains.
    // A missing name gives null.
    DisplayObject* child(const std::string& name) const;
    ObjectPtr childPtr(const std::string& name) const;
    DisplayObject* find(const std::string& path) const;
    Clip* clip(const std::string& path) const;
    TextField* textField(const std::string& path) const;
    template <class T>
    T* findAs(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }

    // Timeline.
    int currentFrame() const { return frame_; }
    int totalFrames() const { return frames_; }
    // The label of the frame shown, or empty.
    std::string currentLabel() const;
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();  // one frame on, stopped; stays on the last frame
    void prevFrame();  // one frame back, stopped; stays on frame 1

    // Frame scripts, one per frame; setting one again replaces it.
    void frameScript(int frame, std::function<void()> fn);
    void frameScript(const std::string& label, std::function<void()> fn);

    // A timeline for clips made in code (tests, tools): frames and labels only.
    void setTimeline(int frames, std::vector<std::pair<std::string, int>> labels = {});

    const SymbolDef* symbol() const { return symbol_; }
    // Children are drawn and hit only inside this box of the clip's own coordinates.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r);

    Rect localBounds() const override;
    DisplayObject* hitTest(Point stagePoint) override;
    void setOnStage(bool on) override;

    // Used by the stage's frame step.
    void advance();
    uint64_t movedSerial() const { return movedSerial_; }

private:
    friend class Stage;
    void bindSymbol(const SymbolDef* def);
    void enterFrame(int target, bool play);
    // Steps 1 and 2 of entering a frame; returns the children built.
    std::vector<ObjectPtr> reconcile(int oldFrame, int newFrame);
    ObjectPtr buildPlacement(size_t index);
    void insertPlaced(const ObjectPtr& obj, size_t index);
    void runScript(int frame);
    // Step 3 for a clip just built: its children's frame-1 scripts, then its own.
    void runInitScripts();
    bool spanHolds(size_t placement, int frame) const;

    std::vector<ObjectPtr> children_;
    const SymbolDef* symbol_ = nullptr;
    std::vector<std::pair<std::string, int>> labels_;
    int frames_ = 1;
    int frame_ = 1;
    bool playing_ = false;
    bool initPending_ = false;
    uint64_t gotoSerial_ = 0;
    uint64_t movedSerial_ = 0;
    std::map<int, std::function<void()>> scripts_;
    std::map<size_t, std::weak_ptr<DisplayObject>> placed_;  // placement index -> instance
    std::optional<Rect> clipRect_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace stage
