// Text fields in every script the game ships, laid out by Pango with the Noto fonts.

#include "render/Text.hpp"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// The box starts inside out, so the first inked pixel sets all four edges. With no ink it stays so
// and count is 0: look at count before trusting an edge. Right and bottom are the last inked
// column and row, not one past them.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    // With both edges inclusive, ink from column 10 to 13 has its centre at 11.5.
    double cx() const { return (left + right) / 2.0; }
    double cy() const { return (top + bottom) / 2.0; }
};

struct TextTest : RenderTest {
    // Every pixel that is not dark counts as ink, so the text must be lighter than a dark ground.
    // The area's own right and bottom are left out: x of 200 and width 420 scans columns 200 to
    // 619.
    InkBox inkBox(Rect area) const {
        InkBox b;
        for (int y = int(area.y); y < int(area.bottom()); ++y)
            for (int x = int(area.x); x < int(area.right()); ++x) {
                if (at(x, y).dark()) continue;
                ++b.count;
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        return b;
    }

    // The field stays on the root until it is removed, so a test that measures several in one
    // place must take each away before the next.
    std::shared_ptr<TextField> addField(const std::string& text, TextStyle style, Rect box) {
        auto f = std::make_shared<TextField>(text, style, box);
        root->addChild(f);
        return f;
    }
};

struct Sample {
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {"English", "Find the key"},   {"Arabic", "ابحث عن المفتاح"},   {"Hebrew", "מצא את המפתח"},
    {"Hindi", "चाबी ढूंढो"},         {"Chinese", "找到钥匙"},         {"Japanese", "鍵を見つけて"},
    {"Korean", "열쇠를 찾으세요"}, {"Vietnamese", "Tìm chìa khóa"}, {"Russian", "Найди ключ"},
    {"Greek", "Βρες το κλειδί"},   {"Turkish", "Anahtarı bul"},
};

TEST_F(TextTest, EverySampleScriptInksInsideItsBoxWithRealGlyphs) {
    render::TextEngine engine;
    const Rect box{200, 200, 420, 80};
    TextStyle style;
    style.size = 32;
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.language);
        // Asked of the layout itself, since Pango draws a box for a character no font has, and
        // that box would pass as ink below.
        EXPECT_EQ(engine.layoutField(s.text, style, box)->unknownGlyphs, 0) << "a character no font has";
        auto f = addField(s.text, style, box);
        renderer.fullRepaint(stage);
        // Scanned 100 pixels past the box on each side; within the box alone, the edge checks
        // below could not fail.
        InkBox ink = inkBox(box.inflated(100));
        EXPECT_GT(ink.count, 150);
        EXPECT_GE(ink.left, box.x);
        EXPECT_LT(ink.right, box.right());
        EXPECT_GE(ink.top, box.y);
        EXPECT_LT(ink.bottom, box.bottom());
        // Here the ink's middle may lie up to 16 pixels from 240, and across up to 12 from 410.
        EXPECT_NEAR(ink.cy(), box.y + box.h / 2, box.h / 5) << "centred vertically";
        EXPECT_NEAR(ink.cx(), box.x + box.w / 2, 12) << "centred across";
        root->removeChild(f.get());
    }
}

