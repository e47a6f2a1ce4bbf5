// Reading the asset format: every shape kind, paints, children, text fields, defaults.

#include <cmath>

#include "AssetsTest.hpp"

namespace {

using namespace assettest;
using stage::Color;
using stage::Paint;
using stage::Placement;
using stage::Shape;

// Compares the four sides one by one with EXPECT, so a wrong box shows each side that is off and
// the test goes on. A failure is reported with the line in here, not that of the caller.
// EXPECT_DOUBLE_EQ lets the last digits differ, which leaves room for boxes that are worked out
// rather than copied.
void expectBox(const stage::Rect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.w, w);
    EXPECT_DOUBLE_EQ(r.h, h);
}

// The checks below go by position in this list, s[0] for the first shape up to s[9] for the last.
// A new shape belongs at the end, with the count raised; put in the middle it shifts each index
// after it.
TEST(Format, EveryShapeKind) {
    Loaded a(graphicFile(R"([
        {"rect": [1, 2, 30, 40], "fill": "#112233"},
        {"rect": [0, 0, 10, 10], "radius": 3},
        {"roundRect": [0, 0, 50, 20]},
        {"ellipse": [5, 5, 20, 10]},
        {"circle": [50, 50, 10]},
        {"polygon": [0, 0, 10, 0, 5, 8]},
        {"polygon": [[0, 0], [10, 0], [10, 10], [0, 10]]},
        {"path": "M0 0 h10 v10 z", "evenOdd": true},
        {"glyph": "🔑", "box": [0, 0, 64, 64]},
        {"picture": "props/./lamp.svg", "box": [10, 20, 100, 200]}
    ])"));
    // An ASSERT, since the lines below index into what was loaded; going on after a failed load
    // could read past the end of a list. The loader's own errors are printed with the failure.
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    const auto& g = a.symbol("g");
    // The whole shape list becomes one child of "g", not one child for each shape.
    ASSERT_EQ(g.placements.size(), 1u);
    const auto& s = g.placements[0].shapes();
    ASSERT_EQ(s.size(), 10u);

    EXPECT_EQ(s[0].kind, Shape::Kind::Rect);
    expectBox(s[0].box, 1, 2, 30, 40);
    EXPECT_EQ(s[0].fill.kind, Paint::Kind::Solid);
    EXPECT_EQ(s[0].fill.color, Color::rgb(0x112233));
    // A radius makes a rect round.
    EXPECT_EQ(s[1].kind, Shape::Kind::RoundRect);
    EXPECT_EQ(s[1].radius, 3);
    EXPECT_EQ(s[2].kind, Shape::Kind::RoundRect);
    // This roundRect gives no radius, so 8 is the default; the rect above becomes round through
    // its own radius of 3.
    EXPECT_EQ(s[2].radius, 8);
    EXPECT_EQ(s[3].kind, Shape::Kind::Ellipse);
    expectBox(s[3].box, 5, 5, 20, 10);
    // A circle is an ellipse in its bounding box.
    EXPECT_EQ(s[4].kind, Shape::Kind::Ellipse);
    // Centre (50, 50) and radius 10 give the corner 50 - 10 = 40 and the side 2 * 10 = 20.
    expectBox(s[4].box, 40, 40, 20, 20);
    EXPECT_EQ(s[5].kind, Shape::Kind::Polygon);
    // Flat numbers are taken in pairs: 0, 0, 10, 0, 5, 8 makes (0, 0), (10, 0) and (5, 8). The
    // next polygon writes its points as pairs and must end up in the same form.
    ASSERT_EQ(s[5].points.size(), 3u);
    EXPECT_EQ(s[5].points[2].x, 5);
    EXPECT_EQ(s[5].points[2].y, 8);
    ASSERT_EQ(s[6].points.size(), 4u);
    EXPECT_EQ(s[6].points[3].y, 10);
    EXPECT_EQ(s[7].kind, Shape::Kind::Path);
    EXPECT_TRUE(s[7].evenOdd);
    // One entry for each command: M, h, v and z.
    EXPECT_EQ(s[7].path.size(), 4u);
    EXPECT_EQ(s[8].kind, Shape::Kind::Glyph);
    EXPECT_EQ(s[8].glyph, "🔑");
    expectBox(s[8].box, 0, 0, 64, 64);
    // Pictures keep their path in the asset folder, tidied.
    EXPECT_EQ(s[9].kind, Shape::Kind::Picture);
    EXPECT_EQ(s[9].file, "props/lamp.svg");
    expectBox(s[9].box, 10, 20, 100, 200);

    // Defaults: no fill, no stroke, opaque, sharp.
    EXPECT_TRUE(s[1].fill.none());
    EXPECT_FALSE(s[1].hasStroke);
    EXPECT_EQ(s[1].opacity, 1);
    EXPECT_EQ(s[1].blur, 0);
    EXPECT_FALSE(s[7].path.empty());
    EXPECT_FALSE(s[0].evenOdd);
}

