#pragma once

// A stage drawn into a pixel buffer at its logical size: the driver's shots and bench,
// the tools and the tests. It composites the scene's rasters with cairo, repainting only
// what changed since the last draw (see Scene for how a frame is put together); the app
// lays the same rasters as textures instead (SdlCompositor).
//
// draw() is a frame as a player sees it: a raster still being made is stood in for by
// another of the same content, scaled; where there is none it is made exact at once, on
// the compositor's threads with the frame's others, or (too big to keep whole) the object
// is drawn directly that once.
// drawExact() waits for nothing either, but makes every missing raster at once, so what it
// shows equals the reference drawing (drawReference) whatever was drawn before it.

#include <memory>
#include <string>
#include <vector>

#include "render/Scene.hpp"
#include "stage/Stage.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

struct DrawStats {
    int regions = 0;         // changed rectangles repainted
    double area = 0;         // stage pixels repainted
    int objectsDrawn = 0;    // leaves in the frame's list
    int rastersBuilt = 0;    // rasters made on the calling thread
    int direct = 0;          // leaves with no raster of them made yet: drawn directly, or
    int madeOnCrew = 0;      // ... of those, drawn from rasters made for the frame on the crew
    int directUnasked = 0, directQueued = 0, directDropped = 0;  // why (see FrameStats)
    int directInLayers = 0;  // leaves drawn directly inside a layer laid this frame
    int layerLeavesOnCrew = 0;  // leaves of a layer laid this frame made for it on the crew
    int approximate = 0;     // leaves drawn from a raster of another scale or place
    int stillAsOne = 0;      // leaves lying still over a zoom, laid from one raster of them
    int covered = 0;         // regions laid from an opaque raster that covers them, not from below
    int bands = 0;           // bands the frame was laid in (1: on the calling thread alone)
};

class Renderer {
public:
    // assetDir: where Picture shapes' SVG files are looked up.
    explicit Renderer(std::string assetDir = {}, Scene::Options options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    DrawStats draw(stage::Stage& stage);
    DrawStats drawExact(stage::Stage& stage);
    // All of it again, every raster exact.
    DrawStats fullRepaint(stage::Stage& stage);

    // The idle time: what the workers made joins, and what may show next is asked of them,
    // ending within `budgetMs` (kIdleMarginMs short of it). True when nothing is left to make.
    bool prepare(stage::Stage& stage, double budgetMs);
    static constexpr double kIdleMarginMs = 0.2;
    // Before the stage holds anything: what a root built from `root` will show.
    // `shownFirst`: see Scene::readAhead.
    void readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols, bool shownFirst = false);
    // Word that `clip` is about to show `frame`: what of it was let go is made again (see Scene).
    void readFrame(const stage::Clip& clip, int frame, const stage::Stage::FieldTexts& texts = {});
    // A level's file is being read: see Scene::holdWhileReading.
    void holdWhileReading();
    // Waits up to `ms` for the workers to finish what they were asked.
    bool waitIdle(double ms);
    // How long a starting process waits for its first screen's rasters before its first
    // frame (about what opening a window takes); what is not made by then is drawn.
    static constexpr double kFirstScreenMs = 100;

    // What shows where nothing is drawn; opaque black unless set. The next draw repaints all.
    void setBackground(stage::Color c);

    // The ARGB32 premultiplied buffer, stage::Stage::kWidth x kHeight.
    cairo_surface_t* surface() const;
    int width() const;
    int height() const;
    const unsigned char* pixels() const;
    int stride() const;

    // The areas repainted by the last draw, in stage pixels.
    const std::vector<stage::Rect>& lastDamage() const;

    bool writePng(const std::string& path) const;

    Scene& scene();

    // One line naming what is missing (fonts, emoji font), or empty when all is there.
    static std::string checkFonts();

private:
    DrawStats run(stage::Stage& stage, Scene::Mode mode, bool full);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
