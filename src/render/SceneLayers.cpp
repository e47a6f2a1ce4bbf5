// A clip drawn as layers: its still runs as one leaf each while its scale moves, or while
// it rests zoomed in (see drawAsLayer).

#include <cmath>
#include <optional>

#include "render/Layers.hpp"
#include "render/SceneParts.hpp"

namespace render {

using stage::DisplayObject;
using stage::Matrix;
using stage::Rect;

namespace {

const Rect kStage{0, 0, stage::Stage::kWidth, stage::Stage::kHeight};
// A clip scaling with at least this many leaves is drawn as one layer while it moves.
constexpr int kLayerLeaves = 4;
// ... and rests as one when its leaves' rasters would hold this many times its pixels.
constexpr double kRestAsLayer = 3;
// A clip whose scale moved while it showed over this part of the stage is a camera's picture:
// its layer is made ahead for the next zoom.
constexpr double kCameraPart = 0.5;

// What the stage shows, seen through `to` (where a view at rest would be at another scale).
Rect viewAt(const Matrix& to) { return roundOut(to.mapRect(kStage)).inflated(1); }

bool sameLinear(const Matrix& p, const Matrix& q) { return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d; }

// Where `last` (a layer's raster, of what the clip held before) differs from `now` at `m`,
// inside `shows`; empty when it is no layer.
Rect changedOver(const RasterPtr& last, const Content& now, const Matrix& m, const Rect& shows) {
    if (!last || !last->surface || !last->content || last->content->kind != Content::Kind::Filtered) return {};
    return roundOut(changedArea(*last->content, now, m).inflated(1)).intersected(shows);
}

}  // namespace

// A clip's items from `first` on, drawn as layers when its scale moves or moved (see
// drawAsLayer); `local`: its own matrix, `m`: to the stage.
void Scene::asLayer(DisplayObject& o, Node& n, const Matrix& local, const Matrix& m, int depth, size_t first,
                    std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>& info) {
    const bool scaling = n.hasLocal && !sameLinear(n.lastLocal, local);
    if ((scaling || n.layered || n.restsAsLayer || n.zooms) && buildMode_ != Mode::Exact) {
        // Where a zoom out will end: the picture laid there too, from the rasters it had
        // when it rested there, so that the way out is covered.
        std::optional<Matrix> ends;
        stage::Transform t;
        if (scaling && !n.scaling && stage_ && stage_->tweens().restingPlace(o, &t))
            ends = m * local.inverted() * t.matrix();
        drawAsLayer(n, m, depth, scaling && !n.scaling ? &n.lastAt : nullptr, ends ? &*ends : nullptr, scaling, first,
                    out, info);
    } else {
        n.layered = false;
    }
    n.scaling = scaling;
    n.lastLocal = local;
    n.lastAt = m;
    n.hasLocal = true;
}


// The items from `first` on (a clip's, at `m`) replaced by leaves drawn from layers of
// them, when one covers what shows: one made now at `rested` (where the clip was before
// its scale began to move) when there is none. At rest the leaves come back once all of
// their exact rasters exist; they are asked for meanwhile.
void Scene::drawAsLayer(Node& n, const Matrix& m, int depth, const Matrix* rested, const Matrix* ends, bool scaling,
                        size_t first, std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>& info) {
    // What animates inside stays out of the layers, laid as it is now: each run of what
    // does not, cut where every group and clip begun in it is ended, is a layer of its own
    // when it holds enough leaves.
    std::vector<std::pair<size_t, size_t>> runs;
    {
        size_t start = first, end = first;
        int open = 0, count = 0, leaves = 0;
        bool in = true;  // inside a run that nothing animating has broken yet
        auto close = [&] {
            if (end > start && leaves >= kLayerLeaves) runs.emplace_back(start, end);
        };
        for (size_t i = first; i < out.size(); ++i) {
            const Item& it = out[i];
            if (it.liveFrom > depth) {
                if (in) close();
                in = false;
            } else if (!in && open == 0) {
                in = true;
                start = end = i;
                count = leaves = 0;
            }
            if (it.op == Item::Op::PushGroup || it.op == Item::Op::PushClip) ++open;
            if (it.op == Item::Op::PopGroup || it.op == Item::Op::PopClip) --open;
            if (!in) continue;
            if (it.op == Item::Op::Leaf) ++count;
            if (open == 0) {
                end = i + 1;
                leaves = count;
            }
        }
        if (in) close();
    }
    if (runs.empty()) {
        n.layered = n.restsAsLayer = false;
        n.runs.clear();
        return;
    }
    n.runs.resize(runs.size());
    bool layered = false, restsAsLayer = false;
    if (rested && m.scale() > rested->scale()) {
        n.overview = *rested;
        n.hasOverview = true;
        // A zoom in begun zoomed in already is not where the way out goes.
        if (!n.hasHome || !n.restsAsLayer || rested->scale() <= n.home.scale() * (1 + 1e-6)) {
            n.home = *rested;
            n.hasHome = true;
        }
    }
    if (ends) n.endsAt = *ends;
    n.hasEnds = scaling && (n.hasEnds || ends);
    // What the leaves made for a layer hold at once: no more than what the workers made may
    // wait uncollected.
    LayerWork work{maker_.get(), rasters_.uncollectedShare()};
    // From the last, so that what is replaced leaves the places of the earlier ones as
    // they are.
    for (size_t k = runs.size(); k-- > 0;) {
        Node::Run& run = n.runs[k];
        const size_t from = runs[k].first, end = runs[k].second;
        ContentPtr c = layerOf(run.layer, out.data() + from, end - from, m.inverted());
        ContentPtr before = run.layer;
        if (run.layer && run.layer->hash == c->hash)
            c = run.layer;
        else
            run.layer = c;
        Rect shows = deviceArea(*c, m).intersected(kStage);
        // A camera's picture, not a button's pulse: it fills most of the stage.
        if (scaling && shows.w * shows.h >= kCameraPart * kStage.w * kStage.h) n.zooms = true;
        // What comes after a part that animates is often a few props spread over the
        // picture: one raster of them all would lay more pixels than they do.
        if (k > 0) {
            double parts = 0;
            for (size_t i = from; i < end; ++i)
                if (out[i].op == Item::Op::Leaf) {
                    Rect a = deviceArea(*out[i].content, out[i].m).intersected(kStage);
                    parts += a.w * a.h;
                }
            if (parts < shows.w * shows.h) {
                run.last = run.ends = nullptr;
                continue;
            }
        }
        if (rested && ends && ends->scale() < rested->scale()) {
            Rect there = deviceArea(*c, *ends).intersected(kStage);
            run.ends = rasters_.nearest(*c, *ends, there);
            if (!run.ends) {
                // What changed since the last layer there (made ahead), laid again over it;
                // or since the one made ahead while it rested: a part taken or changed just
                // before the way out.
                if (before && before != c)
                    run.ends = patchLayer(rasters_, c, rasters_.nearest(*before, *ends, there), *ends, limit_,
                                          work);
                if (!run.ends && run.ahead)
                    run.ends = patchLayer(rasters_, c, rasters_.find(run.ahead), *ends, limit_, work);
                if (!run.ends) run.ends = makeLayer(rasters_, c, *ends, limit_, kStage, work);
                ++stats_.layersMade;
            }
        }
        // Kept through the zoom, though not laid until its last frames: the budget would let
        // it go first, as the least recently shown.
        if (!scaling) run.ends = nullptr;
        rasters_.touch(run.ends, frame_);
        RasterPtr r = rasters_.nearest(*c, m, shows);
        if (!r && (rested || scaling)) {
            // Only what the stage shows of it: a zoom in never shows more. When what it holds
            // changed on the way, laid once, not part by part each frame: where it is now
            // on the way in, where the way out ends.
            const bool out = m.scale() < n.lastAt.scale();
            const Matrix& at = rested ? *rested : out && n.hasEnds ? n.endsAt : m;
            // Where it rested, the last layer with what changed laid again, if it lies there;
            // where the way out ends, the one made there for what it held a moment ago.
            const bool toEnds = !rested && &at == &n.endsAt;
            RasterPtr laid = patchLayer(rasters_, c, rested ? run.last : toEnds ? run.ends : nullptr, at, limit_, work);
            if (!laid) laid = makeLayer(rasters_, c, at, limit_, kStage, work);
            if (toEnds && laid) run.ends = laid;
            ++stats_.layersMade;
            r = rasters_.nearest(*c, m, shows);
            if (!r && !rested && &at != &m) r = makeLayer(rasters_, c, m, limit_, kStage, work);
        }
        bool exact = false;
        Rect over;  // stage pixels where a layer laid over the one standing in shows
        if (!scaling) {
            // Zoomed in, the leaves' own rasters would hold many times the pixels of the
            // stage: it rests as one raster of it all, made exactly by a worker. Until that
            // comes (the view just came to rest, or something in it changed) one laid now
            // from what there is stands in, so that no part is asked for at this scale.
            Placing whole = place(*c, m, limit_);
            std::vector<std::pair<size_t, Placing>> want;
            double leafBytes = 0;
            const Matrix toOverview = n.hasOverview ? n.overview * m.inverted() : Matrix{};
            const bool zoomedIn = n.hasOverview && m.scale() > n.overview.scale() * (1 + 1e-6);
            std::vector<std::pair<size_t, Placing>> under;  // cut to the view there, not made
            for (size_t i = from; i < end; ++i) {
                const Item& it = out[i];
                if (it.op != Item::Op::Leaf || deviceArea(*it.content, it.m).intersected(kStage).empty()) continue;
                Placing p = place(*it.content, it.m, limit_);
                leafBytes += p.area.w * p.area.h * 4;
                if (!rasters_.find(p.key)) want.emplace_back(i, p);
                // What it was made of at the overview stays: a change in the view, or the
                // way out, is laid from those rather than drawn afresh. Only those: the
                // scales a zoom passed through go as the budget wants.
                // Nor is what a change at rest was laid from, cut to the view, where that is all
                // there is of it.
                if (n.hasOverview) {
                    const Matrix at = toOverview * it.m;
                    RasterPtr made = rasters_.find(place(*it.content, at, limit_).key);
                    if (!made && zoomedIn) {
                        Placing cut = layerCut(*it.content, at, limit_, viewAt(toOverview));
                        made = rasters_.find(cut.key);
                        if (!made) under.emplace_back(i, cut);
                    }
                    rasters_.touch(made, frame_);
                }
            }
            bool rests = leafBytes > kRestAsLayer * whole.area.w * whole.area.h * 4;
            restsAsLayer = restsAsLayer || rests;
            // A change at rest is laid at the overview's scale, over the view: what lies there
            // is made ahead for the first change to find, once the workers have nothing else
            // (what they take they finish, and what shows would wait for it), and while the
            // budget has room for it beside what is kept: it must not push out what another
            // view, or the way out, is laid from.
            size_t underBytes = 0;
            for (const auto& u : under) underBytes += areaBytes(u.second.area);
            if (rests && !under.empty() && rasters_.bytes() + underBytes <= rasters_.budget() / 4 * 3 &&
                rasters_.pending() == 0)
                for (const auto& [i, cut] : under) rasters_.request(out[i].content, cut, Rasters::Need::Ahead);
            // The next zoom's first frame finds its picture made by a worker meanwhile:
            // where the view rests for a zoom in, where the zoom in began for the way out,
            // past the view it was zoomed in from when it was (the way out goes back there).
            const Matrix& next = !rests || !n.hasOverview ? m : n.hasHome ? n.home : n.overview;
            if (n.zooms) {
                Placing ahead = place(*c, next, limit_);
                if (RasterPtr made = rasters_.find(ahead.key)) {
                    rasters_.touch(made, frame_);
                    if (&next != &m) run.ahead = ahead.key;
                } else {
                    rasters_.request(c, ahead, Rasters::Need::Soon);
                    // Until it comes the way out is patched from the one made before: kept,
                    // though what it shows changed (a part just taken).
                    if (&next != &m && run.ahead) rasters_.touch(rasters_.find(run.ahead), frame_);
                }
            }
            if (rests) {
                if (RasterPtr done = rasters_.find(whole.key)) {
                    r = done;
                    exact = true;
                } else {
                    rasters_.request(c, whole, Rasters::Need::Now);
                    // Something in it changed: what it showed stands in, and over it, where
                    // it changed, one layer of it all laid where the view was zoomed out (a
                    // sixteenth of the pixels, from the rasters kept for the way back), scaled,
                    // until the worker's comes. Laid on the spot from its parts only when it
                    // never showed here as one.
                    if (!r || (run.over && run.over->content == c)) {
                        over = changedOver(run.last, *c, m, shows);
                        if (!over.empty() && overlay(n, k, c, m, over, work)) r = run.last;
                        else over = {};
                    }
                    if (!r) {
                        r = patchLayer(rasters_, c, run.last, m, limit_, work);
                        if (!r) r = makeLayer(rasters_, c, m, limit_, kStage, work);
                        ++stats_.layersMade;
                    }
                }
            } else if (!r || want.empty()) {
                r = nullptr;
            } else {
                for (const auto& [i, p] : want) rasters_.request(out[i].content, p, Rasters::Need::Now);
            }
        }
        if (over.empty()) run.over = nullptr;
        run.last = r;
        if (!r) continue;
        layered = true;
        uint64_t path = info[from].second;
        if (!over.empty()) {
            layOver(over, m, r, run.over, path, &n, from, end, out, info);
            continue;
        }
        out.erase(out.begin() + static_cast<long>(from) + 1, out.begin() + static_cast<long>(end));
        info.erase(info.begin() + static_cast<long>(from) + 1, info.begin() + static_cast<long>(end));
        out[from] = Item{Item::Op::Leaf, c, m, {}, 1};
        info[from] = {&n, path};
        layerPicks_[c.get()] = {r, exact};
    }
    stats_.inLayers += work.direct;
    stats_.layerLeavesOnCrew += work.madeOnCrew;
    n.layered = layered;
    n.restsAsLayer = restsAsLayer;
}

// The run's `over`: `c` laid where `over` (stage pixels) shows it, at the scale the view was
// zoomed in from, or here when it never was; kept while it serves. False when it covers
// nothing.
bool Scene::overlay(Node& n, size_t k, const ContentPtr& c, const Matrix& m, const Rect& over, LayerWork& work) {
    Node::Run& run = n.runs[k];
    const Rect& was = run.overArea;
    if (run.over && run.over->content == c && was.x == over.x && was.y == over.y && was.w == over.w &&
        was.h == over.h)
        return true;
    const Matrix& at = n.hasOverview ? n.overview : m;
    // Wide enough that the way out, patched where the part changed from this, finds all of
    // it here: two pixels where the way out ends past the view it was zoomed in from.
    // And all of where it changed, though the view shows only some of it (a part taken
    // that lay over the view's edge), while that is a part, not the picture.
    const double margin = n.hasHome ? std::max(1.0, 2 * at.scale() / n.home.scale()) : 1;
    Rect all = changedOver(run.last, *c, m, kStage.inflated(kStage.w)).united(over);
    if (all.w * all.h > 0.25 * kStage.w * kStage.h) all = over;
    const Rect within = roundOut((at * m.inverted()).mapRect(all)).inflated(margin);
    // Zoomed in, what it is laid from is kept as cut to the view: stepped again, what lies
    // under the part is found made. Not at the view's own scale, where that is all of it.
    if (at.scale() < m.scale() * (1 - 1e-6)) work.keep = viewAt(at * m.inverted());
    work.frame = frame_;
    run.over = makeLayer(rasters_, c, at, limit_, within, work);
    work.keep = {};
    run.overArea = over;
    ++stats_.layersMade;
    return run.over != nullptr;
}

// The run's items from `from` to `end` replaced by a leaf of what `last` shows, drawn from it,
// and over it, inside `over`, one of what it holds now drawn from `now`. What `last` shows did
// not change: its leaf is laid again only where `over` is.
void Scene::layOver(const Rect& over, const Matrix& m, const RasterPtr& last, const RasterPtr& now, uint64_t path,
                    Node* n, size_t from, size_t end, std::vector<Item>& out,
                    std::vector<std::pair<Node*, uint64_t>>& info) {
    const auto at = [](size_t i) { return static_cast<long>(i); };
    out.erase(out.begin() + at(from), out.begin() + at(end));
    info.erase(info.begin() + at(from), info.begin() + at(end));
    out.insert(out.begin() + at(from), {Item{Item::Op::Leaf, last->content, m, {}, 1},
                                        Item{Item::Op::PushClip, nullptr, Matrix{}, over, 1},
                                        Item{Item::Op::Leaf, now->content, m, {}, 1},
                                        Item{Item::Op::PopClip, nullptr, Matrix{}, {}, 1}});
    info.insert(info.begin() + at(from), {{n, path}, {nullptr, path}, {n, path}, {nullptr, path}});
    layerPicks_[last->content.get()] = {last, false};
    layerPicks_[now->content.get()] = {now, false};
}

}  // namespace render
