/*
 * Drives the whole shell from splash to title, level page, level, score and exit dialog, and
 * checks what is shown, stored and timed. Tests press buttons by path or call the shell directly,
 * move the stage's clock by hand, then read clips, texts, the flushed store and a count of logged
 * calls. Because time passes only through that clock, the amounts advanced are part of each check:
 * many place a second action inside a delay or slide, and others stop just short of a deadline.
 * Stored values must be flushed before the shell starts to be seen by it.
 */
#include <algorithm>

#include "ShellFixture.hpp"
#include "shell/Preloader.hpp"

namespace shelltest {
namespace {

using Strings = std::vector<std::string>;

// A second shell inside a test, for tables of start-ups.
struct Fresh : ShellTest {
    // The test framework leaves this method pure virtual; the empty body is what lets a test
    // create a Fresh as a local object, with its own store and stage.
    void TestBody() override {}
};

TEST_F(ShellTest, TheSplashHoldsAHundredFramesAndASecondThenTheTitlePlaysTheMusic) {
    start();
    EXPECT_EQ(count("advert banner " + settings.bannerUnit), 1);
    EXPECT_FALSE(obj("gamesClose_mc")->visible());
    stage.advanceFrames(100);
    EXPECT_EQ(shell->currentFrame(), 1) << "fully loaded content still waits 100 frames";
    // The second starts after the hundred frames: 990 ms is still short of it, and the further 100
    // ms passes it.
    stage.advanceBy(990);
    EXPECT_EQ(shell->currentFrame(), 1);
    stage.advanceBy(100);
    EXPECT_EQ(shell->currentLabel(), "playPage");
    EXPECT_EQ(count("music start"), 1);
    EXPECT_FALSE(obj("stopPanel")->visible());
    EXPECT_EQ(text("play_btn.txt"), "Play");
    EXPECT_EQ(text("more_btn.txt"), "More games");
    EXPECT_EQ(text("combobox.txt"), "english");
}

TEST(Preloader, NothingToLoadCountsAsLoaded) {
    // A total of zero would otherwise divide by zero; it counts as fully loaded. More loaded than
    // expected is capped, so 300 of 200 gives 1, not 1.5.
    EXPECT_EQ(shell::loadedShare(0, 0), 1.0);
    EXPECT_EQ(shell::loadedShare(5, 0), 1.0);
    EXPECT_EQ(shell::loadedShare(50, 200), 0.25);
    EXPECT_EQ(shell::loadedShare(300, 200), 1.0);
}

TEST_F(ShellTest, BadStoredValuesCountAsAbsent) {
    struct Case {
        const char* key;
        platform::StoreValue value;
    };
    // The rows cover values out of range at either end, a fraction, a negative, a number too large
    // for an int, and strings where a number belongs, even when the text reads as a valid one.
    const Case cases[] = {
        {"strloc", 0.0},     {"strloc", 23.0},       {"strloc", 2.5},          {"strloc", std::string("8")},
        {"selectCnt", 9.0},  {"selectCnt", 0.0},     {"selectCnt", std::string("7")},
        {"gameScore2", -5.0}, {"timeCount2", 1e300},  {"timeCount2", std::string("12")},
    };
    for (const auto& c : cases) {
        Fresh t;
        t.store.set(c.key, c.value);
        t.store.flush();
        t.start();
        // All four values are checked for every row, so a bad entry must fall back to its own
        // default without disturbing the others.
        EXPECT_EQ(t.shell->strloc, 1) << c.key;
        EXPECT_EQ(t.shell->selectCnt, 6) << c.key;
        EXPECT_EQ(t.shell->gameScore(2), 0) << c.key;
        EXPECT_EQ(t.shell->timeCount(2), 0) << c.key;
    }
    // The counterpart: valid values under the same keys are taken over, so the defaults above
    // cannot come from a store that is never read.
    Fresh good;
    good.store.set("strloc", 8.0);
    good.store.set("selectCnt", 7.0);
    good.store.set("timeCount2", 40.0);
    good.start();
    EXPECT_EQ(good.shell->strloc, 8);
    EXPECT_EQ(good.shell->selectCnt, 7);
    EXPECT_EQ(good.shell->timeCount(2), 40);
}

TEST_F(ShellTest, ScoresComeFromTheCountAndACountOfZeroScoresZero) {
    start();
    // The score is 5000000 divided by the seconds, rounded down: 5000000 / 59 = 84745.7 gives
    // 84745. Zero seconds must be caught before the division.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 5000000}, {3, 1666666}, {59, 84745}, {600, 8333}};
    for (auto [secs, score] : cases) {
        shell->timeCount(4) = secs;
        shell->scoreFunc(4);
        EXPECT_EQ(shell->gameScore(4), score) << secs << " s";
    }
    EXPECT_EQ(shell::Mainclass::formatTime(59), "00:59");
    EXPECT_EQ(shell::Mainclass::formatTime(61), "01:01");
    // Minutes are not carried into hours: 6000 / 60 = 100, so the field grows to three digits.
    EXPECT_EQ(shell::Mainclass::formatTime(6000), "100:00");
}

TEST_F(ShellTest, ProgressKeepsTheFirstStoredValuesAndStoresUnfinishedCounts) {
    start();
    // Level 3 played for 50 s and left; then level 1 completed in 20 s.
    shell->timeCount(3) = 50;
    // incFunc takes no argument, so the level just finished is named through lev before it is
    // called.
    shell->lev = 1;
    shell->timeCount(1) = 20;
    shell->scoreFunc(1);
    shell->incFunc();
    auto disk = store.flushed();
    EXPECT_EQ(std::get<double>(disk.at("timeCount3")), 50);
    // scoreFunc never ran for level 3, so its count is stored without a score.
    EXPECT_EQ(disk.count("gameScore3"), 0u);
    EXPECT_EQ(std::get<double>(disk.at("selectCnt")), 6);
    EXPECT_EQ(std::get<double>(disk.at("gameScore1")), 250000);

    // Level 1 again, slower: the first stored score and count stay, in memory too.
    shell->timeCount(1) = 80;
    // 80 s would score 62500. incFunc must keep the stored 250000 and also put it, with the count
    // of 20, back in memory.
    shell->scoreFunc(1);
    shell->incFunc();
    EXPECT_EQ(shell->gameScore(1), 250000);
    EXPECT_EQ(shell->timeCount(1), 20);

    // Completing level 6 opens level 7.
    shell->lev = 6;
    shell->timeCount(6) = 10;
    shell->scoreFunc(6);
    shell->incFunc();
    EXPECT_EQ(std::get<double>(store.flushed().at("selectCnt")), 7);
}

// Starts each test inside a running level. The way in is a press on level 5, because the level
// page opens on page 3, and lev is then switched to a level that has a test class.
struct LevelScreen : ShellTest {
    void SetUp() override {
        toTitle();
        press("play_btn");
        ASSERT_EQ(shell->currentLabel(), "levelpage");
        press("coml.comlevel.levl5");  // page 3 shows levels 5 and 6
        ASSERT_EQ(shell->currentLabel(), "addlevel");
        shell->lev = 3;  // the test levels are 1 to 3
        // Leaving and entering again makes the shell build a level for the changed lev; the 100 ms
        // covers the 10 ms wait before the build and the level's own start.
        shell->showScreen("levelpage");
        shell->showScreen("addlevel");
        stage.advanceBy(100);
        ASSERT_NE(shell->tId(3), 0u) << "the level started its timer";
    }
};

TEST_F(ShellTest, OptionsOpenedBeforeTheLevelStartsHoldItsSecondsUntilClose) {
    toTitle();
    shell->lev = 3;  // the test levels are 1 to 3
    shell->showScreen("addlevel");
    // No time has passed since the screen changed, so the level does not exist yet and its request
    // for the timer arrives while the panel is open. That request has to be remembered, not
    // dropped or obeyed at once.
    press("options");  // within the level's first 10 ms, before its start ran
    stage.advanceBy(3000);
    EXPECT_TRUE(obj("stopPanel")->visible()) << "the level built under the panel stays covered";
    EXPECT_EQ(shell->tId(3), 0u) << "no seconds run under the open panel";
    EXPECT_EQ(shell->timeCount(3), 0);
    stage.advanceBy(600);
    press("optionsPanel.closeOp");
    // The count begins at Close: 3050 ms holds three full seconds, with 50 ms to spare.
    stage.advanceBy(3050);
    EXPECT_NE(shell->tId(3), 0u) << "Close starts the seconds the start asked for";
    EXPECT_EQ(shell->timeCount(3), 3);
}

TEST_F(LevelScreen, TheOptionsPanelPausesTheTimerAndCloseRestartsItOnce) {
    stage.advanceBy(2000);
    // Noted before the panel opens, so everything counted later is measured against it.
    int before = shell->timeCount(3);
    press("options");
    EXPECT_TRUE(obj("stopPanel")->visible());
    stage.advanceBy(5000);
    EXPECT_EQ(shell->timeCount(3), before) << "the panel's seconds do not count";
    press("optionsPanel.closeOp");
    stage.advanceBy(600);
    press("optionsPanel.closeOp");  // a second Close, e.g. pressed during the slide
    stage.advanceBy(600);
    press("optionsPanel.closeOp");
    stage.advanceBy(10000);
    // 600 + 600 + 10000 = 11200 ms since the first Close gives 11 ticks. A timer restarted by the
    // last Close would give 10, and three running side by side 11 + 10 + 10 = 31.
    EXPECT_EQ(shell->timeCount(3), before + 11) << "one timer since the first Close, not several";
}

TEST_F(LevelScreen, CloseStartsNothingOnceTheLevelsEndStoppedTheTimer) {
    press("options");
    // Falls between the pause and the Close. It must cancel the pending restart, or the Close
    // below would set a finished level counting again.
    shell->scoreFunc(3);  // the level's end chain runs while the panel is open
    press("optionsPanel.closeOp");
    EXPECT_EQ(shell->tId(3), 0u);
    int count = shell->timeCount(3);
    stage.advanceBy(5000);
    EXPECT_EQ(shell->timeCount(3), count);
}

TEST_F(LevelScreen, StartingALevelTimerAgainNeverLeavesTwoRunning) {
    // With the start made in SetUp this is the third one. Each start has to replace the timer
    // before it, since three timers would add 9 in the three seconds below instead of 3.
    shell->startLevelTimer(3);
    shell->startLevelTimer(3);
    int before = shell->timeCount(3);
    stage.advanceBy(3000);
    EXPECT_EQ(shell->timeCount(3), before + 3);
}

TEST_F(LevelScreen, MenuLeavesTheLevelAndEverythingItOwnsStops) {
    auto level = shell->bgClip;
    bool fired = false;
    // Set on the level itself, so it must end with it. The test runs 600 + 2000 = 2600 ms from
    // here, well past 1500, so a surviving timeout would show.
    level->setTimeout(1500, [&] { fired = true; });
    press("options");
    stage.advanceBy(600);  // the panel slides onto the stage before its buttons can be pressed
    press("optionsPanel.menuBtn");
    EXPECT_EQ(shell->currentLabel(), "playPage");
    EXPECT_FALSE(level->onStage());
    stage.advanceBy(2000);
    EXPECT_FALSE(fired);
    EXPECT_EQ(count("music stop"), 1);
    EXPECT_EQ(count("music start"), 2) << "the title starts it again";
}

TEST_F(ShellTest, TheLevelIsBuiltOnlyIfItsScreenIsStillShown) {
    toTitle();
    shell->lev = 2;
    shell->showScreen("addlevel");
    // Entering the level screen only schedules the build. When the 10 ms are over the shell must
    // look at the current screen again, or a level would appear over the level page with its timer
    // running.
    shell->showScreen("levelpage");  // left within the 10 ms
    stage.advanceBy(50);
    EXPECT_FALSE(shell->bgClip->onStage());
    EXPECT_EQ(shell->tId(2), 0u);
}

TEST_F(ShellTest, TheBackKeyDuringTheDialogsFadeKeepsTheDialogShown) {
    toTitle();
    stage.dispatchApp(AppEvent::Back);
    DisplayObject* dialog = obj("gamesClose_mc");
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->y(), 381);
    press("gamesClose_mc.no_btn");
    // 300 ms into the fade that No started, so the second Back meets a dialog that is partly gone.
    stage.advanceBy(300);
    stage.dispatchApp(AppEvent::Back);
    // Long enough for the old fade to have ended. If the second Back had not stopped it, the
    // dialog would now be hidden or displaced.
    stage.advanceBy(1000);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_EQ(dialog->y(), 381);
    EXPECT_EQ(text("gamesClose_mc.yes_btn.txt"), "Yes");
    press("gamesClose_mc.yes_btn");
    EXPECT_TRUE(device.quitRequested());
}

TEST_F(ShellTest, APickOnALanguageNameSwitchesAndStoresIt) {
    toTitle();
    // Hovering over the box opens the list, with no press needed. The points are given in each
    // object's own coordinates and converted, so the test follows the layout.
    stage.pointerMove(obj("combobox")->localToStage({10, 10}));
    EXPECT_TRUE(obj("langbox")->visible());
    // A press on the flag of entry 8 changes nothing.
    Point flag = obj("langbox.lb8.flag")->localToStage({5, 5});
    stage.pointerDown(flag);
    stage.pointerUp(flag);
    EXPECT_EQ(shell->strloc, 1);
    stage.pointerMove(obj("combobox")->localToStage({10, 10}));
    Point name = obj("langbox.lb8.txt")->localToStage({20, 20});
    stage.pointerDown(name);
    stage.pointerUp(name);
    // The switch is read after 200 ms; by then the list has closed and fields on the title and in
    // the hidden exit dialog have been rewritten.
    stage.advanceBy(200);
    EXPECT_EQ(shell->strloc, 8);
    EXPECT_FALSE(obj("langbox")->visible());
    EXPECT_EQ(text("combobox.txt"), "français");
    EXPECT_EQ(text("play_btn.txt"), "Jouer");
    EXPECT_EQ(text("gamesClose_mc.no_btn.txt"), "Non");
    auto disk = store.flushed();
    // A pick stores three values: the language number under strloc, its name under loc1 and its
    // number again under loc2.
    EXPECT_EQ(std::get<double>(disk.at("strloc")), 8);
    EXPECT_EQ(std::get<std::string>(disk.at("loc1")), "français");
    EXPECT_EQ(std::get<double>(disk.at("loc2")), 8);
}

TEST_F(ShellTest, TheLanguageBoxShowsTheActiveTablesOwnNameAndFlagWhateverTheStoreHeld) {
    // The three optionals are the store's contents, empty meaning the key is not written at all;
    // the strings after them are what the title must show.
    struct Case {
        const char* what;
        std::optional<platform::StoreValue> strloc, loc1, loc2;
        const char* name;  // the box's, and the flag's label
        const char* flag;
        const char* play;  // the Play button's text
    };
    // Ten megabytes, to show that a stored name of any length is compared and dropped rather than
    // displayed.
    const std::string huge(10 * 1024 * 1024, 'x');
    using S = std::string;
    const Case cases[] = {
        {"a pick, as stored", 8.0, S("français"), 8.0, "français", "fr", "Jouer"},
        {"another language's name", 3.0, S("français"), 8.0, "русский", "ru", "Играть"},
        {"no name stored", 3.0, std::nullopt, std::nullopt, "русский", "ru", "Играть"},
        {"a huge name", 8.0, huge, 8.0, "français", "fr", "Jouer"},
        {"not UTF-8", 1.0, S("fran\xe7\xff\xfeis"), 8.0, "english", "en", "Play"},
        {"a name without a language", std::nullopt, S("français"), 8.0, "english", "en", "Play"},
        {"a language out of range", 40.0, S("français"), 8.0, "english", "en", "Play"},
        {"a flag out of range", 8.0, S("français"), 400.0, "français", "fr", "Jouer"},
    };
    // Cuts long strings for the failure message only, so a failing row does not print megabytes.
    auto shown = [](const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; };
    for (const auto& c : cases) {
        Fresh t;
        if (c.strloc) t.store.set("strloc", *c.strloc);
        if (c.loc1) t.store.set("loc1", *c.loc1);
        if (c.loc2) t.store.set("loc2", *c.loc2);
        t.store.flush();
        t.toTitle();
        t.stage.advanceBy(100);
        EXPECT_EQ(shown(t.text("combobox.txt")), c.name) << c.what;
        auto* flag = t.obj("combobox.flag").as<Clip>().ptr();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->currentLabel(), c.flag) << c.what;
        EXPECT_EQ(t.text("play_btn.txt"), c.play) << c.what;
        // The stored name survives only if it equals the name of the active language. In the
        // second row strloc 3 makes that the Russian name, so the stored French one must come back
        // empty.
        bool stands = c.loc1 && std::get<std::string>(*c.loc1) == c.name;
        EXPECT_EQ(shown(t.shell->loc1), stands ? std::string(c.name) : std::string()) << c.what << ": a bad name counts as absent";
    }
}

