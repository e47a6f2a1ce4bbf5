// A folder whose level files are read when one of their symbols is first asked for.

#include "assets/OnDemand.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "AssetsTest.hpp"

namespace {

namespace fs = std::filesystem;
using assettest::listed;

// Gives each test its own folder with one file that is read at once and two level files that wait.
// A test may overwrite any of them with write() before it calls load().
class OnDemandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time, in one process or
        // several, out of each other's folder.
        dir = fs::temp_directory_path() / ("on_demand_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // A prop of the files read at once, used by a level file read later.
        write("common.json",
              R"({"symbols": [{"name": "crate", "params": {"w": 10}, "children": [{"shapes": [{"rect": [0, 0, "$w", 5]}]}]},
                              {"name": "title", "children": []}]})");
        // Uses the crate of common.json with a width other than its default, so reading this file
        // later has to reach back to a prop loaded before it.
        write("level1.json", R"({"symbols": [{"name": "level1", "class": "Level1", "children": [{"symbol": "crate", "args": {"w": 40}}]},
                                             {"name": "l1Door", "children": []}]})");
        write("level2.json", R"({"symbols": [{"name": "level2", "class": "Level2", "children": []}]})");
    }
    // Runs before the members of the fixture are destroyed, so the folder is already gone when the
    // symbols member goes.
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line runs. A file that is already there is replaced.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // An empty path stands for the test's own folder. isLevelFile picks the files that are to
    // wait.
    bool load(const fs::path& from = {}) { return symbols.loadFolder(from.empty() ? dir : from, assets::OnDemand::isLevelFile); }
    std::vector<std::string> waitingNames() const {
        std::vector<std::string> out;
        for (const auto& f : symbols.waiting()) out.push_back(fs::path(f).filename().string());
        return out;
    }

    fs::path dir;
    assets::Library library;
    std::vector<std::string> heard;
    // Declared last on purpose: it refers to the library and its callback writes to heard, so both
    // must exist before it and outlive it. Members are destroyed in reverse order, which sees to
    // that.
    assets::OnDemand symbols{library, [this](const std::string& line) { heard.push_back(line); }};
};

TEST_F(OnDemandTest, LevelFilesWaitUntilOneOfTheirSymbolsIsAskedFor) {
    ASSERT_TRUE(load()) << listed(library.errors());
    EXPECT_NE(symbols.findSymbol("title"), nullptr);
    // Asks the library itself. The same question put to symbols would read the file and spoil the
    // check.
    EXPECT_EQ(library.findSymbol("level1"), nullptr) << "not read at start";
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"level1.json", "level2.json"}));

    struct Ask {
        const char* what;
        bool byClass;
        std::vector<std::string> waitingAfter;
    };
    // The rows run in this order on one loader, each starting from what the one before left
    // waiting, so they cannot be reordered freely. A name that nobody defines must not cause any
    // file to be read.
    const Ask asks[] = {
        {"nothing-of-that-name", false, {"level1.json", "level2.json"}},
        {"Level2", true, {"level1.json"}},
        {"l1Door", false, {}},   // any symbol of the file reads all of it
        {"level1", false, {}},   // already read: found without reading again
        {"Level1", true, {}},
    };
    for (const auto& a : asks) {
        SCOPED_TRACE(a.what);
        const stage::SymbolDef* d = a.byClass ? symbols.findClassSymbol(a.what) : symbols.findSymbol(a.what);
        // Just the unknown name may come back null. The std::string is needed, since comparing two
        // char pointers would compare addresses and not the text.
        EXPECT_EQ(d != nullptr, std::string(a.what) != "nothing-of-that-name");
        EXPECT_EQ(waitingNames(), a.waitingAfter);
    }
    EXPECT_TRUE(library.errors().empty()) << listed(library.errors());
    EXPECT_TRUE(heard.empty());
    // The level's use of the prop read at start was expanded when the level was read.
    const stage::SymbolDef* level = symbols.findSymbol("level1");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->placements.size(), 1u);
    // The placement names what the use of the crate was turned into. That has to exist in the
    // library too, or the level would point at nothing.
    EXPECT_NE(library.findSymbol(level->placements[0].symbol), nullptr) << level->placements[0].symbol;
}

TEST_F(OnDemandTest, ProblemsOfALevelFileAreToldWhenItIsRead) {
    write("level2.json", R"({"symbols": [{"name": "level2", "colour": 3, "children": []}]})");
    // The unknown key "colour" goes unnoticed here, as level2.json is not fully read at this
    // point: load() succeeds and nothing is heard.
    ASSERT_TRUE(load()) << listed(library.errors());
    EXPECT_TRUE(heard.empty());
    // The find causes the read and so the report. The symbol is still made in spite of the
    // problem.
    EXPECT_NE(symbols.findSymbol("level2"), nullptr);
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard[0].find("level2.json"), std::string::npos) << heard[0];
}

