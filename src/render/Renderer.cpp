#include "render/Renderer.hpp"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "render/Picture.hpp"
#include "render/Raster.hpp"
#include "render/Text.hpp"
#include "render/Vector.hpp"

namespace render {

using stage::Clip;
using stage::DisplayObject;
using stage::Graphic;
using stage::Matrix;
using stage::Rect;
using stage::Shape;
using stage::TextField;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWidth = static_cast<int>(stage::Stage::kWidth);
constexpr int kHeight = static_cast<int>(stage::Stage::kHeight);
constexpr Rect kStageRect{0, 0, stage::Stage::kWidth, stage::Stage::kHeight};
constexpr size_t kMaxRegions = 8;
constexpr size_t kMaxRawDamage = 64;
constexpr int kMaxRasterSide = 4096;
constexpr uint64_t kHiddenStamp = 0x68696464656e2121ull;
// An object unchanged for this many drawn frames is drawn from a snapshot of itself.
constexpr int kStableFrames = 2;
// Below this many pixels drawing directly costs about what a copy does.
constexpr double kMinSnapshotArea = 32 * 32;
// An object cut by the stage edge or a clip is snapshotted whole up to this many pixels,
// so that sliding in or out it is copied like any other; a bigger one only where it shows.
constexpr double kMaxWholeSnapshot = 640.0 * 800;
constexpr size_t kLayerBudget = size_t{40} << 20;
// Snapshots made in one frame, in pixels, so that a room turning still does not cost one
// long frame; the first of a frame is always made.
constexpr double kSnapshotPixelsPerFrame = double(kWidth) * kHeight / 2;
// An object whose sub-pixel place changed this many drawn frames running is sliding: its
// snapshot is copied at the nearest whole pixel until it comes to rest.
constexpr int kSlideFrames = 2;
// Vector graphics read ahead from the symbols, drawn and kept by their content, so that
// a screen's first frame copies them: kept, and made ahead, up to these many bytes.
constexpr size_t kGraphicBudget = size_t{12} << 20;
constexpr size_t kGraphicAhead = size_t{8} << 20;
// Glowing titles made ahead from the symbols, waiting for the screen that shows them.
constexpr size_t kGlowBudget = size_t{4} << 20;
// Soft shapes kept, in bytes (most are coverage only, a byte a pixel).
constexpr size_t kBlurBudget = size_t{16} << 20;
// Soft shapes are made ahead only into this much of their budget, so that making ahead
// never pushes out what is shown.
constexpr size_t kBlurAhead = size_t{8} << 20;
// Objects waiting off the stage are snapshotted ahead within this reach of it, and while
// all snapshots together stay under this many bytes.
constexpr Rect kParkedNear{-stage::Stage::kWidth / 2, -stage::Stage::kHeight / 2, stage::Stage::kWidth * 2,
                           stage::Stage::kHeight * 2};
// Layers made ahead stop where the pool holds this much, short of the budget, so that a
// frame drawn next has room for what it makes without pushing out what it shows.
constexpr size_t kAheadBudget = kLayerBudget / 2;
// A layer neither drawn nor wanted for this many drawn frames may give way to one made ahead.
constexpr uint64_t kStaleFrames = 30;
// The stage is at rest after this many prepare() calls with no frame drawn in between.
constexpr int kQuietCalls = 2;
// Text layouts made ahead and not yet asked for, at most.
constexpr size_t kMaxLaidOut = 128;
constexpr size_t kMaxLayoutKeys = 8192;
// While a big object's scale changes it is drawn from rasters of it, filtered, instead of
// being made again at every step; below this many pixels shown drawing it exactly is cheap.
constexpr double kMinMotionArea = 256.0 * 256;
// A big picture (one that could be zoomed into or out of) is also kept whole at a modest
// scale, to zoom from: at most this many pixels, made ahead in tiles of this side.
constexpr double kMinMotionWhole = double(kWidth) * kHeight / 2;
constexpr double kMotionPixels = 2048.0 * 1280;
constexpr int kMotionTile = 256;
// How much of a zooming object may have changed since its rasters were made (as a part of
// its area) for them still to stand in for it until it stops.
constexpr double kMotionDrift = 0.25;
// Changes kept per object to bring its rasters up to date, at most.
constexpr size_t kMaxChanges = 16;

std::atomic<uint64_t> nextRendererId{1};

uint64_t mix(uint64_t h, uint64_t v) {
    uint64_t z = h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint64_t mix(uint64_t h, double d) {
    uint64_t v;
    std::memcpy(&v, &d, sizeof v);
    return mix(h, v);
}
uint64_t mix(uint64_t h, const void* p) { return mix(h, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }

uint64_t filtersStamp(const std::vector<stage::GlowFilter>& fs) {
    uint64_t h = fs.size();
    for (const auto& f : fs) {
        for (double v : {f.color.r, f.color.g, f.color.b, f.color.a, f.alpha, f.blurX, f.blurY, f.strength})
            h = mix(h, v);
        h = mix(h, static_cast<uint64_t>(f.quality));
    }
    return h;
}

int filtersReach(const std::vector<stage::GlowFilter>& fs) {
    int r = 0;
    for (const auto& f : fs) r += glowReach(f);
    return r;
}

// Where a motion of the default easing (it slows down evenly to a stop on its target)
// ends, from the places of three frames running: each of the matrix's numbers moves on a
// parabola whose top is the end. None when they do not agree on one end.
std::optional<Matrix> settlePlace(const Matrix& m0, const Matrix& m1, const Matrix& m2) {
    double v0[6] = {m0.a, m0.b, m0.c, m0.d, m0.tx, m0.ty}, v1[6] = {m1.a, m1.b, m1.c, m1.d, m1.tx, m1.ty},
           v2[6] = {m2.a, m2.b, m2.c, m2.d, m2.tx, m2.ty}, end[6];
    std::optional<double> at;
    for (int i = 0; i < 6; ++i) {
        double d1 = v1[i] - v0[i], d2 = v2[i] - v1[i], dd = d2 - d1;
        double scale = std::max({1.0, std::abs(v0[i]), std::abs(v2[i])});
        if (std::abs(d1) <= 1e-12 * scale && std::abs(d2) <= 1e-12 * scale) {
            end[i] = v2[i];
            continue;
        }
        // Slowing down: the steps shrink, and by a good part.
        if (std::abs(dd) <= 1e-9 * scale || d1 * d2 <= 0 || std::abs(d2) >= std::abs(d1)) return std::nullopt;
        double steps = -(d1 + d2) / (2 * dd);  // frames from the middle one to the top
        if (at && std::abs(*at - steps) > 0.25) return std::nullopt;
        at = steps;
        end[i] = v1[i] - (d1 + d2) * (d1 + d2) / (8 * dd);
    }
    if (!at || *at < 0) return std::nullopt;
    return Matrix{end[0], end[1], end[2], end[3], end[4], end[5]};
}

bool samePlace(const Matrix& p, const Matrix& q) {
    auto near = [](double x, double y, double tol) { return std::abs(x - y) <= tol * std::max(1.0, std::abs(x)); };
    return near(p.a, q.a, 1e-9) && near(p.b, q.b, 1e-9) && near(p.c, q.c, 1e-9) && near(p.d, q.d, 1e-9) &&
           std::abs(p.tx - q.tx) <= 1e-6 && std::abs(p.ty - q.ty) <= 1e-6;
}

// Whole pixels covering r.
Rect roundOut(const Rect& r) {
    if (r.empty()) return {};
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0};
}

// Whether `inner` holds all of `outer`: nothing of it cut away.
bool within(const Rect& outer, const Rect& inner) {
    return outer.empty() || (outer.x >= inner.x && outer.y >= inner.y && outer.right() <= inner.right() &&
                             outer.bottom() <= inner.bottom());
}

// The sub-pixel part of a translation, in 64ths, as layer keys count it.
int64_t subPixel(double t) {
    int64_t q = std::llround(t * 64);
    return ((q % 64) + 64) % 64;
}

// How much of r the regions being repainted cover (they do not overlap).
double repaintedPart(const Rect& r, const std::vector<Rect>& regions) {
    if (r.empty()) return 0;
    double covered = 0;
    for (const auto& g : regions) {
        Rect i = r.intersected(g);
        covered += i.empty() ? 0 : i.w * i.h;
    }
    return covered / (r.w * r.h);
}

bool touchesAny(const Rect& r, const std::vector<Rect>& list) {
    for (const auto& l : list)
        if (r.overlaps(l)) return true;
    return false;
}

// A raster made in stage pixels for one transform. Moving the object by whole pixels
// (to within 1/64) keeps it valid; a change of scale, rotation or content does not.
struct LayerKey {
    double a = 0, b = 0, c = 0, d = 0;
    int64_t fx = -1, fy = -1;  // sub-pixel translation, in 64ths
    uint64_t stamp = 0;
    int rx = 0, ry = 0, w = 0, h = 0;  // the raster's place relative to the whole-pixel translation
    bool operator==(const LayerKey&) const = default;
};

LayerKey layerKey(const Matrix& m, uint64_t stamp, const Rect& r) {
    int64_t qx = std::llround(m.tx * 64), qy = std::llround(m.ty * 64);
    int64_t ix = qx >= 0 ? qx / 64 : -((-qx + 63) / 64), iy = qy >= 0 ? qy / 64 : -((-qy + 63) / 64);
    return {m.a,
            m.b,
            m.c,
            m.d,
            qx - ix * 64,
            qy - iy * 64,
            stamp,
            static_cast<int>(r.x - ix),
            static_cast<int>(r.y - iy),
            static_cast<int>(r.w),
            static_cast<int>(r.h)};
}

// Graphics of plain vector shapes (no pictures or glyphs, which have rasters of their
// own) with more than a rectangle's worth of drawing are kept by content; 0 for others.
uint64_t graphicHash(const std::vector<Shape>& shapes) {
    bool costly = shapes.size() > 2;
    uint64_t h = 0x67726170;
    for (const auto& s : shapes) {
        if (s.kind == Shape::Kind::Glyph || s.kind == Shape::Kind::Picture) return 0;
        costly = costly || s.blur > 0 || s.hasStroke || s.kind == Shape::Kind::Path ||
                 s.fill.kind == stage::Paint::Kind::Linear || s.fill.kind == stage::Paint::Kind::Radial;
        h = mix(h, shapeHash(s));
    }
    return costly && h ? h : 0;
}

// A raster kept by content: `prefix` and `content`, the linear part of the transform, where
// the raster lies relative to the whole pixels of the transform and, with `subPixel`, the
// place between pixels; a whole-pixel move keeps it.
std::string contentKey(const std::string& prefix, uint64_t content, const LayerKey& k, bool subPixel) {
    uint64_t h = content;
    for (double v : {k.a, k.b, k.c, k.d}) h = mix(h, v);
    std::string key = prefix + std::to_string(h);
    if (subPixel) key.append("\x1f").append(std::to_string(k.fx)).append(",").append(std::to_string(k.fy));
    for (int v : {k.rx, k.ry, k.w, k.h}) key.append("\x1f").append(std::to_string(v));
    return key;
}

// A kept graphic's key: its content, its transform down to the sub-pixel place.
std::string graphicKey(uint64_t hash, const Matrix& m, const Rect& area) {
    return contentKey({}, hash, layerKey(m, hash, area), true);
}

// Bytes held in layers by one renderer and the nodes it made.
struct LayerPool {
    size_t bytes = 0;
};

struct Layer {
    LayerKey key;
    SurfacePtr surface;
    size_t bytes = 0;
    uint64_t used = 0;    // the last frame drawn from it
    uint64_t made = 0;    // the frame whose content it shows
    bool opaque = false;  // every pixel: then it is copied, not blended
    // Made on the move from its parts' snapshots copied to the nearest whole pixel: fit to
    // move on with, not to rest on.
    bool inexact = false;
    double tx = 0, ty = 0;  // the translation it was made at, and where it went on the stage
    Rect at;
};

// What the renderer keeps per display object (in RenderCache::data).
struct Node {
    uint64_t owner = 0;
    std::weak_ptr<Node> self;
    bool dirty = false;

    // Leaf content, as last seen, and what is made from it.
    bool haveContent = false;
    uint64_t contentVersion = 0;
    std::vector<Shape> shapes;
    std::vector<Rect> shapeInk;
    std::vector<uint64_t> shapeHashes;  // of the soft ones, which are kept by their content
    uint64_t graphicHash = 0;  // all its shapes, when they are of the kinds kept by content
    std::string text;
    stage::TextStyle style;
    Rect box;
    std::unique_ptr<FieldLayout> field;
    Rect localInk;

    // This frame's placement.
    Matrix device;
    Rect bounds;                // stage area painted, clipped; empty when nothing shows
    uint64_t contentStamp = 0;  // changes when anything inside changes
    uint64_t stamp = 0;         // contentStamp plus own transform, alpha and filters
    uint64_t prevContent = 0;
    int stable = 0;  // frames measured with the same content
    Rect whole;      // what bounds would be without the clips around it
    bool cut = false;  // bounds lost some of whole to a clip around it
    bool placed = false;
    Matrix prevDevice;
    int sliding = 0;      // frames running in which the sub-pixel place changed
    int zooming = 0;      // frames running in which its scale or rotation changed
    bool zoomed = false;  // it zoomed while big, so it may again
    bool approx = false;  // shown from a snapshot up to half a pixel off its place
    bool readAhead = false;  // its symbol was read for prepare()
    // Repainted in part while at rest with no snapshot: prepare() makes one, so that the
    // frame that found it so did not have to draw all of it.
    bool wantSnapshot = false;

    // Rasters kept between frames, their bytes counted in the pool.
    std::shared_ptr<LayerPool> pool;
    bool listed = false;
    Layer snapshot;
    Layer glow;
    // All of it at a modest scale, made ahead tile by tile while it rests zoomed in:
    // `motionMap` takes its own space to the raster's pixels; complete when motionTiles
    // reaches the tile count.
    Layer motion;
    Matrix motionMap;
    int motionTiles = 0;
    int motionTileCount = 0;
    // How much of it changed since its snapshot and its whole raster were made, as parts of
    // its area added up: a candle flickering inside a picture leaves them fit to zoom with.
    Rect changed;  // this frame, stage pixels
    double snapshotDrift = 0, motionDrift = 0;
    // What changed inside it, in its own space, by frame, while it holds rasters: a raster
    // made since changesFrom gets those parts drawn again instead of being made anew.
    std::vector<std::pair<uint64_t, Rect>> changes;
    uint64_t changesFrom = 0;
    // The place a zoom will settle at, read off its last three steps, and the view there
    // made ahead tile by tile (`settleArea`, stage pixels).
    Matrix prev2;
    std::optional<Matrix> settleAt;
    Layer settle;
    Rect settleArea;
    Matrix settleMade;  // the place it was made for
    int settleTiles = 0, settleTileCount = 0;
    uint64_t prevOwn = 0;  // its own transform, alpha and filters, as last measured

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() {
        if (!pool) return;
        pool->bytes -= snapshot.bytes + glow.bytes + motion.bytes + settle.bytes;
    }
    template <class F>
    void eachLayer(F f) {
        f(snapshot);
        f(glow);
        f(motion);
        f(settle);
    }
};

// What a node's measure leaves for painting, kept aside while it is measured elsewhere.
struct Placed {
    Node* node;
    Matrix device;
    Rect bounds, whole;
    bool cut;
};

struct Target {
    cairo_t* cr;
    int ox, oy;  // stage pixel at the target's top left
    const std::vector<Rect>* cull;
    bool inSnapshot = false;  // drawing a snapshot: children use theirs but make none
    Rect limit = kStageRect;  // the stage area the target holds
    // Drawing an object kept whole past the stage edge: its parts by all they cover, not
    // only what shows now.
    bool whole = false;
};

// What of the object a target draws, in stage units.
const Rect& extent(const Node& n, const Target& t) { return t.whole ? n.whole : n.bounds; }

void setMatrix(const Target& t, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - t.ox, m.ty - t.oy);
    cairo_set_matrix(t.cr, &cm);
}

void clipToPixels(const Target& t, const Rect& r) {
    cairo_identity_matrix(t.cr);
    cairo_new_path(t.cr);
    cairo_rectangle(t.cr, r.x - t.ox, r.y - t.oy, r.w, r.h);
    cairo_clip(t.cr);
}

}  // namespace

