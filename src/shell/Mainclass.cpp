/*
 * Runs the game's screens on one timeline: constructed() ties an entry method to each labelled
 * frame, and button handlers change screen through showScreen(). Those entry methods bump
 * screenEntry_, clear the text slots of the screen before and attach the handlers of the new one.
 * Progress is read from the store at the start, changes through the level timers and scoreFunc(),
 * and goes back to the store in incFunc(). The options panel and the timers share pausedLevel_ and
 * timerGeneration_, which decide whether closing the panel restarts a timer. Where the music,
 * advert, store, browser or device service is missing, the step that needs it is skipped.
 */
#include "shell/Mainclass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "nature/randomNumber.hpp"
#include "shell/text/Labels.hpp"

namespace shell {
using namespace stage;

namespace {

constexpr double kPanelX = 560, kPanelOpenY = 328, kPanelRestY = -540.15;
constexpr double kDialogX = 647, kDialogY = 381, kDialogAway = 1500;
constexpr double kStripY = -24.9;
// Strip x of pages 1 .. 5 (element 0 unused).
constexpr double kPageX[] = {0, 60, -1000, -2000, -3000, -4000};

// Stored values are the player's to tamper with: a value of the wrong type, not whole or
// out of range counts as absent.
std::optional<int> storedWhole(const platform::Store* store, const std::string& key, double lo, double hi) {
    if (!store) return std::nullopt;
    auto v = store->getNumber(key);
    // The range test has to precede the cast, because converting a double that does not fit an int
    // is undefined. Callers must therefore pass bounds that fit one. Both bounds are inclusive.
    if (!v || !std::isfinite(*v) || std::floor(*v) != *v || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int>(*v);
}

constexpr double kMaxCount = 1e9;  // seconds: far beyond any real play, well inside an int
// The score scoreFunc() gives for a count of 1, the highest it can produce.
constexpr double kMaxScore = 5000000;

// The number behind a name's prefix ("levl7" -> 7), or 0 when there is none.
int numberAfter(const std::string& name, size_t prefix) {
    // At most three digits are taken, so n stays below 1000 and cannot overflow. The prefix is
    // skipped by length only; its letters are not compared.
    if (name.size() <= prefix || name.size() > prefix + 3) return 0;
    int n = 0;
    for (size_t i = prefix; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

// bgClip starts as an empty clip rather than null, so having a bgClip does not mean that a level
// runs; code that needs the running level also asks onStage().
Mainclass::Mainclass(platform::Services services) : services_(services) { bgClip = std::make_shared<Clip>(); }

// Gives null when the stage's root is not a Mainclass, so callers have to test the result.
Mainclass* Mainclass::of(const DisplayObject& anyObject) { return dynamic_cast<Mainclass*>(anyObject.stage().root()); }

void Mainclass::constructed() {
    frameScript(1, [this] { stop(); });
    frameScript("playPage", [this] { enterTitle(); });
    frameScript("levelpage", [this] { enterLevelSelect(); });
    frameScript("addlevel", [this] { enterLevelScreen(); });
    frameScript("escapepage", [this] { enterCongratulations(); });
    frameScript("scorepage", [this] { enterTotals(); });

    randomNumber::setSource(services_.random);
    if (services_.adverts && services_.settings) services_.adverts->showBanner(services_.settings->bannerUnit);
    initFun2();
    if (services_.device) services_.device->keepAwake(true);
    // Attached here rather than in a screen's entry method, so the exit dialog can be asked for on
    // whichever screen is showing.
    stage().onApp(AppEvent::Back, HandlerKey::named(this, "handleKeys"), [this] { handleKeys(); });
    setShown("stopPanel", false);
    loadStore();
}

void Mainclass::initFun2() {
    if (!services_.device) return;
    services_.device->keepAwake(true);
    services_.device->setFullScreen(true);
}

void Mainclass::loadStore() {
    const platform::Store* s = services_.store;
    if (!s) return;
    // strloc has to be read before loc1, whose test below uses it as an index into languages(). An
    // absent or rejected value leaves the member as it was, here and for the values that follow.
    if (auto v = storedWhole(s, "strloc", 1, kLanguageCount)) strloc = *v;
    // The stored name stands only as the stored language's own: another language's name,
    // a damaged or an overlong text is as if none were stored.
    if (auto t = s->getText("loc1"); t && *t == languages()[static_cast<size_t>(strloc)].name) loc1 = *t;
    if (auto v = storedWhole(s, "loc2", 1, kLanguageCount)) loc2 = *v;
    if (auto v = storedWhole(s, "selectCnt", 1, kLevelCount)) selectCnt = *v;
    for (int n = 1; n <= kLevelCount; ++n) {
        if (auto v = storedWhole(s, "gameScore" + std::to_string(n), 0, kMaxScore)) gameScore(n) = *v;
        if (auto v = storedWhole(s, "timeCount" + std::to_string(n), 0, kMaxCount)) timeCount(n) = *v;
    }
}

// A path that finds nothing is passed over, so callers may name parts that the current frame does
// not hold.
void Mainclass::setShown(const std::string& path, bool shown) {
    if (DisplayObject* o = member(path)) o->setVisible(shown);
}

void Mainclass::showScreen(const std::string& label) { gotoAndStop(label); }

// ---- screen entries ----

void Mainclass::enterTitle() {
    // A new entry number makes the 10 ms timeouts set by earlier screens stale; they compare it
    // before acting.
    ++screenEntry_;
    referstring();
    stop();
    startfunloc();
    setShown("stopPanel", false);
    if (DisplayObject* b = member("play_btn")) b->on(EventType::Press, this, &Mainclass::playfun);
    if (services_.music) {
        if (!pauseSoundVar)
            services_.music->playLoop();
        else
            services_.music->stopAll();
    }
    // removeEventFun() takes these two handlers off again by the same names, so the names have to
    // match there.
    listensToLifecycle_ = true;
    stage().onApp(AppEvent::Activate, HandlerKey::named(this, "onActivate"), [this] { onActivate(); });
    stage().onApp(AppEvent::Deactivate, HandlerKey::named(this, "onDeactivate"), [this] { onDeactivate(); });
    if (DisplayObject* b = member("more_btn")) b->on(EventType::Click, this, &Mainclass::decorefun);
    screenSoon("levelpage");  // Play leads there
}

void Mainclass::enterLevelScreen() {
    uint64_t entry = ++screenEntry_;
    referstring();
    stop();
    // The level is built a moment after the entry, and only if the screen is still shown.
    setTimeout(10, [this, entry] {
        // The label alone would not do. If the player leaves entry 5 and is back as entry 7 within
        // 10 ms, the label is "addlevel" again, but the first timeout still holds 5 and gives up,
        // so the level is built once.
        if (entry == screenEntry_ && currentLabel() == "addlevel") startFunc();
    });
    setShown("options", true);
    // Left true from an earlier visit, this would make levelStartsTimer() hold back the new
    // level's timer.
    optionsOpen_ = false;
    setShown("stopPanel", false);
    if (DisplayObject* b = member("options")) b->on(EventType::Click, this, &Mainclass::optionsFunc);
}

void Mainclass::enterCongratulations() {
    uint64_t entry = ++screenEntry_;
    referstring();
    stop();
    if (DisplayObject* b = member("nextbtnn")) b->on(EventType::Press, this, &Mainclass::nextfunc);
    setTimeout(10, [this, entry] {
        if (entry == screenEntry_ && currentLabel() == "escapepage") rateCallFun();
    });
    // Besides dropping the lifecycle handlers, this opens the store page, so that happens on every
    // entry to this screen, including the way back from the totals.
    removeEventFun();
}

void Mainclass::enterTotals() {
    ++screenEntry_;
    referstring();
    stop();
    // Has to run before the two fields are filled, since it computes both overallScore and
    // overallTime.
    totalScrCalculation();
    if (auto* t = textField("totalscore_mc")) t->setText(std::to_string(overallScore));
    if (auto* t = textField("totaltime_mc")) t->setText(formatTime(overallTime));
    if (DisplayObject* b = member("Again_btn")) b->on(EventType::Press, this, &Mainclass::againfunc);
    if (DisplayObject* b = member("backbtnn")) b->on(EventType::Press, this, &Mainclass::backfunc);
    if (DisplayObject* b = member("more_btn")) b->on(EventType::Click, this, &Mainclass::decorefun);
}

void Mainclass::playfun(Event&) { showScreen("levelpage"); }
void Mainclass::nextfunc(Event&) { showScreen("scorepage"); }
void Mainclass::backfunc(Event&) { showScreen("escapepage"); }

void Mainclass::againfunc(Event&) {
    // With selvar set, enterLevelSelect() takes its page from hfj instead of from selectCnt, so
    // the next visit opens on page 1. Clearing first leaves one page marked.
    hfj.fill(false);
    hfj[1] = true;
    selvar = true;
    final_refresh();
    if (services_.music) services_.music->stopAll();
    showScreen("playPage");
}

void Mainclass::rateCallFun() {
    if (DisplayObject* b = member("rate_mc")) b->on(EventType::Click, this, &Mainclass::ratefun2);
}
void Mainclass::ratefun2(Event&) { rateFun(); }

void Mainclass::onActivate() {
    // A muted game stays silent when the app comes back to the front.
    if (!pauseSoundVar && services_.music) services_.music->playLoop();
}
void Mainclass::onDeactivate() {
    if (services_.music) services_.music->stopAll();
}

// ---- level host, timers and scores ----

void Mainclass::startFunc() {
    // The level comes from lev, which levelSelected() sets before the screen changes. Both early
    // returns leave the previous bgClip in place.
    std::string cls = levelClass(lev);
    if (!stage().hasClass(cls)) return;  // a level that is not there yet opens nothing
    ClipPtr level = stage().buildClass(cls);
    if (!level) return;
    // Set before the level is added to cont_mc, so whatever the adding sets off already finds the
    // new level here.
    bgClip = level;
    // Options opened before the level was built: the panel's cover stays over it.
    if (!optionsOpen_) setShown("stopPanel", false);
    if (Clip* cont = clip("cont_mc")) {
        cont->addChild(level);
        level->setPosition(0, 0);
    }
}

void Mainclass::startLevelTimer(int n) {
    if (!index(n)) return;
    // Stopping first keeps a level from having two intervals, which would count its seconds twice.
    // The stop and the start each raise the generation, so from 4 it goes to 6.
    stopLevelTimer(n);
    tId_[index(n)] = setInterval(1000, [this, n] { timerFunc(n); });
    ++timerGeneration_[index(n)];
}

void Mainclass::levelStartsTimer(int n) {
    if (!index(n)) return;
    // Covers options opened in the moment before the level was built. optionsFunc() then found no
    // timer to pause, so the level's own request is recorded as the paused one, and
    // closeOptionsPanel() starts it. The generation is read after the stop because the stop raises
    // it.
    if (optionsOpen_ && currentLabel() == "addlevel" && n == lev) {
        stopLevelTimer(n);
        pausedLevel_ = n;
        pausedGeneration_ = timerGeneration_[index(n)];
        return;
    }
    startLevelTimer(n);
}

void Mainclass::stopLevelTimer(int n) {
    if (!index(n)) return;
    clearTimer(tId_[index(n)]);
    tId_[index(n)] = 0;
    // Raised even if no timer was running: a stop made while the options are open has to differ
    // from the generation noted at the opening, or closing the panel would start the timer again.
    ++timerGeneration_[index(n)];
}

void Mainclass::scoreFunc(int n) {
    if (!index(n)) return;
    // The stop also raises the generation, so an options panel closed later does not bring a
    // finished level's timer back.
    stopLevelTimer(n);
    // 50000 / count * 100, cut to a whole number; a count of 0 scores 0.
    int count = timeCount(n);
    // Multiplying before dividing keeps the digits that an integer 50000 / count would lose: a
    // count of 120 gives 5000000 / 120 = 41666, where 50000 / 120 * 100 would give 41600.
    gameScore(n) = count > 0 ? static_cast<int>(5000000LL / count) : 0;
}

void Mainclass::incFunc() {
    platform::Store* s = services_.store;
    if (!s) return;
    if (selectCnt < 8) {
        // The stored count is taken first and then only raised: after level 3 a stored 3 becomes
        // 4, while replaying level 1 leaves a stored 4 alone. The cap keeps it within the range
        // that storedWhole() accepts on the next load.
        if (auto v = storedWhole(s, "selectCnt", 1, kLevelCount)) selectCnt = *v;
        if (selectCnt < lev + 1) selectCnt = std::min(lev + 1, kLevelCount);
        s->set("selectCnt", selectCnt);
    }
    for (int n = 1; n <= kLevelCount; ++n) {
        std::string key = "gameScore" + std::to_string(n);
        // A valid stored score replaces the one in memory, so the first score saved for a level
        // stands: with 41666 stored, a later 50000 is dropped here. Levels without a score are not
        // written.
        if (gameScore(n) > 0) {
            if (auto v = storedWhole(s, key, 0, kMaxScore)) gameScore(n) = *v;
            s->set(key, static_cast<double>(gameScore(n)));
        }
    }
    for (int n = 1; n <= kLevelCount; ++n) {
        std::string key = "timeCount" + std::to_string(n);
        // Times follow the same rule as the scores: the first one saved stands.
        if (timeCount(n) > 0) {
            if (auto v = storedWhole(s, key, 0, kMaxCount)) timeCount(n) = *v;
            s->set(key, static_cast<double>(timeCount(n)));
        }
    }
    s->flush();
}

void Mainclass::totalScrCalculation() {
    // Both sums start afresh, as this runs on each entry to the totals screen and would otherwise
    // add to the last result.
    overallScore = 0;
    overallTime = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        overallScore += gameScore(n);
        overallTime += timeCount(n);
    }
}

std::string Mainclass::formatTime(int64_t seconds) {
    // Minutes are not carried into hours: 125 seconds read "02:05" and 3725 read "62:05".
    auto two = [](int64_t v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(seconds / 60) + ":" + two(seconds % 60);
}

void Mainclass::final_refresh() {
    // A level with nothing valid in the store keeps the values it has in memory.
    const platform::Store* s = services_.store;
    for (int n = 1; n <= kLevelCount; ++n)
        if (auto v = storedWhole(s, "gameScore" + std::to_string(n), 0, kMaxScore)) gameScore(n) = *v;
    for (int n = 1; n <= kLevelCount; ++n)
        if (auto v = storedWhole(s, "timeCount" + std::to_string(n), 0, kMaxCount)) timeCount(n) = *v;
}

// ---- level select ----

void Mainclass::placeStrip(int page) {
    // page must be 1 to 5, as it indexes kPageX. The arrow named nextlevel leads to lower pages
    // and prevlevel to higher ones, so each is hidden at its own end of the strip.
    if (DisplayObject* strip = member("coml.comlevel")) strip->setPosition(kPageX[page], kStripY);
    setShown("nextlevel", page != 1);
    setShown("prevlevel", page != 5);
}

void Mainclass::enterLevelSelect() {
    ++screenEntry_;
    referstring();
    stop();
    if (selvar) {
        for (int p = 1; p <= 5; ++p)
            if (hfj[static_cast<size_t>(p)]) placeStrip(p);
    } else {
        int count = static_cast<int>(selectCnt);
        // Two levels share a page: counts 3 and 4 give page 2, and 9 and 10 give page 5. For 1 and
        // 2 the strip stays where the drawing has it and only the arrows are set, for a count of 1
        // at the end of this method.
        if (count >= 3 && count <= 10) {
            placeStrip((count + 1) / 2);
        } else if (count == 2) {
            setShown("nextlevel", false);
            setShown("prevlevel", true);
        }
    }
    if (DisplayObject* b = member("nextlevel")) b->on(EventType::Press, this, &Mainclass::nextfunction);
    if (DisplayObject* b = member("prevlevel")) b->on(EventType::Press, this, &Mainclass::prevlevelfun);
    // Only the buttons up to this number get frame 2 and a press handler; a level beyond it does
    // not answer a press.
    int open = std::clamp(static_cast<int>(selectCnt), 0, 9);
    for (int n = 1; n <= open; ++n) {
        if (Clip* button = clip("coml.comlevel.levl" + std::to_string(n))) {
            button->gotoAndStop(2);
            button->on(EventType::Press, this, &Mainclass::levelSelected);
        }
    }
    if (open == 1) setShown("nextlevel", false);
}

void Mainclass::pageStrip(double toX) {
    // The target must be a kPageX value, since the arrow handlers recognise the page by comparing
    // x exactly.
    if (auto strip = std::dynamic_pointer_cast<DisplayObject>(clip("coml") ? clip("coml")->childPtr("comlevel") : nullptr))
        stage().tween(strip, {{Prop::X, toX}, {Prop::Y, kStripY}}, 1.0);
}

void Mainclass::prevlevelfun(Event&) {
    DisplayObject* strip = member("coml.comlevel");
    if (!strip) return;
    // The page is known only from where the strip stands. While it slides, x equals no entry of
    // kPageX and the press does nothing. From page 4, x = -3000, it goes to -4000 and this arrow
    // is hidden; on page 5 no entry matches.
    double x = strip->x();
    for (int p = 1; p <= 4; ++p) {
        if (x != kPageX[p]) continue;
        setShown("nextlevel", true);
        setShown("prevlevel", p != 4);
        pageStrip(kPageX[p + 1]);
        return;
    }
}

void Mainclass::nextfunction(Event&) {
    DisplayObject* strip = member("coml.comlevel");
    if (!strip) return;
    // Mirror of prevlevelfun: from page 2, x = -1000, the strip goes back to 60 and the nextlevel
    // arrow is hidden.
    double x = strip->x();
    for (int p = 2; p <= 5; ++p) {
        if (x != kPageX[p]) continue;
        setShown("nextlevel", p != 2);
        setShown("prevlevel", true);
        pageStrip(kPageX[p - 1]);
        return;
    }
}

void Mainclass::levelSelected(Event& e) {
    int n = numberAfter(e.currentTarget->name(), 4);
    if (n < 1 || n > kLevelCount) return;
    // startFunc() builds whichever level lev names, so it has to be set before the level screen is
    // entered.
    lev = n;
    // Its art can be read while the level screen shows, before the level is built.
    stage().buildSoon(levelClass(n));
    showScreen("addlevel");
    // Notes the page of the chosen level by the two-per-page rule: levels 3 and 4 mark page 2,
    // level 9 marks page 5.
    hfj.fill(false);
    hfj[static_cast<size_t>((n + 1) / 2)] = true;
}

// ---- options panel and exit dialog ----

void Mainclass::optionsFunc(Event&) {
    // Taken before the advert call, so the test for menuBtn below goes by the screen on which
    // options was pressed.
    std::string noted = currentLabel();
    onShowInterstitialClick();
    optionsOpen_ = true;
    setShown("stopPanel", true);
    // The panel's heading has no text slot of its own: it reads as the button that opened it.
    if (auto* heading = textField("optionsPanel.heading"))
        if (auto* caption = textField("options.txt")) heading->setText(caption->text());
    if (auto panel = childPtr("optionsPanel")) stage().tween(panel, {{Prop::X, kPanelX}, {Prop::Y, kPanelOpenY}}, 0.5);
    if (DisplayObject* b = member("optionsPanel.closeOp")) b->on(EventType::Click, this, &Mainclass::closeOptionsPanel);
    if (index(lev)) {
        // Order matters: tId is read before the stop, which sets it to 0, and the generation after
        // it, which the stop raises. If 7 is noted here and the level ends under the panel, its
        // stop makes it 8 and closing starts nothing.
        bool running = tId(lev) != 0;
        stopLevelTimer(lev);
        pausedLevel_ = running ? lev : 0;
        pausedGeneration_ = timerGeneration_[index(lev)];
    }
    if (noted == "addlevel")
        if (DisplayObject* b = member("optionsPanel.menuBtn")) b->on(EventType::Click, this, &Mainclass::menuFunc);
    if (DisplayObject* b = member("optionsPanel.sound")) b->on(EventType::Click, this, &Mainclass::muteFunc);
    if (DisplayObject* b = member("optionsPanel.walk_mc")) b->on(EventType::Click, this, &Mainclass::walkFun);
    if (DisplayObject* b = member("optionsPanel.levelSelectBtn"))
        b->on(EventType::Click, this, &Mainclass::optionsLevSel);
    // Frame 2 is the muted look and frame 1 the sounding one; soundVar carries the choice from one
    // opening to the next.
    if (Clip* sound = clip("optionsPanel.sound")) sound->gotoAndStop(soundVar ? 2 : 1);
}

void Mainclass::closeOptionsPanel(Event&) {
    // Only the timer that the opening paused runs again, and only once: not a second
    // time, not one the level never started, not one its end has stopped.
    if (currentLabel() == "addlevel" && pausedLevel_ == lev && index(lev) &&
        timerGeneration_[index(lev)] == pausedGeneration_)
        startLevelTimer(lev);
    // Cleared so that a second press on closeOp, while the panel is still sliding away, fails the
    // test above and does not start the timer anew.
    pausedLevel_ = 0;
    optionsOpen_ = false;
    setShown("stopPanel", false);
    if (auto panel = childPtr("optionsPanel")) stage().tween(panel, {{Prop::X, kPanelX}, {Prop::Y, kPanelRestY}}, 0.5);
}

void Mainclass::menuFunc(Event&) {
    // The panel's opening has already stopped the level's timer, and it is not restarted here
    // since the level is being left.
    optionsOpen_ = false;
    setShown("stopPanel", false);
    if (services_.music) services_.music->stopAll();
    showScreen("playPage");
}

void Mainclass::muteFunc(Event&) {
    Clip* sound = clip("optionsPanel.sound");
    if (!sound) return;
    // The frame shown decides which way the switch turns. pauseSoundVar is what the title and
    // onActivate() ask before playing; soundVar only sets the switch when the panel opens. The two
    // have to change together.
    if (sound->currentFrame() == 1) {
        pauseSoundVar = true;
        sound->gotoAndStop(2);
        if (services_.music) services_.music->stopAll();
        soundVar = true;
    } else {
        pauseSoundVar = false;
        sound->gotoAndStop(1);
        if (services_.music) services_.music->playLoop();
        soundVar = false;
    }
}

void Mainclass::walkFun(Event&) {
    if (!services_.settings || !services_.browser || lev < 1 || lev > kLevelCount) return;
    // walkthroughs counts from 0 and levels from 1, so level 3 opens element 2.
    services_.browser->open(services_.settings->walkthroughs[static_cast<size_t>(lev - 1)]);
}

void Mainclass::optionsLevSel(Event&) {
    optionsOpen_ = false;
    setShown("stopPanel", false);
    showScreen("levelpage");
}

void Mainclass::handleKeys() {
    auto dialog = childPtr("gamesClose_mc");
    if (!dialog) return;
    // A fade-out still running must not hide the dialog shown again now.
    stage().tweens().killOf(dialog.get());
    // noFunclose1() leaves the dialog transparent, hidden and moved away, so alpha, visibility and
    // position all have to be put back.
    dialog->setAlpha(1);
    dialog->setVisible(true);
    dialog->setPosition(kDialogX, kDialogY);
    if (DisplayObject* b = member("gamesClose_mc.yes_btn")) b->on(EventType::Press, this, &Mainclass::yesFunclose1);
    if (DisplayObject* b = member("gamesClose_mc.no_btn")) b->on(EventType::Press, this, &Mainclass::noFunclose1);
}

void Mainclass::yesFunclose1(Event&) {
    if (services_.music) services_.music->stopAll();
    if (services_.device) services_.device->quit();
}

void Mainclass::noFunclose1(Event&) {
    auto dialog = childPtr("gamesClose_mc");
    if (!dialog) return;
    DisplayObject* d = dialog.get();
    // Hiding waits for the end of the fade. If Back is pressed within those 0.7 seconds,
    // handleKeys() kills the tween first.
    stage().tween(dialog, {{Prop::Alpha, 0}}, 0.7, [d] {
        d->setVisible(false);
        d->setY(kDialogAway);
    });
}

// ---- adverts and outside links ----

void Mainclass::interAdFun() {
    platform::Adverts* ads = services_.adverts;
    if (!ads) return;
    // A call that finds no advert ready only asks for one to be loaded and shows nothing; a later
    // call can show it.
    if (ads->interstitialLoaded())
        ads->showInterstitial();
    else if (services_.settings)
        ads->loadInterstitial(services_.settings->interstitialUnit);
}

void Mainclass::rateFun() {
    if (services_.browser && services_.settings) services_.browser->open(services_.settings->storePage);
}

void Mainclass::removeEventFun() {
    listensToLifecycle_ = false;
    stage().offApp(AppEvent::Activate, HandlerKey::named(this, "onActivate"));
    stage().offApp(AppEvent::Deactivate, HandlerKey::named(this, "onDeactivate"));
    // Opens the store page as part of dropping the handlers; a caller that wants only the second
    // gets both.
    rateFun();
}

void Mainclass::decorefun(Event&) {
    if (services_.browser && services_.settings) services_.browser->open(services_.settings->developerPage);
}

// ---- languages and text slots ----

void Mainclass::locText(int slot, const std::string& key) {
    if (slot < 1 || slot > kSlotCount) return;
    slots_[static_cast<size_t>(slot)] = key;
    // Fills the fields of all registered slots again, so the new key shows at once in the current
    // language.
    getLanguage();
}

bool Mainclass::textOf(const std::string& key, std::string* text) const {
    const auto& tables = embeddedTables();
    // A key the active table lacks shows in English rather than as a stray fragment.
    return lookupText(tables[static_cast<size_t>(activeLanguage())], key, text) || lookupText(tables[1], key, text);
}

void Mainclass::getLanguage() {
    std::string label = currentLabel();
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string& key = slots_[static_cast<size_t>(slot)];
        if (key.empty()) continue;
        std::string text;
        if (!textOf(key, &text)) continue;
        SlotTarget target = slotTarget(slot, label);
        const Clip* base = this;
        // A level's fields are looked up from the level clip, the others from the shell. When no
        // level is on the stage its slots are skipped but keep their keys.
        if (target.inLevel) {
            base = dynamic_cast<const Clip*>(bgClip.get());
            if (!base || !base->onStage()) continue;
        }
        for (const auto& path : target.paths)
            if (auto* field = base->textField(path)) field->setText(text);
    }
}

// The symbol whose field `path` names, through the instances standing on `frame` of the
// shell's timeline, and the field's name; null when the path leads nowhere.
std::pair<const SymbolDef*, std::string> Mainclass::fieldOn(int frame, const std::string& path) const {
    const SymbolSource* symbols = stage().symbols();
    const SymbolDef* in = symbol();
    int on = frame;
    size_t from = 0;
    // Each name before a dot steps into the symbol placed under it. For "options.txt" the shell's
    // placement "options" must span the given frame; its symbol is then returned with "txt".
    // Deeper clips are looked at on their frame 1, hence on = 1 after the first step.
    for (size_t dot; in && symbols && (dot = path.find('.', from)) != std::string::npos; from = dot + 1, on = 1) {
        std::string name = path.substr(from, dot - from);
        auto p = std::find_if(in->placements.begin(), in->placements.end(), [&](const Placement& q) {
            return q.name == name && q.kind == Placement::Kind::Instance && on >= q.first && on <= q.last;
        });
        in = p == in->placements.end() ? nullptr : symbols->findSymbol(p->symbol);
    }
    // from is still 0 when the path has no dot: such a field lies in the shell itself and not in a
    // placed clip, so it counts as not found.
    if (!in || from == 0) return {nullptr, {}};
    return {in, path.substr(from)};
}

// A slot's field on a screen is the field of a label clip placed there; the clip's kind names
// the key it registers in that slot as the screen is entered (a switch's second key only
// once code turns it, so such a clip is left out). The title's language box names the
// active language.
Stage::FieldTexts Mainclass::textsOn(const std::string& label) const {
    Stage::FieldTexts out;
    int frame = frameOfLabel(label);
    if (!symbol() || !stage().symbols() || !frame) return out;
    auto add = [&](const SymbolDef* in, std::string field, std::string text) {
        // One clip of a kind placed twice writes the same text in both.
        if (std::none_of(out.begin(), out.end(), [&](const auto& t) { return t.symbol == in && t.field == field; }))
            out.push_back({in, std::move(field), std::move(text)});
    };
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        SlotTarget target = slotTarget(slot, label);
        if (target.inLevel) continue;
        for (const auto& path : target.paths) {
            // Named, not bound: a lambda below takes it.
            auto found = fieldOn(frame, path);
            const SymbolDef* in = found.first;
            if (!in) continue;
            auto kind = std::find_if(labelKinds().begin(), labelKinds().end(),
                                     [&](const LabelKind& k) { return in->className == k.className; });
            std::string text;
            // A clip is left out if its kind is unknown, registers in another slot, has a second
            // key, or has a key with no text in either table.
            if (kind == labelKinds().end() || kind->slot != slot || kind->key2 || !textOf(kind->key, &text)) continue;
            add(in, std::move(found.second), std::move(text));
        }
    }
    if (label == "playPage")
        if (auto [in, field] = fieldOn(frame, "combobox.txt"); in)
            add(in, std::move(field), languages()[static_cast<size_t>(activeLanguage())].name);
    return out;
}

void Mainclass::screenSoon(const std::string& label) { stage().showSoon(*this, label, textsOn(label)); }

void Mainclass::referstring() {
    // Clearing keeps getLanguage() from writing the last screen's keys into this one. Slots 3 to 5
    // are spared and carry their keys from screen to screen.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (slot < 3 || slot > 5) slots_[static_cast<size_t>(slot)].clear();
}

void Mainclass::startfunloc() {
    const auto& langs = languages();
    if (Clip* box = clip("combobox")) {
        // The box names the active table by its own name and flag, so that it never
        // disagrees with the texts whatever the store held.
        const Language& active = langs[static_cast<size_t>(activeLanguage())];
        if (auto* t = box->textField("txt")) t->setText(active.name);
        if (Clip* flag = box->clip("flag")) flag->gotoAndStop(active.flagLabel);
        box->setButtonMode(true);
        box->on(EventType::Over, this, &Mainclass::over_fun);
        box->on(EventType::Out, this, &Mainclass::out_fun);
    }
    if (Clip* list = clip("langbox")) {
        // The list stays hidden until the pointer is over the box. It has the same two handlers,
        // so leaving the list hides it just as leaving the box does.
        list->setVisible(false);
        list->on(EventType::Over, this, &Mainclass::over_fun);
        list->on(EventType::Out, this, &Mainclass::out_fun);
        for (int n = 1; n <= kLanguageCount; ++n) {
            Clip* entry = list->clip("lb" + std::to_string(n));
            if (!entry) continue;
            entry->on(EventType::Press, this, &Mainclass::click_fun);
            if (auto* t = entry->textField("txt")) t->setText(langs[static_cast<size_t>(n)].name);
            if (Clip* flag = entry->clip("flag")) flag->gotoAndStop(langs[static_cast<size_t>(n)].flagLabel);
        }
    }
}

void Mainclass::over_fun(Event&) { setShown("langbox", true); }
void Mainclass::out_fun(Event&) { setShown("langbox", false); }

void Mainclass::click_fun(Event& e) {
    // Only a press on the entry's name picks it.
    auto* name = dynamic_cast<TextField*>(e.target);
    auto* entry = dynamic_cast<Clip*>(e.currentTarget);
    if (!name || !entry || name->name() != "txt" || name->parent() != entry) return;
    int n = numberAfter(entry->name(), 2);
    if (n < 1 || n > kLanguageCount) return;
    strloc = n;
    loc1 = name->text();
    Clip* flag = entry->clip("flag");
    // The frame the entry's flag shows is kept as the number for the box's flag; an entry without
    // a flag falls back on its own number.
    loc2 = flag ? flag->currentFrame() : n;
    setShown("langbox", false);
    if (Clip* box = clip("combobox")) {
        if (auto* t = box->textField("txt")) t->setText(loc1);
        if (Clip* f = box->clip("flag")) f->gotoAndStop(*loc2);
    }
    // The slots hold keys and not texts, so one more pass over them puts the screen into the new
    // language.
    getLanguage();
    loadcook();
}

void Mainclass::loadcook() {
    platform::Store* s = services_.store;
    if (!s) return;
    // strloc and loc1 are saved together because loadStore() accepts the name only if it is the
    // one belonging to the stored number.
    s->set("strloc", static_cast<double>(strloc));
    s->set("loc1", loc1);
    if (loc2) s->set("loc2", static_cast<double>(*loc2));
    s->flush();
}

}  // namespace shell
