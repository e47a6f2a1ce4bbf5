#include "render/Scene.hpp"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "render/Flat.hpp"
#include "render/Hash.hpp"
#include "render/Layers.hpp"
#include "render/OnCrew.hpp"
#include "render/SceneParts.hpp"
#include "render/Paint.hpp"
#include "render/Vector.hpp"

namespace render {

using stage::Clip;
using stage::DisplayObject;
using stage::Graphic;
using stage::Matrix;
using stage::Rect;
using stage::TextField;
using Clock = std::chrono::steady_clock;

namespace {

const Rect kStage{0, 0, stage::Stage::kWidth, stage::Stage::kHeight};
// Rasters too big to keep whole are cut this far past the stage's edges.
constexpr double kCutMargin = 160;
// Past this many rectangles what changed is repainted as one.
constexpr size_t kMaxRegions = 12;

uint64_t hashMatrix(uint64_t h, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, v);
    return h;
}

bool sameMatrix(const Matrix& p, const Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// The same scale and place between pixels: what is made for one serves the other.
bool wholePixelsApart(const Matrix& p, const Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx - q.tx == std::round(p.tx - q.tx) &&
           p.ty - q.ty == std::round(p.ty - q.ty);
}

int defaultWorkers() {
    unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 3u));
}

// Overlapping or nearly touching rectangles joined, whole pixels on the stage.
std::vector<Rect> mergeRegions(std::vector<Rect> in) {
    std::vector<Rect> out;
    for (auto& r : in) {
        Rect c = roundOut(r).intersected(kStage);
        if (!c.empty()) out.push_back(c);
    }
    auto worthJoining = [](const Rect& a, const Rect& b) {
        if (a.inflated(8).overlaps(b)) return true;
        Rect u = a.united(b);
        return u.w * u.h <= 1.3 * (a.w * a.h + b.w * b.h);
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < out.size() && !joined; ++i)
            for (size_t j = i + 1; j < out.size(); ++j)
                if (worthJoining(out[i], out[j])) {
                    out[i] = out[i].united(out[j]);
                    out.erase(out.begin() + static_cast<long>(j));
                    joined = true;
                    break;
                }
    }
    if (out.size() > kMaxRegions) {
        Rect all;
        for (auto& r : out) all = all.united(r);
        out = {all};
    }
    return out;
}

}  // namespace

// Read ahead where it first shows, and again where it comes to rest at another scale or
// place between pixels (a level easing in, a view zoomed into).
void Scene::seedClip(Clip& clip, Node& n, const Matrix& at) {
    bool resting = n.placed && sameMatrix(n.lastM, at);
    bool elsewhere = n.seeded && resting && !wholePixelsApart(n.seededAt, at);
    if (!n.seeded || elsewhere) {
        n.seeded = true;
        n.seededAt = at;
        // What shows now is read before what was waiting: the level just entered first.
        if (seed(*clip.symbol(), at)) seeds_.push_front({clip.symbol(), nullptr, at, clip.currentFrame(), ++generation_});
    }
    n.placed = true;
    n.lastM = at;
}

Scene::Scene(std::string assetDir, Options o)
    : rasters_(assetDir, o.budgetBytes, o.workers < 0 ? defaultWorkers() : o.workers),
      assetDir_(std::move(assetDir)),
      keepTree_(o.keepTree),
      limit_(kStage.inflated(kCutMargin)) {}

Scene::~Scene() = default;

Scene::Node& Scene::node(DisplayObject& o) {
    auto& d = o.renderCache.data;
    if (!d) d = std::make_shared<Node>();
    return *static_cast<Node*>(d.get());
}

ContentPtr Scene::textContent(const std::string& text, const stage::TextStyle& style, const Rect& box) {
    auto c = std::make_shared<Content>(*Content::ofText(text, style, box, {}));
    auto it = textInk_.find(c->hash);
    if (it == textInk_.end()) it = textInk_.emplace(c->hash, rasters_.painter().textInk(text, style, box)).first;
    c->ink = it->second;
    return c;
}

