#pragma once

// Level 4's rules of item on target, as a table. Every row is tested in order against the
// item held at the start of the attempt; no two rows share an item and a target, so at most
// one matches. Rows whose target only stands on some frames of its holder also test that
// frame, so an item is never spent on a holder that cannot take it.

#include <span>
#include <vector>

namespace level4game {

class level4;

// What becomes of the held item when its row matched.
enum class Spent {
    Removed,
    // Item 5: hidden with its slot kept, removed at its second use (both places opened).
    HiddenUntilBoth,
};

struct Level4Rule {
    int rule = 0;
    int target = 0;
    std::vector<int> items{};  // any one of them
    bool (*when)(const level4&) = nullptr;
    void (*effect)(level4&) = nullptr;
    int done = 0;  // `use` + done; 0: none
    Spent spent = Spent::Removed;
    bool advert = false;
};

std::span<const Level4Rule> level4Rules();

// One use attempt; returns the rule that matched, 0 for none.
int applyLevel4Rules(level4& level, int item, int target);

}  // namespace level4game
