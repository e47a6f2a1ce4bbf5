// escape-assets check, as a build or a developer runs it.

#include <cstdio>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;

// Each case runs the tool once through run() and compares the exit status, then the printed lines
// by position. The cases expect 0 for a pass, 1 when problems are printed, and 2 for an empty
// command, an unknown command or an unknown option. An empty list is a check too: except for
// --help, it means r.out must hold no line at all.
TEST(Tool, ExitStatusAndOneLinePerProblem) {
    const std::string good = ASSET_FIXTURES "/good";
    const std::string bad = ASSET_FIXTURES "/bad";
    struct Case {
        std::string args;
        int status;
        std::vector<std::string> lines;  // each printed line holds the matching text
    } cases[] = {
        {"check " + good, 0, {}},
        {"check " + good + "/props.json " + good + "/room.json", 0, {}},
        // The room needs the props of the other file.
        {"check " + good + "/room.json",
         1,
         {"room: unknown symbol \"door\" (at /symbols/0/children/2)",
          "room: unknown symbol \"door\" (at /symbols/0/children/3)"}},
        {"check " + bad,
         1,
         {bad + "/broken.json:4:3: malformed JSON",
          bad + "/level.json: level: unknown symbol \"crate\" (at /symbols/0/children/0)",
          "level: picture \"missing.svg\" not found in " + bad + " (at /symbols/0/children/1)"}},
        {"check " + good + " /nonexistent/place", 1, {"/nonexistent/place: no such file or folder"}},
        {"", 2, {}},
        {"verify", 2, {}},
        {"check --loose", 2, {}},
        {"--help", 0, {"usage: escape-assets check"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args);
        ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.out;
        std::vector<std::string> printed;
        size_t start = 0;
        while (start < r.out.size()) {
            size_t nl = r.out.find('\n', start);
            // When the last line has no newline, nl is npos and the length becomes huge; substr
            // cuts it at the end of the text, so that line is kept. "a\nb\n" gives two entries,
            // with no empty third one.
            printed.push_back(r.out.substr(start, nl - start));
            start = nl == std::string::npos ? r.out.size() : nl + 1;
        }
        if (c.args.rfind("--help", 0) == 0) {
            ASSERT_FALSE(printed.empty());
            EXPECT_NE(printed[0].find(c.lines[0]), std::string::npos);
            continue;
        }
        // This must be an assertion that stops the test, because the loop below indexes printed by
        // the length of c.lines.
        ASSERT_EQ(printed.size(), c.lines.size()) << r.out;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_NE(printed[i].find(c.lines[i]), std::string::npos) << printed[i];
    }
}

}  // namespace
