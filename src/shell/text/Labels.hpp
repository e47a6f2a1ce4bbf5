#pragma once

// Label clips: each carries one translated text. When its frame shows, it registers its
// key in its text slot of the shell, a moment later (0 ms, the exit dialog's 100 ms), so
// that the screen entry that empties the slots always comes first.

#include <string>

#include "stage/Stage.hpp"

namespace shell {

struct LabelKind {
    const char* className;
    const char* key;       // with its "="
    int slot;
    int delayMs;
    const char* key2;      // the second frame's key (the sound switch), or null
};

class LabelClip : public stage::Clip {
public:
    explicit LabelClip(const LabelKind& kind) : kind_(kind) {}
    void constructed() override;
    const LabelKind& kind() const { return kind_; }

private:
    void hdd(const std::string& key);
    const LabelKind& kind_;
};

// Every label clip class of the game, shell and levels alike.
const std::vector<LabelKind>& labelKinds();
void registerLabels(stage::Stage& stage);

}  // namespace shell
