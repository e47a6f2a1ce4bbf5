/*
 * Shared helpers for tests of asset loading and of the command-line tool. Loaded reads a library
 * from a text in memory and gives access to its symbols, while describe flattens a symbol into
 * text so that two can be compared as strings. The run helper starts the tool in a shell and
 * returns its output with its exit status.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <sstream>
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

// Every field of a symbol spelled out, so that two symbols compare as a whole.
inline std::string describe(const stage::SymbolDef& d) {
    std::ostringstream o;
    // Seventeen digits are enough to tell any two different doubles apart, so a small change in a
    // value is not hidden by rounding.
    o.precision(17);
    auto color = [&](const stage::Color& c) { o << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ' '; };
    auto paint = [&](const stage::Paint& p) {
        o << "paint " << static_cast<int>(p.kind) << ' ';
        color(p.color);
        o << p.from.x << ',' << p.from.y << ' ' << p.to.x << ',' << p.to.y << ' ' << p.radius << " stops";
        // The comma joins both calls into the loop's one statement, so each stop prints its offset
        // and then its color.
        for (auto& s : p.stops) o << ' ' << s.offset << ':', color(s.color);
    };
    o << d.name << " class " << d.className << " frames " << d.frames << " rest " << d.restOnFrame1 << '\n';
    for (auto& [l, f] : d.labels) o << "label " << l << '=' << f << '\n';
    // Written only when present, so a symbol without a clip differs from one with an empty clip.
    if (d.clipRect) o << "clip " << d.clipRect->x << ',' << d.clipRect->y << ',' << d.clipRect->w << ',' << d.clipRect->h << '\n';
    for (auto& p : d.placements) {
        auto& t = p.transform;
        o << "child " << static_cast<int>(p.kind) << ' ' << p.first << '-' << p.last << ' ' << p.name << ' ' << p.symbol
          << " at " << t.x << ',' << t.y << ' ' << t.scaleX << ',' << t.scaleY << ' ' << t.rotation << " visible "
          << p.visible << " alpha " << p.alpha << " ignored " << p.pointerIgnored << " text " << p.text << ' '
          << p.textStyle.font << ' ' << p.textStyle.size << ' ' << p.textBox.w << '\n';
        for (auto& g : p.filters) o << " glow " << g.blurX << ',' << g.blurY << ' ' << g.strength << '\n';
        for (auto& s : p.shapes()) {
            o << " shape " << static_cast<int>(s.kind) << ' ' << s.box.x << ',' << s.box.y << ',' << s.box.w << ','
              << s.box.h << " r " << s.radius << " points";
            for (auto& pt : s.points) o << ' ' << pt.x << ',' << pt.y;
            o << " path";
            for (auto& c : s.path) {
                o << ' ' << static_cast<int>(c.op);
                for (double v : c.v) o << ',' << v;
            }
            o << " evenOdd " << s.evenOdd << ' ';
            paint(s.fill);
            o << " stroke " << s.hasStroke << ' ';
            paint(s.stroke.paint);
            o << ' ' << s.stroke.width << ' ' << static_cast<int>(s.stroke.join) << static_cast<int>(s.stroke.cap)
              << " opacity " << s.opacity << " glyph " << s.glyph << " file " << s.file << " blur " << s.blur << '\n';
        }
    }
    return o.str();
}

// A library loaded from one text, expected to load cleanly.
struct Loaded {
    assets::Library lib;

    explicit Loaded(const std::string& text, const std::string& file = "test.json", const std::string& dir = "") {
        // Problems in the text do not throw here by themselves; they are collected in the library,
        // and a test asks clean() or lists them.
        lib.loadText(file, text, dir);
    }
    bool clean() const { return lib.errors().empty(); }
    const stage::SymbolDef& symbol(const std::string& name) const {
        // EXPECT_NE records the failure but lets the test go on, so a missing symbol still needs a
        // valid object to refer to.
        static const stage::SymbolDef none;
        const stage::SymbolDef* d = lib.findSymbol(name);
        EXPECT_NE(d, nullptr) << "no symbol " << name << "\n" << listed(lib.errors());
        return d ? *d : none;
    }
};

// The one graphic child of a symbol holding `shapes` (a JSON list).
inline std::string graphicFile(const std::string& shapes) {
    // The text is pasted in as it stands, so shapes must bring its own square brackets.
    return R"({"symbols": [{"name": "g", "children": [{"shapes": )" + shapes + "}]}]}";
}

// escape-assets run as a build or a developer runs it (the stand-alone build of the tool).
struct ToolRun {
    // Stays -1 when the command could not be started or did not exit normally. A tool that the
    // shell cannot find gives the shell's own code, 127.
    int status = -1;
    std::string out;
};

inline ToolRun run(const std::string& args) {
    ToolRun r;
    // The shell splits args into words, so a path with spaces needs quotes from the caller. Error
    // output is dropped and out holds standard output alone.
    std::string cmd = std::string(ESCAPE_ASSETS_TOOL) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // Called after reading to the end, so the tool is not cut off while it still writes; it waits
    // for the exit status.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace assettest
