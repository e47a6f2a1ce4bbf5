// Every caption of every language table laid out in its field as the renderer lays it out
// (Pango, the field's font, size and box): it must fit its field, stay between a plank's
// nails, keep a button's caption on one line, and never break inside a word.

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "assets/Library.hpp"
#include "render/Text.hpp"
#include "shell/text/Labels.hpp"
#include "shell/text/Languages.hpp"

namespace {

using stage::Placement;

const assets::Library& library() {
    // Loaded on the first call and kept for the whole run, so the placement pointers held in
    // fields stay valid across tests.
    static assets::Library* lib = [] {
        auto* l = new assets::Library;
        l->loadFolder(ESCAPE_ASSET_DIR);
        return l;
    }();
    return *lib;
}

// A caption's field, and the plank it lies on, if any.
struct Field {
    std::string where;  // for messages
    // Points into the library's symbol and is null when the symbol has no text child of that name.
    const Placement* text = nullptr;
    bool onPlank = false;
    double plankW = 0, plankH = 0;
};

// From a plank's nails (17 in from each end, radius 5) the caption keeps a little air.
constexpr double kNailClear = 24;

const Placement* childText(const stage::SymbolDef& d, const std::string& name) {
    for (const auto& p : d.placements)
        if (p.kind == Placement::Kind::Text && p.name == name) return &p;
    return nullptr;
}

// The plank's own outline (its first polygon) gives its size.
bool plankSize(const stage::SymbolDef& d, double& w, double& h) {
    for (const auto& p : d.placements) {
        // Searching back from position 0 can match only at the start, so this accepts any symbol
        // whose name begins with plankButton.
        if (p.kind != Placement::Kind::Instance || p.symbol.rfind("plankButton", 0) != 0) continue;
        const stage::SymbolDef* plank = library().findSymbol(p.symbol);
        if (!plank) return false;
        for (const auto& g : plank->placements)
            for (const auto& s : g.shapes())
                if (s.kind == stage::Shape::Kind::Polygon) {
                    stage::Rect b = stage::shapeBounds(s);
                    // The size is really the far edge measured from the symbol's own origin, the
                    // same coordinates as the text box: a polygon ending at 150 on a plank placed
                    // at x 4 gives 154.
                    w = b.right() + p.transform.x;
                    h = b.bottom() + p.transform.y;
                    return true;
                }
    }
    return false;
}

// The text may come back null, and callers must test it before check, which dereferences it.
// Without a plank the sizes stay 0 and are not used.
Field fieldOf(const stage::SymbolDef& d, const std::string& name = "txt") {
    Field f;
    f.where = d.name + "." + name;
    f.text = childText(d, name);
    f.onPlank = plankSize(d, f.plankW, f.plankH);
    return f;
}

class Fitter {
public:
    // Returns an empty string for a caption that fits, otherwise the first rule it breaks, worded
    // to follow the caption in a failure message.
    std::string check(const Field& f, const std::string& text) {
        const Placement& p = *f.text;
        auto lay = engine_.layoutField(text, p.textStyle, p.textBox);
        const stage::Rect& box = p.textBox;
        // The laid out ink is taken to reach past the letters by the outline and one unit more. An
        // outline of 2 makes this 3, and the ink is shrunk by 3 on every side before it is held
        // against the box.
        double grow = (p.textStyle.hasOutline ? p.textStyle.outlineWidth : 0) + 1;
        stage::Rect ink = lay->ink.inflated(-grow);  // the letters themselves
        const double slack = 0.75;
        int lines = pango_layout_get_line_count(lay->layout);
        if (ink.x < box.x - slack || ink.right() > box.right() + slack || ink.y < box.y - slack ||
            ink.bottom() > box.bottom() + slack)
            return "runs out of its field";
        if (f.onPlank) {
            // A field off a plank may wrap; a button's caption may not, even where its box has
            // room for two lines.
            if (lines > 1) return "takes " + std::to_string(lines) + " lines on a button";
            // Here grow loosens the limits instead of shrinking the ink. On a plank 150 wide with
            // grow 3 the ink may span 21 to 129, which keeps the letters within 24 to 126.
            if (lay->ink.x < kNailClear - grow || lay->ink.right() > f.plankW - kNailClear + grow)
                return "runs into the plank's nails";
        }
        // The layout may reduce the font to make the text fit, so fitting alone is not enough: a
        // field of size 20 fails below 11.
        if (lay->fontSize < p.textStyle.size * 0.55) return "shrinks to " + std::to_string(lay->fontSize) + " of " +
                                                         std::to_string(p.textStyle.size);
        if (brokenInsideAWord(lay->layout)) return "breaks inside a word";
        return {};
    }

private:
    static bool brokenInsideAWord(PangoLayout* l) {
        int n = 0;
        const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(l, &n);
        const char* text = pango_layout_get_text(l);
        for (int i = 1; i < pango_layout_get_line_count(l); ++i) {
            PangoLayoutLine* line = pango_layout_get_line_readonly(l, i);
            // Pango gives line starts in bytes but its attributes go by character. After one
            // two-byte letter, byte 7 is character 6.
            long chars = g_utf8_pointer_to_offset(text, text + line->start_index);
            // A line that starts where Pango allows no line break was split inside a word. The
            // bounds keep the index within the attribute array.
            if (chars > 0 && chars < n && !attrs[chars].is_line_break) return true;
        }
        return false;
    }
    render::TextEngine engine_;
};

std::string keyName(const char* key) {
    std::string k = key;
    // Table keys carry a trailing "=" for the lookup; messages read better without it.
    if (!k.empty() && k.back() == '=') k.pop_back();
    return k;
}

TEST(LabelsFit, EveryCaptionInEveryLanguage) {
    ASSERT_TRUE(library().errors().empty()) << library().errors().front().str();
    struct Job {
        Field field;
        std::string key;  // with "="
    };
    std::vector<Job> jobs;
    int labels = 0;
    for (const auto& kind : shell::labelKinds()) {
        const stage::SymbolDef* d = library().findClassSymbol(kind.className);
        if (!d) continue;  // a label of a level not drawn yet
        ++labels;
        Field f = fieldOf(*d);
        ASSERT_NE(f.text, nullptr) << d->name << " has no text field txt";
        jobs.push_back({f, kind.key});
        // Some labels show either of two captions in the same field, so each one is checked there.
        if (kind.key2) jobs.push_back({f, kind.key2});
    }
    // Labels without a symbol are skipped above, so without this floor the test could pass having
    // checked almost nothing.
    EXPECT_GE(labels, 28) << "the shell's labels were not found";
    // The options panel's heading reads as the options button.
    if (const stage::SymbolDef* panel = library().findSymbol("optionsPanel")) {
        Field f = fieldOf(*panel, "heading");
        ASSERT_NE(f.text, nullptr) << "the options panel has no heading";
        jobs.push_back({f, "IDS_TR_OPTION="});
    }

    Fitter fitter;
    const auto& tables = shell::embeddedTables();
    const auto& langs = shell::languages();
    std::vector<std::string> failures;
    // Language numbers start at 1 and index the tables directly, so entry 0 is not visited.
    for (const auto& job : jobs)
        for (int n = 1; n <= shell::kLanguageCount; ++n) {
            std::string text;
            if (!shell::lookupText(tables[static_cast<size_t>(n)], job.key, &text)) {
                // A missing caption counts as a failure, but there is nothing to lay out. Failures
                // are gathered so that one run lists them all.
                failures.push_back(std::string(langs[static_cast<size_t>(n)].table) + " has no " + job.key);
                continue;
            }
            std::string why = fitter.check(job.field, text);
            if (!why.empty())
                failures.push_back(std::string(langs[static_cast<size_t>(n)].table) + " " + keyName(job.key.c_str()) +
                                   " \"" + text + "\" in " + job.field.where + ": " + why);
        }
    std::string all;
    for (auto& f : failures) all += "  " + f + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " captions do not fit:\n" << all;
}

TEST(LabelsFit, TheChooserShowsEveryLanguagesName) {
    Fitter fitter;
    for (const char* symbol : {"combobox", "langEntry"}) {
        const stage::SymbolDef* d = library().findSymbol(symbol);
        ASSERT_NE(d, nullptr) << symbol;
        Field f = fieldOf(*d);
        ASSERT_NE(f.text, nullptr) << symbol;
        // Language names are held to their box, font size and word breaks, but not to the one-line
        // and nail rules of a button.
        f.onPlank = false;
        for (int n = 1; n <= shell::kLanguageCount; ++n) {
            const char* name = shell::languages()[static_cast<size_t>(n)].name;
            EXPECT_EQ(fitter.check(f, name), "") << name << " in " << symbol;
        }
    }
}

// The test itself notices a caption that does not fit.
TEST(LabelsFit, CatchesWhatDoesNotFit) {
    const stage::SymbolDef* d = library().findClassSymbol("ReplayLabel");
    ASSERT_NE(d, nullptr);
    Field f = fieldOf(*d);
    ASSERT_NE(f.text, nullptr);
    // The plank rules must be in force here, since the last caption below is meant to break them
    // by wrapping.
    ASSERT_TRUE(f.onPlank);
    Fitter fitter;
    EXPECT_EQ(fitter.check(f, "OK"), "");
    EXPECT_NE(fitter.check(f, "Unbelievablylongwordthatcannotfitanywhere"), "");
    EXPECT_NE(fitter.check(f, "several words that will not fit on one line"), "");
}

}  // namespace
