#pragma once

// Level 1's scene clips. Each judges the presses on its own parts: a part that takes an
// item tests the level's selection flag of that item and carries its change out itself
// (flags, tray, its step run); a plain part takes any press. Each frame that offers
// something restores itself from the level's flags, so a room built afresh on a new
// visit shows what was done.
//
// A step run's delays belong to the clip that started them and act on that instance
// even after its room was left; the level scope cancels them when the level goes. The
// bat's waiting run acts only while its clip is on the display.

#include <string>

#include "stage/Clip.hpp"

namespace level1game {

class level1;

class SceneClip : public stage::Clip {
public:
    void constructed() override;
    // The level this clip belongs to, also after its room was left.
    level1* level() const;

protected:
    // One part of a scene clip: the item it takes (0: any press), whether the press
    // first clears the tray's highlights, and the change.
    template <class Self>
    struct Target {
        const char* part;
        int item;
        bool clearsGlow;
        void (Self::*use)();
    };

    template <class Self, size_t N>
    void judge(Self* self, const Target<Self> (&rows)[N], stage::Event& e) {
        if (!e.currentTarget) return;
        for (const auto& r : rows) {
            if (e.currentTarget->name() != r.part) continue;
            if (!pressAllowedFor(r.clearsGlow, r.item)) return;
            (self->*r.use)();
            return;
        }
    }

    virtual void pressed(stage::Event&) {}
    void onPress(stage::Event& e) { pressed(e); }
    // A part takes presses / stops taking them.
    void arm(const std::string& part);
    void disarm(const std::string& part);
    void hidePart(const std::string& part);
    // A pick-up `object` + N offered: pressable, wired to the level, hidden once taken.
    void offer(int item);
    void showIcon(int item, bool shown);
    void interstitial();
    void after(double ms, std::function<void()> fn) { setTimeout(ms, std::move(fn)); }
    // Goes only when the flag holds; for the chains of restoring scripts.
    void goIf(bool flag, int frame) {
        if (flag) gotoAndStop(frame);
    }
    // The common start of a press on a part: the highlights cleared when the part does
    // so, then whether the item it takes is the selected one.
    bool pressAllowedFor(bool clearsGlow, int item);

private:
    std::weak_ptr<stage::DisplayObject> level_;
};

// "s2": the firestand: item 1 on `fire1`, then `torch`, then item 2; item 13 on `fire2`.
class firestand : public SceneClip {
public:
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useFire1();
    void useTorch();
    void useFire2();
};

// The second fire inside the firestand.
class fire2clip : public SceneClip {
public:
    void constructed() override;
};

// "s3", "s4", "s5": a torch that takes item 2, then its light.
struct TorchRow {
    const char* className;
    const char* torch;
    const char* light;
    int lit;        // the torch's flag
    int lightDone;  // the light's flag
    bool adAtTorch;
    bool adAtLight;
};

class torchclip : public SceneClip {
public:
    explicit torchclip(const TorchRow& row) : row_(row) {}
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useTorch();
    void useLight();
    const TorchRow& row_;
};

const TorchRow* torchRows(size_t* count);

// "s6": the spiders take item 2 (for the dial lock), any number of times.
class spiders : public SceneClip {
public:
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useSpider();
};

// "s7": the flag; its second frame leads to the dial lock's close-up.
class flagclip : public SceneClip {
public:
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useFlag();
    void enterZoom();
};

// The small copy of the dial lock in the flag and in its twin on "pg2".
class smallpuzzle : public SceneClip {
public:
    void constructed() override;
};

// "s10": the barrel and "s9": the wooden box, the two uses of item 3.
struct BoxRow {
    const char* className;
    const char* target;
    const char* stone;
    int item;      // what the open box offers
    int used;      // this box's use of item 3
    int booked;    // this use booked
    int request;   // its removal request
    int other;     // the other box's booking
    bool restoresItself;
    bool ad;
};

class boxclip : public SceneClip {
public:
    explicit boxclip(const BoxRow& row) : row_(row) {}
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useBox();
    void opened();
    const BoxRow& row_;
};

const BoxRow* boxRows(size_t* count);

// "s16": the hole: item 4 on `drhl`, then `key1`, then item 12.
class hole : public SceneClip {
public:
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useDrhl();
    void useKey();
};

// "s19": the key box: item 15 on `boxkey`, then item 16.
class keybox : public SceneClip {
public:
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useBoxkey();
};

// "s20", "s21": the brackets, the two uses of item 16.
struct BracketRow {
    const char* className;
    const char* target;
    const char* sword;
    int used;    // `ph31` / `ph32`
    int done;    // `ph42` / `ph43`
    int booked;  // `ph35` / `ph34`
    int other;   // the other bracket's booking
    bool adAtEnd;
};

class bracket : public SceneClip {
public:
    explicit bracket(const BracketRow& row) : row_(row) {}
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void useSword();
    void ended();
    const BracketRow& row_;
};

const BracketRow* bracketRows(size_t* count);

// "s18": the bat waits until item 14 hits it, then takes items 10 and 11.
class bat : public SceneClip {
public:
    static constexpr double kWaitUp = 1000;
    static constexpr double kWaitDown = 700;
    void constructed() override;

private:
    void pressed(stage::Event& e) override;
    void wait(int toFrame, double ms);
    void useBat();
    void useDrag();
    void useObjwd();
    void useObjwd1();
};

// "zoom": the dial lock's holder; open, it offers item 4.
class dialpuzzle : public SceneClip {
public:
    void constructed() override;
};

// "s15": the cuff's holder; open, it offers item 15.
class puzdr : public SceneClip {
public:
    void constructed() override;
};

// "s23": the final door takes item 17 and ends the level.
class finaldoor : public SceneClip {
public:
    static constexpr double kOpenStep = 300;
    void constructed() override;
    void finaldrhlfunc();
    void finalfunction();

private:
    void pressed(stage::Event& e) override;
};

}  // namespace level1game
