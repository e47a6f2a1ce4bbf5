// The real art: which symbols are drawn as one raster, in every file; for each, the content
// read from the symbols is the one the stage draws, and a backdrop drawn so equals the
// direct drawing.
#include <gtest/gtest.h>
#include <cairo.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "assets/Library.hpp"
#include "render/Flat.hpp"
#include "render/Paint.hpp"
#include "render/Reference.hpp"
#include "render/Renderer.hpp"
#include "stage/Leaves.hpp"
#include "stage/Stage.hpp"

namespace {

// Gives the largest gap found in any of a pixel's four bytes, alpha included: 0xff102030 against
// 0xff10202b gives 5. Width and height come from a alone, so b must be at least as large, and both
// must hold 32 bits a pixel. Each row is found by its own surface's stride, as the two may differ.
int worstChannel(cairo_surface_t* a, cairo_surface_t* b) {
    int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a), worst = 0;
    for (int y = 0; y < h; ++y) {
        auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + ptrdiff_t(y) * cairo_image_surface_get_stride(a));
        auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + ptrdiff_t(y) * cairo_image_surface_get_stride(b));
        for (int x = 0; x < w; ++x)
            for (int shift = 0; shift < 32; shift += 8)
                worst = std::max(worst, std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff)));
    }
    return worst;
}

TEST(FlatArt, EveryLevelsBackdropsAreOneRasterAndLookTheSame) {
    assets::Library lib;
    lib.loadFolder(ESCAPE_ASSET_DIR);
    std::map<std::string, int> flat;  // per file
    render::FlatMemo memo;
    render::Renderer renderer(ESCAPE_ASSET_DIR);
    render::Painter painter(ESCAPE_ASSET_DIR);
    int backdrops = 0;
    for (const auto& e : lib.entries()) {
        render::ContentPtr ahead = render::flatOfSymbol(e.def, &lib, memo);
        if (!ahead) continue;
        // The bare file name is the key, so that the counts can be looked up as "level1.json" at
        // the end.
        std::string file = std::filesystem::path(e.origin.file).filename().string();
        ++flat[file];
        SCOPED_TRACE(e.def.name + " of " + file);

        stage::Stage stage;
        auto root = std::make_shared<stage::Clip>();
        stage.setRoot(root);
        stage.setSymbols(&lib);
        auto clip = std::dynamic_pointer_cast<stage::Clip>(stage.build(e.def.name));
        ASSERT_TRUE(clip);
        root->addChild(clip);
        std::unordered_set<const stage::DisplayObject*> none;
        // Only a Graphic gives content here; for any other object the callback returns null.
        auto drawn = render::flatOfClip(
            *clip,
            [](stage::DisplayObject& o) {
                auto* g = dynamic_cast<stage::Graphic*>(&o);
                return g ? render::Content::ofShapes(g->shapes()) : nullptr;
            },
            none);
        ASSERT_TRUE(drawn) << "built, it is one raster too";
        EXPECT_EQ(drawn->hash, ahead->hash) << "what is read ahead is what is drawn";

        // A backdrop (half the stage or more) drawn as the game draws it.
        if (ahead->ink.w * ahead->ink.h < 0.5 * 1280 * 800) continue;
        // Reached when the ink's width times height is at least 512000, so 1280 by 400 just
        // counts. Smaller symbols have only their hashes compared.
        ++backdrops;
        renderer.drawExact(stage);
        render::SurfacePtr ref = render::drawReference(stage, painter);
        EXPECT_LE(worstChannel(renderer.surface(), ref.get()), 16);
    }
    for (const auto& [file, n] : flat) std::cout << file << ": " << n << " symbols drawn as one raster\n";
    std::cout << backdrops << " of them backdrops\n";
    // Indexing the map adds a zero for a file with no such symbol, so the check fails with the
    // level's name. The counts are printed before this, without those zeros.
    for (const char* level : {"level1.json", "level2.json", "level3.json", "level4.json", "level5.json"})
        EXPECT_GT(flat[level], 0) << level;
    render::FlatMemo again;
    // The lookup is tested first because its result is dereferenced next. The new memo holds
    // nothing from the loop above.
    EXPECT_TRUE(lib.findSymbol("l1Pg1Back") && render::flatOfSymbol(*lib.findSymbol("l1Pg1Back"), &lib, again))
        << "the first room's backdrop";
}

}  // namespace
