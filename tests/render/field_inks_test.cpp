// Fields' inks measured ahead on a worker, found by the frame that shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/Paint.hpp"
#include "render/Text.hpp"
#include "stage/SymbolTable.hpp"

namespace {

using render::FieldInks;
using stage::Rect;
using stage::TextStyle;

// Only font and size are set, so every other style member keeps its default, and a case that
// changes one of them differs from this style in that alone.
TextStyle serif(double size) {
    TextStyle s;
    s.font = "Noto Serif";
    s.size = size;
    return s;
}

// Compares with no tolerance: an ink measured ahead must equal the fresh one exactly. The checks
// are non-fatal, so one run reports every side that differs.
void expectSameRect(const Rect& a, const Rect& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.h, b.h);
}

// A new engine for each call means no earlier layout can serve it, so the result is independent of
// the FieldInks under test and leaves its counts alone.
Rect freshInk(const FieldInks::Field& f) { return render::TextEngine().layoutField(f.text, f.style, f.box)->ink; }

// A field measured ahead serves only a field with all that its ink depends on alike: each
// row differs from the one measured in one thing, and its ink is its own.
TEST(FieldInks, AFieldMeasuredAheadServesOnlyItsOwnInk) {
    const FieldInks::Field base{"Escape the Old Mill", serif(23), {122, 10, 170, 120}};
    // Each call changes a copy, so base stays as it was for the next row and for the checks after
    // the table.
    auto with = [&](auto change) {
        FieldInks::Field f = base;
        change(f);
        return f;
    };
    struct Case {
        const char* name;
        FieldInks::Field field;
    };
    const std::vector<Case> cases = {
        {"another text", with([](auto& f) { f.text = "Escape the Old Mil"; })},
        {"another size", with([](auto& f) { f.style.size = 30; })},
        {"another font", with([](auto& f) { f.style.font = "Noto Sans"; })},
        {"bold", with([](auto& f) { f.style.bold = true; })},
        {"italic", with([](auto& f) { f.style.italic = true; })},
        {"outlined", with([](auto& f) {
             f.style.hasOutline = true;
             f.style.outlineWidth = 3;
         })},
        {"not wrapped", with([](auto& f) { f.style.wrap = false; })},
        {"set left", with([](auto& f) {
             // Wrapping is off here as in the row before, so the two differ by alignment alone.
             // That row's ink is already kept when this one is asked for, so the count also shows
             // that alignment is told apart.
             f.style.wrap = false;
             f.style.align = TextStyle::Align::Left;
         })},
        {"a narrower box", with([](auto& f) { f.box.w = 90; })},
        {"a lower box", with([](auto& f) { f.box.y = 40; })},
        {"a shorter box, set smaller", with([](auto& f) { f.box.h = 20; })},
    };
    FieldInks inks;
    inks.measureAhead({base});
    // Waiting comes before any ink is asked for; otherwise this thread might measure the field
    // itself and the zero count below would depend on timing.
    ASSERT_TRUE(inks.waitIdle(20000));
    expectSameRect(inks.ink(base.text, base.style, base.box), freshInk(base));
    EXPECT_EQ(inks.laidOutHere(), 0) << "measured ahead";
    // The count expected so far: it grows by one per row at the first request and stays put at the
    // second, so the eleven rows end at 11.
    int here = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rect want = freshInk(c.field);
        expectSameRect(inks.ink(c.field.text, c.field.style, c.field.box), want);
        EXPECT_EQ(inks.laidOutHere(), ++here) << "not served by the field measured ahead";
        expectSameRect(inks.ink(c.field.text, c.field.style, c.field.box), want);
        EXPECT_EQ(inks.laidOutHere(), here) << "kept once measured";
    }
    TextStyle coloured = base.style;
    coloured.color = stage::Color::rgb(0x102030);
    coloured.outline = stage::Color::rgb(0xff0000);
    inks.ink(base.text, coloured, base.box);
    EXPECT_EQ(inks.laidOutHere(), here) << "colours do not change the ink";
}

