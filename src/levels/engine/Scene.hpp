#pragma once

// Scene clips as data. A clip class of a level built on a scene picture is one SceneDef:
// for each frame that has a script, whether the clip stops there, the pick-ups and targets
// it offers, its step ("300 ms: frame N"), the blocker run it starts or ends, its gate
// buttons and anything else the level does there. One interpreter runs them all.
//
// Order on showing a frame: the blocker run it starts, stop, offers, targets, gates, then
// its own script; a step's delay runs from then, and when it ends the run is ended (if the
// row says so), the row's step-end work runs and the clip goes to the next frame.
//
// Gate buttons answer by their clip's current frame: a gate child that stands on several
// frames carries one handler, which acts as the row for the frame shown says, and does
// nothing on a frame without a row.
//
// Every clip reaches its own level by walking up the display tree, never through the
// shell's running level, so nothing of a level acts on the next one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/engine/Blockers.hpp"
#include "stage/Clip.hpp"

namespace engine {

// What a scene clip needs of its level.
class SceneHost {
public:
    virtual ~SceneHost() = default;
    // The pick-up convention: pressable, wired to the level's pick-up, hidden once taken.
    virtual void offerItem(stage::DisplayObject* pickUp) = 0;
    // The target convention: pressable, wired to the level's use attempt.
    virtual void offerTarget(stage::DisplayObject* target) = 0;
    virtual Blockers& blockers() = 0;
    virtual std::string pickUpPrefix() const { return "thing"; }
    virtual std::string targetPrefix() const { return "hitstobj"; }
    // Whether target n's rule is done (its `use` flag set).
    virtual bool targetDone(int /*n*/) const { return false; }
    // A piece of counted item `item` in clip `piece`: the level's counted-item convention.
    virtual void offerPiece(stage::DisplayObject* /*piece*/, int /*item*/) {}
};

class SceneClip;
using SceneFn = std::function<void(SceneClip&)>;
using SceneTest = std::function<bool(SceneClip&)>;

// "When this holds, the clip goes to frame `to` and stops": a restore at the frame's showing.
struct SceneJump {
    SceneTest when{};
    int to = 0;
};

// A piece of a counted item offered on the frame: clip `prefix` + clip, of item `item`.
struct ScenePiece {
    int clip = 0;
    int item = 0;
};

struct SceneFrame {
    int frame = 1;
    bool stops = true;
    std::vector<int> offers{};
    std::vector<int> targets{};
    const char* runStarts = nullptr;  // a blocker run begins on showing the frame
    const char* runEnds = nullptr;    // ends at the step's end, or on showing when no step
    double step = 0;                  // > 0: after this many ms, go to `next` and stop
    int next = 0;                     // 0: the following frame
    SceneFn script{};                   // the rest of the frame's script
    SceneFn stepEnd{};                  // work done when the step ends, before the move
    int stop_mc = 0;                    // 1: `stop_mc` shown on showing the frame, -1: hidden
    std::vector<SceneJump> jumps{};     // tested in order after the rest; the first that holds moves the clip
    std::vector<ScenePiece> pieces{};
    bool hidesDoneTargets = false;      // a target whose rule is done is hidden, not offered
    bool whileShown = false;            // the step is dropped if the clip leaves the stage first
};

struct SceneGate {
    const char* gate = "zs1";
    int frame = 1;
    SceneTest when{};  // flags the gate tests; empty: always
    SceneFn set{};     // the flag it sets
    int to = 0;      // goes to this frame and stops ...
    int playFrom = 0;  // ... or plays from this one
    SceneFn action{};  // ... or does this
    bool onPress = false;  // later levels' gates may answer the press
};

struct SceneDef {
    std::string className{};
    std::vector<SceneFrame> frames{};
    std::vector<SceneGate> gates{};
    // Every step of the clip lives only while the clip is shown: a room picture left with
    // a step pending must not act on the room shown next.
    bool stepsWhileShown = false;
};

class SceneClip : public stage::Clip {
public:
    explicit SceneClip(const SceneDef& def) : def_(def) {}
    void constructed() override;

    // The level this clip stands in, found up the display tree.
    SceneHost* host() const;
    stage::Clip* level() const;
    template <class L>
    L* levelAs() const {
        return dynamic_cast<L*>(level());
    }
    const SceneDef& def() const { return def_; }
    void offer(int item);
    void target(int n);

private:
    void show(const SceneFrame& row);
    void onGate(stage::Event& e);
    void wireGate(const SceneGate& g);

    const SceneDef& def_;
    std::weak_ptr<stage::DisplayObject> level_;
};

// "300 ms: frame N": `delay` after now the clip goes to `frame` and stops, unless it was
// moved meanwhile; `before` runs first. With `whileShown`, nothing at all happens if the
// clip has left the stage by then.
void stepTo(stage::Clip& clip, double delay, int frame, std::function<void()> before = {}, bool whileShown = false);

}  // namespace engine
