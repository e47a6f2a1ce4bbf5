// What is made ahead for a screen that shows again after a long absence (the page a level's
// end goes to, read when the game started): word that it shows soon has what of it was let
// go made again meanwhile, and nothing still kept asked twice.

#include "RenderFixture.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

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
        TwoScreens art;
        Stage stage;
        stage.setSymbols(&art.symbols);
        auto shell = std::dynamic_pointer_cast<Clip>(stage.build("shell"));
        ASSERT_TRUE(shell);
        stage.setRoot(shell);
        render::Scene::Options o;
        o.budgetBytes = 8u << 20;  // two stage-sized rasters
        o.workers = 0;             // what is asked is made by makeQueued
        render::Renderer renderer("", o);
        render::Rasters& rasters = renderer.scene().rasters();
        stage.onShowSoon([&](const Clip& clip, int frame) { renderer.readFrame(clip, frame); });
        auto idle = [&] {
            for (int i = 0; i < 3; ++i) {
                renderer.prepare(stage, 1000);
                rasters.makeQueued();
            }
            renderer.prepare(stage, 1000);
        };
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

}  // namespace
}  // namespace rendertest
