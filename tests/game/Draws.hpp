#pragma once

// Small stand-ins the engine and level tests share: random sources that deal what a test
// wants, and a placement moved to a point.

#include <cstddef>
#include <vector>

#include "nature/randomNumber.hpp"
#include "platform/Random.hpp"
#include "stage/Symbol.hpp"

namespace gametest {

// Draws a fixed value: 0 takes a pool's first number every time, just below 1 its last.
struct FixedRandom : platform::Random {
    explicit FixedRandom(double v) : v(v) {}
    double next() override { return v; }
    double v;
};

// Plays a list of draws, then 0.
struct ListRandom : platform::Random {
    std::vector<double> draws;
    size_t i = 0;
    double next() override { return i < draws.size() ? draws[i++] : 0; }
};

// The game's random source while the scope lasts.
struct RandomScope {
    explicit RandomScope(platform::Random* r) : old(randomNumber::source()) { randomNumber::setSource(r); }
    ~RandomScope() { randomNumber::setSource(old); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;
    platform::Random* old;
};

inline stage::Placement at(stage::Placement p, double x, double y, bool visible = true) {
    p.transform.x = x;
    p.transform.y = y;
    p.visible = visible;
    return p;
}

}  // namespace gametest