struct Renderer::Impl {
    uint64_t id = nextRendererId++;
    SurfacePtr surface = makeSurface(kWidth, kHeight);
    TextEngine text;
    PictureMaker pictures;
    RasterCache rasters;
    // Soft shapes blurred at a scale and sub-pixel place, by content, so that a room built
    // again, or one read ahead, finds them made.
    RasterCache blurs{kBlurBudget};
    RasterCache graphics{kGraphicBudget};
    RasterCache glows{kGlowBudget};
    stage::Color background = stage::Color::rgb(0x000000);

    std::shared_ptr<LayerPool> pool = std::make_shared<LayerPool>();
    std::vector<std::weak_ptr<Node>> layered;  // nodes that hold layers

    const stage::Stage* lastStage = nullptr;
    bool needFull = true;
    uint64_t frame = 0;
    uint64_t nextVersion = 1;
    double snapshotPixelsLeft = 0;
    bool settling = false;  // something was shown off its exact place last frame
    std::vector<Rect> damage;
    std::vector<Rect> regions;
    DrawStats stats;

    // What prepare() found to make ahead, and what it made.
    // One of: a glyph (`shape` at w x h pixels), a soft shape (`shape` at `matrix`), a text
    // field's layout (`textValue`, `style`, `box`), or the fonts of a script in `style`.
    struct AheadJob {
        Shape shape;
        int w = 0, h = 0;
        bool soft = false;
        Matrix matrix;
        bool text = false;
        std::string textValue;
        stage::TextStyle style;
        Rect box;
        int script = -1;
        bool outlined = false;  // the field `textValue` drawn at `matrix`
        std::vector<Shape> shapes;  // a graphic's, drawn at `matrix`
        std::vector<stage::GlowFilter> filters;  // the field `textValue` glowing at `matrix`
    };
    std::unordered_set<uint64_t> walked;  // symbols read ahead, by the scale they were read at
    std::deque<AheadJob> ahead;
    std::unordered_map<std::string, std::unique_ptr<FieldLayout>> laidOut;
    std::deque<std::string> laidOutOrder;  // keys of laidOut, oldest first (some taken since)
    std::unordered_set<std::string> laidOutKeys;  // every layout asked for ahead, taken or not
    std::unordered_set<std::string> warmedFonts;  // font, weight and slant opened for every script
    uint64_t walkedFrame = 0;
    int quietCalls = 0;  // prepare() calls running with no frame drawn between
    uint64_t hiddenFrame = 0;  // the drawn frame whose hidden objects were all snapshotted
    bool snapshottingAhead = false;
    // Making the snapshot of something on the move: its parts may be copied from their
    // own snapshots off their places (then `composedShifted`).
    bool composing = false, composedShifted = false;
    // Measuring an object at a place it is not at (to draw it there): geometry only, none
    // of what tracks change from frame to frame.
    bool probing = false;
    // Measuring a hidden object as if shown, to snapshot it ahead: its leaves take their
    // new content (it is theirs when it shows).
    DisplayObject* probeShown = nullptr;

    explicit Impl(std::string assetDir) : pictures(std::move(assetDir)) {}

    Node& node(DisplayObject& o) {
        auto* n = static_cast<Node*>(o.renderCache.data.get());
        if (!n || n->owner != id) {
            auto fresh = std::make_shared<Node>();
            fresh->owner = id;
            fresh->self = fresh;
            fresh->pool = pool;
            n = fresh.get();
            o.renderCache.data = std::move(fresh);
        }
        return *n;
    }

    void addDamage(const Rect& r) {
        if (!r.empty()) damage.push_back(r);
    }

    DrawStats run(stage::Stage& st, bool full);
    void takeChanges(stage::Stage& st);
    void measure(DisplayObject& o, const Matrix& parent, const Rect& clip);
    void refreshLeaf(DisplayObject& o, Node& n);
    void hide(DisplayObject& o, Node& n);
    void forget(DisplayObject& o);
    void mergeRegions();
    void keepLayer(Node& n, Layer& l, SurfacePtr s, const LayerKey& key);
    void trimLayers();
    bool evictOld(size_t target, uint64_t before);
    // Marks the valid snapshots of the object and its parts as wanted this frame.
    void touch(DisplayObject& o) {
        Node& n = node(o);
        if (n.snapshot.surface && snapshotValid(n)) n.snapshot.used = frame;
        if (auto* c = dynamic_cast<Clip*>(&o))
            for (const auto& ch : c->children()) touch(*ch);
    }
    // Room for a layer of `bytes` made ahead, within the part of the budget made-ahead
    // layers may take: what was neither drawn nor wanted this frame makes way.
    // Only what has not been drawn or wanted for a while gives way to them: were they to
    // push out each other, or what a zoom is drawn from, they would be made again and
    // again.
    bool roomAhead(size_t bytes) {
        uint64_t stale = frame > kStaleFrames ? frame - kStaleFrames : 0;
        return bytes <= kAheadBudget && evictOld(kAheadBudget - bytes, stale);
    }
    bool roomFor(size_t bytes, size_t cap) { return bytes <= cap && evictOld(cap - bytes, frame); }

    void paint(DisplayObject& o, const Target& t, double alpha);
    void paintContent(DisplayObject& o, Node& n, const Target& t, double alpha);
    void paintFiltered(DisplayObject& o, Node& n, const Target& t, double alpha);
    void paintSnapshot(DisplayObject& o, Node& n, const Target& t, double alpha);
    // The object's content drawn alone into a new raster covering `area` of the stage.
    SurfacePtr rasterize(DisplayObject& o, Node& n, const Rect& area);
    // Whether its snapshot, moved by whole pixels to near where it is, holds `need`.
    bool shiftedSnapshotFits(const Node& n, const Rect& need) const;
    void paintShifted(Node& n, const Target& t, double alpha);
    bool snapshotValid(const Node& n) const;
    bool keptWhole(const Node& n) const;
    // `toSlide`: with a pixel more all round, for copying off its place.
    bool makeSnapshot(DisplayObject& o, Node& n, bool toSlide);
    // `img` becomes its snapshot of `area` (stage pixels) at its place now.
    void keepSnapshot(Node& n, SurfacePtr img, const Rect& area);
    // False when time ran out before all was made.
    template <class TimeLeft>
    bool prepareParked(DisplayObject& o, const TimeLeft& timeLeft);
    // Where a new snapshot of the object goes on the stage, in whole pixels: what shows
    // of it, or (`toSlide`) all of it when it is cut and small enough.
    Rect snapshotArea(const Node& n, bool toSlide) const;
    void paintShape(Node& n, size_t i, const Shape& s, const Target& t, double alpha);
    // A graphic drawn from the raster of its content made ahead, if there is one.
    bool paintKeptGraphic(Node& n, const Target& t, double alpha);
    // A graphic of `shapes` drawn alone at `m`, as the stage would show it: its raster's
    // place goes in `area`.
    SurfacePtr drawGraphic(const std::vector<Shape>& shapes, const Matrix& m, Rect* area);
    void paintRaster(const Matrix& m, const Shape& s, const Target& t, double alpha);
    void paintBlurred(Node& n, size_t i, const Shape& s, const Target& t, double alpha);
    // The object's content as if its own space went to `cr` through `place`, inside `area`
    // of it; what the last draw measured is left as it was.
    void drawAt(DisplayObject& o, cairo_t* cr, const Matrix& place, const Rect& area);
    std::vector<Placed> keepPlaced(DisplayObject& o);
    void putBack(const std::vector<Placed>& kept);
    // Draws a zooming object from its rasters, filtered; false when it has none fit to use.
    bool paintMoving(Node& n, const Target& t, double alpha);
    template <class TimeLeft>
    bool prepareMotion(DisplayObject& o, const TimeLeft& timeLeft);
    // The view where a zoom or slide will stop (settleAt), made ahead tile by tile;
    // `margin`: a pixel more all round, so that it moves off from there as a snapshot made
    // to slide does.
    template <class TimeLeft>
    bool prepareSettle(DisplayObject& o, Node& n, const Rect& local, bool margin, const TimeLeft& timeLeft);
    template <class TimeLeft>
    bool prepareSliding(DisplayObject& o, const TimeLeft& timeLeft);
    // Snapshots of what rests on the stage: the ones a frame asked for (wantSnapshot)
    // and, once the stage has been quiet (`quiet`), every part up to half the stage that
    // shows whole, so that whatever moves or changes next finds the rest made.
    template <class TimeLeft>
    bool prepareResting(DisplayObject& o, bool quiet, const TimeLeft& timeLeft);
    // Hidden objects that code shows (a list, a dialog) are snapshotted whole, as they
    // would show where they are, so that the frame showing them copies that.
    template <class TimeLeft>
    bool prepareHidden(DisplayObject& o, const TimeLeft& timeLeft);
    template <class TimeLeft>
    bool snapshotHidden(DisplayObject& o, const Matrix& parent, const TimeLeft& timeLeft);
    // Draws again into a raster of the object (its own space to the raster through
    // `place`) what changed inside it since the raster was made; false when not known.
    bool patch(DisplayObject& o, Node& n, Layer& l, const Matrix& place);
    // At the end of a zoom, the view made ahead for where it stopped becomes its snapshot.
    bool takeSettled(DisplayObject& o, Node& n);
    // A snapshot at its place whose content changed in parts gets those parts drawn again.
    bool refreshSnapshot(DisplayObject& o, Node& n);
    // The tiles of `l` (w x h, `cols` across) from `*done` on, while time is left.
    template <class TimeLeft>
    void drawTiles(DisplayObject& o, Layer& l, const Matrix& place, int cols, int count, int* done,
                   const TimeLeft& timeLeft);

