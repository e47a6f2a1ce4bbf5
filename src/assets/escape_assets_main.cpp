// escape-assets: checks the drawn assets.
//
//   escape-assets check [--strict] [--pending FILE ...] [DIR-or-FILE ...]
//
// Loads the files (all *.json of each folder; the project's assets/ folder when none is
// given), checks them together with every address the game declares and against the art
// standard's checkable rules, and prints one line per problem. The art findings in a file
// that is still being brought to the standard (pending) print as warnings and do not fail;
// --strict fails on them too. Exit status: 0 when there is no problem, 1 when there are
// problems, 2 for bad usage.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/Check.hpp"
#include "assets/Library.hpp"

#ifndef ESCAPE_ASSET_DIR
#define ESCAPE_ASSET_DIR "assets"
#endif

namespace {

// Level art that is being redrawn to the art standard: its art findings are warnings
// until the redrawn art lands. Every level meets the standard now, so the list is empty:
// add a file name here (or pass --pending) only while its art is being redrawn.
const std::vector<std::string> kPendingArt = {};

// Symbols whose words are names kept as written: the game's logotype, other games' titles.
const char* const kNameSymbols[] = {"splashArt", "titleArt", "gameLink"};

// The language tables' keys, from the lang/ folder beside (or inside) the checked folders.
std::set<std::string> keysNear(const std::vector<std::filesystem::path>& paths) {
    std::set<std::string> keys;
    for (const auto& p : paths) {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::is_directory(p, ec) ? p : p.parent_path();
        std::filesystem::path lang = dir / "lang";
        if (!std::filesystem::is_directory(lang, ec)) continue;
        for (const auto& f : std::filesystem::directory_iterator(lang, ec)) {
            if (f.path().extension() != ".txt") continue;
            std::ifstream in(f.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto k = assets::tableKeys(text.str());
            keys.insert(k.begin(), k.end());
        }
    }
    return keys;
}

bool pending(const std::vector<std::string>& files, const std::string& file) {
    std::string name = std::filesystem::path(file).filename().string();
    return std::find(files.begin(), files.end(), name) != files.end();
}

void usage(FILE* to) {
    std::fputs(
        "usage: escape-assets check [--strict] [--pending FILE ...] [DIR-or-FILE ...]\n"
        "  Checks the asset files (every *.json of a folder), the addresses the game\n"
        "  declares and the art standard's rules. Without paths it checks " ESCAPE_ASSET_DIR
        ".\n"
        "  --pending FILE  the art findings of FILE (a file name) are warnings\n"
        "  --strict        every art finding is a problem, pending files too\n"
        "  Exit status: 0 no problems, 1 problems found, 2 bad usage.\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        usage(stdout);
        return 0;
    }
    if (argc < 2 || std::strcmp(argv[1], "check") != 0) {
        if (argc >= 2) std::fprintf(stderr, "escape-assets: unknown command \"%s\"\n", argv[1]);
        usage(stderr);
        return 2;
    }
    std::vector<std::filesystem::path> paths;
    std::vector<std::string> pendingFiles = kPendingArt;
    bool strict = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--strict") == 0) {
            strict = true;
            continue;
        }
        if (std::strcmp(argv[i], "--pending") == 0 && i + 1 < argc) {
            pendingFiles.emplace_back(argv[++i]);
            continue;
        }
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "escape-assets: unknown option \"%s\"\n", argv[i]);
            usage(stderr);
            return 2;
        }
        paths.emplace_back(argv[i]);
    }
    if (paths.empty()) {
        // The project's folder may not exist yet in a fresh checkout: nothing to check.
        std::error_code ec;
        if (std::filesystem::is_directory(ESCAPE_ASSET_DIR, ec)) paths.emplace_back(ESCAPE_ASSET_DIR);
    }

    assets::Library library;
    if (!paths.empty()) library.load(paths);
    assets::AddressBook book;
    assets::declareGameAddresses(book);
    std::vector<assets::Problem> problems = assets::check(library, book);

    assets::ArtRules rules;
    rules.textKeys = keysNear(paths);
    rules.nameSymbols.assign(std::begin(kNameSymbols), std::end(kNameSymbols));
    std::vector<assets::Problem> warnings;
    for (auto& p : assets::checkArt(library, rules)) {
        if (!strict && pending(pendingFiles, p.file))
            warnings.push_back(std::move(p));
        else
            problems.push_back(std::move(p));
    }

    for (const auto& p : problems) std::printf("%s\n", p.str().c_str());
    for (const auto& p : warnings) std::printf("warning (art being redrawn): %s\n", p.str().c_str());
    std::fflush(stdout);
    auto count = [](size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::fprintf(stderr, "escape-assets: %s, %s, %s: %s\n", count(library.files().size(), "file", "files").c_str(),
                 count(library.entries().size(), "symbol", "symbols").c_str(),
                 count(book.entries().size(), "address", "addresses").c_str(),
                 (count(problems.size(), "problem", "problems") +
                  (warnings.empty() ? "" : ", " + count(warnings.size(), "warning", "warnings")))
                     .c_str());
    return problems.empty() ? 0 : 1;
}
