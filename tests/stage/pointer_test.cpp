/*
 * Checks how the stage turns pointer positions into hits and events: which object takes a point,
 * the order in which listeners hear of it, and how listeners are added, removed and skipped. Tests
 * place squares or outlined shapes under one root, feed points through pointerDown(),
 * pointerMove() and pointerUp(), and compare the lines record() logs, or they ask hitTest()
 * directly. The hit object is the clip holding the graphic, not the graphic. Later children lie in
 * front of earlier ones, so the order of creation matters in these tests.
 */
#include "StageFixture.hpp"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;

struct Pointer : StageTest {
    ClipPtr root = makeRoot();

    void record(DisplayObject& obj, EventType type, const std::string& tag) {
        // The key joins the tag and the event name, so one object can be recorded for several
        // events without the later ones counting as repeats.
        obj.on(type, HandlerKey::named(this, tag + eventName(type)), [this, tag](Event& e) {
            // The target is the object that was hit and stays the same while the event bubbles;
            // the current target is the one whose listener is running.
            log.push_back(tag + " " + eventName(e.type) + " target=" + e.target->name() +
                          " current=" + e.currentTarget->name());
        });
    }
};

TEST_F(Pointer, APressGoesToTheTopmostShownObjectAndBubblesUp) {
    auto zone = square(*root, "zone", 0, 0, 50);
    auto inner = square(*zone, "inner", 10, 10, 10);
    auto cover = square(*root, "cover", 100, 0, 50);
    record(*zone, EventType::Press, "zone");
    record(*root, EventType::Press, "root");

    // The point lies in both zone and inner. Inner is in front and becomes the target though it
    // has no listener, and the event then climbs to zone and root.
    stage.pointerDown({15, 15});
    EXPECT_EQ(log, (Strings{"zone press target=inner current=zone", "root press target=inner current=root"}));
}

TEST_F(Pointer, HitTestingRules) {
    struct Case {
        const char* what;
        std::function<void(Clip& top)> change;
        const char* expectHit;
    };
    const Case cases[] = {
        {"a cover without listeners still takes the press", [](Clip&) {}, "top"},
        {"a hidden cover takes nothing", [](Clip& top) { top.setVisible(false); }, "under"},
        {"alpha 0 still takes the press", [](Clip& top) { top.setAlpha(0); }, "top"},
        {"a pointer-ignoring cover lets it through", [](Clip& top) { top.setPointerIgnored(true); }, "under"},
    };
    for (const auto& c : cases) {
        auto base = std::make_shared<Clip>();
        base->setName("base");
        root->addChild(base);
        auto under = square(*base, "under", 0, 0, 40);
        // Added after under and just as large, so it covers it completely unless the case changes
        // that.
        auto top = square(*base, "top", 0, 0, 40);
        c.change(*top);
        DisplayObject* hit = stage.hitTest({20, 20});
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expectHit) << c.what;
        // Each case gets its own pair. A cover left behind would take the next case's point.
        root->removeChild(base.get());
    }
}

TEST_F(Pointer, APointOffTheStageHitsNothingThoughArtReachesThere) {
    // Spans -100 to 1400 both ways, so the art lies under the stage's corners and under the first
    // points beyond its edges.
    auto wide = square(*root, "wide", -100, -100, 1500);
    EXPECT_EQ(stage.hitTest({-50, -50}), wide.get()) << "unless the front end asks";
    stage.setOffStageHitsNothing(true);
    record(*wide, EventType::Press, "wide");
    // The stage's width and height already count as off the stage, while 0 is still on it: the
    // range is closed at the low end and open at the high end.
    const Point off[] = {{-0.5, 10}, {10, -12.1}, {Stage::kWidth, 10}, {10, Stage::kHeight}, {1e9, -1e9}};
    for (Point p : off) {
        EXPECT_EQ(stage.hitTest(p), nullptr) << p.x << "," << p.y;
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stage.hitTest({0, 0}), wide.get());
    EXPECT_EQ(stage.hitTest({Stage::kWidth - 0.5, Stage::kHeight - 0.5}), wide.get());
}