    void readAhead(DisplayObject& o, const Matrix& parent, const stage::SymbolSource* symbols);
    void readSymbol(const stage::SymbolDef& def, const Matrix& m, const stage::SymbolSource* symbols, int depth);
    void queueShape(const Matrix& m, const Shape& s);
    // A field's layout, once per text, style and box.
    void queueLayout(const std::string& text, const stage::TextStyle& style, const Rect& box);
    // Keeps a layout made ahead for the draw that asks for it; past the limit, the oldest
    // not yet asked for goes.
    void keepLaidOut(std::string key, std::unique_ptr<FieldLayout> f);
    void makeAhead(AheadJob& job);
    std::unique_ptr<FieldLayout> layoutField(const std::string& t, const stage::TextStyle& style, const Rect& box);
    // An outlined field drawn alone at `m` into a raster covering `area` of the stage.
    SurfacePtr renderOutlined(const FieldLayout& f, const stage::TextStyle& style, const Matrix& m, const Rect& area);
};

namespace {

// Glyphs and pictures are rasterised at the pixel size they cover.
std::pair<int, int> rasterSize(const Matrix& m, const Shape& s) {
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return {std::clamp(static_cast<int>(std::ceil(s.box.w * sx - 1e-6)), 1, kMaxRasterSide),
            std::clamp(static_cast<int>(std::ceil(s.box.h * sy - 1e-6)), 1, kMaxRasterSide)};
}

stage::Color glyphInk(const Shape& s) {
    return s.fill.kind == stage::Paint::Kind::Solid ? s.fill.color : stage::Color::rgb(0xffffff);
}

std::string rasterKey(const Shape& s, int pw, int ph) {
    bool glyph = s.kind == Shape::Kind::Glyph;
    std::string key(glyph ? "g\x1f" : "p\x1f");
    if (glyph) {
        key += s.glyph;
        stage::Color ink = glyphInk(s);
        for (double c : {ink.r, ink.g, ink.b, ink.a}) key.append("\x1f").append(std::to_string(c));
    } else {
        key += s.file;
    }
    key.append("\x1f").append(std::to_string(pw)).append("x").append(std::to_string(ph));
    return key;
}

// What a field's layout depends on.
std::string layoutKey(const std::string& text, const stage::TextStyle& st, const Rect& box) {
    std::string key = text;
    key.append("\x1f").append(st.font);
    for (double v : {st.size, st.outlineWidth, box.x, box.y, box.w, box.h}) key.append("\x1f").append(std::to_string(v));
    for (int v : {int(st.bold), int(st.italic), int(st.align), int(st.wrap), int(st.hasOutline)})
        key.append("\x1f").append(std::to_string(v));
    return key;
}

// An outlined field is kept as a raster at the transform it is shown at, down to its
// sub-pixel place: stroking its glyphs costs several times what filling them does.
std::string outlinedKey(const std::string& text, const stage::TextStyle& st, const Rect& box, const Matrix& m) {
    uint64_t h = 0x6f75746c;
    for (double v : {m.a, m.b, m.c, m.d}) h = mix(h, v);
    // The layout's key leaves its colours out.
    for (const auto& c : {st.color, st.outline})
        for (double v : {c.r, c.g, c.b, c.a}) h = mix(h, v);
    return "outlined\x1f" + layoutKey(text, st, box) + "\x1f" + std::to_string(h) + "\x1f" +
           std::to_string(subPixel(m.tx)) + "," + std::to_string(subPixel(m.ty));
}

bool outlined(const stage::TextStyle& st) { return st.hasOutline && st.outlineWidth > 0; }

// A glowing field's raster, glow applied, by its text, style, box, filters, transform and
// where the raster lies relative to the whole pixels of the transform.
std::string glowKey(const std::string& text, const stage::TextStyle& st, const Rect& box, const Matrix& m,
                    uint64_t filters, const Rect& area) {
    uint64_t h = filters;
    for (const auto& c : {st.color, st.outline})  // the layout's key leaves its colours out
        for (double v : {c.r, c.g, c.b, c.a}) h = mix(h, v);
    return contentKey("glow\x1f" + layoutKey(text, st, box) + "\x1f", h, layerKey(m, filters, area), true);
}

// Where a field glowing with `reach` draws its glow raster, as measure() and
// paintFiltered() have it for one wholly shown.
Rect glowArea(const Rect& ink, const Matrix& m, int reach) {
    return roundOut(m.mapRect(ink).inflated(1).inflated(reach)).inflated(reach);
}

}  // namespace

// ---- what changed ----

void Renderer::Impl::takeChanges(stage::Stage& st) {
    for (const auto& r : st.takeDamage()) addDamage(r);
    for (const auto& w : st.takeDirty()) {
        auto o = w.lock();
        // One that left the stage already gave back its old place.
        if (o && o->onStage()) node(*o).dirty = true;
    }
}

void Renderer::Impl::refreshLeaf(DisplayObject& o, Node& n) {
    bool fresh = !n.haveContent;
    n.haveContent = true;
    if (auto* g = dynamic_cast<Graphic*>(&o)) {
        if (!fresh && sameShapes(n.shapes, g->shapes())) return;
        n.shapes = g->shapes();
        n.shapeInk.clear();
        n.localInk = {};
        for (const auto& s : n.shapes) {
            n.shapeInk.push_back(shapeInk(s));
            n.localInk = n.localInk.united(n.shapeInk.back());
        }
        n.shapeHashes.clear();
        for (const auto& s : n.shapes) n.shapeHashes.push_back(s.blur > 0 ? shapeHash(s) : 0);
        n.graphicHash = graphicHash(n.shapes);
    } else if (auto* t = dynamic_cast<TextField*>(&o)) {
        const Rect& b = t->box();
        bool sameBox = b.x == n.box.x && b.y == n.box.y && b.w == n.box.w && b.h == n.box.h;
        if (!fresh && t->text() == n.text && sameStyle(t->style(), n.style) && sameBox) return;
        n.text = t->text();
        n.style = t->style();
        n.box = b;
        n.field = n.text.empty() ? nullptr : layoutField(n.text, n.style, n.box);
        n.localInk = n.field ? n.field->ink : Rect{};
    } else {
        n.localInk = {};  // a leaf kind this renderer does not know draws nothing
    }
    n.contentVersion = nextVersion++;
}

void Renderer::Impl::forget(DisplayObject& o) {
    o.renderCache.hasDrawn = false;
    o.renderCache.drawn = {};
    if (auto* c = dynamic_cast<Clip*>(&o))
        for (const auto& ch : c->children())
            if (ch->renderCache.hasDrawn) forget(*ch);
}

void Renderer::Impl::hide(DisplayObject& o, Node& n) {
    n.changed = o.renderCache.hasDrawn ? o.renderCache.drawn : Rect{};
    n.prevOwn = 0;
    n.bounds = {};
    n.whole = {};
    n.cut = false;
    n.placed = false;
    n.sliding = 0;
    n.approx = false;
    n.stamp = kHiddenStamp;
    n.dirty = false;
    if (o.renderCache.hasDrawn) {
        addDamage(o.renderCache.drawn);
        forget(o);
    }
}

// Places every shown object for this frame: stage transform, painted area, content stamp.
// Objects marked dirty, and filtered ones whose content changed (their glow spreads past
// any child's own area), damage their old and new places.
void Renderer::Impl::measure(DisplayObject& o, const Matrix& parent, const Rect& clip) {
    Node& n = node(o);
    if ((!o.visible() && &o != probeShown) || o.alpha() <= 0) {
        hide(o, n);
        return;
    }
    const auto& filters = o.filters();
    int reach = filters.empty() ? 0 : filtersReach(filters);
    n.device = parent * o.matrix();
    if (!probing) {
        const Matrix& was = n.prevDevice;
        bool sameLinear = n.placed && was.a == n.device.a && was.b == n.device.b && was.c == n.device.c &&
                          was.d == n.device.d;
        bool subMoved =
            sameLinear && (subPixel(was.tx) != subPixel(n.device.tx) || subPixel(was.ty) != subPixel(n.device.ty));
        n.sliding = subMoved ? std::min(n.sliding + 1, 1 << 20) : 0;
        n.zooming = n.placed && !sameLinear ? std::min(n.zooming + 1, 1 << 20) : 0;
        // Three steps inside the motion tell where it ends.
        if (n.zooming >= 3 || n.sliding >= 3) {
            auto end = settlePlace(n.prev2, n.prevDevice, n.device);
            if (!end || !n.settleAt || !samePlace(*end, *n.settleAt)) n.settleAt = end;
        } else {
            n.settleAt.reset();
        }
        n.prev2 = n.prevDevice;
        n.prevDevice = n.device;
        n.placed = true;
    }
    // A glow shows what lies just outside the clip too.
    Rect inner = reach ? clip.inflated(reach) : clip;
    Rect content, whole;
    uint64_t cs;
    if (auto* c = dynamic_cast<Clip*>(&o)) {
        cs = 0x636c6970;
        if (const auto& cr = c->clipRect()) {
            inner = inner.intersected(n.device.mapRect(*cr));
            for (double v : {cr->x, cr->y, cr->w, cr->h}) cs = mix(cs, v);
        }
        n.changed = {};
        for (const auto& ch : c->children()) {
            measure(*ch, n.device, inner);
            Node& cn = node(*ch);
            content = content.united(cn.bounds);
            whole = whole.united(cn.whole);
            cs = mix(mix(cs, ch.get()), cn.stamp);
            n.changed = n.changed.united(cn.changed);
        }
        if (const auto& cr = c->clipRect()) whole = whole.intersected(n.device.mapRect(*cr));
    } else {
        if ((n.dirty && (!probing || probeShown)) || !n.haveContent) refreshLeaf(o, n);
        // A pixel more for antialiasing and for rasters sampled between pixels.
        whole = n.localInk.empty() ? Rect{} : n.device.mapRect(n.localInk).inflated(1);
        content = whole.intersected(inner);
        cs = n.contentVersion;
    }
    Rect b = reach && !content.empty() ? content.inflated(reach).intersected(clip) : content;
    n.whole = reach && !whole.empty() ? whole.inflated(reach) : whole;
    n.cut = !within(n.whole, clip);
    n.bounds = b;
    n.contentStamp = cs;
    const auto& tf = o.transform();
    uint64_t st = cs;
    for (double v : {tf.x, tf.y, tf.scaleX, tf.scaleY, tf.rotation, o.alpha()}) st = mix(st, v);
    n.stamp = reach ? mix(st, filtersStamp(filters)) : st;
    if (probing) return;

    bool contentChanged = cs != n.prevContent;
    // What changed in it this frame: all of it when it moved, faded or is a leaf that
    // changed; for a clip otherwise what changed in its children.
    uint64_t own = reach ? filtersStamp(filters) : 1;
    for (double v : {tf.x, tf.y, tf.scaleX, tf.scaleY, tf.rotation, o.alpha()}) own = mix(own, v);
    bool ownChanged = own != n.prevOwn;
    n.prevOwn = own;
    Rect all = o.renderCache.hasDrawn ? b.united(o.renderCache.drawn) : b;
    bool isClip = dynamic_cast<Clip*>(&o) != nullptr;
    // A clip whose content changed with none of its children (a new order, a new clip
    // rectangle) changed all over, and so did a glowing one (its glow spreads).
    Rect inside = !contentChanged ? Rect{} : isClip && !reach && !n.changed.empty() ? n.changed : all;
    n.changed = ownChanged ? all : inside;
    // Its rasters are of its own space: only a change inside makes them stale.
    double part = inside.w * inside.h / std::max(1.0, b.w * b.h);
    n.snapshotDrift += part;
    n.motionDrift += part;
    if (!inside.empty() && isClip && n.listed && n.device.invertible()) {
        if (n.changes.size() >= kMaxChanges) {
            n.changesFrom = n.changes.front().first + 1;
            n.changes.erase(n.changes.begin());
        }
        n.changes.emplace_back(frame, n.device.inverted().mapRect(inside));
    } else if (!inside.empty()) {
        n.changes.clear();
        n.changesFrom = frame + 1;
    }
    n.prevContent = cs;
    n.stable = contentChanged ? 0 : std::min(n.stable + 1, 1 << 20);
    bool changed = n.dirty || (reach && contentChanged);
    n.dirty = false;
    if (changed) {
        if (o.renderCache.hasDrawn) addDamage(o.renderCache.drawn);
        addDamage(b);
    }
    if (n.approx && n.sliding == 0 && n.zooming == 0) {
        // It came to rest: draw it once more where it really is.
        n.approx = false;
        addDamage(b);
    }
    o.renderCache.drawn = b;
    o.renderCache.hasDrawn = !b.empty();
}