TEST_F(ShellTest, SlotsWriteTheFieldTheirScreenNames) {
    toTitle();
    press("play_btn");
    stage.advanceBy(10);
    EXPECT_EQ(text("coml.comlevel.levl1.level.txt"), "Level 1");
    EXPECT_EQ(text("coml.comlevel.levl4.level.txt"), "Level 4");
    EXPECT_EQ(text("coml.comlevel.levl8.comi.txt"), "Coming soon");
    EXPECT_EQ(text("coml.comlevel.levl9.comi.txt"), "Coming soon");
    EXPECT_EQ(text("lve.txt"), "Levels");
    shell->showScreen("escapepage");
    stage.advanceBy(20);
    EXPECT_EQ(text("well.txt"), "Congratulations!") << "slot 10 on the congratulations screen";
    // Entering the congratulations screen is enough to open the store page, and it must do so
    // once.
    EXPECT_EQ(count("opened " + settings.storePage), 1);
}

// Word of the title comes once the splash has counted up, a second before the title shows,
// and word of the level page as the title shows: each with the texts the game writes into
// their fields as they are entered, in the active language, so that a front end can make
// them before they first show.
TEST_F(ShellTest, WordOfTheNextScreenComesWithTheTextsItsFieldsWillShow) {
    struct Case {
        const char* screen;
        double language;
        Strings fields;  // fields of the screen no symbol holds the text of
    };
    const Case cases[] = {
        {"playPage", 1,
         {"play_btn.txt", "more_btn.txt", "combobox.txt", "gamesClose_mc.aru.txt", "gamesClose_mc.no_btn.txt"}},
        {"playPage", 3, {"play_btn.txt", "more_btn.txt", "combobox.txt", "gamesClose_mc.yes_btn.txt"}},
        {"levelpage", 3, {"lve.txt", "coml.comlevel.levl1.level.txt", "coml.comlevel.levl8.comi.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " in language " + std::to_string(int(c.language)));
        Fresh t;
        t.store.set("strloc", c.language);
        t.store.flush();
        struct Word {
            // The frame announced, and the frame the clip was showing when word came; they must
            // differ for the word to have come ahead of the screen.
            int frame, shownFrame;
            Stage::FieldTexts texts;
        };
        std::vector<Word> words;
        // Registered before toTitle, since the word for the title already comes during the splash.
        t.stage.onShowSoon([&](const Clip& clip, int frame, const Stage::FieldTexts& texts) {
            words.push_back({frame, clip.currentFrame(), texts});
        });
        t.toTitle();
        if (std::string(c.screen) == "levelpage") t.press("play_btn");
        t.stage.advanceBy(200);  // the labels have written (the exit dialog's after 100 ms)
        ASSERT_EQ(t.shell->currentLabel(), c.screen);

        const int frame = t.shell->frameOfLabel(c.screen);
        // Takes the first word for this frame, the one a front end would prepare from.
        auto word = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.frame == frame; });
        ASSERT_NE(word, words.end()) << "no word of the screen";
        EXPECT_NE(word->shownFrame, frame) << "word comes before the screen shows";
        for (const auto& path : c.fields) {
            SCOPED_TRACE(path);
            auto* f = dynamic_cast<TextField*>(t.obj(path).ptr());
            ASSERT_TRUE(f && f->parent());
            // Announced texts carry a symbol and a field name instead of a path, so the field is
            // matched by its parent's symbol and its own name.
            auto told = std::find_if(word->texts.begin(), word->texts.end(), [&](const Stage::FieldText& x) {
                return x.symbol == f->parent()->symbol() && x.field == f->name();
            });
            ASSERT_NE(told, word->texts.end());
            // The announced text is held against what the field really shows after its label has
            // written, not against a fixed string, so the check works in either language.
            EXPECT_EQ(told->text, f->text());
        }
    }
}

