// A frame's leaves that have no raster yet, made at once on the compositor's threads.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "render/Bands.hpp"
#include "render/Hash.hpp"
#include "render/Layers.hpp"
#include "render/OnCrew.hpp"
#include "render/Paint.hpp"
#include "render/Pool.hpp"
#include "render/SceneParts.hpp"
#include "render/Text.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

namespace {

// A raster of this many pixels or more is made in strips on several threads at once.
constexpr double kStripsFrom = 256 * 1024;
// About what each strip holds.
constexpr double kStripPixels = 128 * 1024;
// Texts of one key of fonts are laid out by two threads from this many on.
constexpr size_t kSplitTexts = 12;
// Texts shown at once are laid out on the crew when they take this many keys of fonts.
constexpr size_t kCrewFonts = 4;

// Whether content drawn strip by strip, each strip clipped to its rows, gives the pixels
// of all of it drawn at once: anything but a picture file, which a painter draws afresh
// each time when big, or a glow inside a glow, made whole each time.
bool drawsInStrips(const Content& c, bool inGlow = false) {
    switch (c.kind) {
        case Content::Kind::Shapes:
            return std::none_of(c.shapes.begin(), c.shapes.end(),
                                [](const stage::Shape& s) { return s.kind == stage::Shape::Kind::Picture; });
        case Content::Kind::Text:
            return true;
        case Content::Kind::Filtered:
            return !inGlow && std::all_of(c.parts.begin(), c.parts.end(), [](const Item& it) {
                       return it.op != Item::Op::Leaf || (it.content && drawsInStrips(*it.content, true));
                   });
    }
    return false;
}

}  // namespace

CrewMaker::CrewMaker(BandCrew& crew, Rasters& rasters, std::string assetDir)
    : crew_(crew), rasters_(rasters), assetDir_(std::move(assetDir)) {}
CrewMaker::~CrewMaker() = default;

int CrewMaker::painters() const {
    return static_cast<int>(std::count_if(painters_.begin(), painters_.end(), [](const auto& p) { return !!p; }));
}

Painter& CrewMaker::painterOf(int thread) {
    if (thread == 0) return rasters_.painter();
    auto& own = painters_[static_cast<size_t>(thread) - 1];
    if (!own) own = std::make_unique<Painter>(assetDir_);
    return *own;
}

