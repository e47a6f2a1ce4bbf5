#pragma once

// Level 3: the witch's crypt, one scene picture `baseImage` that the camera zooms into from
// fourteen hot zones. Two axes are held outside the tray, three items are gathered from
// pieces, four items open an examine panel, and the rest are used on targets by the rule
// table of `hitobject`. All of its progress lives in this object and starts afresh with
// each new object.

#include <memory>
#include <string>

#include "levels/engine/Counted.hpp"
#include "levels/engine/Level.hpp"

namespace level3game {

inline constexpr int kItems = 19;
inline constexpr int kTakenFlags = 35;
inline constexpr int kTargets = 22;
inline constexpr int kZones = 14;

class level3 : public engine::Level {
public:
    explicit level3(std::shared_ptr<engine::Services> services);
    void constructed() override;

    // ---- progress flags ----
    // `th1` .. `th35` and `use1` .. `use22`; other numbers reach a scratch entry.
    bool& th(int n) { return taken(n); }
    bool th(int n) const { return taken(n); }
    bool open1 = false, open2 = false, open12 = false;
    bool open6 = false, open8 = false;  // first axe taken, used
    bool open7 = false, open9 = false;  // second axe taken, used
    bool fr1 = false, fr2 = false, fr3 = false;
    bool lll9 = false, cl1 = false;

    // ---- tray, pick-up and counted items ----
    // Placing: a counted item's later pieces leave its icon where it is; a number with no
    // icon of its own places nothing.
    bool addstorage(int n);
    // A counted item whose every piece is taken.
    bool whole(int n) const { return counted_.ready(n); }
    void addfun1(stage::Event& e) { counted_.press(16, e); }
    void addfun2(stage::Event& e) { counted_.press(17, e); }
    void addfun3(stage::Event& e) { counted_.press(18, e); }
    // The tile swap's one-shot removal of item 3.
    void freefun1();
    // `rip2` hands item 13 over.
    void handOver13();

    // ---- camera and axes ----
    void fun1();
    void backfunction();
    void backfunction1();
    void takeAxe1(stage::Event&);
    void takeAxe2(stage::Event&);

    // ---- closing sequence and end ----
    void finalfun();
    void endStep();

    // ---- for the scene clips ----
    void offerPiece(int item, stage::DisplayObject* piece);
    engine::CountedItems& counted() { return counted_; }

protected:
    void judge(int item, int target) override;

private:
    engine::LevelSettings settings();
    void frame1();

    engine::CountedItems counted_;
};

// The running level of a clip, found up the display tree.
level3* levelOf(const stage::DisplayObject& clip);

}  // namespace level3game
