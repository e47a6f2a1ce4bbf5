/*
 * Checks what happens to timers, tweens, callbacks and playback when clips leave the stage, then
 * how clips measure, convert points, overlap and change parents. The Lifetime fixture builds a
 * chain of root, container, level, room and door from symbols, and its tests cut that chain at
 * different places and move time on with advanceBy() to see what still fires. The Geometry tests
 * need just a root and hand-placed squares.
 */
#include "StageFixture.hpp"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;

// A shell with a level screen: the level is an owner scope inside a container.
struct Lifetime : StageTest {
    // Member initializers run after the StageTest base is built, so the stage is ready for its
    // root here.
    ClipPtr root = makeRoot();
    ClipPtr container;
    ClipPtr level;

    Lifetime() {
        symbol("door", 3, {}, "", true);
        // The door is placed on frame 1 only, so sending the room to frame 2 discards it. The room
        // itself spans both frames of the level.
        symbol("room", 2, {instance("door", "door", 1, 1)}, "", true);
        symbol("level1", 2, {instance("room", "room", 1, 2)}, "Level", true);
        container = std::make_shared<Clip>();
        container->setName("cont_mc");
        root->addChild(container);
        // The level is built by class name; the "Level" class name given to the level1 symbol ties
        // the two together.
        level = stage.buildClass("Level");
        level->setName("level");
        container->addChild(level);
        stage.settle();
    }
};

// Work is started in several ways at once: on the level, on a clip deep inside it and on the stage
// with the door as owner or target. A single flag catches whichever of them survives.
TEST_F(Lifetime, LeavingTheLevelCancelsEverythingItAndItsClipsOwn) {
    auto* room = level->clip("room");
    ASSERT_NE(room, nullptr);
    auto* door = room->clip("door");
    ASSERT_NE(door, nullptr);
    bool fired = false;
    level->setTimeout(500, [&] { fired = true; });
    door->setInterval(100, [&] { fired = true; });
    stage.tween(room->childPtr("door"), {{Prop::X, 50}}, 1, [&] { fired = true; });
    stage.addFrameCallback(HandlerKey::named(this, "cb"), [&] { fired = true; }, door);
    door->gotoAndPlay(2);

    bool shellTick = false;
    root->setInterval(100, [&] { shellTick = true; });

    // The container is removed, not the level, so cancelling has to reach down to the level and
    // the clips below it.
    root->removeChild(container.get());  // the shell leaves the level screen
    // Far beyond the delays of 500 and 100, so a timer still alive would have fired by now.
    stage.advanceBy(2000);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(door->isPlaying());
    EXPECT_TRUE(shellTick) << "the shell's own timers are not the level's";
    // An id of 0 means that no timer was started.
    EXPECT_EQ(level->setTimeout(10, [&] { fired = true; }), 0u) << "a left level cannot start new work";
}

TEST_F(Lifetime, AClipTakenOffTheDisplayStaysAliveAndItsScriptsStillRun) {
    auto* room = level->clip("room");
    std::weak_ptr<DisplayObject> doorWeak = room->childPtr("door");
    auto door = std::static_pointer_cast<Clip>(doorWeak.lock());
    log.clear();
    door->frameScript(3, [&] { log.push_back("door frame 3: level end starts"); });
    // The delay belongs to the level, so discarding the door does not cancel it. Its copy of the
    // shared pointer keeps the door alive until it has run.
    level->setTimeout(300, [door] { door->gotoAndStop(3); });
    // Drops the test's own pointer; otherwise the door would outlive the delay and the last check
    // would fail.
    door.reset();
    room->gotoAndStop(2);  // the room is left: the door is discarded
    EXPECT_EQ(room->child("door"), nullptr);
    EXPECT_FALSE(doorWeak.expired()) << "the pending delay keeps it";
    stage.advanceBy(300);
    EXPECT_EQ(log, (Strings{"door frame 3: level end starts"}));
    EXPECT_TRUE(doorWeak.expired()) << "and lets go once it fired";
}

TEST_F(Lifetime, ADelayBoundToAClipIsDroppedWhenTheClipLeaves) {
    auto* room = level->clip("room");
    bool fired = false;
    // Unlike a delay set on the level, this one is bound to the door and goes when the door does.
    stage.setTimeoutWhileShown(300, [&] { fired = true; }, *room->child("door"));
    room->gotoAndStop(2);
    stage.advanceBy(400);
    EXPECT_FALSE(fired);
}

