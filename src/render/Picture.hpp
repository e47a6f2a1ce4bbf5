#pragma once

// SVG pictures of the asset folder, drawn by librsvg.

#include <string>
#include <unordered_map>

#include "render/Raster.hpp"

typedef struct _RsvgHandle RsvgHandle;

namespace render {

// The SVG text with group opacity on lone filled shapes turned into fill opacity, which
// draws the same for far less.
std::string cheapOpacity(const std::string& svg);

class PictureLibrary {
public:
    explicit PictureLibrary(std::string assetDir) : dir_(std::move(assetDir)) {}
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The picture fitted into w x h pixels (its own aspect kept, centred); null when the
    // file is missing or broken, which is reported once on stderr.
    SurfacePtr render(const std::string& file, int w, int h);

private:
    RsvgHandle* handle(const std::string& file);

    std::string dir_;
    std::unordered_map<std::string, RsvgHandle*> handles_;  // null: failed to load
};

}  // namespace render
