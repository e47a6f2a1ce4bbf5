#pragma once

// Sliding tokens: tokens lie in cells, and a token moves only into an empty cell that
// neighbours its own by a fixed table; after every move the cells are compared with the
// goal. A cell's frame is its content: 1 empty, 2 and up the token pictures.
//
// SlidingTokens is the rule on whatever clip holds the cells `s1` .. `sN`: the start and
// the goal (fixed, or dealt), which press makes a move, the move itself and the goal test.
// A dealt goal is always one the start can reach (checked over the whole move graph, and
// mended by exchanging two of its tokens, never by drawing again).
// SlidingClip is the puzzle clip around it: arming, the live cells, a move shown at once or
// by an overlay sliding behind the level's panel blocker, a reset, success.
//
//   class puzz4 : public engine::SlidingClip {
//       puzz4() : SlidingClip(eggBox()) {}
//       void solvedEffect() override;  // the level's flag, the holder's next frame
//   };

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Clip.hpp"
#include "stage/Geometry.hpp"

namespace engine {

class Blockers;

enum class MoveStyle {
    OnePress,          // a press on a token with an empty neighbour moves it there
    SelectThenTarget,  // a press selects a cell, the next press on its empty neighbour moves
};

// A start or a goal: `fixed` gives a cell's frame (entry 0 is a placeholder); cells given
// 0 there take, in cell order, the numbers of generateRandom(dealLo, dealHi).
struct Arrangement {
    std::vector<int> fixed{};
    int dealLo = 0;
    int dealHi = -1;
    bool dealt() const { return dealLo <= dealHi; }
};

struct SlidingConfig {
    char letter = 's';
    int cells = 0;
    std::vector<std::vector<int>> neighbours{};  // by cell; entry 0 is a placeholder
    Arrangement start{};
    Arrangement goal{};
    MoveStyle move = MoveStyle::OnePress;
    std::function<bool()> condition{};  // when set, must hold as well for the goal
};

struct TokenMove {
    int from = 0;
    int to = 0;
    int token = 1;  // the frame that moves
};

class SlidingTokens {
public:
    explicit SlidingTokens(SlidingConfig config);

    // Cells to the start (the start's draw first, then the goal's); nothing selected.
    void deal(stage::Clip& holder);
    const std::vector<int>& goal() const { return goal_; }
    std::vector<int> cellsOf(const stage::Clip& holder) const;

    // The neighbour of cell a, in table order, that shows frame 1.
    std::optional<int> destination(const stage::Clip& holder, int a) const;
    // Cells a press can move: the neighbours of every empty cell, in table order.
    std::vector<int> liveCells(const stage::Clip& holder) const;
    // What a press on cell k does by the move style: a move to make, or nothing (a
    // selection made or ended counts as nothing).
    std::optional<TokenMove> press(const stage::Clip& holder, int k);
    // The whole move at once.
    void apply(stage::Clip& holder, const TokenMove& m) const;
    bool solved(const stage::Clip& holder) const;
    int selected() const { return selected_; }

    stage::Clip* cell(const stage::Clip& holder, int k) const;
    const SlidingConfig& config() const { return cfg_; }

    // Whether `to` can be reached from `from` by moves of the table (frames by cell,
    // entry 0 unused).
    static bool reachable(const std::vector<std::vector<int>>& neighbours, const std::vector<int>& from,
                          const std::vector<int>& to);
    // `goal` itself when reachable; else the first exchange of two of its tokens, from the
    // last cells back, that is; else unchanged.
    static std::vector<int> reachableGoal(const std::vector<std::vector<int>>& neighbours, const std::vector<int>& start,
                                          std::vector<int> goal);

private:
    std::vector<int> arrange(const Arrangement& a) const;
    const std::vector<int>& neighboursOf(int k) const;
    SlidingConfig cfg_;
    std::vector<int> goal_;
    int selected_ = 0;
    int selectedFrame_ = 0;
};

struct SlidingClipConfig {
    SlidingConfig tokens{};
    std::string box{};                   // holds the cells, goal cells, overlay and layers; "" this clip
    std::string goalPrefix{};            // goal cells shown as prefix + k; "" none
    std::string overlay{};               // the token that slides during a move; "" an instant move
    std::vector<std::string> layerOf{};  // by destination cell: the layer the overlay slides in
    stage::Point parked{0, 0};           // the overlay's place between moves
    double slideSeconds = 0.5;
    // By empty cell: the tilts of its neighbours, in table order, while they are live.
    std::vector<std::vector<double>> tilts{};
    double tiltSeconds = 0.5;
    bool liveOnly = true;    // only the cells a press can move answer; else every cell
    std::string reset{};     // the button that deals again; "" none
    double armDelay = 0;
    double successDelay = 300;
    std::string key{};       // names the success in the level; the class name when empty
    std::string blockerRun = "slide";
};

class SlidingClip : public stage::Clip {
public:
    explicit SlidingClip(SlidingClipConfig config);
    void constructed() override;

    // `startfun`: the deal, every cell upright, the live cells armed, the reset wired.
    void startfun();
    // `click_fun`: a press on a cell.
    void click_fun(stage::Event& e);
    void press(int k);
    // `click_fun1`: the reset.
    void click_fun1(stage::Event& e);
    // `delayfun`: the end of a slide.
    void delayfun();

    SlidingTokens& tokens() { return tokens_; }
    stage::Clip* box() const;
    stage::Clip* cell(int k) const;
    bool moving() const { return moving_.to != 0; }
    bool solvedOnce() const { return solved_; }

protected:
    // After the success delay: the level's flag and the holder's next frame.
    virtual void solvedEffect() {}

private:
    void disarm();
    void arm();
    void afterMove(const TokenMove& m);
    Blockers* blockers() const;
    stage::DisplayObject* overlay();
    SlidingClipConfig cfg_;
    std::weak_ptr<stage::DisplayObject> overlay_;
    SlidingTokens tokens_;
    TokenMove moving_{};
    bool solved_ = false;
};

}  // namespace engine
