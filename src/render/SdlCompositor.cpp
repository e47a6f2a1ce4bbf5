/*
 * Lays a scene's drawn list onto an SDL renderer: leaves as textured quads, clips as nested
 * rectangles, groups as offscreen targets blended back with their own alpha. draw() walks the list
 * in order with two stacks, one of clips and one of targets, and takes each raster's texture from
 * a cache keyed by the raster's serial. upload() fills that cache ahead within a time budget and
 * drops what no raster needs; what it did not reach, draw() makes on demand. Whether pixels stay
 * premultiplied is settled once in the constructor, and uploads and tints follow it.
 */
#include "render/SdlCompositor.hpp"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "render/Opaque.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

SdlCompositor::SdlCompositor(SDL_Renderer* r, bool hideCovered) : r_(r), hideCovered_(hideCovered) {
    // Source over destination for premultiplied pixels: the colour is added as it is, since it
    // holds its alpha already, and what lies below is scaled by one minus that alpha.
    blend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Whether this renderer blends premultiplied pixels; the software one does not.
    SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // Support shows only when the mode is set on a texture, hence the probe; with no probe at all,
    // straight alpha is assumed.
    straight_ = !probe || SDL_SetTextureBlendMode(probe, blend_) != 0;
    if (probe) SDL_DestroyTexture(probe);
    if (straight_) blend_ = SDL_BLENDMODE_BLEND;
}

// The textures belong to the renderer, so this must run while it still exists: destroying an SDL
// renderer frees its textures too.
SdlCompositor::~SdlCompositor() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t.tex);
    for (auto* t : targets_)
        if (t) SDL_DestroyTexture(t);
}

SDL_Texture* SdlCompositor::texture(const RasterPtr& r) {
    auto it = textures_.find(r->serial);
    // A known serial returns its texture without a look at the pixels, so a raster's pixels must
    // not change under the same serial.
    if (it != textures_.end()) return it->second.tex;
    cairo_surface_t* s = r->surface.get();
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    if (straight_) {
        std::vector<uint32_t> px(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                uint32_t v = row[x], a = v >> 24;
                // Clear and opaque pixels read the same either way, and skipping them keeps a zero
                // alpha out of the division below.
                if (a == 0 || a == 255) {
                    px[static_cast<size_t>(y) * w + x] = v;
                    continue;
                }
                // Divides the alpha out, rounding to nearest: a channel of 64 at alpha 128 gives
                // (64 * 255 + 64) / 128 = 128. The cap holds a channel larger than its alpha at
                // 255 rather than letting it spill into the next one.
                auto un = [&](int shift) { return std::min<uint32_t>(255, (((v >> shift) & 0xff) * 255 + a / 2) / a); };
                px[static_cast<size_t>(y) * w + x] = (a << 24) | (un(16) << 16) | (un(8) << 8) | un(0);
            }
        }
        // The copy is packed, so its pitch is the width times four, not the surface's stride.
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    } else {
        SDL_UpdateTexture(t, nullptr, data, stride);
    }
    SDL_SetTextureBlendMode(t, blend_);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // The entry does not keep the raster alive: upload() finds it expired and frees the texture.
    // The opaque part is worked out once here, for draw() to find what is covered.
    textures_.emplace(r->serial, Tex{r, t, opaquePart(s)});
    return t;
}

// One target per nesting depth, all of one size: groups side by side share a texture, as each is
// copied out before the next begins. A new size drops them all.
SDL_Texture* SdlCompositor::target(size_t depth, int w, int h) {
    if (w != targetW_ || h != targetH_) {
        for (auto*& t : targets_)
            if (t) SDL_DestroyTexture(t), t = nullptr;
        targetW_ = w;
        targetH_ = h;
    }
    if (targets_.size() <= depth) targets_.resize(depth + 1, nullptr);
    if (!targets_[depth]) {
        targets_[depth] = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (targets_[depth]) SDL_SetTextureBlendMode(targets_[depth], blend_);
    }
    return targets_[depth];
}

void SdlCompositor::applyClip(const Rect& r, int, int) {
    // Rounded outward, so that a pixel partly inside still shows: from 10.4 to 20.2 becomes x 10,
    // width 11.
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               static_cast<int>(std::ceil(r.right()) - std::floor(r.x)),
               static_cast<int>(std::ceil(r.bottom()) - std::floor(r.y))};
    SDL_RenderSetClipRect(r_, &c);
}

