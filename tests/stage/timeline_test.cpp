/*
 * Checks how clips move through their numbered frames: which children exist on a frame, which
 * scripts run and in what order, and what a goto or a stage frame changes. A test defines symbols,
 * builds one below a root clip, then moves it with gotos or advanceFrames. Clips of the Probe
 * class write name:frame entries to the log, so script order can be compared as a list. Building
 * runs frame-1 scripts as well, which is why several tests clear the log before the steps they
 * check.
 */
#include "StageFixture.hpp"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;

struct Timeline : StageTest {};

TEST_F(Timeline, ChildrenKeepTheirIdentityInsideTheirSpanAndAreRebuiltOnReentry) {
    symbol("ball", 1);
    // a lives on frames 1 to 3 and b on 4 to 5, so the moves 1, 3, 2 stay inside a's span and 4
    // leaves it.
    symbol("room", 5, {instance("ball", "a", 1, 3), instance("ball", "b", 4, 5)}, "", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");

    DisplayObject* a1 = room->child("a");
    ASSERT_NE(a1, nullptr);
    a1->setAlpha(0.5);
    room->gotoAndStop(3);
    EXPECT_EQ(room->child("a"), a1);
    EXPECT_EQ(room->child("a")->alpha(), 0.5);
    room->gotoAndStop(2);  // backwards, still inside the span
    EXPECT_EQ(room->child("a"), a1);
    EXPECT_EQ(room->child("b"), nullptr);

    room->gotoAndStop(4);
    EXPECT_EQ(room->child("a"), nullptr);
    EXPECT_NE(room->child("b"), nullptr);

    room->gotoAndStop(1);
    ASSERT_NE(room->child("a"), nullptr);
    // Told by alpha and not by pointer, since a new object may be given the old one's address.
    EXPECT_EQ(room->child("a")->alpha(), 1.0) << "a child built anew starts from its authored state";
}

TEST_F(Timeline, ChildrenAddedByCodeStayAcrossFrames) {
    symbol("room", 3, {}, "", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    // The symbol's frames place no children at all, so nothing in the timeline accounts for this
    // one, and changing frames must leave it alone.
    square(*room, "carrier", 0, 0);
    room->gotoAndStop(3);
    room->gotoAndStop(1);
    EXPECT_NE(room->child("carrier"), nullptr);
}

TEST_F(Timeline, NewChildrenAreBuiltWholeThenRunFrameOneScriptsDepthFirstBeforeTheParent) {
    symbol("inner", 2, {}, "Probe", true);
    symbol("outer", 2, {instance("inner", "q")}, "Probe", true);
    symbol("other", 2, {}, "Probe", true);
    symbol("room", 3, {instance("outer", "p", 2, 3), instance("other", "r", 2, 3)}, "Probe", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    log.clear();

    // p's frame-1 script can already see its sibling r.
    auto* p = room->clip("p");
    EXPECT_EQ(p, nullptr);
    bool siblingSeen = false;
    room->gotoAndStop(2);
    p = room->clip("p");
    ASSERT_NE(p, nullptr);
    // q is inside p, so it runs first; p comes before r as in the room's list, and the room's own
    // frame-2 script waits for all of them.
    EXPECT_EQ(log, (Strings{"q:1", "p:1", "r:1", "room:2"}));

    // Build again with a script that looks for the sibling.
    room->gotoAndStop(1);
    log.clear();
    stage.registerClass("Looker", [&siblingSeen] {
        struct Looker : Clip {
            bool* seen;
            explicit Looker(bool* s) : seen(s) {}
            void constructed() override {
                frameScript(1, [this] { *seen = parent() && parent()->child("r") != nullptr; });
            }
        };
        return std::make_shared<Looker>(&siblingSeen);
    });
    // Replaces the definition of outer, so the p built next is a Looker. p stands before r in the
    // room's list, so running each child's script as soon as it was built would leave siblingSeen
    // false.
    symbol("outer", 2, {instance("inner", "q")}, "Looker", true);
    room->gotoAndStop(2);
    EXPECT_TRUE(siblingSeen) << "every new sibling exists before any frame-1 script runs";
}

TEST_F(Timeline, AGotoInsideAScriptRunsTheTargetScriptAtOnceAndTheCallerGoesOn) {
    symbol("room", 4, {}, "", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    // A plain pointer for the script to capture: a ClipPtr copied into a script that the clip
    // itself holds would keep the clip alive for good.
    Clip* r = room.get();
    room->frameScript(2, [&, r] {
        log.push_back("2a");
        r->gotoAndStop(3);
        log.push_back("2b frame " + std::to_string(r->currentFrame()));
    });
    room->frameScript(3, [&] { log.push_back("3"); });
    room->frameScript(4, [&] { log.push_back("4"); });

    room->gotoAndStop(2);
    EXPECT_EQ(log, (Strings{"2a", "3", "2b frame 3"}));
    EXPECT_EQ(room->currentFrame(), 3);
}

TEST_F(Timeline, OnlyTheTargetFramesScriptRunsNeverTheSkippedOnes) {
    symbol("room", 5, {}, "Probe", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    log.clear();
    room->gotoAndStop(5);
    room->gotoAndStop(2);
    // Going from 5 back to 2 passes 4 and 3, and neither leaves an entry.
    EXPECT_EQ(log, (Strings{"room:5", "room:2"}));
}

TEST_F(Timeline, AGotoToTheFrameShownRunsNothingAndRebuildsNothing) {
    symbol("ball", 1);
    symbol("room", 3, {instance("ball", "a", 2, 3)}, "Probe", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    room->gotoAndStop(2);
    // a was built on entering frame 2. A needless rebuild would put another object behind the same
    // name.
    DisplayObject* a = room->child("a");
    log.clear();

    room->gotoAndStop(2);
    room->gotoAndPlay(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(room->child("a"), a);
    EXPECT_TRUE(room->isPlaying()) << "only the play state changes";
}

TEST_F(Timeline, LabelsNameFrames) {
    auto& d = symbol("shell", 7, {}, "", true);
    // The labels go into the definition before shell is built from it.
    d.labels = {{"playPage", 3}, {"levelpage", 4}};
    auto root = makeRoot();
    auto shell = buildInto(*root, "shell", "shell");
    shell->gotoAndStop("levelpage");
    EXPECT_EQ(shell->currentFrame(), 4);
    EXPECT_EQ(shell->currentLabel(), "levelpage");
    shell->gotoAndStop(5);
    EXPECT_EQ(shell->currentLabel(), "") << "a frame without a label has none";
    shell->gotoAndStop("nowhere");
    EXPECT_EQ(shell->currentFrame(), 5) << "an unknown label goes nowhere";
}

TEST_F(Timeline, APlayingClipAdvancesOneFramePerStageFrameAndWrapsRunningFrameOne) {
    symbol("spin", 3, {}, "Probe");
    auto root = makeRoot();
    auto spin = buildInto(*root, "spin", "spin");
    EXPECT_TRUE(spin->isPlaying());
    log.clear();
    stage.advanceFrames(4);
    // The clip starts on 1, so four steps give 2, 3, the wrap to 1, and 2. The script of frame 1
    // runs again on the wrap, not just when the clip is built.
    EXPECT_EQ(log, (Strings{"spin:2", "spin:3", "spin:1", "spin:2"}));
}

TEST_F(Timeline, ASymbolMarkedToRestStaysOnFrameOne) {
    symbol("dial", 4, {}, "", /*rest=*/true);
    symbol("one", 1);
    auto root = makeRoot();
    auto dial = buildInto(*root, "dial", "dial");
    auto one = buildInto(*root, "one", "one");
    stage.advanceFrames(10);
    EXPECT_EQ(dial->currentFrame(), 1);
    EXPECT_FALSE(dial->isPlaying());
    // Were play() to take effect, wrapping from the last frame to the first would run the same
    // frame's script on every stage frame.
    one->play();
    EXPECT_FALSE(one->isPlaying()) << "a one-frame clip never re-enters its frame";
}

TEST_F(Timeline, AFrameReachedByAGotoIsShownOnceBeforePlayingOn) {
    symbol("bat", 10, {}, "", true);
    auto root = makeRoot();
    auto bat = buildInto(*root, "bat", "bat");
    stage.advanceFrames(1);
    // The goto comes between two stage frames. The next one leaves the clip on 3, and only the one
    // after moves it to 4.
    bat->gotoAndPlay(3);
    stage.advanceFrames(1);
    EXPECT_EQ(bat->currentFrame(), 3);
    stage.advanceFrames(1);
    EXPECT_EQ(bat->currentFrame(), 4);
}

TEST_F(Timeline, AClipMovedByAScriptDuringTheFrameStepIsNotAdvancedAgain) {
    symbol("a", 3, {}, "");
    symbol("b", 10, {}, "", true);
    auto root = makeRoot();
    auto a = buildInto(*root, "a", "a");
    auto b = buildInto(*root, "b", "b");
    Clip* bp = b.get();
    a->frameScript(2, [bp] { bp->gotoAndPlay(5); });
    stage.advanceFrames(1);  // a enters 2 and sends b to 5, in the same step
    // b was resting on 1 until the goto set it playing. Had the same step advanced it afterwards,
    // it would already read 6.
    EXPECT_EQ(b->currentFrame(), 5);
    stage.advanceFrames(1);
    EXPECT_EQ(b->currentFrame(), 6);
}

TEST_F(Timeline, AClipBuiltByCodeRunsItsFrameOneScriptsOnceTheBuilderReturned) {
    symbol("part", 1, {}, "Probe");
    symbol("level", 3, {instance("part", "p")}, "Probe", true);
    auto root = makeRoot();
    auto button = square(*root, "button", 0, 0);
    ClipPtr built;
    bool ranInside = true;
    button->on(EventType::Press, HandlerKey::named(this, "build"), [&](Event&) {
        built = std::dynamic_pointer_cast<Clip>(stage.build("level"));
        built->setName("level");
        ASSERT_NE(built->child("p"), nullptr) << "frame-1 children exist at once";
        root->addChild(built);
        // Read while the handler is still running: the clip is built and on stage by now, but no
        // script may have run yet.
        ranInside = !log.empty();
    });
    stage.pointerDown({5, 5});
    EXPECT_FALSE(ranInside);
    EXPECT_EQ(log, (Strings{"p:1", "level:1"}));
}

TEST_F(Timeline, AChildMovedBeforeItsFrameOneScriptRanSkipsThatScript) {
    symbol("lamp", 3, {}, "Probe", true);
    symbol("mover", 1, {}, "Mover", true);
    stage.registerClass("Mover", [] {
        struct Mover : Clip {
            void constructed() override {
                frameScript(1, [this] {
                    if (auto* lamp = dynamic_cast<Clip*>(parent()->child("lamp"))) lamp->gotoAndStop(3);
                });
            }
        };
        return std::make_shared<Mover>();
    });
    // The mover is listed first, so its script runs while the lamp's frame-1 script is still
    // waiting. The goto runs lamp:3 at once, and lamp:1 must not follow it.
    symbol("room", 2, {instance("mover", "m", 2, 2), instance("lamp", "lamp", 2, 2)}, "", true);
    auto root = makeRoot();
    auto room = buildInto(*root, "room", "room");
    log.clear();
    room->gotoAndStop(2);
    EXPECT_EQ(log, (Strings{"lamp:3"}));
}

TEST_F(Timeline, ScriptsThatSendEachOtherRoundForEverStop) {
    symbol("a", 2, {}, "", true);
    auto root = makeRoot();
    auto a = buildInto(*root, "a", "a");
    Clip* ap = a.get();
    int runs = 0;
    a->frameScript(1, [&, ap] { ++runs; ap->gotoAndStop(2); });
    a->frameScript(2, [&, ap] { ++runs; ap->gotoAndStop(1); });
    // Each goto runs its target's script before returning, so the two scripts nest ever deeper
    // until the clip stops them. The bounds are loose on purpose: the test asks for a limit, not
    // for an exact number of runs.
    a->gotoAndStop(2);
    EXPECT_GT(runs, 10);
    EXPECT_LT(runs, 1000);
}

TEST_F(Timeline, NextAndPrevFrameStopAtTheEnds) {
    symbol("lever", 3, {}, "", true);
    auto root = makeRoot();
    auto lever = buildInto(*root, "lever", "lever");
    lever->prevFrame();
    EXPECT_EQ(lever->currentFrame(), 1);
    lever->nextFrame();
    lever->nextFrame();
    // The third call asks for a frame after the last one, and the clip stays on 3 without wrapping
    // as play does.
    lever->nextFrame();
    EXPECT_EQ(lever->currentFrame(), 3);
    EXPECT_FALSE(lever->isPlaying());
}

TEST_F(Timeline, LookupByChainsAndMissingNamesGiveNull) {
    // The icon names the state symbol before that is defined, which works because names are looked
    // up when a clip is built.
    symbol("icon", 1, {instance("state", "obj5")});
    symbol("state", 2, {}, "", true);
    symbol("tray", 1, {instance("icon", "stobj5")});
    auto root = makeRoot();
    auto tray = buildInto(*root, "tray", "storagedevice");
    EXPECT_NE(root->find("storagedevice.stobj5.obj5"), nullptr);
    EXPECT_EQ(root->find("storagedevice.stobj6.obj6"), nullptr);
    // The path runs on past the last clip, where the one above breaks in the middle; both give
    // null.
    EXPECT_EQ(root->find("storagedevice.stobj5.obj5.deeper"), nullptr);
    // A frame count of 2 shows that the chain really ended at the state symbol, the only one here
    // with two frames.
    EXPECT_EQ(root->clip("storagedevice.stobj5")->clip("obj5")->totalFrames(), 2);
}

}  // namespace
}  // namespace stagetest
