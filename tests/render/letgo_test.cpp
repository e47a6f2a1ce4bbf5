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

// Past the spares' share the lowest ranked leave it (kept still, among the others), one
// asked again taking its new rank, however many join at once.
TEST(RasterLetGoTest, PastTheSparesShareTheLowestRankedLeaveIt) {
    render::Rasters rasters("", 40u << 20, 0);
    const Rect limit{-160, -160, 1600, 1120};
    struct Asked {
        render::ContentPtr content;
        render::Placing at;
    };
    std::vector<Asked> asked;
    for (int i = 0; i < 20; ++i) {
        auto c = render::Content::ofShapes({rectShape({0, 0, 512, 512}, 0x405060u + 0x010101u * i)});
        asked.push_back({c, render::place(*c, Matrix{}, limit)});
        rasters.makeNow(c, asked.back().at);
    }
    const size_t fits = rasters.spareShare() / render::areaBytes(asked[0].at.area);
    ASSERT_GE(fits, 4u);
    ASSERT_LT(fits, asked.size());
    for (size_t i = 0; i < asked.size(); ++i) rasters.requestSpare(asked[i].content, asked[i].at, 100 + i);
    rasters.requestSpare(asked[0].content, asked[0].at, 1000);  // the first, asked again above all
    EXPECT_LE(rasters.spareBytes(), rasters.spareShare());
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(rasters.isSpare(asked[i].at.key), i == 0 || i > asked.size() - fits) << "asked " << i;
        EXPECT_TRUE(rasters.find(asked[i].at.key)) << "kept among the others";
    }
}

}  // namespace
}  // namespace rendertest