// Damage snapped to whole pixels on the stage, overlapping or nearly adjoining pieces
// joined, and past a handful one box round all.
void Renderer::Impl::mergeRegions() {
    regions.clear();
    Rect all;
    for (const auto& d : damage) {
        Rect r = roundOut(d).intersected(kStageRect);
        if (r.empty()) continue;
        regions.push_back(r);
        all = all.united(r);
    }
    if (regions.size() > kMaxRawDamage) {
        regions = {all};
        return;
    }
    auto worthJoining = [](const Rect& a, const Rect& b) {
        bool touch = a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
        Rect u = a.united(b);
        return touch || u.w * u.h <= 1.25 * (a.w * a.h + b.w * b.h);
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < regions.size() && !joined; ++i)
            for (size_t j = i + 1; j < regions.size(); ++j) {
                if (!worthJoining(regions[i], regions[j])) continue;
                regions[i] = regions[i].united(regions[j]);
                regions.erase(regions.begin() + static_cast<ptrdiff_t>(j));
                joined = true;
                break;
            }
    }
    if (regions.size() > kMaxRegions) regions = {all};
}

void Renderer::Impl::keepLayer(Node& n, Layer& l, SurfacePtr s, const LayerKey& key) {
    pool->bytes -= l.bytes;
    l.bytes =
        s ? static_cast<size_t>(cairo_image_surface_get_stride(s.get())) * cairo_image_surface_get_height(s.get()) : 0;
    pool->bytes += l.bytes;
    l.surface = std::move(s);
    l.key = key;
    l.inexact = false;
    l.used = frame;
    l.made = frame;
    if (!n.listed) {
        n.listed = true;
        layered.push_back(n.self);
    }
}

// Past the budget, the layers drawn from longest ago go first; this frame's stay.
void Renderer::Impl::trimLayers() {
    if (pool->bytes > kLayerBudget) evictOld(kLayerBudget / 4 * 3, frame);
}

// Layers last drawn or wanted before frame `before` go, the longest unused first, until
// the pool holds at most `target` bytes; false when it still holds more.
bool Renderer::Impl::evictOld(size_t target, uint64_t before) {
    std::erase_if(layered, [](const std::weak_ptr<Node>& w) { return w.expired(); });
    if (pool->bytes <= target) return true;
    std::vector<std::shared_ptr<Node>> holders;
    // Snapshots and glows go before the rasters a zoom moves from, which take many
    // frames to make and leave every step of the next zoom drawn afresh when lost.
    std::vector<std::pair<bool, Layer*>> old;
    for (const auto& w : layered) {
        auto n = w.lock();
        for (Layer* l : {&n->snapshot, &n->glow, &n->motion, &n->settle})
            if (l->surface && l->used < before) old.emplace_back(l == &n->motion || l == &n->settle, l);
        holders.push_back(std::move(n));
    }
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? b.first : a.second->used < b.second->used;
    });
    for (auto [forZoom, l] : old) {
        if (pool->bytes <= target) break;
        pool->bytes -= l->bytes;
        l->bytes = 0;
        l->surface.reset();
    }
    return pool->bytes <= target;
}

DrawStats Renderer::Impl::run(stage::Stage& st, bool full) {
    stats = {};
    ++frame;
    snapshotPixelsLeft = kSnapshotPixelsPerFrame;
    settling = false;
    damage.clear();
    takeChanges(st);
    if (Clip* root = st.root()) measure(*root, Matrix{}, kStageRect);
    if (full)
        regions = {kStageRect};
    else
        mergeRegions();
    damage.clear();
    if (regions.empty()) return stats;

    cairo_t* cr = cairo_create(surface.get());
    cairo_new_path(cr);
    for (const auto& r : regions) {
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        stats.area += r.w * r.h;
    }
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (Clip* root = st.root()) paint(*root, Target{cr, 0, 0, &regions}, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    stats.regions = static_cast<int>(regions.size());
    trimLayers();
    return stats;
}

// ---- painting ----

namespace {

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
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    return std::max(1, static_cast<int>(std::lround(s.blur * scale * 2 / 3)));
}

// A soft shape is blurred at the nearest whole pixel of its place: half a pixel is lost in
// the blur, and one blurred ahead, or before it moved, is the same one.
Matrix softPlace(Matrix m) {
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
    return m;
}

// Past this many pixels a soft shape is blurred only as far as it can show.
constexpr double kMaxWholeBlur = double(kWidth) * kHeight;

// A soft shape's key at a whole-pixel place (softPlace): its content, scale and where
// its raster lies (set in `area`, stage pixels) relative to that place, so that it holds
// wherever the shape moves by whole pixels. A big one (or with `cut`, any) is cut to what
// can show inside `limit`; the key is empty when nothing of it can.
std::string blurKey(const Matrix& m, const Shape& s, uint64_t hash, const Rect& ink, const Rect& limit, Rect* area,
                    bool cut = false) {
    int r = blurRadius(m, s);
    *area = roundOut(m.mapRect(ink));
    if (cut || area->w * area->h > kMaxWholeBlur) *area = area->intersected(limit.inflated(3 * r));
    if (area->empty()) return {};
    return contentKey({}, hash, layerKey(m, hash, *area), false);
}

SurfacePtr blurShape(const Matrix& m, const Shape& s, const Rect& area) {
    int w = static_cast<int>(area.w), h = static_cast<int>(area.h), r = blurRadius(m, s);
    bool flat = flatColor(s).has_value();
    SurfacePtr img = flat ? makeMask(w, h) : makeSurface(w, h);
    if (!img) return img;
    cairo_t* lc = cairo_create(img.get());
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - area.x, m.ty - area.y);
    cairo_set_matrix(lc, &cm);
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
    if (flat)
        blurA8(data, w, h, stride, r, r, 3);
    else
        blurArgb32(data, w, h, stride, r, r, 3);
    cairo_surface_mark_dirty(img.get());
    return img;
}

bool cheapToDraw(const Shape& s) {
    if (s.kind == Shape::Kind::Glyph || s.kind == Shape::Kind::Picture || s.blur > 0) return true;  // rasters already
    return s.kind == Shape::Kind::Rect && s.fill.kind != stage::Paint::Kind::Linear &&
           s.fill.kind != stage::Paint::Kind::Radial && !s.hasStroke;
}

// Whether a snapshot saves more than it costs: not for a lone flat rectangle or tiny things.
bool worthSnapshot(const DisplayObject& o, const Rect& shown) {
    if (shown.w * shown.h < kMinSnapshotArea) return false;
    if (auto* g = dynamic_cast<const Graphic*>(&o))
        return g->shapes().size() > 1 || (g->shapes().size() == 1 && !cheapToDraw(g->shapes()[0]));
    return true;
}

// Where a layer made at another place between pixels lies once moved by whole pixels to
// near the place `m` puts it.
Rect shiftedTo(const Layer& l, const Matrix& m) {
    return {l.at.x + std::round(m.tx - l.tx), l.at.y + std::round(m.ty - l.ty), l.at.w, l.at.h};
}

// Whether a rectangle of an object's space lands on whole stage pixels.
bool pixelAligned(const Matrix& m, const Rect& r) {
    if (m.b != 0 || m.c != 0) return false;
    auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    Rect d = m.mapRect(r);
    return whole(d.x) && whole(d.y) && whole(d.right()) && whole(d.bottom());
}

bool everyPixelOpaque(cairo_surface_t* s) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if ((px[x] >> 24) != 0xff) return false;
    }
    return true;
}

void blit(const Target& t, cairo_surface_t* s, const Rect& at, double alpha, bool opaque = false) {
    cairo_identity_matrix(t.cr);
    cairo_set_source_surface(t.cr, s, at.x - t.ox, at.y - t.oy);
    if (opaque && alpha >= 1) {
        // Copying skips reading what is below, which walls and floors cover anyway.
        cairo_set_operator(t.cr, CAIRO_OPERATOR_SOURCE);
        cairo_new_path(t.cr);
        cairo_rectangle(t.cr, at.x - t.ox, at.y - t.oy, at.w, at.h);
        cairo_fill(t.cr);
        cairo_set_operator(t.cr, CAIRO_OPERATOR_OVER);
        return;
    }
    cairo_paint_with_alpha(t.cr, alpha);
}

// Whether fading the object needs it drawn apart first (parts that overlap each other).
bool fadesAsGroup(const DisplayObject& o) {
    if (auto* c = dynamic_cast<const Clip*>(&o)) return c->numChildren() > 1;
    if (auto* g = dynamic_cast<const Graphic*>(&o)) return g->shapes().size() > 1;
    return true;
}

}  // namespace

