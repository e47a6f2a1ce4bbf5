/*
 * Checks scene clips that are driven by tables, the engine::Blockers they share, and the centerOn
 * calculation. A SceneDef holds rows per frame, which offer children, time steps and set blockers,
 * and gate rows, which say where a click on a child leads from a given frame. The fixture puts
 * such clips in a host level that logs what it is offered and owns the blockers. Tests move a clip
 * by click or gotoAndStop, advance the clock, and then read frames, logs and blocker visibility.
 */
#include "ShellFixture.hpp"
#include "levels/engine/Camera.hpp"
#include "levels/engine/Scene.hpp"

namespace shelltest {
namespace {

using engine::SceneClip;
using engine::SceneDef;
using engine::SceneFrame;
using engine::SceneGate;

// A level of its own: two blockers and whatever scene clips a test places in it.
class HostLevel : public Clip, public engine::SceneHost {
public:
    HostLevel() : blockers_(*this) {}
    // A null child is logged as "-", so a clip that could not be found shows up in the comparison
    // instead of crashing the host.
    void offerItem(DisplayObject* c) override { offered.push_back(c ? c->name() : "-"); }
    void offerTarget(DisplayObject* c) override { targets.push_back(c ? c->name() : "-"); }
    engine::Blockers& blockers() override { return blockers_; }
    bool open = false;
    std::vector<std::string> offered, targets;

private:
    engine::Blockers blockers_;
};

struct SceneTest : ShellTest {
    std::shared_ptr<HostLevel> host;
    // The gate zs1 has one row for frame 1 and one for frame 2, so the current frame picks which
    // applies. Frame 3 has neither a frame row nor a gate row.
    SceneDef gated{"gated",
                   {SceneFrame{.frame = 1}, SceneFrame{.frame = 2}, SceneFrame{.frame = 4, .offers = {3}, .targets = {2}}},
                   {SceneGate{.gate = "zs1", .frame = 1, .to = 2},
                    SceneGate{.gate = "zs1", .frame = 2, .when = [](SceneClip& c) { return c.levelAs<HostLevel>()->open; },
                              .to = 4}}};
    // Entering frame 2 starts run "a"; steps of 300 ms lead to 3, 4 and 5, and the run ends with
    // the step out of frame 4. Reaching frame 5 therefore takes 900 ms.
    SceneDef stepper{"stepper",
                     {SceneFrame{.frame = 1}, SceneFrame{.frame = 2, .runStarts = "a", .step = 300},
                      SceneFrame{.frame = 3, .step = 300}, SceneFrame{.frame = 4, .runEnds = "a", .step = 300}}};
    // A room picture's steps: they live only while the picture is shown.
    SceneDef roomSteps{"roomSteps",
                       {SceneFrame{.frame = 1}, SceneFrame{.frame = 2, .step = 300}, SceneFrame{.frame = 3, .stop_mc = 1}},
                       {},
                       true};

