// Frames of the game composited from rasters equal the direct drawing of the same state,
// over every level's walkthrough and the tour of the shell, whichever way the state was
// reached: frame by frame with every frame drawn, or in long waits.
#include <gtest/gtest.h>
#include <cairo.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/Script.hpp"
#include "driver/Session.hpp"
#include "GameScript.hpp"
#include "render/Paint.hpp"
#include "render/Reference.hpp"
#include "render/Renderer.hpp"
#include "game/Game.hpp"

namespace {

// The tolerance: a channel may differ from the reference by up to kTolerance levels (out
// of 255) anywhere, and by up to kWorst on at most one pixel in kRarePixels. Rasters are
// kept at their place between pixels to 1/64, a raster laid over what is below rounds
// once more than drawing there directly does, antialiased edges of soft shadows under a
// clip differ by up to 41 levels in a few hundred pixels, and the edges of a picture in
// level 2's zoomed views by up to 86 in about a thousand.
constexpr int kTolerance = 16;
constexpr int kWorst = 96;
constexpr int kRarePixels = 600;

// In motion: the shake's steps are 6 frames long and the bounce ends within 48, so every
// 6th frame from the 3rd sees it shaken and still in turn, and the bounce on its way.
constexpr int kMotionFrames = 48;
constexpr int kMotionStep = 6;

using shots::readScript;
using shots::theGame;

struct Difference {
    int worst = 0;
    int off = 0;  // pixels with a channel past the tolerance
    stage::Rect where;  // round them
};

Difference compare(cairo_surface_t* a, cairo_surface_t* b) {
    Difference d;
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const uint32_t*>(pa + static_cast<ptrdiff_t>(y) * sa);
        auto* rb = reinterpret_cast<const uint32_t*>(pb + static_cast<ptrdiff_t>(y) * sb);
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff)));
            d.worst = std::max(d.worst, worst);
            if (worst > kTolerance) {
                ++d.off;
                d.where = d.where.united({double(x), double(y), 1, 1});
            }
        }
    }
    return d;
}

// The game played from a script, with a renderer of its own drawing it.
struct Play {
    std::ostringstream out, err;
    driver::Session session;
    render::Renderer renderer{ESCAPE_ASSET_DIR};
    render::Painter painter{ESCAPE_ASSET_DIR};

    static driver::Options options() {
        driver::Options o;
        o.seed = 1;
        o.seeded = true;
        o.assetDir = ESCAPE_ASSET_DIR;
        return o;
    }
    Play() : session(options(), theGame, out, err) {}

    // Every frame of a wait drawn, the idle time's work after each, as the app does. The
    // frames are those the stage's clock gives the wait, not its length rounded to frames:
    // a script timed against a level's ticks (level 5's bow game) sees the frames it counts,
    // and a level's counted seconds and score come out as in one long wait.
    // With `inMotion`, every kMotionStep-th frame of the first kMotionFrames is checked too.
    void playFrames(const driver::Command& c, bool inMotion = false) {
        double ms = 0;
        driver::parseNumber(c.args[0], &ms);
        stage::Stage& st = session.stage();
        const double end = st.now() + ms;
        for (int n = 1; double(st.frameCount() + 1) * 1000 / stage::Stage::kFrameRate <= end; ++n) {
            st.advanceFrames(1);
            renderer.draw(st);
            renderer.prepare(st, 4);
            if (inMotion && n <= kMotionFrames && n % kMotionStep == kMotionStep / 2)
                check(std::to_string(c.line) + ": " + c.text + ", frame " + std::to_string(n));
        }
        st.advanceTo(end);  // the timers due before the wait ends
    }

    // The exact frame against the reference; a failure names the command it followed.
    void check(const std::string& after) {
        stage::Stage& st = session.stage();
        renderer.drawExact(st);
        render::SurfacePtr ref = render::drawReference(st, painter);
        Difference d = compare(renderer.surface(), ref.get());
        EXPECT_LE(d.worst, kWorst) << "after " << after;
        EXPECT_LE(d.off, 1280 * 800 / kRarePixels) << "after " << after << ": worst channel " << d.worst << " in " << d.where.x << "," << d.where.y
                            << " " << d.where.w << "x" << d.where.h;
        if (d.off > 0 && std::getenv("ESCAPE_SHOT_DIFF")) {
            std::string base = std::getenv("ESCAPE_SHOT_DIFF") + after.substr(0, after.find(':'));
            renderer.writePng(base + "-frame.png");
            cairo_surface_write_to_png(ref.get(), (base + "-ref.png").c_str());
        }
    }
};

// A press on one of a room's zones: the camera moves to it in the wait that follows.
bool zonePressed(const driver::Command& c) {
    const std::string zone = "bgClip.hit";
    return c.verb == "press" && c.args[0].compare(0, zone.size(), zone) == 0 &&
           c.args[0].find_first_not_of("0123456789", zone.size()) == std::string::npos;
}

