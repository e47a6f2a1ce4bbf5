// What a small file can ask of the loader and the checker is bounded: nesting deep enough
// to exhaust the stack and expansions that grow without end are refused with a clear error.

#include <chrono>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;

// Searches the full text of each problem, which holds the file, the symbol and the place besides
// the message, so a test can name any part of it.
bool mentions(const std::vector<assets::Problem>& ps, const std::string& what) {
    for (auto& p : ps)
        if (p.str().find(what) != std::string::npos) return true;
    return false;
}

// Both arguments are the inside of a JSON list: the entries joined by commas, without the brackets
// around them.
std::string symbolsFile(const std::string& symbols, const std::string& templates = "") {
    return "{\"templates\": [" + templates + "], \"symbols\": [" + symbols + "]}";
}

TEST(Limits, PropsNestedTooDeepAreAnError) {
    // p0 holds p1 holds p2 ... each a prop with a default, so each is also there by its name.
    std::string props;
    // Far beyond the limit of 32, so that a loader which went down the whole chain would go 20000
    // levels deep.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        if (i) props += ",";
        props += R"({"name": "p)" + std::to_string(i) + R"(", "params": {"w": 1}, "children": [)";
        // Handing "$w" on makes each level an expansion inside the one above. The last prop has no
        // child and ends the chain.
        if (i + 1 < n) props += R"({"symbol": "p)" + std::to_string(i + 1) + R"(", "args": {"w": "$w"}})";
        props += "]}";
    }
    assets::Library lib;
    EXPECT_FALSE(lib.loadText("deep.json", symbolsFile(props)));
    EXPECT_TRUE(mentions(lib.errors(), "is nested more than 32 props and templates deep")) << listed(lib.errors());
    // The refused nesting does not take the symbol away: p0 is still there by its name.
    ASSERT_NE(lib.entry("p0"), nullptr);
    // The result does not matter here; the checker just has to come back from a library that was
    // loaded with errors.
    check(lib, {});
}

// The same chain built from templates: t0 uses t1, t1 uses t2, and the last one holds a plain
// rect.
TEST(Limits, TemplatesNestedTooDeepAreAnError) {
    std::string templates;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        if (i) templates += ",";
        templates += R"({"name": "t)" + std::to_string(i) + R"(", "shapes": [)";
        templates += i + 1 < n ? R"({"use": "t)" + std::to_string(i + 1) + R"("})" : R"({"rect": [0, 0, 1, 1]})";
        templates += "]}";
    }
    assets::Library lib;
    EXPECT_FALSE(lib.loadText("deep.json", symbolsFile(R"({"name": "g", "children": [{"shapes": [{"use": "t0"}]}]})",
                                                       templates)));
    // Counting from t0 as the first level, t31 is the 32nd and still fits, so t32 is the one to be
    // named.
    EXPECT_TRUE(mentions(lib.errors(), "template t32 is nested more than 32 props and templates deep"))
        << listed(lib.errors());
    // Nesting within the limit works as before.
    assets::Library ok;
    // Cuts the long list down to its tail, from t19980 to t19999. That makes 20 levels, inside the
    // limit of 32, ending in the rect.
    EXPECT_TRUE(ok.loadText("ok.json", symbolsFile(R"({"name": "g", "children": [{"shapes": [{"use": "t19980"}]}]})",
                                                   templates.substr(templates.find(R"({"name": "t19980")")))))
        << listed(ok.errors());
}

TEST(Limits, PropExpansionsThatGrowWithoutEndStopAtTheLimit) {
    // Each level uses the one below twice with other arguments: 2^24 distinct expansions.
    std::string props = R"({"name": "p0", "params": {"v": 0}, "children": [{"shapes": [{"rect": [0, 0, "$v", 1]}]}]})";
    // The arguments $v * 2 and $v * 2 + 1 work like binary digits: 0 leads to 0 and 1, these to 0
    // up to 3, and so on, so no two uses on a level share a value. With 25 props the nesting stays
    // under 32, which leaves the count as the limit that stops it.
    for (int k = 1; k <= 24; ++k) {
        std::string below = "p" + std::to_string(k - 1);
        props += R"(, {"name": "p)" + std::to_string(k) + R"(", "params": {"v": 0}, "children": [)" +
                 R"({"symbol": ")" + below + R"(", "args": {"v": "$v * 2"}}, )" + R"({"symbol": ")" + below +
                 R"(", "args": {"v": "$v * 2 + 1"}}]})";
    }
    assets::Library lib;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(lib.loadText("grow.json", symbolsFile(props)));
    // A generous bound: it tells stopping at the limit from working through millions of
    // expansions, not a fast machine from a slow one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(mentions(lib.errors(), "more than 20000 prop expansions in one load")) << listed(lib.errors());
    // The 25 props p0 to p24 are entries too, on top of the expansions, so the bound leaves room
    // for 30.
    EXPECT_LE(lib.entries().size(), 20000u + 30u);
}

