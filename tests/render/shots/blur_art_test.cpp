// The real art's soft shapes (every level's glows, light pools and shadows), blurred at a
// lower resolution where the blur is wide, look as they do blurred at full resolution, at
// every scale the game shows them: the rooms, the zoomed views, the closest look.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>
#include <iostream>
#include <unordered_set>

#include "assets/Library.hpp"
#include "render/Paint.hpp"
#include "render/Vector.hpp"
#include "stage/Symbol.hpp"

namespace {

// The most a channel of a reduced blur may differ from the full-resolution one, in 255ths:
// the same as for the stand-in art (blur_test.cpp).
constexpr int kReducedBlurTolerance = 4;

std::vector<uint32_t> drawSoft(const stage::Shape& s, const stage::Matrix& m, int w, int h, int reduction) {
    render::SurfacePtr img = render::makeSurface(w, h);
    cairo_t* cr = cairo_create(img.get());
    render::drawSoftShape(cr, s, m, 1.0, reduction);
    cairo_destroy(cr);
    cairo_surface_flush(img.get());
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(img.get()) +
                                                      ptrdiff_t(y) * cairo_image_surface_get_stride(img.get()));
        out.insert(out.end(), row, row + w);
    }
    return out;
}

int worst(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            n = std::max(n, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
    return n;
}

TEST(BlurArt, EveryLevelsSoftShapesLookTheSameBlurredReduced) {
    assets::Library lib;
    lib.loadFolder(ESCAPE_ASSET_DIR);
    std::unordered_set<uint64_t> seen;
    int compared = 0, worstSeen = 0;
    for (const auto& e : lib.entries())
        for (const auto& p : e.def.placements) {
            if (p.kind != stage::Placement::Kind::Graphic) continue;
            for (const auto& s : p.shapes()) {
                if (!(s.blur > 0) || !seen.insert(render::shapeHash(s)).second) continue;
                const stage::Rect ink = render::shapeInk(s);
                // In a room, zoomed in, and in the closest views.
                for (double scale : {1.0, 2.5, 4.0, 10.0}) {
                    const int r = static_cast<int>(std::lround(s.blur * scale * 2 / 3));
                    if (render::blurReduction(r) == 1) continue;
                    // What shows of it on a stage-sized surface, its top left corner there.
                    const int w = std::clamp(static_cast<int>(std::ceil(ink.w * scale)) + 2, 1, 640);
                    const int h = std::clamp(static_cast<int>(std::ceil(ink.h * scale)) + 2, 1, 400);
                    const stage::Matrix m{scale, 0, 0, scale, -ink.x * scale + 1.25, -ink.y * scale + 0.5};
                    const int off = worst(drawSoft(s, m, w, h, 0), drawSoft(s, m, w, h, 1));
                    worstSeen = std::max(worstSeen, off);
                    ++compared;
                    EXPECT_LE(off, kReducedBlurTolerance) << e.def.name << " at scale " << scale;
                }
            }
        }
    std::cout << compared << " soft shapes and scales compared, the worst " << worstSeen << " levels off\n";
    EXPECT_GT(compared, 100);
}

}  // namespace