// Each row is one way to write a fill, loaded on a rect of 100 by 50. Short forms are filled out:
// "#f80" doubles its digits to ff8800, and a fourth pair is the alpha, so 80 gives 128 / 255.
// Stops written as bare colours spread evenly from 0 to 1, which puts the middle one of three at
// 0.5.
TEST(Format, FillsAndGradients) {
    struct Case {
        const char* fill;
        Paint::Kind kind;
        Color first;  // the solid colour or the first stop
        // For a linear gradient these are the two ends of its line. For a radial one "from" is the
        // centre and "to" the focal point, which falls on the centre when the file names none.
        stage::Point from, to;
        double radius;
        // Compared for gradients alone, like the points and the radius, so the solid and "none"
        // rows leave them empty.
        std::vector<double> offsets;
    } cases[] = {
        {R"("#ff8000")", Paint::Kind::Solid, Color::rgb(0xff8000), {}, {}, 0, {}},
        {R"("#ff800080")", Paint::Kind::Solid, Color::rgb(0xff8000, 128 / 255.0), {}, {}, 0, {}},
        {R"("#f80")", Paint::Kind::Solid, Color::rgb(0xff8800), {}, {}, 0, {}},
        {R"("none")", Paint::Kind::None, Color{}, {}, {}, 0, {}},
        {R"({"linear": [0, 0, 0, 100], "stops": [[0, "#000000"], [0.4, "#808080"], [1, "#ffffff"]]})",
         Paint::Kind::Linear,
         Color::rgb(0),
         {0, 0},
         {0, 100},
         0,
         {0, 0.4, 1}},
        // An angle spans the shape's box [0, 0, 100, 50]: 90 degrees runs top to bottom.
        {R"({"linear": 90, "stops": ["#000000", "#ffffff"]})",
         Paint::Kind::Linear,
         Color::rgb(0),
         {50, 0},
         {50, 50},
         0,
         {0, 1}},
        {R"({"linear": 0, "stops": ["#000000", "#808080", "#ffffff"]})",
         Paint::Kind::Linear,
         Color::rgb(0),
         {0, 25},
         {100, 25},
         0,
         {0, 0.5, 1}},
        {R"({"radial": [20, 30, 40], "focal": [25, 30], "stops": ["#ffcc00", "#ffcc0000"]})",
         Paint::Kind::Radial,
         Color::rgb(0xffcc00),
         {20, 30},
         {25, 30},
         40,
         {0, 1}},
        // Without coordinates a radial gradient sits in the middle of the shape.
        {R"({"radial": true, "stops": ["#ffffff", "#000000"]})",
         Paint::Kind::Radial,
         Color::rgb(0xffffff),
         {50, 25},
         {50, 25},
         50,
         {0, 1}},
    };
    for (auto& c : cases) {
        // All rows share the lines below, so the fill text has to say which one failed.
        SCOPED_TRACE(c.fill);
        Loaded a(graphicFile(std::string(R"([{"rect": [0, 0, 100, 50], "fill": )") + c.fill + "}]"));
        // ASSERT leaves the whole test, not just this round of the loop: after a row that does not
        // load, the later rows are not tried.
        ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
        const Paint& p = a.symbol("g").placements[0].shapes()[0].fill;
        EXPECT_EQ(p.kind, c.kind);
        if (c.kind == Paint::Kind::Solid) {
            EXPECT_EQ(p.color, c.first);
        }
        // Solid and empty fills have no stops or points to compare.
        if (c.kind != Paint::Kind::Linear && c.kind != Paint::Kind::Radial) continue;
        // Must hold before the loop, which indexes the stops by the number of expected offsets.
        ASSERT_EQ(p.stops.size(), c.offsets.size());
        for (size_t i = 0; i < c.offsets.size(); ++i) EXPECT_DOUBLE_EQ(p.stops[i].offset, c.offsets[i]);
        EXPECT_EQ(p.stops[0].color, c.first);
        // A fixed tolerance, because several expected values are 0 and EXPECT_DOUBLE_EQ allows
        // next to nothing around 0: an end worked out from an angle as 6e-17 would fail there.
        EXPECT_NEAR(p.from.x, c.from.x, 1e-9);
        EXPECT_NEAR(p.from.y, c.from.y, 1e-9);
        EXPECT_NEAR(p.to.x, c.to.x, 1e-9);
        EXPECT_NEAR(p.to.y, c.to.y, 1e-9);
        EXPECT_DOUBLE_EQ(p.radius, c.radius);
    }
}

// A stroke is either a bare colour or an object with its own keys. Both forms fill the same
// fields, and what is left out falls back to a default.
TEST(Format, StrokesOpacityAndBlur) {
    Loaded a(graphicFile(R"([
        {"ellipse": [0, 0, 10, 10], "stroke": "#ff0000"},
        {"rect": [0, 0, 10, 10], "stroke": {"color": "#00ff00", "width": 3, "join": "miter", "cap": "square"},
         "opacity": 0.5, "blur": 4},
        {"rect": [0, 0, 10, 10], "stroke": {"width": 2}}
    ])"));
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    const auto& s = a.symbol("g").placements[0].shapes();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].hasStroke);
    EXPECT_EQ(s[0].stroke.paint.color, Color::rgb(0xff0000));
    // The bare colour "#ff0000" says nothing of width or join, so these two are the defaults: 1
    // wide with round joins.
    EXPECT_EQ(s[0].stroke.width, 1);
    EXPECT_EQ(s[0].stroke.join, stage::Stroke::Join::Round);
    EXPECT_EQ(s[1].stroke.paint.color, Color::rgb(0x00ff00));
    EXPECT_EQ(s[1].stroke.width, 3);
    EXPECT_EQ(s[1].stroke.join, stage::Stroke::Join::Miter);
    EXPECT_EQ(s[1].stroke.cap, stage::Stroke::Cap::Square);
    EXPECT_EQ(s[1].opacity, 0.5);
    EXPECT_EQ(s[1].blur, 4);
    // A stroke without a colour is black.
    EXPECT_EQ(s[2].stroke.paint.color, Color::rgb(0x000000));
}

// One symbol of four frames carries children that between them use each way of writing a span, a
// scale and a glow. The labels put "off" on frame 1 and "on" on frame 3, and the spans below are
// worked out from them.
TEST(Format, SymbolTimelineAndChildren) {
    Loaded a(R"({
      // Comments are welcome in asset files.
      "symbols": [
        {"name": "dial", "class": "Dial", "frames": 4, "labels": {"off": 1, "on": 3}, "rest": true,
         "clip": [0, 0, 200, 100], "_note": "skipped",
         "children": [
           {"symbol": "knob", "name": "k1"},
           {"symbol": "knob", "name": "k2", "span": [2, "on"], "x": 10, "y": -5, "scale": 2, "rotation": 45,
            "visible": false, "alpha": 0.25, "ignorePointer": true,
            "glow": {"color": "#ffcc00", "blur": 10, "strength": 3}},
           {"symbol": "knob", "name": "k3", "span": "on", "scale": 2, "scaleY": 0.5,
            "glow": [{"alpha": 0.5}, {"blurX": 2, "blurY": 4, "quality": 2}]},
           {"shapes": [{"rect": [0, 0, 1, 1]}], "span": 4}
         ]},
        {"name": "knob"}
      ]})");
    // This also covers the comment line and the "_note" key in the text: neither may count as a
    // problem.
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    const auto& d = a.symbol("dial");
    EXPECT_EQ(d.className, "Dial");
    EXPECT_EQ(d.frames, 4);
    EXPECT_EQ(d.frameOfLabel("on"), 3);
    EXPECT_EQ(d.frameOfLabel("off"), 1);
    EXPECT_TRUE(d.restOnFrame1);
    // The clip is optional, so it has to be there before the next line dereferences it.
    ASSERT_TRUE(d.clipRect.has_value());
    expectBox(*d.clipRect, 0, 0, 200, 100);
    // Compares addresses: the lookup by class must lead to the very definition that the lookup by
    // name gave, not to an equal one.
    EXPECT_EQ(a.lib.findClassSymbol("Dial"), &d);

    ASSERT_EQ(d.placements.size(), 4u);
    const Placement& k1 = d.placements[0];
    EXPECT_EQ(k1.kind, Placement::Kind::Instance);
    EXPECT_EQ(k1.symbol, "knob");
    // Without a span a child stands on every frame.
    EXPECT_EQ(k1.first, 1);
    EXPECT_EQ(k1.last, 4);
    EXPECT_EQ(k1.transform, stage::Transform{});
    EXPECT_TRUE(k1.visible);
    EXPECT_EQ(k1.alpha, 1);
    EXPECT_FALSE(k1.pointerIgnored);
    EXPECT_TRUE(k1.filters.empty());

    const Placement& k2 = d.placements[1];
    // A span may mix numbers and labels: [2, "on"] runs from frame 2 to frame 3, both included.
    EXPECT_EQ(k2.first, 2);
    EXPECT_EQ(k2.last, 3);
    // The values are x, y, scaleX, scaleY and rotation, and the single "scale": 2 sets both
    // scales. The extra parentheses are needed, since the macro would otherwise split its
    // arguments at the commas in the braces.
    EXPECT_EQ(k2.transform, (stage::Transform{10, -5, 2, 2, 45}));
    EXPECT_FALSE(k2.visible);
    EXPECT_EQ(k2.alpha, 0.25);
    EXPECT_TRUE(k2.pointerIgnored);
    ASSERT_EQ(k2.filters.size(), 1u);
    EXPECT_EQ(k2.filters[0].color, Color::rgb(0xffcc00));
    // One "blur" sets both directions; the second glow of k3 sets them apart with blurX and blurY.
    EXPECT_EQ(k2.filters[0].blurX, 10);
    EXPECT_EQ(k2.filters[0].blurY, 10);
    EXPECT_EQ(k2.filters[0].strength, 3);
    EXPECT_EQ(k2.filters[0].alpha, 1);

    const Placement& k3 = d.placements[2];
    // A span that is a single label or number covers just that frame, so first and last are both
    // 3.
    EXPECT_EQ(k3.first, 3);
    EXPECT_EQ(k3.last, 3);
    EXPECT_EQ(k3.transform.scaleX, 2);
    // The more exact key wins: "scale": 2 gives both scales and "scaleY": 0.5 then replaces the
    // second.
    EXPECT_EQ(k3.transform.scaleY, 0.5);
    ASSERT_EQ(k3.filters.size(), 2u);
    EXPECT_EQ(k3.filters[0].alpha, 0.5);
    // Compared with a fresh GlowFilter instead of a number, so the default can change without
    // touching this test.
    EXPECT_EQ(k3.filters[0].blurX, stage::GlowFilter{}.blurX);
    EXPECT_EQ(k3.filters[1].blurX, 2);
    EXPECT_EQ(k3.filters[1].blurY, 4);
    EXPECT_EQ(k3.filters[1].quality, 2);

    // A child with "shapes" becomes a graphic, while one with "symbol" becomes an instance. It may
    // go without a name, which then stays empty.
    EXPECT_EQ(d.placements[3].kind, Placement::Kind::Graphic);
    EXPECT_EQ(d.placements[3].first, 4);
    EXPECT_EQ(d.placements[3].name, "");

    // A symbol says little and gets the rest by default.
    const auto& knob = a.symbol("knob");
    EXPECT_EQ(knob.frames, 1);
    EXPECT_TRUE(knob.labels.empty());
    EXPECT_FALSE(knob.restOnFrame1);
    EXPECT_FALSE(knob.clipRect.has_value());
    EXPECT_EQ(knob.className, "");
}

