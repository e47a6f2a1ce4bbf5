#pragma once

// Level 5's bow game, the second member of the engine's timed shooting game. Six bats in
// the scene picture fly one at a time on the level's tick, each chosen at random among
// those still up; the bow in the picture shoots an arrow that is tested against the bats
// on every frame of its flight. The pool, the tick and the end are the family's rule,
// here with the bow game's settings; the timer and the per-frame test belong to the
// level object (an owner scope), so both end with it.
//
// Paths, from the level: `baseImage.vill` (the bow: `arro.hit`, `finalf1`, `hitstobj7`,
// `thing5`), `baseImage.bat`N`.bat` (the flight clip, its path clip `fly` on frame 2 and
// its hit clip `ba` on the downed frame), `baseImage.vam.v`.

#include <functional>

#include "levels/engine/Shooting.hpp"
#include "stage/Clip.hpp"

namespace level5game {

// The family's settings for the bow game: hits leave the pool at once, and a tick that
// finds every bat down ends the game.
inline constexpr engine::ShootingConfig kBowGameSettings{
    .targets = 6, .period = 3000, .leaves = engine::HitLeaves::AtOnce, .ends = engine::GameEnds::AllHitAtTick};
// The tick's period from the first load of the bow on.
inline constexpr double kSecondPeriod = 1500;
// The bow's frames: the arrow is tested on 3 .. 20.
inline constexpr int kBowLoaded = 2, kFirstTested = 3, kLastTested = 20, kBowSpent = 22, kBowEnd = 23;

struct BowHooks {
    // A pick-up the game offers (item 5 on the bow, item 8 on the last bat hit).
    std::function<void(stage::DisplayObject*)> offer;
    // Bat n was brought down (the level's flag for bat n).
    std::function<void(int)> batDown;
};

class BowGame {
public:
    BowGame(stage::Clip& level, BowHooks hooks);
    BowGame(const BowGame&) = delete;
    BowGame& operator=(const BowGame&) = delete;

    // The level start: wires the bow and the bats, deals the pool and starts the tick.
    void start();
    // Rule 8: the bow loaded; the first load starts the second phase.
    void load();
    // Item 8 taken: the game ends at once.
    void fangTaken();
    // The per-frame test, as the frame callback runs it.
    void test();
    // The tick, as the timer runs it.
    void tick() { game_.tick(); }

    bool secondPhase() const { return secondPhase_; }
    bool testing() const;
    // `cnv4`: bats brought down.
    int count() const { return count_; }
    bool over() const { return game_.over(); }
    const engine::ShootingGame& game() const { return game_; }
    static int downedFrame(int bat) { return bat == 1 || bat == 3 ? 10 : 9; }

private:
    stage::Clip* bow() const;
    stage::Clip* flight(int bat) const;
    void show(int bat);
    void hit(int bat);
    void ended();
    void endLook();
    void wireBow();
    void offerBowItem(bool hideTarget6);
    void stopTest();

    stage::Clip& level_;
    BowHooks hooks_;
    engine::ShootingGame game_;
    int count_ = 0;
    bool secondPhase_ = false;
    bool wired_ = false;
};

}  // namespace level5game