TEST_F(ShellTest, AKeyMissingFromATableShowsInEnglish) {
    std::string text;
    EXPECT_FALSE(shell::lookupText("IDS_TR_PLAY=Jouer\n", "IDS_TR_MENU=", &text));
    // The key is passed with its equals sign, which keeps LEVEL_1 from matching the longer
    // LEVEL_10 that stands before it.
    EXPECT_TRUE(shell::lookupText("IDS_TR_LEVEL_10=Ten\nIDS_TR_LEVEL_1=One|x\n", "IDS_TR_LEVEL_1=", &text));
    EXPECT_EQ(text, "One") << "LEVEL_1 does not match LEVEL_10, and | ends the text";
    // The three bytes in front are a UTF-8 byte order mark; they must be skipped or the first key
    // of a table would never be found. Spaces around the text are kept.
    EXPECT_TRUE(shell::lookupText("\xEF\xBB\xBFIDS_TR_YES=  Yes \n", "IDS_TR_YES=", &text));
    EXPECT_EQ(text, "  Yes ");
}

// The art of a chosen level can be read while its screen shows: the press names the class
// before anything builds it, and it is the class the host then builds.
TEST_F(ShellTest, ChoosingALevelNamesItsClassBeforeItIsBuilt) {
    std::vector<std::string> heard;
    stage.onBuildSoon([&](const std::string& cls) { heard.push_back("soon " + cls); });
    toTitle();
    // Replaces the level's class with one that logs its construction, so that announcement and
    // build land in one list and their order can be compared.
    stage.registerClass("level5", [&] {
        heard.push_back("built level5");
        return std::make_shared<TestLevel>(5);
    }, true);
    press("play_btn");
    EXPECT_TRUE(heard.empty()) << "showing the levels chooses none";
    press("coml.comlevel.levl5");
    // Checked before any time passes: the press alone must name the class, while the build waits
    // for the 10 ms delay.
    EXPECT_EQ(heard, (std::vector<std::string>{"soon level5"}));
    stage.advanceBy(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"soon level5", "built level5"}));
}

