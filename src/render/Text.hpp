#pragma once

// Text through Pango: text field layouts, emoji glyphs, and the font check.
//
// Fonts come from fontconfig. Each field asks for its style's font first and then the
// Noto families, so scripts that the style's font lacks fall back to Noto rather than
// to whatever else is installed. Paragraph direction follows the text (Arabic and Hebrew
// run right to left, and Left/Right alignment mirror with it). Chinese, Japanese and
// Korean text is tagged with its language, so Han characters take the right forms.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "render/Raster.hpp"
#include "stage/Art.hpp"
#include "stage/Symbol.hpp"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace render {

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
    std::string checkFonts();

    // How many scripts warmFont() knows a sample of.
    static int scriptCount();
    // Lays out a sample of one script in the style's font, so that its fonts are open
    // before a text in them is shown (opening one costs a few milliseconds).
    void warmFont(const stage::TextStyle& style, int script);

private:
    PangoFontMap* map_ = nullptr;
    PangoContext* ctx_ = nullptr;
};

// Where fields' ink is measured for placing them: an engine of its own, used by one thread
// at a time, and the inks it measured kept by content. The first field of a font at a size
// costs a few milliseconds (its fonts are matched and opened); the next ones a few
// microseconds. So what a screen about to show holds is measured ahead on a thread of this
// object's, and the frame that shows the screen finds the inks kept, or at least the fonts
// open, for texts set since.
class FieldInks {
public:
    struct Field {
        std::string text;
        stage::TextStyle style;
        stage::Rect box;
    };

    FieldInks() = default;
    // Lets the fields not measured yet go and waits for the one being measured.
    ~FieldInks();
    FieldInks(const FieldInks&) = delete;
    FieldInks& operator=(const FieldInks&) = delete;

    // As TextEngine::layoutField's ink; waits while one field measured ahead is.
    stage::Rect ink(const std::string& text, const stage::TextStyle& style, const stage::Rect& box);
    // Measured on this object's thread after what was asked before; those kept already
    // are passed over.
    void measureAhead(std::vector<Field> fields);
    // Until what was asked ahead is measured, at most `ms`; false if time ran out.
    bool waitIdle(double ms);
    // Fields that ink() had to lay out itself, not finding them kept.
    int laidOutHere() const;

    // The fields a symbol shows with the text it places, its instances' included, each once.
    static std::vector<Field> fieldsOf(const stage::SymbolDef& root, const stage::SymbolSource* symbols);

private:
    // Called with mutex_ held.
    stage::Rect measure(const Field& f);
    void work();

    mutable std::mutex mutex_;  // the engine and everything below
    std::condition_variable changed_;
    std::unique_ptr<TextEngine> engine_;  // made on first need
    std::unordered_map<std::string, stage::Rect> kept_;
    std::deque<Field> ahead_;
    bool measuring_ = false;  // the thread lays out one of ahead_'s now
    bool stopping_ = false;
    int laidOutHere_ = 0;
    std::atomic<int> asking_{0};  // threads waiting in ink()
    std::thread worker_;  // started on the first fields asked ahead
};

}  // namespace render
