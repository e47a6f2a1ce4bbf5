/*
 * Loads SVG files through librsvg and draws them to cairo surfaces, either straight away or on a
 * worker thread. A file's text first has costly opacity rewritten, then is parsed into a handle
 * that is kept by file name, with null kept for one that failed. For the worker, a job carries its
 * target surface through the queue; it is drawn with the lock let go and lands among the made
 * pictures until take() or collect() moves it out. One mutex guards the queue, the made pictures
 * and the flags around them, while the library behind them is left to the worker and needs no lock
 * there.
 */
#include "render/Picture.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace render {

namespace {

// Where the value of attribute `name` starts, or npos; attributes are split by any space.
size_t valueAt(const std::string& tag, const std::string& name) {
    // The space required before the key keeps "opacity=" from matching inside "fill-opacity=". The
    // position returned is that of the opening quote: in <rect opacity="0.5"/> the key is at 6 and
    // the result is 14.
    std::string key = name + "=";
    for (size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1))
        if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && at + key.size() < tag.size())
            return at + key.size();
    return std::string::npos;
}

bool hasAttr(const std::string& tag, const char* name) { return valueAt(tag, name) != std::string::npos; }

std::string attr(const std::string& tag, const char* name) {
    // The value ends at the same kind of quote that opens it, so single and double quotes both
    // work. A value never closed reads as empty, like a missing attribute.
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
    // A style sheet could give a shape a stroke or an opacity that a scan of its tag does not see,
    // so such a picture is left as it is.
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
            // The bottom entry stands for the outside of the document and is never popped, so
            // back() stays valid even with surplus closing tags.
            if (stroked.size() > 1) stroked.pop_back();
        } else if (kind != '!' && kind != '?') {
            // An element's own stroke attribute wins over the inherited one, and "none" switches
            // it off for its children too.
            std::string s = attr(tag, "stroke");
            bool stroke = s.empty() ? stroked.back() : s != "none";
            bool selfClosing = tag.size() > 2 && tag[tag.size() - 2] == '/';
            if (!selfClosing) stroked.push_back(stroke);
            if (selfClosing && !stroke && isFilledLeaf(tag) && hasAttr(tag, "opacity") &&
                !hasAttr(tag, "fill-opacity") && !hasAttr(tag, "filter") && !hasAttr(tag, "mask") &&
                !hasAttr(tag, "clip-path") && !hasAttr(tag, "style")) {
                // Stepping back the 8 characters of "opacity=" from the quote gives the start of
                // the name, where "fill-" goes in: opacity="0.3" becomes fill-opacity="0.3".
                size_t name = valueAt(tag, "opacity") - 8;
                out.append(tag, 0, name);
                out += "fill-";
                out.append(tag, name, std::string::npos);
                continue;
            }
        }
        out += tag;
    }
    // After an early break this copies the rest unchanged, an unclosed tag included, since pos has
    // not moved past it.
    out.append(svg, pos, std::string::npos);
    return out;
}

