// The game's own frames built from what was kept of the last one's tree, and built whole:
// level 2's camera zooming in and out over its panels, the same list every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "GameScript.hpp"
#include "render/Hash.hpp"
#include "render/Renderer.hpp"

namespace {


struct Played {
    std::vector<uint64_t> frames;  // what each frame's list and damage hold, hashed
    int kept = 0;                  // objects laid out from what was kept, over all frames
};

uint64_t bits(uint64_t h, const void* p, size_t n) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint64_t v;
        std::memcpy(&v, static_cast<const char*>(p) + i, 8);
        h = render::mix(h, v);
    }
    return h;
}

// A script played with a renderer of its own, no workers: what is drawn hangs on nothing
// but the frames.
Played play(const std::string& script, bool keep) {
    render::Renderer renderer(ESCAPE_ASSET_DIR, render::Scene::Options{.workers = 0, .keepTree = keep});
    Played played;
    shots::playScript(script, [&](stage::Stage& st, const std::string&) {
        st.advanceFrames(1);
        renderer.draw(st);
        const render::Scene& scene = renderer.scene();
        uint64_t h = 1;
        for (const render::Drawn& d : scene.list()) {
            h = render::mix(h, static_cast<uint64_t>(d.op));
            h = render::mix(h, d.content ? d.content->hash : 0);
            h = bits(bits(bits(h, &d.m, sizeof d.m), &d.toStage, sizeof d.toStage), &d.area, sizeof d.area);
            h = bits(bits(h, &d.rect, sizeof d.rect), &d.alpha, sizeof d.alpha);
            h = render::mix(render::mix(h, d.sig), static_cast<uint64_t>(d.whole));
        }
        for (const auto& r : scene.damage()) h = bits(h, &r, sizeof r);
        played.frames.push_back(h);
        played.kept += scene.stats().kept;
    });
    return played;
}

TEST(KeptArt, Level2sCameraZoomsFromWhatWasKeptAsFromAWholeBuild) {
    const std::string script = ESCAPE_SOURCE_DIR "/bench/level2-zoom.txt";
    Played kept = play(script, true), built = play(script, false);
    ASSERT_EQ(kept.frames.size(), built.frames.size());
    for (size_t i = 0; i < kept.frames.size(); ++i) EXPECT_EQ(kept.frames[i], built.frames[i]) << "frame " << i;
    EXPECT_GT(kept.kept, 100 * static_cast<int>(kept.frames.size())) << "most of each frame laid out from what was kept";
    EXPECT_EQ(built.kept, 0);
}

}  // namespace
