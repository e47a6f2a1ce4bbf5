#pragma once

// The game's one random source. Seeded, it repeats the same numbers on every machine,
// so a driver run with --seed deals the same way each time.

#include <cstdint>
#include <random>

#include "platform/Services.hpp"

namespace platform {

class SeededRandom : public Random {
public:
    SeededRandom();  // seeded from std::random_device
    explicit SeededRandom(uint64_t seed);

    void reseed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Uniform in [0, 1) with 53 random bits; never 1.
    double next() override;

private:
    uint64_t seed_ = 0;
    std::mt19937_64 engine_;
};

}  // namespace platform
