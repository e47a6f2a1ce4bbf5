/*
 * Runs the real shell against recording fakes and plain square art. The constructor fills the
 * symbol table, start boots the shell with that table and the fakes, and toTitle goes on to the
 * title screen. From there a test presses objects found by their path from the shell, moves the
 * stage's time on, and reads the outcome from the object tree or from effects, the one list in
 * which the fakes' lines gather in the order they happen. Lookups and presses need start to have
 * run, since it sets shell.
 */
#pragma once

// The shell on a stage of its own, with plain stand-in art: the same names, frames and
// spans as the drawn assets, so the shell's rules can be tested apart from its looks.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Found.hpp"
#include "Press.hpp"
#include "game/Game.hpp"
#include "platform/Fakes.hpp"
#include "platform/Random.hpp"
#include "platform/Settings.hpp"
#include "shell/Boot.hpp"
#include "shell/Mainclass.hpp"
#include "shell/text/Labels.hpp"
#include "stage/SymbolTable.hpp"

namespace shelltest {

using namespace stage;

// Both frames default to 1, so a field on a later screen needs its span given, as totaltime_mc has
// with 7, 7.
inline Placement textField(std::string name, Rect box, int first = 1, int last = 1) {
    return textPlacement(std::move(name), "", box, first, last);
}

// Changes its own copy, and there only x, y and visibility; the rest of the transform stays.
// Visibility is set on each call, so a placement hidden earlier turns visible again unless false
// is passed.
inline Placement at(Placement p, double x, double y, bool visible = true) {
    p.transform.x = x;
    p.transform.y = y;
    p.visible = visible;
    return p;
}

// A level that starts its timer 10 ms after it is built, as a real level's start does.
class TestLevel : public Clip {
public:
    explicit TestLevel(int n) : n_(n) {}
    void constructed() override {
        // The shell is looked up when the delay ends, not when the level is built. A level that
        // stands outside a shell finds none and starts no timer.
        setTimeout(10, [this] {
            if (auto* s = shell::Mainclass::of(*this)) s->levelStartsTimer(n_);
        });
    }
    int n_;
};

struct ShellTest : ::testing::Test {
    // Declared ahead of the sink and the fakes that report through it: members are built in this
    // order and destroyed in reverse, so the list outlives its writers.
    std::vector<std::string> effects;
    platform::LineSink sink = [this](const std::string& l) { effects.push_back(l); };
    platform::MemoryStore store;
    platform::FakeMusic music{sink};
    platform::FakeBrowser browser{sink};
    platform::FakeAdverts adverts{sink};
    platform::FakeDevice device{sink};
    platform::SeededRandom random{3};
    platform::Settings settings = platform::placeholderSettings();
    Stage stage;
    SymbolTable symbols;
    // Null until start has run. It points at the root object, which the stage is given to hold,
    // and owns nothing. Though the member shares the namespace's name, shell::boot still means the
    // namespace, as a name before :: is looked up among namespaces and types only.
    shell::Mainclass* shell = nullptr;
    // What the levels registered by a test reach the shell through.
    std::shared_ptr<engine::Services> levelServices;

    // The shell's symbols are in the table before a derived constructor runs, so a level fixture
    // can build on them and add its own before start.
    ShellTest() { defineSymbols(); }

    // Hands out the addresses of the fixture's members, so repeated calls give the same fakes, and
    // a test can inspect or prepare them directly while the shell uses them.
    platform::Services services() {
        platform::Services s;
        s.store = &store;
        s.music = &music;
        s.browser = &browser;
        s.adverts = &adverts;
        s.device = &device;
        s.random = &random;
        s.settings = &settings;
        return s;
    }

    // Builds the shell; the store may be filled first.
    void start() {
        // The table goes in first, since boot gets only the stage and the services to work with.
        stage.setSymbols(&symbols);
        auto game = shell::boot(stage, services());
        // Each factory captures n by value and so keeps its own number after the loop has moved
        // on.
        for (int n = 1; n <= 3; ++n)
            stage.registerClass("level" + std::to_string(n), [n] { return std::make_shared<TestLevel>(n); }, true);
        shell = dynamic_cast<shell::Mainclass*>(game.root.get());
        // A level fixture needs this to register its real level, so such a registration can only
        // follow start.
        levelServices = game::servicesOf(game);
        stage.setRoot(game.root);
        // The fake adverts are stepped by the stage's frames, so they move on only while a test
        // advances the stage.
        stage.addFrameCallback(HandlerKey::named(this, "ads"), [this] { adverts.onFrame(); });
    }

    // 3000 ms takes the shell to frame 3, labelled playPage. ASSERT_EQ needs a void method, and a
    // failure returns from this one alone: the caller carries on.
    void toTitle() {
        start();
        stage.advanceBy(3000);
        ASSERT_EQ(shell->currentLabel(), "playPage");
    }