// A shape drawn as an outline only, 100 x 100 at the origin, with a 4 wide stroke.
Shape outline(Shape::Kind kind) {
    // The box, radius, points and path are filled in whatever the kind, so a case can pick a kind
    // and change nothing else.
    Shape s;
    s.kind = kind;
    s.box = {0, 0, 100, 100};
    s.radius = 20;
    s.points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    s.path = {{PathCmd::Op::Move, {0, 0}}, {PathCmd::Op::Line, {100, 0}}, {PathCmd::Op::Line, {100, 100}},
              {PathCmd::Op::Line, {0, 100}}, {PathCmd::Op::Close, {}}};
    s.hasStroke = true;
    s.stroke.paint = Paint::solid(Color::rgb(0x2e1c12));
    // The stroke is centred on the line and reaches 2 to each side. Across the edge at 100, a
    // point at 101.5 hits, while 97 and 103 miss.
    s.stroke.width = 4;
    return s;
}

TEST_F(Pointer, AShapeWithoutFillTakesThePointerOnItsStrokeOnly) {
    struct Case {
        const char* what;
        Shape shape;
        Point point;
        bool hits;
    };
    Shape filled = outline(Shape::Kind::Rect);
    // The fill is there though nothing of it shows, and that is enough to make the inside take the
    // pointer.
    filled.fill = Paint::solid(Color::rgb(0x000000, 0));  // an invisible hot zone
    Shape unstroked = outline(Shape::Kind::Rect);
    unstroked.hasStroke = false;
    Shape clearStroke = outline(Shape::Kind::Rect);
    // The stroke flag and width stay set; only the paint is gone, and a stroke without paint takes
    // nothing.
    clearStroke.stroke.paint = Paint{};
    Shape openPath = outline(Shape::Kind::Path);
    openPath.path.pop_back();  // three sides: the left edge is not drawn
    // The corner's arc has its centre at (20, 20) and a radius of 20. The point (5.86, 5.86) is
    // 14.14 away on both axes, so about 20 from the centre and on the line. The point (1, 1) is
    // about 26.9 away, well past the stroke. For the ellipse, with radius 50 around (50, 50), (50,
    // 99) is 49 from the centre, within 2 of the line.
    const Case cases[] = {
        {"rectangle, middle", outline(Shape::Kind::Rect), {50, 50}, false},
        {"rectangle, on the line", outline(Shape::Kind::Rect), {50, 1}, true},
        {"rectangle, outer half of the line", outline(Shape::Kind::Rect), {101.5, 50}, true},
        {"rectangle, beyond the line", outline(Shape::Kind::Rect), {50, 103}, false},
        {"rectangle, just inside the line", outline(Shape::Kind::Rect), {50, 97}, false},
        {"rounded rectangle, middle", outline(Shape::Kind::RoundRect), {50, 50}, false},
        {"rounded rectangle, on a side", outline(Shape::Kind::RoundRect), {0, 50}, true},
        {"rounded rectangle, the cut corner", outline(Shape::Kind::RoundRect), {1, 1}, false},
        {"rounded rectangle, on the corner's arc", outline(Shape::Kind::RoundRect), {5.86, 5.86}, true},
        {"ellipse, middle", outline(Shape::Kind::Ellipse), {50, 50}, false},
        {"ellipse, on the line", outline(Shape::Kind::Ellipse), {50, 99}, true},
        {"ellipse, box corner", outline(Shape::Kind::Ellipse), {1, 1}, false},
        {"polygon, middle", outline(Shape::Kind::Polygon), {50, 50}, false},
        {"polygon, its closing side", outline(Shape::Kind::Polygon), {0, 50}, true},
        {"path, middle", outline(Shape::Kind::Path), {50, 50}, false},
        {"path, closed side", outline(Shape::Kind::Path), {0, 50}, true},
        {"open path, the side not drawn", openPath, {0, 50}, false},
        {"open path, a drawn side", openPath, {100, 50}, true},
        {"no fill and no stroke", unstroked, {50, 1}, false},
        {"a stroke without paint", clearStroke, {50, 1}, false},
        {"a transparent fill is solid", filled, {50, 50}, true},
    };
    for (const auto& c : cases) {
        auto holder = std::make_shared<Clip>();
        holder->setName("holder");
        holder->setPosition(200, 200);
        holder->addChild(std::make_shared<Graphic>(std::vector<Shape>{c.shape}));
        root->addChild(holder);
        // The case points are in the shape's own coordinates, so the holder's position is added to
        // get stage points.
        DisplayObject* hit = stage.hitTest({200 + c.point.x, 200 + c.point.y});
        // Compares with the holder, so hitting nothing and hitting something else both count as a
        // miss.
        EXPECT_EQ(hit == holder.get(), c.hits) << c.what;
        root->removeChild(holder.get());
    }
}

