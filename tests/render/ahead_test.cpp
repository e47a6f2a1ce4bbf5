// What is made ahead for a screen that shows again after a long absence (the page a level's
// end goes to, read when the game started): word that it shows soon has what of it was let
// go made again meanwhile, and nothing still kept asked twice.

#include <chrono>
#include <thread>

#include "RenderFixture.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

// Idle time until what was asked is made: the workers' queue run by hand (no workers).
void settle(render::Renderer& renderer, Stage& stage) {
    for (int i = 0; i < 3; ++i) {
        renderer.prepare(stage, 1000);
        renderer.scene().rasters().makeQueued();
    }
    renderer.prepare(stage, 1000);
}

Placement graphicOn(int frame, std::vector<Shape> shapes, double x = 0, double y = 0) {
    Placement p;
    p.kind = Placement::Kind::Graphic;
    p.first = p.last = frame;
    p.transform.x = x;
    p.transform.y = y;
    p.setShapes(std::move(shapes));
    return p;
}

// A shell of two screens: a title on frame 1; on frame 2 ("end") a plate, a badge (a
// symbol of its own placed on it) and a caption.
struct TwoScreens {
    Symbols symbols;
    TwoScreens() {
        SymbolDef badge;
        badge.name = "badge";
        badge.placements.push_back(graphicOn(1, {radialRect({0, 0, 300, 300}, 0xc0a040, 0x302010)}));
        symbols.defs["badge"] = badge;
        SymbolDef shell;
        shell.name = "shell";
        shell.frames = 2;
        shell.labels = {{"title", 1}, {"end", 2}};
        shell.restOnFrame1 = true;
        shell.placements.push_back(graphicOn(1, {radialRect({0, 0, 400, 200}, 0x40a0c0, 0x102030)}, 440, 300));
        shell.placements.push_back(graphicOn(2, {radialRect({0, 0, 700, 500}, 0x60c040, 0x103010)}, 290, 150));
        Placement seal;
        seal.kind = Placement::Kind::Instance;
        seal.symbol = "badge";
        seal.first = seal.last = 2;
        seal.transform.x = 490;
        seal.transform.y = 250;
        shell.placements.push_back(seal);
        // Its caption: the game sets the player's language's text as the page shows.
        Placement caption;
        caption.kind = Placement::Kind::Text;
        caption.name = "caption";
        caption.text = "Caption";
        caption.textBox = {0, 0, 300, 60};
        caption.first = caption.last = 2;
        caption.transform.x = 490;
        caption.transform.y = 600;
        shell.placements.push_back(caption);
        symbols.defs["shell"] = shell;
    }
    const Placement& plate() const { return symbols.defs.at("shell").placements[1]; }
};

// The shell on a stage, drawn with a budget of two stage-sized rasters and no workers:
// what is asked is made by makeQueued.
struct ShellOnStage {
    TwoScreens art;
    Stage stage;
    std::shared_ptr<Clip> shell;
    render::Renderer renderer{"", options()};
    ShellOnStage() {
        stage.setSymbols(&art.symbols);
        shell = std::dynamic_pointer_cast<Clip>(stage.build("shell"));
        if (shell) stage.setRoot(shell);
    }
    static render::Scene::Options options() {
        render::Scene::Options o;
        o.budgetBytes = 8u << 20;
        o.workers = 0;
        return o;
    }
};