// Each raster is made once however many jobs ask for it; a big one in strips at once, so
// that no thread is left with most of the work.
std::vector<RasterPtr> CrewMaker::make(const std::vector<Job>& jobs, bool askExact) {
    // What the crew makes here comes at once: the workers start nothing beside it.
    Rasters::Hold hold(rasters_);
    struct Making {
        const Job* first;
        SurfacePtr made;
        bool inStrips = false;
    };
    struct Task {
        size_t raster;
        int y0 = 0, y1 = 0;  // a strip's rows, or none: all of it
        double pixels = 0;
    };
    std::vector<Making> rasters;
    std::vector<Task> tasks;
    std::unordered_map<uint64_t, size_t> byKey;
    const int threads = crew_.threads() + 1;
    for (const Job& job : jobs) {
        if (!byKey.emplace(job.place.key, rasters.size()).second) continue;
        const Rect& area = job.place.area;
        const double pixels = area.w * area.h;
        const int strips = threads > 1 && pixels >= kStripsFrom && drawsInStrips(*job.content)
                               ? std::clamp(static_cast<int>(std::ceil(pixels / kStripPixels)), 2, threads)
                               : 1;
        Making r{&job, nullptr, strips > 1};
        // Its rows cleared by each strip's thread as it starts: a fresh buffer's pages are
        // then first written, not read.
        if (r.inStrips) r.made = pooledSurface(static_cast<int>(area.w), static_cast<int>(area.h), false);
        if (r.inStrips && !r.made) r.inStrips = false;
        const int h = static_cast<int>(area.h);
        for (int k = 0; k < (r.inStrips ? strips : 1); ++k) {
            Task t{rasters.size()};
            if (r.inStrips) {
                t.y0 = h * k / strips;
                t.y1 = h * (k + 1) / strips;
            }
            t.pixels = r.inStrips ? area.w * (t.y1 - t.y0) : pixels;
            tasks.push_back(t);
        }
        rasters.push_back(std::move(r));
    }
    // The biggest first: the last to start are then the quickest.
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return a.pixels > b.pixels; });
    painters_.resize(static_cast<size_t>(crew_.threads()));
    crew_.run(static_cast<int>(tasks.size()), [&](int i, int thread) {
        Painter& painter = painterOf(thread);
        const Task& t = tasks[static_cast<size_t>(i)];
        Making& r = rasters[t.raster];
        const Content& c = *r.first->content;
        const Placing& p = r.first->place;
        if (!r.inStrips) {
            r.made = painter.rasterize(c, p.m, p.area);
            return;
        }
        cairo_surface_t* s = r.made.get();
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        std::memset(data + static_cast<ptrdiff_t>(t.y0) * stride, 0, static_cast<size_t>(t.y1 - t.y0) * stride);
        // A view of its own: a cairo surface serves one thread at a time.
        SurfacePtr view(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                            cairo_image_surface_get_height(s), stride));
        cairo_t* cr = cairo_create(view.get());
        cairo_rectangle(cr, 0, t.y0, p.area.w, t.y1 - t.y0);
        cairo_clip(cr);
        const Matrix at = Matrix{1, 0, 0, 1, -p.area.x, -p.area.y} * p.m;
        if (c.kind == Content::Kind::Filtered)
            painter.drawList(cr, c.parts, at);
        else
            painter.draw(cr, c, at, 1.0);
        cairo_destroy(cr);
        cairo_surface_flush(view.get());
    });
    // A glow reads all of what it surrounds: put under it once every strip is done.
    std::vector<size_t> glows;
    for (size_t j = 0; j < rasters.size(); ++j) {
        if (!rasters[j].inStrips) continue;
        cairo_surface_mark_dirty(rasters[j].made.get());
        if (rasters[j].first->content->kind == Content::Kind::Filtered) glows.push_back(j);
    }
    crew_.run(static_cast<int>(glows.size()), [&](int i) {
        const Making& r = rasters[glows[static_cast<size_t>(i)]];
        for (const auto& f : r.first->content->filters) applyGlow(r.made.get(), f);
    });
    // Each crew painter would otherwise keep its own copy of every picture it drew.
    for (auto& painter : painters_)
        if (painter && painter->holdsPictures()) painter->letGoOfPictures();
    std::vector<RasterPtr> made(rasters.size());
    for (size_t j = 0; j < rasters.size(); ++j) {
        const Job& job = *rasters[j].first;
        if (!rasters[j].made) continue;
        // Made in strips, a raster can differ by a level of rounding here and there from one
        // made whole (cairo fixes a gradient's sampling at the middle of what each paint
        // covers, as when drawn directly into a region), and an exact frame must not hang on
        // how what it finds was made: kept under a key of its own, which frames as played
        // take for the exact one until a worker's comes (what zooms and layers look for).
        if (!job.keep) {
            auto r = std::make_shared<Raster>();
            r->key = job.place.key;
            r->content = job.content;
            r->m = job.place.m;
            r->area = job.place.area;
            r->surface = std::move(rasters[j].made);
            r->bytes = areaBytes(r->area);
            made[j] = std::move(r);
            continue;
        }
        uint64_t key = job.place.key;
        if (rasters[j].inStrips) {
            key = stripKey(key);
            if (askExact) rasters_.request(job.content, job.place, Rasters::Need::Now);
        }
        made[j] = rasters_.adopt(job.content, job.place.m, job.place.area, key, std::move(rasters[j].made));
    }
    std::vector<RasterPtr> out;
    out.reserve(jobs.size());
    for (const Job& job : jobs) out.push_back(made[byKey.at(job.place.key)]);
    return out;
}

std::vector<CrewMaker::LaidOut> CrewMaker::layOut(const std::vector<Text>& texts, const Rect& limit) {
    Rasters::Hold hold(rasters_);
    std::vector<std::vector<size_t>> tasks;  // each a key of fonts' texts
    std::unordered_map<uint64_t, size_t> byFonts;
    for (size_t i = 0; i < texts.size(); ++i) {
        auto [at, fresh] = byFonts.emplace(texts[i].fonts, tasks.size());
        if (fresh) tasks.emplace_back();
        tasks[at->second].push_back(i);
    }
    // Threads left over take halves of the longest: a thread opens its fonts in a few
    // milliseconds, and lays out a text more in a fraction of one.
    const auto longest = [](const auto& a, const auto& b) { return a.size() > b.size(); };
    for (std::stable_sort(tasks.begin(), tasks.end(), longest);
         !tasks.empty() && tasks.size() <= static_cast<size_t>(crew_.threads()) &&
         tasks.front().size() >= kSplitTexts;
         std::stable_sort(tasks.begin(), tasks.end(), longest)) {
        std::vector<size_t>& all = tasks.front();
        std::vector<size_t> half(all.begin() + static_cast<long>(all.size() / 2), all.end());
        all.resize(all.size() / 2);
        tasks.push_back(std::move(half));
    }
    std::vector<LaidOut> out(texts.size());
    painters_.resize(static_cast<size_t>(crew_.threads()));
    crew_.run(static_cast<int>(tasks.size()), [&](int t, int thread) {
        Painter& painter = painterOf(thread);
        for (size_t i : tasks[static_cast<size_t>(t)]) {
            const Content& c = *texts[i].content;
            LaidOut& o = out[i];
            o.content = Content::ofText(c.text, c.style, c.box, painter.textInk(c));
            if (!texts[i].raster || !deviceArea(*o.content, texts[i].m).overlaps(limit)) continue;
            o.place = place(*o.content, texts[i].m, limit);
            if (!o.place.area.empty()) o.surface = painter.rasterize(*o.content, o.place.m, o.place.area);
        }
    });
    return out;
}

