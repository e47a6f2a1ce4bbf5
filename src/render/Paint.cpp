#include "render/Paint.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "render/Hash.hpp"
#include "render/Pool.hpp"
#include "render/Vector.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;
using stage::Shape;

namespace {

constexpr int kMaxRasterSide = 4096;
// Pictures up to this many pixels stay at hand for the next raster that shows them.
constexpr long kKeptPicturePixels = 512 * 512;
constexpr size_t kLayoutsKept = 256;

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

// The one colour a shape paints, if it paints in one: then its coverage says it all.
std::optional<stage::Color> flatColor(const Shape& s) {
    auto single = [](const stage::Paint& p) { return p.kind == stage::Paint::Kind::Solid || p.stops.empty(); };
    bool fill = !s.fill.none(), stroke = s.hasStroke && !s.stroke.paint.none() && s.stroke.width > 0;
    if ((!fill && !stroke) || (fill && !single(s.fill)) || (stroke && !single(s.stroke.paint))) return std::nullopt;
    // A see-through stroke over its own fill doubles up where they overlap.
    if (fill && stroke && (!(s.fill.color == s.stroke.paint.color) || s.fill.color.a < 1)) return std::nullopt;
    return fill ? s.fill.color : s.stroke.paint.color;
}

// Three box passes come close to a gaussian and reach as far as the ink allows for.
int blurRadius(const Matrix& m, const Shape& s) {
    double scale = m.scale();
    return std::max(1, static_cast<int>(std::lround(s.blur * scale * 2 / 3)));
}

// The box radii of three passes at 1/k of the resolution that spread as far as three of
// radius r do at full resolution: a pass of radius q spreads q(q+1)/3 square pixels, and
// drawing at 1/k then scaling up with a bilinear filter adds about k^2/4 more. The passes
// may differ by one, which comes closer than one radius for all three.
std::array<int, 3> reducedRadii(int r, int k) {
    const double want = (static_cast<double>(r) * (r + 1) / (static_cast<double>(k) * k) - 0.25) * 3;
    const int q = std::max(1, static_cast<int>((std::sqrt(1 + 4 * std::max(want / 3, 0.0)) - 1) / 2));
    std::array<int, 3> best{q, q, q};
    double off = 1e9;
    for (int wider = 0; wider <= 3; ++wider) {
        double spread = wider * (q + 1.0) * (q + 2) + (3 - wider) * double(q) * (q + 1);
        if (std::abs(spread - want) < off) {
            off = std::abs(spread - want);
            for (int i = 0; i < 3; ++i) best[i] = i < wider ? q + 1 : q;
        }
    }
    return best;
}

}  // namespace

int blurReduction(int radius) {
    int k = 1;
    while (radius / (2 * k) >= kLeastReducedRadius) k *= 2;
    return k;
}

