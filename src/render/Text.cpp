/*
 * Sets text with Pango in fonts found through fontconfig and paints it with cairo. layoutField
 * settles language, wrapping, size and position and stores them in a FieldLayout, which drawField
 * later paints; renderGlyph does both steps at once on a surface of its own. An engine's layouts
 * share the font map and context made in its constructor, so fonts that warmFont has opened are
 * ready for later fields. The font check asks fontconfig and needs no engine, and fontsKey sorts
 * texts by the fonts they call for without laying them out.
 */
#include "render/Text.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "render/Hash.hpp"

namespace render {
namespace {

// Asked for after the style's own font. DejaVu would otherwise take Arabic and Hebrew.
constexpr const char* kFallbackFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari";
// The emoji family is asked first, and Noto Sans serves the short plain text it lacks.
constexpr const char* kEmojiFamilies = "Noto Color Emoji,Noto Sans";

// Owns a font description for one scope. `families` is a comma-separated list tried in order.
// Pango copies the description into a layout, so the layout may outlive this.
struct FontDesc {
    PangoFontDescription* d;
    explicit FontDesc(const std::string& families) : d(pango_font_description_new()) {
        pango_font_description_set_family(d, families.c_str());
    }
    ~FontDesc() { pango_font_description_free(d); }
    FontDesc(const FontDesc&) = delete;
    FontDesc& operator=(const FontDesc&) = delete;
};

// Han characters look different in Chinese, Japanese and Korean; the kana or hangul
// around them tells which one the text is.
const char* cjkLanguage(const std::string& text) {
    // Kana or hangul settles the answer at once, while Han is just remembered until the end:
    // "漢字かな" gives "ja" at its third character, "漢字" alone gives "zh-cn", and text with none of
    // these gives null.
    bool han = false;
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        switch (g_unichar_get_script(g_utf8_get_char(p))) {
            case G_UNICODE_SCRIPT_HIRAGANA:
            case G_UNICODE_SCRIPT_KATAKANA:
                return "ja";
            case G_UNICODE_SCRIPT_HANGUL:
                return "ko";
            case G_UNICODE_SCRIPT_HAN:
                han = true;
                break;
            default:
                break;
        }
    }
    return han ? "zh-cn" : nullptr;
}

// The attribute's default range is the whole text. The list takes over the attribute and the
// layout takes its own reference to the list, so the list is released here and the attribute is
// not.
void setLanguage(PangoLayout* l, const std::string& text) {
    const char* lang = cjkLanguage(text);
    if (!lang) return;
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(lang)));
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
}

void setColor(cairo_t* cr, const stage::Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

struct Extents {
    double x, y, w, h;
};
// Every script the language tables use.
const ScriptSample kSamples[] = {
    {"Latin", "Hello"},    {"Turkish", "İğşı"},        {"Vietnamese", "Tiếng Việt"}, {"Cyrillic", "Привет"},
    {"Greek", "Γειά σου"}, {"Arabic", "مرحبا"},        {"Hebrew", "שלום"},           {"Devanagari", "नमस्ते"},
    {"Chinese", "你好"},   {"Japanese", "こんにちは"}, {"Korean", "안녕하세요"},
};

Extents toPixels(const PangoRectangle& r) {
    return {r.x / double(PANGO_SCALE), r.y / double(PANGO_SCALE), r.width / double(PANGO_SCALE),
            r.height / double(PANGO_SCALE)};
}

}  // namespace

// Null until layoutField fills it in. The struct cannot be copied, so the reference is dropped
// once.
FieldLayout::~FieldLayout() {
    if (layout) g_object_unref(layout);
}

TextEngine::TextEngine() {
    // A font map of the engine's own instead of Pango's shared default, so the fonts it loads
    // belong to this engine.
    map_ = pango_cairo_font_map_new();
    ctx_ = pango_font_map_create_context(map_);
    // Unhinted metrics: a layout measured once must fit at every scale it is drawn at.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx_, opts);
    cairo_font_options_destroy(opts);
    // Positions stay on fractions of a pixel. Rounded ones would change a line's width with the
    // scale, and text measured to fit could then overflow.
    pango_context_set_round_glyph_positions(ctx_, FALSE);
}