void Scene::makeOn(BandCrew* crew) {
    crew_ = crew;
    maker_ = crew ? std::make_unique<CrewMaker>(*crew, rasters_, assetDir_) : nullptr;
}

// The frame's leaves that have no raster made at once on the crew: what the frame shows is
// not left to the calling thread's painter, one leaf after another, nor is the frame then
// laid on that thread alone.
void Scene::makeOnCrew(std::vector<Drawn>& list, const std::vector<Missing>& missing) {
    std::vector<CrewMaker::Job> jobs;
    jobs.reserve(missing.size());
    std::vector<uint64_t> keys;
    size_t bytes = 0;
    for (const Missing& m : missing) {
        jobs.push_back({m.content, m.place});
        if (std::find(keys.begin(), keys.end(), m.place.key) != keys.end()) continue;
        keys.push_back(m.place.key);
        bytes += areaBytes(m.place.area);
    }
    // A new screen's rasters come all at once: what the screens before left goes first, so
    // that its buffers are not held beside the new ones until the frame's trim.
    rasters_.makeRoom(bytes, frame_);
    const std::vector<RasterPtr> made = maker_->make(jobs, true);
    for (size_t j = 0; j < missing.size(); ++j) {
        const Missing& m = missing[j];
        const RasterPtr& r = made[j];
        Drawn& d = list[m.at];
        if (!r || !r->surface) {
            approximate_ = true;  // drawn directly after all: asked for again next frame
            continue;
        }
        rasters_.touch(r, frame_);
        placeRaster(d, r, d.m);
        d.sig = mix(m.sig, r->serial);
        ++stats_.madeOnCrew;
    }
}

// What shows for the first time (a screen, a list opened) has its fields' texts laid out at
// once on the crew, and their rasters made there, when the build meets the first of them:
// not one after another here, each opening its fonts in this thread's font map too.
void Scene::layOutComing(stage::TextField& field) {
    if (!maker_ || !stage_ || field.text().empty() ||
        textInk_.count(Content::ofText(field.text(), field.style(), field.box(), {})->hash))
        return;
    // The part of the tree that did not show last frame, and its place.
    stage::DisplayObject* top = &field;
    for (stage::DisplayObject* p = field.parent(); p && !p->renderCache.hasDrawn; p = p->parent()) top = p;
    std::vector<stage::DisplayObject*> above;
    for (stage::DisplayObject* p = top->parent(); p; p = p->parent()) above.push_back(p);
    if ((above.empty() ? top : above.back()) != stage_->root()) return;
    // Its matrix as the build makes it, root first; under a glow no leaf is drawn alone.
    Matrix at;
    bool glow = false;
    for (auto p = above.rbegin(); p != above.rend(); ++p) {
        at = at * (*p)->matrix();
        glow = glow || !(*p)->filters().empty();
    }
    std::vector<CrewMaker::Text> texts;
    std::unordered_set<uint64_t> asked;
    std::function<void(stage::DisplayObject&, Matrix, bool)> walk = [&](stage::DisplayObject& o, Matrix m, bool glowing) {
        if (!o.visible() || o.alpha() <= 0) return;
        m = m * o.matrix();
        glowing = glowing || !o.filters().empty();
        Node& n = node(o);
        if (n.kindOf(o) == Node::Kind::Clip) {
            for (const auto& child : static_cast<stage::Clip&>(o).children()) walk(*child, m, glowing);
            return;
        }
        if (n.kindOf(o) != Node::Kind::Text) return;
        auto& t = static_cast<stage::TextField&>(o);
        if (t.text().empty() || (n.content && n.version == t.version())) return;
        ContentPtr c = Content::ofText(t.text(), t.style(), t.box(), {});
        if (textInk_.count(c->hash) || !asked.insert(c->hash).second) return;
        const uint64_t fonts = TextEngine::fontsKey(c->text, c->style);
        texts.push_back({std::move(c), !glowing, m, fonts});
    };
    walk(*top, at, glow);
    // Only texts in several scripts' fonts go to the crew, a thread to each: a crew thread
    // opens the fonts it lays out with afresh, a few milliseconds the frame waits for, which
    // pays only where this thread would open as many one after another (a list of languages).
    // Texts in a few fonts (a level's first screen) are laid out as the build meets them.
    std::unordered_set<uint64_t> fonts;
    for (const auto& t : texts) fonts.insert(t.fonts);
    if (fonts.size() < kCrewFonts) return;
    size_t bytes = 0;
    for (const auto& t : texts)
        if (t.raster) bytes += areaBytes(roundOut(t.m.mapRect(t.content->box)));
    rasters_.makeRoom(bytes, frame_);
    for (auto& o : maker_->layOut(texts, limit_)) {
        textInk_.emplace(o.content->hash, o.content->ink);
        if (!o.surface) continue;
        RasterPtr r = rasters_.adopt(o.content, o.place.m, o.place.area, o.place.key, std::move(o.surface));
        rasters_.touch(r, frame_);
        madeForFrame_.insert(r->key);
    }
}

}  // namespace render