namespace {

// A soft shape, blurred in device pixels over `area`. One of a single flat colour (the
// shadows and light pools) blurs its coverage alone and is painted through it. A wide blur
// is drawn and blurred at 1/k of the resolution (k from blurReduction) and scaled up with a
// smooth filter: what it blurs away is finer than those pixels, and the scratch image is a
// k^2-th of the size. `reduction` 0 takes k from the radius.
void drawBlurred(cairo_t* cr, const Shape& s, Matrix m, double alpha, int reduction) {
    // Blurred at the nearest whole pixel of its place: half a pixel is lost in the blur.
    // The place is taken to 1/64 first, as rasters hold it, so a place just short of a
    // half rounds the same way in a raster and drawn directly.
    m.tx = std::round(std::round(m.tx * 64) / 64);
    m.ty = std::round(std::round(m.ty * 64) / 64);
    const int r = blurRadius(m, s);
    const int k = reduction > 0 ? reduction : blurReduction(r);
    double x0, y0, x1, y1;
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    Rect limit = Rect{x0, y0, x1 - x0, y1 - y0}.inflated(3 * r);
    Rect area = roundOut(m.mapRect(shapeInk(s))).intersected(limit);
    area = roundOut(area);
    if (area.empty()) return;
    if (k > 1) {
        // Whole low pixels, one more each side for the filter's reach at the edge.
        const double left = std::floor(area.x / k) * k - k, top = std::floor(area.y / k) * k - k;
        const double right = std::ceil(area.right() / k) * k + k, bottom = std::ceil(area.bottom() / k) * k + k;
        area = Rect{left, top, right - left, bottom - top};
    }
    const int w = static_cast<int>(area.w) / k, h = static_cast<int>(area.h) / k;
    std::optional<stage::Color> flat = flatColor(s);
    // A big one comes from the pool, which keeps it for the next: the blur writes all of it.
    SurfacePtr img;
    if (static_cast<size_t>(w) * h * (flat ? 1 : 4) >= kScratchFromPool)
        img = pooledSurfaceFor(w, h, {Rect{0, 0, double(w), double(h)}}, flat.has_value());
    else
        img = flat ? makeMask(w, h) : makeSurface(w, h);
    if (!img) return;
    cairo_t* lc = cairo_create(img.get());
    const double to = 1.0 / k;
    setMatrix(lc, Matrix{to, 0, 0, to, 0, 0} * Matrix{m.a, m.b, m.c, m.d, m.tx - area.x, m.ty - area.y});
    if (flat) {
        Shape coverage = s;
        auto opaque = stage::Paint::solid(stage::Color{0, 0, 0, 1});
        if (!coverage.fill.none()) coverage.fill = opaque;
        if (coverage.hasStroke) coverage.stroke.paint = opaque;
        coverage.opacity = 1;
        drawVectorShape(lc, coverage, 1.0);
    } else {
        drawVectorShape(lc, s, 1.0);
    }
    cairo_destroy(lc);
    cairo_surface_flush(img.get());
    unsigned char* data = cairo_image_surface_get_data(img.get());
    int stride = cairo_image_surface_get_stride(img.get());
    if (k == 1) {
        if (flat)
            blurA8(data, w, h, stride, r, r, 3);
        else
            blurArgb32(data, w, h, stride, r, r, 3);
    } else {
        for (int q : reducedRadii(r, k)) {
            if (flat)
                blurA8(data, w, h, stride, q, q, 1);
            else
                blurArgb32(data, w, h, stride, q, q, 1);
        }
    }
    cairo_surface_mark_dirty(img.get());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, k, k);
    cairo_pattern_t* pixels = cairo_pattern_create_for_surface(img.get());
    cairo_pattern_set_filter(pixels, k > 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (flat) {
        const stage::Color& c = *flat;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * std::clamp(s.opacity, 0.0, 1.0) * alpha);
        cairo_mask(cr, pixels);
    } else {
        cairo_set_source(cr, pixels);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_destroy(pixels);
    cairo_restore(cr);
}

// Whether fading the content needs it drawn apart first: parts that overlap each other,
// a stroke over its own fill included, fade as one, as their raster does.
bool fadesAsGroup(const Content& c) {
    if (c.kind == Content::Kind::Shapes)
        return c.shapes.size() > 1 || (c.shapes.size() == 1 && c.shapes[0].hasStroke && !c.shapes[0].fill.none());
    return true;
}

}  // namespace

void drawSoftShape(cairo_t* cr, const Shape& s, const Matrix& m, double alpha, int reduction) {
    drawBlurred(cr, s, m, alpha, reduction);
}

Painter::Painter(std::string assetDir) : pictures_(std::move(assetDir)) {}
Painter::~Painter() = default;

const FieldLayout* Painter::layout(const Content& c) {
    for (auto it = layouts_.begin(); it != layouts_.end(); ++it)
        if (it->first == c.hash) {
            layouts_.splice(layouts_.begin(), layouts_, it);
            return it->second.get();
        }
    ++laidOut_;
    layouts_.emplace_front(c.hash, text_.layoutField(c.text, c.style, c.box));
    if (layouts_.size() > kLayoutsKept) layouts_.pop_back();
    return layouts_.front().second.get();
}

Rect Painter::textInk(const std::string& text, const stage::TextStyle& style, const Rect& box) {
    if (text.empty()) return {};
    ++laidOut_;
    return text_.layoutField(text, style, box)->ink;
}

Rect Painter::textInk(const Content& c) { return c.text.empty() ? Rect{} : layout(c)->ink; }

