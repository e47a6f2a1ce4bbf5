#pragma once

// Draws a stage's display tree with cairo and Pango into a pixel buffer at the stage's
// logical size (the front end scales the buffer to the screen).
//
// What is drawn: every visible object with alpha above 0, with its parents' transforms.
// Alpha below 1 fades an object as one group, children included. A glow filter puts a
// blurred, tinted copy of the object's coverage under it (filters in a list apply one on
// the result of the other). A clip's clipRect limits its children; the stage's own edges
// limit everything. Blur sizes of glows are in stage pixels; a shape's soft blur is in
// its own units and scales with it.
//
// It keeps track of what changed: draw() repaints only what the stage reports as changed
// since the last call (objects marked dirty at their old and new places, objects that
// left the stage at theirs), merged into a few rectangles, and a frame in which nothing
// changed costs next to nothing. Every object drawn ends with RenderCache::drawn set to
// the stage area it covers; an object not shown ends with hasDrawn false. The first draw,
// a draw of another stage, and fullRepaint() redraw everything.
//
// Kept between frames: text layouts per field (until its text, style or box change),
// outlined fields as rasters at their transform and sub-pixel place (made ahead for a
// screen just built, so its first frame copies them),
// glyphs and pictures at the pixel size they are shown, soft (blurred) shapes by their
// content and scale, blurred at the nearest whole pixel of their place (so a room built
// again, or a panel easing between pixels, finds them made), and glow
// results while their content and scale stay the same. An object whose content stayed
// the same over two drawn frames is drawn once more into a snapshot and copied from then
// on, until its content, scale or rotation change; moving it by whole pixels keeps every
// one of these. One cut by the stage edge or a clip is snapshotted whole when it is small
// enough (at most half the stage), so that it slides in and out from its snapshot too.
// While an object slides (its place between pixels changes, from its first step off a
// snapshot that holds it) its snapshot is copied at the nearest whole pixel instead of
// being made again, and the first draw after it comes to rest repaints it exactly where
// it is; a snapshot it needs on the way is made from its parts' own snapshots, copied the
// same way, and is never taken for its look at rest. Three steps into an eased slide the
// place it will stop at is known, and prepare() makes its exact view there ahead: the
// frame it stops in copies that. Snapshots and glows share a memory budget, soft shapes
// have one of their own, the least recently used going first in each.
//
// Zooming: while a big object's scale or rotation changes frame after frame, it is drawn
// from rasters of it, bilinear filtered: a raster of all of it at a modest scale (made
// ahead while it rests, within the layer budget, for a picture that zoomed before) under
// the last snapshot of it. Three frames into the motion the place it will stop at is
// known (every tween eases out evenly onto its target), and prepare() makes the view
// there ahead; the first frame at rest copies that, with what changed inside meanwhile
// drawn again into it, and is the same as a fresh repaint. Without it, that frame
// repaints it exactly. A raster of a zooming picture stays in use while only small parts
// of it change (a flame flickering); its snapshot gets those parts drawn again.
//
// Made ahead: prepare() spends a frame's idle time on what the stage may show next, read
// from the symbols of the clips on it (every frame of them, so the screens and rooms not
// yet shown too): their pictures and glyphs at the pixel size their placement shows them,
// their soft shapes, their vector graphics (kept by content, so a screen built later from
// the same symbol copies them on its first frame), their text fields' layouts (and those of
// fields code filled while hidden), and the fonts of every script in their text styles.
// Pictures are made on a thread of their own. Objects waiting wholly off the stage (a
// panel above it) are snapshotted whole, parts first; hidden ones (a list, a dialog that
// code shows, maybe moving it on first) whole, as they would show. Once the stage has been
// quiet for a few calls, what rests on it is snapshotted too, so that the first frame of a
// change or of a slide copies the rest; an object at rest that a frame repainted only in
// part gets its snapshot here rather than in that frame. Made-ahead layers take at most
// half of the layer budget, pushing out only what was neither drawn nor wanted for a
// while (the rasters a zoom moves from last). A frame drawn after prepare() is the same,
// pixel for pixel, as one drawn without it, but for snapshots laid over what is below
// them, which round to the nearest level; it only takes less time.
// One renderer per stage: it consumes the stage's change lists.

#include <memory>
#include <string>
#include <vector>

#include "stage/Stage.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

struct DrawStats {
    int regions = 0;  // damaged rectangles repainted
    double area = 0;  // stage units squared repainted
    int objectsDrawn = 0;
    int rastersBuilt = 0;    // glyphs, pictures, blurs and glows made afresh (cache misses)
    int snapshotsBuilt = 0;  // unchanged objects drawn into a snapshot to be copied from then on
    int laidOut = 0;         // text fields laid out afresh
    int copiedAhead = 0;     // vector graphics copied from rasters made ahead by their content
};

class Renderer {
public:
    // assetDir: where Picture shapes' SVG files are looked up.
    explicit Renderer(std::string assetDir = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Repaints what changed since the last draw; returns what it did.
    DrawStats draw(stage::Stage& stage);
    DrawStats fullRepaint(stage::Stage& stage);

    // Makes ahead what the stage may show, for about `budgetMs` (what is left of the frame);
    // waits on pictures being made for what is left of it. Reads the stage, changes nothing
    // on it. True when nothing is left to make.
    bool prepare(stage::Stage& stage, double budgetMs);

    // Before the stage holds anything: starts on the pictures a root built from `root`
    // will show, its first screen first, while the front end is still starting up.
    void readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols);

    // What shows where nothing is drawn; opaque black unless set. The next draw repaints all.
    void setBackground(stage::Color c);

    // The ARGB32 premultiplied buffer, stage::Stage::kWidth x kHeight.
    cairo_surface_t* surface() const;
    int width() const;
    int height() const;
    const unsigned char* pixels() const;
    int stride() const;

    // The areas repainted by the last draw, in stage units (for a front end that uploads
    // only those parts).
    const std::vector<stage::Rect>& lastDamage() const;

    bool writePng(const std::string& path) const;

    // One line naming what is missing (fonts, emoji font), or empty when all is there.
    static std::string checkFonts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
