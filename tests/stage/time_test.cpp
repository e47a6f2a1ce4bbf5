/*
 * Moves a stage's clock by hand and checks what falls due on it: timers, frame callbacks, tweens
 * and pulses. Delays and advanceBy count in milliseconds, while tweens and pulses take their
 * durations in seconds. Callbacks write to a log, a list or a flag, and the assertions read these
 * once the advance has returned. The objects that tweens move hang below the fixture's root clip,
 * because a tween is dropped when its target leaves the stage.
 */
#include "StageFixture.hpp"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;

struct Time : StageTest {
    ClipPtr root = makeRoot();
};

TEST_F(Time, TimerIdsAreUniqueAndNeverZeroAndClearingAStaleIdDoesNothing) {
    std::vector<TimerId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(stage.setTimeout(10, [] {}));
    ids.push_back(stage.setInterval(10, [] {}));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], 0u);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
    }
    // The timeouts and the interval are first due at 10, so by 20 ids[0] is spent while the
    // interval is still running.
    stage.advanceBy(20);
    stage.clearTimer(0);
    stage.clearTimer(ids[0]);  // already fired
    stage.clearTimer(12345);
    int fired = 0;
    TimerId fresh = stage.setTimeout(5, [&] { ++fired; });
    // If a spent id were handed out again, a caller clearing it late would cancel this new timer.
    EXPECT_NE(fresh, ids[0]);
    stage.advanceBy(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(Time, AZeroDelayNeverRunsInsideTheCallThatSetIt) {
    auto button = square(*root, "button", 0, 0, 20);
    button->on(EventType::Press, HandlerKey::named(this, "p"), [&](Event&) {
        stage.setTimeout(0, [&] { log.push_back("later"); });
        log.push_back("handler done");
    });
    // No advance follows. The zero delay has already run when pointerDown returns, but only after
    // the handler's own last line.
    stage.pointerDown({5, 5});
    EXPECT_EQ(log, (Strings{"handler done", "later"})) << "it runs once the event has finished";
}

TEST_F(Time, DelaysDueAtTheSameTimeRunInTheOrderTheyWereSet) {
    for (const char* n : {"a", "b", "c"}) stage.setTimeout(300, [this, n] { log.push_back(n); });
    // Set at 100 for 200 more, so d is due at 300 like the others; it comes last because it was
    // set last, not because its delay is shorter.
    stage.setTimeout(100, [this] { stage.setTimeout(200, [this] { log.push_back("d"); }); });
    stage.advanceBy(300);
    EXPECT_EQ(log, (Strings{"a", "b", "c", "d"}));
}

TEST_F(Time, ChainedDelaysAddUpExactlyAndRunAtTheirOwnDueTimes) {
    std::vector<double> at;
    stage.setTimeout(300, [&] {
        at.push_back(stage.now());
        stage.setTimeout(300, [&] { at.push_back(stage.now()); });
    });
    // One big advance has to stop at each due time. If now() already read 1000 in the first
    // callback, the second would be due at 1300 and would not run here.
    stage.advanceBy(1000);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_DOUBLE_EQ(at[0], 300);
    EXPECT_DOUBLE_EQ(at[1], 600);
}

TEST_F(Time, IntervalsFireWithoutDriftUntilCleared) {
    std::vector<double> at;
    TimerId id = 0;
    // The callback captures id by reference, since setInterval returns the value only after the
    // lambda has been made.
    id = stage.setInterval(1000, [&] {
        at.push_back(stage.now());
        if (at.size() == 3) stage.clearTimer(id);  // cleared from its own tick
    });
    stage.advanceBy(10000);
    EXPECT_EQ(at, (std::vector<double>{1000, 2000, 3000}));
}

TEST_F(Time, FrameCallbacksAreKeyedAndMayRemoveThemselves) {
    int runs = 0;
    HandlerKey key = HandlerKey::named(this, "step");
    auto step = [&] {
        // Removes the callback from inside its own run, so the other seven of the ten frames must
        // leave runs at 3.
        if (++runs == 3) stage.removeFrameCallback(key);
    };
    EXPECT_TRUE(stage.addFrameCallback(key, step));
    EXPECT_FALSE(stage.addFrameCallback(key, step)) << "adding it while it runs adds nothing";
    stage.advanceFrames(10);
    EXPECT_EQ(runs, 3);
}

TEST_F(Time, OneStageFrameRunsTweensThenTimersThenTimelinesThenCallbacks) {
    symbol("clip", 3, {}, "");
    auto clip = buildInto(*root, "clip", "clip");
    clip->frameScript(2, [&] { log.push_back("timeline"); });
    auto target = square(*root, "t", 0, 0);
    double frame = stage.frameInterval();
    // The division turns the frame's milliseconds into seconds. Tween, timer and the clip's step
    // to frame 2 all fall in the same stage frame, so only the stage's own order decides the log.
    stage.tween(target, {{Prop::X, 100}}, frame / 1000.0, [&] { log.push_back("tween"); });
    stage.setTimeout(frame, [&] { log.push_back("timer"); });
    stage.addFrameCallback(HandlerKey::named(this, "cb"), [&] { log.push_back("callback"); });
    stage.advanceFrames(1);
    EXPECT_EQ(log, (Strings{"tween", "timer", "timeline", "callback"}));
}

struct Tweening : Time {};

TEST_F(Tweening, ATweenEndsExactlyOnItsTargetThenRunsItsCompletion) {
    auto panel = square(*root, "panel", 1899, 337, 10);
    double seenX = -1;
    // Reading x inside the completion shows that the final values are written before it is called.
    stage.tween(panel, {{Prop::X, 604.4}, {Prop::Y, 341.45}, {Prop::Alpha, 0.58}}, 0.5, [&] { seenX = panel->x(); });
    stage.advanceBy(250);
    EXPECT_GT(panel->x(), 604.4);
    EXPECT_LT(panel->x(), 1899);
    stage.advanceBy(300);
    // Compared exactly, not nearly: the last step has to store the target itself, with no rounding
    // left over from interpolation.
    EXPECT_EQ(panel->x(), 604.4);
    EXPECT_EQ(panel->y(), 341.45);
    EXPECT_EQ(panel->alpha(), 0.58);
    EXPECT_EQ(seenX, 604.4);
}

TEST_F(Tweening, ANewTweenTakesAPropertyOverFromTheValueReached) {
    auto pic = square(*root, "pic", 0, 0, 10);
    bool firstDone = false, secondDone = false;
    stage.tween(pic, {{Prop::X, 1000}, {Prop::Y, 500}}, 1.0, [&] { firstDone = true; });
    stage.advanceBy(500);
    double reached = pic->x();
    // Only x is named, so the first tween loses x and carries on with y for its remaining 500 ms.
    stage.tween(pic, {{Prop::X, 0}}, 0.5, [&] { secondDone = true; });
    stage.advanceFrames(1);
    EXPECT_LT(pic->x(), reached) << "x now heads for 0 from where it was";
    stage.advanceBy(1000);
    EXPECT_EQ(pic->x(), 0);
    EXPECT_EQ(pic->y(), 500) << "y stayed with the first tween";
    EXPECT_TRUE(firstDone) << "the first tween still owned y, so it completed";
    EXPECT_TRUE(secondDone);
}

TEST_F(Tweening, ATweenLeftWithNoPropertyIsDroppedWithoutItsCompletion) {
    auto pic = square(*root, "pic", 0, 0, 10);
    bool zoomOutDone = false;
    stage.tween(pic, {{Prop::X, 0}, {Prop::Y, 0}, {Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, 0.5, [&] { zoomOutDone = true; });
    stage.advanceBy(100);
    // Takes all four properties from the first tween, which is left with nothing to move. The
    // square is 10 wide, so a width of 30 ends as a scaleX of 3.
    stage.tween(pic, {{Prop::X, -300}, {Prop::Y, -200}, {Prop::Width, 30}, {Prop::Height, 30}}, 1.0);
    stage.advanceBy(2000);
    EXPECT_FALSE(zoomOutDone);
    EXPECT_EQ(pic->scaleX(), 3) << "width shares its channel with scaleX";
    EXPECT_EQ(pic->x(), -300);
}

// Where the running tweens will leave an object, read before they end: each property from
// the tween that owns it now, what no tween moves as it is, pulses left out.
TEST_F(Tweening, TheRestingPlaceIsWhereTheTweensThatOwnEachPropertyEnd) {
    auto pic = square(*root, "pic", 20, 30, 10);
    Transform t;
    // The answer is false, yet t is still filled with where the object stands now, x 20.
    EXPECT_FALSE(stage.tweens().restingPlace(*pic, &t)) << "nothing moves it";
    EXPECT_EQ(t.x, 20);
    stage.tween(pic, {{Prop::X, 1000}, {Prop::Y, 500}}, 1.0);
    stage.advanceBy(300);
    stage.tween(pic, {{Prop::X, -50}, {Prop::Width, 40}}, 0.5);
    stage.pulse(pic, {{Prop::Rotation, 45}}, 0.2, 0);
    stage.advanceFrames(2);
    ASSERT_TRUE(stage.tweens().restingPlace(*pic, &t));
    EXPECT_EQ(t.x, -50) << "the second tween took x over";
    EXPECT_EQ(t.y, 500) << "y stays with the first";
    EXPECT_EQ(t.scaleX, 4) << "width is scaleX's channel";
    EXPECT_EQ(t.scaleY, 1);
    EXPECT_EQ(t.rotation, pic->rotation()) << "a pulse never rests";
    stage.tweens().killOf(pic.get());
    stage.advanceBy(2000);
}

TEST_F(Tweening, APulseGoesToItsTargetAndBackWithoutEnd) {
    auto button = square(*root, "button", 0, 0, 10);
    stage.pulse(button, {{Prop::ScaleX, 1.2}, {Prop::ScaleY, 1.2}}, 0.5, 0.2);
    // One round takes 1400 ms: 500 up, 200 pause, 500 down, 200 pause. The checks fall at 600,
    // 1300 and 15900, and the last is 11 rounds plus 500, the top again.
    stage.advanceBy(600);  // at the top, pausing
    EXPECT_NEAR(button->scaleX(), 1.2, 1e-9);
    stage.advanceBy(700);  // back down, pausing
    EXPECT_NEAR(button->scaleX(), 1.0, 1e-9);
    stage.advanceBy(1400 * 10 + 600);
    EXPECT_NEAR(button->scaleX(), 1.2, 1e-9);
    EXPECT_EQ(stage.tweens().size(), 1u);
}

TEST_F(Tweening, ATweenOfAnObjectThatLeftTheStageIsDroppedUnfinished) {
    auto room = std::make_shared<Clip>();
    root->addChild(room);
    auto zone = square(*room, "zone", 0, 0, 10);
    bool done = false;
    stage.tween(zone, {{Prop::X, 100}}, 1.0, [&] { done = true; });
    stage.advanceBy(200);
    // It is the parent that goes, not zone itself; leaving the stage along with an ancestor is
    // enough to end the tween.
    root->removeChild(room.get());
    stage.advanceBy(2000);
    EXPECT_FALSE(done);
    EXPECT_EQ(stage.tweens().size(), 0u);
}

}  // namespace
}  // namespace stagetest