// Checked after every wait (the screen has come to rest or is on its way), after every
// pointer move (the aim follows it) and at the end; frame by frame and `inMotion`, also
// along the camera's way to a zone (level 4's shake and bounce).
void playChecked(const std::string& script, bool frameByFrame, bool inMotion = false) {
    Play p;
    bool zoomed = false;
    for (const auto& c : readScript(script)) {
        if (frameByFrame && c.verb == "wait") {
            p.playFrames(c, inMotion && zoomed);
        } else {
            driver::Outcome o = p.session.run(c);
            if (o == driver::Outcome::Quit) break;
            EXPECT_NE(o, driver::Outcome::Failed) << c.text << "\n" << p.out.str();
            if (frameByFrame) p.renderer.draw(p.session.stage());
        }
        if (c.verb == "wait" || c.verb == "bench" || c.verb == "move") p.check(std::to_string(c.line) + ": " + c.text);
        if (c.verb != "expect") zoomed = zonePressed(c);
    }
    p.check("the end");
}

const std::string kScripts = ESCAPE_SOURCE_DIR "/tests/driver/scripts/";

TEST(Shots, Level1FrameByFrame) { playChecked(kScripts + "level1.txt", true); }
TEST(Shots, Level1InLongWaits) { playChecked(kScripts + "level1.txt", false); }
TEST(Shots, Level2FrameByFrame) { playChecked(kScripts + "level2.txt", true); }
TEST(Shots, Level2InLongWaits) { playChecked(kScripts + "level2.txt", false); }
TEST(Shots, Level3FrameByFrame) { playChecked(kScripts + "level3.txt", true); }
TEST(Shots, Level3InLongWaits) { playChecked(kScripts + "level3.txt", false); }
TEST(Shots, Level4FrameByFrame) { playChecked(kScripts + "level4.txt", true, true); }
TEST(Shots, Level4InLongWaits) { playChecked(kScripts + "level4.txt", false); }
TEST(Shots, Level5FrameByFrame) { playChecked(kScripts + "level5.txt", true); }
TEST(Shots, Level5InLongWaits) { playChecked(kScripts + "level5.txt", false); }
TEST(Shots, ShellTour) { playChecked(ESCAPE_SOURCE_DIR "/bench/shell-tour.txt", false); }

// Level 1's rooms entered a frame or two apart, as the bench plays them, every frame drawn
// as a player sees it (spares standing in for rasters not made yet): shot along the way and
// at the end, each equals the reference, and a renderer that never drew before shows the
// same.
TEST(Shots, Level1RoomsEnteredFrameByFrameThenShot) {
    Play p;
    stage::Stage& st = p.session.stage();
    int entries = 0;
    for (const auto& c : readScript(ESCAPE_SOURCE_DIR "/bench/level1-walkthrough.txt")) {
        if (c.verb != "bench") {
            if (p.session.run(c) == driver::Outcome::Quit) break;
            continue;
        }
        double n = 0;
        driver::parseNumber(c.args[0], &n);
        for (int i = 0; i < n; ++i) {
            st.advanceFrames(1);
            p.renderer.draw(st);
            p.renderer.prepare(st, 4);
        }
        if (n == 1 && ++entries % 12 == 0) p.check(std::to_string(c.line) + ": " + c.text);
    }
    p.check("the end");
    render::Renderer fresh(ESCAPE_ASSET_DIR);
    fresh.drawExact(st);
    EXPECT_EQ(compare(fresh.surface(), p.renderer.surface()).worst, 0) << "the same rasters, whatever came before";
}

// Level 2's overview after a zoom in and out, shot after a history of many frames drawn
// and shot again by a renderer that never drew before: the same picture, the reference's.
TEST(Shots, SameStateAfterAnotherHistory) {
    Play p;
    auto all = readScript(kScripts + "level2.txt");
    std::vector<driver::Command> toOverview;
    int backs = 0;
    for (const auto& c : all) {
        toOverview.push_back(c);
        if (c.verb == "press" && c.args[0] == "bgClip.back_btn" && ++backs == 2) break;
    }
    for (const auto& c : toOverview) {
        if (c.verb == "wait") {
            p.playFrames(c);
            p.renderer.drawExact(p.session.stage());
        } else {
            p.session.run(c);
        }
    }
    driver::Command rest{0, "wait 3000", "wait", {"3000"}};
    p.session.run(rest);
    p.check("a zoom out and a long wait");
    render::Renderer fresh(ESCAPE_ASSET_DIR);
    fresh.drawExact(p.session.stage());
    Difference d = compare(fresh.surface(), p.renderer.surface());
    EXPECT_EQ(d.worst, 0) << "the same rasters, whatever came before";
}

}  // namespace