// Every script's field, measured ahead while the frame asks for some of them itself: each
// ink as a lone engine measures it, and none measured twice.
TEST(FieldInks, InksMeasuredAheadAreThoseMeasuredAlone) {
    std::vector<FieldInks::Field> fields = {
        {"Level completed!", serif(44), {-300, -60, 600, 120}},
        {"مرحبا بالعالم", serif(32), {0, 0, 240, 60}},
        {"שלום עולם", serif(32), {0, 0, 240, 60}},
        {"こんにちは世界", serif(26), {0, 0, 120, 80}},
        {"Ein sehr langer Titel, der umbrechen muss", serif(28), {0, 0, 160, 90}},
        {"", serif(28), {0, 0, 160, 90}},
    };
    fields[1].style.hasOutline = true;
    fields[1].style.outlineWidth = 2;
    FieldInks inks;
    inks.measureAhead(fields);
    // The frame meets the worker midway: whichever measures a field first, it is measured once.
    expectSameRect(inks.ink(fields[3].text, fields[3].style, fields[3].box), freshInk(fields[3]));
    ASSERT_TRUE(inks.waitIdle(20000));
    // Zero if the worker got to the fourth field first, one if this thread did. Both are right, so
    // the later check is relative to this value.
    const int here = inks.laidOutHere();
    EXPECT_LE(here, 1);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.text);
        // An empty text is expected to give an empty rectangle, whatever its box.
        Rect want = f.text.empty() ? Rect{} : freshInk(f);
        expectSameRect(inks.ink(f.text, f.style, f.box), want);
    }
    EXPECT_EQ(inks.laidOutHere(), here + 1) << "only the empty field, never asked ahead";
    inks.measureAhead(fields);
    // With no time allowed for waiting, this passes only if the second request left no work
    // pending.
    EXPECT_TRUE(inks.waitIdle(0)) << "nothing left to measure: all kept";
}

// The label is reached three times, twice through the panel and once directly, yet its text is
// expected once. The blank text and the undefined symbol add nothing, and the symbol that holds
// itself must not keep the walk from ending.
TEST(FieldInks, ASymbolsFieldsAreItsOwnAndItsInstancesEachOnce) {
    stage::SymbolTable symbols;
    symbols.define("label", 1, {stage::textPlacement("txt", "Play", {0, 0, 100, 40})});
    symbols.define("blank", 1, {stage::textPlacement("txt", "", {0, 0, 100, 40})});
    symbols.define("panel", 1,
                   {stage::instance("label", "a"), stage::instance("label", "b"), stage::instance("blank", "c"),
                    stage::instance("missing", "d"), stage::textPlacement("title", "Options", {0, 0, 300, 60})});
    symbols.define("loop", 1, {stage::instance("loop", "self"), stage::textPlacement("t", "Again", {0, 0, 10, 10})});
    const stage::SymbolDef& root = symbols.define(
        "screen", 1, {stage::instance("panel", "p"), stage::instance("label", "again"), stage::instance("loop", "l")});
    std::vector<std::string> texts;
    for (const auto& f : FieldInks::fieldsOf(root, &symbols)) texts.push_back(f.text);
    // Order is not part of what is checked. Sorting keeps duplicates, so a second "Play" would
    // still fail the comparison.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Again", "Options", "Play"}));
    EXPECT_TRUE(FieldInks::fieldsOf(root, nullptr).empty()) << "no instances without their symbols";
}

// The scene's painter measures with what was measured ahead in it.
TEST(FieldInks, ThePaintersInkIsTheOneMeasuredAhead) {
    render::Painter painter("");
    const FieldInks::Field f{"Walkthrough", serif(32), {-150, -30, 300, 60}};
    painter.inks().measureAhead({f});
    ASSERT_TRUE(painter.inks().waitIdle(20000));
    expectSameRect(painter.textInk(f.text, f.style, f.box), freshInk(f));
    // Still zero after textInk, which shows that the painter looks in the same store that inks()
    // hands out.
    EXPECT_EQ(painter.inks().laidOutHere(), 0);
    const FieldInks::Field later{"Sound off", serif(32), {-150, -30, 300, 60}};
    expectSameRect(painter.textInk(later.text, later.style, later.box), freshInk(later));
    EXPECT_EQ(painter.inks().laidOutHere(), 1) << "one not asked ahead is measured there too, and kept";
}

}  // namespace
