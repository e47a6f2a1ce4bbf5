/*
 * Runs a clip from a table of per-frame rows. At construction the clip climbs its parents to find
 * its level and hangs a handler on the frames that have a row or a gate. Showing such a frame
 * carries out its row; a gate press is matched later against the frame then current. The level is
 * held weakly and looked up at use, so without one the level's part is skipped.
 */
#include "levels/engine/Scene.hpp"

#include "levels/engine/Names.hpp"

using namespace stage;

namespace engine {

// The timer remembers the frame it was set on: set on frame 4, it does nothing if the clip is on
// frame 6 when it fires, and `before` is skipped too.
void stepTo(Clip& clip, double delay, int frame, std::function<void()> before, bool whileShown) {
    std::weak_ptr<DisplayObject> weak = clip.weak_from_this();
    int from = clip.currentFrame();
    clip.setTimeout(delay, [weak, from, frame, before, whileShown] {
        auto c = std::dynamic_pointer_cast<Clip>(weak.lock());
        if (!c || c->currentFrame() != from || (whileShown && !c->onStage())) return;
        if (before) before();
        c->gotoAndStop(frame);
    });
}

void SceneClip::constructed() {
    for (Clip* p = parent(); p; p = p->parent())
        if (dynamic_cast<SceneHost*>(p)) {
            level_ = p->weak_from_this();
            break;
        }
    for (const auto& row : def_.frames) {
        // The handler keeps a pointer into `def_`, itself a reference, so the definition must
        // outlive the clip and its rows must not be moved.
        const SceneFrame* r = &row;
        frameScript(row.frame, [this, r] { show(*r); });
    }
    // Gate frames without a frame row still wire their gates.
    for (const auto& g : def_.gates) {
        bool hasRow = false;
        for (const auto& row : def_.frames) hasRow = hasRow || row.frame == g.frame;
        if (!hasRow) {
            int f = g.frame;
            frameScript(f, [this, f] {
                for (const auto& gg : def_.gates)
                    if (gg.frame == f) wireGate(gg);
            });
        }
    }
}

Clip* SceneClip::level() const { return dynamic_cast<Clip*>(level_.lock().get()); }

SceneHost* SceneClip::host() const { return dynamic_cast<SceneHost*>(level_.lock().get()); }

void SceneClip::offer(int item) {
    if (SceneHost* h = host()) h->offerItem(child(numbered(h->pickUpPrefix(), item)));
}

void SceneClip::target(int n) {
    if (SceneHost* h = host()) h->offerTarget(child(numbered(h->targetPrefix(), n)));
}

void SceneClip::show(const SceneFrame& row) {
    SceneHost* h = host();
    if (row.runStarts && h) h->blockers().beginRun(row.runStarts);
    // With a step the run must last until the step ends, so the step's callback closes it instead.
    if (row.runEnds && row.step <= 0 && h) h->blockers().endRun(row.runEnds);
    if (row.stop_mc && h) h->blockers().showStop(row.stop_mc > 0);
    if (row.stops) stop();
    for (int n : row.offers) offer(n);
    for (int n : row.targets) {
        if (row.hidesDoneTargets && h && h->targetDone(n)) {
            if (DisplayObject* t = child(numbered(h->targetPrefix(), n))) t->setVisible(false);
            continue;
        }
        target(n);
    }
    if (h)
        for (const auto& p : row.pieces) h->offerPiece(child(numbered(h->pickUpPrefix(), p.clip)), p.item);
    for (const auto& g : def_.gates)
        if (g.frame == row.frame) wireGate(g);
    if (row.script) row.script(*this);
    // A jump returns before the step is set, so a restored clip leaves no timer behind for this
    // row.
    for (const auto& j : row.jumps)
        if (j.when && j.when(*this)) {
            gotoAndStop(j.to);
            return;
        }
    if (row.step > 0) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        const SceneFrame* r = &row;
        stepTo(*this, row.step, row.next ? row.next : row.frame + 1, [this, self, r] {
            if (self.expired()) return;
            if (SceneHost* hh = host(); hh && r->runEnds) hh->blockers().endRun(r->runEnds);
            if (r->stepEnd) r->stepEnd(*this);
        }, row.whileShown || def_.stepsWhileShown);
    }
}

void SceneClip::wireGate(const SceneGate& g) {
    DisplayObject* c = child(g.gate);
    if (!c) return;
    c->setButtonMode(true);
    c->on(g.onPress ? EventType::Press : EventType::Click, this, &SceneClip::onGate);
}

void SceneClip::onGate(Event& e) {
    if (!e.currentTarget) return;
    const SceneGate* g = nullptr;
    // The row must match frame, name and kind of event; if several do, the last one wins.
    for (const auto& row : def_.gates)
        if (row.frame == currentFrame() && e.currentTarget->name() == row.gate &&
            (e.type == EventType::Press) == row.onPress)
            g = &row;
    // A failed test leaves the flag unset and the clip where it is. After `set`, an action takes
    // precedence over `playFrom`, and that over `to`.
    if (!g || (g->when && !g->when(*this))) return;
    if (g->set) g->set(*this);
    if (g->action)
        g->action(*this);
    else if (g->playFrom)
        gotoAndPlay(g->playFrom);
    else if (g->to)
        gotoAndStop(g->to);
}

}  // namespace engine