// Checked against the object at every build, not only when it was marked changed: the
// marks may have been read by another, and what is drawn must not hang on them. The leaf's
// version says whether its shapes or text were set since.
ContentPtr Scene::contentOf(DisplayObject& o, Node& n) {
    const Node::Kind kind = n.kindOf(o);
    if (kind == Node::Kind::Graphic) {
        auto* g = static_cast<Graphic*>(&o);
        if (!n.content || n.version != g->version()) {
            n.content = Content::ofShapes(g->shapeList());
            n.version = g->version();
        }
    } else if (kind == Node::Kind::Text) {
        auto* t = static_cast<TextField*>(&o);
        if (!n.content || n.version != t->version()) {
            if (buildMode_ == Mode::Fast) layOutComing(*t);
            n.content = textContent(t->text(), t->style(), t->box());
            n.version = t->version();
            noteText(*t, n.content);
        }
    } else {
        n.content = nullptr;  // a leaf kind not known here draws nothing
    }
    return n.content;
}

// Its parts, drawn without its own transform, alpha and glow, glowing as one. Nothing of
// them is kept: they are made into one again every frame.
ContentPtr Scene::glowOf(DisplayObject& o, const std::vector<stage::GlowFilter>& filters) {
    Kept* const keeping = rec_;
    rec_ = nullptr;
    std::vector<Item> parts;
    build(o, Matrix{}, 1.0, 0, true, parts, nullptr);
    rec_ = keeping;
    return Content::ofFiltered(std::move(parts), filters);
}