TextEngine::~TextEngine() {
    g_object_unref(ctx_);
    g_object_unref(map_);
}

// Measures at the style's size, shrinks until the text fits, then works out where the layout's
// origin goes. A box side of zero or less sets no limit in that direction.
std::unique_ptr<FieldLayout> TextEngine::layoutField(const std::string& text, const stage::TextStyle& style,
                                                     const stage::Rect& box) {
    auto f = std::make_unique<FieldLayout>();
    PangoLayout* l = f->layout = pango_layout_new(ctx_);
    pango_layout_set_text(l, text.c_str(), -1);
    setLanguage(l, text);
    // Pango itself swaps Left and Right for right-to-left paragraphs. The placing of unwrapped
    // text further down has to do the same by hand.
    switch (style.align) {
        case stage::TextStyle::Align::Left:
            pango_layout_set_alignment(l, PANGO_ALIGN_LEFT);
            break;
        case stage::TextStyle::Align::Center:
            pango_layout_set_alignment(l, PANGO_ALIGN_CENTER);
            break;
        case stage::TextStyle::Align::Right:
            pango_layout_set_alignment(l, PANGO_ALIGN_RIGHT);
            break;
    }
    bool wrap = style.wrap && box.w > 0;
    if (wrap) {
        pango_layout_set_width(l, static_cast<int>(box.w * PANGO_SCALE));
        // Breaks between words, and inside a word that is wider than the line. That is why wrapped
        // text is not tested for width below.
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    }

    FontDesc desc((style.font.empty() ? std::string("Noto Sans") : style.font) + "," + kFallbackFamilies);
    pango_font_description_set_weight(desc.d, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc.d, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    // The floor is half the starting size: 40 may go down to 20. A size of 0 starts at 1.
    double size = std::max(1.0, style.size), minSize = size / 2;
    PangoRectangle ink, logical;
    // The loop is left just after measuring, before the size changes again, so `size`, the extents
    // and the layout's font agree afterwards. It measures nine times at most.
    for (int attempt = 0;; ++attempt) {
        // An absolute size is in device units, not points, so no screen resolution enters into it.
        // The layout keeps a copy of the description and must be given it again after each change.
        pango_font_description_set_absolute_size(desc.d, size * PANGO_SCALE);
        pango_layout_set_font_description(l, desc.d);
        pango_layout_get_extents(l, &ink, &logical);
        Extents lg = toPixels(logical);
        // One line fits when its ink does: some scripts' fonts have very tall line boxes.
        double height = pango_layout_get_line_count(l) > 1 ? lg.h : toPixels(ink).h;
        // Half a pixel over is let through, so that rounding alone does not shrink a text.
        bool tall = box.h > 0 && height > box.h + 0.5;
        bool wide = !wrap && box.w > 0 && lg.w > box.w + 0.5;
        if ((!tall && !wide) || size <= minSize || attempt >= 8) break;
        // Wrapped text loses height about as the square of the size.
        double ratio = 1;
        if (wide) ratio = std::min(ratio, box.w / lg.w);
        if (tall) ratio = std::min(ratio, wrap ? std::sqrt(box.h / height) : box.h / height);
        // Each round takes off at least 5%, so a near miss still makes progress. Unwrapped text
        // 300 wide in a box of 200 goes from 40 to 26.7; wrapped text 144 high in a box of 100
        // takes the square root of 0.694 and goes to 33.3.
        size = std::max(minSize, size * std::min(0.95, ratio));
    }
    f->fontSize = size;

    // Extents are relative to the layout's origin, so their own offset is taken off again. With a
    // box at y 10, 50 high, and ink at 12, 20 high, the origin goes to 10 + 15 - 12 = 13 and the
    // ink spans 25 to 45, centred on 35.
    Extents lg = toPixels(logical), in = toPixels(ink);
    // A single line is centred by its ink, which looks centred whatever the script's
    // line box; several lines by their line boxes, so that they keep their spacing.
    if (pango_layout_get_line_count(l) > 1)
        f->y = box.y + (box.h - lg.h) / 2 - lg.y;
    else
        f->y = box.y + (box.h - in.h) / 2 - in.y;
    f->x = box.x;
    if (!wrap) {
        // Without a width Pango aligns lines to the longest one; the block goes in the box here.
        auto align = style.align;
        PangoLayoutLine* first = pango_layout_get_line_readonly(l, 0);
        // The first line's direction decides for the whole block.
        if (first && first->resolved_dir == PANGO_DIRECTION_RTL && align != stage::TextStyle::Align::Center)
            align =
                align == stage::TextStyle::Align::Left ? stage::TextStyle::Align::Right : stage::TextStyle::Align::Left;
        // Negative when the text is wider than the box. Centred text then sticks out equally on
        // both sides, and right-aligned text sticks out on the left.
        double room = box.w - lg.w;
        if (align == stage::TextStyle::Align::Center) f->x += room / 2;
        if (align == stage::TextStyle::Align::Right) f->x += room;
        f->x -= lg.x;
    }
    // drawField strokes the outline at twice its width, half of it outside the letters, so it
    // reaches out by outlineWidth. The extra pixel is for antialiased edges.
    double grow = (style.hasOutline ? style.outlineWidth : 0) + 1;
    f->ink = stage::Rect{f->x + in.x, f->y + in.y, in.w, in.h}.inflated(grow);
    f->unknownGlyphs = pango_layout_get_unknown_glyphs_count(l);
    return f;
}

// The font and line breaks are fixed in the layout, but colours and outline are read from `style`
// here, so pass the style it was laid out with: f.ink has room for that outline alone.
void TextEngine::drawField(cairo_t* cr, const FieldLayout& f, const stage::TextStyle& style) {
    if (style.hasOutline && style.outlineWidth > 0) {
        cairo_new_path(cr);
        cairo_move_to(cr, f.x, f.y);
        pango_cairo_layout_path(cr, f.layout);
        setColor(cr, style.outline);
        // The line straddles the letter's edge and the fill is painted over its inner half. An
        // outline of 4 is stroked 8 wide and shows 4 outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Stroking used up the path and its current point, so the position is set again.
    cairo_move_to(cr, f.x, f.y);
    setColor(cr, style.color);
    pango_cairo_show_layout(cr, f.layout);
    // Showing the layout leaves a current point behind, which the caller's next path would
    // otherwise start from.
    cairo_new_path(cr);
}

// Lays the text out once and scales its ink to the surface. Gives null when no surface could be
// made, and the surface undrawn when the text is empty.
SurfacePtr TextEngine::renderGlyph(const std::string& glyph, int w, int h, const stage::Color& color) {
    SurfacePtr s = makeSurface(w, h);
    if (!s || glyph.empty()) return s;
    PangoLayout* l = pango_layout_new(ctx_);
    pango_layout_set_text(l, glyph.c_str(), -1);
    FontDesc desc(kEmojiFamilies);
    // Ask for about the size it is shown at, so the font's own rendering is used.
    pango_font_description_set_absolute_size(desc.d, std::max(8, h) * PANGO_SCALE);
    pango_layout_set_font_description(l, desc.d);
    PangoRectangle ink;
    pango_layout_get_extents(l, &ink, nullptr);
    Extents in = toPixels(ink);
    // Text without ink, such as a space, leaves the surface as it is and keeps the division below
    // from being by zero.
    if (in.w > 0 && in.h > 0) {
        cairo_t* cr = cairo_create(s.get());
        // The smaller ratio keeps the proportions: ink of 50 x 40 in 100 x 100 is scaled by 2, not
        // 2.5, and becomes 100 x 80.
        double k = std::min(w / in.w, h / in.h);
        // These act on the drawing in reverse order: the ink's centre is moved to the origin,
        // scaled there, then moved to the middle of the surface.
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -(in.x + in.w / 2), -(in.y + in.h / 2));
        cairo_move_to(cr, 0, 0);
        setColor(cr, color);
        pango_cairo_show_layout(cr, l);
        cairo_destroy(cr);
    }
    g_object_unref(l);
    // Finishes pending drawing, so that code reading the pixels directly finds them complete.
    cairo_surface_flush(s.get());
    return s;
}

namespace {

// Whether some installed font matches, asked of fontconfig's cache: no font file is
// opened, so none stays mapped (cairo keeps every font it drew with, and the CJK font
// alone is 6 MB of pages). Takes the pattern.
bool anyFontMatches(FcPattern* pattern) {
    // One field is enough, since just the number of fonts found matters.
    FcObjectSet* fields = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, fields);
    bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    return found;
}

// A listing matches fonts whose character set includes the pattern's, so a set of one character
// finds every font that has it.
bool someFontHas(FcChar32 c) {
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, c);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcCharSetDestroy(set);  // the pattern holds a copy
    return anyFontMatches(pattern);
}

