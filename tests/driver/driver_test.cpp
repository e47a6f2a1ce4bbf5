/*
 * Runs whole scripts through driver::runMain inside the test process and judges them by exit
 * status, output stream and error stream. runScript gives each run a fresh temporary data
 * directory and a fixed seed, so no stored score or random draw carries over from one run to the
 * next. The scripts play against driver::testRoot, a small title and level whose object names and
 * positions the expected texts rely on. Across the tests, 0 means the script passed or quit, 1
 * that a check or command failed while running, and 2 that the script or command line could not be
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/Script.hpp"
#include "driver/Session.hpp"

namespace {
namespace fs = std::filesystem;

struct RunResult {
    // Starts at a value no test expects, so a status that was never set can't pass for 0, 1 or 2.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs escape-run in-process on the driver's own test root.
RunResult runScript(const std::string& script, std::vector<std::string> extra = {}, bool fromFile = true) {
    // The process id keeps test programs running side by side apart, and the counter separates the
    // runs within one program. Some tests call runScript several times, and a shared data
    // directory would let a stored gameScore1 leak into the next run.
    static int n = 0;
    fs::path dir = fs::temp_directory_path() / ("driver-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    fs::create_directories(dir);
    std::vector<std::string> args{"escape-run", "--data-dir", (dir / "data").string(), "--seed", "7"};
    // From a file, the script is named with --script and the input stream stays empty. Otherwise
    // no --script is passed and the text arrives on the input stream.
    if (fromFile) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before runMain opens the file.
        std::ofstream(dir / "script.txt") << script;
        args.push_back("--script");
        args.push_back((dir / "script.txt").string());
    }
    // Extra arguments come after the defaults, so a test that passes --seed again puts a second
    // value behind the 7.
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or change after this loop;
    // that is why extra is added first.
    for (auto& a : args) argv.push_back(a.data());
    std::istringstream in(fromFile ? "" : script);
    std::ostringstream out, err;
    RunResult r;
    r.status = driver::runMain(static_cast<int>(argv.size()), argv.data(), driver::testRoot, in, out, err);
    r.out = out.str();
    r.err = err.str();
    fs::remove_all(dir);
    return r;
}

// The waits pin the score's delay to the millisecond: after 299 ms the text is still "0" and the
// store has no gameScore1, and one more millisecond brings "1" and 100. The store compares numbers
// by value, so 100 and 100.0 both match, while a quoted value such as "English" is text.
TEST(Driver, APlayedScriptChecksScreensObjectsAndTheStore) {
    RunResult r = runScript(R"(# the title, then the level screen
expect screen title
expect play_btn visible true
expect secret_btn visible false
press play_btn
expect screen game
expect bgClip.score text "0"
press bgClip.hit1
wait 299
expect bgClip.score.txt text "0"
expect store gameScore1 none
wait 1
expect bgClip.score text "1"
expect store gameScore1 100
expect store gameScore1 100.0
expect store loc1 "English"
expect bgClip..hit2 x 300
expect bgClip.hit2 alpha 1
expect cont_mc.hit1 frame 1
expect bgClip label none
expect bgClip.nothing absent
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("music start"), std::string::npos);
    EXPECT_NE(r.out.find("advert banner test-banner-unit"), std::string::npos) << r.out;
}

// The expected lines are searched for as one block, so an extra line between them, or another
// order, fails the test. The first press of hit2 requests the advert and the second one, a frame
// later, shows it; deactivate and activate account for the music stopping and starting again.
TEST(Driver, EffectLinesAreOneLineEachAsTheyHappen) {
    RunResult r = runScript("press play_btn\npress bgClip.hit2\nframes 1\npress bgClip.hit2\ndeactivate\nactivate\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected =
        "music start\nadvert interstitial requested test-interstitial-unit\nadvert interstitial shown\n"
        "music stop\nmusic start\n";
    EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
}

// Without strict, a blocked press is reported in the output but doesn't fail the script, hence
// status 0.
TEST(Driver, APressOnACoveredObjectIsTakenByTheCover) {
    RunResult r = runScript("press play_btn\npress bgClip.hit3\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("blocked by bgClip.stop_mc"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("opened"), std::string::npos) << "the zone under the cover got nothing";
}

TEST(Driver, FailuresNameTheLineAndExitWithOne) {
    struct Case {
        const char* script;
        const char* says;
    };
    const Case cases[] = {
        {"press nowhere\n", "line 1: press nowhere: no such object"},
        {"expect screen game\n", "line 1: expect screen game: screen is title"},
        {"\n# note\nexpect play_btn x 5\n", "line 3: expect play_btn x 5: x is 100"},
        {"press secret_btn\n", "not shown"},
        {"expect store gameScore1 5\n", "gameScore1 is none"},
        {"expect play_btn absent\n", "found play_btn"},
    };
    for (const auto& c : cases) {
        RunResult r = runScript(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " said: " << r.err;
    }
}

TEST(Driver, MalformedScriptsAndCommandLinesExitWithTwoAndRunNothing) {
    const char* scripts[] = {"wait soon\n", "fly away\n", "tap 1\n", "expect play_btn colour red\n",
                             "expect play_btn text \"open\n", "expect play_btn visible maybe\n"};
    for (const char* s : scripts) {
        RunResult r = runScript(std::string("press play_btn\n") + s);
        EXPECT_EQ(r.status, 2) << s;
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("music start"), std::string::npos) << "nothing ran";
    }
    EXPECT_EQ(runScript("", {"--seed", "abc"}).status, 2);
    EXPECT_EQ(runScript("", {"--frobnicate"}).status, 2);
}

// An entry is the path followed by x, y, width and height on the stage, and "end" closes each
// list, so a program feeding commands can tell where it stops. Only objects a press can reach are
// listed.
TEST(Driver, StandardInputRunsLineByLineAndListShowsWhatCanBePressed) {
    RunResult r = runScript("list\npress play_btn\nlist\nprint stage\n", {}, /*fromFile=*/false);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("play_btn 100 100 80 40\nmore_btn 300 100 80 40\nend\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bgClip.hit1 100 300 80 40\nbgClip.hit2 300 300 80 40\nbgClip.knob 680 580 40 40\nend\n"),
              std::string::npos)
        << "hit3 is covered, so it is not listed: " << r.out;
    EXPECT_NE(r.out.find("stage 1280 800\n"), std::string::npos);
}

