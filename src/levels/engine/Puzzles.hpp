#pragma once

// The two puzzle families every level builds on, and the puzzle clip they live in.
//
// A puzzle's parts are child clips named by a letter and a number (`s1`, `z3`); a part's
// frame is its state. DialLock and TileSwap hold the rules and work on whatever clip holds
// the parts: a puzzle clip, or a room of level 1. PuzzleClip adds the frame the puzzle
// classes share: parts armed a fixed delay after the clip is built, and on success every
// part stops listening, an interstitial is asked for at once, and the effect runs after
// the success delay, once per level object even if the puzzle is built again meanwhile.
//
// A member is a small subclass that passes its values and writes its effect:
//
//   class puz1 : public engine::DialPuzzle {
//   public:
//       puz1() : DialPuzzle({.letter = 's', .dials = 4, .faces = 4, .targets = {0, 3, 2, 4, 1}},
//                           {.armDelay = 300}) {}
//   protected:
//       void solvedEffect() override;  // the level's flags, the holder's solved frame
//   };
//
// The level class also derives from PuzzleHost. Level 1's lock and cuff live in the level
// itself: they use DialLock and TileSwap on their room's clips and claimSuccess directly.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "levels/engine/Services.hpp"
#include "stage/Clip.hpp"

namespace engine {

// How a dial lock judges a press.
enum class DialTest {
    WholeState,     // every dial on its target, condition holds
    CountEach,      // running count of matching dials, condition tested with each dial
    CountWhenFull,  // running count, condition tested once the count is full
};

struct DialConfig {
    char letter = 's';
    int dials = 3;
    int faces = 3;
    std::vector<int> targets{};       // by dial number; entry 0 is a placeholder
    std::function<bool()> gate;       // when set and false, a press does nothing at all
    std::function<bool()> condition;  // when set, must hold for the lock to open
    DialTest test = DialTest::WholeState;
};

class DialLock {
public:
    explicit DialLock(DialConfig config);

    // Every dial to face 1, the count to 0.
    void setup(stage::Clip& holder);
    // Dial k turns one face on (the last wraps to the first); true when the lock opens.
    bool press(stage::Clip& holder, int k);
    bool onTarget(const stage::Clip& holder, int k) const;
    int count() const { return count_; }
    const DialConfig& config() const { return cfg_; }
    stage::Clip* dial(const stage::Clip& holder, int k) const;

private:
    bool condition() const { return !cfg_.condition || cfg_.condition(); }
    DialConfig cfg_;
    int count_ = 0;
};

struct TileConfig {
    char letter = 's';
    int tiles = 4;
    std::vector<int> targets;  // by tile number; entry 0 is a placeholder
    bool dealt = true;         // a random start by generateRandom, else tile k shows k
    std::function<bool()> gate;
    std::function<bool()> condition;
};

class TileSwap {
public:
    explicit TileSwap(TileConfig config);

    // Nothing held; the start pictures, dealt or in order.
    void setup(stage::Clip& holder);
    // Holds tile k, or exchanges it with the held one. False when the gate kept it shut.
    // A tile with a `held` child shows it while it is the one held.
    bool press(stage::Clip& holder, int k);
    // No tile looks held (a puzzle opened with one still in hand).
    void hideHeld(const stage::Clip& holder) const { showHeld(holder, 0); }
    bool solved(const stage::Clip& holder) const;
    int held() const { return held_; }
    int heldPicture() const { return heldPicture_; }
    const TileConfig& config() const { return cfg_; }
    stage::Clip* tile(const stage::Clip& holder, int k) const;

private:
    void showHeld(const stage::Clip& holder, int k) const;

    TileConfig cfg_;
    int held_ = 0;
    int heldPicture_ = 0;
};

// A level that keeps its puzzles' successes, so that a puzzle built again while the first
// one's effect is pending cannot succeed a second time.
class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;
    // Where the puzzles' advert requests go.
    virtual Services& services() = 0;
    // True the first time only, for each key.
    bool claimSuccess(const std::string& key) { return claimed_.insert(key).second; }
    bool succeeded(const std::string& key) const { return claimed_.count(key) != 0; }

private:
    std::set<std::string> claimed_;
};