void Painter::drawPicture(cairo_t* cr, const Shape& s, const Matrix& m, double alpha) {
    double a = alpha * std::clamp(s.opacity, 0.0, 1.0);
    if (s.box.empty() || a <= 0) return;
    // Rasterised at the pixel size it covers.
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    int pw = std::clamp(static_cast<int>(std::ceil(s.box.w * sx - 1e-6)), 1, kMaxRasterSide);
    int ph = std::clamp(static_cast<int>(std::ceil(s.box.h * sy - 1e-6)), 1, kMaxRasterSide);
    bool glyph = s.kind == Shape::Kind::Glyph;
    stage::Color ink = s.fill.kind == stage::Paint::Kind::Solid ? s.fill.color : stage::Color::rgb(0xffffff);
    std::string key(glyph ? "g\x1f" : "p\x1f");
    key += glyph ? s.glyph : s.file;
    if (glyph)
        for (double c : {ink.r, ink.g, ink.b, ink.a}) key.append("\x1f").append(std::to_string(c));
    key.append("\x1f").append(std::to_string(pw)).append("x").append(std::to_string(ph));
    // A big picture is drawn once into the raster that holds it, which is what stays;
    // kept here as well, every painter would hold its own screen-sized copy.
    SurfacePtr once;
    cairo_surface_t* img;
    if (const SurfacePtr* hit = glyphs_.find(key)) {
        img = hit->get();
    } else if (!glyph && static_cast<long>(pw) * ph > kKeptPicturePixels) {
        picturesRead_ = true;
        // From the pool: an idle buffer there is reused, and librsvg takes several layers
        // of the picture's size from the heap on top of it while it draws.
        once = pooledSurface(pw, ph);
        if (once && !pictures_.renderInto(s.file, once.get())) once.reset();
        img = once.get();
    } else {
        picturesRead_ = picturesRead_ || !glyph;
        img = glyphs_.put(key, glyph ? text_.renderGlyph(s.glyph, pw, ph, ink) : pictures_.render(s.file, pw, ph));
    }
    if (!img) return;
    setMatrix(cr, m);
    cairo_translate(cr, s.box.x, s.box.y);
    cairo_scale(cr, s.box.w / pw, s.box.h / ph);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint_with_alpha(cr, a);
}

void Painter::drawShape(cairo_t* cr, const Shape& s, const Matrix& m, double alpha) {
    switch (s.kind) {
        case Shape::Kind::Glyph:
        case Shape::Kind::Picture:
            drawPicture(cr, s, m, alpha);
            break;
        default:
            if (s.blur > 0) {
                drawBlurred(cr, s, m, alpha, 0);
            } else {
                setMatrix(cr, m);
                drawVectorShape(cr, s, alpha);
            }
            break;
    }
}

