#pragma once

// A level chosen is built a moment later, and its first frame would wait for its file's
// read and then make every leaf of its first room at once. Instead the screen it was
// chosen on stays up meanwhile (the stage is not advanced, nothing is drawn): while the
// file is read, then while the workers make what the level shows first, each for a
// bounded time. A frame that shows the same as the one before costs nothing.

#include <string>

namespace render {

class LevelStart {
public:
    // Longest the read is waited for (about three times the biggest level's); past it
    // the build waits for the rest, as without holding.
    static constexpr double kReadAtMostMs = 150;
    // Longest the workers are given once the symbols are in; what they have not made
    // by then is made in the first frame.
    static constexpr double kMakeAtMostMs = 150;

    // `className` chosen at `nowMs`, its file being read.
    void chosen(const std::string& className, double nowMs);
    // A read ahead finished: the one chosen (true: the old screen is held for what it
    // shows first), or another.
    bool read(const std::string& className, double nowMs);
    // Whether the frame at `nowMs` holds the old screen. `made`: what the level shows
    // first is made. Once false, false until chosen again.
    bool holds(bool made, double nowMs);
    // Something other than frames as played came (the stage advanced by other means):
    // nothing is held for this choice any more.
    void release();
    bool holding() const { return state_ != State::None; }

private:
    enum class State { None, Reading, Making };
    State state_ = State::None;
    std::string className_;
    double since_ = 0;  // when the state began
};

}  // namespace render
