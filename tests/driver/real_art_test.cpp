// The game on its real art, through the driver: what the shell and the levels wire can be
// pressed where a player would press it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include "driver/Session.hpp"
#include "game/Game.hpp"
#include "shell/Mainclass.hpp"

namespace {
using namespace stage;

driver::GameRoot theGame(Stage& stage, const platform::Services& services) {
    shell::Game g = game::boot(stage, services);  // the shell with its levels, as every front end has them
    return {g.root, g.runningLevel};
}

// Walks up from the object and puts each name in front of the rest. The topmost object has no
// parent and is left out, so both it and a null pointer give "root". An unnamed object shows its
// place among its siblings: the third child of bgClip becomes "bgClip.#2".
std::string pathOf(const DisplayObject* o) {
    std::string s;
    for (; o && o->parent(); o = o->parent()) {
        std::string n = o->name().empty() ? "#" + std::to_string(o->parent()->childIndex(o)) : o->name();
        s = s.empty() ? n : n + "." + s;
    }
    return s.empty() ? "root" : s;
}

// An object counts as inside itself, and null is inside nothing, so the result of a hit test that
// found nothing can be passed straight in.
bool isInside(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool wired(const DisplayObject& o) {
    return o.hasListener(EventType::Press) || o.hasListener(EventType::Click) || o.hasListener(EventType::Release);
}

// The hit test as it would be if shapes without fill took no pointer at all: what a press
// would reach were there no outlines.
DisplayObject* hitPastOutlines(DisplayObject* o, Point p) {
    // Returning here drops the whole subtree, so children of a hidden or pointer-ignoring clip are
    // never reached.
    if (!o->visible() || o->pointerIgnored()) return nullptr;
    if (auto* g = dynamic_cast<Graphic*>(o)) {
        // Shapes are kept in the graphic's own coordinates, so the stage point is converted before
        // it is compared. Only shapes that paint a fill count; a graphic made of strokes alone
        // lets the point through to whatever lies behind it.
        Point local = g->stageToLocal(p);
        for (const auto& s : g->shapes())
            if (paintsFill(s) && shapeContains(s, local)) return g;
        return nullptr;
    }
    auto* c = dynamic_cast<Clip*>(o);
    if (!c) return o->hitTest(p);
    // A clip with a clipping rectangle shows its children only inside it, so a point outside can't
    // hit them, even where their shapes reach.
    if (c->clipRect() && !c->clipRect()->contains(c->stageToLocal(p))) return nullptr;
    // Later children are drawn on top, so the search runs from the last one back and stops at the
    // first hit. If that child isn't interactive, the clip itself takes the hit, and its parent
    // repeats the same choice one level up.
    for (int i = c->numChildren() - 1; i >= 0; --i)
        if (DisplayObject* hit = hitPastOutlines(c->childAt(i), p)) return hit->interactive() ? hit : c;
    return nullptr;
}

Point middle(const DisplayObject& o) {
    Rect b = o.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

struct Game {
    // The streams are declared before session because session is built with references to them;
    // members are built in this order and destroyed in reverse, so the streams outlive it.
    std::ostringstream out, err;
    driver::Session session;

    Game() : session(options(), theGame, out, err) {}
    static driver::Options options() {
        driver::Options o;
        o.assetDir = ESCAPE_ASSET_DIR;
        o.seed = 1;
        // The fixed seed makes each run deal the same draws, which the recorded walkthroughs need
        // to play out the same way.
        o.seeded = true;
        return o;
    }
    Stage& stage() { return session.stage(); }
    shell::Mainclass& shell() { return *dynamic_cast<shell::Mainclass*>(stage().root()); }

    void run(const std::string& line) {
        auto r = driver::parseLine(1, line);
        ASSERT_TRUE(r.command) << line << ": " << r.error;
        session.run(*r.command);
    }

    // Sends the pointer straight to the stage instead of using a driver command, so whatever lies
    // on top at that point gets the press. The advance of 0 adds no time to the clock.
    void pressMiddle(const DisplayObject& o) {
        Point p = middle(o);
        stage().pointerDown(p);
        stage().pointerUp(p);
        stage().advanceBy(0);
    }

    // Every shown, wired object whose middle a press would reach but for an outline drawn
    // over it, with the object that takes the press instead.
    std::vector<std::string> coveredByOutlines() {
        std::vector<std::string> found;
        Rect screen{0, 0, Stage::kWidth, Stage::kHeight};
        std::function<void(DisplayObject*)> visit = [&](DisplayObject* o) {
            if (!o->visible()) return;
            // An object whose middle lies off the screen is not judged, because a player couldn't
            // press it there; its children are still visited below.
            if (wired(*o) && o->shownOnStage() && screen.contains(middle(*o))) {
                Point mid = middle(*o);
                DisplayObject* hit = stage().hitTest(mid);
                // Two tests must disagree for a report: the real hit test misses the object, while
                // the one that ignores outlines reaches it. A control behind a filled cover is
                // missed by both, so it is not reported; covering it that way is allowed.
                if (!isInside(hit, o) && isInside(hitPastOutlines(stage().root(), mid), o))
                    found.push_back(pathOf(o) + " under " + pathOf(hit));
            }
            if (auto* c = dynamic_cast<Clip*>(o))
                for (int i = 0; i < c->numChildren(); ++i) visit(c->childAt(i));
        };
        if (stage().root()) visit(stage().root());
        return found;
    }
};

// The state is examined after each command, not just at the end of a script, because a control may
// be covered only in one room or for one step.
TEST(RealArt, NoControlOfTheShellOrTheLevelsLiesUnderAnOutline) {
    // The shell's screens, and both levels room by room as their walkthroughs play them.
    std::set<std::string> covered;
    int states = 0;
    for (const char* script : {"shell.txt", "level1.txt", "level2.txt"}) {
        Game g;
        std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/tests/driver/scripts/" + script);
        ASSERT_TRUE(in) << script;
        std::string line;
        while (std::getline(in, line)) {
            auto r = driver::parseLine(1, line);
            // Checks are skipped because other tests judge them and they change nothing on the
            // stage; blank lines and notes give no command.
            if (!r.command || r.command->verb == "expect") continue;
            if (g.session.run(*r.command) == driver::Outcome::Quit) break;
            ++states;
            for (auto& c : g.coveredByOutlines()) covered.insert(std::string(script) + ", after '" + line + "': " + c);
        }
    }
    Game g;
    g.run("wait 3000");
    // These two screens are opened directly, without playing up to them, and each gets 100 ms
    // before it is examined.
    for (const char* screen : {"escapepage", "scorepage"}) {
        g.shell().showScreen(screen);
        g.run("wait 100");
        ++states;
        for (auto& c : g.coveredByOutlines()) covered.insert(std::string(screen) + ": " + c);
    }
    // An empty set proves little if the scripts ended early, so the number of states looked at has
    // its own lower bound.
    EXPECT_GT(states, 300);
    std::string list;
    for (auto& c : covered) list += "\n  " + c;
    EXPECT_TRUE(covered.empty()) << covered.size() << " controls under an outline:" << list;
}

// A more-games panel as drawn: the shell's on the totals screen, and level 1's twin.
struct PanelCase {
    const char* what;
    // Opens the panel in a running game and returns it, or null when it can't be found; both tests
    // assert on that before using it.
    std::function<Clip*(Game&)> open;
};

const PanelCase kPanels[] = {
    {"the totals screen's panel",
     [](Game& g) {
         g.shell().showScreen("scorepage");
         g.run("wait 100");
         return g.shell().clip("gamesPanel_mc");
     }},
    {"level 1's panel",
     [](Game& g) {
         auto panel = std::dynamic_pointer_cast<Clip>(g.stage().build("l1GamesPanel"));
         // The cast gives this return the same type as panel.get() below, which a lambda without a
         // declared return type requires.
         if (!panel) return static_cast<Clip*>(nullptr);
         panel->setPosition(400, 120);
         g.shell().addChild(panel);
         g.run("wait 100");
         return panel.get();
     }},
};

TEST(RealArt, EveryGameOfTheMoreGamesListTakesAPress) {
    for (const auto& c : kPanels) {
        Game g;
        g.run("wait 3000");
        Clip* panel = c.open(g);
        ASSERT_NE(panel, nullptr) << c.what;
        Clip* list = panel->clip("clip_mc");
        ASSERT_NE(list, nullptr) << c.what;
        // Press every card whose middle shows in the window, scrolling up to the end.
        std::set<int> pressed;
        // The loop normally ends when the up arrow hides at the end of the list; the limit of 20
        // keeps an arrow that never hides from running the test forever.
        for (int step = 0; step < 20; ++step) {
            for (int n = 1; n <= 17; ++n) {
                DisplayObject* link = list->child("link" + std::to_string(n));
                ASSERT_NE(link, nullptr) << c.what << " link" << n;
                // A card outside the window, or covered at its middle, is passed over and tried
                // again after the next scroll. One already pressed is not pressed twice.
                if (pressed.count(n) || !isInside(g.stage().hitTest(middle(*link)), link)) continue;
                // Remembering the length lets the search below start after the earlier output, so
                // the "opened" line of a previous card can't count for this one.
                size_t before = g.out.str().size();
                g.pressMiddle(*link);
                EXPECT_NE(g.out.str().find("opened ", before), std::string::npos) << c.what << " link" << n;
                pressed.insert(n);
            }
            DisplayObject* up = panel->child("up_mc");
            if (!up->visible()) break;
            g.pressMiddle(*up);
            g.run("wait 600");
        }
        EXPECT_EQ(pressed.size(), 17u) << c.what;
    }
}

TEST(RealArt, BothEndsOfTheMoreGamesListActOnTheFirstPress) {
    for (const auto& c : kPanels) {
        Game g;
        g.run("wait 3000");
        Clip* panel = c.open(g);
        ASSERT_NE(panel, nullptr) << c.what;
        DisplayObject* list = panel->child("clip_mc");
        DisplayObject* up = panel->child("up_mc");
        DisplayObject* down = panel->child("down_mc");
        ASSERT_TRUE(list && up && down) << c.what;
        double top = list->y();
        // The list starts at its top end, where there is nothing to scroll back to, so the down
        // arrow must be hidden.
        EXPECT_FALSE(down->visible()) << c.what;
        // Every press of a shown arrow moves the list one step, until that arrow hides.
        auto scroll = [&](DisplayObject* arrow, double step) {
            // Presses one arrow until it hides, at most 20 times, and returns how many presses
            // that took. The 600 ms after each press let the list come to rest, so its y can be
            // compared exactly.
            int presses = 0;
            while (arrow->visible() && presses < 20) {
                double y = list->y();
                g.pressMiddle(*arrow);
                g.run("wait 600");
                ++presses;
                EXPECT_EQ(list->y(), y + step) << c.what << ": press " << presses << " of the arrow moved nothing";
            }
            return presses;
        };
        // The up arrow moves the list by -162 and the down arrow by 162. Equal numbers of presses
        // must therefore bring y back to top; a press lost at either end would break the per-press
        // check or the equal counts.
        int ups = scroll(up, -162);
        EXPECT_TRUE(down->visible()) << c.what;
        int downs = scroll(down, 162);
        EXPECT_EQ(downs, ups) << c.what;
        EXPECT_EQ(list->y(), top) << c.what;
        EXPECT_TRUE(up->visible()) << c.what;
    }
}

}  // namespace