void Renderer::Impl::paint(DisplayObject& o, const Target& t, double alpha) {
    if (!o.visible() || o.alpha() <= 0) return;
    Node& n = node(o);
    const Rect& ext = extent(n, t);
    if (ext.empty() || !touchesAny(ext, *t.cull)) return;
    ++stats.objectsDrawn;
    double a = alpha * std::min(1.0, o.alpha());
    if (!o.filters().empty()) {
        paintFiltered(o, n, t, a);
        return;
    }
    Rect shown = roundOut(ext);
    if (n.zooming > 0 && !t.inSnapshot && shown.w * shown.h >= kMinMotionArea) {
        n.zoomed = true;
        if (paintMoving(n, t, a)) return;
    }
    bool settled = n.zooming == 0 && n.settle.surface && !t.inSnapshot && takeSettled(o, n);
    if ((settled || n.stable >= kStableFrames || n.snapshot.surface) && worthSnapshot(o, shown)) {
        // While it slides a snapshot is worth making only if it holds all of the object
        // and fits this frame's share; past that, copying the old one near its place will do.
        bool sliding = n.sliding >= kSlideFrames && !t.inSnapshot;
        bool valid = (snapshotValid(n) || (!t.inSnapshot && refreshSnapshot(o, n))) &&
                     (!t.whole || within(shown, n.snapshot.at));
        // So does the first step off a snapshot that holds it: it may be the start of a
        // slide, and if not, the next frame draws it exactly where it stopped.
        if (!valid && (sliding || (n.sliding > 0 && !t.inSnapshot)) && shiftedSnapshotFits(n, roundOut(n.bounds))) {
            paintShifted(n, t, a);
            return;
        }
        // A part of something whose snapshot is made on the move: its own will do, near.
        if (!valid && composing && t.inSnapshot && shiftedSnapshotFits(n, shown)) {
            composedShifted = true;
            paintShifted(n, t, a);
            return;
        }
        Rect area = snapshotArea(n, true);
        // On the move, only a snapshot holding all of it can be copied on the next step;
        // one of what shows of a big cut strip would be made again at every step.
        bool moving = n.sliding > 0 && !t.inSnapshot;
        bool mayMake = n.stable >= kStableFrames && !t.inSnapshot && snapshotPixelsLeft > 0 &&
                       (!moving || ((!n.cut || keptWhole(n)) && (!sliding || area.w * area.h <= snapshotPixelsLeft)));
        // At rest and repainted in part: that part is drawn, which costs less than all of
        // it drawn into a snapshot, and the snapshot is made in the idle time after.
        if (mayMake && !valid && !moving && n.zooming == 0 && repaintedPart(shown, *t.cull) < 0.9) {
            n.wantSnapshot = true;
            mayMake = false;
        }
        if (valid || mayMake) {
            paintSnapshot(o, n, t, a);
            return;
        }
    }
    // A graphic seen in a symbol before its first frame was drawn ahead by its content.
    if (n.graphicHash && n.zooming == 0 && paintKeptGraphic(n, t, a)) return;
    if (a >= 1 || !fadesAsGroup(o)) {
        paintContent(o, n, t, a);
        return;
    }
    cairo_save(t.cr);
    clipToPixels(t, shown);
    cairo_push_group(t.cr);
    paintContent(o, n, t, 1.0);
    cairo_pop_group_to_source(t.cr);
    cairo_paint_with_alpha(t.cr, a);
    cairo_restore(t.cr);
}

void Renderer::Impl::paintContent(DisplayObject& o, Node& n, const Target& t, double alpha) {
    if (auto* c = dynamic_cast<Clip*>(&o)) {
        const auto& cr = c->clipRect();
        if (!cr) {
            for (const auto& ch : c->children()) paint(*ch, t, alpha);
            return;
        }
        cairo_save(t.cr);
        // A clip edge between pixels is applied to the children together, as a snapshot
        // of them would be, rather than to each shape (overlaps would show through).
        bool aligned = pixelAligned(n.device, *cr);
        if (!aligned) {
            clipToPixels(t, roundOut(extent(n, t)));
            cairo_push_group(t.cr);
        } else {
            setMatrix(t, n.device);
            cairo_new_path(t.cr);
            cairo_rectangle(t.cr, cr->x, cr->y, cr->w, cr->h);
            cairo_clip(t.cr);
        }
        for (const auto& ch : c->children()) paint(*ch, t, alpha);
        if (!aligned) {
            cairo_pop_group_to_source(t.cr);
            setMatrix(t, n.device);
            cairo_new_path(t.cr);
            cairo_rectangle(t.cr, cr->x, cr->y, cr->w, cr->h);
            cairo_fill(t.cr);
        }
        cairo_restore(t.cr);
    } else if (dynamic_cast<Graphic*>(&o)) {
        for (size_t i = 0; i < n.shapes.size(); ++i) paintShape(n, i, n.shapes[i], t, alpha);
    } else if (dynamic_cast<TextField*>(&o)) {
        // Faded text comes here as a group (see fadesAsGroup), so alpha is 1.
        if (!n.field) return;
        if (outlined(n.style)) {
            Rect area = roundOut(n.device.mapRect(n.field->ink));
            std::string key = outlinedKey(n.text, n.style, n.box, n.device);
            cairo_surface_t* img = nullptr;
            if (const SurfacePtr* hit = rasters.find(key)) {
                img = hit->get();
            } else if (!snapshottingAhead && n.sliding == 0 && n.zooming == 0 && !area.empty()) {
                // Not while it moves: each step would be another raster.
                ++stats.rastersBuilt;
                img = rasters.put(key, renderOutlined(*n.field, n.style, n.device, area));
            }
            if (img && cairo_image_surface_get_width(img) == int(area.w) &&
                cairo_image_surface_get_height(img) == int(area.h)) {
                blit(t, img, area, alpha);
                return;
            }
        }
        setMatrix(t, n.device);
        text.drawField(t.cr, *n.field, n.style);
    }
}

void Renderer::Impl::paintShape(Node& n, size_t i, const Shape& s, const Target& t, double alpha) {
    if (!touchesAny(n.device.mapRect(n.shapeInk[i]).inflated(1), *t.cull)) return;
    switch (s.kind) {
        case Shape::Kind::Glyph:
        case Shape::Kind::Picture:
            paintRaster(n.device, s, t, alpha);
            break;
        default:
            if (s.blur > 0) {
                paintBlurred(n, i, s, t, alpha);
            } else {
                setMatrix(t, n.device);
                drawVectorShape(t.cr, s, alpha);
            }
            break;
    }
}

// Glyphs and pictures are rasterised at the pixel size they cover and kept.
void Renderer::Impl::paintRaster(const Matrix& m, const Shape& s, const Target& t, double alpha) {
    double a = alpha * std::clamp(s.opacity, 0.0, 1.0);
    if (s.box.empty() || a <= 0) return;
    auto [pw, ph] = rasterSize(m, s);
    bool glyph = s.kind == Shape::Kind::Glyph;
    std::string key = rasterKey(s, pw, ph);
    cairo_surface_t* img;
    if (const SurfacePtr* hit = rasters.find(key)) {
        img = hit->get();
    } else {
        ++stats.rastersBuilt;
        img = rasters.put(key, glyph ? text.renderGlyph(s.glyph, pw, ph, glyphInk(s)) : pictures.take(s.file, pw, ph));
    }
    if (!img) return;
    setMatrix(t, m);
    cairo_translate(t.cr, s.box.x, s.box.y);
    cairo_scale(t.cr, s.box.w / pw, s.box.h / ph);
    cairo_set_source_surface(t.cr, img, 0, 0);
    cairo_paint_with_alpha(t.cr, a);
}

// A soft shape is blurred once in stage pixels and kept. One of a single flat colour (the
// shadows and light pools) blurs its coverage alone, a quarter of the work and memory,
// and is painted through it in its colour.
void Renderer::Impl::paintBlurred(Node& n, size_t i, const Shape& s, const Target& t, double alpha) {
    const Matrix m = softPlace(n.device);
    Rect area;
    // Zooming, each step is a scale of its own: only what shows is blurred.
    std::string key = blurKey(m, s, n.shapeHashes[i], n.shapeInk[i], t.limit, &area, n.zooming > 0);
    if (key.empty()) return;
    cairo_surface_t* img;
    SurfacePtr once;
    if (const SurfacePtr* hit = blurs.find(key)) {
        img = hit->get();
    } else if (snapshottingAhead && blurs.bytes() >= kBlurAhead) {
        // The snapshot keeps what it needs of it.
        once = blurShape(m, s, area);
        img = once.get();
    } else {
        ++stats.rastersBuilt;
        img = blurs.put(key, blurShape(m, s, area));
    }
    if (!img) return;
    std::optional<stage::Color> flat = flatColor(s);
    if (!flat) {
        blit(t, img, area, alpha);
        return;
    }
    const stage::Color& c = *flat;
    cairo_identity_matrix(t.cr);
    cairo_set_source_rgba(t.cr, c.r, c.g, c.b, c.a * std::clamp(s.opacity, 0.0, 1.0) * alpha);
    cairo_mask_surface(t.cr, img, area.x - t.ox, area.y - t.oy);
}

// The object drawn alone with its filters applied, kept while its content and scale hold.
void Renderer::Impl::paintFiltered(DisplayObject& o, Node& n, const Target& t, double alpha) {
    const auto& filters = o.filters();
    Rect shown = roundOut(extent(n, t));
    Rect area = shown.inflated(filtersReach(filters));
    LayerKey key = layerKey(n.device, mix(n.contentStamp, filtersStamp(filters)), area);
    Layer& layer = n.glow;
    if (!layer.surface || !(layer.key == key)) {
        // A glowing title of a screen just built was made ahead from its symbol.
        SurfacePtr img;
        auto* field = dynamic_cast<TextField*>(&o);
        if (field && !n.cut && glows.size() > 0)
            img = glows.take(glowKey(n.text, n.style, n.box, n.device, filtersStamp(filters), area));
        if (!img) {
            ++stats.rastersBuilt;
            img = rasterize(o, n, area);
            if (!img) return;
            for (const auto& f : filters) applyGlow(img.get(), f);
        }
        keepLayer(n, layer, std::move(img), key);
    }
    layer.used = frame;
    cairo_save(t.cr);
    clipToPixels(t, shown);
    blit(t, layer.surface.get(), area, alpha);
    cairo_restore(t.cr);
}

namespace {

// Where a graphic of `shapes` at `m` lies, in whole stage pixels: as measure() has it.
Rect graphicArea(const std::vector<Shape>& shapes, const Matrix& m) {
    Rect ink;
    for (const auto& s : shapes) ink = ink.united(shapeInk(s));
    return ink.empty() ? Rect{} : roundOut(m.mapRect(ink).inflated(1));
}

}  // namespace

SurfacePtr Renderer::Impl::drawGraphic(const std::vector<Shape>& shapes, const Matrix& m, Rect* area) {
    *area = graphicArea(shapes, m);
    if (area->empty() || area->w * area->h > kMaxWholeSnapshot) return nullptr;
    Node g;
    g.shapes = shapes;
    for (const auto& sh : shapes) {
        g.shapeInk.push_back(shapeInk(sh));
        g.shapeHashes.push_back(sh.blur > 0 ? shapeHash(sh) : 0);
    }
    g.device = m;
    SurfacePtr img = makeSurface(static_cast<int>(area->w), static_cast<int>(area->h));
    if (!img) return img;
    cairo_t* lc = cairo_create(img.get());
    std::vector<Rect> cull{*area};
    Target t{lc, static_cast<int>(area->x), static_cast<int>(area->y), &cull, true, kStageRect.united(*area), true};
    for (size_t i = 0; i < shapes.size(); ++i) paintShape(g, i, shapes[i], t, 1.0);
    cairo_destroy(lc);
    cairo_surface_flush(img.get());
    return img;
}

bool Renderer::Impl::paintKeptGraphic(Node& n, const Target& t, double alpha) {
    Rect area = roundOut(n.whole);
    const SurfacePtr* hit = graphics.find(graphicKey(n.graphicHash, n.device, area));
    if (!hit || !*hit) return false;
    cairo_save(t.cr);
    clipToPixels(t, roundOut(extent(n, t)));
    blit(t, hit->get(), area, alpha);
    cairo_restore(t.cr);
    ++stats.copiedAhead;
    return true;
}

SurfacePtr Renderer::Impl::rasterize(DisplayObject& o, Node& n, const Rect& area) {
    SurfacePtr img = makeSurface(static_cast<int>(area.w), static_cast<int>(area.h));
    if (!img) return img;
    cairo_t* lc = cairo_create(img.get());
    std::vector<Rect> cull{area};
    // Its parts by all they cover where it is cut, by the stage edge or by a clip around it
    // (an icon waiting outside the tray's window): the raster holds all of it, and what
    // shows of it is cut when it is copied.
    Target t{lc, static_cast<int>(area.x), static_cast<int>(area.y), &cull, true, kStageRect.united(area)};
    t.whole = n.cut || !within(area, kStageRect);
    paintContent(o, n, t, 1.0);
    cairo_destroy(lc);
    return img;
}