TEST_F(Pointer, AnOutlineOverAListLeavesTheListPressable) {
    auto list = square(*root, "list", 0, 0, 100);
    record(*list, EventType::Press, "list");
    auto frame = std::make_shared<Clip>();
    frame->setName("frame");
    frame->addChild(std::make_shared<Graphic>(std::vector<Shape>{outline(Shape::Kind::Rect)}));
    // Added last, so the frame lies in front of the list, and a press in its middle has to pass
    // through it.
    root->addChild(frame);
    stage.pointerDown({50, 50});
    EXPECT_EQ(log, (Strings{"list press target=list current=list"}));
    EXPECT_EQ(stage.hitTest({0, 50}), frame.get()) << "its line still covers";
}

TEST_F(Pointer, AClipBoxLimitsWhatItsChildrenTake) {
    auto tray = std::make_shared<Clip>();
    tray->setName("tray");
    root->addChild(tray);
    // Covers x 300 to 340, beyond the 200 wide clip box set next. The icon is still a child of the
    // tray and visible; just the box puts it out of reach.
    auto far = square(*tray, "icon9", 300, 0, 40);
    tray->setClipRect(Rect{0, 0, 200, 60});
    EXPECT_EQ(stage.hitTest({310, 10}), nullptr) << "an icon outside the tray window is out of reach";
    // An empty optional removes the limit.
    tray->setClipRect(std::nullopt);
    EXPECT_EQ(stage.hitTest({310, 10}), far.get());
}

TEST_F(Pointer, RegisteringTheSameListenerAgainChangesNothing) {
    auto button = square(*root, "button", 0, 0, 20);
    int presses = 0;
    // The counter is never put on the stage. It serves only as the object whose method listens.
    struct Counter : Clip {
        int* n = nullptr;
        void onPress(Event&) { ++*n; }
    };
    auto counter = std::make_shared<Counter>();
    counter->n = &presses;
    // on() tells whether a listener was added. Event, object and method together identify it, so
    // the repeat is refused and the press below counts once, not twice.
    EXPECT_TRUE(button->on(EventType::Press, counter.get(), &Counter::onPress));
    EXPECT_FALSE(button->on(EventType::Press, counter.get(), &Counter::onPress));
    EXPECT_TRUE(button->on(EventType::Click, counter.get(), &Counter::onPress)) << "another event is another listener";
    stage.pointerDown({5, 5});
    EXPECT_EQ(presses, 1);

    // This is the last pointer the test holds to the counter. Being registered as a listener must
    // not keep the object alive.
    counter.reset();
    stage.pointerDown({5, 5});
    EXPECT_EQ(presses, 1) << "a listener whose object is gone is skipped";
}

// An added listener waits for the next dispatch, but a removed one is skipped at once, even in the
// dispatch that is under way.
TEST_F(Pointer, ADispatchWorksOnASnapshotOfTheListeners) {
    auto button = square(*root, "button", 0, 0, 20);
    button->on(EventType::Press, HandlerKey::named(this, "first"), [&](Event&) {
        log.push_back("first");
        button->on(EventType::Press, HandlerKey::named(this, "added"), [&](Event&) { log.push_back("added"); });
        button->off(EventType::Press, HandlerKey::named(this, "second"));
    });
    button->on(EventType::Press, HandlerKey::named(this, "second"), [&](Event&) { log.push_back("second"); });
    stage.pointerDown({5, 5});
    EXPECT_EQ(log, (Strings{"first"}));
    log.clear();
    // "first" runs again and registers "added" once more under the same key. That changes nothing,
    // so "added" is logged once.
    stage.pointerDown({5, 5});
    EXPECT_EQ(log, (Strings{"first", "added"}));
}

