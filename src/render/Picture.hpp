#pragma once

// SVG pictures of the asset folder, drawn by librsvg.

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // The same into a cleared surface of the size wanted; false when missing or broken.
    bool renderInto(const std::string& file, cairo_surface_t* s);
    // Lets go of the pictures read (they are read again when asked for); the ones that
    // failed stay known as failed.
    void release();

private:
    RsvgHandle* handle(const std::string& file);

    std::string dir_;
    std::unordered_map<std::string, RsvgHandle*> handles_;  // null: failed to load
};

// Pictures rasterised on a thread of its own: a full-screen one takes longer than several
// frames, so pictures asked for ahead of time are made there without holding a frame up.
// Every picture is made by the same library in the same way, ahead or on demand, so a
// picture looks the same whichever way it came.
class PictureMaker {
public:
    explicit PictureMaker(std::string assetDir) : lib_(std::move(assetDir)) {}
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    // Queued behind earlier requests; asking again for one queued or made does nothing.
    void request(const std::string& file, int w, int h);
    // The picture now: one made ahead is handed over, one being made waited for, any other
    // made at once. Null when the file is missing or broken.
    SurfacePtr take(const std::string& file, int w, int h);
    // Pictures made ahead and not taken yet, handed over with their file and size.
    struct Made {
        std::string file;
        int w = 0, h = 0;
        SurfacePtr surface;
    };
    std::vector<Made> collect();
    // Waits until nothing is left to make or `ms` have passed; true when nothing is left.
    bool waitIdle(double ms);

private:
    using Key = std::pair<std::string, std::pair<int, int>>;
    struct Job {
        Key key;
        SurfacePtr target;  // made by the caller, so that what stays lives in its heap
    };
    void queue(Key k, bool first);
    bool queued(const Key& k) const;
    void run();

    PictureLibrary lib_;  // used on the worker thread only
    std::mutex mutex_;
    std::condition_variable wake_, madeOne_;
    std::deque<Job> queue_;
    std::map<Key, SurfacePtr> made_;
    bool making_ = false;
    Key current_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace render