    gametest::Found<DisplayObject> obj(const std::string& path) { return gametest::found(shell->find(path), path); }

    // A press (and release, for a click) in the middle of the object, through hit testing.
    void press(const std::string& path) {
        pressMiddle(*obj(path));
    }

    // The qualified name is needed, because inside the class a plain pressMiddle finds this
    // one-argument member and hides the free function.
    void pressMiddle(const DisplayObject& o) { gametest::pressMiddle(stage, o); }

    // An object that is no text field yields a text with its path, so a failed comparison shows
    // which lookup was wrong.
    std::string text(const std::string& path) {
        auto* t = dynamic_cast<TextField*>(obj(path).ptr());
        return t ? t->text() : "<no field " + path + ">";
    }

    // Compares whole lines; an effect that carries further text after the given words is not
    // counted.
    int count(const std::string& line) const {
        int n = 0;
        for (auto& e : effects) n += e == line;
        return n;
    }
    // Interstitial adverts asked for or shown so far.
    int interstitials() const {
        // Requests are matched by how the line begins, whatever follows, and showings by the whole
        // line. An advert that is requested and then shown therefore adds 2.
        int n = 0;
        for (auto& e : effects) n += e.rfind("advert interstitial requested", 0) == 0 || e == "advert interstitial shown";
        return n;
    }