// Made for this very place, or (made on the move) for this place and a pixel more round.
bool Renderer::Impl::snapshotValid(const Node& n) const {
    if (!n.snapshot.surface || (n.snapshot.inexact && n.sliding == 0 && n.zooming == 0)) return false;
    for (bool toSlide : {false, true}) {
        Rect area = snapshotArea(n, toSlide);
        if (n.snapshot.key == layerKey(n.device, n.contentStamp, area) ||
            n.snapshot.key == layerKey(n.device, n.contentStamp, area.inflated(1)))
            return true;
    }
    return false;
}

bool Renderer::Impl::keptWhole(const Node& n) const {
    Rect w = roundOut(n.whole);
    return w.w * w.h <= kMaxWholeSnapshot && w.w <= kMaxRasterSide && w.h <= kMaxRasterSide;
}

Rect Renderer::Impl::snapshotArea(const Node& n, bool toSlide) const {
    return toSlide && n.cut && keptWhole(n) ? roundOut(n.whole) : roundOut(n.bounds);
}

// The object as it was drawn last time, copied: valid while its content and scale hold.
void Renderer::Impl::paintSnapshot(DisplayObject& o, Node& n, const Target& t, double alpha) {
    Rect shown = roundOut(extent(n, t));
    Layer& layer = n.snapshot;
    if (!snapshotValid(n)) {
        ++stats.snapshotsBuilt;
        if (!makeSnapshot(o, n, n.sliding > 0)) return;
    }
    layer.used = frame;
    if (layer.inexact) {
        n.approx = true;  // drawn exactly once it rests
        settling = true;
    }
    if (layer.at.w == shown.w && layer.at.h == shown.h) {
        blit(t, layer.surface.get(), shown, alpha, layer.opaque);
        return;
    }
    // Made at its sub-pixel place, maybe whole pixels away (made ahead where it waited).
    Rect at = shiftedTo(layer, n.device);
    cairo_save(t.cr);
    clipToPixels(t, shown);
    blit(t, layer.surface.get(), at, alpha, layer.opaque);
    cairo_restore(t.cr);
}

bool Renderer::Impl::makeSnapshot(DisplayObject& o, Node& n, bool toSlide) {
    // One made to slide has a pixel more all round, so that copied half a pixel off its
    // place later it still covers every pixel the object touches.
    Rect area = snapshotArea(n, toSlide);
    if (toSlide) area = area.inflated(1);
    snapshotPixelsLeft -= area.w * area.h;
    composing = toSlide && n.sliding > 0 && !snapshottingAhead;
    composedShifted = false;
    SurfacePtr img = rasterize(o, n, area);
    bool inexact = composedShifted;
    composing = composedShifted = false;
    if (!img) return false;
    keepSnapshot(n, std::move(img), area);
    n.snapshot.inexact = inexact;
    return true;
}

void Renderer::Impl::keepSnapshot(Node& n, SurfacePtr img, const Rect& area) {
    cairo_surface_flush(img.get());
    bool opaque = everyPixelOpaque(img.get());
    keepLayer(n, n.snapshot, std::move(img), layerKey(n.device, n.contentStamp, area));
    n.snapshot.opaque = opaque;
    n.snapshot.tx = n.device.tx;
    n.snapshot.ty = n.device.ty;
    n.snapshot.at = area;
    n.snapshotDrift = 0;
}

// The snapshot made at another sub-pixel place, moved by whole pixels, if it still holds
// all that shows of the object now.
bool Renderer::Impl::shiftedSnapshotFits(const Node& n, const Rect& need) const {
    const Layer& l = n.snapshot;
    if (!l.surface || l.key.stamp != n.contentStamp || l.key.a != n.device.a || l.key.b != n.device.b ||
        l.key.c != n.device.c || l.key.d != n.device.d)
        return false;
    Rect at = shiftedTo(l, n.device);
    return within(need, at);
}

void Renderer::Impl::paintShifted(Node& n, const Target& t, double alpha) {
    Layer& l = n.snapshot;
    Rect at = shiftedTo(l, n.device);
    l.used = frame;
    n.approx = true;
    settling = true;
    // Kept inside its exact area, so that the next frame clears all of it.
    cairo_save(t.cr);
    clipToPixels(t, roundOut(extent(n, t)));
    blit(t, l.surface.get(), at, alpha, l.opaque);
    cairo_restore(t.cr);
}

// ---- zooming ----



// What measure() left of the object and its parts, to be put back after measuring it
// elsewhere; the first is the object's own.
std::vector<Placed> Renderer::Impl::keepPlaced(DisplayObject& o) {
    std::vector<Placed> kept;
    auto keep = [&](auto& self, DisplayObject& d) -> void {
        Node& dn = node(d);
        kept.push_back({&dn, dn.device, dn.bounds, dn.whole, dn.cut});
        if (auto* c = dynamic_cast<Clip*>(&d))
            for (const auto& ch : c->children()) self(self, *ch);
    };
    keep(keep, o);
    return kept;
}

void Renderer::Impl::putBack(const std::vector<Placed>& kept) {
    for (const auto& k : kept) {
        k.node->device = k.device;
        k.node->bounds = k.bounds;
        k.node->whole = k.whole;
        k.node->cut = k.cut;
    }
}

void Renderer::Impl::drawAt(DisplayObject& o, cairo_t* cr, const Matrix& place, const Rect& area) {
    std::vector<Placed> kept = keepPlaced(o);
    probing = true;
    measure(o, place * o.matrix().inverted(), area);
    probing = false;
    std::vector<Rect> cull{area};
    Target t{cr, 0, 0, &cull, true, area, true};
    cairo_save(cr);
    clipToPixels(t, area);
    // Soft shapes at this scale are of no use to the frames drawn exactly.
    bool was = snapshottingAhead;
    snapshottingAhead = true;
    paintContent(o, *kept.front().node, t, 1.0);
    snapshottingAhead = was;
    cairo_restore(cr);
    putBack(kept);
}

bool Renderer::Impl::patch(DisplayObject& o, Node& n, Layer& l, const Matrix& place) {
    if (!l.surface || l.made < n.changesFrom) return false;
    Rect all{0, 0, double(cairo_image_surface_get_width(l.surface.get())),
             double(cairo_image_surface_get_height(l.surface.get()))};
    std::vector<Rect> parts;
    for (const auto& [f, r] : n.changes) {
        if (f <= l.made) continue;
        Rect px = roundOut(place.mapRect(r)).inflated(1).intersected(all);
        if (px.empty()) continue;
        // Overlapping parts are drawn once.
        for (auto it = parts.begin(); it != parts.end();)
            if (it->overlaps(px)) {
                px = px.united(*it);
                it = parts.erase(it);
            } else {
                ++it;
            }
        parts.push_back(px);
    }
    double area = 0;
    for (const auto& px : parts) area += px.w * px.h;
    // Past a good part of it, making it anew costs about the same.
    if (area > all.w * all.h / 3) return false;
    cairo_t* cr = nullptr;
    for (const auto& px : parts) {
        if (!cr) cr = cairo_create(l.surface.get());
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, px.x, px.y, px.w, px.h);
        cairo_fill(cr);
        cairo_restore(cr);
        drawAt(o, cr, place, px);
    }
    if (cr) {
        cairo_destroy(cr);
        cairo_surface_flush(l.surface.get());
    }
    l.made = frame;
    return true;
}

bool Renderer::Impl::takeSettled(DisplayObject& o, Node& n) {
    Layer& s = n.settle;
    if (!s.surface || n.settleTiles < n.settleTileCount || !samePlace(n.settleMade, n.device))
        return false;
    Rect area = roundOut(n.bounds);
    if (!area.empty() && within(area.inflated(1), n.settleArea)) area = area.inflated(1);
    bool ok = within(area, n.settleArea) && !area.empty() &&
              patch(o, n, s, Matrix{1, 0, 0, 1, -n.settleArea.x, -n.settleArea.y} * n.settleMade);
    if (ok) {
        SurfacePtr img = makeSurface(int(area.w), int(area.h));
        if (!img) return false;
        cairo_t* cr = cairo_create(img.get());
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, s.surface.get(), n.settleArea.x - area.x, n.settleArea.y - area.y);
        cairo_paint(cr);
        cairo_destroy(cr);
        keepSnapshot(n, std::move(img), area);
        n.approx = false;  // shown exactly where it stopped, in the frame it stopped in
    }
    pool->bytes -= s.bytes;
    s.bytes = 0;
    s.surface.reset();
    return ok;
}

bool Renderer::Impl::refreshSnapshot(DisplayObject& o, Node& n) {
    Layer& l = n.snapshot;
    // Only a picture that zooms: elsewhere its parts' own snapshots serve a changing clip.
    if (!n.zoomed || !l.surface || l.key.stamp == n.contentStamp || !dynamic_cast<Clip*>(&o)) return false;
    uint64_t was = l.key.stamp;
    l.key.stamp = n.contentStamp;
    if (!snapshotValid(n) ||
        !patch(o, n, l, Matrix{l.key.a, l.key.b, l.key.c, l.key.d, l.tx - l.at.x, l.ty - l.at.y})) {
        l.key.stamp = was;
        return false;
    }
    if (l.opaque) l.opaque = everyPixelOpaque(l.surface.get());
    n.snapshotDrift = 0;
    return true;
}

template <class TimeLeft>
void Renderer::Impl::drawTiles(DisplayObject& o, Layer& l, const Matrix& place, int cols, int count, int* done,
                               const TimeLeft& timeLeft) {
    int w = cairo_image_surface_get_width(l.surface.get()), h = cairo_image_surface_get_height(l.surface.get());
    cairo_t* cr = cairo_create(l.surface.get());
    while (*done < count && timeLeft()) {
        int tx = *done % cols, ty = *done / cols;
        Rect tile{double(tx * kMotionTile), double(ty * kMotionTile), double(std::min(kMotionTile, w - tx * kMotionTile)),
                  double(std::min(kMotionTile, h - ty * kMotionTile))};
        drawAt(o, cr, place, tile);
        ++*done;
    }
    cairo_destroy(cr);
    cairo_surface_flush(l.surface.get());
    l.used = frame;
}

// The kept whole raster under, the last snapshot (exact where it reaches) over it, both
// taken to where the object is now with bilinear filtering. The first draw once it stops
// repaints it exactly.
bool Renderer::Impl::paintMoving(Node& n, const Target& t, double alpha) {
    Layer& m = n.motion;
    Layer& s = n.snapshot;
    bool useMotion = m.surface && n.motionDrift <= kMotionDrift && n.motionTiles >= n.motionTileCount;
    bool useSnapshot = s.surface && n.snapshotDrift <= kMotionDrift;
    if (!useMotion && !useSnapshot) return false;
    auto source = [&](cairo_surface_t* img, const Matrix& toRaster) {
        setMatrix(t, n.device * toRaster.inverted());
        cairo_set_source_surface(t.cr, img, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(t.cr), CAIRO_FILTER_BILINEAR);
    };
    cairo_save(t.cr);
    clipToPixels(t, roundOut(extent(n, t)));
    bool both = useMotion && useSnapshot;
    if (both) cairo_push_group(t.cr);
    if (useMotion) {
        source(m.surface.get(), n.motionMap);
        cairo_paint_with_alpha(t.cr, both ? 1.0 : alpha);
        m.used = frame;
    }
    if (useSnapshot) {
        Matrix made{s.key.a, s.key.b, s.key.c, s.key.d, s.tx - s.at.x, s.ty - s.at.y};
        source(s.surface.get(), made);
        // It replaces the coarse one where it reaches, rather than doubling its edges.
        if (both) cairo_set_operator(t.cr, CAIRO_OPERATOR_SOURCE);
        cairo_new_path(t.cr);
        cairo_rectangle(t.cr, 0, 0, s.at.w, s.at.h);
        if (both)
            cairo_fill(t.cr);
        else
            cairo_paint_with_alpha(t.cr, alpha);
        s.used = frame;
    }
    if (both) {
        cairo_pop_group_to_source(t.cr);
        cairo_identity_matrix(t.cr);
        cairo_paint_with_alpha(t.cr, alpha);
    }
    cairo_restore(t.cr);
    n.approx = true;
    settling = true;
    return true;
}

