// A folder whose level files are read when one of their symbols is first asked for.

#include "assets/OnDemand.hpp"

#include <unistd.h>

#include <fstream>

#include "AssetsTest.hpp"

namespace {

namespace fs = std::filesystem;
using assettest::listed;

class OnDemandTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("on_demand_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // A prop of the files read at once, used by a level file read later.
        write("common.json",
              R"({"symbols": [{"name": "crate", "params": {"w": 10}, "children": [{"shapes": [{"rect": [0, 0, "$w", 5]}]}]},
                              {"name": "title", "children": []}]})");
        write("level1.json", R"({"symbols": [{"name": "level1", "class": "Level1", "children": [{"symbol": "crate", "args": {"w": 40}}]},
                                             {"name": "l1Door", "children": []}]})");
        write("level2.json", R"({"symbols": [{"name": "level2", "class": "Level2", "children": []}]})");
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    bool load(const fs::path& from = {}) { return symbols.loadFolder(from.empty() ? dir : from, assets::OnDemand::isLevelFile); }
    std::vector<std::string> waitingNames() const {
        std::vector<std::string> out;
        for (const auto& f : symbols.waiting()) out.push_back(fs::path(f).filename().string());
        return out;
    }

    fs::path dir;
    assets::Library library;
    std::vector<std::string> heard;
    assets::OnDemand symbols{library, [this](const std::string& line) { heard.push_back(line); }};
};

TEST_F(OnDemandTest, LevelFilesWaitUntilOneOfTheirSymbolsIsAskedFor) {
    ASSERT_TRUE(load()) << listed(library.errors());
    EXPECT_NE(symbols.findSymbol("title"), nullptr);
    EXPECT_EQ(library.findSymbol("level1"), nullptr) << "not read at start";
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"level1.json", "level2.json"}));

    struct Ask {
        const char* what;
        bool byClass;
        std::vector<std::string> waitingAfter;
    };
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
        EXPECT_EQ(d != nullptr, std::string(a.what) != "nothing-of-that-name");
        EXPECT_EQ(waitingNames(), a.waitingAfter);
    }
    EXPECT_TRUE(library.errors().empty()) << listed(library.errors());
    EXPECT_TRUE(heard.empty());
    // The level's use of the prop read at start was expanded when the level was read.
    const stage::SymbolDef* level = symbols.findSymbol("level1");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->placements.size(), 1u);
    EXPECT_NE(library.findSymbol(level->placements[0].symbol), nullptr) << level->placements[0].symbol;
}

TEST_F(OnDemandTest, ProblemsOfALevelFileAreToldWhenItIsRead) {
    write("level2.json", R"({"symbols": [{"name": "level2", "colour": 3, "children": []}]})");
    ASSERT_TRUE(load()) << listed(library.errors());
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(symbols.findSymbol("level2"), nullptr);
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard[0].find("level2.json"), std::string::npos) << heard[0];
}

TEST_F(OnDemandTest, ALevelFileThatDoesNotParseIsReadAtStartWithItsProblem) {
    write("level2.json", R"({"symbols": [{"name": "level2", )");
    EXPECT_FALSE(load());
    EXPECT_EQ(waitingNames(), (std::vector<std::string>{"level1.json"}));
    ASSERT_FALSE(library.errors().empty());
    EXPECT_NE(library.errors()[0].str().find("level2.json"), std::string::npos) << listed(library.errors());
}

TEST_F(OnDemandTest, AFolderThatCannotBeReadIsAProblem) {
    EXPECT_FALSE(load(dir / "missing"));
    EXPECT_FALSE(library.errors().empty());
}

}  // namespace