    SceneTest() {
        symbols.define("dot", 1, {box("", {0, 0, 10, 10}, Color::rgb(0x777777))});
        // The child zs1 spans frames 1 to 3, so clicks there reach the same child under different
        // rows, while the item and the target exist on frame 4 only.
        symbols.define("gatedArt", 4,
                       {box("", {0, 0, 10, 10}, Color::rgb(0x333333), 1, 4), at(instance("dot", "zs1", 1, 3), 20, 0),
                        at(instance("dot", "thing3", 4, 4), 40, 0), at(instance("dot", "hitstobj2", 4, 4), 60, 0)},
                       "gated");
        symbols.define("stepperArt", 5, {box("", {0, 0, 10, 10}, Color::rgb(0x333333), 1, 5)}, "stepper");
        symbols.define("roomStepsArt", 3, {box("", {0, 0, 10, 10}, Color::rgb(0x333333), 1, 3)}, "roomSteps");
        symbols.define("hostArt", 1,
                       {at(instance("gatedArt", "g"), 100, 100), at(instance("stepperArt", "s1"), 200, 100),
                        at(instance("stepperArt", "s2"), 300, 100), at(instance("roomStepsArt", "room"), 400, 100),
                        at(instance("cover", "panel_stop_mc"), 0, 0, false),
                        at(instance("cover", "stop_mc"), 0, 0, false)},
                       "host", false);
        stage.setSymbols(&symbols);
        stage.registerClass("host", [] { return std::make_shared<HostLevel>(); });
        // Captures the pointer by value, since the loop variable is gone when the factory runs.
        // The definitions are fixture members and must outlive the factories.
        for (const SceneDef* d : {&gated, &stepper, &roomSteps})
            stage.registerClass(d->className, [d] { return std::make_shared<SceneClip>(*d); });
        // A plain root above the host lets a test add further hosts beside it.
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        host = std::dynamic_pointer_cast<HostLevel>(stage.buildClass("host"));
        root->addChild(host);
        stage.settle();
    }
    Clip* clip(const std::string& p) { return host->clip(p); }
    // Presses the middle of the clip's stage bounds; the advance by 0 handles what is due without
    // moving the clock.
    void click(const std::string& p) {
        Rect b = host->find(p)->stageBounds();
        Point pt{b.x + b.w / 2, b.y + b.h / 2};
        stage.pointerDown(pt);
        stage.pointerUp(pt);
        stage.advanceBy(0);
    }
};

TEST_F(SceneTest, AGateActsAsTheRowForItsClipsCurrentFrameSays) {
    click("g.zs1");
    EXPECT_EQ(clip("g")->currentFrame(), 2);
    // The same child on frame 2: its flag does not hold, so nothing.
    click("g.zs1");
    EXPECT_EQ(clip("g")->currentFrame(), 2);
    clip("g")->gotoAndStop(3);
    // Set before the click on frame 3, so that the missing row and not the flag is what stops it
    // there.
    host->open = true;
    click("g.zs1");  // frame 3 has no row
    EXPECT_EQ(clip("g")->currentFrame(), 3);
    clip("g")->gotoAndStop(2);
    // With the flag now true the row for frame 2 applies and jumps straight to 4, whose row offers
    // thing3 and hitstobj2 once each.
    click("g.zs1");
    EXPECT_EQ(clip("g")->currentFrame(), 4);
    EXPECT_EQ(host->offered, std::vector<std::string>{"thing3"});
    EXPECT_EQ(host->targets, std::vector<std::string>{"hitstobj2"});
}

TEST_F(SceneTest, StepsRunFrameByFrameAndTheirRunHoldsTheBlockerToTheLastStep) {
    clip("s1")->gotoAndStop(2);
    EXPECT_TRUE(host->find("panel_stop_mc")->visible());
    stage.advanceBy(300);
    EXPECT_EQ(clip("s1")->currentFrame(), 3);
    // Covers two steps, from 3 to 4 and from 4 to 5; the second also ends the run and with it the
    // blocker.
    stage.advanceBy(600);
    EXPECT_EQ(clip("s1")->currentFrame(), 5);
    EXPECT_FALSE(host->find("panel_stop_mc")->visible());
}

TEST_F(SceneTest, ABlockerSharedByRunsAndAPanelLiftsOnlyWhenNoneNeedsIt) {
    engine::Blockers& b = host->blockers();
    b.beginRun("a");
    b.setPanelOpen(true);
    b.endRun("a");
    // The run is over, but the open panel still needs the blocker.
    EXPECT_TRUE(b.panelStopShown());
    b.beginRun("b");
    b.beginRun("b");  // started twice, one run
    b.setPanelOpen(false);
    EXPECT_TRUE(b.panelStopShown());
    // One end is enough after two begins, because a run is known by its name and not counted.
    b.endRun("b");
    EXPECT_FALSE(b.panelStopShown());
    b.beginRun("c");
    b.showStop(true);
    // Drops run "c" without an endRun and hides both blockers.
    b.reset();
    EXPECT_FALSE(b.panelStopShown());
    EXPECT_FALSE(b.stopShown());
}

TEST_F(SceneTest, AStepDoesNothingOnceItsClipWasMovedMeanwhile) {
    clip("s2")->gotoAndStop(2);
    // The step started on frame 2 is still pending; when it falls due it finds the clip on 5 and
    // must not pull it back to 3.
    clip("s2")->gotoAndStop(5);
    stage.advanceBy(1000);
    EXPECT_EQ(clip("s2")->currentFrame(), 5);
}

// A room picture whose step is still pending when the room is left: the step must not
// show the blocker over whatever is shown next, nor move the old picture on.
TEST_F(SceneTest, AStepOfAClipThatLeftTheStageDoesNotActWhenItLivesOnlyWhileShown) {
    clip("room")->gotoAndStop(2);
    stage.advanceBy(300);
    EXPECT_EQ(clip("room")->currentFrame(), 3) << "while shown it steps as any other";
    EXPECT_TRUE(host->blockers().stopShown());
    // Cleared by hand, so that a blocker seen later could only come from the step of the removed
    // picture.
    host->blockers().showStop(false);

    clip("room")->gotoAndStop(2);
    // Holding the pointer keeps the clip alive after removal, so it is the rule and not the clip's
    // destruction that must stop the step.
    auto left = host->childPtr("room");
    host->removeChild(left.get());
    stage.advanceBy(400);
    EXPECT_EQ(std::dynamic_pointer_cast<Clip>(left)->currentFrame(), 2);
    EXPECT_FALSE(host->blockers().stopShown());

    // A clip without the rule still acts once taken off, which a room picture must not.
    clip("s1")->gotoAndStop(2);
    auto old = host->childPtr("s1");
    host->removeChild(old.get());
    stage.advanceBy(400);
    EXPECT_EQ(std::dynamic_pointer_cast<Clip>(old)->currentFrame(), 3);
}

// Reports target 2 as done and logs each piece as name and item, such as "thing7>16".
struct PieceHost : HostLevel {
    bool targetDone(int n) const override { return n == 2; }
    void offerPiece(DisplayObject* c, int item) override { pieces.push_back((c ? c->name() : "-") + ">" + std::to_string(item)); }
    std::vector<std::string> pieces;
};

// Kept at namespace scope so that the jump condition in the static definition can read it without
// a capture.
bool restored = false;

TEST_F(SceneTest, RestoreRowsJumpHideDoneTargetsAndOfferPieces) {
    // On frame 1 the value -1 takes the stop blocker away, and on frame 3 the value 1 shows it, so
    // the blocker tells which row was applied. Being static, the definition outlives the clips
    // made from it.
    static const SceneDef restore{
        "restore",
        {SceneFrame{.frame = 1,
                    .targets = {1, 2},
                    .stop_mc = -1,
                    .jumps = {{[](SceneClip&) { return restored; }, 3}},
                    .pieces = {{7, 16}},
                    .hidesDoneTargets = true},
         SceneFrame{.frame = 3, .stop_mc = 1}}};
    symbols.define("restoreArt", 3,
                   {box("", {0, 0, 10, 10}, Color::rgb(0x333333), 1, 3), at(instance("dot", "hitstobj1", 1, 1), 20, 0),
                    at(instance("dot", "hitstobj2", 1, 1), 40, 0), at(instance("dot", "thing7", 1, 1), 60, 0)},
                   "restore");
    symbols.define("pieceHostArt", 1, {at(instance("cover", "stop_mc"), 0, 0), at(instance("restoreArt", "r"), 0, 0)},
                   "pieceHost", false);
    stage.registerClass("restore", [] { return std::make_shared<SceneClip>(restore); });
    stage.registerClass("pieceHost", [] { return std::make_shared<PieceHost>(); });
    restored = false;
    auto first = std::dynamic_pointer_cast<PieceHost>(stage.build("pieceHostArt"));
    stage.root()->addChild(first);
    stage.settle();
    EXPECT_EQ(first->targets, std::vector<std::string>{"hitstobj1"});
    EXPECT_FALSE(first->find("r.hitstobj2")->visible()) << "its rule is done";
    EXPECT_EQ(first->pieces, std::vector<std::string>{"thing7>16"});
    EXPECT_FALSE(first->blockers().stopShown());
    EXPECT_EQ(first->clip("r")->currentFrame(), 1);
    // The first host was built with the flag off; a second one is needed because the jump is
    // decided when the clip enters frame 1.
    restored = true;
    auto again = std::dynamic_pointer_cast<PieceHost>(stage.build("pieceHostArt"));
    stage.root()->addChild(again);
    stage.settle();
    EXPECT_EQ(again->clip("r")->currentFrame(), 3) << "the flag sends the rebuilt clip where it was";
    EXPECT_TRUE(again->blockers().stopShown());
    // The flag outlives the test, so it is put back for whatever runs next.
    restored = false;
}

TEST(CenterOn, BringsThePointToTheMiddleOfTheViewAtAnAbsoluteScale) {
    Stage stage;
    SymbolTable symbols;
    symbols.define("pic", 1, {box("", {0, 0, 1219, 649}, Color::rgb(0))});
    stage.setSymbols(&symbols);
    auto pic = stage.build("pic");
    pic->setScale(0.5);  // the overview scale plays no part
    pic->setPosition(30, 40);
    // The place is half the view minus the point times the scale: 609.5 - 100 * 4 = 209.5 across
    // and 324.5 - 200 * 4 = -475.5 down.
    engine::CenterPlace p = engine::centerOn(*pic, Point{100, 200}, 4, 1219, 649);
    EXPECT_DOUBLE_EQ(p.x, 609.5 - 400);
    EXPECT_DOUBLE_EQ(p.y, 324.5 - 800);
    EXPECT_DOUBLE_EQ(p.width, 1219 * 4);
    EXPECT_DOUBLE_EQ(p.height, 649 * 4);
    // Without a point the place is the origin at scale 1: the width is 1219, not the 609.5 that
    // the picture's own scale of 0.5 would give.
    engine::CenterPlace none = engine::centerOn(*pic, std::nullopt);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_DOUBLE_EQ(none.width, 1219);
    // Left where it was.
    EXPECT_EQ(pic->x(), 30);
    EXPECT_EQ(pic->scaleX(), 0.5);
    // The view size given here sets the middle, not the picture's size: 1147 / 2 - 100 * 2 =
    // 373.5.
    engine::CenterPlace other = engine::centerOn(*pic, Point{100, 200}, 2, 1147, 659);
    EXPECT_DOUBLE_EQ(other.x, 573.5 - 200);
    EXPECT_DOUBLE_EQ(other.y, 329.5 - 400);
}

}  // namespace
}  // namespace shelltest