// Items of the subtree, in `out`; `self`: the object drawn without its own transform,
// alpha and filters (the parts of a glowing one).
void Scene::build(DisplayObject& o, const Matrix& parent, double alpha, uint64_t path, bool self,
                  std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>* info, Kept* from, size_t at) {
    Node& n = node(o);
    auto* clip = n.kindOf(o) == Node::Kind::Clip ? static_cast<Clip*>(&o) : nullptr;
    // Depth in the tree, and from where down things animate, restored on the way out.
    struct Depth {
        Scene& s;
        int live;
        ~Depth() {
            --s.depth_;
            s.liveFrom_ = live;
        }
    } depthGuard{*this, liveFrom_};
    const int depth = ++depth_;
    if (!self && ((clip && clip->isPlaying()) || tweened_.count(&o))) liveFrom_ = depth;
    // Kept for the next frame: what it is, and (`end`) where its subtree ends.
    Kept* const rec = self ? nullptr : rec_;
    const size_t recAt = rec ? rec->objs.size() : 0;
    if (rec) record(o, clip);
    struct Close {
        Kept* rec;
        size_t at;
        ~Close() {
            if (rec) rec->objs[at].end = rec->objs.size();
        }
    } close{rec, recAt};
    auto way = [&](Kept::Way w, ContentPtr c = nullptr) {
        if (!rec) return;
        rec->objs[recAt].way = w;
        rec->objs[recAt].content = std::move(c);
    };
    const Matrix local = o.matrix();
    // A clip that stays where its frames' rasters serve: what it plays next can be made there.
    const bool steady = clip && n.placed && wholePixelsApart(n.lastM, parent * local);
    if (clip && clip->symbol()) seedClip(*clip, n, parent * local);
    if (!self && (!o.visible() || o.alpha() <= 0)) {
        o.renderCache.hasDrawn = false;
        return;
    }
    Matrix m = self ? parent : parent * local;
    // The stage asks for a frame when an object that was drawn leaves it.
    auto drawnAt = [&](const Rect& r) {
        if (self) return;
        o.renderCache.drawn = r;
        o.renderCache.hasDrawn = !r.empty();
    };
    double a = self ? alpha : alpha * std::min(1.0, o.alpha());
    auto push = [&](Item it, Node* leafNode) {
        it.liveFrom = liveFrom_;
        out.push_back(std::move(it));
        if (info) info->emplace_back(leafNode, path);
    };
    if (!self && !o.filters().empty()) {
        // Its parts are made into one again every frame: nothing of it is kept.
        way(Kept::Way::Glow);
        ContentPtr c = glowOf(o, o.filters());
        if (n.filtered && n.filtered->hash == c->hash)
            c = n.filtered;
        else
            n.filtered = c;
        if (!c->ink.empty()) push(Item{Item::Op::Leaf, c, m, {}, a}, &n);
        if (clip && clip->isPlaying()) notePlaying(*clip, m);
        drawnAt(c->ink.empty() ? Rect{} : deviceArea(*c, m));
        return;
    }
    if (!clip) {
        ContentPtr c = contentOf(o, n);
        way(Kept::Way::Leaf, c);
        if (c && !c->ink.empty()) push(Item{Item::Op::Leaf, c, m, {}, a}, &n);
        drawnAt(c && !c->ink.empty() ? deviceArea(*c, m) : Rect{});
        return;
    }
    if (!self) {
        // A subtree that cannot change on its own is one leaf: kept as the glow's parts are.
        ContentPtr c = flatOfClip(*clip, [&](DisplayObject& leaf) { return contentOf(leaf, node(leaf)); }, tweened_);
        if (c) {
            if (n.filtered && n.filtered->hash == c->hash)
                c = n.filtered;
            else
                n.filtered = c;
            if (rec) {
                way(Kept::Way::Still, c);
                recordInside(*clip, static_cast<int>(recAt));
            }
            push(Item{Item::Op::Leaf, c, m, {}, a}, &n);
            drawnAt(deviceArea(*c, m));
            return;
        }
    }
    if (info && steady && clip->isPlaying()) notePlaying(*clip, m);
    size_t start = out.size();
    bool group = a < 1 && clip->numChildren() > 1;
    if (group) push(Item{Item::Op::PushGroup, nullptr, m, {}, a}, nullptr);
    const auto& cr = clip->clipRect();
    if (cr) push(Item{Item::Op::PushClip, nullptr, m, *cr, 1}, nullptr);
    const size_t first = out.size();
    bool any = false;
    Rect drawn;
    const double childAlpha = group ? 1.0 : a;
    way(Kept::Way::Children);
    if (rec) rec->objs[recAt].children = clip->numChildren();
    // What was kept of its children, where they are the ones it had.
    const bool kept = from && info && from->objs[at].way == Kept::Way::Children &&
                      (from->state[at] & Kept::kSameChildren);
    size_t c = at + 1;
    const int recParent = recParent_, recIndex = recIndex_;
    for (size_t i = 0; i < clip->children().size(); ++i) {
        size_t before = out.size();
        DisplayObject& ch = *clip->children()[i];
        const uint64_t chPath = mix(path, static_cast<uint64_t>(i + 1));
        recParent_ = static_cast<int>(recAt);
        recIndex_ = static_cast<int>(i);
        const uint8_t st = kept ? from->state[c] : 0;
        if (st & Kept::kAll) {
            replay(*from, c, m, childAlpha, chPath, out, *info);
            if (rec) moveKept(*from, c, *rec, static_cast<int>(recAt));
        } else {
            build(ch, m, childAlpha, chPath, false, out, info, st & Kept::kSame ? from : nullptr, c);
        }
        if (kept) c = from->objs[c].end;
        any = any || out.size() > before;
        if (ch.renderCache.hasDrawn) drawn = drawn.united(ch.renderCache.drawn);
    }
    recParent_ = recParent;
    recIndex_ = recIndex;
    drawnAt(cr ? drawn.intersected(m.mapRect(*cr)) : drawn);
    if (!self && info) asLayer(o, n, local, m, depth, first, out, *info);
    if (!any) {
        out.resize(start);
        if (info) info->resize(start);
        return;
    }
    if (cr) push(Item{Item::Op::PopClip, nullptr, m, {}, 1}, nullptr);
    if (group) {
        // What the group covers, in the space of its list.
        Rect r;
        for (size_t i = start; i < out.size(); ++i)
            if (out[i].op == Item::Op::Leaf) r = r.united(deviceArea(*out[i].content, out[i].m));
        out[start].rect = r;
        push(Item{Item::Op::PopGroup, nullptr, m, {}, a}, nullptr);
    }
}

