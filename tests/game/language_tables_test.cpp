/*
 * Checks the label texts of the game, one .txt file per language in the asset folder's lang
 * directory. The parameterised suite takes each name in the table list through three checks: the
 * raw bytes, the key=text lines, and the numbers in the level captions. A separate test compares
 * the folder with the same list, so adding or dropping a file fails until the list follows. The
 * build must define ESCAPE_ASSET_DIR.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The chooser's order: index 1 is EN, index 22 is VI.
constexpr std::array<std::string_view, 22> kTables = {
    "EN", "PT", "RU", "RO", "RM", "IT", "JP", "FR", "CH", "AR", "IN",
    "SP", "HI", "NE", "KO", "CZ", "PO", "SV", "DA", "HE", "TR", "VI",
};

// The files must list the keys in this order. The array size has to grow with a new key, and if it
// is larger than the list, the rest are empty names that no line should match.
constexpr std::array<std::string_view, 36> kKeys = {
    "IDS_TR_PLAY",          "IDS_TR_MORE_GAMES",
    "IDS_TR_NEXT",          "IDS_TR_SKIP",
    "IDS_TR_PLAY_AGAIN",    "IDS_TR_BACK",
    "IDS_TR_OPTION",        "IDS_TR_MENU",
    "IDS_TR_LEVEL_SELECT",  "IDS_TR_WALKTHROUGH",
    "IDS_TR_SOUND_ON",      "IDS_TR_SOUND_OFF",
    "IDS_TR_RATE_THIS_GAME", "IDS_TR_OVER_ALL_TIME",
    "IDS_TR_OVER_ALL_SCORE", "IDS_TR_GAME_SCORE",
    "IDS_TR_NEW_LEVEL_COMING_SOON", "IDS_TR_COMING_SOON",
    "IDS_TR_ARE_YOU_SURE",  "IDS_TR_YES",
    "IDS_TR_NO",            "IDS_TR_REPLAY",
    "IDS_TR_CONGRATULATION", "IDS_TR_HELP",
    "IDS_TR_WELL_DONE",     "IDS_TR_LEVEL_1",
    "IDS_TR_LEVEL_2",       "IDS_TR_LEVEL_3",
    "IDS_TR_LEVEL_4",       "IDS_TR_LEVEL_5",
    "IDS_TR_LEVEL_6",       "IDS_TR_LEVEL_7",
    "IDS_TR_LEVEL_8",       "IDS_TR_LEVEL_9",
    "IDS_TR_LEVEL_10",      "IDS_TR_LEVEL_COMPLETED",
};

// From the build, not from __FILE__: a compiler cache may make that path relative.
fs::path langDir() { return fs::path(ESCAPE_ASSET_DIR) / "lang"; }

// Binary mode keeps carriage returns visible to the checks on platforms that translate line ends.
// A file that cannot be opened gives an empty string, so callers first assert that it exists.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// code points past U+10FFFF included), or npos when the whole text is valid.
size_t firstBadUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they fall through to the
            // rejecting branch.
            len = 2, cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07;
        } else {
            return i;
        }
        // Catches a sequence cut off by the end of the text, and keeps the reads of s[i + k] below
        // in bounds.
        if (i + len > s.size()) return i;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return i;
            // Each following byte adds six bits: for C3 A9, cp starts as 3 and becomes 3 * 64 +
            // 0x29 = 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Some bad sequences have well-formed bytes and show up only in the decoded value: E0 80
        // 80 gives 0, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += len;
    }
    return std::string_view::npos;
}

// Blanks a label would show as a gap at its edge: ASCII ones and the no-break,
// narrow no-break and ideographic spaces.
bool startsWithBlank(std::string_view t) {
    return t.starts_with(' ') || t.starts_with('\t') || t.starts_with("\u00A0") ||
           t.starts_with("\u202F") || t.starts_with("\u3000");
}
bool endsWithBlank(std::string_view t) {
    return t.ends_with(' ') || t.ends_with('\t') || t.ends_with("\u00A0") ||
           t.ends_with("\u202F") || t.ends_with("\u3000");
}

// One line of a table, split at its first '=', so a text may itself contain that sign.
struct Entry {
    std::string key;
    std::string text;
};

class LanguageTable : public ::testing::TestWithParam<std::string_view> {
protected:
    fs::path path() const { return langDir() / (std::string(GetParam()) + ".txt"); }
};

TEST_P(LanguageTable, IsPlainUtf8WithLineFeedsOnly) {
    ASSERT_TRUE(fs::is_regular_file(path())) << path();
    const std::string bytes = readBytes(path());
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    // Lines are split at '\n' alone, so a carriage return would stay at the end of the text, and
    // the blank checks do not look for it.
    EXPECT_EQ(bytes.find('\r'), std::string::npos) << "carriage return";
    EXPECT_EQ(firstBadUtf8(bytes), std::string_view::npos) << "invalid UTF-8";
    EXPECT_TRUE(bytes.ends_with('\n')) << "last line has no line feed";
}

TEST_P(LanguageTable, HoldsEveryKeyOnceInOrderWithACleanText) {
    ASSERT_TRUE(fs::is_regular_file(path())) << path();
    std::istringstream in(readBytes(path()));
    std::vector<Entry> entries;
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << "line without '=': " << line;
        entries.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }

    // Must come before the loop, which indexes entries by key position. Together with the
    // comparison by position, it catches missing, repeated and swapped keys.
    ASSERT_EQ(entries.size(), kKeys.size());
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const Entry& e = entries[i];
        EXPECT_EQ(e.key, kKeys[i]) << "line " << i + 1;
        EXPECT_FALSE(e.text.empty()) << e.key;
        // The reader cuts a text at its first '|'.
        EXPECT_EQ(e.text.find('|'), std::string::npos) << e.key;
        EXPECT_FALSE(startsWithBlank(e.text)) << e.key << " starts with a blank";
        EXPECT_FALSE(endsWithBlank(e.text)) << e.key << " ends with a blank";
    }
}

TEST_P(LanguageTable, LevelCaptionsShowTheirOwnNumber) {
    ASSERT_TRUE(fs::is_regular_file(path())) << path();
    std::istringstream in(readBytes(path()));
    // Eleven places let caption n sit at index n; index 0 stays unused.
    std::vector<std::string> captions(11);
    for (std::string line; std::getline(in, line);) {
        for (int n = 1; n <= 10; ++n) {
            // The '=' is part of the prefix, so the key of level 1 does not match the line of
            // level 10.
            const std::string key = "IDS_TR_LEVEL_" + std::to_string(n) + "=";
            if (line.starts_with(key)) captions[n] = line.substr(key.size());
        }
    }
    for (int n = 1; n <= 10; ++n) {
        const std::string& caption = captions[n];
        // A missing line leaves the caption empty and fails here. The number must be written in
        // ASCII digits.
        EXPECT_NE(caption.find(std::to_string(n)), std::string::npos)
            << "IDS_TR_LEVEL_" << n << " = \"" << caption << "\"";
        // "Level 1" must not read as "Level 10".
        if (n < 10) {
            EXPECT_EQ(caption.find("10"), std::string::npos)
                << "IDS_TR_LEVEL_" << n << " = \"" << caption << "\"";
        }
        for (int m = 1; m < n; ++m) EXPECT_NE(captions[m], caption) << n << " and " << m;
    }
}

// GoogleTest builds test names from these strings, so a table name must keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param); });

TEST(LanguageTables, TheFolderHoldsExactlyTheTwentyTwoTables) {
    // Directory order is unspecified; a set makes the comparison independent of it.
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(langDir()))
        if (entry.path().extension() == ".txt") found.insert(entry.path().stem().string());
    const std::set<std::string> expected(kTables.begin(), kTables.end());
    EXPECT_EQ(found, expected);
}

}  // namespace
