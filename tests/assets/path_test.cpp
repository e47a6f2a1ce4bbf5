#include <gtest/gtest.h>

#include <cmath>

#include "assets/PathData.hpp"

namespace {

using assets::parsePathData;
using stage::PathCmd;
using Op = PathCmd::Op;

std::vector<PathCmd> parse(const std::string& d) {
    std::vector<PathCmd> out;
    std::string err;
    EXPECT_TRUE(parsePathData(d, out, &err)) << d << ": " << err;
    return out;
}

// The commands as text, e.g. "M0,0 L10,0 Z", so expectations read like path data.
std::string spell(const std::vector<PathCmd>& cmds) {
    std::string s;
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", std::abs(v) < 1e-9 ? 0.0 : v);
        return std::string(buf);
    };
    for (auto& c : cmds) {
        if (!s.empty()) s += ' ';
        int n = 0;
        switch (c.op) {
            case Op::Move:
                s += 'M', n = 2;
                break;
            case Op::Line:
                s += 'L', n = 2;
                break;
            case Op::Quad:
                s += 'Q', n = 4;
                break;
            case Op::Cubic:
                s += 'C', n = 6;
                break;
            case Op::Close:
                s += 'Z';
                break;
        }
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + num(c.v[i]);
    }
    return s;
}

TEST(PathData, CommandsAbsoluteRelativeAndImplicitRepeats) {
    struct Case {
        const char* d;
        const char* expected;
    } cases[] = {
        {"M0 0 L10 0 L10 10 Z", "M0,0 L10,0 L10,10 Z"},
        {"m5 5 l10 0 l0 10 z", "M5,5 L15,5 L15,15 Z"},
        // Pairs after a moveto are lines; relative ones stay relative.
        {"M0 0 10 0 10 10", "M0,0 L10,0 L10,10"},
        {"m1 1 2 0 0 2", "M1,1 L3,1 L3,3"},
        {"M0 0 H10 V5 h-4 v-5", "M0,0 L10,0 L10,5 L6,5 L6,0"},
        {"M0 0 C1 2 3 4 5 6 7 8 9 10 11 12", "M0,0 C1,2,3,4,5,6 C7,8,9,10,11,12"},
        {"M10 10 c1 2 3 4 5 6", "M10,10 C11,12,13,14,15,16"},
        // S reflects the last control point; after a non-curve it starts at the current point.
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10,10,10,10,0 C10,-10,20,-10,20,0"},
        {"M0 0 S5 5 10 0", "M0,0 C0,0,5,5,10,0"},
        {"M0 0 Q5 10 10 0 T20 0", "M0,0 Q5,10,10,0 Q15,-10,20,0"},
        {"M0 0 q5 10 10 0 t10 0", "M0,0 Q5,10,10,0 Q15,-10,20,0"},
        // After Z the current point is the subpath's start.
        {"M10 10 l5 0 z l0 5", "M10,10 L15,10 Z L10,15"},
        // Numbers as SVG packs them.
        {"M.5.5L-1-1e1", "M0.5,0.5 L-1,-10"},
        {"M0,0,L+3,4", "M0,0 L3,4"},
        {"M0 0 L1.5.5", "M0,0 L1.5,0.5"},
    };
    for (auto& c : cases) EXPECT_EQ(spell(parse(c.d)), c.expected) << c.d;
}

// Points of the cubic at t.
stage::Point at(stage::Point p0, const PathCmd& c, double t) {
    double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c.v[0] + 3 * u * t * t * c.v[2] + t * t * t * c.v[4],
            u * u * u * p0.y + 3 * u * u * t * c.v[1] + 3 * u * t * t * c.v[3] + t * t * t * c.v[5]};
}

// Every cubic of an arc stays on the circle, and the arc ends exactly where it was sent.
void expectOnCircle(const std::vector<PathCmd>& cmds, stage::Point centre, double r) {
    stage::Point cur{cmds[0].v[0], cmds[0].v[1]};
    for (size_t i = 1; i < cmds.size(); ++i) {
        ASSERT_EQ(cmds[i].op, Op::Cubic);
        for (double t : {0.25, 0.5, 0.75}) {
            auto p = at(cur, cmds[i], t);
            EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), r, r * 0.002) << "segment " << i << " t " << t;
        }
        cur = {cmds[i].v[4], cmds[i].v[5]};
    }
}