PictureLibrary::~PictureLibrary() {
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

void PictureLibrary::release() {
    for (auto it = handles_.begin(); it != handles_.end();) {
        if (it->second) {
            g_object_unref(it->second);
            it = handles_.erase(it);
        } else {
            ++it;
        }
    }
}

RsvgHandle* PictureLibrary::handle(const std::string& file) {
    auto it = handles_.find(file);
    // A null found here is a remembered failure, so a bad file is neither read nor reported again.
    if (it != handles_.end()) return it->second;
    std::string path = dir_.empty() || (!file.empty() && file[0] == '/') ? file : dir_ + "/" + file;
    RsvgHandle* h = nullptr;
    GError* err = nullptr;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        // g_bytes_new copies the text, so the string may go at the end of this block while the
        // stream still has its data.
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
    SurfacePtr s = makeSurface(w, h);
    if (!s || !renderInto(file, s.get())) return nullptr;
    return s;
}

bool PictureLibrary::renderInto(const std::string& file, cairo_surface_t* s) {
    // librsvg lays every faded group through a layer the size of the whole picture; one
    // picture at a time keeps those from piling up when several workers draw at once.
    static std::mutex oneAtATime;
    // The mutex is static and so shared by every library in the process; it covers the loading in
    // handle() as well as the drawing.
    std::lock_guard lock(oneAtATime);
    RsvgHandle* svg = handle(file);
    if (!svg) return false;
    cairo_t* cr = cairo_create(s);
    RsvgRectangle viewport{0, 0, double(cairo_image_surface_get_width(s)), double(cairo_image_surface_get_height(s))};
    GError* err = nullptr;
    if (!rsvg_handle_render_document(svg, cr, &viewport, &err)) {
        std::fprintf(stderr, "render: cannot draw picture %s: %s\n", file.c_str(),
                     err ? err->message : "unknown error");
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return true;
}

PictureMaker::~PictureMaker() {
    {
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // falling asleep. A picture being drawn is finished before the join returns; queued ones
        // are dropped.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool PictureMaker::queued(const Key& k) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == k; });
}

// With the lock held.
void PictureMaker::queue(Key k, bool first) {
    // A size that is not positive gives a null target. The job is queued all the same, so that
    // run() records a null result and take() has something to wake up for.
    Job job{k, makeSurface(k.second.first, k.second.second)};
    if (first)
        queue_.push_front(std::move(job));
    else
        queue_.push_back(std::move(job));
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void PictureMaker::request(const std::string& file, int w, int h) {
    Key k{file, {w, h}};
    std::lock_guard lock(mutex_);
    // A picture is in one of three places: made, being made or queued. A failed one counts as made
    // until it is handed over.
    if (made_.count(k) || (making_ && current_ == k) || queued(k)) return;
    queue(std::move(k), false);
}

SurfacePtr PictureMaker::take(const std::string& file, int w, int h) {
    Key k{file, {w, h}};
    std::unique_lock lock(mutex_);
    // Needed now: ahead of everything merely asked for.
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == k; });
    // With A, B, C queued, taking C makes the order C, A, B. One already first, being made or made
    // needs no move, just the wait below.
    if (it != queue_.end() && it != queue_.begin()) {
        Job job = std::move(*it);
        queue_.erase(it);
        queue_.push_front(std::move(job));
    } else if (it == queue_.end() && !made_.count(k) && !(making_ && current_ == k)) {
        queue(k, true);
    }
    // The wait lets go of the lock so the worker can go on. It tests for this key because the
    // worker signals after each picture, whichever it was.
    madeOne_.wait(lock, [&] { return made_.count(k) > 0; });
    auto done = made_.find(k);
    SurfacePtr s = std::move(done->second);
    made_.erase(done);
    return s;
}

std::vector<PictureMaker::Made> PictureMaker::collect() {
    std::vector<Made> out;
    std::lock_guard lock(mutex_);
    for (auto& [k, s] : made_) out.push_back({k.first, k.second.first, k.second.second, std::move(s)});
    made_.clear();
    return out;
}

bool PictureMaker::waitIdle(double ms) {
    // Pictures made but not yet taken do not count as work left. A negative time is treated as
    // zero, which just tests the state.
    std::unique_lock lock(mutex_);
    return madeOne_.wait_for(lock, std::chrono::duration<double, std::milli>(std::max(0.0, ms)),
                             [&] { return !making_ && queue_.empty(); });
}

void PictureMaker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set before the lock is let go: during the drawing the job is in neither the queue nor
        // the made pictures, and without this a second request would make it again.
        current_ = job.key;
        making_ = true;
        lock.unlock();
        // A failure becomes a null surface that is still stored below, which is how take() learns
        // of it.
        if (job.target && !lib_.renderInto(job.key.first, job.target.get())) job.target.reset();
        lock.lock();
        made_[job.key] = std::move(job.target);
        making_ = false;
        madeOne_.notify_all();
        if (queue_.empty()) {
            // Nothing more to make for now: the pictures read and librsvg's scratch
            // layers live in this thread's own heap, which would keep them; give them back.
            lock.unlock();
            lib_.release();
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            // A job queued while the lock was let go is not missed, as the wait at the top tests
            // the queue before sleeping.
            lock.lock();
        }
    }
}

}  // namespace render
