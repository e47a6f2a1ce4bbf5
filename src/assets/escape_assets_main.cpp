// escape-assets: checks the drawn assets.
//
//   escape-assets check [DIR-or-FILE ...]
//
// Loads the files (all *.json of each folder; the project's assets/ folder when none is
// given), checks them together with every address the game declares, and prints one line
// per problem. Exit status: 0 when there is none, 1 when there are problems, 2 for bad usage.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/Check.hpp"
#include "assets/Library.hpp"

#ifndef ESCAPE_ASSET_DIR
#define ESCAPE_ASSET_DIR "assets"
#endif

namespace {

void usage(FILE* to) {
    std::fputs(
        "usage: escape-assets check [DIR-or-FILE ...]\n"
        "  Checks the asset files (every *.json of a folder) and the addresses the game\n"
        "  declares. Without paths it checks " ESCAPE_ASSET_DIR
        ".\n"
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
    for (int i = 2; i < argc; ++i) {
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

    for (const auto& p : problems) std::printf("%s\n", p.str().c_str());
    std::fflush(stdout);
    auto count = [](size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::fprintf(stderr, "escape-assets: %s, %s, %s: %s\n", count(library.files().size(), "file", "files").c_str(),
                 count(library.entries().size(), "symbol", "symbols").c_str(),
                 count(book.entries().size(), "address", "addresses").c_str(),
                 count(problems.size(), "problem", "problems").c_str());
    return problems.empty() ? 0 : 1;
}
