#pragma once

// Level 1: one clip whose labelled frames are its scenes. Two overview pages, "pg1" and
// "pg2", lead through their hot zones into the rooms; a room's back button leads to the
// page it was entered from. Every piece of progress lives in this object's flags; a frame
// and its clips are rebuilt from them on each entry.
//
// Level 1 keeps no rule table for items: pressing icon N sets `h` + N, and each target
// clip tests the flag of the item it takes and acts by itself. Used-up items leave the
// tray through the removal requests `mi1` .. `mi18`, carried out by `moveinventory`.

#include <array>
#include <memory>
#include <initializer_list>
#include <utility>
#include <string>

#include "levels/engine/Level.hpp"
#include "stage/Clip.hpp"

namespace level1game {

inline constexpr int kItems = 17;
inline constexpr int kRequests = 18;
inline constexpr int kProgressFlags = 43;

// Which page a room was entered from: where its back button leads.
enum class Page { None, Pg1, Pg2 };

// Level 1 stands on the engine's level base for its tray, pick-up, end, services and
// puzzle host; its selection and its target clips are its own.
class level1 : public engine::Level {
public:
    explicit level1(std::shared_ptr<engine::Services> services);
    void constructed() override;

    // ---- progress flags ----
    bool gamestart = false;
    bool ini = false;
    bool spidercount = false;
    // Taken flags `n1` .. `n17`, selection flags `h1` .. `h17` (no `h12`), removal requests
    // `mi1` .. `mi18`, progress flags `ph1` .. `ph43`. Out-of-range numbers reach a
    // scratch entry that nothing reads.
    bool& n(int k) { return taken(k); }
    bool& h(int k) { return h_[bounded(k, kItems)]; }
    bool& mi(int k) { return mi_[bounded(k, kRequests)]; }
    bool& ph(int k) { return ph_[bounded(k, kProgressFlags)]; }
    bool n(int k) const { return taken(k); }
    bool h(int k) const { return h_[bounded(k, kItems)]; }
    bool mi(int k) const { return mi_[bounded(k, kRequests)]; }
    bool ph(int k) const { return ph_[bounded(k, kProgressFlags)]; }
    // The icon pressed last; never cleared.
    stage::DisplayObject* dummyObjMc() const { return dummyObjMc_.lock().get(); }
    Page backDestination() const { return back_; }

    // ---- rooms and navigation ----
    void initfunction1();
    void fun1();
    void startfun1(stage::Event& e);
    void funcsold();
    void backbutton1(stage::Event&);
    void initfunction2();
    void fun2();
    void startfun2(stage::Event& e);
    void backbutton2(stage::Event&);
    void backfunc(stage::Event&);
    void prefunc(stage::Event&);

    // ---- tray, pick-up, selection and removal ----
    void addfun(stage::Event& e) { pick().press(e); }
    bool addinventory(int item) { return pick().place(item); }
    // The press on icon `obj1` .. `obj17`: `inventobj1func` .. `inventobj17func`.
    void inventobjfunc(stage::Event& e);
    void select(int item);
    void glowfun();
    void objvarfunc();
    void moveinventory();
    // The leave step of the back buttons and page buttons.
    void leaveRoom();
    // The offering of a pick-up clip: pressable, wired to `addfun`, hidden once taken.
    void offer(stage::DisplayObject* pickUp) { pick().offer(pickUp, this, &level1::addfun); }
    // "s10"'s head: its press and its 300 ms step.
    void headfunc(stage::Event&);
    void head1func();
    // ---- the colour panel of item 12 ----
    bool panel = false;  // it may not be opened again
    int pcount = 0;      // items fed, 0 .. 5
    void inventobj12func();
    void obje1func(stage::Event&);
    void chainfalse();
    void ph24func();
    void close1func(stage::Event&);
    // While it is open the scene behind it takes no presses, whatever the dimmer covers.
    bool colourPanelOpen() const;

    // ---- the dial lock in "zoom" and the cuff in "s15" ----
    engine::DialLock& dialLock() { return lock3_; }
    engine::TileSwap& cuff() { return cuff_; }
    void clik_fun3(stage::Event& e);
    void out1fun3();
    void functionv2(stage::Event& e);
    void final3func();
    void last3func();
    void puzdrfunc();

    // The room frames' scripts.
    void roomS2();
    void roomS3();
    void roomS4();
    void roomS5();
    void roomS6();
    void roomS7();
    void roomS8();
    void roomS10();
    void roomS19();
    void roomS20();
    void roomZoom();
    void roomS15();

    static const stage::GlowFilter kGlow;
    static const stage::GlowFilter kGlow1;
    static const stage::GlowFilter kGlowvar;

private:
    static size_t bounded(int k, int hi) { return k >= 1 && k <= hi ? static_cast<size_t>(k) : 0; }

    void enterPage1();
    void enterPage2();
    void enterRoom(const std::string& label);
    void startLevel();
    void goRoom(const std::string& label, Page from);
    // A clip's restoring chain: each step whose flag holds moves it on, in order.
    void goChain(const std::string& clipName, std::initializer_list<std::pair<bool, int>> steps);
    stage::DisplayObject* named(const std::string& path) const { return find(path); }
    void setShown(const std::string& path, bool shown);

    std::array<bool, kItems + 1> h_{};
    std::array<bool, kRequests + 1> mi_{};
    std::array<bool, kProgressFlags + 1> ph_{};
    std::weak_ptr<stage::DisplayObject> dummyObjMc_;
    Page back_ = Page::None;

    engine::DialLock lock3_;
    engine::TileSwap cuff_;
};

}  // namespace level1game