TEST_F(ShellTest, ALockedLevelNamesNoClass) {
    std::vector<std::string> heard;
    stage.onBuildSoon([&](const std::string& cls) { heard.push_back(cls); });
    toTitle();
    press("play_btn");
    // Page 3 is showing, and this moves the strip on to the page with level 7; the wait lets the
    // slide finish.
    press("prevlevel");
    stage.advanceBy(1000);
    // Makes sure the right page is showing, so that silence below comes from the lock and not from
    // a press that missed.
    ASSERT_EQ(obj("coml.comlevel")->x(), -3000);
    press("coml.comlevel.levl7");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ShellTest, TheStripPagesOnceWhileItMoves) {
    toTitle();
    press("play_btn");
    DisplayObject* strip = obj("coml.comlevel");
    EXPECT_EQ(strip->x(), -2000) << "six open levels: page 3";
    EXPECT_TRUE(obj("nextlevel")->visible());
    press("prevlevel");
    stage.advanceBy(300);
    // Only 300 ms into the slide. If this press counted, the strip would end beyond -3000.
    press("prevlevel");  // while it moves: nothing
    stage.advanceBy(1000);
    EXPECT_EQ(strip->x(), -3000);
    press("coml.comlevel.levl7");
    EXPECT_EQ(shell->currentLabel(), "levelpage") << "level 7 is locked";
}

