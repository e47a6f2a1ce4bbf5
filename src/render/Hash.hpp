#pragma once

// One way to fold values into a 64-bit key.

#include <cstdint>
#include <cstring>
#include <string>

namespace render {

inline uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

inline uint64_t mix(uint64_t h, double d) {
    if (d == 0) d = 0;  // -0 and 0 draw the same
    uint64_t v;
    std::memcpy(&v, &d, sizeof v);
    return mix(h, v);
}

inline uint64_t mix(uint64_t h, const std::string& s) {
    uint64_t v = 1469598103934665603ull;
    for (unsigned char c : s) v = (v ^ c) * 1099511628211ull;
    return mix(mix(h, v), static_cast<uint64_t>(s.size()));
}

}  // namespace render
