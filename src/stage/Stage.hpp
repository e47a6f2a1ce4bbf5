#pragma once

// The stage: the display root, the clock and everything that runs on it.
//
// One thread. Time comes from a clock that the front end advances in real time and the
// headless driver in virtual time. Stage frames come at a fixed rate; one stage frame does,
// in this order:
//   1. tweens move to the frame's time (and those that ended run their completions);
//   2. timers due by then run, in due order;
//   3. every playing clip on the stage advances one frame, in display order (a clip that
//      a goto moved since the last frame is drawn once before it plays on);
//   4. per-frame callbacks run.
// Between frames a timer runs at its own due time, so chained delays add up exactly.
// After every pointer event and every timer, the frame-1 scripts of clips built by code
// run, and then timers already due (a 0 ms delay set by a handler runs right after it).
//
// Pointer events: press, release, click (a release over the object that took the press),
// over and out. An event goes to the topmost visible object under the point that does
// not ignore the pointer (alpha 0 still counts) and bubbles up its ancestors. A front
// end whose pointer can leave the stage makes a point off the stage hit nothing, though
// art reaches there. A shape without fill takes the pointer on its stroke only,
// so an outline drawn over a list leaves the list pressable. Bubbling stops at an object
// that a handler took off the stage. Out of the old object comes
// before over of the new one; on a touch screen the pointer stays where the finger left.
//
// Owner scopes: an object marked as an owner scope (each level) owns the timers, tweens
// and per-frame callbacks made by it and by every object under it. When it leaves the
// stage, all of them are cancelled and every clip under it stops playing, so nothing of
// a left level reaches the next screen.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stage/Clip.hpp"
#include "stage/Leaves.hpp"
#include "stage/Symbol.hpp"
#include "stage/Timers.hpp"
#include "stage/Tweens.hpp"

namespace stage {

enum class AppEvent { Activate, Deactivate, Back };

class Stage {
public:
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 800;
    static constexpr double kFrameRate = 60;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The stage new display objects belong to: the one most recently made and still alive.
    static Stage* current();

    // Classes by name: the linked classes of symbols, and the levels the host builds.
    using Factory = std::function<ClipPtr()>;
    void registerClass(const std::string& name, Factory f, bool ownerScope = false);
    bool hasClass(const std::string& name) const;
    void setSymbols(const SymbolSource* s) { symbols_ = s; }
    const SymbolSource* symbols() const { return symbols_; }

    // Builds a symbol, as the timeline would but from code: frame-1 children at once,
    // frame-1 scripts once the current code has returned. Null when unknown.
    ObjectPtr build(const std::string& symbolName);
    // A new, empty instance of the class linked to a symbol (a plain clip when none);
    // the caller binds the symbol. Used by clips building their timeline children.
    ClipPtr instantiate(const SymbolDef& def);
    // Builds a class by name with its linked symbol (if any). Null when the class is unknown.
    ClipPtr buildClass(const std::string& className);
    // Word that a class is about to be built (a level chosen, built a moment later), so
    // that a front end can get its art ready meanwhile. Nothing happens without a listener.
    using SoonListener = std::function<void(const std::string& className)>;
    void onBuildSoon(SoonListener listener) { buildSoon_ = std::move(listener); }
    void buildSoon(const std::string& className) const {
        if (buildSoon_) buildSoon_(className);
    }
    // Word that a clip is about to go to one of its frames (the screen the shell shows once
    // a level's end has played, seconds later), so that a front end can get that frame's
    // art ready again, though it showed long before. Nothing happens without a listener.
    // `texts` are what fields of that frame will show instead of their symbols' texts (set
    // by code as the frame is entered): field `field` placed by `symbol` shows `text`.
    struct FieldText {
        const SymbolDef* symbol = nullptr;
        std::string field, text;
    };
    using FieldTexts = std::vector<FieldText>;
    using ShowSoonListener = std::function<void(const Clip& clip, int frame, const FieldTexts& texts)>;
    void onShowSoon(ShowSoonListener listener) { showSoon_ = std::move(listener); }
    void onShowSoon(std::function<void(const Clip& clip, int frame)> listener) {
        showSoon_ = [l = std::move(listener)](const Clip& clip, int frame, const FieldTexts&) { l(clip, frame); };
    }
    void showSoon(const Clip& clip, const std::string& label, const FieldTexts& texts = {}) const {
        if (int frame = showSoon_ ? clip.frameOfLabel(label) : 0) showSoon_(clip, frame, texts);
    }

    void setRoot(ClipPtr root);
    Clip* root() const { return root_.get(); }
    ClipPtr rootPtr() const { return root_; }
    double width() const { return kWidth; }
    double height() const { return kHeight; }

