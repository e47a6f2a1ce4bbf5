/*
 * Ties label clip classes to text slots: one table row per class gives its key, slot and delay,
 * and registration turns each row into a factory. A built clip passes its row's key to the shell's
 * `locText` through a timer when its frame runs. Slot numbers repeat between rows, since clips of
 * different screens share them and `slotTarget` picks the field by screen.
 */
#include "shell/text/Labels.hpp"

#include "shell/Mainclass.hpp"

namespace shell {

const std::vector<LabelKind>& labelKinds() {
    static const std::vector<LabelKind> kinds = {
        {"PlayLabel", "IDS_TR_PLAY=", 1, 0, nullptr},
        {"MoreGamesLabel", "IDS_TR_MORE_GAMES=", 2, 0, nullptr},
        {"LevelSelectTitle", "IDS_TR_LEVEL_SELECT=", 6, 0, nullptr},
        {"Level1Label", "IDS_TR_LEVEL_1=", 7, 0, nullptr},
        {"Level2Label", "IDS_TR_LEVEL_2=", 8, 0, nullptr},
        {"Level3Label", "IDS_TR_LEVEL_3=", 9, 0, nullptr},
        {"Level4Label", "IDS_TR_LEVEL_4=", 10, 0, nullptr},
        {"Level5Label", "IDS_TR_LEVEL_5=", 11, 0, nullptr},
        {"Level6Label", "IDS_TR_LEVEL_6=", 12, 0, nullptr},
        {"Level7Label", "IDS_TR_LEVEL_7=", 13, 0, nullptr},
        {"Level8Label", "IDS_TR_LEVEL_8=", 14, 0, nullptr},
        {"Level9Label", "IDS_TR_LEVEL_9=", 15, 0, nullptr},
        {"ComingSoonLabel", "IDS_TR_COMING_SOON=", 16, 0, nullptr},
        {"OptionLabel", "IDS_TR_OPTION=", 17, 0, nullptr},
        {"LevelSelectButtonLabel", "IDS_TR_LEVEL_SELECT=", 1, 0, nullptr},
        {"MenuLabel", "IDS_TR_MENU=", 7, 0, nullptr},
        {"WalkthroughLabel", "IDS_TR_WALKTHROUGH=", 8, 0, nullptr},
        {"SoundLabel", "IDS_TR_SOUND_OFF=", 9, 0, "IDS_TR_SOUND_ON="},
        {"LevelCompletedLabel", "IDS_TR_LEVEL_COMPLETED=", 18, 0, nullptr},
        {"CongratulationLabel", "IDS_TR_CONGRATULATION=", 10, 0, nullptr},
        {"RateLabel", "IDS_TR_RATE_THIS_GAME=", 11, 0, nullptr},
        {"NextLabel", "IDS_TR_NEXT=", 12, 0, nullptr},
        {"OverallTimeLabel", "IDS_TR_OVER_ALL_TIME=", 10, 0, nullptr},
        {"GameScoreLabel", "IDS_TR_GAME_SCORE=", 11, 0, nullptr},
        {"BackLabel", "IDS_TR_BACK=", 12, 0, nullptr},
        {"NewLevelLabel", "IDS_TR_NEW_LEVEL_COMING_SOON=", 13, 0, nullptr},
        {"ReplayLabel", "IDS_TR_REPLAY=", 14, 0, nullptr},
        {"QuestionLabel", "IDS_TR_ARE_YOU_SURE=", 3, 100, nullptr},
        {"YesLabel", "IDS_TR_YES=", 4, 100, nullptr},
        {"NoLabel", "IDS_TR_NO=", 5, 100, nullptr},
    };
    return kinds;
}

// The factories and the clips keep pointers into the static table of `labelKinds`, so its rows
// must not move or change once this has run.
void registerLabels(stage::Stage& stage) {
    for (const auto& kind : labelKinds()) {
        const LabelKind* k = &kind;
        stage.registerClass(kind.className, [k] { return std::make_shared<LabelClip>(*k); });
    }
}

void LabelClip::constructed() {
    frameScript(1, [this] {
        // Only a kind with a second key is held on frame 1; playing on would run frame 2 and
        // replace the first text with `key2`.
        if (kind_.key2) stop();
        hdd(kind_.key);
    });
    if (kind_.key2) frameScript(2, [this] { hdd(kind_.key2); });
}

// The timer's lambda copies `key`, because the parameter is a temporary string made from the row's
// characters and is gone before the timer fires. The shell is looked up at firing time, and with
// none found nothing is written.
void LabelClip::hdd(const std::string& key) {
    int slot = kind_.slot;
    setTimeout(kind_.delayMs, [this, slot, key] {
        if (Mainclass* shell = Mainclass::of(*this)) shell->locText(slot, key);
    });
}

}  // namespace shell
