#include "render/Renderer.hpp"

#include <cairo.h>

#include <algorithm>

#include "render/Compositor.hpp"
#include "render/Paint.hpp"
#include "render/Text.hpp"

namespace render {

struct Renderer::Impl {
    Scene scene;
    FrameCompositor compositor;
    SurfacePtr surface;
    stage::Color background{0, 0, 0, 1};
    bool needFull = true;

    Impl(std::string assetDir, Scene::Options o)
        : scene(std::move(assetDir), o),
          surface(makeSurface(static_cast<int>(stage::Stage::kWidth), static_cast<int>(stage::Stage::kHeight))) {}
};

Renderer::Renderer(std::string assetDir, Scene::Options options)
    : impl_(std::make_unique<Impl>(std::move(assetDir), options)) {
    impl_->scene.makeOn(&impl_->compositor.crew());
}
Renderer::~Renderer() = default;

DrawStats Renderer::run(stage::Stage& stage, Scene::Mode mode, bool full) {
    Impl& im = *impl_;
    full = full || im.needFull;
    im.needFull = false;
    DrawStats out;
    if (!im.scene.update(stage, mode, full)) return out;
    // What lies still over a zoom is kept as one raster in frames as played, never in an
    // exact one: that equals a fresh drawing blend for blend. Not made in a frame that laid
    // a layer already: the next one makes it.
    im.compositor.lay(im.surface.get(), im.scene.list(), im.scene.damage(), im.background,
                      im.scene.rasters().painter(),
                      mode == Scene::Mode::Fast && im.scene.stats().layersMade == 0);
    const FrameStats& s = im.scene.stats();
    out.regions = s.regions;
    out.area = s.area;
    out.objectsDrawn = s.leaves;
    out.rastersBuilt = s.madeNow;
    out.madeOnCrew = s.madeOnCrew;
    out.direct = s.direct;
    out.directUnasked = s.directUnasked;
    out.directQueued = s.directQueued;
    out.directDropped = s.directDropped;
    out.directInLayers = s.inLayers;
    out.layerLeavesOnCrew = s.layerLeavesOnCrew;
    out.approximate = s.approximate;
    out.stillAsOne = static_cast<int>(im.compositor.stillLeaves());
    out.covered = im.compositor.coveredRegions();
    out.bands = im.compositor.bands();
    return out;
}

DrawStats Renderer::draw(stage::Stage& stage) { return run(stage, Scene::Mode::Fast, false); }
DrawStats Renderer::drawExact(stage::Stage& stage) { return run(stage, Scene::Mode::Exact, false); }
DrawStats Renderer::fullRepaint(stage::Stage& stage) { return run(stage, Scene::Mode::Exact, true); }

bool Renderer::prepare(stage::Stage& stage, double budgetMs) {
    // The idle work checks the time between its steps, and the step under way when the
    // share runs out finishes past it: stopped that much short, it ends within the share.
    return impl_->scene.prepare(stage, std::max(0.0, budgetMs - kIdleMarginMs));
}

void Renderer::readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols, bool shownFirst) {
    impl_->scene.readAhead(root, symbols, shownFirst);
}

void Renderer::readFrame(const stage::Clip& clip, int frame, const stage::Stage::FieldTexts& texts) {
    impl_->scene.readFrame(clip, frame, texts);
}
void Renderer::holdWhileReading() { impl_->scene.holdWhileReading(); }

bool Renderer::waitIdle(double ms) { return impl_->scene.waitIdle(ms); }

void Renderer::setBackground(stage::Color c) {
    if (c == impl_->background) return;
    impl_->background = c;
    impl_->needFull = true;
}

cairo_surface_t* Renderer::surface() const { return impl_->surface.get(); }
int Renderer::width() const { return static_cast<int>(stage::Stage::kWidth); }
int Renderer::height() const { return static_cast<int>(stage::Stage::kHeight); }
const unsigned char* Renderer::pixels() const { return cairo_image_surface_get_data(impl_->surface.get()); }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->surface.get()); }
const std::vector<stage::Rect>& Renderer::lastDamage() const { return impl_->scene.damage(); }
Scene& Renderer::scene() { return impl_->scene; }

bool Renderer::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(impl_->surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::string Renderer::checkFonts() { return TextEngine::checkFonts(); }

}  // namespace render
