#include <algorithm>

#include "ShellFixture.hpp"
#include "levels/engine/Level.hpp"
#include "levels/engine/Names.hpp"

namespace shelltest {
namespace {

// ---- every level's values, one table per settings function ----

TEST(LevelTables, TargetsAndTheirPrefixPerLevel) {
    struct Row {
        int level;
        const char* target;
        int targets;
        bool lightsSlot;
    };
    // The count is also the highest target number a held item can reach, which the press test
    // further down tries from both sides.
    const Row rows[] = {
        {2, "hitstobj", 10, true}, {3, "hitstobj", 22, true}, {4, "hitstobj", 16, true}, {5, "hitstobj", 13, false},
        {6, "hitobj", 10, true},   {7, "hitobj", 21, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        engine::HoldConfig h = engine::holdFor(r.level);
        EXPECT_EQ(h.target, r.target);
        EXPECT_EQ(h.targets, r.targets);
        EXPECT_EQ(h.lightsSlot, r.lightsSlot);
    }
    EXPECT_EQ(engine::holdFor(1).targets, 0) << "level 1's targets judge the held item themselves";
}

TEST(LevelTables, PanelsByNumberWithTheItemThatOpensEach) {
    struct Row {
        int level;
        std::vector<std::pair<int, int>> panels;  // panel, item (0: opened by the level)
        const char* firstName;
        double openX;
    };
    // Panel and item numbers part ways here: level 4's panel 3 opens by item 24 and level 6's
    // panel 1 by item 7, so one can't stand in for the other.
    const Row rows[] = {
        {1, {}, "panel1", 573},
        {2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, "panel1", 573},
        {3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, "panel1", 573},
        {4, {{1, 1}, {2, 2}, {3, 24}}, "panel1", 573},
        {5, {{1, 1}, {2, 2}, {3, 3}, {4, 13}}, "panel1", 573},
        {6, {{1, 7}}, "panel1_mc", 604.4},
        {7, {{1, 6}, {2, 15}, {3, 0}}, "panel1_mc", 604.4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        engine::PanelConfig c = engine::panelsFor(r.level);
        // Gathered into one list so that a missing, extra or reordered rule fails as well as a
        // wrong number.
        std::vector<std::pair<int, int>> got;
        for (const auto& p : c.rules) got.push_back({p.panel, p.item});
        EXPECT_EQ(got, r.panels);
        // Level 1 has no rules and still gets panel1, so the name doesn't depend on a row being
        // there.
        EXPECT_EQ(c.panelName(1), r.firstName);
        EXPECT_EQ(c.close, "close");
        EXPECT_DOUBLE_EQ(c.open.x, r.openX);
        EXPECT_EQ(c.start.has_value(), r.level < 6) << "levels 6 and 7 slide in from where the panel stands";
    }
}

TEST(LevelTables, TrayPickUpBlockersStartAndEndPerLevel) {
    struct Row {
        int level;
        const char* tray;
        const char* icon;
        int items;
        const char* pickUp;
        const char* panelStop;
        double startDelay;
        engine::StartRuns panelStopLifted;
        const char* endScreen;
        bool stores;
    };
    using engine::StartRuns;
    // Levels 6 and 7 differ from the others in behaviour too: their start has no delay, and only
    // its first run hides the panel blocker. Level 7 alone stores no progress at its end.
    const Row rows[] = {
        {1, "inventory", "obj", 17, "object", "panel_stop_mc", 10, StartRuns::Every, "levelpage", true},
        {2, "storagedevice", "stobj", 18, "thing", "panel_stop_mc", 10, StartRuns::Every, "levelpage", true},
        {3, "storagedevice", "stobj", 19, "thing", "panel_stop_mc", 10, StartRuns::Every, "levelpage", true},
        {4, "storagedevice", "stobj", 24, "thing", "panel_stop_mc", 10, StartRuns::Every, "levelpage", true},
        {5, "storagedevice", "stobj", 18, "thing", "panel_stop_mc", 10, StartRuns::Every, "escapepage", true},
        {6, "inventory", "obj", 11, "object", "panel_stop", 0, StartRuns::FirstOnly, "levelpage", true},
        {7, "inventory", "obj", 18, "object", "panel_stop", 0, StartRuns::FirstOnly, "escapepage", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.level);
        engine::LevelSettings s = engine::settingsFor(r.level);
        // The level number stands in the settings three times, here and in the start and end
        // parts; if they disagreed, the parts would act for different levels.
        EXPECT_EQ(s.level, r.level);
        EXPECT_EQ(s.tray.tray, r.tray);
        EXPECT_EQ(s.tray.icon, r.icon);
        EXPECT_EQ(s.tray.items, r.items);
        EXPECT_EQ(s.pickUp.prefix, r.pickUp);
        EXPECT_EQ(s.blockers.stop, "stop_mc");
        EXPECT_EQ(s.blockers.panelStop, r.panelStop);
        EXPECT_EQ(s.start.level, r.level);
        EXPECT_EQ(s.start.delay, r.startDelay);
        EXPECT_EQ(s.start.hidesPanelStop, r.panelStopLifted);
        EXPECT_EQ(s.start.hidesStop, StartRuns::Every);
        EXPECT_EQ(s.end.level, r.level);
        EXPECT_EQ(s.end.screen, r.endScreen);
        EXPECT_EQ(s.end.storesProgress, r.stores);
    }
}

// ---- a level on the base, with stand-in art and a recording shell ----

struct RecordingServices : engine::Services {
    std::vector<std::string> calls;
    // Not owned. A test points it at the level it has built, before the clock moves and the start
    // runs.
    const stage::DisplayObject* running = nullptr;
    void showOptionsCover(bool s) override { calls.push_back(s ? "cover on" : "cover off"); }
    void showOptionsButton(bool s) override { calls.push_back(s ? "options on" : "options off"); }
    void requestInterstitial() override { calls.push_back("interstitial"); }
    void startLevelTimer(int n) override { calls.push_back("timer " + std::to_string(n)); }
    void stopLevelTimer(int n) override { calls.push_back("stop timer " + std::to_string(n)); }
    void scoreLevel(int n) override { calls.push_back("score " + std::to_string(n)); }
    void storeProgress() override { calls.push_back("store"); }
    void showScreen(const std::string& l) override { calls.push_back("screen " + l); }
    const stage::DisplayObject* runningLevel() const override { return running; }
};

// Any level's names: its tray with every icon, its panels with their close buttons, its
// blockers and one target of each number up to 24.
class TableLevel : public engine::Level {
public:
    TableLevel(std::shared_ptr<engine::Services> s, engine::LevelSettings settings) : Level(std::move(s), std::move(settings)) {}
    // Item and target of each hit, recorded before the rules are tried and whether or not one
    // applies.
    std::vector<std::pair<int, int>> judged;
    bool withRules = false;
    // Shared by the rows for targets 9 and 10, so uses on either count toward the same three.
    int usesLeft = 3;
    std::vector<std::string> entries;
    // Wiring the rooms at construction lets a level whose settings list rooms enter its first one
    // without a call from the test.
    void constructed() override { wireRooms(); }

protected:
    void judge(int item, int target) override;
    void roomEntered(const std::string& label) override { entries.push_back(label); }
};

// Flag 2 is set by the row for target 2. Asking for it makes the row for target 1 keep its item in
// the tray until target 2 has been used.
bool usedTwo(const TableLevel& l) { return l.use(2); }
// Lowers the count before comparing, so from 3 the results are false, false, true. It changes the
// level, so it must run once per use; a call past zero goes negative and gives false.
bool countDown(TableLevel& l) { return --l.usesLeft == 0; }

// Rows of the kinds the later levels' tables hold.
const engine::UseRule<TableLevel> kRules[] = {
    {.target = 20, .items = {19}, .done = 20, .alsoRemoves = {4}},
    {.target = 1, .items = {5, 6, 7}, .done = 1, .disposal = engine::Disposal::RemovedWhen, .removeWhen = usedTwo},
    {.target = 2, .items = {6}, .done = 2, .disposal = engine::Disposal::Kept},
    {.target = 9, .items = {16}, .done = 9, .disposal = engine::Disposal::Counted, .countUse = countDown},
    {.target = 10, .items = {16}, .done = 10, .disposal = engine::Disposal::Counted, .countUse = countDown},
};

// Stands below kRules because it needs the table, whose functions in turn need the complete class.
// With withRules off, a hit is recorded and nothing else happens.
void TableLevel::judge(int item, int target) {
    judged.push_back({item, target});
    if (withRules) engine::applyRules(*this, kRules, hold(), item, target);
}

// The empty TestBody makes the fixture a concrete class, so a test can create more of them as
// local variables, each with its own stage, services and level. googletest doesn't call SetUp on
// such objects, so what they need must be ready after construction or build.
struct TableTest : ShellTest {
    void TestBody() override {}
    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    std::shared_ptr<TableLevel> level;
    // What a test adds to the level's settings, as a level completes its own.
    std::function<void(engine::LevelSettings&)> adjust;

    // The order matters. Clip names come from the settings as they are before adjust, so an
    // adjustment that renames something would leave the art behind. The factory then captures its
    // own copy of s, so adjust has to run before the class is registered.
    void build(int n) {
        engine::LevelSettings s = engine::settingsFor(n);
        symbols.define("dot", 1, {box("", {0, 0, 10, 10}, Color::rgb(0x777777))});
        std::vector<Placement> tray;
        // pos1 to pos5 stand at x 20 to 100 and the rest far right at 2000. No test here holds
        // more than five items at once.
        for (int k = 1; k <= 30; ++k)
            tray.push_back(at(instance("dot", "pos" + std::to_string(k)), k <= 5 ? 20.0 * k : 2000, 0));
        // Icons begin well outside the picture, where they can't lie over anything a test presses.
        for (int i = 1; i <= s.tray.items; ++i) tray.push_back(at(instance("dot", s.tray.icon + std::to_string(i)), -500, -500));
        symbols.define("trayArt", 1, tray);
        // Bottom to top: the scene's targets, the blockers, the tray and the panels.
        std::vector<Placement> kids;
        // All 24 exist whatever the level's own count, so that a target beyond it, such as 17 on
        // level 4, can be pressed and shown to be ignored.
        for (int t = 1; t <= 24; ++t) kids.push_back(at(instance("dot", s.hold.target + std::to_string(t)), 40.0 * t, 100));
        // Both blockers begin hidden, so one that shows later was raised after the art was made.
        kids.push_back(at(instance("cover", s.blockers.stop), 0, 0, false));
        kids.push_back(at(instance("cover", s.blockers.panelStop), 0, 0, false));
        kids.push_back(at(instance("trayArt", s.tray.tray), 100, 700));
        kids.push_back(at(instance("dot", "baseImage"), 0, 0));
        kids.push_back(at(instance("dot", "hit1"), 600, 300));
        kids.push_back(at(instance("dot", "back_btn"), 20, 20, false));
        // Each panel needs its own symbol because its close button carries the panel's number,
        // close3 for panel 3. The clip starts at x 1899, to the right of its open place at 573 or
        // 604.4.
        for (const auto& p : s.panels.rules) {
            std::string art = "panelArt" + std::to_string(p.panel);
            symbols.define(art, 1, {box("", {-100, -100, 200, 200}, Color::rgb(0x554433)),
                                    at(instance("dot", "close" + std::to_string(p.panel)), 50, -50)});
            kids.push_back(at(instance(art, s.panels.panelName(p.panel)), 1899, 337));
        }
        std::string cls = "level" + std::to_string(n);
        symbols.define(cls + "Art", 1, kids, cls, false);
        stage.setSymbols(&symbols);
        if (adjust) adjust(s);
        stage.registerClass(cls, [this, s] { return std::make_shared<TableLevel>(services, s); }, true);
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        level = std::dynamic_pointer_cast<TableLevel>(stage.buildClass(cls));
        root->addChild(level);
        services->running = level.get();
        for (int t = 1; t <= 24; ++t) level->offerTarget(level->child(s.hold.target + std::to_string(t)));
        // The 20 ms go past the longest start delay in the table, 10, so the level has started
        // when build returns.
        level->start().schedule();
        stage.advanceBy(20);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void press(const std::string& path) {
        DisplayObject* o = level->find(path);
        ASSERT_NE(o, nullptr) << path;
        pressMiddle(*o);
    }
    // Puts an item in the tray without pressing anything in the scene. It has to be marked as
    // taken too, as a pick-up would leave it.
    void give(int item) {
        level->taken(item) = true;
        ASSERT_TRUE(level->addstorage(item)) << item;
    }
    // Gives a path such as storagedevice.stobj8 from the level's own names, so one test can serve
    // levels with different trays.
    std::string icon(int n) { return level->settings().tray.tray + "." + level->settings().tray.icon + std::to_string(n); }
};

TEST_F(TableTest, AHeldItemReachesTargetsUpToTheLevelsHighest) {
    struct Case {
        int level, target;
        bool judged;
    };
    // The pairs lie at or near the limits: level 4 has 16 targets, so 16 is judged and 17 isn't;
    // level 2 has 10, so 11 isn't.
    const Case cases[] = {{3, 13, true}, {3, 22, true}, {4, 16, true}, {4, 17, false}, {5, 13, true}, {7, 21, true}, {2, 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.target);
        TableTest t;
        t.build(c.level);
        // Item 8 opens no panel on any level listed, so pressing its icon leaves it held in dummy.
        t.give(8);
        t.press(t.icon(8));
        ASSERT_EQ(t.level->dummy(), 8);
        t.press(t.level->settings().hold.target + std::to_string(c.target));
        EXPECT_EQ(t.level->judged.size(), c.judged ? 1u : 0u);
        if (c.judged) {
            EXPECT_EQ(t.level->judged[0], (std::pair<int, int>{8, c.target}));
        }
        EXPECT_EQ(t.level->dummy(), 0) << "the hold ends either way";
    }
}

TEST_F(TableTest, AnItemOpensThePanelItsLevelGivesIt) {
    struct Case {
        int level, item, panel;
        const char* name;
    };
    // Item and panel numbers differ in each case, which tells openNumber, the panel, from
    // openPanel, the item.
    const Case cases[] = {{4, 24, 3, "panel3"}, {5, 13, 4, "panel4"}, {6, 7, 1, "panel1_mc"}, {7, 15, 2, "panel2_mc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableTest t;
        t.build(c.level);
        t.give(c.item);
        t.press(t.icon(c.item));
        EXPECT_EQ(t.level->panels().openNumber(), c.panel);
        EXPECT_EQ(t.level->panels().openPanel(), c.item);
        EXPECT_EQ(t.level->dummy(), 0);
        EXPECT_FALSE(t.level->find(t.icon(c.item))->visible());
        EXPECT_TRUE(t.level->blockers().panelStopShown());
        // The close button travels with its panel, so the slide has to finish before the button is
        // pressed at its open place.
        t.stage.advanceBy(600);
        EXPECT_DOUBLE_EQ(t.level->find(c.name)->x(), t.level->settings().panels.open.x);
        t.press(std::string(c.name) + ".close" + std::to_string(c.panel));
        t.stage.advanceBy(600);
        EXPECT_FALSE(t.level->panelvar1());
        EXPECT_TRUE(t.level->find(t.icon(c.item))->visible()) << "nothing yielded: the icon comes back";
        EXPECT_DOUBLE_EQ(t.level->find(c.name)->x(), t.level->settings().panels.closed.x);
    }
}

TEST_F(TableTest, APanelWithoutAnItemOpensAndClosesLeavingTheHoldAlone) {
    build(7);
    // Item 3 opens no panel on level 7, so its press only holds it. Panel 3 has item 0 in its rule
    // and is opened by a direct call instead.
    give(3);
    press(icon(3));
    level->panels().showPanel(3);
    EXPECT_TRUE(level->panelvar1());
    EXPECT_EQ(level->panels().openNumber(), 3);
    EXPECT_EQ(level->dummy(), 3) << "the held item stays held";
    EXPECT_TRUE(level->blockers().panelStopShown());
    stage.advanceBy(600);
    press("panel3_mc.close3");
    // Read with no time passed since the press: the flag and the blocker drop at once and don't
    // wait for the panel to slide back.
    EXPECT_FALSE(level->panelvar1());
    EXPECT_FALSE(level->blockers().panelStopShown());
    EXPECT_EQ(level->dummy(), 3);
    // A start makes its timer call after cover off, as level 3's list further down shows, so cover
    // off as the last entry comes from this close.
    EXPECT_EQ(services->calls.back(), "cover off");
}

TEST_F(TableTest, ARemovalOnCloseRunsItsHookOnceJustBeforeTheItemLeaves) {
    bool guard = false, yielded = false;
    std::vector<bool> heldAtHook;
    adjust = [&](engine::LevelSettings& s) {
        // Points into s itself, so the hooks set here are in the settings when the factory copies
        // them.
        engine::PanelRule* r = s.panels.row(3);
        r->yieldTaken = [&] { return yielded; };
        // The stated return type is needed: without it the lambda would return a copy, and a write
        // through the result couldn't reach guard.
        r->guard = [&]() -> bool& { return guard; };
        r->onRemoval = [&] { heldAtHook.push_back(level->tray().holds(3)); };
    };
    build(5);
    give(3);
    // Round 0 yields nothing and the item stays; round 1 yields and the close removes it; round 2
    // finds it gone and stops at the break.
    for (int round = 0; round < 3; ++round) {
        yielded = round > 0;
        if (!level->tray().holds(3)) break;
        press(icon(3));
        stage.advanceBy(600);
        press("panel3.close3");
        stage.advanceBy(600);
    }
    // One entry says the hook ran once, and its value true says the item was still in the tray at
    // that moment.
    EXPECT_EQ(heldAtHook, std::vector<bool>{true});
    EXPECT_FALSE(level->tray().holds(3));
}

TEST_F(TableTest, TheStartRunAgainKeepsAnOpenPanelsBlockerAndItsPanel) {
    build(4);
    EXPECT_TRUE(level->gamestart());
    give(24);
    press(icon(24));
    ASSERT_TRUE(level->panelvar1());
    // Raised by hand so that the second start has a scene blocker to lift. Level 4 hides the panel
    // blocker on every start as well, but an open panel overrides that.
    level->blockers().showStop(true);
    level->startGame();  // the hall entered again with the panel open
    EXPECT_TRUE(level->panelvar1());
    EXPECT_TRUE(level->blockers().panelStopShown());
    EXPECT_FALSE(level->blockers().stopShown());
    stage.advanceBy(600);
    press("panel3.close3");
    EXPECT_FALSE(level->blockers().panelStopShown()) << "the close lifts it as usual";
}

TEST_F(TableTest, LaterRunsOfALevelWithRoomsLeaveItsPanelBlockerAndFollowItsStopRule) {
    build(7);
    // build has already made the first run. Beginning a run keeps the panel blocker up, so the
    // second start has something to hide or to leave; endRun must name the same run.
    level->blockers().beginRun("steps");
    level->startGame();
    EXPECT_TRUE(level->blockers().panelStopShown()) << "only the first run hides the panel blocker";
    level->blockers().endRun("steps");

    // Declared before t because the lambda refers to it. The rule is asked anew at each start:
    // false during build, true at the second startGame, where it outweighs level 7's setting to
    // hide the scene blocker on every run.
    bool levers = false;
    TableTest t;
    t.adjust = [&](engine::LevelSettings& s) { s.start.stopShownWhen = [&] { return levers; }; };
    t.build(7);
    EXPECT_FALSE(t.level->blockers().stopShown());
    levers = true;
    t.level->startGame();
    EXPECT_TRUE(t.level->blockers().stopShown()) << "once the end is under way the scene stays blocked";
}

TEST_F(TableTest, TheLevelReachesTheShellOnlyThroughItsServices) {
    build(3);
    EXPECT_EQ(services->calls, (std::vector<std::string>{"cover off", "timer 3"}));
    level->interAdFun();
    level->levelEnd().endStep();
    // 3210 ms in all, the three waits and a margin of 10, which takes the end as far as its last
    // call, the screen.
    stage.advanceBy(400 + 1800 + 1000 + 10);
    EXPECT_EQ(services->calls, (std::vector<std::string>{"cover off", "timer 3", "interstitial", "options off",
                                                         "stop timer 3", "score 3", "store", "screen levelpage"}));
}

TEST_F(TableTest, RuleRowsTakeAnyOfTheirItemsAndDisposeAsTheySay) {
    build(3);
    level->withRules = true;
    // None of the items pressed below, 19, 5, 6 and 16, opens a panel on level 3. Item 4 does, but
    // it is here only to be removed along with 19.
    for (int n : {4, 19, 5, 6, 16}) give(n);
    auto use = [&](int item, int target) {
        press(icon(item));
        press("hitstobj" + std::to_string(target));
    };
    use(19, 20);
    EXPECT_FALSE(level->tray().holds(19));
    EXPECT_FALSE(level->tray().holds(4)) << "the row takes another item with it";
    // Flag 2 isn't set yet, so the row for target 1 accepts item 5 and keeps it. Item 6 then sets
    // the flag at target 2, and its own use at target 1 removes it.
    use(5, 1);
    EXPECT_TRUE(level->tray().holds(5)) << "kept until its condition holds";
    use(6, 2);
    EXPECT_TRUE(level->tray().holds(6));
    use(6, 1);
    EXPECT_FALSE(level->tray().holds(6)) << "now removed";
    // usesLeft goes from 3 to 2 at target 9, to 1 at target 10 and to 0 at target 9 again, so a
    // target already done still counts.
    use(16, 9);
    use(16, 10);
    EXPECT_TRUE(level->tray().holds(16));
    use(16, 9);
    EXPECT_FALSE(level->tray().holds(16)) << "the last counted use removes it";
    // The done flags are set for rows that keep or count their item as well as for those that
    // remove it.
    EXPECT_TRUE(level->use(20) && level->use(1) && level->use(9) && level->use(10));
}

TEST_F(TableTest, TheCameraHooksForTheLaterLevels) {
    int beforeBack = 0;
    adjust = [&](engine::LevelSettings& s) {
        engine::CameraConfig c;
        c.zones = 1;
        c.beforeBack = [&] { ++beforeBack; };
        s.cameras = {c};
    };
    build(4);
    level->wireBackButton();
    engine::Camera& cam = level->camera();
    // Notes the resting picture before the first zoom, as the place for a zoom-out to return to.
    cam.recordOverview();
    cam.zoomIn(1);
    // Called with no time passed, so the zoom in hasn't settled. Settling is what brings up the
    // back button; a cancelled one must leave neither the button nor a blocker behind.
    cam.zoomOut({.cancelsSettle = true});
    stage.advanceBy(1100);
    EXPECT_FALSE(level->blockers().stopShown()) << "the dropped settle's blocker is lifted";
    EXPECT_FALSE(level->shown("back_btn")) << "and its back button never shows";

    cam.zoomIn(1);
    stage.advanceBy(1100);
    ASSERT_TRUE(level->shown("back_btn"));
    // Moves the picture back to x 0 and nothing more, so the button press below still has a zoom
    // to end.
    cam.tweenOut();
    stage.advanceBy(600);
    EXPECT_TRUE(cam.zoomvar()) << "a tween-only zoom-out leaves the zoom state";
    EXPECT_TRUE(level->shown("back_btn"));
    EXPECT_DOUBLE_EQ(level->find("baseImage")->x(), 0);

    press("back_btn");
    // The hook belongs to the back button: a total of 1 leaves no room for zoomOut or tweenOut to
    // have run it too.
    EXPECT_EQ(beforeBack, 1);
    EXPECT_FALSE(cam.zoomvar());
}

// Two rooms as frames of the level, each with its own picture and camera.
TEST_F(TableTest, RoomsAreFramesWhoseEntryRebuildsTheCameraAndRunsTheStartAsTheirRowSays) {
    // Makes its own art because build gives the level one frame and schedules the start itself.
    // Here nothing schedules it: entering a room decides whether the start runs.
    engine::LevelSettings s = engine::settingsFor(4);
    engine::CameraConfig hall, bats;
    hall.zones = bats.zones = 1;
    s.cameras = {hall, bats};
    s.rooms = {{.label = "bg1", .camera = 0}, {.label = "bg2", .camera = 1, .parent = "bg1", .runsStart = false}};
    symbols.define("dot", 1, {box("", {0, 0, 10, 10}, Color::rgb(0x777777))});
    std::vector<Placement> tray;
    for (int k = 1; k <= 30; ++k) tray.push_back(at(instance("dot", "pos" + std::to_string(k)), 20.0 * k, 0));
    symbols.define("trayArt", 1, tray);
    // An instance's last two numbers are its first and last frame. Each room has its own
    // baseImage, while the tray, blockers, hit1 and back button span both frames. A camera that
    // held on to the first picture would move one that is no longer shown.
    auto& art = symbols.define("roomsArt", 2,
                               {at(instance("dot", "baseImage", 1, 1), 0, 0), at(instance("dot", "baseImage", 2, 2), 0, 0),
                                at(instance("dot", "hit1", 1, 2), 600, 300), at(instance("cover", "stop_mc", 1, 2), 0, 0, false),
                                at(instance("cover", "panel_stop_mc", 1, 2), 0, 0, false),
                                at(instance("trayArt", "storagedevice", 1, 2), 100, 700),
                                at(instance("dot", "back_btn", 1, 2), 20, 20, false)},
                               "level4", false);
    // Set through the reference that define returns, and before the level is built, because rooms
    // are found by frame label.
    art.labels = {{"bg1", 1}, {"bg2", 2}};
    stage.setSymbols(&symbols);
    stage.registerClass("level4", [this, s] { return std::make_shared<TableLevel>(services, s); }, true);
    auto root = std::make_shared<Clip>();
    stage.setRoot(root);
    level = std::dynamic_pointer_cast<TableLevel>(stage.buildClass("level4"));
    root->addChild(level);
    services->running = level.get();
    stage.advanceBy(100);
    ASSERT_NE(level->room(), nullptr);
    EXPECT_EQ(level->room()->label, "bg1");
    EXPECT_TRUE(level->gamestart());
    EXPECT_FALSE(level->shown("back_btn")) << "the first room leads nowhere back";

    // Left zoomed when the room changes, so the check after the return has a zoom state that must
    // be gone.
    level->camera(0).zoomIn(1);
    stage.advanceBy(1100);
    ASSERT_TRUE(level->camera(0).zoomvar());
    level->goRoom("bg2");
    stage.advanceBy(100);
    EXPECT_EQ(level->activeCamera(), &level->camera(1));
    EXPECT_TRUE(level->shown("back_btn"));
    size_t covers = std::count(services->calls.begin(), services->calls.end(), "cover off");
    EXPECT_EQ(covers, 1u) << "the second room runs no start";

    press("back_btn");  // not zoomed in: to the parent room
    stage.advanceBy(100);
    EXPECT_EQ(level->room()->label, "bg1");
    EXPECT_FALSE(level->camera(0).zoomvar()) << "no zoom state survives a change of room";
    // Two starts but one timer call: a repeated start takes the cover off again without restarting
    // the level's time.
    EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "cover off"), 2) << "the hall runs the start again";
    EXPECT_EQ(level->entries, (std::vector<std::string>{"bg1", "bg2", "bg1"}));
    EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), "timer 4"), 1) << "its once-only part ran once";
}

}  // namespace
}  // namespace shelltest