bool Scene::update(stage::Stage& st, Mode mode, bool full) {
    arrived_ = rasters_.collect() || arrived_;
    // An exact frame is always built again: it answers for the state, whatever came before.
    const bool hold = mode != Mode::Exact && holdArrivals();
    bool again = full || mode == Mode::Exact || lastStage_ != &st || mode != mode_ || st.hasChanges() ||
                 ((arrived_ || approximate_) && !hold);
    st.takeDirty();
    st.takeDamage();  // what left the stage is missing from the list
    if (!again) {
        damage_.clear();
        stats_ = {};
        return false;
    }
    ++frame_;
    if (lastStage_ != &st) kept_.reset();
    lastStage_ = &st;
    mode_ = mode;
    arrived_ = false;
    stats_ = {};

    std::vector<Item> items;
    std::vector<std::pair<Node*, uint64_t>> info;
    buildMode_ = mode;
    layerPicks_.clear();
    tweened_.clear();
    playing_.clear();
    st.tweens().collectTargets(tweened_);
    stage_ = &st;
    if (Clip* root = st.root()) {
        // What did not change since the last frame is laid out from what was kept of it;
        // what is built is kept for the next. An exact frame builds all of it.
        if (!keepTree_ || mode == Mode::Exact) {
            build(*root, Matrix{}, 1.0, 1, false, items, &info);
        } else if (kept_ && check(*kept_, *root)) {
            replay(*kept_, 0, Matrix{}, 1.0, 1, items, info);
        } else {
            if (!next_) next_ = std::make_unique<Kept>();
            next_->objs.clear();
            rec_ = next_.get();
            recParent_ = -1;
            recIndex_ = 0;
            const bool same = kept_ && !kept_->state.empty() && (kept_->state[0] & Kept::kSame);
            build(*root, Matrix{}, 1.0, 1, false, items, &info, same ? kept_.get() : nullptr, 0);
            rec_ = nullptr;
            std::swap(kept_, next_);
        }
    }

    std::vector<Drawn> next;
    next.reserve(items.size());
    std::vector<Missing> missing;
    std::vector<Rect> cull{kStage};
    std::vector<uint64_t> stack{1};
    std::vector<size_t> groups;
    approximate_ = false;
    awaited_.clear();
    std::unordered_map<uint64_t, RasterPtr> standing;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        Drawn d;
        d.op = it.op;
        d.m = it.m;
        d.rect = it.rect;
        d.alpha = it.alpha;
        switch (it.op) {
            case Item::Op::PushClip:
                cull.push_back(roundOut(it.m.mapRect(it.rect)).intersected(cull.back()));
                stack.push_back(
                    mix(mix(mix(mix(hashMatrix(stack.back(), it.m), it.rect.x), it.rect.y), it.rect.w), it.rect.h));
                next.push_back(d);
                break;
            case Item::Op::PopClip:
                cull.pop_back();
                stack.pop_back();
                next.push_back(d);
                break;
            case Item::Op::PushGroup:
                stack.push_back(mix(mix(stack.back(), uint64_t{0x67}), it.alpha));
                groups.push_back(next.size());
                next.push_back(d);
                break;
            case Item::Op::PopGroup:
                stack.pop_back();
                groups.pop_back();
                next.push_back(d);
                break;
            case Item::Op::Leaf: {
                d.content = it.content;
                d.area = deviceArea(*it.content, it.m).intersected(cull.back());
                if (d.area.empty()) {
                    // Out of view for now: its raster where it is stays for when it is back
                    // (not every scale it was ever drawn at: those go as the budget wants).
                    rasters_.touch(rasters_.find(place(*it.content, it.m, limit_).key), frame_);
                    break;
                }
                Node* n = info[i].first;
                bool moving = n && n->placed && !sameMatrix(n->lastM, it.m);
                if (n) {
                    n->placed = true;
                    n->lastM = it.m;
                }
                Placing p = place(*it.content, it.m, limit_);
                bool onCrew = false;
                auto pick = layerPicks_.find(it.content.get());
                RasterPtr r = pick != layerPicks_.end() ? pick->second.first : rasters_.find(p.key);
                if (!r && pick == layerPicks_.end() && mode != Mode::Exact) r = rasters_.find(stripKey(p.key));
                bool approx = pick != layerPicks_.end() && !pick->second.second;
                const uint64_t sig =
                    mix(hashMatrix(mix(mix(stack.back(), info[i].second), it.content->hash), it.m), it.alpha);
                if (RasterPtr s = hold && r && pick == layerPicks_.end() ? heldBack(sig, p.key) : nullptr) {
                    r = std::move(s);
                    approx = true;
                }
                if (pick != layerPicks_.end()) {
                    // a layer: what there is of it serves, never asked for here
                } else if (!r && mode == Mode::Exact) {
                    r = rasters_.makeNow(it.content, p);
                    ++stats_.madeNow;
                } else if (!r) {
                    // On the move each step is another place: what there is serves, scaled,
                    // and the exact one is asked for where it comes to rest. What stands in
                    // for a big one comes first: it serves every zoom.
                    Placing want = moving ? placeBucket(*it.content, it.m, limit_) : p;
                    Placing standIn = placeStandIn(*it.content, it.m);
                    r = rasters_.nearest(*it.content, it.m, d.area);
                    // Nothing to stand in for it, and kept whole where it shows: made exact
                    // on the crew with the frame's others like it, before the frame is laid.
                    onCrew = !r && crew_ && mode == Mode::Fast && !standIn.key;
                    if (standIn.key) rasters_.request(it.content, standIn, Rasters::Need::Now);
                    if (!onCrew && (!moving || (!r && !standIn.key))) {
                        rasters_.request(it.content, want, Rasters::Need::Now);
                        if (!moving) awaited_.push_back(want.key);
                    }
                    approx = !onCrew;
                    if (!r && mode == Mode::Rasters) {
                        const Placing& now = standIn.key ? standIn : want;
                        r = rasters_.makeNow(it.content, now);
                        ++stats_.madeNow;
                        approx = now.key != p.key;
                    }
                }
                if (r && !r->surface) r = nullptr;  // a raster that could not be made: drawn directly
                if (r && madeForFrame_.count(r->key)) {
                    countDirect(*it.content);
                    ++stats_.madeOnCrew;
                }
                if (r) {
                    rasters_.touch(r, frame_);
                    // A big one's stand-in stays as long as it shows, for the next zoom.
                    if (uint64_t k = placeStandIn(*it.content, it.m).key) rasters_.touch(rasters_.find(k), frame_);
                    placeRaster(d, r, it.m);
                } else {
                    countDirect(*it.content);
                }
                if (approx || (!r && !onCrew)) approximate_ = true;
                if (approx && r) ++stats_.approximate;
                ++stats_.leaves;
                if (approx && r && pick == layerPicks_.end()) standing.emplace(sig, r);
                d.sig = mix(sig, r ? r->serial : 0);
                if (onCrew) missing.push_back({next.size(), sig, p, it.content});
                for (size_t g : groups) next[g].area = next[g].area.united(d.area);
                next.push_back(std::move(d));
                break;
            }
        }
    }
    standing_ = std::move(standing);
    madeForFrame_.clear();
    if (!missing.empty()) makeOnCrew(next, missing);
    std::vector<Drawn> before = std::move(list_);
    list_ = std::move(next);
    diff(before, full);
    holdPlayingFrames();
    rasters_.trim(frame_);
    return !damage_.empty();
}

