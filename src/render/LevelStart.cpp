#include "render/LevelStart.hpp"

namespace render {

void LevelStart::chosen(const std::string& className, double nowMs) {
    state_ = State::Reading;
    className_ = className;
    since_ = nowMs;
}

bool LevelStart::read(const std::string& className, double nowMs) {
    if (state_ != State::Reading || className != className_) return false;
    state_ = State::Making;
    since_ = nowMs;
    return true;
}

bool LevelStart::holds(bool made, double nowMs) {
    const double spent = nowMs - since_;
    if (state_ == State::Reading && spent >= kReadAtMostMs) state_ = State::None;
    // Asked of the workers once the symbols came: at least one frame passes before they
    // can have made anything.
    if (state_ == State::Making && ((made && spent > 0) || spent >= kMakeAtMostMs)) state_ = State::None;
    return state_ != State::None;
}

void LevelStart::release() { state_ = State::None; }

}  // namespace render