// Lists fonts instead of asking for the best match, because a match would offer a substitute for a
// family that is not installed.
bool familyInstalled(const char* name) {
    return anyFontMatches(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(name), nullptr));
}

// Every character but spaces has a font: what a layout falls back on is among them.
bool scriptCovered(const char* text) {
    // Stops at the first character without a font. Empty text counts as covered.
    for (const gchar* p = text; *p; p = g_utf8_next_char(p)) {
        gunichar c = g_utf8_get_char(p);
        if (!g_unichar_isspace(c) && !someFontHas(c)) return false;
    }
    return true;
}

}  // namespace

std::string missingFonts(std::span<const ScriptSample> samples) {
    std::string missing;
    // Notes are joined by semicolons and the scripts within one note by commas, as in: missing
    // fonts: no "Noto Color Emoji" font; no font for Hebrew, Korean.
    auto note = [&](const std::string& what) { missing += (missing.empty() ? "" : "; ") + what; };
    for (const char* name : {"Noto Sans", "Noto Color Emoji"})
        if (!familyInstalled(name)) note(std::string("no \"") + name + "\" font");
    std::string scripts;
    for (const auto& s : samples)
        if (!scriptCovered(s.text)) scripts += (scripts.empty() ? "" : ", ") + std::string(s.script);
    if (!scripts.empty()) note("no font for " + scripts);
    return missing.empty() ? std::string() : "missing fonts: " + missing;
}