    // Time, in milliseconds.
    double now() const { return now_; }
    double frameInterval() const { return 1000.0 / kFrameRate; }
    uint64_t frameCount() const { return frameCount_; }
    // Runs every frame and timer due up to `t`.
    void advanceTo(double t);
    void advanceBy(double ms) { advanceTo(now_ + ms); }
    void advanceFrames(int n);
    // Real-time front ends: drop frames that fell far behind instead of catching up on them.
    void skipLateFrames(double t, int maxBehind);
    // Runs the pending frame-1 scripts of built clips and the timers already due.
    void settle();

    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    TimerId setTimeout(double ms, std::function<void()> fn, const DisplayObject* owner = nullptr);
    TimerId setInterval(double ms, std::function<void()> fn, const DisplayObject* owner = nullptr);
    // A delay dropped, unfired, if `bound` leaves the stage before it is due.
    TimerId setTimeoutWhileShown(double ms, std::function<void()> fn, const DisplayObject& bound);
    void clearTimer(TimerId id) { timers_.clear(id); }
    TweenId tween(const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds,
                  std::function<void()> onComplete = {});
    TweenId pulse(const ObjectPtr& obj, std::vector<PropTarget> targets, double seconds, double repeatDelay);

    // Per-frame callbacks, keyed; adding a key again changes nothing. They may add and
    // remove callbacks (themselves included) while they run.
    bool addFrameCallback(HandlerKey key, std::function<void()> fn, const DisplayObject* owner = nullptr);
    bool removeFrameCallback(const HandlerKey& key);
    bool hasFrameCallback(const HandlerKey& key) const;

    // Pointer input, in stage coordinates.
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerMove(Point p);
    Point pointer() const { return pointer_; }
    DisplayObject* hitTest(Point p) const;
    void setOffStageHitsNothing(bool b) { offStageHitsNothing_ = b; }
    // The object follows the pointer with its origin on it, until stopDrag.
    void startDrag(DisplayObject& obj);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.lock().get(); }

    // Device events (the back key, going to the background and back), keyed like listeners.
    bool onApp(AppEvent type, HandlerKey key, std::function<void()> fn);
    bool offApp(AppEvent type, const HandlerKey& key);
    void dispatchApp(AppEvent type);

    // Change tracking for the renderer.
    void noteDirty(DisplayObject* obj);
    void addDamage(const Rect& r);
    std::vector<std::weak_ptr<DisplayObject>> takeDirty();
    std::vector<Rect> takeDamage();
    bool hasChanges() const { return !dirty_.empty() || !damage_.empty(); }

    // Owner scopes.
    uint64_t newScope() { return ++lastScope_; }
    void cancelScope(uint64_t scope);
    bool scopeCancelled(uint64_t scope) const { return scope != 0 && deadScopes_.count(scope) != 0; }

    // Serial of displayed frames, for the "drawn once before playing on" rule.
    uint64_t frameSerial() const { return frameSerial_; }

    // Nested dispatch bookkeeping: pending work runs when the outermost call returns.
    struct Dispatch {
        explicit Dispatch(Stage& s);
        ~Dispatch();
        Stage& stage;
    };
    void queueInit(const ClipPtr& clip);

private:
    void runFrame();
    void dispatch(EventType type, DisplayObject* target, Point p);
    void updateHover(DisplayObject* target, Point p);
    void runPendingInits();

    struct ClassEntry {
        Factory factory;
        bool ownerScope = false;
    };
    std::unordered_map<std::string, ClassEntry> classes_;
    const SymbolSource* symbols_ = nullptr;
    SoonListener buildSoon_;
    ShowSoonListener showSoon_;
    ClipPtr root_;
    Stage* previous_ = nullptr;

    double now_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t frameSerial_ = 1;
    Timers timers_;
    Tweens tweens_;

    struct FrameCallback {
        HandlerKey key;
        std::shared_ptr<std::function<void()>> fn;
        uint64_t scope;
    };
    std::vector<FrameCallback> frameCallbacks_;

    struct AppListener {
        AppEvent type;
        HandlerKey key;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<AppListener> appListeners_;

    Point pointer_{-1, -1};
    bool offStageHitsNothing_ = false;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::vector<std::weak_ptr<DisplayObject>> hoverChain_;
    std::weak_ptr<DisplayObject> drag_;

    std::vector<std::weak_ptr<DisplayObject>> dirty_;
    std::vector<Rect> damage_;
    uint64_t lastScope_ = 0;
    std::unordered_set<uint64_t> deadScopes_;

    int dispatchDepth_ = 0;
    std::vector<std::weak_ptr<Clip>> pendingInits_;
    bool settling_ = false;
};

}  // namespace stage