// A big picture at rest is drawn whole at a modest scale, a tile at a time, so that a zoom
// into it or out of it (when it reaches far past the stage) has all of it to show.
template <class TimeLeft>
bool Renderer::Impl::prepareMotion(DisplayObject& o, const TimeLeft& timeLeft) {
    if (!o.visible() || o.alpha() <= 0) return true;
    auto* c = dynamic_cast<Clip*>(&o);
    if (!c) return true;
    Node& n = node(o);
    if (!n.placed) return true;
    Rect whole = roundOut(n.whole);
    if (n.bounds.empty() || whole.w * whole.h < kMinMotionWhole) return true;
    // Only a picture that zooms (it did before), not the level or screen holding it.
    if (!n.zoomed) {
        bool done = true;
        for (const auto& ch : c->children()) done = prepareMotion(*ch, timeLeft) && done;
        return done;
    }
    if (!o.filters().empty() || !n.device.invertible()) return true;
    Rect local = n.device.inverted().mapRect(n.whole);
    if (n.zooming > 0) return prepareSettle(o, n, local, false, timeLeft);
    Layer& l = n.motion;
    // Its own space at the scale that fits the budget; finer than shown when all of it
    // shows, as it may be zoomed into.
    double shown = std::sqrt(std::abs(n.device.a * n.device.d - n.device.b * n.device.c));
    double k = std::min({n.cut ? shown : 2 * shown, std::sqrt(kMotionPixels / (local.w * local.h)),
                         kMaxRasterSide / local.w, kMaxRasterSide / local.h});
    Matrix map = Matrix{k, 0, 0, k, 0, 0} * Matrix{1, 0, 0, 1, -local.x, -local.y};
    int w = static_cast<int>(std::ceil(local.w * k)), h = static_cast<int>(std::ceil(local.h * k));
    int cols = (w + kMotionTile - 1) / kMotionTile, rows = (h + kMotionTile - 1) / kMotionTile;
    bool same = l.surface && cairo_image_surface_get_width(l.surface.get()) == w &&
                cairo_image_surface_get_height(l.surface.get()) == h && std::abs(n.motionMap.a - k) < 1e-9 &&
                std::abs(n.motionMap.tx - map.tx) < 1e-6 && std::abs(n.motionMap.ty - map.ty) < 1e-6;
    if (same) l.used = frame;  // still wanted: what is made ahead later does not push it out
    if (same && n.motionTiles >= n.motionTileCount && n.motionDrift > 0) {
        // Kept up to date with what changes inside it; made again when that is not known.
        same = patch(o, n, l, map);
        if (same) n.motionDrift = 0;
    }
    if (!same) {
        // Snapshots made ahead give way to it: a zoom without it is drawn afresh at every step.
        if (!roomFor(static_cast<size_t>(w) * h * 4, kLayerBudget)) return true;
        keepLayer(n, l, makeSurface(w, h), LayerKey{});
        n.motionMap = map;
        n.motionTiles = 0;
        n.motionTileCount = cols * rows;
        n.motionDrift = 0;
        if (!l.surface) return true;
    }
    drawTiles(o, l, map, cols, n.motionTileCount, &n.motionTiles, timeLeft);
    return n.motionTiles >= n.motionTileCount;
}

template <class TimeLeft>
bool Renderer::Impl::prepareSettle(DisplayObject& o, Node& n, const Rect& local, bool margin,
                                   const TimeLeft& timeLeft) {
    if (!n.settleAt || !n.settleAt->invertible()) return true;
    Layer& l = n.settle;
    if (!l.surface || !samePlace(n.settleMade, *n.settleAt)) {
        Rect area = roundOut(n.settleAt->mapRect(local));
        area = (margin ? area.inflated(1) : area).intersected(kStageRect);
        if (area.empty()) return true;
        size_t bytes = static_cast<size_t>(area.w * area.h * 4);
        if (!roomFor(bytes, kLayerBudget)) return true;
        keepLayer(n, l, makeSurface(int(area.w), int(area.h)), LayerKey{});
        if (!l.surface) return true;
        n.settleMade = *n.settleAt;
        n.settleArea = area;
        n.settleTiles = 0;
        int cols = (int(area.w) + kMotionTile - 1) / kMotionTile;
        n.settleTileCount = cols * ((int(area.h) + kMotionTile - 1) / kMotionTile);
    }
    drawTiles(o, l, Matrix{1, 0, 0, 1, -n.settleArea.x, -n.settleArea.y} * n.settleMade,
              (int(n.settleArea.w) + kMotionTile - 1) / kMotionTile, n.settleTileCount, &n.settleTiles, timeLeft);
    return n.settleTiles >= n.settleTileCount;
}

// Something sliding to a stop between pixels (a panel easing in) is copied from its old
// snapshot on the way; its exact look where it will stop is made ahead, so that the
// frame it stops in copies that instead of drawing it all again.
template <class TimeLeft>
bool Renderer::Impl::prepareSliding(DisplayObject& o, const TimeLeft& timeLeft) {
    if (!o.visible() || o.alpha() <= 0) return true;
    Node& n = node(o);
    if (!n.placed) return true;
    Rect area = roundOut(n.whole);
    bool slides = n.sliding >= kSlideFrames && n.zooming == 0 && n.settleAt && !area.empty() &&
                  o.filters().empty() && keptWhole(n) && worthSnapshot(o, area) && n.device.invertible();
    if (slides) return prepareSettle(o, n, n.device.inverted().mapRect(n.whole), true, timeLeft);
    bool done = true;
    if (auto* c = dynamic_cast<Clip*>(&o))
        for (const auto& ch : c->children()) done = prepareSliding(*ch, timeLeft) && done;
    return done;
}

template <class TimeLeft>
bool Renderer::Impl::prepareResting(DisplayObject& o, bool quiet, const TimeLeft& timeLeft) {
    if (!o.visible() || o.alpha() <= 0) return true;
    Node& n = node(o);
    // Off the stage: parked; zooming pictures keep rasters of their own; a glow is its own
    // raster already.
    if (!n.placed || n.bounds.empty() || n.zoomed || !o.filters().empty()) return true;
    Rect shown = roundOut(n.bounds);
    // One cut by the stage edge is made whole when small enough, to slide in from.
    Rect area = snapshotArea(n, true);
    // A quiet stage has stopped moving even where no frame since measured it so.
    bool still = quiet || (n.sliding == 0 && n.zooming == 0 && !n.approx);
    bool wanted = still && worthSnapshot(o, shown) &&
                  (n.wantSnapshot || (quiet && (!n.cut || keptWhole(n)) && area.w * area.h <= kMaxWholeSnapshot));
    if (wanted) {
        // One cut by the edge is wanted whole, not only the part that shows now.
        if (snapshotValid(n) && (!n.cut || within(area, n.snapshot.at))) {
            n.snapshot.used = frame;
            n.wantSnapshot = false;
            return true;
        }
        if (!timeLeft()) return false;
        if (!roomAhead(static_cast<size_t>((area.w + 2) * (area.h + 2) * 4))) return true;
        snapshottingAhead = true;
        makeSnapshot(o, n, true);  // with the margin that lets it be copied off its place
        snapshottingAhead = false;
        n.wantSnapshot = false;
        return true;
    }
    bool done = true;
    if (auto* c = dynamic_cast<Clip*>(&o))
        for (const auto& ch : c->children()) done = prepareResting(*ch, quiet, timeLeft) && done;
    return done;
}

template <class TimeLeft>
bool Renderer::Impl::prepareHidden(DisplayObject& o, const TimeLeft& timeLeft) {
    auto* c = dynamic_cast<Clip*>(&o);
    Node& n = node(o);
    if (!c || !n.placed || n.zoomed) return true;
    bool done = true;
    for (const auto& ch : c->children()) {
        if (ch->alpha() <= 0) continue;
        done = (ch->visible() ? prepareHidden(*ch, timeLeft) : snapshotHidden(*ch, n.device, timeLeft)) && done;
    }
    return done;
}

template <class TimeLeft>
bool Renderer::Impl::snapshotHidden(DisplayObject& o, const Matrix& parent, const TimeLeft& timeLeft) {
    if (!dynamic_cast<Clip*>(&o) || !o.filters().empty()) return true;
    if (!timeLeft()) return false;  // measuring it is work too: a room holds many hidden things
    Node& n = node(o);
    std::vector<Placed> kept = keepPlaced(o);
    probing = true;
    probeShown = &o;
    measure(o, parent, kStageRect);
    probeShown = nullptr;
    probing = false;
    Rect area = roundOut(n.whole).inflated(1);
    // Wherever it waits: code may move it onto the stage as it shows it.
    if (!area.empty() && keptWhole(n) && worthSnapshot(o, area)) {
        LayerKey key = layerKey(n.device, n.contentStamp, area);
        if (n.snapshot.surface && n.snapshot.key == key) {
            n.snapshot.used = frame;
        } else if (roomAhead(static_cast<size_t>(area.w * area.h * 4))) {
            // Its soft shapes are kept too: when a part of it changes, the rest is drawn.
            if (SurfacePtr img = rasterize(o, n, area)) keepSnapshot(n, std::move(img), area);
        }
    }
    putBack(kept);
    return true;
}

// ---- made ahead ----

std::unique_ptr<FieldLayout> Renderer::Impl::layoutField(const std::string& t, const stage::TextStyle& style,
                                                        const Rect& box) {
    if (!laidOut.empty()) {
        auto it = laidOut.find(layoutKey(t, style, box));
        if (it != laidOut.end()) {
            auto f = std::move(it->second);
            laidOut.erase(it);
            return f;
        }
    }
    ++stats.laidOut;
    return text.layoutField(t, style, box);
}

SurfacePtr Renderer::Impl::renderOutlined(const FieldLayout& f, const stage::TextStyle& style, const Matrix& m,
                                          const Rect& area) {
    SurfacePtr img = makeSurface(int(area.w), int(area.h));
    if (!img) return img;
    cairo_t* cr = cairo_create(img.get());
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - area.x, m.ty - area.y);
    cairo_set_matrix(cr, &cm);
    text.drawField(cr, f, style);
    cairo_destroy(cr);
    cairo_surface_flush(img.get());
    return img;
}

// Every clip on the stage, with the symbol it was built from.
void Renderer::Impl::readAhead(DisplayObject& o, const Matrix& parent, const stage::SymbolSource* symbols) {
    if (auto* f = dynamic_cast<TextField*>(&o)) {
        if (f->text().empty()) return;
        const Node& n = node(o);
        // Hidden ones too: code fills a list before showing it (the languages, in their
        // own scripts), and the frame that shows it should find them laid out.
        bool shownAsIs = n.haveContent && n.field && n.text == f->text() && sameStyle(n.style, f->style()) &&
                         n.box.x == f->box().x && n.box.y == f->box().y && n.box.w == f->box().w &&
                         n.box.h == f->box().h;
        if (!outlined(f->style())) {
            if (!shownAsIs) queueLayout(f->text(), f->style(), f->box());
            return;
        }
        // A screen just built shows its outlined titles from rasters made in the idle time
        // before its first frame; not one on the move, whose next place is not this one,
        // nor a hidden one, whose place is not known until it shows.
        Matrix m = parent * o.matrix();
        bool moving = n.placed && (n.sliding > 0 || n.zooming > 0);
        if (o.visible() && !moving && !rasters.find(outlinedKey(f->text(), f->style(), f->box(), m))) {
            AheadJob job;
            job.outlined = true;
            job.textValue = f->text();
            job.style = f->style();
            job.box = f->box();
            job.matrix = m;
            ahead.push_back(std::move(job));
        }
        return;
    }
    auto* c = dynamic_cast<Clip*>(&o);
    if (!c) return;
    Matrix m = parent * o.matrix();
    // Once per clip: one that moves or pulses would otherwise be read at every step.
    Node& n = node(o);
    if (c->symbol() && !n.readAhead) {
        n.readAhead = true;
        readSymbol(*c->symbol(), m, symbols, 0);
    }
    for (const auto& ch : c->children()) readAhead(*ch, m, symbols);
}