TEST_F(OnDemandTest, ALevelFileThatDoesNotParseIsReadAtStartWithItsProblem) {
    write("level2.json", R"({"symbols": [{"name": "level2", )");
    EXPECT_FALSE(load());
    // The broken file is not left waiting, where its error would stay hidden until someone asked
    // for a symbol. The sound level file next to it still waits as usual.
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"level1.json"}));
    ASSERT_FALSE(library.errors().empty());
    EXPECT_NE(library.errors()[0].str().find("level2.json"), std::string::npos) << listed(library.errors());
}

TEST_F(OnDemandTest, AFolderThatCannotBeReadIsAProblem) {
    // A missing folder must fail with an error in the library, not pass as a folder with no files.
    EXPECT_FALSE(load(dir / "missing"));
    EXPECT_FALSE(library.errors().empty());
}

}  // namespace

namespace {

// A level file big enough that reading it takes a while: a find right after it was asked
// ahead meets the read in flight.
std::string bigLevel(int parts) {
    // Begins with the same two symbols as the small level1.json of the fixture, so a test can swap
    // one for the other and ask for the same names.
    std::string s = R"({"symbols": [{"name": "level1", "class": "Level1", "children": [{"symbol": "crate", "args": {"w": 40}}]},
                                    {"name": "l1Door", "children": []})";
    // Each part asks for a crate of another width, from 1 up to the number of parts, so the prop
    // has to be expanded anew for nearly each of them and the read takes longer.
    for (int i = 0; i < parts; ++i)
        s += R"(, {"name": "l1Part)" + std::to_string(i) + R"(", "children": [{"shapes": [{"rect": [0, 0, 10, 10]},
              {"ellipse": [5, 5, 3, 2]}]}, {"symbol": "crate", "args": {"w": )" + std::to_string(i + 1) + "}}]}";
    return s + "]}";
}

// What a library holds, symbol by symbol, in the order they were made.
std::vector<std::string> contents(const assets::Library& lib) {
    std::vector<std::string> out;
    for (const auto& e : lib.entries()) {
        std::string line = e.def.name + " class=" + e.def.className + " frames=" + std::to_string(e.def.frames);
        // Adds the symbol and the number of shapes of each child, so two libraries whose
        // expansions differ in name or size give different lines.
        for (const auto& p : e.def.placements) line += " " + p.symbol + "/" + std::to_string(p.shapes().size());
        out.push_back(line);
    }
    return out;
}

// The classes read ahead, once one is done (empty after 20 s).
std::vector<std::string> readAheadDone(assets::OnDemand& symbols) {
    // 2000 rounds of 10 ms make the 20 s. takeReadAhead() hands a finished class out once, so the
    // list must be returned from here; calling it again would find nothing.
    for (int i = 0; i < 2000; ++i) {
        auto done = symbols.takeReadAhead();
        if (!done.empty()) return done;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Gives up with an empty list instead of hanging, and the caller's comparison then fails.
    return {};
}

int timesRead(const assets::Library& lib, const std::string& file) {
    // Compares file names alone, since the library lists its files with their folder.
    return static_cast<int>(std::count_if(lib.files().begin(), lib.files().end(),
                                          [&](const std::string& f) { return fs::path(f).filename() == file; }));
}

}  // namespace