TEST_F(TextTest, AlignmentFollowsTheDirectionOfTheText) {
    struct Case {
        const char* text;
        TextStyle::Align align;
        bool wrap;
        bool endsRight;
    };
    // Left means the side where the text begins, wrapped or not: Hebrew and Arabic set Left end up
    // on the right, and set Right on the left.
    const Case cases[] = {
        {"Open", TextStyle::Align::Left, true, false},  {"Open", TextStyle::Align::Right, true, true},
        {"Open", TextStyle::Align::Left, false, false}, {"Open", TextStyle::Align::Right, false, true},
        {"פתח", TextStyle::Align::Left, true, true},    {"افتح", TextStyle::Align::Left, false, true},
        {"افتح", TextStyle::Align::Right, true, false}, {"פתח", TextStyle::Align::Right, false, false},
    };
    const Rect box{100, 100, 800, 60};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.wrap ? " wrapped" : " on one line"));
        TextStyle style;
        style.align = c.align;
        style.wrap = c.wrap;
        auto f = addField(c.text, style, box);
        renderer.fullRepaint(stage);
        InkBox ink = inkBox(box);
        ASSERT_GT(ink.count, 0);
        // All of the ink must lie in one half of the box, whose middle is at 500; a centred word
        // would fail either way.
        if (c.endsRight)
            EXPECT_GT(ink.left, box.x + box.w / 2);
        else
            EXPECT_LT(ink.right, box.x + box.w / 2);
        root->removeChild(f.get());
    }
}

TEST_F(TextTest, TextTooLongForItsBoxIsSetSmallerToFit) {
    TextStyle style;
    style.size = 40;
    const Rect oneLine{100, 100, 200, 50};
    style.wrap = false;
    addField("Hello wide world", style, oneLine);
    const Rect tall{500, 100, 200, 60};
    style.wrap = true;
    addField("Words that will not fit", style, tall);
    renderer.draw(stage);
    // The two boxes stand 200 apart, so scans widened by 60 end at 360 and start at 440, and
    // neither counts the other's ink.
    for (const Rect& box : {oneLine, tall}) {
        InkBox ink = inkBox(box.inflated(60));
        EXPECT_GT(ink.count, 100);
        EXPECT_GE(ink.left, box.x);
        EXPECT_LT(ink.right, box.right());
        // Across, no spill is allowed. Upwards one row may be inked past the box, and downwards
        // two, as bottom() is already the first row outside.
        EXPECT_GE(ink.top, box.y - 1);
        EXPECT_LE(ink.bottom, box.bottom() + 1);
    }
}

TEST_F(TextTest, OutlineDrawsAroundTheLetters) {
    TextStyle style;
    style.size = 40;
    style.color = Color::rgb(0xffffff);
    style.hasOutline = true;
    style.outline = Color::rgb(0xff0000);
    style.outlineWidth = 3;
    addField("OK", style, {100, 100, 200, 80});
    renderer.draw(stage);
    int red = 0, white = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 100; x < 300; ++x) {
            Rgb c = at(x, y);
            // Blended pixels between outline and fill, such as red 255 with green 128, fall in
            // neither count.
            if (c.r > 200 && c.g < 60) ++red;
            if (c.r > 240 && c.g > 240) ++white;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
}

// One field is changed between plain draws, with no full repaint asked for, so the setters alone
// must bring about the new picture.
TEST_F(TextTest, ChangedTextAndStyleShowOnTheNextDraw) {
    TextStyle style;
    auto f = addField("I", style, {100, 100, 300, 60});
    renderer.draw(stage);
    int narrow = inkIn({100, 100, 300, 60});
    f->setText("WWWW");
    renderer.draw(stage);
    EXPECT_GT(inkIn({100, 100, 300, 60}), narrow * 3);

    style.color = Color::rgb(0x00ff00);
    f->setStyle(style);
    renderer.draw(stage);
    InkBox ink = inkBox({100, 100, 300, 60});
    bool green = false;
    // Looks along the ink's middle row and stops at the first green pixel. Low red is needed too,
    // since white also has high green. With no ink the loop never runs and the check fails.
    for (int x = ink.left; x <= ink.right && !green; ++x)
        green = at(x, int(ink.cy())).g > 200 && at(x, int(ink.cy())).r < 40;
    EXPECT_TRUE(green);

    f->setText("");
    renderer.draw(stage);
    // The scan reaches past the field's box on every side, so ink left behind outside it counts as
    // well.
    EXPECT_EQ(inkIn({0, 0, 500, 300}), 0);
    EXPECT_FALSE(f->renderCache.hasDrawn);
}