void SdlCompositor::draw(const Scene& scene, int w, int h, const stage::Color& background) {
    const double sx = w / stage::Stage::kWidth, sy = h / stage::Stage::kHeight;
    const Matrix toWindow{sx, 0, 0, sy, 0, 0};
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(background.r * 255), static_cast<Uint8>(background.g * 255),
                           static_cast<Uint8>(background.b * 255), 255);
    SDL_RenderClear(r_);
    // Both stacks start with the window itself, so back() is valid before anything is pushed; a
    // null layer means the window.
    std::vector<Rect> clips{Rect{0, 0, double(w), double(h)}};
    std::vector<SDL_Texture*> layers{nullptr};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // What lies under the last leaf that covers the whole stage opaque is hidden: laid
    // from that one on (it is at the top of the tree: no clip or group is open there).
    const std::vector<Drawn>& list = scene.list();
    size_t from = coveringLeaf(list, {0, 0, stage::Stage::kWidth, stage::Stage::kHeight}, [&](const Drawn& d) {
        // Asking for the texture uploads it if need be, which guarantees the entry looked up next.
        // A leaf that cannot be laid reports an empty rectangle, so it hides nothing.
        if (!d.raster || d.raster->serial == 0 || !texture(d.raster)) return Rect{};
        return textures_.find(d.raster->serial)->second.solid;
    });
    if (from >= list.size() || !hideCovered_) from = 0;
    laid_ = hidden_ = 0;
    for (size_t i = 0; i < from; ++i)
        if (list[i].op == Item::Op::Leaf && list[i].raster) ++hidden_;
    for (size_t i = from; i < list.size(); ++i) {
        const Drawn& d = list[i];
        switch (d.op) {
            case Item::Op::Leaf: {
                if (!d.raster) break;
                SDL_Texture* t = texture(d.raster);
                if (!t) break;
                Matrix m = toWindow * d.toStage;
                double rw = d.raster->area.w, rh = d.raster->area.h;
                // All four corners are mapped, so a turned or skewed leaf keeps its shape; the
                // quad takes its size from the raster's area, not from the texture's pixels.
                stage::Point corners[4] = {m.apply({0, 0}), m.apply({rw, 0}), m.apply({rw, rh}), m.apply({0, rh})};
                const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                Uint8 a = static_cast<Uint8>(std::lround(std::clamp(d.alpha, 0.0, 1.0) * 255));
                // Fading a premultiplied pixel must scale its colour along with its alpha: 0.5
                // gives 128 in all four channels. Straight pixels fade by alpha alone.
                SDL_Color c = straight_ ? SDL_Color{255, 255, 255, a} : SDL_Color{a, a, a, a};
                SDL_Vertex v[4];
                for (int i = 0; i < 4; ++i)
                    v[i] = SDL_Vertex{{float(corners[i].x), float(corners[i].y)}, c, {uv[i][0], uv[i][1]}};
                SDL_RenderGeometry(r_, t, v, 4, indices, 6);
                ++laid_;
                break;
            }
            case Item::Op::PushClip: {
                // Cut to the clip already open, so an inner one never shows more than the outer;
                // kept in window pixels, which targets share, being the window's size.
                Rect r = toWindow.mapRect(d.m.mapRect(d.rect)).intersected(clips.back());
                clips.push_back(r);
                applyClip(r, w, h);
                break;
            }
            case Item::Op::PopClip:
                clips.pop_back();
                applyClip(clips.back(), w, h);
                break;
            case Item::Op::PushGroup: {
                SDL_Texture* t = target(layers.size() - 1, w, h);
                layers.push_back(t);
                SDL_SetRenderTarget(r_, t);
                SDL_RenderSetClipRect(r_, nullptr);
                SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
                SDL_RenderClear(r_);
                applyClip(clips.back(), w, h);
                break;
            }
            case Item::Op::PopGroup: {
                SDL_Texture* t = layers.back();
                layers.pop_back();
                SDL_SetRenderTarget(r_, layers.back());
                // Clips opened inside the group are popped by now, so this is the one the group
                // was begun under, and it bounds the copy below.
                applyClip(clips.back(), w, h);
                if (!t) break;
                Uint8 a = static_cast<Uint8>(std::lround(std::clamp(d.alpha, 0.0, 1.0) * 255));
                // What was laid into the target is premultiplied whichever way it blends.
                SDL_SetTextureColorMod(t, straight_ ? 255 : a, straight_ ? 255 : a, straight_ ? 255 : a);
                SDL_SetTextureAlphaMod(t, a);
                SDL_RenderCopy(r_, t, nullptr, nullptr);
                break;
            }
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

void SdlCompositor::upload(Scene& scene, double budgetMs) {
    auto start = std::chrono::steady_clock::now();
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Runs whatever the budget is.
        if (it->second.raster.expired()) {
            SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    scene.rasters().forEach([&](const RasterPtr& r) {
        // Checked before each raster, not during one: a budget of 0 uploads nothing, and a large
        // raster once begun may run past the limit.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs)
            return false;
        if (r->surface && !textures_.count(r->serial)) texture(r);
        return true;
    });
}

}  // namespace render
