// A level's first frame, its art read only at the press: what no worker made yet is made on
// the compositor's threads with the frame, which shows what an exact frame does and is laid
// in bands.
#include <gtest/gtest.h>

#include <string>

#include "GameScript.hpp"
#include "render/Bands.hpp"
#include "render/Renderer.hpp"

#include "../RenderFixture.hpp"

namespace {

// Made in strips, a raster rounds a level apart here and there from one made whole.
constexpr int kStripRounding = 1;

TEST(FirstFrameArt, Level1sFirstScreenIsMadeOnTheCrewAndShowsWhatAnExactFrameDoes) {
    render::Renderer renderer(ESCAPE_ASSET_DIR);
    const bool threads = render::BandCrew().threads() > 0;
    int most = 0, checked = 0;
    shots::playScript(ESCAPE_SOURCE_DIR "/bench/level1-walkthrough.txt", [&](stage::Stage& st, const std::string& after) {
        st.advanceFrames(1);
        const render::DrawStats s = renderer.draw(st);
        most = std::max(most, s.madeOnCrew);
        // A frame with nothing else stood in for: it must be what an exact one is.
        if (s.madeOnCrew >= 10 && s.approximate == 0) {
            ++checked;
            EXPECT_EQ(s.madeOnCrew, s.direct) << "after " << after << ": every leaf without a raster made";
            if (threads) {
                EXPECT_GT(s.bands, 1) << "after " << after;
            }
            const std::vector<uint32_t> played = rendertest::pixelsOf(renderer);
            renderer.drawExact(st);
            EXPECT_LE(rendertest::worstChannelDifference(played, rendertest::pixelsOf(renderer)), kStripRounding)
                << "after " << after;
        }
        renderer.prepare(st, 4);
    });
    EXPECT_GE(most, 40) << "the level's first screen";
    EXPECT_GE(checked, 1);
}

}  // namespace
