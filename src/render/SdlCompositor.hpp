#pragma once

// A scene's list laid as textured quads through SDL_Renderer, on the GPU where the
// renderer has an accelerated back end: one texture per raster, uploaded once, each quad
// placed by its raster's matrix (so a zoom or a slide is a quad moved, not pixels redrawn),
// faded by colour modulation; an object faded as one group is laid into a render target
// first. Rasters are premultiplied, and so is the blending (where the renderer cannot
// blend that way, textures are uploaded unpremultiplied instead). What an opaque raster
// covers whole over the stage is not laid under it.
//
// Built into the app only: the render library itself does not need SDL.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/Scene.hpp"

namespace render {

class SdlCompositor {
public:
    // `hideCovered`: leave out what an opaque raster covers (off: every leaf laid, to
    // compare with).
    explicit SdlCompositor(SDL_Renderer* r, bool hideCovered = true);
    ~SdlCompositor();
    SdlCompositor(const SdlCompositor&) = delete;
    SdlCompositor& operator=(const SdlCompositor&) = delete;

    // The list over `background`, the stage stretched to w x h window pixels.
    void draw(const Scene& scene, int w, int h, const stage::Color& background);
    // Idle time: textures for rasters made but not laid yet (the next screens), for up to
    // `budgetMs`; textures of rasters the scene let go are destroyed.
    void upload(Scene& scene, double budgetMs);

    size_t textures() const { return textures_.size(); }
    // Quads laid by the last draw, and leaves left out there, hidden under an opaque one.
    int laid() const { return laid_; }
    int hidden() const { return hidden_; }

private:
    SDL_Texture* texture(const RasterPtr& r);
    SDL_Texture* target(size_t depth, int w, int h);
    void applyClip(const stage::Rect& r, int w, int h);

    SDL_Renderer* r_;
    SDL_BlendMode blend_;
    bool straight_ = false;
    struct Tex {
        std::weak_ptr<const Raster> raster;
        SDL_Texture* tex;
        stage::Rect solid;  // its opaque part, in its pixels
    };
    std::unordered_map<uint64_t, Tex> textures_;  // by raster serial
    std::vector<SDL_Texture*> targets_;           // one per depth of groups
    int targetW_ = 0, targetH_ = 0;
    bool hideCovered_;
    int laid_ = 0, hidden_ = 0;
};

}  // namespace render
