#pragma once

// The one source of random order: deals runs of whole numbers and shuffles lists.
//
// The pick rounds r * (n - 1) to the nearest position, so the two ends of the pool are
// taken half as often as the others. Puzzles' deals are tuned to that, so it stays.

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Services.hpp"

class randomNumber {
public:
    // The random source every deal draws from; the shell sets it at start-up.
    static void setSource(platform::Random* source) { source_ = source; }
    static platform::Random* source() { return source_; }

    // lo .. hi, each once, in random order; empty when lo > hi.
    static std::vector<int> generateRandom(int lo, int hi) {
        std::vector<int> pool, out;
        if (lo > hi) return out;
        for (int v = lo; v <= hi; ++v) pool.push_back(v);
        while (!pool.empty()) {
            double r = draw();
            auto k = static_cast<size_t>(std::floor(r * static_cast<double>(pool.size() - 1) + 0.5));
            if (k >= pool.size()) k = pool.size() - 1;
            out.push_back(pool[k]);
            pool.erase(pool.begin() + static_cast<long>(k));
        }
        return out;
    }

    // A shuffled copy, without a leading placeholder entry (0, false or the empty text).
    template <class T>
    static std::vector<T> randomize(const std::vector<T>& list) {
        std::vector<T> out;
        if (list.empty()) return out;
        int start = isPlaceholder(list.front()) ? 1 : 0;
        for (int p : generateRandom(start, static_cast<int>(list.size()) - 1)) out.push_back(list[static_cast<size_t>(p)]);
        return out;
    }

private:
    template <class T>
    static bool isPlaceholder(const T& v) {
        if constexpr (std::is_same_v<T, std::string>)
            return v.empty();
        else
            return v == T{};
    }

    static double draw() {
        if (!source_) return 0;
        double r = source_->next();
        return r < 0 ? 0 : (r >= 1 ? 0.999999999 : r);
    }

    static inline platform::Random* source_ = nullptr;
};
