#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/Paint.hpp"
#include "render/Reference.hpp"
#include "render/Renderer.hpp"
#include "stage/Stage.hpp"

namespace rendertest {

using namespace stage;

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    bool near(const Rgb& o, int tol = 4) const {
        return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
    }
    bool dark() const { return r < 8 && g < 8 && b < 8; }
    // Clearly coloured, not grey.
    bool saturated() const { return std::max({r, g, b}) - std::min({r, g, b}) > 40; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// Symbols a test defines by name.
struct Symbols : SymbolSource {
    std::map<std::string, SymbolDef> defs;
    const SymbolDef* findSymbol(const std::string& name) const override {
        auto it = defs.find(name);
        return it == defs.end() ? nullptr : &it->second;
    }
    const SymbolDef* findClassSymbol(const std::string&) const override { return nullptr; }
};

// A raster `w` x `h` whose pixel at (x, y) has alpha `alpha(x, y)` (premultiplied grey).
inline render::RasterPtr rasterOf(int w, int h, const std::function<int(int, int)>& alpha,
                                  cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    static uint64_t serial = 0;
    auto r = std::make_shared<render::Raster>();
    r->surface.reset(cairo_image_surface_create(format, w, h));
    auto* data = cairo_image_surface_get_data(r->surface.get());
    const int stride = cairo_image_surface_get_stride(r->surface.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const auto a = static_cast<uint32_t>(alpha(x, y));
            row[x] = (a << 24) | ((a / 2) << 16) | ((a / 2) << 8) | (a / 2);
        }
    }
    cairo_surface_mark_dirty(r->surface.get());
    r->area = {0, 0, double(w), double(h)};
    r->serial = ++serial;
    return r;
}

inline std::vector<uint32_t> pixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    std::vector<uint32_t> out;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                      static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s));
        out.insert(out.end(), row, row + w);
    }
    return out;
}

inline std::vector<uint32_t> pixelsOf(const render::Renderer& r) {
    std::vector<uint32_t> out;
    for (int y = 0; y < r.height(); ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(r.pixels() + static_cast<ptrdiff_t>(y) * r.stride());
        out.insert(out.end(), row, row + r.width());
    }
    return out;
}

// Cairo makes pixman's fixed-point matrix for a scaled raster exact at the middle of what
// each paint covers, so the same raster painted over part of a region (a band of it)
// samples up to about 1/65536 of a pixel away from where it does over all of it: now and
// then one step of the bilinear filter's 1/128 weights, up to two levels across a sharp
// edge.
constexpr int kScaledRounding = 2;

inline int worstChannelDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
    return worst;
}

inline Shape rectShape(Rect box, uint32_t rgb) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = box;
    s.fill = Paint::solid(Color::rgb(rgb));
    return s;
}

// A soft black rounded rectangle: the shadow under a panel or a plate.
// A rectangle filled with a radial gradient from its middle, a to b.
inline Shape radialRect(Rect box, uint32_t a, uint32_t b) {
    Shape s = rectShape(box, 0);
    s.fill.kind = Paint::Kind::Radial;
    s.fill.from = s.fill.to = {box.x + box.w / 2, box.y + box.h / 2};
    s.fill.radius = box.w / 2;
    s.fill.stops = {{0, Color::rgb(a)}, {1, Color::rgb(b)}};
    return s;
}

inline Shape softShadow(Rect box, double radius, double alpha, double blur) {
    Shape s;
    s.kind = Shape::Kind::RoundRect;
    s.box = box;
    s.radius = radius;
    s.fill = Paint::solid(Color::rgb(0x000000, alpha));
    s.blur = blur;
    return s;
}

// A stage with an empty root clip and a renderer; the background is opaque black.
struct RenderTest : ::testing::Test {
    Stage stage;
    ClipPtr root = std::make_shared<Clip>();
    render::Renderer renderer;

    RenderTest() { stage.setRoot(root); }