TEST(Limits, TemplateShapesThatGrowWithoutEndStopAtTheLimit) {
    // Each template uses the one below twice: 2^30 rectangles.
    std::string templates = R"({"name": "t0", "shapes": [{"rect": [0, 0, 1, 1]}]})";
    // t30 down to t0 is 31 levels, one short of the nesting limit, so the refusal must come from
    // the number of shapes.
    for (int k = 1; k <= 30; ++k) {
        std::string below = "t" + std::to_string(k - 1);
        templates += R"(, {"name": "t)" + std::to_string(k) + R"(", "shapes": [{"use": ")" + below +
                     R"("}, {"use": ")" + below + R"(", "x": 1}]})";
    }
    assets::Library lib;
    EXPECT_FALSE(
        lib.loadText("grow.json", symbolsFile(R"({"name": "g", "children": [{"shapes": [{"use": "t30"}]}]})", templates)));
    EXPECT_TRUE(mentions(lib.errors(), "more than 200000 shapes made from templates in one load"))
        << listed(lib.errors());
}

TEST(Limits, ExpressionsNestedTooDeepAreAnError) {
    // Three ways to nest: parentheses after a sum, a long run of minus signs, and parentheses
    // around the whole expression. Each has to be refused by the parser's own depth count.
    const std::string deep[] = {
        "$w + " + std::string(100000, '(') + "1" + std::string(100000, ')'),
        "$w + " + std::string(100000, '-') + "1",
        std::string(50000, '(') + "$w" + std::string(50000, ')'),
    };
    for (const auto& e : deep) {
        assets::Library lib;
        EXPECT_FALSE(lib.loadText("deep.json", symbolsFile(R"({"name": "p", "params": {"w": 1}, "children": [)"
                                                            R"({"shapes": [{"rect": [0, 0, ")" +
                                                            e + R"(", 1]}]}]})")));
        EXPECT_TRUE(mentions(lib.errors(), "an expression nested more than 64 deep")) << listed(lib.errors());
    }
    // Within the limit, parentheses work out as ever.
    Loaded ok(symbolsFile(R"({"name": "p", "params": {"w": 1}, "children": [{"shapes": [{"rect": [0, 0, ")" +
                          std::string(30, '(') + "$w + 1" + std::string(30, ')') + R"(", 1]}]}]})"));
    EXPECT_TRUE(ok.clean()) << listed(ok.lib.errors());
    // The default w of 1 makes $w + 1 a width of 2, so the 30 pairs of parentheses changed
    // nothing.
    EXPECT_EQ(ok.symbol("p").placements.at(0).shapes().at(0).box.w, 2);
}

TEST(Limits, TheCheckerReportsSymbolsNestedTooDeepWithoutRecursing) {
    // Builds n symbols, s0 holding s1 and so on; the last one is empty, so the nesting is exactly
    // n deep.
    auto chain = [](int n) {
        std::string symbols;
        for (int i = 0; i < n; ++i) {
            if (i) symbols += ",";
            symbols += R"({"name": "s)" + std::to_string(i) + R"(", "children": [)";
            if (i + 1 < n) symbols += R"({"symbol": "s)" + std::to_string(i + 1) + R"("})";
            symbols += "]}";
        }
        return symbolsFile(symbols);
    };
    Loaded deep(chain(200000));
    // These symbols take no parameters, and loading them is fine at any such length. The depth is
    // for the checker to report.
    ASSERT_TRUE(deep.clean()) << listed(deep.lib.errors());
    auto problems = check(deep.lib, {});
    // One problem for the whole chain, told at its top s0, although s1 and many after it nest too
    // deep as well.
    ASSERT_EQ(problems.size(), 1u) << listed(problems);
    EXPECT_EQ(problems[0].str(),
              "test.json: s0: nests 200000 symbols deep on frame 1, more than 64: s0 > s1 > s2 > s3 > ... "
              "(at /symbols/0)");

    // The edge of the limit from both sides: 64 symbols pass, and one more is a problem.
    Loaded fits(chain(64));
    EXPECT_TRUE(check(fits.lib, {}).empty()) << listed(check(fits.lib, {}));
    Loaded over(chain(65));
    EXPECT_EQ(check(over.lib, {}).size(), 1u);
}

TEST(Limits, TheRealAssetsAreWellInside) {
    assets::Library lib;
    lib.loadFolder(ESCAPE_ASSET_DIR);
    EXPECT_TRUE(lib.errors().empty()) << listed(lib.errors());
    // Other findings of the checker do not fail this test. It looks for the word "deep", which its
    // nesting message contains.
    for (auto& p : check(lib, {})) EXPECT_EQ(p.message.find("deep"), std::string::npos) << p.str();
}

}  // namespace