struct PuzzleFrame {
    char letter = 's';
    int parts = 0;
    std::string under{};  // the parts' parent inside the puzzle clip; empty: the clip itself
    double armDelay = 0;
    double successDelay = 300;
    bool interstitialAtOnce = true;
    std::string key{};  // names the success in the level; the class name when empty
    bool buttonMode = true;       // some members arm their parts with the listener only
    bool keepsListening = false;  // the parts answer on after success, which may come again
};

class PuzzleClip : public stage::Clip {
public:
    explicit PuzzleClip(PuzzleFrame frame);
    void constructed() override;

    // The arming step: every part pressable.
    virtual void buttonfunc();
    // The press on a part.
    void click_fun(stage::Event& e);

    bool armed() const { return armed_; }
    bool solvedOnce() const { return succeeded_; }
    stage::Clip* part(int k) const;

protected:
    virtual void partPressed(int k) = 0;
    // After the success delay: the level's flags and the holder's solved frame.
    virtual void solvedEffect() = 0;
    // Stops listening, asks for an interstitial and schedules the effect, at most once.
    void succeed();
    PuzzleHost* host() const;
    const PuzzleFrame& frame() const { return frame_; }

private:
    PuzzleFrame frame_;
    bool armed_ = false;
    bool succeeded_ = false;
};

// Parts pressed one after another in one fixed order (part 1, 2, ...). A press on the part
// that is due, while the gate is open, moves the order on; any other press starts the
// order again and clears every mark, unless the order keeps its progress. Each pressed
// part is marked with a glow where the level wants one, and may have every part sent back
// to frame 1 a while after the press.
struct OrderConfig {
    char letter = 's';
    int parts = 10;
    std::function<bool()> gate{};  // when set and false, no press makes progress
    stage::GlowFilter mark{.color = stage::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5, .strength = 4, .quality = 4};
    bool playsFrom2 = true;      // a pressed part plays its timeline from frame 2
    bool marks = true;           // a pressed part glows
    bool keepsProgress = false;  // a wrong press leaves the count as it is
    double returnDelay = -1;     // >= 0: this many ms after a press every part goes to frame 1
    std::string under{};         // the parts' parent inside the holder ("puz"); empty: the holder
};

class OrderedPress {
public:
    explicit OrderedPress(OrderConfig config);
    // `count`: the number of the part due, 1 .. parts + 1.
    int count() const { return count_; }
    // True when the press completed the order.
    bool press(stage::Clip& holder, int k);
    void reset(stage::Clip& holder);
    const OrderConfig& config() const { return cfg_; }
    stage::Clip* part(const stage::Clip& holder, int k) const;

private:
    OrderConfig cfg_;
    int count_ = 1;
};

class OrderedPuzzle : public PuzzleClip {
public:
    OrderedPuzzle(OrderConfig order, PuzzleFrame frame);
    OrderedPress& order() { return order_; }
    // Also lets each part's press animation come to rest on frame 1 when it wraps, so a
    // pressed part never loops.
    void buttonfunc() override;

protected:
    void partPressed(int k) override;

private:
    OrderedPress order_;
};

class DialPuzzle : public PuzzleClip {
public:
    DialPuzzle(DialConfig dials, PuzzleFrame frame);
    DialLock& lock() { return lock_; }

protected:
    void partPressed(int k) override;

private:
    DialLock lock_;
};

class TilePuzzle : public PuzzleClip {
public:
    // testDelay < 0: the test follows the press at once.
    TilePuzzle(TileConfig tiles, PuzzleFrame frame, double testDelay = -1);
    void buttonfunc() override;
    TileSwap& swap() { return swap_; }

protected:
    void partPressed(int k) override;

private:
    TileSwap swap_;
    double testDelay_;
};

}  // namespace engine