    Rgb at(int x, int y) const {
        auto* row =
            reinterpret_cast<const uint32_t*>(renderer.pixels() + static_cast<ptrdiff_t>(y) * renderer.stride());
        uint32_t v = row[x];
        return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }

    ClipPtr addClip(Clip& parent, double x = 0, double y = 0) {
        auto c = std::make_shared<Clip>();
        c->setPosition(x, y);
        parent.addChild(c);
        return c;
    }

    std::shared_ptr<Graphic> addShapes(Clip& parent, std::vector<Shape> shapes) {
        auto g = std::make_shared<Graphic>(std::move(shapes));
        parent.addChild(g);
        return g;
    }

    // A clip at (x, y) holding one solid square of `size` at its origin.
    ClipPtr addSquare(Clip& parent, double x, double y, double size, uint32_t rgb) {
        auto c = addClip(parent, x, y);
        addShapes(*c, {rectShape({0, 0, size, size}, rgb)});
        return c;
    }

    // Pixels differing from the background inside r (stage pixels, clipped to the stage).
    int inkIn(Rect r) const {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(renderer.height(), int(r.bottom())); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(renderer.width(), int(r.right())); ++x)
                if (!at(x, y).dark()) ++n;
        return n;
    }

    int inkTotal() const { return inkIn({0, 0, double(renderer.width()), double(renderer.height())}); }

    std::vector<uint32_t> snapshot() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < renderer.height(); ++y) {
            auto* row =
                reinterpret_cast<const uint32_t*>(renderer.pixels() + static_cast<ptrdiff_t>(y) * renderer.stride());
            out.insert(out.end(), row, row + renderer.width());
        }
        return out;
    }

    // Frames with their idle time after each, the workers given time to finish: what a
    // screen at rest shows.
    render::DrawStats settle(int frames = 3) {
        render::DrawStats last;
        for (int i = 0; i < frames; ++i) {
            last = renderer.draw(stage);
            renderer.prepare(stage, 1000);
            renderer.waitIdle(5000);
        }
        return last;
    }

    // The same with another renderer (one of other options), the workers given a little less.
    // `def`'s rasters asked ahead on `other` and made by its workers, joined: true unless
    // the workers were still busy after a long wait.
    bool readAheadOn(render::Renderer& other, const SymbolDef& def, const SymbolSource* symbols) {
        other.readAhead(def, symbols);
        other.prepare(stage, 1000);
        const bool idle = other.waitIdle(10000);
        other.prepare(stage, 1000);
        return idle;
    }

    void settleOn(render::Renderer& other, int frames) {
        for (int f = 0; f < frames; ++f) {
            stage.advanceFrames(1);
            other.draw(stage);
            other.prepare(stage, 1000);
            other.waitIdle(2000);
        }
    }

    // Pixels with a channel further than `tolerance` levels from the stage drawn directly.
    int pixelsOffFromFresh(int tolerance) {
        auto mine = snapshot();
        render::Painter painter("");
        render::SurfacePtr ref = render::drawReference(stage, painter);
        auto* data = cairo_image_surface_get_data(ref.get());
        int stride = cairo_image_surface_get_stride(ref.get());
        int bad = 0;
        for (int y = 0; y < renderer.height(); ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < renderer.width(); ++x) {
                uint32_t a = mine[static_cast<size_t>(y) * renderer.width() + x], b = row[x];
                for (int shift = 0; shift < 32; shift += 8)
                    if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > tolerance) {
                        ++bad;
                        break;
                    }
            }
        }
        if (bad > 0 && std::getenv("ESCAPE_SHOT_DIFF")) {
            std::string base = std::getenv("ESCAPE_SHOT_DIFF");
            renderer.writePng(base + "-frame.png");
            cairo_surface_write_to_png(ref.get(), (base + "-ref.png").c_str());
        }
        return bad;
    }
};

}  // namespace rendertest
