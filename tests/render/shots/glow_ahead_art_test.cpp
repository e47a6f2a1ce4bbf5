// The real art: level 2's board of bells, each glowing while it rings. Every frame of a
// ringing bell is a content of its own; after the frame it is rung in, each is made before
// it shows.
#include <gtest/gtest.h>

#include "assets/Library.hpp"
#include "render/Renderer.hpp"
#include "stage/Stage.hpp"

namespace {

TEST(GlowAheadArt, RungBellsFramesAreMadeBeforeTheyShow) {
    assets::Library lib;
    lib.loadFolder(ESCAPE_ASSET_DIR);
    ASSERT_TRUE(lib.findSymbol("l2Puz3"));
    stage::Stage stage;
    stage.setSymbols(&lib);
    auto root = std::make_shared<stage::Clip>();
    stage.setRoot(root);
    auto board = std::dynamic_pointer_cast<stage::Clip>(stage.build("l2Puz3"));
    ASSERT_TRUE(board);
    // As the close view shows it.
    board->setX(640);
    board->setY(400);
    board->setScaleX(9);
    board->setScaleY(9);
    root->addChild(board);

    render::Scene::Options o;
    o.workers = 0;
    render::Renderer renderer(ESCAPE_ASSET_DIR, o);
    render::Rasters& rasters = renderer.scene().rasters();
    auto idle = [&] {
        for (int i = 0; i < 3; ++i) {
            renderer.prepare(stage, 1000);
            rasters.makeQueued();
        }
        renderer.prepare(stage, 1000);
    };
    renderer.draw(stage);
    idle();

    const stage::GlowFilter mark{.color = stage::Color::rgb(0xFFFFFF), .alpha = 1, .blurX = 5, .blurY = 5,
                                 .strength = 4, .quality = 4};
    std::vector<stage::Clip*> bells;
    for (int i = 1; i <= 10; ++i) {
        auto* bell = dynamic_cast<stage::Clip*>(board->child("s" + std::to_string(i)));
        ASSERT_TRUE(bell) << i;
        ASSERT_GT(bell->totalFrames(), 8);
        bell->gotoAndPlay(2);
        bell->setFilters({mark});
        bells.push_back(bell);
    }
    stage.advanceFrames(1);
    auto rung = renderer.draw(stage);
    EXPECT_EQ(rung.direct, 10) << "the frame they are rung in has none of them";
    idle();
    for (int f = 3; f <= 8; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        stage.advanceFrames(1);
        ASSERT_EQ(bells[0]->currentFrame(), f);
        auto s = renderer.draw(stage);
        EXPECT_EQ(s.direct, 0);
        EXPECT_EQ(s.approximate, 0);
        idle();
    }
}

}  // namespace
