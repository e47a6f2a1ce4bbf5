#pragma once

// Text through Pango: text field layouts, emoji glyphs, and the font check.
//
// Fonts come from fontconfig. Each field asks for its style's font first and then the
// Noto families, so scripts that the style's font lacks fall back to Noto rather than
// to whatever else is installed. Paragraph direction follows the text (Arabic and Hebrew
// run right to left, and Left/Right alignment mirror with it). Chinese, Japanese and
// Korean text is tagged with its language, so Han characters take the right forms.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "render/Raster.hpp"
#include "stage/Art.hpp"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace render {

// A script's name and a few of its characters, for the font check.
struct ScriptSample {
    const char* script;
    const char* text;
};

// The font check asked of fontconfig alone, so no font is opened: "Noto Sans" and the
// emoji font installed, and every character of each sample in some font. One line naming
// what is missing, or empty.
std::string missingFonts(std::span<const ScriptSample> samples);

// A field's text laid out in its box, in the field's own coordinates.
struct FieldLayout {
    FieldLayout() = default;
    ~FieldLayout();
    FieldLayout(const FieldLayout&) = delete;
    FieldLayout& operator=(const FieldLayout&) = delete;

    PangoLayout* layout = nullptr;
    double x = 0, y = 0;    // where the layout's top left goes
    double fontSize = 0;    // after shrinking to fit
    stage::Rect ink;        // what the text may paint, outline included
    int unknownGlyphs = 0;  // characters no installed font has
};

class TextEngine {
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Wrapped (when the style wraps) and aligned in the box, centred vertically (one line
    // by its ink, several by their line boxes). Text that does not fit is set smaller,
    // down to half its size; past that it overflows.
    std::unique_ptr<FieldLayout> layoutField(const std::string& text, const stage::TextStyle& style,
                                             const stage::Rect& box);
    // Draws with cr's current matrix as the field's coordinates.
    void drawField(cairo_t* cr, const FieldLayout& f, const stage::TextStyle& style);

    // An emoji (or short text, in `color`) scaled to fit w x h pixels, centred.
    SurfacePtr renderGlyph(const std::string& glyph, int w, int h, const stage::Color& color);

    // One line naming what is missing (fonts, emoji font), or empty when all is there.
    static std::string checkFonts();

    // Texts of one key are set in the same fonts: the style's font and face, and the scripts
    // the text is in (the Latin, Greek and Cyrillic ones counted as one: the first font
    // has them all), Han told apart by its language. Laid out on one thread, a key's texts
    // open its fonts there once.
    static uint64_t fontsKey(const std::string& text, const stage::TextStyle& style);

    // How many scripts warmFont() knows a sample of.
    static int scriptCount();
    // Lays out a sample of one script in the style's font, so that its fonts are open
    // before a text in them is shown (opening one costs a few milliseconds).
    void warmFont(const stage::TextStyle& style, int script);

private:
    PangoFontMap* map_ = nullptr;
    PangoContext* ctx_ = nullptr;
};

}  // namespace render