namespace {

TEST_F(OnDemandTest, AFileReadAheadHoldsWhatAFindAloneReads) {
    write("level1.json", bigLevel(1500));
    // The same folder read with a find alone.
    assets::Library alone;
    assets::OnDemand plain(alone, nullptr);
    ASSERT_TRUE(plain.loadFolder(dir, assets::OnDemand::isLevelFile));
    // Any symbol of the file would do: this find reads all of level1.json and makes the library
    // that the cases below are measured against.
    ASSERT_NE(plain.findSymbol("l1Part7"), nullptr);

    struct Case {
        const char* name;
        bool waitForIt;  // the read is done before the find, or the find meets it in flight
        bool byClass;
    };
    const Case cases[] = {
        {"done, then found by name", true, false},
        {"done, then found by class", true, true},
        {"found by name while read", false, false},
        {"found by class while read", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new library for each case, declared before the loader that refers to it. The file
        // would otherwise be there already from the case before.
        assets::Library lib;
        std::vector<std::string> told;
        assets::OnDemand ahead(lib, [&](const std::string& line) { told.push_back(line); });
        ASSERT_TRUE(ahead.loadFolder(dir, assets::OnDemand::isLevelFile));
        ahead.readAhead("Level1");
        ahead.readAhead("Level1");  // asked again while read: still one read
        if (c.waitForIt) {
            EXPECT_EQ(readAheadDone(ahead), (std::vector<std::string>{"Level1"}));
        }
        // The files read at once are found at any time, a read in flight or not.
        EXPECT_NE(ahead.findSymbol("title"), nullptr);
        // l1Part1499 is the last symbol of the file, so finding it shows that the read went
        // through to the end.
        const stage::SymbolDef* d = c.byClass ? ahead.findClassSymbol("Level1") : ahead.findSymbol("l1Part1499");
        ASSERT_NE(d, nullptr);
        // The same address, so a find that met the read in flight answers from the library itself
        // and not from a separate copy.
        EXPECT_EQ(d, c.byClass ? lib.findClassSymbol("Level1") : lib.findSymbol("l1Part1499"));
        if (!c.waitForIt) {
            // The find has already waited for the file, yet the class must still be told as read
            // ahead, for a caller that keeps track of it that way.
            EXPECT_EQ(readAheadDone(ahead), (std::vector<std::string>{"Level1"}));
        }
        EXPECT_TRUE(ahead.takeReadAhead().empty()) << "told done once";
        EXPECT_EQ(timesRead(lib, "level1.json"), 1);
        EXPECT_TRUE(told.empty()) << told.front();  // a second read would find every symbol defined twice
        // Covers the order of the symbols as well: reading ahead may not leave the library any
        // different from a plain find.
        EXPECT_EQ(contents(lib), contents(alone));
        EXPECT_EQ(ahead.waiting(), plain.waiting());
    }
}

TEST_F(OnDemandTest, ReadingAheadWhatIsNotWaitingDoesNothing) {
    write("common.json", R"({"symbols": [{"name": "crate", "params": {"w": 10}, "children": []},
                                         {"name": "title", "class": "Title", "children": []}]})");
    ASSERT_TRUE(load()) << listed(library.errors());
    // Reads level2.json now, so that "Level2" below is the class of a file that no longer waits.
    ASSERT_NE(symbols.findSymbol("level2"), nullptr);
    // A copy, not a reference, or the comparison in the loop would hold the list against itself.
    const auto files = library.files();
    // "level1" is the telling one: its file does wait, but under the class "Level1", and
    // readAhead() goes by class.
    for (const char* cls : {"NoSuchClass", "Title", "Level2", "level1", ""}) {
        SCOPED_TRACE(cls);
        symbols.readAhead(cls);  // a class unknown, of a file read at start, of one read since, a symbol's name
        EXPECT_TRUE(symbols.takeReadAhead().empty());
        EXPECT_EQ(library.files(), files);
        EXPECT_EQ(waitingNames(), (std::vector<std::string>{"level1.json"}));
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(OnDemandTest, ProblemsOfAFileReadAheadAreToldOnce) {
    write("level2.json", R"({"symbols": [{"name": "level2", "class": "Level2", "colour": 3, "children": []}]})");
    struct Case {
        const char* name;
        bool findFirst;  // found (the read in flight or done) before the reading ahead is taken
    };
    // The problems can come out on either path, by the find or by taking what was read ahead.
    // Whichever is first must tell them and the other must stay silent.
    for (const Case& c : {Case{"taken first", false}, Case{"found first", true}}) {
        SCOPED_TRACE(c.name);
        assets::Library lib;
        std::vector<std::string> told;
        {
            // Lives in an inner block, so that told also holds whatever the loader says while it
            // is destroyed.
            assets::OnDemand ahead(lib, [&](const std::string& line) { told.push_back(line); });
            ASSERT_TRUE(ahead.loadFolder(dir, assets::OnDemand::isLevelFile));
            ahead.readAhead("Level2");
            if (c.findFirst) {
                EXPECT_NE(ahead.findSymbol("level2"), nullptr);
            }
            EXPECT_EQ(readAheadDone(ahead), (std::vector<std::string>{"Level2"}));
            EXPECT_NE(ahead.findClassSymbol("Level2"), nullptr);
            // Taking once more, after a find by class, must not repeat the problems either.
            ahead.takeReadAhead();
        }
        ASSERT_FALSE(told.empty());
        // As many lines as the library has errors: fewer would mean a problem lost, more would
        // mean one told twice.
        EXPECT_EQ(told.size(), lib.errors().size()) << "each problem told once";
        EXPECT_NE(told[0].find("level2.json"), std::string::npos) << told[0];
    }
}

TEST_F(OnDemandTest, GoingWithAReadInFlightWaitsForItAndTellsItsProblems) {
    std::string text = bigLevel(1500);
    // Puts an unknown key in front of the name of l1Door, which leaves valid JSON with one thing
    // to complain about. Were the searched text to change in bigLevel(), insert() would throw
    // instead of quietly leaving the file without a problem.
    text.insert(text.find(R"("name": "l1Door",)"), R"("colour": 3, )");
    write("level1.json", text);
    std::vector<std::string> told;
    {
        assets::OnDemand ahead(library, [&](const std::string& line) { told.push_back(line); });
        ASSERT_TRUE(ahead.loadFolder(dir, assets::OnDemand::isLevelFile));
        // The block ends right after this, with no find and no take, so it is up to the loader's
        // destructor to see the read through.
        ahead.readAhead("Level1");
    }
    EXPECT_EQ(timesRead(library, "level1.json"), 1);
    // The last symbol is there once the block has ended: the read was finished, not dropped
    // halfway.
    EXPECT_NE(library.findSymbol("l1Part1499"), nullptr);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.size(), library.errors().size()) << "each problem told once";
    EXPECT_NE(told[0].find("level1.json"), std::string::npos) << told[0];
}

}  // namespace
