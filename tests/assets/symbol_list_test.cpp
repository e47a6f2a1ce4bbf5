// The quick passes over JSON text: the names of a file's symbols, listed at start
// without reading the file, and the tree of a file read. Both find what the JSON
// library's parser finds, and give the same verdict, with the same message, on files
// that do not parse.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetsTest.hpp"
#include "assets/Json.hpp"

namespace {

namespace fs = std::filesystem;
using assets::json::Listed;
using assets::json::Scan;

// What a full parse says: whether the file parses with a list of symbols, and the list.
bool parsedList(const std::string& text, std::vector<Listed>& out) {
    // Cleared before parsing, so a false return leaves an empty list, which expectAgrees relies on
    // when it compares names after a failure.
    out.clear();
    auto parsed = assets::json::parseByLibrary(text);
    if (!parsed.ok) return false;
    // The first "symbols" member decides. In {"symbols": {...}, "symbols": [...]} it is an object,
    // so the answer is false although a list follows.
    const auto* symbols = parsed.doc->root.find("symbols");
    if (!symbols || !symbols->isArray()) return false;
    for (const auto& s : *symbols) {
        // Skipped without leaving a gap: [1, "a", null, [{"name": "x"}], {"name": "y"}] lists y
        // alone, since the x sits inside an array and isn't an element of the list.
        if (!s.isObject()) continue;
        Listed l;
        // Name and class stay unset unless they are strings, and the object is listed either way,
        // so {} still gives an entry. With "class": 3 followed by "class": "C", the first is
        // found, isn't a string, and leaves the class unset.
        if (auto* n = s.find("name"); n && n->isString()) l.name = std::string(n->text());
        if (auto* c = s.find("class"); c && c->isString()) l.className = std::string(c->text());
        out.push_back(l);
    }
    return true;
}

// parsedList returns false both for a broken file and for a good one without a list; this tells
// the two apart.
bool parses(const std::string& text) { return assets::json::parseByLibrary(text).ok; }

// Two trees alike to the bit: numbers too (a "-0" read as the integer it is).
bool sameTree(const assets::json::Node& a, const assets::json::Node& b) {
    using T = assets::json::Node::Type;
    if (a.type != b.type) return false;
    switch (a.type) {
        case T::Null:
            return true;
        case T::Bool:
            return a.flag == b.flag;
        case T::Number:
            // Comparing with == would take 0.0 and -0.0 for the same number, so the bits are
            // compared.
            return std::bit_cast<uint64_t>(a.number) == std::bit_cast<uint64_t>(b.number);
        case T::String:
            return a.text() == b.text();
        case T::Array:
        case T::Object: {
            // Equal counts are checked before the loop, which indexes both item arrays by one
            // length.
            if (a.count != b.count) return false;
            // An object keeps a key and a value for each member, so {"a": 1, "b": 2} has a count
            // of 2 but four nodes to compare. Going by position also makes the order of members
            // and any repeated keys part of the comparison.
            size_t n = a.isObject() ? 2 * a.count : a.count;
            for (size_t i = 0; i < n; ++i)
                if (!sameTree(a.items[i], b.items[i])) return false;
            return true;
        }
    }
    return false;
}

// The quick parse gives the library's tree, or, where it does not parse, its message.
void expectParsedAlike(const std::string& text, const std::string& label) {
    auto quick = assets::json::parse(text);
    auto library = assets::json::parseByLibrary(text);
    // A fatal failure here leaves only this helper, and the caller goes on with its next text.
    // Past this line both parses have the same verdict, so checking quick.ok is enough before
    // using either tree.
    ASSERT_EQ(quick.ok, library.ok) << label;
    // Message, line and column are compared for files that parse too, so neither parser may leave
    // something different there on success.
    EXPECT_EQ(quick.error, library.error) << label;
    EXPECT_EQ(quick.line, library.line) << label;
    EXPECT_EQ(quick.column, library.column) << label;
    if (quick.ok) {
        EXPECT_TRUE(sameTree(quick.doc->root, library.doc->root)) << label;
    }
}

std::string names(const std::vector<Listed>& list) {
    std::string s;
    // Unset fields print as a dash: {"name": "a", "class": "A"} and {"name": "b"} give "[a A][b
    // -]". Joined into one string, a mismatch shows both whole lists in the failure message.
    for (auto& l : list) s += "[" + l.name.value_or("-") + " " + l.className.value_or("-") + "]";
    return s;
}

// The quick scan never contradicts the parser, and listSymbols always agrees with it.
void expectAgrees(const std::string& text, const std::string& label) {
    std::vector<Listed> reference, quick, listed;
    bool ok = parsedList(text, reference);
    // Listed and NoList are firm answers and are held to the parser's. Unsure claims nothing, so
    // it passes here even for a file that parses, and whatever is in quick is then ignored.
    Scan scan = assets::json::scanSymbols(text, quick);
    if (scan == Scan::Listed) {
        EXPECT_TRUE(ok) << label;
        EXPECT_EQ(names(quick), names(reference)) << label;
    } else if (scan == Scan::NoList) {
        // NoList promises two things: the text is valid JSON, and its root has no list of symbols.
        // A broken file must therefore come out as Unsure, not NoList.
        EXPECT_TRUE(parses(text)) << label << ": parses, without a list";
        EXPECT_FALSE(ok) << label;
    }
    // Unlike the scan, listSymbols has no way to be unsure: it must give the parser's verdict for
    // each text, including those the scan leaves open.
    EXPECT_EQ(assets::json::listSymbols(text, listed), ok) << label;
    EXPECT_EQ(names(listed), names(reference)) << label;
    expectParsedAlike(text, label);
}

TEST(SymbolList, TheGamesFilesAreListedAndParsedByTheQuickPassesAsByTheLibrary) {
    int files = 0;
    for (const auto& e : fs::directory_iterator(ESCAPE_ASSET_DIR)) {
        if (e.path().extension() != ".json") continue;
        // Binary mode keeps line endings as they are in the file, so both parsers see its exact
        // bytes.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<Listed> reference, quick;
        ASSERT_TRUE(parsedList(text.str(), reference)) << e.path();
        // Stricter than expectAgrees, which would accept Unsure: each of the game's files has to
        // be settled by the quick scan itself.
        EXPECT_EQ(assets::json::scanSymbols(text.str(), quick), Scan::Listed) << e.path();
        EXPECT_EQ(names(quick), names(reference)) << e.path();
        EXPECT_FALSE(reference.empty()) << e.path();
        expectParsedAlike(text.str(), e.path().string());
        ++files;
    }
    // A wrong or empty folder would otherwise pass with nothing compared.
    EXPECT_GT(files, 5);
}

TEST(SymbolList, OddAndBrokenFiles) {
    struct Case {
        const char* label;
        std::string text;
        Scan scan;  // what the quick scan makes of it
    };
    // 250 nested arrays, against the 100 of the case that stays within bounds.
    const std::string deep = std::string(250, '[') + std::string(250, ']');
    const Case cases[] = {
        // Files that parse.
        {"plain", R"({"symbols": [{"name": "a", "class": "A"}, {"name": "b"}]})", Scan::Listed},
        {"comments everywhere", "// head\n{/* a */\"symbols\" /* b */: [ // c\r{\"name\": \"a\"}/**/]} // tail", Scan::Listed},
        {"escapes in names", R"({"symbols": [{"name": "a\"b\\c\/d\te", "class": "x\ny"}]})", Scan::Listed},
        {"escaped key", R"({"symbols": [{"na\u006de": "a"}]})", Scan::Unsure},
        {"unicode text", R"({"symbols": [{"name": "clé🔑", "glyph": "日本"}]})", Scan::Listed},
        {"first name wins", R"({"symbols": [{"name": "a", "name": "b", "class": 3, "class": "C"}]})", Scan::Listed},
        {"members in any order, nested names left", R"({"_x": {"symbols": []}, "templates": [{"name": "t"}],
            "symbols": [{"children": [{"name": "inner"}], "class": "K", "name": "outer", "args": {"name": "no"}}]})",
         Scan::Listed},
        {"elements that are not objects", R"({"symbols": [1, "a", null, [{"name": "x"}], {"name": "y"}, true, false]})",
         Scan::Listed},
        {"numbers", R"({"symbols": [{"name": "n", "v": [0, -0, -0.0, 0e0, 1.5, -2.25e-3, 1E+9, 2e-5, 123456789012345678901234567890,
            9007199254740993, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809,
            0.1, 1.00000000000000011102230246251565404236316680908203125]}]})",
         Scan::Listed},
        {"empty containers", R"({"symbols": [{}, {"name": ""}], "templates": [], "x": {}})", Scan::Listed},
        {"symbols given twice: the first counts", R"({"symbols": [{"name": "a"}], "symbols": [{"name": "b"}]})",
         Scan::Listed},
        {"first symbols not a list", R"({"symbols": {"name": "a"}, "symbols": [{"name": "b"}]})", Scan::NoList},
        {"no symbols", R"({"templates": []})", Scan::NoList},
        {"root a list", R"([{"symbols": []}])", Scan::NoList},
        {"root a string", R"("symbols")", Scan::NoList},
        {"deep but within bounds", R"({"symbols": [{"name": "d", "v": )" + std::string(100, '[') +
                                       std::string(100, ']') + "}]}",
         Scan::Listed},
        // Files that do not parse, or that only the parser can judge.
        {"empty", "", Scan::Unsure},
        {"only a comment", "// nothing", Scan::Unsure},
        {"trailing comma", R"({"symbols": [{"name": "a"},]})", Scan::Unsure},
        {"trailing member comma", R"({"symbols": [{"name": "a",}]})", Scan::Unsure},
        {"unterminated string", R"({"symbols": [{"name": "a}]})", Scan::Unsure},
        {"unclosed", R"({"symbols": [{"name": "a"})", Scan::Unsure},
        {"trailing text", R"({"symbols": []} x)", Scan::Unsure},
        {"two roots", R"({"symbols": []} {})", Scan::Unsure},
        {"control character in a string", "{\"symbols\": [{\"name\": \"a\tb\"}]}", Scan::Unsure},
        {"bad escape", R"({"symbols": [{"name": "a\qb"}]})", Scan::Unsure},
        {"lone surrogate", R"({"symbols": [{"name": "\ud800"}]})", Scan::Unsure},
        {"surrogate pair", R"({"symbols": [{"name": "\ud83d\udd11"}]})", Scan::Unsure},
        {"bad UTF-8", "{\"symbols\": [{\"name\": \"a\xC3(\"}]}", Scan::Unsure},
        {"overlong UTF-8", "{\"symbols\": [{\"name\": \"\xC0\xAF\"}]}", Scan::Unsure},
        {"UTF-8 surrogate", "{\"symbols\": [{\"name\": \"\xED\xA0\x80\"}]}", Scan::Unsure},
        {"truncated UTF-8 at the end", "{\"symbols\": [{\"name\": \"\xF0\x9F", Scan::Unsure},
        {"byte order mark", "\xEF\xBB\xBF{\"symbols\": [{\"name\": \"a\"}]}", Scan::Unsure},
        {"leading zero", R"({"symbols": [{"name": "a", "v": 01}]})", Scan::Unsure},
        {"bare minus", R"({"symbols": [{"name": "a", "v": -}]})", Scan::Unsure},
        {"bare point", R"({"symbols": [{"name": "a", "v": 1.}]})", Scan::Unsure},
        {"number overflow", R"({"symbols": [{"name": "a", "v": 1e400}]})", Scan::Unsure},
        {"big exponent in range", R"({"symbols": [{"name": "a", "v": 1e300}]})", Scan::Unsure},
        {"misspelt literal", R"({"symbols": [{"name": "a", "v": nul}]})", Scan::Unsure},
        {"literal run on", R"({"symbols": [{"name": "a", "v": truex}]})", Scan::Unsure},
        {"single quotes", R"({'symbols': []})", Scan::Unsure},
        {"unclosed comment", R"({"symbols": []} /* end)", Scan::Unsure},
        {"lone slash", R"({"symbols": [] /})", Scan::Unsure},
        {"NUL byte", std::string("{\"symbols\": []}\0", 16), Scan::Unsure},
        {"nested too deep", R"({"symbols": [{"name": "a", "v": )" + deep + "}]}", Scan::Unsure},
        {"key not a string", R"({"symbols": [{name: "a"}]})", Scan::Unsure},
        {"missing colon", R"({"symbols" [{"name": "a"}]})", Scan::Unsure},
    };
    for (const auto& c : cases) {
        std::vector<Listed> quick;
        // expectAgrees lets Unsure through for any text, so the exact answer is pinned here, where
        // a scan that began giving up on plain files would show.
        EXPECT_EQ(assets::json::scanSymbols(c.text, quick), c.scan) << c.label;
        expectAgrees(c.text, c.label);
    }
}

