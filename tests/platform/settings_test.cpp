/*
 * Checks how a settings document becomes a Settings value plus a list of messages. Most tests
 * start from one complete document, spoil a piece of it, parse it and look at both results. Three
 * outcomes are told apart: text that cannot be used at all gives the placeholders as a whole, a
 * value of the wrong type or a missing one keeps its own built-in, and an address that is not a
 * web address is left empty. Tests of loadSettings go through a real file, while the others hand
 * the text over directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempDir.hpp"
#include "platform/Settings.hpp"

namespace platformtest {
namespace {

using namespace platform;
using nlohmann::json;

// Used to show the messages when an assertion about them fails.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// A complete, valid document to take pieces out of or spoil.
json validDocument() {
    json doc = {
        {"adverts",
         {{"applicationId", "app-1"},
          {"bannerUnit", "banner-1"},
          {"interstitialUnit", "inter-1"},
          {"bannerEnabled", false},
          {"interstitialsEnabled", true}}},
        {"pages", {{"store", "https://shop.test/lanterns"}, {"developer", "http://maker.test/"}}},
        {"walkthroughs", json::array()},
        {"moreGames", {{"shell", json::array()}, {"level1", json::array()}}},
    };
    // Each address carries its own number, one above its index: walkthroughs[0] ends in level1 and
    // walkthroughs[6] in level7. A shifted or swapped entry therefore shows up.
    for (int i = 1; i <= 7; ++i) doc["walkthroughs"].push_back("https://video.test/level" + std::to_string(i));
    for (int i = 1; i <= 17; ++i) {
        doc["moreGames"]["shell"].push_back("https://shop.test/game" + std::to_string(i));
        doc["moreGames"]["level1"].push_back("https://shop.test/l1/game" + std::to_string(i));
    }
    return doc;
}

Settings parse(const json& doc, std::vector<std::string>& messages) {
    // No file is involved; "test.json" is just the label that the messages are expected to repeat.
    return parseSettings(doc.dump(2), "test.json", messages);
}

TEST(Settings, TheShippedFileIsCompleteAndSafe) {
    std::vector<std::string> messages;
    // ESCAPE_CONFIG_DIR has to be defined by the build as the folder that holds the shipped
    // settings.json.
    Settings s = loadSettings(std::string(ESCAPE_CONFIG_DIR) + "/settings.json", messages);
    EXPECT_TRUE(messages.empty()) << joined(messages);
    // An empty string is not a web address, so an entry left blank fails here as well.
    for (const auto& a : s.walkthroughs) EXPECT_TRUE(isWebAddress(a)) << a;
    for (const auto& a : s.moreGames) EXPECT_TRUE(isWebAddress(a)) << a;
    for (const auto& a : s.moreGamesLevel1) EXPECT_TRUE(isWebAddress(a)) << a;
    // Changing an address or flag in the shipped file means changing placeholderSettings() with
    // it, and the other way round.
    EXPECT_EQ(s, placeholderSettings()) << "the built-in fallback should match the shipped file";
}

TEST(Settings, AValidFileGivesEveryValue) {
    std::vector<std::string> messages;
    Settings s = parse(validDocument(), messages);
    EXPECT_TRUE(messages.empty()) << joined(messages);
    EXPECT_EQ(s.advertAppId, "app-1");
    EXPECT_EQ(s.bannerUnit, "banner-1");
    EXPECT_EQ(s.interstitialUnit, "inter-1");
    EXPECT_FALSE(s.bannerEnabled);
    EXPECT_TRUE(s.interstitialsEnabled);
    EXPECT_EQ(s.storePage, "https://shop.test/lanterns");
    EXPECT_EQ(s.developerPage, "http://maker.test/");
    EXPECT_EQ(s.walkthroughs[0], "https://video.test/level1");
    EXPECT_EQ(s.walkthroughs[6], "https://video.test/level7");
    // The last of 17 entries; together with the first and last walkthrough it shows that the lists
    // are read to their ends.
    EXPECT_EQ(s.moreGames[16], "https://shop.test/game17");
    EXPECT_EQ(s.moreGamesLevel1[0], "https://shop.test/l1/game1");
}

TEST(Settings, AMissingFileFallsBackToPlaceholders) {
    TempDir dir;
    std::vector<std::string> messages;
    // The folder is new and empty, so this name cannot exist.
    auto file = dir.path() / "nowhere.json";
    EXPECT_EQ(loadSettings(file, messages), placeholderSettings());
    // ASSERT rather than EXPECT, because the lines below index messages[0], which must not happen
    // on an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("does not exist"), std::string::npos) << messages[0];
}

TEST(Settings, MalformedJsonNamesTheFileAndThePosition) {
    TempDir dir;
    auto file = dir.path() / "settings.json";
    writeBytes(file, "{\n  \"adverts\": {\n    \"bannerUnit\" \"x\"\n  }\n}\n");
    std::vector<std::string> messages;
    EXPECT_EQ(loadSettings(file, messages), placeholderSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("line 3, column 20"), std::string::npos) << messages[0];
    // The JSON library starts its exception texts with a tag such as [json.exception...]; it must
    // not reach the message.
    EXPECT_EQ(messages[0].find("json.exception"), std::string::npos) << messages[0];
}

TEST(Settings, WebAddresses) {
    struct Case {
        const char* address;
        bool web;
    };
    const Case cases[] = {
        {"http://example.com", true},
        {"https://example.com/a?b=c#d", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://user@example.com:8443/x", true},
        {"https://[::1]/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://example.com/a b", false},
        {" https://example.com/", false},
        {"https://example.com/\t", false},
        {"https:example.com", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.address), c.web) << '"' << c.address << '"';
}

TEST(Settings, ANonWebAddressIsRefusedAndLeftEmpty) {
    json doc = validDocument();
    doc["pages"]["store"] = "javascript:alert(1)";
    // Index 4 is the fifth entry, game5. Its neighbour at index 5 must still be game6, so a
    // refused entry leaves a gap and does not shift the list.
    doc["moreGames"]["level1"][4] = "market://details?id=x";
    std::vector<std::string> messages;
    Settings s = parse(doc, messages);
    EXPECT_EQ(s.storePage, "");
    EXPECT_EQ(s.moreGamesLevel1[4], "");
    EXPECT_EQ(s.moreGamesLevel1[5], "https://shop.test/l1/game6");
    ASSERT_EQ(messages.size(), 2u) << joined(messages);
    // The library writes object keys in sorted order, so moreGames precedes pages in the text; the
    // page's message coming first reflects the order in which the parser looks, not the order in
    // the document.
    EXPECT_NE(messages[0].find("pages.store \"javascript:alert(1)\""), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("moreGames.level1[4] \"market://details?id=x\""), std::string::npos) << messages[1];
}

TEST(Settings, AWrongOrMissingValueNamesItsKeyAndKeepsTheBuiltIn) {
    // The fellBack lambdas below refer to this object, so it has to live as long as the cases.
    const Settings builtIn = placeholderSettings();
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* message;
        // Besides the spoilt key, several of these checks look at a neighbour that must keep the
        // value from the document.
        std::function<bool(const Settings&)> fellBack;
    };
    // Each case makes exactly one fault. Removing index 6 leaves six walkthroughs: those six are
    // kept and only the seventh is built in. A null at shell[3] costs that entry alone, and
    // shell[4] is still game5. A section of the wrong type gives one message, not one for each key
    // under it. A misspelt key is reported, but the correct key beside it still counts.
    const Case cases[] = {
        {"flag as text", [](json& d) { d["adverts"]["bannerEnabled"] = "no"; }, "adverts.bannerEnabled should be true or false",
         [&](const Settings& s) { return s.bannerEnabled == builtIn.bannerEnabled; }},
        {"unit as number", [](json& d) { d["adverts"]["bannerUnit"] = 7; }, "adverts.bannerUnit should be a string, not a number",
         [&](const Settings& s) { return s.bannerUnit == builtIn.bannerUnit; }},
        {"address as list", [](json& d) { d["pages"]["developer"] = json::array(); }, "pages.developer should be a string, not a list",
         [&](const Settings& s) { return s.developerPage == builtIn.developerPage; }},
        {"list as object", [](json& d) { d["walkthroughs"] = json::object(); }, "walkthroughs should be a list, not an object",
         [&](const Settings& s) { return s.walkthroughs == builtIn.walkthroughs; }},
        {"entry as null", [](json& d) { d["moreGames"]["shell"][3] = nullptr; }, "moreGames.shell[3] should be a string, not null",
         [&](const Settings& s) { return s.moreGames[3] == builtIn.moreGames[3] && s.moreGames[4] == "https://shop.test/game5"; }},
        {"short list", [](json& d) { d["walkthroughs"].erase(6); }, "walkthroughs has 6 addresses, not 7",
         [&](const Settings& s) { return s.walkthroughs[6] == builtIn.walkthroughs[6] && s.walkthroughs[5] == "https://video.test/level6"; }},
        {"section as list", [](json& d) { d["adverts"] = json::array(); }, "adverts should be an object",
         [&](const Settings& s) { return s.advertAppId == builtIn.advertAppId && !s.storePage.empty(); }},
        {"missing key", [](json& d) { d["adverts"].erase("interstitialUnit"); }, "no adverts.interstitialUnit",
         [&](const Settings& s) { return s.interstitialUnit == builtIn.interstitialUnit; }},
        {"misspelt key", [](json& d) { d["pages"]["devloper"] = "https://x.test/"; }, "unknown key pages.devloper",
         [&](const Settings& s) { return s.developerPage == "http://maker.test/"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document each time, so that the faults of earlier cases do not add up.
        json doc = validDocument();
        c.spoil(doc);
        std::vector<std::string> messages;
        Settings s = parse(doc, messages);
        // Exactly one: a second message would mean that a single fault had been reported twice or
        // had spread to other keys.
        ASSERT_EQ(messages.size(), 1u) << joined(messages);
        EXPECT_NE(messages[0].find("test.json"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        EXPECT_TRUE(c.fellBack(s));
    }
}

TEST(Settings, ATopLevelThatIsNotAnObjectFallsBack) {
    std::vector<std::string> messages;
    // This is valid JSON, so the reader accepts it and the refusal has to come from the check of
    // its shape.
    EXPECT_EQ(parseSettings("[1, 2]", "test.json", messages), placeholderSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("top level"), std::string::npos) << messages[0];
}

TEST(Settings, AnyErrorOfTheJsonReaderFallsBackInOneLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Not all of these are syntax errors. 1e400 is beyond the largest double, about 1.8e308, and
    // the library raises an out-of-range error for it instead of a parse error, so handling parse
    // errors alone would let it through. The bytes ff and fe never occur in UTF-8. In contrast to
    // a value of the wrong type, one such number deep inside costs the whole document.
    const Case cases[] = {
        {"a number too large alone", "1e400"},
        {"a number too large inside", R"({"adverts": {"bannerEnabled": 1e400}, "pages": {}})"},
        {"a number too small", R"({"walkthroughs": [-1e400]})"},
        {"an integer too large", R"({"moreGames": {"icons": {"a": 1e99999}}})"},
        {"invalid UTF-8 in a string", "{\"pages\": {\"store\": \"\xff\xfe\"}}"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = dir.path() / "settings.json";
        // The same file is written over in each round; opening it for output drops the previous
        // text.
        writeBytes(file, c.text);
        std::vector<std::string> messages;
        EXPECT_EQ(loadSettings(file, messages), placeholderSettings());
        ASSERT_EQ(messages.size(), 1u) << joined(messages);
        EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("placeholders"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find("json.exception"), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];
    }
}

TEST(Settings, EveryMessageIsOneLine) {
    json doc = validDocument();
    // Both newlines would reach a message if quoted raw: one through the name of an unknown key,
    // the other through a refused address.
    doc["pages"]["two\nlines"] = "x";
    doc["pages"]["store"] = "https://shop.test/\nnext";
    std::vector<std::string> messages;
    // The settings are not looked at here; only the messages matter.
    parse(doc, messages);
    ASSERT_EQ(messages.size(), 2u) << joined(messages);
    for (const auto& m : messages) EXPECT_EQ(m.find('\n'), std::string::npos) << m;
}

}  // namespace
}  // namespace platformtest
