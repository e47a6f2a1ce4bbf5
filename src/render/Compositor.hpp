#pragma once

// A scene's list laid onto a cairo image surface, only inside the rectangles that changed:
// the driver's and the tests' frames, the same rasters the app lays as textures.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/Opaque.hpp"
#include "render/Scene.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

class BandCrew;
class BandLanes;
class Painter;

// Repaints `regions` of `target` (stage pixels) from `list` over `background`. Leaves
// without a raster are drawn with `painter`.
void composite(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<stage::Rect>& regions,
               const stage::Color& background, Painter& painter);
// The same laid in bands on `crew`'s threads and the calling one (see FrameCompositor), when
// every leaf inside `regions` is a raster and `target` is plain pixels; on the calling
// thread otherwise. The bands it was laid in, 1 on the calling thread alone.
int composite(BandCrew& crew, cairo_surface_t* target, const std::vector<Drawn>& list,
               const std::vector<stage::Rect>& regions, const stage::Color& background, Painter& painter);

// Frames laid one after another onto the same target, as composite() lays them, without
// the work a frame that repaints most of the stage (a zoom) would do again: what the opaque
// part of a raster covers whole inside a region is not laid under it, nor the background;
// a big leaf is not laid where its raster is clear (a vignette's middle); and with
// `keepStill`, what lies still over everything that moves (the vignette, the tray, the
// buttons) is laid from one raster of it, made on the first such frame and kept while it
// stays the same, instead of leaf by leaf. The pixels differ from composite()'s by the
// rounding of one more blend at most.
//
// A frame that repaints much of the stage is laid in horizontal bands at once, on the
// calling thread and a few threads of the compositor's own, when every leaf in it is a
// raster: several bands a thread, taken by whichever thread is free first, each a little
// less costly than the one before (the last ones taken are what the frame waits on); in
// each, what an opaque raster covers in the band, or all of it but its edges, is not laid
// under it. Each
// thread keeps its views of the target and the rasters from frame to frame. The pixels
// are those one thread lays over the bands as regions of their own: where a raster is
// scaled, cairo's rounding of where it samples follows the region, two levels at most
// from laying the region whole.
class FrameCompositor {
public:
    struct Options {
        int threads = -1;         // besides the calling one; -1: what the machine has to spare
        // The part of the stage a frame repaints to be laid in bands: below it the waking of
        // the threads costs about what they save.
        double bandArea = 1.0 / 32;
    };
    FrameCompositor();
    explicit FrameCompositor(Options o);
    ~FrameCompositor();

    void lay(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<stage::Rect>& regions,
             const stage::Color& background, Painter& painter, bool keepStill);

    // The last frame: leaves laid from the kept raster of what lies still (0: none), and
    // regions started at an opaque raster that covers them.
    size_t stillLeaves() const { return stillLeaves_; }
    int coveredRegions() const { return coveredRegions_; }
    // Stage pixels of the last frame's leaves not laid, inside the regions, where their
    // rasters are clear.
    double clearPixels() const { return clearPixels_; }
    // The bands it was laid in (1: on the calling thread alone), and where they began and
    // ended, in the target's rows (empty on one thread).
    int bands() const { return bands_; }
    const std::vector<int>& bandRows() const;
    // Parts of regions in a band started at an opaque raster that covers the part, not the
    // region: what lies under it there not laid.
    int coveredBands() const;

    // Its threads, for other work of a frame before it is laid (see Scene::makeOn).
    BandCrew& crew() { return *crew_; }

private:
    struct Still;
    // The part of a raster all opaque, in its pixels, found once.
    const stage::Rect& solid(const RasterPtr& r);
    const stage::Rect& keepSolid(const RasterPtr& r, const stage::Rect& part);
    // Found for the rasters new to the frame at the top of `list` at once, on the crew
    // when they are big.
    void findSolid(const std::vector<Drawn>& list, const std::vector<size_t>& top,
                   const std::vector<stage::Rect>& regions);

    // Where each leaf of `list` lays anything inside `regions`, in stage pixels, for those
    // that lay nothing over much of their area there (the others, all of it: none).
    std::vector<std::vector<stage::Rect>> inksOf(const std::vector<Drawn>& list, const std::vector<stage::Rect>& regions);

    std::unique_ptr<BandCrew> crew_;
    std::unique_ptr<BandLanes> lanes_;
    double bandArea_;
    std::unique_ptr<Still> still_;
    uint64_t candidate_ = 0;          // what lay still in the last frame
    std::vector<uint64_t> lastSigs_;  // the leaves of the last frame, sorted
    std::unordered_map<uint64_t, std::pair<std::weak_ptr<const Raster>, stage::Rect>> solid_;  // by serial
    std::unordered_map<uint64_t, std::pair<std::weak_ptr<const Raster>, std::vector<stage::Rect>>> ink_;  // by serial
    double clearPixels_ = 0;
    size_t stillLeaves_ = 0;
    int coveredRegions_ = 0;
    int bands_ = 1;
};

}  // namespace render
