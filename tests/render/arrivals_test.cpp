// A room entered before its rasters exist is drawn from rasters of another scale; its exact
// rasters then come one by one. Those that came wait for the rest, and all of them land in
// one repaint, unless the rest are slow to come.

#include "RenderFixture.hpp"
#include "render/Rasters.hpp"
#include "render/Reference.hpp"

namespace rendertest {
namespace {

struct ArrivalsTest : ::testing::Test {
    Stage stage;
    ClipPtr root = std::make_shared<Clip>();
    ClipPtr room = std::make_shared<Clip>();
    std::shared_ptr<Graphic> lamp;
    std::vector<std::shared_ptr<Graphic>> pieces;
    const std::vector<Shape> shapes[2] = {{radialRect({0, 0, 200, 160}, 0xc08040, 0x201008)},
                                          {radialRect({0, 0, 80, 100}, 0x4080c0, 0x081020)}};
    std::unique_ptr<render::Renderer> renderer;

    ArrivalsTest() { start(render::Scene::Options{}.budgetBytes); }

    void start(size_t budget) {
        render::Scene::Options o;
        o.workers = 0;  // what is asked waits until made by hand
        o.budgetBytes = budget;
        renderer = std::make_unique<render::Renderer>("", o);
        root = std::make_shared<Clip>();
        room = std::make_shared<Clip>();
        pieces.clear();
        stage.setRoot(root);
        root->addChild(room);
        lamp = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 40, 40}, 0xe0e0a0)});
        lamp->setPosition(1100, 650);
        root->addChild(lamp);
        place(1.0);
        renderer->draw(stage);  // made exact on the crew at this scale
        renderer->prepare(stage, 1000);
    }

    // The room's pieces as new objects at `scale`: another screen of the same art.
    void place(double scale) {
        for (auto& p : pieces) room->removeChild(p.get());
        pieces.clear();
        for (int i = 0; i < 2; ++i) {
            auto g = std::make_shared<Graphic>(shapes[i]);
            g->setPosition(100 + 500 * i, 200);
            g->setScale(scale);
            room->addChild(g);
            pieces.push_back(g);
        }
    }

    render::Placing exactOf(int i) {
        auto c = render::Content::ofShapes(pieces[i]->shapeList());
        return render::place(*c, pieces[i]->stageMatrix(), Rect{-160, -160, 1600, 1120});
    }

    Rect areaOf(int i) { return pieces[i]->stageMatrix().mapRect(render::Content::ofShapes(pieces[i]->shapeList())->ink); }

    bool repainted(int i) {
        for (const Rect& r : renderer->lastDamage())
            if (r.overlaps(areaOf(i))) return true;
        return false;
    }

    int offFromFresh() {
        render::Painter painter("");
        render::SurfacePtr ref = render::drawReference(stage, painter);
        return worstChannelDifference(pixelsOf(*renderer), pixelsOf(ref.get()));
    }
};

TEST_F(ArrivalsTest, TheRasterThatCameFirstWaitsForTheOthersAndAllLandInOneRepaint) {
    struct Case {
        const char* name;
        bool lampMoves;  // something else on the stage changes meanwhile
    };
    for (const Case& c : {Case{"nothing else changes", false}, Case{"the lamp moves meanwhile", true}}) {
        SCOPED_TRACE(c.name);
        place(1.0 + (c.lampMoves ? 0.75 : 0.5));
        render::DrawStats s = renderer->draw(stage);
        ASSERT_EQ(s.approximate, 2) << "the room comes in from its rasters at the old scale";
        render::Rasters& rasters = renderer->scene().rasters();
        ASSERT_TRUE(rasters.waiting(exactOf(0).key) && rasters.waiting(exactOf(1).key));

        rasters.makeNow(render::Content::ofShapes(pieces[0]->shapeList()), exactOf(0));
        if (c.lampMoves) lamp->setX(lamp->x() - 30);
        s = renderer->draw(stage);
        EXPECT_EQ(s.approximate, c.lampMoves ? 2 : 0);
        EXPECT_FALSE(repainted(0)) << "the first piece's raster came alone";
        EXPECT_EQ(s.regions > 0, c.lampMoves);

        rasters.makeQueued();
        s = renderer->draw(stage);
        EXPECT_EQ(s.approximate, 0);
        EXPECT_TRUE(repainted(0) && repainted(1));
        EXPECT_LE(offFromFresh(), 2);
    }
}

TEST_F(ArrivalsTest, ARasterSlowToComeHoldsTheOthersForAFewFramesOnlyAndNonePastTheBudget) {
    struct Case {
        const char* name;
        size_t budget;
        int least, most;  // frames until the first piece shows exact
    };
    const Case cases[] = {
        {"within the budget", 56u << 20, 2, 10},  // about a sixth of a second at most
        // The first piece at both scales passes it, though what was asked fits.
        {"past the budget", 400u << 10, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.budget);
        place(1.5);
        renderer->draw(stage);
        render::Rasters& rasters = renderer->scene().rasters();
        rasters.makeNow(render::Content::ofShapes(pieces[0]->shapeList()), exactOf(0));
        int frames = 0;
        bool shown = false;
        while (!shown && frames < 30) {
            shown = renderer->draw(stage).approximate == 1;
            ++frames;
        }
        EXPECT_TRUE(shown && repainted(0) && !repainted(1));
        EXPECT_GE(frames, c.least);
        EXPECT_LE(frames, c.most);
        EXPECT_TRUE(rasters.waiting(exactOf(1).key));
    }
}

}  // namespace
}  // namespace rendertest
