// What did not change since the last frame is laid out again from what was kept of the
// tree, not walked and built again: every frame's list must be the one a full build gives.

#include <cstring>
#include <functional>

#include "RenderFixture.hpp"

namespace rendertest {
namespace {

// A picture (a camera's view) holding props, one of them a clip of a few frames, and a
// glowing part; built the same on every stage it is put on.
struct World {
    // Must stay the first member: objects belong to the stage made last, so the clips initialised
    // below it belong to this world's stage and not to another's.
    Stage stage;
    ClipPtr root = std::make_shared<Clip>();
    ClipPtr picture = std::make_shared<Clip>();
    std::vector<ClipPtr> props;
    ClipPtr flip;                      // a clip of four frames, a square moving on each
    std::shared_ptr<Graphic> flipped;  // ... that square
    ClipPtr glow;
    // Added later; made now, as objects belong to the stage made last.
    std::shared_ptr<Graphic> extra = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 9, 9}, 0xff0000)});
    render::Renderer renderer;

    // `keep` is the one difference between two worlds, so a difference in their lists comes from
    // keeping the tree.
    explicit World(bool keep) : renderer("", render::Scene::Options{.budgetBytes = 64u << 20, .workers = 0,
                                                                    .keepTree = keep}) {
        stage.setRoot(root);
        root->addChild(picture);
        picture->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 1280, 800}, 0x203040)}));
        for (int i = 0; i < 6; ++i) {
            auto prop = std::make_shared<Clip>();
            prop->setPosition(80 + i * 190.0, 200 + (i % 2) * 150.0);
            // From i = 4 the blue byte carries into green (0xc0 + 0x40), which still leaves six
            // different colours.
            prop->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 140, 140}, 0x8040c0 + i * 0x1010)}));
            auto inner = std::make_shared<Clip>();
            inner->setPosition(30, 30);
            inner->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 40, 40}, 0xffffff)}));
            // Added after the square, so it is child 1 and the square child 0; the cases below
            // reach them by these indices.
            prop->addChild(inner);
            if (i == 2) prop->setAlpha(0.6);  // faded as one: a group around its parts
            picture->addChild(prop);
            props.push_back(prop);
        }
        flip = std::make_shared<Clip>();
        flip->setPosition(600, 600);
        flip->setTimeline(4);
        flipped = std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 30, 30}, 0xffc040)});
        flip->addChild(flipped);
        // The scripts hold `this`, so a World must stay where it was built and not be copied or
        // moved.
        for (int f = 1; f <= 4; ++f) flip->frameScript(f, [this, f] { flipped->setX(10.0 * f); });
        picture->addChild(flip);
        glow = std::make_shared<Clip>();
        glow->setPosition(900, 100);
        glow->addChild(std::make_shared<Graphic>(std::vector<Shape>{rectShape({0, 0, 50, 50}, 0x40ff40)}));
        picture->addChild(glow);
        // A first frame, so that there is already something to keep when the zoom starts.
        renderer.draw(stage);
    }

    // The stage moves on before the draw, so the list compared afterwards shows this frame's
    // tweens and scripts.
    void frame() {
        stage.advanceFrames(1);
        renderer.draw(stage);
        renderer.prepare(stage, 1);
    }
};

bool same(const render::Drawn& a, const render::Drawn& b) {
    auto bits = [](const Matrix& m, const Matrix& n) { return std::memcmp(&m, &n, sizeof m) == 0; };
    auto rect = [](const Rect& r, const Rect& q) { return std::memcmp(&r, &q, sizeof r) == 0; };
    return a.op == b.op && (a.content ? a.content->hash : 0) == (b.content ? b.content->hash : 0) && bits(a.m, b.m) &&
           bits(a.toStage, b.toStage) && a.whole == b.whole && rect(a.area, b.area) && rect(a.rect, b.rect) &&
           a.alpha == b.alpha && a.sig == b.sig && (a.raster != nullptr) == (b.raster != nullptr);
}

TEST(KeptTreeTest, AZoomLaidFromWhatWasKeptGivesTheListOfAFullBuild) {
    struct Case {
        const char* name;
        // Runs before the frame is drawn, once for each world, and again with the same numbers on
        // the way back out: prop 1 goes from x 270 to 303, then to 336.
        std::function<void(World&, int)> during;  // on each frame of the zoom
    };
    const Case cases[] = {
        {"nothing in it changes", [](World&, int) {}},
        {"a part moves mid-way", [](World& w, int f) { if (f == 8) w.props[1]->setX(w.props[1]->x() + 33); }},
        {"a part deep inside fades mid-way",
         [](World& w, int f) { if (f == 6) w.props[2]->childAt(1)->setAlpha(0.3); }},
        {"a part is tweened", [](World& w, int f) { if (f == 4) w.stage.tween(w.props[3], {{Prop::Y, 500}}, 0.2); }},
        {"a clip inside plays", [](World& w, int f) { if (f == 3) w.flip->play(); if (f == 20) w.flip->stop(); }},
        {"a part starts to glow", [](World& w, int f) { if (f == 5) w.glow->setFilters({GlowFilter{}}); }},
        {"parts come and go", [](World& w, int f) {
             // On the way out the square is already gone, so this takes the inner clip and leaves
             // the prop empty.
             if (f == 5) w.props[4]->removeChildAt(0);
             if (f == 9) w.picture->removeChild(w.props[5].get());
             if (f == 12) w.props[0]->addChild(w.extra);
         }},
        {"parts change places", [](World& w, int f) { if (f == 7) w.picture->setChildIndex(w.props[1].get(), 5); }},
        {"an exact frame comes between", [](World& w, int f) { if (f == 6 || f == 7) w.renderer.drawExact(w.stage); }},
        {"a part is hidden and shown", [](World& w, int f) {
             if (f == 4) w.props[0]->setVisible(false);
             if (f == 10) w.props[0]->setVisible(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both exist before any frame runs, so a display object made inside `during` would belong
        // to the second one's stage; the cases use only what World holds.
        World kept(true), built(false);
        int laidFromKept = 0;
        // In, then back out. At scale 3 and x -900 the stage's 1280 pixels show the picture from x
        // 300 to about 727, so many parts leave the view and return.
        for (double to : {3.0, 1.0}) {
            for (World* w : {&kept, &built})
                w->stage.tween(w->picture, {{Prop::ScaleX, to}, {Prop::ScaleY, to}, {Prop::X, to > 1 ? -900.0 : 0.0}}, 0.5);
            for (int f = 0; f < 40; ++f) {
                for (World* w : {&kept, &built}) {
                    c.during(*w, f);
                    w->frame();
                }
                // Summed over the zoom, as a single frame may have to be built in full.
                laidFromKept += kept.renderer.scene().stats().kept;
                const auto& a = kept.renderer.scene().list();
                const auto& b = built.renderer.scene().list();
                // Checked first, since the loop below indexes both lists by the size of one.
                ASSERT_EQ(a.size(), b.size()) << "frame " << f;
                for (size_t i = 0; i < a.size(); ++i) ASSERT_TRUE(same(a[i], b[i])) << "frame " << f << ", item " << i;
                ASSERT_EQ(kept.renderer.scene().damage().size(), built.renderer.scene().damage().size());
                EXPECT_EQ(built.renderer.scene().stats().kept, 0);
            }
        }
        // Without this the comparison would also pass if nothing were ever kept.
        EXPECT_GT(laidFromKept, 0) << "the zoom's frames were laid out from what was kept";
        EXPECT_EQ(pixelsOf(kept.renderer), pixelsOf(built.renderer));
    }
}

}  // namespace
}  // namespace rendertest
