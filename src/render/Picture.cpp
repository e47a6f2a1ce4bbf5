#include "render/Picture.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace render {

namespace {

// Where the value of attribute `name` starts, or npos; attributes are split by any space.
size_t valueAt(const std::string& tag, const std::string& name) {
    std::string key = name + "=";
    for (size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1))
        if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && at + key.size() < tag.size())
            return at + key.size();
    return std::string::npos;
}

bool hasAttr(const std::string& tag, const char* name) { return valueAt(tag, name) != std::string::npos; }

std::string attr(const std::string& tag, const char* name) {
    size_t at = valueAt(tag, name);
    if (at == std::string::npos) return {};
    size_t end = tag.find(tag[at], at + 1);
    return end == std::string::npos ? std::string() : tag.substr(at + 1, end - at - 1);
}

bool isFilledLeaf(const std::string& tag) {
    for (std::string n : {"<circle", "<ellipse", "<rect", "<path", "<polygon"})
        if (tag.compare(0, n.size(), n) == 0 && tag.size() > n.size() &&
            std::isspace(static_cast<unsigned char>(tag[n.size()])))
            return true;
    return false;
}

}  // namespace

// librsvg draws every element with group opacity through a layer the size of the whole
// picture, which made a starry sky of faint dots cost a frame per dot. On a lone filled
// shape with no stroke that opacity is the same as fill-opacity, which costs nothing.
std::string cheapOpacity(const std::string& svg) {
    if (svg.find("<style") != std::string::npos || svg.find(" class=") != std::string::npos) return svg;
    std::string out;
    out.reserve(svg.size());
    std::vector<bool> stroked{false};  // whether the open elements pass a stroke down
    size_t pos = 0;
    while (pos < svg.size()) {
        size_t lt = svg.find('<', pos);
        if (lt == std::string::npos) break;
        size_t gt = svg.find('>', lt);
        if (gt == std::string::npos) break;
        out.append(svg, pos, lt - pos);
        std::string tag = svg.substr(lt, gt - lt + 1);
        pos = gt + 1;
        char kind = tag.size() > 1 ? tag[1] : '\0';
        if (kind == '/') {
            if (stroked.size() > 1) stroked.pop_back();
        } else if (kind != '!' && kind != '?') {
            std::string s = attr(tag, "stroke");
            bool stroke = s.empty() ? stroked.back() : s != "none";
            bool selfClosing = tag.size() > 2 && tag[tag.size() - 2] == '/';
            if (!selfClosing) stroked.push_back(stroke);
            if (selfClosing && !stroke && isFilledLeaf(tag) && hasAttr(tag, "opacity") &&
                !hasAttr(tag, "fill-opacity") && !hasAttr(tag, "filter") && !hasAttr(tag, "mask") &&
                !hasAttr(tag, "clip-path") && !hasAttr(tag, "style")) {
                size_t name = valueAt(tag, "opacity") - 8;
                out.append(tag, 0, name);
                out += "fill-";
                out.append(tag, name, std::string::npos);
                continue;
            }
        }
        out += tag;
    }
    out.append(svg, pos, std::string::npos);
    return out;
}

PictureLibrary::~PictureLibrary() {
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

RsvgHandle* PictureLibrary::handle(const std::string& file) {
    auto it = handles_.find(file);
    if (it != handles_.end()) return it->second;
    std::string path = dir_.empty() || (!file.empty() && file[0] == '/') ? file : dir_ + "/" + file;
    RsvgHandle* h = nullptr;
    GError* err = nullptr;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string text = cheapOpacity(std::string(std::istreambuf_iterator<char>(in), {}));
        GBytes* bytes = g_bytes_new(text.data(), text.size());
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        GFile* base = g_file_new_for_path(path.c_str());  // for pictures that refer to others
        h = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
        g_object_unref(base);
        g_object_unref(stream);
        g_bytes_unref(bytes);
    }
    if (!h) {
        std::fprintf(stderr, "render: cannot load picture %s: %s\n", path.c_str(),
                     err ? err->message : "cannot read the file");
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
