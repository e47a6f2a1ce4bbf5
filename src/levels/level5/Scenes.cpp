#include "levels/level5/Scenes.hpp"

#include "levels/level5/Level5.hpp"

using namespace stage;
using engine::SceneClip;
using engine::SceneDef;

namespace level5game {

namespace {

constexpr double kStep = 300;
constexpr double kPieceStep = 100;
constexpr double kDoorTrigger = 1000;
constexpr int kExitArmed = 7;

level5* L(SceneClip& c) { return c.levelAs<level5>(); }

engine::SceneFn iconState(const char* path, int frame) {
    return [path, frame](SceneClip& c) {
        if (level5* l = L(c)) l->goTo(path, frame);
    };
}

// A sibling in the picture sent to a frame: `play` from it or stop there.
engine::SceneFn sibling(const char* name, int frame, bool play) {
    return [name, frame, play](SceneClip& c) {
        Clip* p = c.parent();
        Clip* s = p ? p->clip(name) : nullptr;
        if (!s) return;
        if (play)
            s->gotoAndPlay(frame);
        else
            s->gotoAndStop(frame);
    };
}

// Item 2's icon: its casket shows only what is still inside.
void casketCopies(SceneClip& c) {
    level5* l = L(c);
    if (!l) return;
    for (int n : {9, 10})
        if (DisplayObject* copy = c.child("thing" + std::to_string(n)); copy && l->th(n)) copy->setVisible(false);
}

// Frame 7 of the exit, at every pass of its loop: the cover lifts and the handle answers.
void exitArmed(SceneClip& c) {
    if (DisplayObject* blo = c.child("blo")) blo->setVisible(false);
    DisplayObject* hit = c.child("hit");
    if (!hit) return;
    std::weak_ptr<DisplayObject> self = c.weak_from_this();
    hit->setButtonMode(true);
    hit->on(EventType::Press, level5::exitKey(c), [self](Event&) {
        auto exit = std::dynamic_pointer_cast<SceneClip>(self.lock());
        if (!exit) return;
        if (level5* l = L(*exit)) l->exitPressed(*exit);
    });
}

std::vector<SceneDef> makeDefs() {
    using F = engine::SceneFrame;
    using G = engine::SceneGate;
    std::vector<SceneDef> d;

    d.push_back({"l5Scene", {F{.frame = 1, .script = [](SceneClip& c) {
                                 if (level5* l = L(c)) l->pictureShown(c);
                             }}}, {}});

    // The two chests that item 5 opens; the first also plays its own stretch from 15 when
    // the key row is solved, and comes back to rest on frame 1.
    d.push_back({"l5Place1", {F{.frame = 1}, F{.frame = 2, .step = kStep}, F{.frame = 3, .offers = {3}},
                              F{.frame = 15, .stops = false}}, {}});
    d.push_back({"l5Place2", {F{.frame = 1}, F{.frame = 2, .step = kStep}, F{.frame = 3, .offers = {4}}}, {}});
    d.push_back({"l5Place33", {F{.frame = 1}, F{.frame = 7, .offers = {2}}}, {}});
    d.push_back({"l5Place3", {F{.frame = 1}, F{.frame = 7, .offers = {6}}}, {}});
    d.push_back({"l5Place11", {F{.frame = 1}, F{.frame = 2, .step = kStep}, F{.frame = 3, .step = kStep},
                               F{.frame = 4, .offers = {15, 16, 17, 18}}}, {}});
    // The four pieces rest on 1, 3, 5 and 7; each use lands on the frame after, which
    // settles 100 ms later. A step acts only if the clip still shows the frame it left.
    d.push_back({"l5Place12",
                 {F{.frame = 1}, F{.frame = 2, .step = kPieceStep}, F{.frame = 4, .step = kPieceStep},
                  F{.frame = 6, .step = kPieceStep}, F{.frame = 8, .step = kPieceStep},
                  F{.frame = 9, .step = kPieceStep}, F{.frame = 10, .offers = {12}}},
                 {}});

    // The chest of item 13: its button opens it, also again once open.
    d.push_back({"l5Batt1",
                 {F{.frame = 1}, F{.frame = 11, .offers = {13}, .script = sibling("vam", 2, false)}},
                 {G{.gate = "finalf", .frame = 1, .playFrom = 2, .onPress = true},
                  G{.gate = "finalf", .frame = 11, .playFrom = 2, .onPress = true}}});
    d.push_back({"l5Vam",
                 {F{.frame = 1}, F{.frame = 2, .step = kDoorTrigger}, F{.frame = 3, .script = sibling("fdoor", 2, false)}},
                 {}});
    d.push_back({"l5Door",
                 {F{.frame = 1}, F{.frame = 2, .step = kStep}, F{.frame = 3, .step = kStep}, F{.frame = 4, .step = kStep},
                  F{.frame = 5, .offers = {11}}, F{.frame = 6, .script = [](SceneClip& c) {
                      if (level5* l = L(c)) l->endStep();
                  }}},
                 {}});
    d.push_back({"l5Exit",
                 {F{.frame = 1, .targets = {13}}, F{.frame = kExitArmed, .stops = false, .script = exitArmed},
                  F{.frame = 18, .stops = false, .script = [](SceneClip& c) { c.gotoAndPlay(2); }}},
                 {}});

    // ---- panel contents and icon states ----
    d.push_back({"l5ScrollContent", {F{.frame = 1}, F{.frame = 2, .script = iconState("storagedevice.stobj1.obj1", 2)}},
                 {G{.gate = "finalf1", .frame = 1, .to = 2, .onPress = true}}});
    d.push_back({"l5BoxContent",
                 {F{.frame = 1}, F{.frame = 2},
                  F{.frame = 3, .offers = {9, 10}, .script = iconState("storagedevice.stobj2.obj2", 3)}},
                 {G{.gate = "finalf2", .frame = 1, .to = 2, .onPress = true}}});
    d.push_back({"l5IconBox", {F{.frame = 1}, F{.frame = 3, .script = casketCopies}}, {}});
    d.push_back({"l5PotContent",
                 {F{.frame = 1}, F{.frame = 2, .script = iconState("storagedevice.stobj3.obj3", 2)},
                  F{.frame = 3, .offers = {7}, .script = iconState("storagedevice.stobj3.obj3", 3)}},
                 {}});
    d.push_back({"l5Panel4", {F{.frame = 1, .targets = {10}}}, {}});
    d.push_back({"l5BookContent",
                 {F{.frame = 1}, F{.frame = 2, .offers = {14}, .script = iconState("storagedevice.stobj13.obj13", 2)}},
                 {}});
    return d;
}

}  // namespace

const std::vector<SceneDef>& sceneDefs() {
    static const std::vector<SceneDef> defs = makeDefs();
    return defs;
}

}  // namespace level5game