TEST_F(Lifetime, RemovingAClipFromInsideItsOwnTimerIsSafe) {
    auto* room = level->clip("room");
    auto door = std::static_pointer_cast<Clip>(room->childPtr("door"));
    Clip* raw = door.get();
    raw->setTimeout(10, [raw] {
        raw->parent()->removeChild(raw);
        raw->setAlpha(0.5);  // still alive: the timer's own call holds it
    });
    // From here the test no longer holds the door, so once the timer removes it from the room the
    // test's pointer cannot be what keeps it alive.
    door.reset();
    stage.advanceBy(20);
    EXPECT_EQ(room->child("door"), nullptr);
}

struct Geometry : StageTest {
    ClipPtr root = makeRoot();
};

TEST_F(Geometry, WidthAndHeightAreBoundsTimesScaleAndSettingThemScales) {
    auto pic = square(*root, "pic", 10, 20, 50);
    square(*pic, "far", 50, 0, 50);  // the picture is now 100 wide, 50 tall
    // The bounds are 100 x 50 before scaling, so a scale of 2 gives 200 x 100.
    pic->setScale(2);
    EXPECT_DOUBLE_EQ(pic->width(), 200);
    EXPECT_DOUBLE_EQ(pic->height(), 100);
    // The new scale comes from the unscaled bounds: 50 / 100 = 0.5. Hiding the far square later
    // leaves 50 wide, and 50 x 0.5 = 25.
    pic->setWidth(50);
    EXPECT_DOUBLE_EQ(pic->scaleX(), 0.5);
    Rect b = pic->stageBounds();
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.w, 50);
    pic->child("far")->setVisible(false);
    EXPECT_DOUBLE_EQ(pic->width(), 25) << "hidden children do not count";
}

TEST_F(Geometry, PointsConvertThroughNestedTransforms) {
    auto outer = square(*root, "outer", 100, 50, 10);
    outer->setScale(2);
    auto inner = square(*outer, "inner", 10, 5, 10);
    inner->setRotation(90);
    // Rotating (1, 0) by 90 degrees gives (0, 1). The inner position makes that (10, 6), and the
    // outer scale and position make it (100 + 20, 50 + 12) = (120, 62).
    Point p = inner->localToStage({1, 0});
    EXPECT_NEAR(p.x, 120, 1e-9);
    EXPECT_NEAR(p.y, 62, 1e-9);
    Point back = inner->stageToLocal(p);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(Geometry, OverlapUsesStageBoundsAndTouchingEdgesDoNotCount) {
    auto a = square(*root, "a", 0, 0, 10);
    auto holder = square(*root, "holder", 100, 0, 1);
    auto b = square(*holder, "b", -90, 0, 10);  // stage x 10: touches a
    EXPECT_FALSE(a->overlaps(*b));
    // b now starts at stage x 9, one unit inside a, which ends at 10.
    b->setX(-91);
    EXPECT_TRUE(a->overlaps(*b));
    auto empty = std::make_shared<Clip>();
    root->addChild(empty);
    EXPECT_FALSE(a->overlaps(*empty)) << "empty bounds overlap nothing";
}

TEST_F(Geometry, ReparentingKeepsTheInstance) {
    auto box = square(*root, "eggbox", 0, 0, 10);
    auto slot = std::make_shared<Clip>();
    slot->setName("p1");
    box->addChild(slot);
    auto egg = square(*root, "egg", 300, 300, 5);
    egg->setAlpha(0.4);
    // Adding a clip that already has a parent moves it: the root loses the egg and its alpha is
    // untouched.
    slot->addChild(egg);
    EXPECT_EQ(root->child("egg"), nullptr);
    EXPECT_EQ(root->find("eggbox.p1.egg"), egg.get());
    EXPECT_EQ(egg->alpha(), 0.4);
    EXPECT_EQ(egg->parent(), slot.get());
    egg->setPosition(0, 0);
    root->bringToFront(box.get());
    // The last child index is the front.
    EXPECT_EQ(root->childAt(root->numChildren() - 1), box.get());
}

TEST_F(Geometry, ClassesAreBuiltByNameAndUnknownOnesGiveNull) {
    // "ball" is defined after the symbol that places it, and the class is registered later still:
    // the names need to exist only when the level is built.
    symbol("level3", 2, {instance("ball", "banner")}, "level3");
    symbol("ball", 1);
    stage.registerClass("level3", [] { return std::make_shared<Clip>(); }, true);
    auto lvl = stage.buildClass("level3");
    ASSERT_NE(lvl, nullptr);
    EXPECT_TRUE(lvl->isOwnerScope());
    EXPECT_NE(lvl->child("banner"), nullptr);
    EXPECT_EQ(stage.buildClass("level9"), nullptr);
    EXPECT_EQ(stage.build("nothing"), nullptr);
}

}  // namespace
}  // namespace stagetest