TEST(ScreenSoonTest, WhatWasLetGoIsMadeAgainAndWhatIsKeptIsNotAskedTwice) {
    struct Case {
        const char* name;
        bool letGo;      // what showed since pushed it out of the budget
        bool word;       // word came that the end page shows soon
        bool made;       // its rasters made meanwhile
        bool exact;      // the end page's first frame laid from its own rasters, nothing made for it
    };
    const Case cases[] = {
        {"let go, word of it", true, true, true, true},
        {"let go, no word", true, false, false, false},
        {"still kept, word of it", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellOnStage on;
        ASSERT_TRUE(on.shell);
        TwoScreens& art = on.art;
        Stage& stage = on.stage;
        const std::shared_ptr<Clip>& shell = on.shell;
        render::Renderer& renderer = on.renderer;
        render::Rasters& rasters = renderer.scene().rasters();
        stage.onShowSoon([&](const Clip& clip, int frame) { renderer.readFrame(clip, frame); });
        auto idle = [&] { settle(renderer, stage); };
        auto content = render::Content::ofShapes(art.plate().shapeList());
        const uint64_t plateKey = render::place(*content, art.plate().transform.matrix(), Rect{}).key;

        auto showEnd = [&] {
            shell->gotoAndStop("end");
            auto* caption = dynamic_cast<TextField*>(shell->child("caption"));
            ASSERT_TRUE(caption);
            caption->setText("Well done");
        };
        // As the shell starts: all of its screens are read ahead. The end page shows once
        // (the level page before a level, say), then the title again.
        renderer.readAhead(art.symbols.defs["shell"], &art.symbols);
        idle();
        renderer.draw(stage);
        idle();
        showEnd();
        stage.advanceFrames(1);
        renderer.draw(stage);
        idle();
        shell->gotoAndStop("title");
        stage.advanceFrames(1);
        renderer.draw(stage);
        idle();
        ASSERT_TRUE(rasters.find(plateKey));
        if (c.letGo) {
            // A few screens of a level, each another stage-sized picture.
            for (int f = 0; f < 6; ++f) {
                auto wall = std::make_shared<Graphic>(
                    std::vector<Shape>{radialRect({0, 0, 1280, 800}, 0x200000u * (f + 1), 0x000010)});
                shell->addChild(wall);
                stage.advanceFrames(1);
                renderer.draw(stage);
                idle();
                shell->removeChild(wall.get());
            }
            ASSERT_FALSE(rasters.find(plateKey)) << "the level's pictures pushed it out";
        }

        const int made = rasters.made();
        if (c.word) stage.showSoon(*shell, "end");
        // The level's last seconds: something moves, what it showed before grows stale.
        auto mark = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 10, 10}, 0xffffff)});
        shell->addChild(mark);
        for (int f = 0; f < 180; ++f) {
            mark->setX(f % 100);
            stage.advanceFrames(1);
            renderer.draw(stage);
            renderer.prepare(stage, 1);
            rasters.makeQueued();
        }
        shell->removeChild(mark.get());
        idle();
        EXPECT_EQ(rasters.made() > made, c.made);
        EXPECT_EQ(rasters.find(plateKey) != nullptr, c.exact);

        showEnd();
        stage.advanceFrames(1);
        auto s = renderer.draw(stage);
        EXPECT_EQ(s.objectsDrawn, 3) << "the plate, the badge, the caption as it showed before";
        EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt == 0, c.exact);
    }
}

// A part the game makes glow while it plays (a bell rung): each of its frames glowing is a
// content of its own, which no symbol holds.
struct Bell {
    Symbols symbols;
    static constexpr int kFrames = 6;
    Bell() {
        SymbolDef bell;
        bell.name = "bell";
        bell.frames = kFrames;
        bell.restOnFrame1 = true;
        for (int f = 1; f <= kFrames; ++f) {
            Placement p = graphicOn(f, {rectShape({-10, 0, 20, 30}, 0xc0a040)});
            p.transform.rotation = 6.0 * (f - 1);
            bell.placements.push_back(p);
        }
        symbols.defs["bell"] = bell;
        SymbolDef board;
        board.name = "board";
        Placement b;
        b.kind = Placement::Kind::Instance;
        b.symbol = "bell";
        b.name = "bell";
        b.transform.x = 400;
        b.transform.y = 300;
        b.transform.scaleX = b.transform.scaleY = 3;
        board.placements.push_back(b);
        symbols.defs["board"] = board;
    }
};

TEST(GlowAheadTest, APlayingGlowsNextFramesAreMadeBeforeTheyShowAndAStillOneAsksNothing) {
    struct Case {
        const char* name;
        bool plays;
        bool glows;
        int made;  // rasters the workers made after the frame it began to glow (what that
                   // frame missed is made for it there): those of the frames it plays next
    };
    const Case cases[] = {
        {"rung: glowing and playing", true, true, 3},
        {"glowing, stopped on a frame", false, true, 0},
        {"playing, no glow (its leaves read with its symbol)", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bell art;
        Stage stage;
        stage.setSymbols(&art.symbols);
        auto board = std::dynamic_pointer_cast<Clip>(stage.build("board"));
        ASSERT_TRUE(board);
        stage.setRoot(board);
        auto* bell = dynamic_cast<Clip*>(board->child("bell"));
        ASSERT_TRUE(bell);
        render::Scene::Options o;
        o.workers = 0;
        render::Renderer renderer("", o);
        render::Rasters& rasters = renderer.scene().rasters();
        auto idle = [&] { settle(renderer, stage); };
        renderer.draw(stage);
        idle();
        if (c.plays)
            bell->gotoAndPlay(2);
        else
            bell->gotoAndStop(2);
        if (c.glows) bell->setFilters({GlowFilter{}});
        stage.advanceFrames(1);  // the frame of the press shows the frame gone to
        ASSERT_EQ(bell->currentFrame(), 2);
        const int made = rasters.made();
        renderer.draw(stage);
        idle();
        EXPECT_EQ(rasters.made() - made, c.made);

        stage.advanceFrames(1);
        ASSERT_EQ(bell->currentFrame(), c.plays ? 3 : 2);
        auto s = renderer.draw(stage);
        if (c.plays) {
            EXPECT_EQ(s.objectsDrawn, 1);
        }
        EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0) << "the next frame was made before it showed";
    }
}

