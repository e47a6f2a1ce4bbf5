/*
 * Runs a target game on a repeating timer and ties it to the frames of a clip. Starting deals the
 * pool; a tick drops the targets already hit, shuffles the rest and either shows the first or
 * finishes. In the clip form a press plays the shooter's shot, and a handler on one of its frames
 * checks the target and reports the hit. The target's current frame is the state that the tick,
 * the press and the shot all read.
 */
#include "levels/engine/Shooting.hpp"

#include <algorithm>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Names.hpp"
#include "levels/engine/Scene.hpp"
#include "nature/randomNumber.hpp"

using namespace stage;

namespace engine {

// The flag lists have one slot more than there are targets, so target k sits at index k: 3 targets
// give 4 slots, with slot 0 unused. A negative count is taken as 0.
ShootingGame::ShootingGame(DisplayObject& owner, ShootingConfig config, ShootingHooks hooks)
    : owner_(owner),
      cfg_(config),
      hooks_(std::move(hooks)),
      hit_(static_cast<size_t>(std::max(config.targets, 0) + 1), false),
      left_(static_cast<size_t>(std::max(config.targets, 0) + 1), false) {}

bool ShootingGame::inPlay(int k) const {
    return k >= 1 && k <= cfg_.targets && std::find(pool_.begin(), pool_.end(), k) != pool_.end();
}

bool ShootingGame::hitMarked(int k) const { return k >= 1 && k <= cfg_.targets && hit_[static_cast<size_t>(k)]; }

int ShootingGame::hits() const { return static_cast<int>(std::count(hit_.begin() + 1, hit_.end(), true)); }

void ShootingGame::start() {
    // Starting again while ticking would deal a new pool and lose the id of the live timer.
    if (running() || over_) return;
    pool_ = randomNumber::generateRandom(1, cfg_.targets);
    timer_ = owner_.setInterval(cfg_.period, [this] { tick(); });
}

void ShootingGame::setPeriod(double ms) {
    cfg_.period = ms;
    // Before the start only the stored period changes, and `start` picks it up.
    if (!running()) return;
    owner_.clearTimer(timer_);
    timer_ = owner_.setInterval(cfg_.period, [this] { tick(); });
}

void ShootingGame::stopTick() {
    if (timer_) owner_.clearTimer(timer_);
    timer_ = 0;
}

void ShootingGame::leavePool(int k) {
    if (left_[static_cast<size_t>(k)]) return;
    left_[static_cast<size_t>(k)] = true;
    pool_.erase(std::remove(pool_.begin(), pool_.end(), k), pool_.end());
}

// Example with `NextTick` and pool 1, 2, 3: if target 2 was hit since the last tick, it leaves
// first, the shuffle gives perhaps 3, 1, and target 3 is shown. Dropping before shuffling keeps a
// hit target from being shown again.
void ShootingGame::tick() {
    if (over_) return;
    if (cfg_.leaves == HitLeaves::NextTick)
        for (int k = 1; k <= cfg_.targets; ++k)
            if (hit_[static_cast<size_t>(k)] || (hooks_.isHit && hooks_.isHit(k))) {
                hit_[static_cast<size_t>(k)] = true;
                leavePool(k);
            }
    // The shuffle draws even on the last tick, so the draws stay the same in every form.
    shuffled_ = randomNumber::randomize(pool_);
    // An empty pool goes on to `finish` under either rule, as there is nothing left to show.
    bool done = cfg_.ends == GameEnds::PoolEmptyAtTick ? shuffled_.empty() : hits() >= cfg_.targets;
    if (!done && !shuffled_.empty()) {
        if (hooks_.show) hooks_.show(shuffled_.front());
        return;
    }
    finish();
}

void ShootingGame::hit(int k) {
    if (over_ || k < 1 || k > cfg_.targets || hit_[static_cast<size_t>(k)]) return;
    hit_[static_cast<size_t>(k)] = true;
    if (cfg_.leaves == HitLeaves::AtOnce) leavePool(k);
}

void ShootingGame::finish() {
    if (over_) return;
    // Set before the hook runs, so a call to `hit`, `tick` or `finish` from the end effect returns
    // at once.
    over_ = true;
    stopTick();
    if (hooks_.ended) hooks_.ended();
}

std::optional<int> ShootingGame::firstOverlap(const DisplayObject& shot, const std::vector<const DisplayObject*>& targets,
                                              const std::function<bool(int)>& live) {
    // A null entry is skipped but keeps its number: in a list of null, B, C, the last two are
    // still targets 2 and 3.
    for (size_t i = 0; i < targets.size(); ++i) {
        int k = static_cast<int>(i) + 1;
        if (!targets[i] || (live && !live(k))) continue;
        if (shot.overlaps(*targets[i])) return k;
    }
    return std::nullopt;
}

// ---- the game clip ----

ShootingClip::ShootingClip(ShootingClipConfig config)
    : cfg_(std::move(config)),
      game_(*this, cfg_.game,
            {.isHit =
                 [this](int k) {
                     Clip* t = target(k);
                     return t && t->currentFrame() >= 3;
                 },
             .show =
                 [this](int k) {
                     // Targets on frame 3 or later are left alone, since sending them back to
                     // frame 1 would undo the hit that the tick reads from the frame.
                     for (int i = 1; i <= cfg_.game.targets; ++i)
                         if (Clip* t = target(i); t && t->currentFrame() <= 2) t->gotoAndStop(1);
                     if (Clip* t = target(k)) t->gotoAndStop(2);
                 },
             .ended = [this] { ended(); }}) {}

Clip* ShootingClip::target(int k) const {
    if (k < 1 || k > cfg_.game.targets) return nullptr;
    return clip(numbered(std::string(1, cfg_.letter), k));
}

Clip* ShootingClip::shooter() const { return clip(cfg_.shooter); }

// Climbs to the nearest ancestor that is a level; callers must allow for null.
Blockers* ShootingClip::blockers() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* h = dynamic_cast<SceneHost*>(p)) return &h->blockers();
    return nullptr;
}