TEST_F(ShellTest, ReplayReloadsTheStoreAndOpensOnThePageOfTheLastLevel) {
    store.set("gameScore2", 900.0);
    store.flush();
    toTitle();
    // Set in memory only and different from the stored 900, so the value after Again shows which
    // of the two was used.
    shell->gameScore(2) = 5;
    shell->showScreen("scorepage");
    EXPECT_EQ(text("totalscore_mc"), "5");
    press("Again_btn");
    EXPECT_EQ(shell->gameScore(2), 900);
    EXPECT_EQ(shell->currentLabel(), "playPage");
    press("play_btn");
    // A plain start with six open levels puts the strip at -2000; after a replay it stands at 60,
    // the end of the strip where nextlevel is hidden.
    EXPECT_EQ(obj("coml.comlevel")->x(), 60);
    EXPECT_FALSE(obj("nextlevel")->visible());
}

TEST_F(ShellTest, TheMoreGamesListScrollsInStepsAndOpensItsOwnPages) {
    toTitle();
    shell->showScreen("scorepage");
    press("gamesPanel_mc.clip_mc.link1");
    EXPECT_EQ(count("opened " + settings.moreGames[0]), 1);
    DisplayObject* list = obj("gamesPanel_mc.clip_mc");
    press("gamesPanel_mc.up_mc");
    press("gamesPanel_mc.up_mc");  // within the step: nothing more
    stage.advanceBy(600);
    // One step is 162: 1134 - 162 = 972. Had the second press counted as well, the list would be
    // at 810.
    EXPECT_EQ(list->y(), 1134 - 162);
    EXPECT_TRUE(obj("gamesPanel_mc.down_mc")->visible());
    press("gamesPanel_mc.close_mc");
    stage.advanceBy(800);
    EXPECT_EQ(obj("gamesPanel_mc")->y(), 1500);
}

// A test that reaches for a missing object fails alone instead of ending the whole run.
TEST_F(ShellTest, AMissingObjectStopsItsTestByName) {
    toTitle();
    EXPECT_EQ(obj("no_such_btn"), nullptr) << "absence can still be checked";
    EXPECT_NE(obj("play_btn"), nullptr);
    // A plain try block because the message is inspected too: it must contain the name of the
    // missing object. The ADD_FAILURE line is reached only if the access did not throw.
    try {
        (void)obj("no_such_btn")->visible();
        ADD_FAILURE() << "stepping through nothing went on";
    } catch (const gametest::Missing& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_btn"), std::string::npos) << e.what();
    }
    EXPECT_THROW(press("no_such_btn"), gametest::Missing);
    // The object exists but has another type, so the cast gives an empty result, and using that
    // throws just as a missing object does.
    EXPECT_THROW((void)obj("play_btn").as<TextField>()->text(), gametest::Missing) << "a button is no text field";
}

}  // namespace
}  // namespace shelltest