// Several symbols may share one behaviour; it is never built by name, so it stays out of the
// class lookup, and a symbol links a class or a behaviour, not both.
TEST(Format, ABehaviourServesSeveralSymbolsButIsNoClassToBuild) {
    Loaded a(R"({"symbols": [{"name": "p", "behaviour": "twin"}, {"name": "q", "behaviour": "twin"},
                             {"name": "r", "class": "twin2"}]})");
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    EXPECT_EQ(a.symbol("p").className, "twin");
    EXPECT_EQ(a.symbol("q").className, "twin");
    // className holds "twin" for p and q all the same, so className alone does not tell whether a
    // symbol can be found as a class.
    EXPECT_EQ(a.lib.findClassSymbol("twin"), nullptr);
    EXPECT_EQ(a.lib.findClassSymbol("twin2"), &a.symbol("r"));

    Loaded both(R"({"symbols": [{"name": "p", "class": "a", "behaviour": "b"}]})");
    // Exactly one error, and an ASSERT because the next line reads the first entry.
    ASSERT_EQ(both.lib.errors().size(), 1u);
    EXPECT_NE(both.lib.errors()[0].message.find("either a \"class\" or a \"behaviour\""), std::string::npos);
}

TEST(Format, TextFields) {
    Loaded a(R"({"symbols": [{"name": "t", "children": [
        {"name": "plain", "text": "Hello", "box": [0, 0, 200, 40]},
        {"name": "styled", "text": "Wörter", "box": [10, 10, 300, 60], "font": "Noto Serif", "size": 30,
         "color": "#ffcc00", "bold": true, "italic": true, "align": "left", "wrap": false, "outline": "#000000"},
        {"name": "shared", "text": "", "box": [0, 0, 10, 10],
         "style": {"size": 12, "color": "#101010", "align": "right", "outline": {"color": "#ffffff", "width": 3}},
         "size": 14}
    ]}]})");
    ASSERT_TRUE(a.clean()) << listed(a.lib.errors());
    const auto& p = a.symbol("t").placements;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].kind, Placement::Kind::Text);
    EXPECT_EQ(p[0].text, "Hello");
    expectBox(p[0].textBox, 0, 0, 200, 40);
    // The plain field is held against a default TextStyle, so the test states that nothing was
    // changed, not what the defaults are.
    const stage::TextStyle defaults;
    EXPECT_EQ(p[0].textStyle.font, defaults.font);
    EXPECT_EQ(p[0].textStyle.size, defaults.size);
    EXPECT_EQ(p[0].textStyle.align, defaults.align);
    EXPECT_EQ(p[0].textStyle.hasOutline, false);

    const auto& st = p[1].textStyle;
    EXPECT_EQ(p[1].text, "Wörter");
    EXPECT_EQ(st.font, "Noto Serif");
    EXPECT_EQ(st.size, 30);
    EXPECT_EQ(st.color, Color::rgb(0xffcc00));
    EXPECT_TRUE(st.bold);
    EXPECT_TRUE(st.italic);
    EXPECT_EQ(st.align, stage::TextStyle::Align::Left);
    EXPECT_FALSE(st.wrap);
    EXPECT_TRUE(st.hasOutline);
    EXPECT_EQ(st.outline, Color::rgb(0x000000));
    // An outline written as a bare colour gets the width 2; the object form in the third field
    // brings its own 3.
    EXPECT_EQ(st.outlineWidth, 2);

    // A key next to the text wins over the same key in "style".
    const auto& sh = p[2].textStyle;
    // "style" says 12 and the field itself says 14. The colour, the alignment and the outline are
    // given in "style" alone and still come through.
    EXPECT_EQ(sh.size, 14);
    EXPECT_EQ(sh.color, Color::rgb(0x101010));
    EXPECT_EQ(sh.align, stage::TextStyle::Align::Right);
    EXPECT_EQ(sh.outline, Color::rgb(0xffffff));
    EXPECT_EQ(sh.outlineWidth, 3);
}

// Loads a real folder from disk, where the other tests of this suite hand the loader a text.
TEST(Format, FolderLoadsEveryJsonFileInNameOrder) {
    assets::Library lib;
    // ASSET_FIXTURES is a macro for a string literal, so the compiler joins it with "/good" into
    // one path.
    EXPECT_TRUE(lib.loadFolder(ASSET_FIXTURES "/good")) << listed(lib.errors());
    std::vector<std::string> names;
    for (auto& f : lib.files()) names.push_back(std::filesystem::path(f).filename().string());
    // The order is part of the check, not just the set of names.
    EXPECT_EQ(names, (std::vector<std::string>{"props.json", "room.json"}));
    // Pictures are found next to the file that draws them.
    const auto* e = lib.entry("room");
    ASSERT_NE(e, nullptr);
    // The folder is kept as it was passed to loadFolder, with no file name or closing slash.
    EXPECT_EQ(e->origin.dir, ASSET_FIXTURES "/good");
}

}  // namespace