void ShootingClip::constructed() {
    wireShooter();
    setTimeout(cfg_.armDelay, [this] { startfun(); });
}

void ShootingClip::setOnStage(bool on) {
    Clip::setOnStage(on);
    if (!on) game_.halt();
}

void ShootingClip::wireShooter() {
    Clip* g = shooter();
    if (!g) return;
    g->frameScript(1, [g] { g->stop(); });
    for (size_t k = 1; k < cfg_.shots.size(); ++k) {
        const ShotFrames s = cfg_.shots[k];
        int n = static_cast<int>(k);
        auto blocker = [this] {
            if (Blockers* b = blockers()) b->beginRun(cfg_.blockerRun);
        };
        auto test = [this, n] {
            // Only the shot's own target, and only while a tick shows it.
            Clip* t = target(n);
            // Moving the target to frame 3 also makes a second test of the same shot fail here.
            if (!t || t->currentFrame() != 2 || game_.over()) return;
            t->gotoAndStop(3);
            game_.hit(n);
        };
        auto last = [this, g] {
            g->stop();
            if (Blockers* b = blockers()) b->endRun(cfg_.blockerRun);
        };
        // Frames a shot shares run their parts in the shot's order.
        auto at = [&](int frame) {
            // With `test` and `last` both 12, the handler built for frame 12 makes the hit test
            // and then stops the shooter. It holds copies of the parts, which outlive this loop.
            std::vector<std::function<void()>> parts;
            if (frame == s.blocker) parts.push_back(blocker);
            if (frame == s.test) parts.push_back(test);
            if (frame == s.last) parts.push_back(last);
            g->frameScript(frame, [parts] {
                for (auto& p : parts) p();
            });
        };
        for (int f : {s.blocker, s.test, s.last})
            if (f > 0) at(f);
    }
}

void ShootingClip::startfun() {
    game_.start();
    for (int k = 1; k <= cfg_.game.targets; ++k)
        if (Clip* t = target(k)) {
            t->setButtonMode(true);
            t->on(EventType::Press, this, &ShootingClip::click_fun);
        }
}

void ShootingClip::click_fun(Event& e) {
    if (!e.currentTarget) return;
    auto k = partNumber(e.currentTarget->name(), cfg_.game.targets);
    // The name gives the number, but the object must also be the very child this clip knows by it.
    if (!k || target(*k) != e.currentTarget) return;
    press(*k);
}

void ShootingClip::press(int k) {
    Clip* t = target(k);
    // Frames 1 and 2 both allow a shot, so the player may fire at a target that is away; whether
    // it hits is settled on the test frame. `shots` needs an entry at index k, so 3 targets take 4
    // entries.
    if (!t || t->currentFrame() > 2 || static_cast<size_t>(k) >= cfg_.shots.size()) return;
    if (Clip* g = shooter()) g->gotoAndPlay(cfg_.shots[static_cast<size_t>(k)].start);
}

void ShootingClip::ended() {
    // The run is closed here because the frame that would normally close it may not be reached.
    if (Blockers* b = blockers()) b->endRun(cfg_.blockerRun);
    // The shooter halts where it is: a shot still flying never reaches its last frame.
    if (Clip* g = shooter()) g->stop();
    endEffect();
}

}  // namespace engine