// Texts in one key of fonts are laid out on one thread, which opens those fonts once: the
// key must part texts whose fonts differ, and no more than that.
TEST(Fonts, TextsShareAKeyOfFontsWhenTheyAreSetInTheSameFonts) {
    TextStyle bold;
    bold.bold = true;
    TextStyle italic;
    italic.italic = true;
    TextStyle serif;
    serif.font = "Noto Serif";
    // Text a is keyed with the default style and b with styleB, so a pair differs by its script,
    // its style or neither.
    struct Case {
        const char *a, *b;
        TextStyle styleB;
        bool same;
    } const cases[] = {
        {"english", "português", {}, true},
        {"english", "русский", {}, true},
        {"english", "Γειά σου", {}, true},
        {"english", "Tiếng Việt", {}, true},
        {"english", "1 - 2 !", {}, true},
        {"日本語", "中文", {}, true},  // Han alone reads as Chinese
        {"العربية", "مرحبا 12", {}, true},
        {"العربية", "Arabic العربية", {}, true},
        {"english", "العربية", {}, false},
        {"العربية", "עִברִית", {}, false},
        {"english", "हिंदी", {}, false},
        {"中文", "こんにちは", {}, false},
        {"中文", "한국어", {}, false},
        {"こんにちは", "日本語を", {}, true},  // kana makes the Han Japanese
        {"english", "english", bold, false},
        {"english", "english", italic, false},
        {"english", "english", serif, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // Compared with the expected answer both ways: a key that parts too much fails as surely
        // as one that parts too little.
        EXPECT_EQ(render::TextEngine::fontsKey(c.a, TextStyle{}) == render::TextEngine::fontsKey(c.b, c.styleB), c.same);
    }
    TextStyle big;
    big.size = 60;
    big.color = Color::rgb(0xff0000);
    EXPECT_EQ(render::TextEngine::fontsKey("english", big), render::TextEngine::fontsKey("english", TextStyle{}))
        << "size and colour do not part them";
}

TEST(Fonts, EveryScriptAndTheEmojiFontAreInstalled) { EXPECT_EQ(render::Renderer::checkFonts(), ""); }

// The last two cases use private use characters from the end of Unicode. One of them is enough to
// name a script, though the "a" beside it is covered, and names come in the order of the samples,
// skipping those with fonts.
TEST(Fonts, AScriptNoFontHasIsNamed) {
    struct Case {
        std::vector<render::ScriptSample> samples;
        std::string said;
    } cases[] = {
        {{{"Latin", "Hello there"}, {"Korean", "안녕"}}, ""},
        {{{"Latin", "Hello"}, {"Nowhere", "a\U0010FFFD"}}, "missing fonts: no font for Nowhere"},
        {{{"Nowhere", "\U0010FFFD"}, {"Latin", "Hi"}, {"Elsewhere", "\U0010FFFC"}},
         "missing fonts: no font for Nowhere, Elsewhere"},
    };
    for (const auto& c : cases) EXPECT_EQ(render::missingFonts(c.samples), c.said) << c.samples[0].text;
}

// The check opens no font: cairo would keep it mapped for good (the CJK font is 6 MB).
// Made in a process of its own, where no other test has drawn with the fonts yet.
[[noreturn]] void checkThenLookAtTheMaps() {
    // The check must run before the maps are read, or they would say nothing about what it mapped.
    bool ok = render::Renderer::checkFonts().empty();
    std::ifstream maps("/proc/self/maps");
    std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    // The exit code is all the parent test sees: 0 only if the check passed and no mapped file
    // bears the font's name. _exit ends the process without running static destructors or exit
    // handlers.
    _exit(ok && all.find("NotoSansCJK") == std::string::npos ? 0 : 1);
}

TEST(Fonts, TheCheckLeavesNoFontMapped) {
    // In this style the child starts the test program afresh and runs just this test. A plain fork
    // would inherit the fonts that earlier tests had mapped.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(checkThenLookAtTheMaps(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rendertest