// On the title screen, back quits. The second line would fail with status 1 if it still ran, since
// there is no screen called nowhere.
TEST(Driver, QuitSkipsTheRestAndExitsZero) {
    RunResult r = runScript("back\nexpect screen nowhere\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("quit\n"), std::string::npos);
}

// In the printed line a missing label shows as "-". The tap at 110,110 falls inside play_btn,
// which spans 100 to 180 across and 100 to 140 down, so it opens the game screen just as a press
// by name does.
TEST(Driver, PrintDescribesAnObject) {
    RunResult r = runScript("print title_txt\nclick more_btn\ntap 110 110\nexpect screen game\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("path=title_txt class=TextField frame=1 label=- visible=true x=0 y=0 scaleX=1 scaleY=1 "
                         "alpha=1 bounds=100,20,400,50 text=\"Title\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("opened https://"), std::string::npos) << r.out;
}

// Two dots search at any depth below bgClip, and both score.txt and best.txt fit. The driver fails
// and names the candidates rather than choosing the first.
TEST(Driver, SeveralVisibleMatchesAreListed) {
    RunResult r = runScript("press play_btn\nexpect bgClip..txt text \"0\"\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("several visible objects match"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bgClip.score.txt"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bgClip.best.txt"), std::string::npos) << r.err;
}

TEST(Driver, OverAndOutMoveThePointer) {
    RunResult r = runScript("over more_btn\nexpect more_btn alpha 0.5\nout more_btn\nexpect more_btn alpha 1\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// The stage is 1280 by 800, so x 1300 and y 1e3 lie outside it, and -0.5 must not be rounded to a
// point on it. Such taps are not errors without strict: the screen simply stays the same.
TEST(Driver, TapTakesAnyNumberAndOffTheStageHitsNothing) {
    RunResult r = runScript("tap -12.1 -5\ntap 1300 110\ntap 110.5 110.25\nexpect screen game\n");
    EXPECT_EQ(r.status, 0) << r.err;
    RunResult off = runScript("tap -0.5 110\nexpect screen title\ntap 110 1e3\nexpect screen title\n");
    EXPECT_EQ(off.status, 0) << off.err;
}

// The timed move of 100 ms arrives as 6 steps, one per frame of about 16.7 ms. A move without a
// time is not seen by the level until the next frame, so steps stays at 6 until `frames 1` makes
// it 7. After up the knob no longer follows, and its x stays 760.5.
TEST(Driver, DownMoveUpDragInStepsOverVirtualTime) {
    RunResult r = runScript(R"(press play_btn
down 700 600
move 760 600 100
expect bgClip.knob x 760
expect bgClip.steps text "6"
move 760.5 40
expect bgClip.steps text "6"
frames 1
expect bgClip.steps text "7"
expect bgClip.knob y 40
up 760.5 40
move 100 100 50
expect bgClip.knob x 760.5
)");
    EXPECT_EQ(r.status, 0) << r.err;
}

// Counted from the press, the move ends at 100 ms, the first wait at 299 and the second at 300,
// when the score changes. The last two moves only have to run without failing: one has no time,
// the other is shorter than a frame.
TEST(Driver, MoveSpendsItsTimeOnTheClock) {
    // 100 ms of steps is 100 ms of the clock: the level's 300 ms delay is due 200 ms later.
    RunResult r = runScript(R"(press play_btn
press bgClip.hit1
move 10 10 100
wait 199
expect bgClip.score text "0"
wait 1
expect bgClip.score text "1"
move 20 20
move 30 30 5
)");
    EXPECT_EQ(r.status, 0) << r.err;
}

// With strict on, a press, click, tap or down fails when something covers its target or nothing
// takes it. The passing cases mark the limits: release and over on bgClip.score are allowed, and
// strict off restores the lenient behaviour for the lines after it.
TEST(Driver, StrictFailsPressesThatAreBlockedOrFindNothing) {
    struct Case {
        const char* script;
        int status;
        const char* says;  // in the error stream, when it fails
    };
    const Case cases[] = {
        {"strict on\npress play_btn\npress bgClip.hit3\n", 1, "line 3: press bgClip.hit3: blocked by bgClip.stop_mc"},
        {"strict on\npress play_btn\nclick bgClip.hit3\n", 1, "blocked by bgClip.stop_mc"},
        {"strict on\npress play_btn\npress bgClip.score\n", 1, "nothing takes it: it lands on bgClip"},
        {"strict on\ntap 900 700\n", 1, "line 2: tap 900 700: nothing takes it: it lands on root"},
        {"strict on\ntap -3 10\n", 1, "nothing is there"},
        {"strict on\ndown 1000 10\n", 1, "nothing takes it"},
        {"strict on\npress play_btn\nstrict off\npress bgClip.hit3\npress bgClip.score\ntap 1 1\n", 0, ""},
        {"strict on\npress play_btn\ntap 110 310\nrelease bgClip.score\nover bgClip.score\n", 0, ""},
        {"press play_btn\npress bgClip.hit3\ntap 1 1\n", 0, ""},
    };
    for (const auto& c : cases) {
        RunResult r = runScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        // For the passing cases says is empty, and an empty text is found in any string, so there
        // the status alone decides.
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " said: " << r.err;
    }
    // The game gets the press all the same: the cover takes it, as without strict.
    RunResult r = runScript("strict on\npress play_btn\npress bgClip.hit3\n");
    EXPECT_NE(r.out.find("blocked by bgClip.stop_mc\n"), std::string::npos) << r.out;
}

// A count takes the effect lines that begin with the given text. At the end, "music" has 3 (start,
// stop, start) and "advert" has 3 (banner, interstitial requested, interstitial shown), so the
// empty text, which begins every line, gives 6. The check sees only what happened before its own
// line: the opening "music" count is 0 although the banner is already there.
TEST(Driver, ExpectCountCountsTheEffectLinesSoFar) {
    RunResult r = runScript(R"(expect count "music" 0
expect count "advert banner" 1
press play_btn
expect count "music start" 1
press bgClip.hit2
frames 1
press bgClip.hit2
expect count "advert interstitial" 2
expect count "advert interstitial shown" 1
expect count advert 3
deactivate
activate
expect count "music" 3
expect count "" 6
expect count "opened" 0
)");
    EXPECT_EQ(r.status, 0) << r.err;
    RunResult wrong = runScript("press play_btn\nexpect count \"music start\" 2\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("line 2: expect count \"music start\" 2: 1 effect line begins with \"music start\""),
              std::string::npos)
        << wrong.err;
}

TEST(Driver, ASegmentThatNamesNoInstanceMatchesByClass) {
    RunResult r = runScript(R"(expect TestShell absent
press play_btn
expect bgClip..cover x 490
expect bgClip.cover x 490
expect TestLevel.hit1 x 100
expect cont_mc..knob x 700
expect bgClip..Clip absent
press bgClip..button
)");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("line 7"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 8: press bgClip..button: several visible objects match: bgClip.hit1, bgClip.hit2, "),
              std::string::npos)
        << r.err;
    for (int line = 3; line <= 6; ++line)
        EXPECT_EQ(r.err.find("line " + std::to_string(line) + ":"), std::string::npos) << r.err;
    // Several visible objects of the class: neither a match nor absent.
    RunResult several = runScript("press play_btn\nexpect bgClip.label absent\n");
    EXPECT_EQ(several.status, 1);
    EXPECT_NE(several.err.find("line 2: expect bgClip.label absent: several visible objects match: bgClip.score, "
                               "bgClip.best, bgClip.steps"),
              std::string::npos)
        << several.err;
}

// The lists cover too few and too many numbers, negative times, and counts that are negative,
// fractional or not numbers. Standard number parsing accepts "inf", yet as a coordinate it must be
// refused.
TEST(Driver, NewCommandsAreCheckedWhenTheScriptIsRead) {
    const char* scripts[] = {"tap 1 x\n", "tap 1 2 3\n", "down 1\n", "move 1 2 -5\n", "move 1 2 3 4\n",
                             "up\n",      "strict\n",    "strict maybe\n", "expect count \"music\" -1\n",
                             "expect count \"music\" 1.5\n", "expect count \"music\" many\n", "tap inf 2\n"};
    for (const char* s : scripts) {
        RunResult r = runScript(std::string("press play_btn\n") + s);
        EXPECT_EQ(r.status, 2) << s << r.err;
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    }
    // An object named `count` is still checked as an object.
    auto c = driver::parseLine(1, "expect count x 5");
    ASSERT_TRUE(c.command) << c.error;
    EXPECT_FALSE(driver::isCountCheck(c.command->args));
    // The quotes make the difference: plain x is the property of an object named count, while "x"
    // is the text that effect lines should begin with.
    c = driver::parseLine(1, "expect count \"x\" 5");
    ASSERT_TRUE(c.command) << c.error;
    EXPECT_TRUE(driver::isCountCheck(c.command->args));
}

// Scripts are only parsed here, not played, so a change to the command syntax that breaks one
// shows up with its path and line.
TEST(Driver, EveryScriptOfTheProjectStillReads) {
    int files = 0;
    for (const char* dir : {"tests/driver/scripts", "bench"})
        for (const auto& entry : fs::directory_iterator(fs::path(ESCAPE_SOURCE_DIR) / dir)) {
            // CMakeLists.txt ends in .txt too, so it has to be left out by name.
            if (entry.path().extension() != ".txt" || entry.path().filename() == "CMakeLists.txt") continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            int n = 0;
            while (std::getline(in, line)) {
                auto r = driver::parseLine(++n, line);
                EXPECT_TRUE(r.error.empty()) << entry.path() << ":" << n << ": " << r.error;
            }
        }
    // Without a minimum, a moved or empty folder would let the test pass without reading a single
    // script.
    EXPECT_GE(files, 5);
}

}  // namespace