void Scene::countDirect(const Content& c) {
    ++stats_.direct;
    switch (rasters_.whyMissing(c.hash)) {
        case Rasters::Miss::NeverAsked: ++stats_.directUnasked; break;
        case Rasters::Miss::Queued: ++stats_.directQueued; break;
        case Rasters::Miss::Dropped: ++stats_.directDropped; break;
    }
}

void Scene::diff(const std::vector<Drawn>& before, bool full) {
    std::vector<Rect> changed;
    if (full) {
        changed.push_back(kStage);
    } else {
        auto leaves = [](const std::vector<Drawn>& l) {
            std::vector<std::pair<uint64_t, Rect>> v;
            for (const auto& d : l)
                if (d.op == Item::Op::Leaf) v.emplace_back(d.sig, d.area);
            std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            return v;
        };
        auto a = leaves(before), b = leaves(list_);
        size_t i = 0, j = 0;
        while (i < a.size() || j < b.size()) {
            if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
                changed.push_back(a[i++].second);
            } else if (i == a.size() || b[j].first < a[i].first) {
                changed.push_back(b[j++].second);
            } else {
                ++i;
                ++j;
            }
        }
    }
    damage_ = mergeRegions(std::move(changed));
    stats_.regions = static_cast<int>(damage_.size());
    for (const auto& r : damage_) stats_.area += r.w * r.h;
}

}  // namespace render