// While a level's file is read the workers start nothing: what reading holds for a moment
// is not held beside what they would make. They go on once its symbols come, or once a read
// would have ended.
TEST(ReadingHoldTest, TheWorkersWaitWhileALevelIsReadUntilItsSymbolsComeOrItIsLate) {
    struct Case {
        const char* name;
        bool hold;
        bool symbolsCome;
        int waitMs;  // before the idle time that finds what was made
        bool made;
    };
    const Case cases[] = {
        {"no file being read", false, false, 0, true},
        {"being read", true, false, 0, false},
        {"read: its symbols came", true, true, 0, true},
        {"read for longer than a read takes: they go on", true, false, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.setRoot(std::make_shared<Clip>());
        render::Scene::Options o;
        o.workers = 1;
        render::Renderer renderer("", o);
        render::Rasters& rasters = renderer.scene().rasters();
        renderer.draw(stage);
        if (c.hold) renderer.holdWhileReading();
        auto wall = render::Content::ofShapes({radialRect({0, 0, 600, 400}, 0x40a0c0, 0x102030)});
        const render::Placing at = render::place(*wall, Matrix{}, Rect{});
        rasters.request(wall, at, render::Rasters::Need::Ahead);
        SymbolDef level;
        level.name = "level";
        if (c.symbolsCome) renderer.readAhead(level, nullptr);
        if (c.waitMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.waitMs));
            renderer.prepare(stage, 1);
        }
        renderer.waitIdle(c.made ? 5000 : 100);
        renderer.prepare(stage, 1);
        EXPECT_EQ(rasters.find(at.key) != nullptr, c.made);
    }
}