void Painter::draw(cairo_t* cr, const Content& c, const Matrix& m, double alpha) {
    if (alpha <= 0) return;
    cairo_save(cr);
    bool group = alpha < 1 && fadesAsGroup(c) && c.kind != Content::Kind::Filtered;
    if (group) {
        cairo_identity_matrix(cr);
        Rect a = deviceArea(c, m);
        cairo_rectangle(cr, a.x, a.y, a.w, a.h);
        cairo_clip(cr);
        cairo_push_group(cr);
    }
    double inner = group ? 1.0 : alpha;
    switch (c.kind) {
        case Content::Kind::Shapes:
            for (const auto& s : c.shapes) drawShape(cr, s, m, inner);
            break;
        case Content::Kind::Text:
            if (const FieldLayout* f = c.text.empty() ? nullptr : layout(c)) {
                setMatrix(cr, m);
                text_.drawField(cr, *f, c.style);
            }
            break;
        case Content::Kind::Filtered: {
            // Drawn alone, its glows put under it, then laid on what is below.
            Rect area = deviceArea(c, m);
            if (SurfacePtr img = rasterize(c, m, area)) {
                cairo_identity_matrix(cr);
                cairo_set_source_surface(cr, img.get(), area.x, area.y);
                cairo_paint_with_alpha(cr, alpha);
            }
            break;
        }
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void Painter::drawList(cairo_t* cr, const std::vector<Item>& items, const Matrix& base) {
    for (const auto& it : items) {
        switch (it.op) {
            case Item::Op::Leaf:
                draw(cr, *it.content, base * it.m, it.alpha);
                break;
            case Item::Op::PushGroup: {
                cairo_save(cr);
                cairo_identity_matrix(cr);
                Rect r = roundOut(base.mapRect(it.rect));
                cairo_rectangle(cr, r.x, r.y, r.w, r.h);
                cairo_clip(cr);
                cairo_push_group(cr);
                break;
            }
            case Item::Op::PopGroup:
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, it.alpha);
                cairo_restore(cr);
                break;
            case Item::Op::PushClip:
                cairo_save(cr);
                setMatrix(cr, base * it.m);
                cairo_new_path(cr);
                cairo_rectangle(cr, it.rect.x, it.rect.y, it.rect.w, it.rect.h);
                cairo_identity_matrix(cr);
                cairo_clip(cr);
                break;
            case Item::Op::PopClip:
                cairo_restore(cr);
                break;
        }
    }
}

namespace {

// Surface pixels the content may draw on at `m`, `grow` more on each side.
void addInk(const Content& c, const Matrix& m, double grow, std::vector<Rect>& out) {
    switch (c.kind) {
        case Content::Kind::Shapes:
            for (const auto& s : c.shapes) out.push_back(m.mapRect(shapeInk(s)).inflated(1 + grow));
            break;
        case Content::Kind::Text:
            out.push_back(m.mapRect(c.ink).inflated(1 + grow));
            break;
        case Content::Kind::Filtered:
            // The glows reach past the parts.
            for (const auto& it : c.parts)
                if (it.op == Item::Op::Leaf && it.content) addInk(*it.content, m * it.m, grow + c.reach, out);
            break;
    }
}

double pixelsIn(const Rect& r) { return r.empty() ? 0.0 : r.w * r.h; }

double shapeScratch(const Shape& s, const Matrix& m, const Rect& area) {
    // The ink flattens the shape's curves: found only for the shapes whose scratch it
    // sizes (a layer's every leaf is weighed in the frame that asks for it).
    auto on = [&] { return m.mapRect(shapeInk(s)); };
    switch (s.kind) {
        case Shape::Kind::Picture: {
            // Drawn once at the size it covers.
            double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
            return std::min<double>(s.box.w * sx, kMaxRasterSide) * std::min<double>(s.box.h * sy, kMaxRasterSide) * 4;
        }
        case Shape::Kind::Glyph:
            return 0;
        default:
            break;
    }
    if (s.blur > 0) {
        const int r = blurRadius(m, s);
        const double k = blurReduction(r);
        const double px = pixelsIn(on().intersected(area.inflated(3 * r))) / (k * k);
        // The image, and a copy of it for the passes down (the coverage also turned on
        // its side for the passes across).
        return flatColor(s) ? px * 3 : px * 8;
    }
    const bool group = !s.fill.none() && s.hasStroke && s.opacity < 1;
    return group ? pixelsIn(on().intersected(area)) * 4 : 0;
}

double contentScratch(const Content& c, const Matrix& m, const Rect& area) {
    double most = 0;
    switch (c.kind) {
        case Content::Kind::Shapes:
            for (const auto& s : c.shapes) most = std::max(most, shapeScratch(s, m, area));
            break;
        case Content::Kind::Text:
            break;
        case Content::Kind::Filtered:
            for (const auto& it : c.parts)
                if (it.op == Item::Op::Leaf && it.content)
                    most = std::max(most, contentScratch(*it.content, m * it.m, area.inflated(c.reach)));
            // The glow's mask, and its copy for the passes down.
            most += pixelsIn(area) * 2;
            break;
    }
    return most;
}

}  // namespace

size_t scratchEstimate(const Content& c, const Matrix& m, const Rect& area) {
    return static_cast<size_t>(contentScratch(c, m, area));
}

SurfacePtr Painter::rasterize(const Content& c, const Matrix& m, const Rect& area) {
    Matrix at = Matrix{1, 0, 0, 1, -area.x, -area.y} * m;
    std::vector<Rect> inked;
    addInk(c, at, 0, inked);
    SurfacePtr img = pooledSurfaceFor(static_cast<int>(area.w), static_cast<int>(area.h), inked);
    if (!img) return img;
    cairo_t* cr = cairo_create(img.get());
    if (c.kind == Content::Kind::Filtered) {
        drawList(cr, c.parts, at);
        cairo_destroy(cr);
        cairo_surface_flush(img.get());
        for (const auto& f : c.filters) applyGlow(img.get(), f);
        return img;
    }
    draw(cr, c, at, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(img.get());
    return img;
}

}  // namespace render
