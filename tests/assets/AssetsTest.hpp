#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <string>
#include <vector>

#include "assets/Check.hpp"
#include "assets/Library.hpp"

namespace assettest {

// Every problem on its own line, for failure messages.
inline std::string listed(const std::vector<assets::Problem>& ps) {
    std::string s;
    for (auto& p : ps) s += "  " + p.str() + "\n";
    return s.empty() ? "  (none)\n" : s;
}

// A library loaded from one text, expected to load cleanly.
struct Loaded {
    assets::Library lib;

    explicit Loaded(const std::string& text, const std::string& file = "test.json", const std::string& dir = "") {
        lib.loadText(file, text, dir);
    }
    bool clean() const { return lib.errors().empty(); }
    const stage::SymbolDef& symbol(const std::string& name) const {
        static const stage::SymbolDef none;
        const stage::SymbolDef* d = lib.findSymbol(name);
        EXPECT_NE(d, nullptr) << "no symbol " << name << "\n" << listed(lib.errors());
        return d ? *d : none;
    }
};

// The one graphic child of a symbol holding `shapes` (a JSON list).
inline std::string graphicFile(const std::string& shapes) {
    return R"({"symbols": [{"name": "g", "children": [{"shapes": )" + shapes + "}]}]}";
}

// escape-assets run as a build or a developer runs it (the stand-alone build of the tool).
struct ToolRun {
    int status = -1;
    std::string out;
};

inline ToolRun run(const std::string& args) {
    ToolRun r;
    std::string cmd = std::string(ESCAPE_ASSETS_TOOL) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace assettest
