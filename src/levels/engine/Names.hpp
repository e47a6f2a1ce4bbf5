#pragma once

// Numbers cut from instance names (`object12`, `stobj5`, dial `s3`). A name that does not
// carry a plain number in range gives nothing, so no table is ever indexed by junk.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The number after `prefix` in `name`, when the rest is digits only and the value lies in
// lo .. hi.
inline std::optional<int> numberAfter(std::string_view name, std::string_view prefix, int lo, int hi) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// A puzzle part's number: its name without the first character (`s3`, `z12`).
inline std::optional<int> partNumber(std::string_view name, int count) {
    if (name.empty()) return std::nullopt;
    return numberAfter(name, name.substr(0, 1), 1, count);
}

inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace engine