// Every small mistake in a file, at every place: the quick scan never takes a file the
// parser refuses, nor lists other names than it.
TEST(SymbolList, EveryOneByteChangeOfAFileIsJudgedAsTheParserJudgesIt) {
    // Small, yet it has an escape, a two-byte character, numbers, literals, both kinds of comment
    // and a nested name that must not be listed. Unchanged, it lists a name with a tab in it and
    // class Cé, then z without a class.
    const std::string good =
        "{\"symbols\": [{\"name\": \"a\\tb\", \"class\": \"Cé\", \"v\": [1.5e-3, -0, true, null]},\n"
        " /* c */ {\"x\": {\"name\": \"no\"}, \"name\": \"z\"}], \"t\": false} // end";
    const std::string replacements = std::string("\"\\/*{}[],:0-.eE+ \nxa\x01\xC3\xFF", 22) + std::string(1, '\0');
    // Goes by bytes, not characters, so é is hit twice, and losing either half leaves broken
    // UTF-8.
    for (size_t i = 0; i < good.size(); ++i) {
        // Starts from the good text each time, so a text carries one mistake and its label names
        // the place.
        std::string dropped = good;
        dropped.erase(i, 1);
        expectAgrees(dropped, "without byte " + std::to_string(i));
        // Some changes still parse but alter the list: an x over the n of the first "name" makes
        // the key "xame", and that entry must then come out without a name. Where r equals the
        // byte already there, the good text is simply checked again.
        for (char r : replacements) {
            std::string changed = good;
            changed[i] = r;
            // Without the cast, a byte above 127 would print as a negative number where char is
            // signed: 0xC3 as -61 instead of 195.
            expectAgrees(changed, "byte " + std::to_string(i) + " made " + std::to_string(static_cast<unsigned char>(r)));
        }
    }
}

}  // namespace
