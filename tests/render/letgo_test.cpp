// Letting go of rasters past the budget: what a frame's trim costs on its own thread.

#include "RenderFixture.hpp"
#include "render/Pool.hpp"
#include "render/Rasters.hpp"

namespace rendertest {
namespace {

// A screen's worth of big rasters let go at once: the budget holds right after the trim,
// and the frame's thread unmaps none of their pages (the pool's thread does).
TEST(RasterLetGoTest, ATrimPastTheBudgetLeavesTheUnmappingToThePool) {
    render::letGoOfIdleBuffers();
    const size_t budget = 24u << 20;
    render::Rasters rasters("", budget, 0);
    const Rect limit{-160, -160, 1600, 1120};
    std::vector<uint64_t> keys;
    for (int i = 0; i < 8; ++i) {
        auto c = render::Content::ofShapes({rectShape({0, 0, 1000, 1000}, 0x203040u + 0x010101u * i)});
        keys.push_back(rasters.makeNow(c, render::place(*c, Matrix{}, limit))->key);
        rasters.touch(rasters.find(keys.back()), i + 1);
    }
    ASSERT_GT(rasters.bytes(), budget);
    const size_t here = render::bytesUnmappedHere();
    rasters.trim(20);
    EXPECT_LE(rasters.bytes(), budget / 10 * 9);
    EXPECT_EQ(render::bytesUnmappedHere(), here);
    EXPECT_TRUE(rasters.find(keys.back())) << "the latest drawn stays";
    EXPECT_FALSE(rasters.find(keys.front())) << "the least recently drawn goes";
    render::letGoOfIdleBuffers();
    EXPECT_EQ(render::pooledBytesReleasing(), 0u);
}

}  // namespace
}  // namespace rendertest
