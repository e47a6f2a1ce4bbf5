// A small root of the driver's own: a title with buttons, a level screen with zones, a
// blocker, a label and effects on every device service. The driver's tests run on it.
#include <memory>

#include "driver/Session.hpp"
#include "stage/SymbolTable.hpp"

namespace driver {
namespace {
using namespace stage;

// Wires its zones once its children can be looked up. Each lookup is tested for null, so a symbol
// that lacks one of the clips still builds and the other zones keep working.
class TestLevel : public Clip {
public:
    explicit TestLevel(platform::Services s) : services_(s) {}
    void constructed() override {
        if (auto* z = child("hit1")) z->on(EventType::Press, this, &TestLevel::scoreLater);
        if (auto* z = child("hit2")) z->on(EventType::Press, this, &TestLevel::advert);
        if (auto* z = child("hit3")) z->on(EventType::Press, this, &TestLevel::openPage);
        if (auto* k = child("knob")) {
            k->on(EventType::Press, this, &TestLevel::grab);
            k->on(EventType::Release, this, &TestLevel::drop);
        }
        // Counts the frames that saw the knob somewhere new, so drags show their steps.
        stage().addFrameCallback(HandlerKey::named(this, "steps"), [this] {
            auto* k = child("knob");
            // Compares with the x of the last counted frame: a knob dragged from 700 to 720 within
            // one frame adds one step, and a purely vertical move adds none.
            if (!k || k->x() == lastX_) return;
            lastX_ = k->x();
            if (auto* t = textField("steps.txt")) t->setText(std::to_string(++steps_));
        }, this);
    }

private:
    // The press only starts a timer. The score text and the stored values change 300 ms later, so
    // a look before that still finds the label's "0".
    void scoreLater(Event&) {
        setTimeout(300, [this] {
            if (auto* t = textField("score.txt")) t->setText("1");
            services_.store->set("gameScore1", 100.0);
            services_.store->set("loc1", std::string("English"));
            services_.store->flush();
        });
    }
    // One press does one thing: with nothing loaded it asks for a load and shows nothing, so
    // showing takes another press once the load is done.
    void advert(Event&) {
        if (services_.adverts->interstitialLoaded())
            services_.adverts->showInterstitial();
        else
            services_.adverts->loadInterstitial(services_.settings->interstitialUnit);
    }
    void openPage(Event&) { services_.browser->open(services_.settings->storePage); }
    void grab(Event& e) { stage().startDrag(*e.currentTarget); }
    void drop(Event&) { stage().stopDrag(); }

    platform::Services services_;
    // Must equal the x at which the "testlevel" symbol places the knob, or the first frame would
    // count a step without a drag.
    double lastX_ = 700;
    int steps_ = 0;
};

// Drives a timeline by frame scripts: frame 1 wires the title's buttons, and `play` jumps to the
// label "game", frame 2, whose script starts the music.
class TestShell : public Clip {
public:
    explicit TestShell(platform::Services s) : services_(s) {}
    void constructed() override {
        frameScript(1, [this] {
            // Holds the title; without it the timeline would run on into the level's frame.
            stop();
            if (auto* b = child("play_btn")) b->on(EventType::Press, this, &TestShell::play);
            if (auto* b = child("more_btn")) {
                b->on(EventType::Click, this, &TestShell::more);
                b->on(EventType::Over, this, &TestShell::hover);
                b->on(EventType::Out, this, &TestShell::unhover);
            }
        });
        frameScript(2, [this] {
            stop();
            services_.music->playLoop();
        });
        stage().onApp(AppEvent::Back, HandlerKey::named(this, "back"), [this] { services_.device->quit(); });
        stage().onApp(AppEvent::Deactivate, HandlerKey::named(this, "deactivate"), [this] { services_.music->stopAll(); });
        stage().onApp(AppEvent::Activate, HandlerKey::named(this, "activate"), [this] { services_.music->playLoop(); });
        services_.adverts->showBanner(services_.settings->bannerUnit);
    }

private:
    void play(Event&) { gotoAndStop("game"); }
    void hover(Event& e) { e.currentTarget->setAlpha(0.5); }
    void unhover(Event& e) { e.currentTarget->setAlpha(1); }
    void more(Event&) { services_.browser->open(services_.settings->developerPage); }

    platform::Services services_;
};

}  // namespace

// The symbols and classes must be in place before `build`, which makes the root from them by name.
GameRoot testRoot(Stage& stage, const platform::Services& services) {
    auto symbols = std::make_shared<SymbolTable>();
    symbols->define("button", 2, {box("", {0, 0, 80, 40}, Color::rgb(0xc08040), 1, 2)});
    symbols->define("cover", 1, {box("", {0, 0, 100, 60}, Color::rgb(0x000000, 0.3))});
    symbols->define("label", 1, {textPlacement("txt", "0", {0, 0, 200, 40})});
    // The box is centred on the clip's origin, so the knob's x and y are its middle.
    symbols->define("knob", 1, {box("", {-20, -20, 40, 40}, Color::rgb(0x80c040))});
    // `stop_mc` spans x 490 to 590 and y 290 to 350, which takes in the whole of `hit3` (500 to
    // 580, 300 to 340), and it is placed after it.
    symbols->define("testlevel", 1,
        {box("", {0, 0, 1280, 800}, Color::rgb(0x202830)), instance("button", "hit1", 1, 1, 100, 300),
         instance("button", "hit2", 1, 1, 300, 300), instance("button", "hit3", 1, 1, 500, 300),
         instance("cover", "stop_mc", 1, 1, 490, 290), instance("label", "score", 1, 1, 100, 500),
         instance("label", "best", 1, 1, 400, 500), instance("knob", "knob", 1, 1, 700, 600),
         instance("label", "steps", 1, 1, 800, 500)},
        "TestLevel");
    auto& shell = symbols->define("testshell", 3,
                      {box("", {0, 0, 1280, 800}, Color::rgb(0x101418), 1, 3), instance("button", "play_btn", 1, 1, 100, 100),
                       instance("button", "more_btn", 1, 1, 300, 100), instance("button", "secret_btn", 1, 1, 500, 100),
                       textPlacement("title_txt", "Title", {100, 20, 400, 50}), instance("testlevel", "cont_mc", 2, 2)},
                      "TestShell");
    shell.labels = {{"title", 1}, {"game", 2}, {"bye", 3}};
    // Index 3 is `secret_btn`, counting the background box as 0; a placement inserted before it
    // shifts the index.
    shell.placements[3].visible = false;

    stage.setSymbols(symbols.get());
    stage.registerClass("TestShell", [services] { return std::make_shared<TestShell>(services); });
    stage.registerClass("TestLevel", [services] { return std::make_shared<TestLevel>(services); }, true);
    GameRoot g;
    g.root = std::dynamic_pointer_cast<Clip>(stage.build("testshell"));
    Clip* root = g.root.get();
    // Looks the level up at each call, as it is placed on frame 2 only. Capturing `symbols` keeps
    // the table alive, since the stage was given just a raw pointer; `root` is raw too and relies
    // on `g.root` being held.
    g.runningLevel = [root, symbols]() -> DisplayObject* { return root ? root->child("cont_mc") : nullptr; };
    return g;
}

}  // namespace driver
