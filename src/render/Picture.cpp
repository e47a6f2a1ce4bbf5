#include "render/Picture.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>

namespace render {

PictureLibrary::~PictureLibrary() {
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

RsvgHandle* PictureLibrary::handle(const std::string& file) {
    auto it = handles_.find(file);
    if (it != handles_.end()) return it->second;
    std::string path = dir_.empty() || (!file.empty() && file[0] == '/') ? file : dir_ + "/" + file;
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!h) {
        std::fprintf(stderr, "render: cannot load picture %s: %s\n", path.c_str(),
                     err ? err->message : "unknown error");
        if (err) g_error_free(err);
    }
    handles_[file] = h;
    return h;
}

SurfacePtr PictureLibrary::render(const std::string& file, int w, int h) {
    RsvgHandle* svg = handle(file);
    if (!svg) return nullptr;
    SurfacePtr s = makeSurface(w, h);
    if (!s) return nullptr;
    cairo_t* cr = cairo_create(s.get());
    RsvgRectangle viewport{0, 0, double(w), double(h)};
    GError* err = nullptr;
    if (!rsvg_handle_render_document(svg, cr, &viewport, &err)) {
        std::fprintf(stderr, "render: cannot draw picture %s: %s\n", file.c_str(),
                     err ? err->message : "unknown error");
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
}

}  // namespace render