std::string TextEngine::checkFonts() { return missingFonts(kSamples); }

// Size, colour and alignment are left out, so texts that differ in those alone share a key.
uint64_t TextEngine::fontsKey(const std::string& text, const stage::TextStyle& style) {
    uint64_t h = mix(mix(mix(uint64_t{0x666f6e74}, style.font), uint64_t(style.bold)), uint64_t(style.italic));
    // Han, kana and hangul go by the language they make.
    if (const char* cjk = cjkLanguage(text)) h = mix(h, std::string(cjk));
    std::vector<int> scripts;
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
        switch (GUnicodeScript s = g_unichar_get_script(g_utf8_get_char(p))) {
            // Digits, punctuation and the scripts of the first font add nothing: "Hello 12" and
            // "Привет" get the same key in one style. The CJK scripts are already in through the
            // language.
            case G_UNICODE_SCRIPT_COMMON:
            case G_UNICODE_SCRIPT_INHERITED:
            case G_UNICODE_SCRIPT_UNKNOWN:
            case G_UNICODE_SCRIPT_LATIN:
            case G_UNICODE_SCRIPT_GREEK:
            case G_UNICODE_SCRIPT_CYRILLIC:
            case G_UNICODE_SCRIPT_HAN:
            case G_UNICODE_SCRIPT_HIRAGANA:
            case G_UNICODE_SCRIPT_KATAKANA:
            case G_UNICODE_SCRIPT_HANGUL:
                break;
            default:
                if (std::find(scripts.begin(), scripts.end(), int(s)) == scripts.end()) scripts.push_back(int(s));
        }
    }
    // Sorted, and listed once each above, so Arabic followed by Hebrew gives the same key as
    // Hebrew followed by Arabic.
    std::sort(scripts.begin(), scripts.end());
    for (int s : scripts) h = mix(h, static_cast<uint64_t>(s));
    return h;
}

int TextEngine::scriptCount() { return static_cast<int>(std::size(kSamples)); }

// An index outside 0 to scriptCount() - 1 is ignored.
void TextEngine::warmFont(const stage::TextStyle& style, int script) {
    if (script < 0 || script >= scriptCount()) return;
    // The layout is thrown away at once. Measuring it is what loads the fonts into the engine's
    // font map.
    layoutField(kSamples[script].text, style, {0, 0, 400, 100});
}

}  // namespace render
