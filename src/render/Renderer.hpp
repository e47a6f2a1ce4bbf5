#pragma once

// Draws a stage's display tree with cairo and Pango into a pixel buffer at the stage's
// logical size (the front end scales the buffer to the screen).
//
// It keeps track of what changed: draw() repaints only the union of the areas that
// changed since the last call (objects marked dirty, objects that left the stage), and
// a frame in which nothing changed costs next to nothing. fullRepaint() redraws all.

#include <memory>
#include <string>
#include <vector>

#include "stage/Stage.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace render {

struct DrawStats {
    int regions = 0;        // damaged rectangles repainted
    double area = 0;        // stage units squared repainted
    int objectsDrawn = 0;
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