// A caption the game sets as the page shows is told with the word that the page shows soon:
// its raster is made ahead for that text, though the page never showed it, though what
// shows meanwhile holds all the room for what is made ahead, and though the frames before
// the page leave less idle time than a new field's first layout has taken; the page's
// first frame is laid from its own rasters.
TEST(ScreenSoonTest, ACaptionToldWithTheWordIsMadeAheadForTheTextItWillShow) {
    struct Case {
        const char* name;
        const char* told;  // the caption's text told with the word, or null
        bool full;         // a stage-sized picture shows meanwhile: no room left to make ahead
        double idleMs;     // the idle time of each frame after the word (0: all it needs)
        bool exact;
    };
    const Case cases[] = {
        {"told", "Bravo", false, 0, true},
        {"not told", nullptr, false, 0, false},
        {"told another", "Encore", false, 0, false},
        {"told, no room", "Bravo", true, 0, true},
        {"told, short idle frames", "Bravo", false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellOnStage on;
        ASSERT_TRUE(on.shell);
        TwoScreens& art = on.art;
        Stage& stage = on.stage;
        const std::shared_ptr<Clip>& shell = on.shell;
        render::Renderer& renderer = on.renderer;
        stage.onShowSoon([&](const Clip& clip, int frame, const Stage::FieldTexts& texts) {
            renderer.readFrame(clip, frame, texts);
        });
        auto idle = [&] { settle(renderer, stage); };
        renderer.readAhead(art.symbols.defs["shell"], &art.symbols);
        idle();
        renderer.draw(stage);
        idle();

        auto wall = std::make_shared<Graphic>(std::vector<Shape>{radialRect({0, 0, 1000, 600}, 0x602000, 0x000010)});
        if (c.full) {
            shell->addChild(wall);
            stage.advanceFrames(1);
            renderer.draw(stage);
            idle();
        }

        Stage::FieldTexts texts;
        if (c.told) texts.push_back({&art.symbols.defs["shell"], "caption", c.told});
        stage.showSoon(*shell, "end", texts);
        if (c.idleMs > 0) {
            // A new field's first layout (the caption's own text, read ahead) took longer.
            for (int f = 0; f < 20; ++f) {
                renderer.prepare(stage, c.idleMs);
                renderer.scene().rasters().makeQueued();
            }
        } else {
            idle();
        }

        if (c.full) shell->removeChild(wall.get());
        shell->gotoAndStop("end");
        auto* caption = dynamic_cast<TextField*>(shell->child("caption"));
        ASSERT_TRUE(caption);
        caption->setText("Bravo");
        stage.advanceFrames(1);
        auto s = renderer.draw(stage);
        EXPECT_EQ(s.objectsDrawn, 3);
        EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt == 0, c.exact);
    }
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

// A level read ahead while the screen it was chosen on still shows and holds most of what
// may be made ahead: what its first frame shows is made all the same, before it is built,
// so that frame is laid from its own rasters; its other rooms wait for that frame (then for
// room). Built playing, it shows its second frame by the time it is drawn.
TEST(FirstRoomTest, WhatALevelShowsFirstIsMadeAheadThoughTheOldScreenHoldsTheRoom) {
    struct Case {
        const char* name;
        double wall;  // the old screen's picture, this wide (at most 800 high)
        bool rests;   // the level is built stopped on its frame 1
        bool made[3];  // its frames' pictures made ahead
        bool restAfter;  // its last frame's made once its first frame was drawn
        unsigned budgetMiB = 16;  // four stage-sized rasters
    };
    const Case cases[] = {
        {"the old screen small", 300, true, {true, false, false}, true},
        {"the old screen stage-sized", 1280, true, {true, false, false}, false},
        {"the old screen stage-sized, built playing", 1280, false, {true, true, false}, false},
        // Kept past the budget, like what shows, until the level is drawn.
        {"the old screen and the first room past the budget", 1280, false, {true, true, false}, false, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Symbols symbols;
        SymbolDef level;
        level.name = "level";
        level.frames = 3;
        level.restOnFrame1 = c.rests;
        level.placements.push_back(graphicOn(1, {radialRect({0, 0, 1280, 800}, 0x40a0c0, 0x102030)}));
        level.placements.push_back(graphicOn(2, {radialRect({0, 0, 1280, 400}, 0xc0a040, 0x302010)}));
        level.placements.push_back(graphicOn(3, {radialRect({0, 0, 1280, 800}, 0xa040c0, 0x201030)}));
        symbols.defs["level"] = level;
        Stage stage;
        stage.setSymbols(&symbols);
        auto root = std::make_shared<Clip>();
        stage.setRoot(root);
        render::Scene::Options o;
        o.budgetBytes = c.budgetMiB << 20;
        o.workers = 0;
        render::Renderer renderer("", o);
        render::Rasters& rasters = renderer.scene().rasters();
        auto old = std::make_shared<Graphic>(
            std::vector<Shape>{radialRect({0, 0, c.wall, std::min(c.wall, 800.0)}, 0x60c040, 0x103010)});
        root->addChild(old);
        stage.advanceFrames(1);
        renderer.draw(stage);
        settle(renderer, stage);

        const SymbolDef& def = symbols.defs["level"];
        renderer.readAhead(def, &symbols, true);
        EXPECT_FALSE(renderer.scene().firstMade()) << "nothing made yet";
        settle(renderer, stage);
        EXPECT_TRUE(renderer.scene().firstMade());
        auto made = [&](int f) {
            const Placement& p = def.placements[static_cast<size_t>(f)];
            return rasters.find(render::place(*render::Content::ofShapes(p.shapeList()), p.transform.matrix(), Rect{})
                                    .key) != nullptr;
        };
        for (int f = 0; f < 3; ++f) EXPECT_EQ(made(f), c.made[f]) << "frame " << f + 1;

        root->removeChild(old.get());
        auto built = std::dynamic_pointer_cast<Clip>(stage.build("level"));
        ASSERT_TRUE(built);
        root->addChild(built);
        stage.advanceFrames(1);
        EXPECT_EQ(built->currentFrame(), c.rests ? 1 : 2);
        render::DrawStats s = renderer.draw(stage);
        EXPECT_EQ(s.direct + s.approximate + s.rastersBuilt, 0) << "its first frame laid from its own rasters";
        settle(renderer, stage);
        EXPECT_EQ(made(2), c.restAfter) << "the rest read on";
    }
}

}  // namespace
}  // namespace rendertest
