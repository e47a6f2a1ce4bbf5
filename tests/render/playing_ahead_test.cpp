// A clip that plays frames of graphics of their own (a door swinging open, a face turning):
// the frames it plays next are made ahead where it shows, at the priority of what shows,
// though what reads the symbols ahead found no room for them.

#include "RenderFixture.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

// A backdrop that fills most of the budget, and on it, four times its size, a lamp whose
// six frames are each a graphic of its own. The lamp rests on its first frame until rung.
struct Lamp {
    static constexpr int kFrames = 6;
    static constexpr double kScale = 4;
    static constexpr size_t kBudget = 6u << 20;
    Symbols symbols;
    Lamp() {
        SymbolDef lamp;
        lamp.name = "lamp";
        lamp.frames = kFrames;
        lamp.restOnFrame1 = true;
        for (int f = 1; f <= kFrames; ++f) {
            Placement p;
            p.kind = Placement::Kind::Graphic;
            p.first = p.last = f;
            p.transform.x = -2.0 * f;
            p.setShapes({radialRect({0, 0, 40 + 4.0 * f, 60}, 0xe0c060, 0x403010)});
            lamp.placements.push_back(p);
        }
        symbols.defs["lamp"] = lamp;
        SymbolDef room;
        room.name = "room";
        Placement wall;
        wall.kind = Placement::Kind::Graphic;
        wall.setShapes({radialRect({0, 0, 1280, 760}, 0x406080, 0x102030)});
        room.placements.push_back(wall);
        Placement l;
        l.kind = Placement::Kind::Instance;
        l.symbol = "lamp";
        l.name = "lamp";
        l.transform.x = 500;
        l.transform.y = 200;
        l.transform.scaleX = l.transform.scaleY = kScale;
        room.placements.push_back(l);
        symbols.defs["room"] = room;
    }
    // A raster of the lamp's frame `f` at the scale it shows at.
    static bool made(render::Rasters& rasters, const SymbolDef& lamp, int f) {
        const auto c = render::Content::ofShapes(lamp.placements[static_cast<size_t>(f - 1)].shapeList());
        bool found = false;
        rasters.forEach([&](const render::RasterPtr& r) {
            found = r->content->hash == c->hash && r->m.a == kScale;
            return !found;
        });
        return found;
    }
};

TEST(PlayingAheadTest, APlayingClipsNextFramesAreMadeWhereItRestsNotWhereItStopsOrMoves) {
    struct Case {
        const char* name;
        bool plays;
        double stepX;  // how far it moves each frame, in its room
        bool ahead;    // its next frame made before it shows
    };
    const Case cases[] = {
        {"playing where it rests", true, 0, true},
        {"playing as it moves by whole pixels", true, 3, true},
        {"stopped on a frame: nothing of the next", false, 0, false},
        {"playing as it moves between pixels: where it shows next is not known", true, 0.37, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lamp art;
        Stage stage;
        stage.setSymbols(&art.symbols);
        auto room = std::dynamic_pointer_cast<Clip>(stage.build("room"));
        ASSERT_TRUE(room);
        stage.setRoot(room);
        auto* lamp = dynamic_cast<Clip*>(room->child("lamp"));
        ASSERT_TRUE(lamp);
        render::Scene::Options o;
        o.workers = 0;
        o.budgetBytes = Lamp::kBudget;
        render::Renderer renderer("", o);
        render::Rasters& rasters = renderer.scene().rasters();
        // A frame's idle time, as the app has it: what was asked is made before the next
        // frame's, which collects it.
        auto idle = [&] {
            renderer.prepare(stage, 1000);
            rasters.makeQueued();
            renderer.prepare(stage, 0);
        };
        for (int i = 0; i < 3; ++i) {
            renderer.draw(stage);
            idle();
        }
        const SymbolDef& def = *lamp->symbol();
        ASSERT_FALSE(Lamp::made(rasters, def, 3)) << "the backdrop leaves the reading ahead no room for the frames";

        if (c.plays)
            lamp->gotoAndPlay(2);
        else
            lamp->gotoAndStop(2);
        for (int f = 2; f <= Lamp::kFrames; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            lamp->setX(lamp->x() + c.stepX);
            stage.advanceFrames(1);  // the frame of the press shows the frame gone to
            ASSERT_EQ(lamp->currentFrame(), c.plays ? f : 2);
            auto s = renderer.draw(stage);
            // The frame it was rung in was not known before it showed.
            if (c.ahead && f > 2) EXPECT_EQ(s.direct + s.approximate, 0) << "each frame made before it showed";
            idle();
            if (f < Lamp::kFrames) EXPECT_EQ(Lamp::made(rasters, def, f + 1), c.ahead);
        }
        EXPECT_LE(rasters.bytes(), Lamp::kBudget);
    }
}

}  // namespace
}  // namespace rendertest