    void defineSymbols() {
        // The plate's last frame has to match the frame count of its symbol, or the later frames
        // would have no plate.
        auto plate = [](double w, double h, int last = 1) { return box("", {0, 0, w, h}, Color::rgb(0x6b4429), 1, last); };
        // Every label kind as a plate with its field.
        for (const auto& kind : shell::labelKinds()) {
            // A kind with a second key gets a second frame, and plate and field span both, so the
            // field is still there after the label changes frame.
            int frames = kind.key2 ? 2 : 1;
            symbols.define(kind.className, frames, {plate(160, 50, frames), textField("txt", {0, 0, 160, 50}, 1, frames)},
                kind.className);
        }
        symbols.define("cover", 1, {box("", {0, 0, 1280, 800}, Color::rgb(0x000000, 0.5))});
        symbols.define("button", 1, {plate(60, 60)});
        symbols.define("empty", 1, {});
        // The languages are counted from 1, and the label of language n names frame n of the
        // flags. The 22 frames have to cover kLanguageCount.
        std::vector<std::pair<std::string, int>> flagLabels;
        for (int n = 1; n <= shell::kLanguageCount; ++n) flagLabels.push_back({shell::languages()[n].flagLabel, n});
        symbols.define("flags", 22, {box("", {0, 0, 40, 30}, Color::rgb(0xffffff), 1, 22)}).labels = flagLabels;
        symbols.define("combobox", 1, {plate(280, 60), textField("txt", {0, 0, 200, 60}), at(instance("flags", "flag"), 220, 15)});
        symbols.define("langEntry", 1, {plate(240, 50), textField("txt", {0, 0, 180, 50}), at(instance("flags", "flag"), 190, 10)});
        std::vector<Placement> entries;
        // Whole-number division makes two columns of 11: lb11 is at 0, 500 and lb12 at 240, 0. The
        // columns are 550 high, so the box placed at y 162 ends at 712, just where the combobox
        // begins.
        for (int n = 1; n <= 22; ++n)
            entries.push_back(at(instance("langEntry", "lb" + std::to_string(n)), (n - 1) / 11 * 240, (n - 1) % 11 * 50));
        symbols.define("langbox", 1, entries);

        std::vector<Placement> buttons;
        for (int n = 1; n <= 9; ++n) {
            std::vector<Placement> kids{plate(200, 200, 2), instance("Level" + std::to_string(n) + "Label", "level", 1, 2)};
            // Levels 8 and 9 carry an extra label over the lower half of the plate, on both frames
            // like the rest.
            if (n >= 8) kids.push_back(at(instance("ComingSoonLabel", "comi", 1, 2), 0, 100));
            symbols.define("levl" + std::to_string(n), 2, kids);
            // Two buttons make a page, and page is a whole number from the division. Page 1 lies
            // 1060 further right and each later one another 1000: level 1 is at 300, level 2 at
            // 700, level 3 at 1360 and level 9 at 4360.
            double page = (n - 1) / 2, x = 300 + (n - 1) % 2 * 400 + (page == 0 ? 0 : 1060 + 1000 * (page - 1));
            buttons.push_back(at(instance("levl" + std::to_string(n), "levl" + std::to_string(n)), x, 300));
        }
        symbols.define("comlevel", 1, buttons);
        symbols.define("coml", 1, {at(instance("comlevel", "comlevel"), 60, -24.9)});

        symbols.define("optionsPanel", 1,
            {box("", {-250, -280, 500, 560}, Color::rgb(0xf2e4c4)), at(instance("button", "closeOp"), 180, -270),
             at(instance("MenuLabel", "menuBtn"), -80, -200), at(instance("SoundLabel", "sound"), -80, -120),
             at(instance("WalkthroughLabel", "walk_mc"), -80, -40), at(instance("LevelSelectButtonLabel", "levelSelectBtn"), -80, 40)});
        symbols.define("exitDialog", 1,
            {box("", {-280, -160, 560, 320}, Color::rgb(0xf2e4c4)), at(instance("QuestionLabel", "aru"), -80, -120),
             at(instance("YesLabel", "yes_btn"), -200, 40), at(instance("NoLabel", "no_btn"), 40, 40)});
        std::vector<Placement> links;
        // The links are 162 apart around the clip's own point: link1 at -1134, link8 at 0. The
        // games panel places the clip at y 1134, which brings link1 to 0 and link17 to 2592.
        for (int n = 1; n <= 17; ++n) links.push_back(at(instance("button", "link" + std::to_string(n)), 0, (n - 1) * 162 - 1134));
        symbols.define("clip_mc", 1, links);
        SymbolDef& panel = symbols.define("gamesPanel", 1,
                               {at(instance("clip_mc", "clip_mc"), 20, 1134), at(instance("button", "up_mc"), 150, 500),
                                at(instance("button", "down_mc"), 150, -70), at(instance("button", "close_mc"), 300, -70)},
                               "GamesPanel");
        // The window runs from y -100 to 600, so of the links only the first four, at 0 to 486,
        // lie in it at the start; the fifth would begin at 648.
        panel.clipRect = Rect{-100, -100, 500, 700};
        symbols.define("preloader", 1, {}, "PreloaderClass");

        // Each screen is one frame, and a child's span says on which screens it exists. A name may
        // return, as stopPanel does on frames 1, 3 and 5, because the spans never meet. The
        // options panel ends at y -260.15, above the stage, and gamesClose_mc waits hidden below
        // it on all seven frames.
        auto& main = symbols.define("Mainclass", 7,
                         {
                             instance("preloader", "preloader", 1, 1),
                             at(instance("cover", "stopPanel", 1, 1), 0, 0),
                             at(instance("PlayLabel", "play_btn", 3, 3), 560, 400),
                             at(instance("MoreGamesLabel", "more_btn", 3, 3), 560, 480),
                             at(instance("combobox", "combobox", 3, 3), 30, 712),
                             at(instance("langbox", "langbox", 3, 3), 30, 162),
                             at(instance("cover", "stopPanel", 3, 3), 0, 0),
                             at(instance("LevelSelectTitle", "lve", 4, 4), 560, 40),
                             instance("coml", "coml", 4, 4),
                             at(instance("button", "nextlevel", 4, 4), 20, 380),
                             at(instance("button", "prevlevel", 4, 4), 1200, 380),
                             instance("empty", "cont_mc", 5, 5),
                             at(instance("OptionLabel", "options", 5, 5), 1110, 12),
                             at(instance("button", "ophide", 5, 5), 1110, 12, false),
                             at(instance("cover", "stopPanel", 5, 5), 0, 0),
                             at(instance("optionsPanel", "optionsPanel", 5, 5), 560, -540.15),
                             at(instance("CongratulationLabel", "well", 6, 6), 560, 100),
                             at(instance("NextLabel", "nextbtnn", 6, 6), 700, 600),
                             at(instance("RateLabel", "rate_mc", 6, 6), 400, 600),
                             at(instance("OverallTimeLabel", "overall", 7, 7), 100, 100),
                             textField("totaltime_mc", {300, 100, 200, 50}, 7, 7),
                             at(instance("GameScoreLabel", "gamesc", 7, 7), 100, 200),
                             textField("totalscore_mc", {300, 200, 200, 50}, 7, 7),
                             at(instance("BackLabel", "backbtnn", 7, 7), 100, 600),
                             at(instance("NewLevelLabel", "newlevel_mc", 7, 7), 100, 400),
                             at(instance("ReplayLabel", "Again_btn", 7, 7), 300, 600),
                             at(instance("MoreGamesLabel", "more_btn", 7, 7), 500, 600),
                             at(instance("gamesPanel", "gamesPanel_mc", 7, 7), 880, 110),
                             at(instance("exitDialog", "gamesClose_mc", 1, 7), 647, 1500, false),
                         },
                         "Mainclass", false);
        // These frame numbers have to agree with the spans above: moving a screen to another frame
        // means changing both.
        main.labels = {{"playPage", 3}, {"levelpage", 4}, {"addlevel", 5}, {"escapepage", 6}, {"scorepage", 7}};
    }
};

}  // namespace shelltest