// What a symbol places on any of its frames, hidden or not, through the symbols it nests.
void Renderer::Impl::readSymbol(const stage::SymbolDef& def, const Matrix& m, const stage::SymbolSource* symbols,
                                int depth) {
    if (depth > 64) return;  // the asset check forbids cycles; this is only a backstop
    // What is made ahead depends on the scale a symbol is shown at, not on its place...
    uint64_t k = mix(0, &def);
    for (double v : {m.a, m.b, m.c, m.d}) k = mix(k, v);
    // and, for the graphics kept by content, its sub-pixel place.
    k = mix(mix(k, static_cast<uint64_t>(subPixel(m.tx))), static_cast<uint64_t>(subPixel(m.ty)));
    if (!walked.insert(k).second) return;
    for (const auto& p : def.placements) {
        Matrix pm = m * p.transform.matrix();
        switch (p.kind) {
            case stage::Placement::Kind::Instance:
                if (symbols)
                    if (const auto* d = symbols->findSymbol(p.symbol)) readSymbol(*d, pm, symbols, depth + 1);
                break;
            case stage::Placement::Kind::Graphic:
                for (const auto& s : p.shapes) queueShape(pm, s);
                if (graphicHash(p.shapes) && graphics.bytes() < kGraphicAhead) {
                    AheadJob job;
                    job.shapes = p.shapes;
                    job.matrix = pm;
                    ahead.push_back(std::move(job));
                }
                break;
            case stage::Placement::Kind::Text: {
                // Code puts other texts in fields, in every language: open their fonts.
                const auto& st = p.textStyle;
                if (warmedFonts.insert(st.font + (st.bold ? "\x1f" "b" : "\x1f") + (st.italic ? "i" : "")).second)
                    for (int i = 0; i < TextEngine::scriptCount(); ++i) {
                        AheadJob job;
                        job.style = st;
                        job.script = i;
                        ahead.push_back(std::move(job));
                    }
                if (!p.text.empty()) queueLayout(p.text, p.textStyle, p.textBox);
                if (!p.text.empty() && !p.filters.empty()) {
                    AheadJob job;
                    job.textValue = p.text;
                    job.style = p.textStyle;
                    job.box = p.textBox;
                    job.matrix = pm;
                    job.filters = p.filters;
                    ahead.push_back(std::move(job));
                }
                break;
            }
        }
    }
}

void Renderer::Impl::queueLayout(const std::string& text, const stage::TextStyle& style, const Rect& box) {
    // Only a memory guard: a game shows some hundreds of texts.
    if (laidOutKeys.size() >= kMaxLayoutKeys) laidOutKeys.clear();
    if (!laidOutKeys.insert(layoutKey(text, style, box)).second) return;
    AheadJob job;
    job.text = true;
    job.textValue = text;
    job.style = style;
    job.box = box;
    ahead.push_back(std::move(job));
}

void Renderer::Impl::keepLaidOut(std::string key, std::unique_ptr<FieldLayout> f) {
    if (!f) return;
    while (laidOut.size() >= kMaxLaidOut && !laidOutOrder.empty()) {
        laidOut.erase(laidOutOrder.front());
        laidOutOrder.pop_front();
    }
    if (laidOut.size() >= kMaxLaidOut) return;
    if (laidOutOrder.size() > 4 * kMaxLaidOut)
        std::erase_if(laidOutOrder, [&](const std::string& k) { return !laidOut.count(k); });
    laidOutOrder.push_back(key);
    laidOut[std::move(key)] = std::move(f);
}

void Renderer::Impl::queueShape(const Matrix& m, const Shape& s) {
    if (s.opacity <= 0) return;
    if (s.blur > 0 && s.kind != Shape::Kind::Glyph && s.kind != Shape::Kind::Picture) {
        AheadJob job;
        job.shape = s;
        job.matrix = m;
        job.soft = true;
        ahead.push_back(std::move(job));
        return;
    }
    if ((s.kind != Shape::Kind::Glyph && s.kind != Shape::Kind::Picture) || s.box.empty()) return;
    auto [pw, ph] = rasterSize(m, s);
    if (rasters.find(rasterKey(s, pw, ph))) return;
    if (s.kind == Shape::Kind::Picture) {
        pictures.request(s.file, pw, ph);
        return;
    }
    AheadJob job;
    job.shape = s;
    job.w = pw;
    job.h = ph;
    ahead.push_back(std::move(job));
}

void Renderer::Impl::makeAhead(AheadJob& job) {
    if (job.script >= 0) {
        text.warmFont(job.style, job.script);
        return;
    }
    if (job.soft) {
        if (blurs.bytes() >= kBlurAhead) return;
        Rect area;
        Matrix m = softPlace(job.matrix);
        std::string key = blurKey(m, job.shape, shapeHash(job.shape), shapeInk(job.shape), kStageRect, &area);
        if (!key.empty() && !blurs.find(key)) blurs.put(key, blurShape(m, job.shape, area));
        return;
    }
    if (!job.filters.empty()) {
        if (glows.bytes() >= kGlowBudget) return;
        auto f = text.layoutField(job.textValue, job.style, job.box);
        if (!f || f->ink.empty()) return;
        Rect area = glowArea(f->ink, job.matrix, filtersReach(job.filters));
        std::string key = glowKey(job.textValue, job.style, job.box, job.matrix, filtersStamp(job.filters), area);
        if (glows.find(key) || area.w * area.h > kMaxWholeSnapshot) return;
        SurfacePtr img = renderOutlined(*f, job.style, job.matrix, area);
        if (!img) return;
        for (const auto& g : job.filters) applyGlow(img.get(), g);
        glows.put(key, std::move(img));
        return;
    }
    if (!job.shapes.empty()) {
        if (graphics.bytes() >= kGraphicAhead) return;
        std::string key = graphicKey(graphicHash(job.shapes), job.matrix, graphicArea(job.shapes, job.matrix));
        Rect area;
        if (!graphics.find(key))
            if (SurfacePtr img = drawGraphic(job.shapes, job.matrix, &area)) graphics.put(key, std::move(img));
        return;
    }
    if (job.outlined) {
        std::string key = outlinedKey(job.textValue, job.style, job.box, job.matrix);
        if (rasters.find(key)) return;
        auto f = layoutField(job.textValue, job.style, job.box);
        if (!f) return;
        Rect area = roundOut(job.matrix.mapRect(f->ink));
        if (!area.empty()) rasters.put(key, renderOutlined(*f, job.style, job.matrix, area));
        // The draw that shows it lays it out no more.
        keepLaidOut(layoutKey(job.textValue, job.style, job.box), std::move(f));
        return;
    }
    if (job.text) {
        std::string key = layoutKey(job.textValue, job.style, job.box);
        if (!laidOut.count(key)) keepLaidOut(std::move(key), text.layoutField(job.textValue, job.style, job.box));
        return;
    }
    std::string key = rasterKey(job.shape, job.w, job.h);
    if (!rasters.find(key)) rasters.put(key, text.renderGlyph(job.shape.glyph, job.w, job.h, glyphInk(job.shape)));
}

// Something waiting off the stage (a panel above it, the pages of a strip beside it) is
// snapshotted whole ahead of time, its parts first so that each step is short; it then
// slides in from its snapshot. Only from what the last draw measured.
template <class TimeLeft>
bool Renderer::Impl::prepareParked(DisplayObject& o, const TimeLeft& timeLeft) {
    if (!o.visible() || o.alpha() <= 0) return true;
    Node& n = node(o);
    if (!n.placed) return true;
    Rect area = roundOut(n.whole);
    // Only next to the stage, ready to come in, and only into a part of the budget, so
    // that making ahead never pushes out what is shown.
    bool parked = n.bounds.empty() && !area.empty() && o.filters().empty() && n.stable >= kStableFrames &&
                  keptWhole(n) && worthSnapshot(o, area) && area.overlaps(kParkedNear);
    if (parked && snapshotValid(n)) {
        touch(o);  // still wanted, and its parts, should it change before it comes in
        return true;
    }
    bool done = true;
    if (auto* c = dynamic_cast<Clip*>(&o))
        for (const auto& ch : c->children()) done = prepareParked(*ch, timeLeft) && done;
    if (!parked) return done;
    if (!done || !timeLeft()) return false;
    if (!roomAhead(static_cast<size_t>((area.w + 2) * (area.h + 2) * 4))) return true;
    snapshottingAhead = true;
    makeSnapshot(o, n, true);  // it waits there to come in
    snapshottingAhead = false;
    return true;
}

// ---- the public face ----

Renderer::Renderer(std::string assetDir) {
#if defined(__GLIBC__)
    // Pixel buffers come and go by the megabyte; taken from the system directly, a freed
    // one goes back to it instead of staying in the heap, so the peak stays what is held.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    impl_ = std::make_unique<Impl>(std::move(assetDir));
}
Renderer::~Renderer() = default;

DrawStats Renderer::draw(stage::Stage& stage) {
    if (impl_->needFull || impl_->lastStage != &stage) return fullRepaint(stage);
    if (!stage.hasChanges() && !impl_->settling) {
        impl_->regions.clear();
        return {};
    }
    return impl_->run(stage, false);
}

DrawStats Renderer::fullRepaint(stage::Stage& stage) {
    impl_->lastStage = &stage;
    impl_->needFull = false;
    return impl_->run(stage, true);
}

bool Renderer::prepare(stage::Stage& stage, double budgetMs) {
    auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    Impl& im = *impl_;
    if (budgetMs <= 0) return false;  // a late frame has nothing to spare
    // What the stage holds is read again only after a frame was drawn.
    im.quietCalls = im.walkedFrame == im.frame && !stage.hasChanges() ? im.quietCalls + 1 : 0;
    if (im.walkedFrame != im.frame) {
        im.walkedFrame = im.frame;
        if (Clip* root = stage.root()) im.readAhead(*root, Matrix{}, stage.symbols());
    }
    auto keepPictures = [&] {
        for (auto& made : im.pictures.collect()) {
            Shape s;
            s.kind = Shape::Kind::Picture;
            s.file = made.file;
            im.rasters.put(rasterKey(s, made.w, made.h), std::move(made.surface));
        }
    };
    keepPictures();
    while (!im.ahead.empty() && spent() < budgetMs) {
        Impl::AheadJob job = std::move(im.ahead.front());
        im.ahead.pop_front();
        im.makeAhead(job);
    }
    if (!im.ahead.empty()) return false;
    // What follows works from what the last draw measured: only while that is what shows.
    bool parked = true;
    Clip* root = stage.root();
    if (root && !stage.hasChanges() && !im.needFull && im.lastStage == &stage) {
        auto timeLeft = [&] { return spent() < budgetMs; };
        bool quiet = im.quietCalls >= kQuietCalls;
        parked = im.prepareParked(*root, timeLeft);
        parked = im.prepareMotion(*root, timeLeft) && parked;
        parked = im.prepareSliding(*root, timeLeft) && parked;
        // Hidden ones once the stage is quiet, once per drawn frame: each is measured to know.
        if (quiet && im.hiddenFrame != im.frame) {
            bool hidden = im.prepareHidden(*root, timeLeft);
            if (hidden) im.hiddenFrame = im.frame;
            parked = hidden && parked;
        }
        parked = im.prepareResting(*root, quiet, timeLeft) && parked;
    }
    bool done = im.pictures.waitIdle(budgetMs - spent()) && parked;
    keepPictures();
    return done;
}

void Renderer::readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols) {
    impl_->readSymbol(root, Matrix{}, symbols, 0);
}

void Renderer::setBackground(stage::Color c) {
    if (c == impl_->background) return;
    impl_->background = c;
    impl_->needFull = true;
}

cairo_surface_t* Renderer::surface() const { return impl_->surface.get(); }
int Renderer::width() const { return kWidth; }
int Renderer::height() const { return kHeight; }
const unsigned char* Renderer::pixels() const { return cairo_image_surface_get_data(impl_->surface.get()); }
int Renderer::stride() const { return cairo_image_surface_get_stride(impl_->surface.get()); }
const std::vector<Rect>& Renderer::lastDamage() const { return impl_->regions; }

bool Renderer::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(impl_->surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::string Renderer::checkFonts() { return TextEngine().checkFonts(); }

}  // namespace render