TEST(PathData, ArcsBecomeQuarterTurnCubicsOnTheEllipse) {
    // Half circle from (0,0) to (20,0), sweeping clockwise on screen: over the top (y < 0).
    auto half = parse("M0 0 A10 10 0 0 1 20 0");
    ASSERT_EQ(half.size(), 3u);  // two quarter turns
    expectOnCircle(half, {10, 0}, 10);
    EXPECT_NEAR(half[1].v[4], 10, 1e-9);
    EXPECT_NEAR(half[1].v[5], -10, 1e-9);
    EXPECT_EQ(half[2].v[4], 20);
    EXPECT_EQ(half[2].v[5], 0);

    // The other sweep goes under; relative form lands at the same point.
    auto under = parse("M0 0 a10 10 0 0 0 20 0");
    expectOnCircle(under, {10, 0}, 10);
    EXPECT_NEAR(under[1].v[5], 10, 1e-9);

    // From (0,10) to (10,0) clockwise: the short way round (10,10), the long way round (0,0).
    auto large = parse("M0 10 A10 10 0 1 1 10 0");
    ASSERT_EQ(large.size(), 4u);  // three quarter turns
    expectOnCircle(large, {0, 0}, 10);
    auto small = parse("M0 10 A10 10 0 0 1 10 0");
    ASSERT_EQ(small.size(), 2u);
    expectOnCircle(small, {10, 10}, 10);

    // Flags packed without separators.
    EXPECT_EQ(spell(parse("M0 10 A10 10 0 1110 0")), spell(large));

    // Radii too small for the endpoints grow until the arc fits: a half circle.
    auto grown = parse("M0 0 A1 1 0 0 1 20 0");
    expectOnCircle(grown, {10, 0}, 10);

    // A rotated ellipse still ends on its endpoint.
    auto rotated = parse("M0 0 A20 10 30 0 1 30 10");
    EXPECT_NEAR(rotated.back().v[4], 30, 1e-9);
    EXPECT_NEAR(rotated.back().v[5], 10, 1e-9);

    // Zero radius is a straight line; a zero-length arc draws nothing.
    EXPECT_EQ(spell(parse("M0 0 A0 5 0 0 1 10 0")), "M0,0 L10,0");
    EXPECT_EQ(spell(parse("M0 0 A5 5 0 0 1 0 0")), "M0,0");
}

TEST(PathData, MalformedDataSaysWhere) {
    struct Case {
        const char* d;
        const char* error;
    } cases[] = {
        {"L10 10", ""},  // drawing before a moveto starts at the origin, as SVG viewers do
        {"10 10", "path data must start with a command"},
        {"M0 0 L10", "expected a number at offset 8"},
        {"M0 0 X5 5", "unknown path command 'X'"},
        {"M0 0 A5 5 0 2 1 10 10", "expected an arc flag (0 or 1) at offset 12"},
        {"M0 0 Z 5", "unexpected number after Z"},
        {"M0 0 L1 2 3", "expected a number at offset 11"},
        // Numbers that overflow on the way are bad data, not infinity or NaN to draw.
        {"M0 0 L1e400 0", "expected a number at offset 6"},
        {"M1e308 0 l1e308 0", "a coordinate out of range at offset 10"},
        {"M1e308 0 h1e308", "a coordinate out of range at offset 10"},
        {"M0 0 A1 1 0 0 1 1e308 1e308", "a coordinate out of range at offset 6"},
        {"M-1e308 0 A1e308 1e308 0 1 1 1e308 0", "a coordinate out of range at offset 11"},
        {"M0 0 A1e300 1e300 1e300 1 0 1e300 -1e300", ""},
        {"M0 0 c1e308 0 1e308 0 1e308 0 s1e308 0 1e308 0", "a coordinate out of range at offset 31"},
    };
    for (auto& c : cases) {
        std::vector<PathCmd> out;
        std::string err;
        bool ok = parsePathData(c.d, out, &err);
        if (!*c.error) {
            EXPECT_TRUE(ok) << c.d << ": " << err;
            continue;
        }
        EXPECT_FALSE(ok) << c.d;
        EXPECT_EQ(err, c.error) << c.d;
    }
}

}  // namespace
