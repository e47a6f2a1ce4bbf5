#pragma once

// Draws content straight onto a cairo context: the one place where shapes, soft shapes,
// glyphs, pictures, text and glows become pixels. The rasters and the reference drawing
// both come from here, so they cannot drift apart. One painter per thread.

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Content.hpp"
#include "render/Picture.hpp"
#include "render/Raster.hpp"
#include "render/Text.hpp"

typedef struct _cairo cairo_t;

namespace render {

// A soft shape's blur of this radius (device pixels) is drawn at 1/k of the resolution,
// k a power of two that leaves it at least kLeastReducedRadius; 1 for a small one.
constexpr int kLeastReducedRadius = 4;
int blurReduction(int radius);
// A soft shape (blur > 0) at `m`, as a painter draws it (`reduction` 0) or at 1/reduction
// of the resolution (1: full), for comparing them; cr's clip bounds what is blurred.
void drawSoftShape(cairo_t* cr, const stage::Shape& s, const stage::Matrix& m, double alpha, int reduction);

// About the most scratch memory a painter holds at once while making the raster of `c` at
// `m` over `area` (the raster itself not counted): blur images, layers, pictures drawn.
size_t scratchEstimate(const Content& c, const stage::Matrix& m, const stage::Rect& area);

class Painter {
public:
    explicit Painter(std::string assetDir);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The content at `m` (its space to cr's device space, cr's own matrix ignored), faded
    // by alpha as one group.
    void draw(cairo_t* cr, const Content& c, const stage::Matrix& m, double alpha);
    // A display list, `base` put before every matrix of it.
    void drawList(cairo_t* cr, const std::vector<Item>& items, const stage::Matrix& base);
    // The content into a cleared surface covering `area` of the device space of `m`.
    SurfacePtr rasterize(const Content& c, const stage::Matrix& m, const stage::Rect& area);

    // What a field's text may paint in its own space, outline included.
    stage::Rect textInk(const std::string& text, const stage::TextStyle& style, const stage::Rect& box);
    // The same of a text content, its layout kept for when its raster is made.
    stage::Rect textInk(const Content& c);

    // Lets go of the picture files read (read again when next drawn), for a painter with
    // nothing to do: each holds its own.
    void letGoOfPictures() {
        pictures_.release();
        picturesRead_ = false;
    }
    bool holdsPictures() const { return picturesRead_; }

    TextEngine& text() { return text_; }
    int laidOut() const { return laidOut_; }

private:
    const FieldLayout* layout(const Content& c);
    void drawShape(cairo_t* cr, const stage::Shape& s, const stage::Matrix& m, double alpha);
    void drawPicture(cairo_t* cr, const stage::Shape& s, const stage::Matrix& m, double alpha);

    TextEngine text_;
    PictureLibrary pictures_;
    RasterCache glyphs_{8u << 20};  // glyphs and pictures at the pixel size they are drawn
    std::list<std::pair<uint64_t, std::unique_ptr<FieldLayout>>> layouts_;  // most recent first
    int laidOut_ = 0;
    bool picturesRead_ = false;
};

}  // namespace render
