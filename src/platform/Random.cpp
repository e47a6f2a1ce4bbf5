#include "platform/Random.hpp"

namespace platform {

namespace {

uint64_t freshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

SeededRandom::SeededRandom() : SeededRandom(freshSeed()) {}

SeededRandom::SeededRandom(uint64_t seed) { reseed(seed); }

void SeededRandom::reseed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

double SeededRandom::next() {
    // Built by hand rather than with uniform_real_distribution, whose output differs
    // between standard libraries and may round up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
