// Every instance name the shell looks up, where it looks for it, so that the asset
// checker can tell when a drawing and the code part ways.
#include "shell/Addresses.hpp"

#include "assets/Check.hpp"

namespace shell {

// The frame given with each chain is the screen whose entry method or handlers look the name up,
// so a lookup moved to another screen has to move here too.
void declareShellAddresses(assets::AddressBook& book) {
    const std::string shell = "Mainclass", from = "shell";
    auto on = [&](const std::string& frame, const std::vector<std::string>& chains) {
        for (const auto& c : chains) book.expect(shell, frame, c, from);
    };
    // The exit dialog is opened by the shell's Back handler, which is tied to no single screen, so
    // its three texts are expected on all six frames.
    for (const char* frame : {"1", "playPage", "levelpage", "addlevel", "escapepage", "scorepage"})
        on(frame, {"gamesClose_mc.aru.txt", "gamesClose_mc.yes_btn.txt", "gamesClose_mc.no_btn.txt"});
    on("1", {"preloader", "stopPanel"});
    std::vector<std::string> title = {"play_btn.txt", "more_btn.txt", "combobox.txt", "combobox.flag", "stopPanel"};
    // This bound is written out, while Mainclass::startfunloc() runs to kLanguageCount; a language
    // added there needs its two chains here.
    for (int n = 1; n <= 22; ++n) {
        title.push_back("langbox.lb" + std::to_string(n) + ".txt");
        title.push_back("langbox.lb" + std::to_string(n) + ".flag");
    }
    on("playPage", title);
    std::vector<std::string> select = {"lve.txt", "nextlevel", "prevlevel", "coml.comlevel.levl8.comi.txt",
                                       "coml.comlevel.levl9.comi.txt", "coml.comlevel.levl8@2.comi.txt"};
    // Nine buttons, as enterLevelSelect() opens levl1 to levl9 at most.
    for (int n = 1; n <= 9; ++n) {
        select.push_back("coml.comlevel.levl" + std::to_string(n) + ".level.txt");
        select.push_back("coml.comlevel.levl" + std::to_string(n) + "@2.level.txt");
    }
    on("levelpage", select);
    on("addlevel", {"cont_mc", "options.txt", "ophide", "stopPanel", "optionsPanel.closeOp", "optionsPanel.menuBtn.txt",
                    "optionsPanel.sound.txt", "optionsPanel.sound@2.txt", "optionsPanel.walk_mc.txt",
                    "optionsPanel.levelSelectBtn.txt"});
    on("escapepage", {"well.txt", "nextbtnn.txt", "rate_mc.txt"});
    std::vector<std::string> totals = {"overall.txt", "totaltime_mc", "gamesc.txt", "totalscore_mc",
                                       "backbtnn.txt", "newlevel_mc.txt", "Again_btn.txt", "more_btn.txt",
                                       "gamesPanel_mc.up_mc", "gamesPanel_mc.down_mc", "gamesPanel_mc.close_mc"};
    // The same 17 names that GamesPanel::setUp() builds to attach its press handlers; a change of
    // count has to be made in both.
    for (int n = 1; n <= 17; ++n) totals.push_back("gamesPanel_mc.clip_mc.link" + std::to_string(n));
    on("scorepage", totals);
}

}  // namespace shell