TEST_F(Pointer, ClickNeedsTheReleaseOverTheObjectThatTookThePress) {
    auto a = square(*root, "a", 0, 0, 20);
    auto b = square(*root, "b", 100, 0, 20);
    // Both squares record all three events, so an event sent to the wrong one would show up in the
    // log.
    for (auto* o : {a.get(), b.get()}) {
        record(*o, EventType::Press, o->name());
        record(*o, EventType::Release, o->name());
        record(*o, EventType::Click, o->name());
    }
    stage.pointerDown({5, 5});
    // The release goes to b, which is under the pointer, and neither square gets a click.
    stage.pointerUp({105, 5});
    EXPECT_EQ(log, (Strings{"a press target=a current=a", "b release target=b current=b"}));
    log.clear();
    stage.pointerDown({5, 5});
    // The pointer has moved a little but is still over a, so the click follows, after the release.
    stage.pointerUp({6, 6});
    EXPECT_EQ(log, (Strings{"a press target=a current=a", "a release target=a current=a", "a click target=a current=a"}));
}

TEST_F(Pointer, OutOfTheOldObjectComesBeforeOverOfTheNewOne) {
    auto box = square(*root, "box", 0, 0, 20);
    auto list = square(*root, "list", 0, 30, 20);
    for (auto* o : {box.get(), list.get()}) {
        record(*o, EventType::Over, o->name());
        record(*o, EventType::Out, o->name());
    }
    // The pointer comes from no object, so this gives an over with no out before it.
    stage.pointerMove({5, 5});
    // The list covers y 30 to 50, so this point leaves the box and enters the list in a single
    // move.
    stage.pointerMove({5, 35});
    stage.pointerMove({5, 36});  // moving inside the same object sends nothing
    EXPECT_EQ(log, (Strings{"box over target=box current=box", "box out target=box current=box",
                            "list over target=list current=list"}));
}

TEST_F(Pointer, AHandlerMayRemoveItsOwnTargetAndBubblingStopsThere) {
    auto room = std::make_shared<Clip>();
    room->setName("room");
    root->addChild(room);
    auto zone = square(*room, "zone", 0, 0, 20);
    record(*room, EventType::Press, "room");
    zone->on(EventType::Press, HandlerKey::named(this, "leave"), [&](Event& e) {
        root->removeChild(room.get());  // the room is left from a press inside it
        // Drops the test's own pointer to the room, so the test does not keep it alive while the
        // dispatch goes on. The zone is still held by its local pointer.
        room.reset();
        log.push_back("left, target still " + e.target->name());
    });
    stage.pointerDown({5, 5});
    // The room has a press listener too, but it logs nothing, because the room was removed before
    // the event got to it.
    EXPECT_EQ(log, (Strings{"left, target still zone"}));
}

TEST_F(Pointer, DraggingKeepsTheObjectsOriginOnThePointer) {
    auto panel = square(*root, "panel", 100, 100, 10);
    panel->setScale(2);
    auto aim = square(*panel, "aim", 0, 0, 4);
    // The stage has to know where the pointer is before the drag starts, as startDrag() is given
    // no point.
    stage.pointerMove({300, 200});
    stage.startDrag(*aim);
    // The object jumps to the pointer as soon as the drag starts. In the panel's coordinates that
    // is ((300 - 100) / 2, (200 - 100) / 2) = (100, 50).
    EXPECT_NEAR(aim->x(), 100, 1e-9);
    EXPECT_NEAR(aim->y(), 50, 1e-9);
    stage.pointerMove({320, 220});
    Point p = aim->localToStage({0, 0});
    EXPECT_NEAR(p.x, 320, 1e-9);
    EXPECT_NEAR(p.y, 220, 1e-9);
    stage.stopDrag();
    stage.pointerMove({0, 0});
    // After stopDrag() the object stays where the last move left it.
    EXPECT_NEAR(aim->localToStage({0, 0}).x, 320, 1e-9);
}

TEST_F(Pointer, DeviceEventsRegisterOnceAndReachEveryListener) {
    int backs = 0;
    EXPECT_TRUE(stage.onApp(AppEvent::Back, HandlerKey::named(this, "back"), [&] { ++backs; }));
    EXPECT_FALSE(stage.onApp(AppEvent::Back, HandlerKey::named(this, "back"), [&] { ++backs; }));
    stage.dispatchApp(AppEvent::Back);
    // No listener is registered for this event, so the count must stay at 1.
    stage.dispatchApp(AppEvent::Deactivate);
    EXPECT_EQ(backs, 1);
    // The key is built anew here and still finds the listener: keys are matched by owner and name,
    // not by being the same object.
    stage.offApp(AppEvent::Back, HandlerKey::named(this, "back"));
    stage.dispatchApp(AppEvent::Back);
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace stagetest
