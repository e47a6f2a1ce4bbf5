#pragma once

// The timed shooting game. A repeating tick shows one target at a time, chosen at random
// among those still in play; the player fires shots, each tested against the targets at
// one point of its course or on every frame while it flies; a hit target leaves play for
// good, and when none is left the tick stops and the game's end effect runs.
//
// ShootingGame is the rule: the pool, the tick, hits, the end. It works on whatever owns
// its timer (a game clip, or a level) and knows the targets only through the hooks.
// ShootingClip is the form in which a game clip holds its targets `s1` .. `sN` (frame 1
// away, 2 showing, 3 on hit) and one shooter whose frames carry one shot per target.
//
//   class puzz3 : public engine::ShootingClip {
//       puzz3() : ShootingClip({.game = {.targets = 3, .period = 1000}, .shots = {...}}) {}
//       void endEffect() override;  // the holder's frame with the reward
//   };

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.hpp"

namespace engine {

class Blockers;

enum class HitLeaves { NextTick, AtOnce };
enum class GameEnds {
    PoolEmptyAtTick,  // a tick that finds no target left in play
    AllHitAtTick,     // a tick that finds every target hit, whatever the pool holds
};

struct ShootingConfig {
    int targets = 3;
    double period = 1000;  // ms between ticks
    HitLeaves leaves = HitLeaves::NextTick;
    GameEnds ends = GameEnds::PoolEmptyAtTick;
};

struct ShootingHooks {
    // Whether target k counts as hit (read by the tick for HitLeaves::NextTick).
    std::function<bool(int)> isHit;
    // A tick shows target k (a frame, or an animation that carries it across).
    std::function<void(int)> show;
    // The end effect, after the tick has stopped.
    std::function<void()> ended;
};

class ShootingGame {
public:
    ShootingGame(stage::DisplayObject& owner, ShootingConfig config, ShootingHooks hooks);
    ShootingGame(const ShootingGame&) = delete;
    ShootingGame& operator=(const ShootingGame&) = delete;

    // The pool dealt (generateRandom(1, targets)) and the tick started.
    void start();
    // A new period from now on: the running tick restarts.
    void setPeriod(double ms);
    // One tick, as the timer runs it.
    void tick();
    // A shot found target k: marked hit; it leaves the pool now or at the next tick.
    void hit(int k);
    // Ends the game at once (a level's own reason), as a tick that finds it over would.
    void finish();
    // The tick stopped without the end effect: its owner left the display.
    void halt() { stopTick(); }

    bool running() const { return timer_ != 0; }
    bool over() const { return over_; }
    bool inPlay(int k) const;
    bool hitMarked(int k) const;
    int hits() const;
    // `genarr`, the pool, and `genarr1`, its copy as the latest tick shuffled it.
    const std::vector<int>& pool() const { return pool_; }
    const std::vector<int>& shuffled() const { return shuffled_; }
    const ShootingConfig& config() const { return cfg_; }

    // The first target, in order, whose bounds the shot's bounds overlap and that `live`
    // accepts: the per-frame test, one target per shot.
    static std::optional<int> firstOverlap(const stage::DisplayObject& shot,
                                           const std::vector<const stage::DisplayObject*>& targets,
                                           const std::function<bool(int)>& live);

private:
    void leavePool(int k);
    void stopTick();
    stage::DisplayObject& owner_;
    ShootingConfig cfg_;
    ShootingHooks hooks_;
    std::vector<int> pool_, shuffled_;
    std::vector<bool> hit_, left_;
    stage::TimerId timer_ = 0;
    bool over_ = false;
};

// One shot as frames of the shooter: played from `start`; the blocker from `blocker`; the
// hit test on `test`; on `last` the shooter stops and the blocker goes.
struct ShotFrames {
    int start = 0;
    int blocker = 0;
    int test = 0;
    int last = 0;
};

struct ShootingClipConfig {
    ShootingConfig game{};
    char letter = 's';           // target k is letter + k
    std::string shooter = "ghr";
    std::vector<ShotFrames> shots{};  // by target; entry 0 is a placeholder
    double armDelay = 100;
    std::string blockerRun = "shot";  // the level's panel blocker while a shot flies
};

class ShootingClip : public stage::Clip {
public:
    explicit ShootingClip(ShootingClipConfig config);
    void constructed() override;

    // `startfun`: the pool, the tick, the targets pressable.
    void startfun();
    // `click_fun`: a press on target k plays its shot, while k is in play.
    void click_fun(stage::Event& e);
    void press(int k);

    ShootingGame& game() { return game_; }
    // Leaving the display (its holder moved on, the level left) stops the tick.
    void setOnStage(bool on) override;
    stage::Clip* target(int k) const;
    stage::Clip* shooter() const;

protected:
    // After the tick stopped, the blocker went and the shooter halted.
    virtual void endEffect() {}

private:
    void wireShooter();
    void ended();
    Blockers* blockers() const;
    ShootingClipConfig cfg_;
    ShootingGame game_;
};

}  // namespace engine
