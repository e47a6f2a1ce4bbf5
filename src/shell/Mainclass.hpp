#pragma once

// The shell: the display root for the app's whole life. Its timeline holds the screens as
// labelled frames; it hosts one level at a time in `cont_mc` and keeps each level's
// seconds and score, the stored progress, the chosen language, the music and the adverts.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/Services.hpp"
#include "shell/text/Languages.hpp"
#include "stage/Stage.hpp"

namespace shell {

inline constexpr int kLevelCount = 7;

class Mainclass : public stage::Clip {
public:
    explicit Mainclass(platform::Services services);
    void constructed() override;

    // The shell of the stage a display object belongs to (the display root), or null.
    static Mainclass* of(const stage::DisplayObject& anyObject);

    const platform::Services& services() const { return services_; }

    // ---- level host, timers and scores ----
    int lev = 2;
    double selectCnt = 6;
    stage::ObjectPtr bgClip;  // the running level; an empty placeholder until the first

    int& timeCount(int n) { return timeCount_[index(n)]; }
    int& gameScore(int n) { return gameScore_[index(n)]; }
    stage::TimerId tId(int n) const { return tId_[index(n)]; }

    void startFunc();
    // A level's one-second timer. Starting it stops any live one of that level first, so a
    // level can never have two.
    void startLevelTimer(int n);
    // A level's own start asks for its seconds: while the options panel is open over the
    // level they wait for Close, as a timer the opening paused would.
    void levelStartsTimer(int n);
    void stopLevelTimer(int n);
    void timerFunc(int n) { ++timeCount(n); }
    void scoreFunc(int n);
    void incFunc();
    void totalScrCalculation();
    void final_refresh();
    // Sums of stored values, each bounded on load but not their sum of seven.
    int64_t overallScore = 0;
    int64_t overallTime = 0;
    static std::string formatTime(int64_t seconds);

    // ---- screens ----
    void showScreen(const std::string& label);
    void playfun(stage::Event&);
    void nextfunc(stage::Event&);
    void backfunc(stage::Event&);
    void againfunc(stage::Event&);
    void ratefun2(stage::Event&);
    void onActivate();
    void onDeactivate();
    bool pauseSoundVar = false;
    bool soundVar = false;

    // ---- level select ----
    std::array<bool, 6> hfj{};  // hfj[1] .. hfj[5]
    bool selvar = false;
    void nextfunction(stage::Event&);
    void prevlevelfun(stage::Event&);
    void levelSelected(stage::Event&);

    // ---- options panel and exit dialog ----
    void optionsFunc(stage::Event&);
    void closeOptionsPanel(stage::Event&);
    void menuFunc(stage::Event&);
    void muteFunc(stage::Event&);
    void walkFun(stage::Event&);
    void optionsLevSel(stage::Event&);
    void handleKeys();
    void yesFunclose1(stage::Event&);
    void noFunclose1(stage::Event&);

    // ---- adverts and outside links ----
    void interAdFun();
    void onShowInterstitialClick() { interAdFun(); }
    void rateFun();
    void removeEventFun();
    void decorefun(stage::Event&);

    // ---- languages and text slots ----
    int strloc = 1;
    std::string loc1;          // empty until a pick or a stored value
    std::optional<int> loc2;   // the flag frame of the chosen language
    void locText(int slot, const std::string& key);
    void getLanguage();
    void referstring();
    void startfunloc();
    void over_fun(stage::Event&);
    void out_fun(stage::Event&);
    void click_fun(stage::Event&);
    void loadcook();
    const std::string& slotKey(int slot) const { return slots_[static_cast<size_t>(slot)]; }
    // What the label clips of a screen will write into its fields as it is entered, in the
    // active language, so that word of the screen coming can carry the texts it will show.
    stage::Stage::FieldTexts textsOn(const std::string& label) const;
    // Word that the screen at `label` shows soon, with the texts its fields will show.
    void screenSoon(const std::string& label);

private:
    static size_t index(int n) { return n >= 1 && n <= kLevelCount ? static_cast<size_t>(n) : 0; }
    // The text of `key` in the active table, or in English when that lacks it.
    bool textOf(const std::string& key, std::string* text) const;
    int activeLanguage() const { return strloc >= 1 && strloc <= kLanguageCount ? strloc : 1; }
    std::pair<const stage::SymbolDef*, std::string> fieldOn(int frame, const std::string& path) const;
    void loadStore();
    // The class the level host builds for level `n`.
    static std::string levelClass(int n) { return "level" + std::to_string(n); }
    void initFun2();
    void enterTitle();
    void enterLevelSelect();
    void enterLevelScreen();
    void enterCongratulations();
    void enterTotals();
    void placeStrip(int page);
    void pageStrip(double toX);
    void rateCallFun();
    stage::DisplayObject* member(const std::string& path) const { return find(path); }
    void setShown(const std::string& path, bool shown);

    platform::Services services_;
    std::array<int, kLevelCount + 1> timeCount_{};
    std::array<int, kLevelCount + 1> gameScore_{};
    std::array<stage::TimerId, kLevelCount + 1> tId_{};
    // Bumped by every start and stop, so Close restarts only the timer its opening paused.
    std::array<unsigned, kLevelCount + 1> timerGeneration_{};
    int pausedLevel_ = 0;
    bool optionsOpen_ = false;  // the options panel is open (or sliding in) over a screen
    unsigned pausedGeneration_ = 0;
    std::array<std::string, kSlotCount + 1> slots_;
    uint64_t screenEntry_ = 0;  // counts screen entries; deferred steps check theirs is current
    bool listensToLifecycle_ = false;
};

}  // namespace shell
