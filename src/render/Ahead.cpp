// The scene's reading ahead: what may show next, read from the symbols and asked of the
// workers in the idle time.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "render/Flat.hpp"
#include "render/Hash.hpp"
#include "render/Scene.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;
using Clock = std::chrono::steady_clock;

namespace {

const Rect kStage{0, 0, stage::Stage::kWidth, stage::Stage::kHeight};
// Made ahead while all rasters stay under this part of the budget, so that what is
// made ahead does not push out what shows.
constexpr double kAheadPart = 0.8;
// Rasters not shown for this many frames make room for those made ahead.
constexpr uint64_t kStaleFrames = 120;
// A count of those holds as a bound on them for this many frames (fewer than the above).
constexpr uint64_t kStaleBound = 64;

// Frames of a clip that plays asked ahead of it, the next first: enough for the workers to
// be ahead of it, few enough that a burst of them (a row of parts pressed) is not a budget's
// worth. A glowing one's frames take the workers longer.
constexpr int kGlowFramesAhead = 3;
constexpr int kFramesAhead = 2;
// Frames remembered, at most: a few parts' timelines.
constexpr size_t kFramesKept = 512;
// The longest a level's file is read (the biggest takes about 45 ms).
constexpr std::chrono::milliseconds kReadingAtMost{150};

// A named field of a symbol.
uint64_t fieldKey(const stage::SymbolDef* def, const std::string& name) {
    return mix(mix(uint64_t{0x6669656c64}, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(def))), name);
}

}  // namespace

bool Scene::seed(const stage::SymbolDef& def, const Matrix& m) {
    // What is made ahead depends on the scale a symbol shows at and its place between pixels.
    uint64_t k = mix(uint64_t{0x73656564}, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&def)));
    for (double v : {m.a, m.b, m.c, m.d}) k = mix(k, std::round(v * 65536));
    k = mix(mix(k, std::round(m.tx * 64) - 64 * std::floor(m.tx)), std::round(m.ty * 64) - 64 * std::floor(m.ty));
    return seen_.insert(k).second;
}

// A symbol shown on `frame`: what stands on that frame first, then the frames nearest it
// (the rooms next to the one shown), each read whole before the next; all of it before
// what was waiting.
void Scene::readSymbol(const stage::SymbolDef& def, const Matrix& m, const stage::SymbolSource* symbols,
                       int frame, uint64_t gen, bool again, bool first) {
    if (ContentPtr c = flatOfSymbol(def, symbols, flatMemo_)) {
        // All of it is one leaf where it shows, as the scene draws it.
        Seed s{&def, nullptr, m, frame, gen, true};
        s.first = first;
        askLeaf(c, s);
        return;
    }
    std::vector<size_t> order(def.placements.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto distance = [&](size_t i) {
        const auto& p = def.placements[i];
        return frame < p.first ? p.first - frame : frame > p.last ? frame - p.last : 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t i, size_t j) { return distance(i) < distance(j); });
    // Built playing, it is on its next frame by the time it is drawn.
    const int soon = def.restOnFrame1 ? 0 : 1;
    const size_t shown = first ? static_cast<size_t>(std::count_if(order.begin(), order.end(),
                                                                   [&](size_t i) { return distance(i) <= soon; }))
                               : 0;
    seedPlacements(def, m, order, symbols, gen, again, shown);
}

// Each leaf of `which` waits as a seed of its own, before what was waiting: a big symbol is
// read over several frames.
void Scene::seedPlacements(const stage::SymbolDef& def, const Matrix& m, const std::vector<size_t>& which,
                           const stage::SymbolSource* symbols, uint64_t gen, bool again, size_t firstOnes) {
    std::vector<Seed> next;
    for (size_t k = 0; k < which.size(); ++k) {
        const auto& p = def.placements[which[k]];
        Matrix pm = m * p.transform.matrix();
        if (p.kind != stage::Placement::Kind::Instance) {
            next.push_back(leafSeed(def, p, pm, gen, again));
        } else if (const auto* d = symbols ? symbols->findSymbol(p.symbol) : nullptr) {
            // Seen either way: a read again is not read a third time by what shows next.
            if (seed(*d, pm) || again) next.push_back({d, nullptr, pm, 1, gen, false, 0, again});
            else continue;
        } else {
            continue;
        }
        next.back().first = k < firstOnes;
    }
    seeds_.insert(seeds_.begin(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
}

// A leaf of `def` to ask for; read again, a field that showed asks for what it showed
// (laid out then: no waiting for its fonts).
Scene::Seed Scene::leafSeed(const stage::SymbolDef& def, const stage::Placement& p, const Matrix& m, uint64_t gen,
                            bool again) const {
    Seed s{nullptr, &p, m, 1, gen};
    if (again && p.kind == stage::Placement::Kind::Text && !p.name.empty()) {
        if (auto it = comingText_.find(fieldKey(&def, p.name)); it != comingText_.end()) {
            s.leaf = &it->second;
            s.told = true;
        } else if (auto it = shownText_.find(fieldKey(&def, p.name)); it != shownText_.end())
            s.text = it->second;
    }
    return s;
}

// Whether a placement is no field, or one whose text was laid out already.
bool Scene::textKnown(const stage::Placement& p) const {
    if (p.kind != stage::Placement::Kind::Text || p.text.empty()) return true;
    return textInk_.count(Content::ofText(p.text, p.textStyle, p.textBox, {})->hash) > 0;
}

// A leaf placed by a symbol, as the scene would draw it.
ContentPtr Scene::leafContent(const stage::Placement& p) {
    ContentPtr c;
    if (p.kind == stage::Placement::Kind::Text) {
        if (p.text.empty()) return nullptr;
        c = textContent(p.text, p.textStyle, p.textBox);
    } else {
        c = Content::ofShapes(p.shapeList());
    }
    if (!p.filters.empty()) c = Content::ofFiltered({Item{Item::Op::Leaf, c, Matrix{}, {}, 1}}, p.filters);
    return c;
}

// What a seed of a leaf (or of a symbol read as one) shows.
ContentPtr Scene::seedContent(const Seed& s) {
    if (s.text) return s.text;
    if (s.whole) return flatOfSymbol(*s.def, symbols_, flatMemo_);
    return s.leaf ? leafContent(*s.leaf) : nullptr;
}

void Scene::askLeaf(const ContentPtr& c, Seed s) {
    if (!c || c->ink.empty()) return;
    Placing standIn = placeStandIn(*c, s.m);
    if (standIn.key) rasters_.request(c, standIn, Rasters::Need::Ahead);
    // Whatever room there is for the exact one, its spare is there when it first shows.
    // The latest shown first; in one reading, what was read first (it shows sooner). A
    // field has none: drawing every language's text ahead would load every font in every
    // worker.
    if (c->kind != Content::Kind::Text)
        rasters_.requestSpare(c, placeSpare(*c, s.m), (s.gen << 32) | (0xffffffffu - (++spareAsks_ & 0xffffffffu)));
    Placing at = place(*c, s.m, limit_);
    s.bytes = at.area.w * at.area.h * 4;
    askAhead(c, at, s);
}

// Asked of a worker if there is room for it, kept for later otherwise (as its seed: what
// waits holds no copy of the art).
bool Scene::askAhead(const ContentPtr& c, const Placing& at, const Seed& from) {
    if (rasters_.find(at.key)) return true;
    double bytes = at.area.w * at.area.h * 4;
    // What shows the moment its root is built would be made in that frame anyway: made
    // before all else, not held back for room (though it takes its part of it).
    if (from.first) {
        aheadRoom_ -= bytes;
        rasters_.request(c, at, Rasters::Need::Now);
        firstKeys_.push_back(at.key);
        return true;
    }
    // So would a field's text told with the word that its screen comes.
    if (from.told) {
        aheadRoom_ -= bytes;
        rasters_.request(c, at, Rasters::Need::Soon);
        return true;
    }
    if (bytes > aheadRoom_) {
        // Asked, for the counts of what was missed: there was no room for it yet.
        rasters_.noteAsked(c->hash);
        deferred_.push_back(from);
        return false;
    }
    aheadRoom_ -= bytes;
    rasters_.request(c, at, Rasters::Need::Ahead);
    return true;
}

bool Scene::prepare(stage::Stage& st, double budgetMs) {
    const auto start = Clock::now();
    if (readHold_ && start >= readHoldUntil_) readHold_.reset();
    arrived_ = rasters_.collect() || arrived_;
    holdPlayingFrames();
    if (rasters_.bytes() > rasters_.budget()) {
        // Past the budget, what this frame only keeps for later goes before what it shows.
        std::vector<uint64_t> shown;
        for (const Drawn& d : list_)
            if (d.raster) shown.push_back(d.raster->key);
        // Until a frame is drawn, what the level held for shows first is as good as shown.
        if (frame_ == firstFrame_)
            for (uint64_t k : firstKeys_) {
                rasters_.touch(rasters_.find(k), frame_);
                shown.push_back(k);
            }
        std::sort(shown.begin(), shown.end());
        rasters_.trim(frame_, shown);
    } else {
        rasters_.askLostSpares();
    }
    symbols_ = st.symbols() ? st.symbols() : symbols_;
    askPlayingFrames();
    if (approximate_) askPastSpares();
    // The reading has what the rest left of the share.
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return readSeeds(std::max(0.0, budgetMs - spent)) && rasters_.pending() == 0;
}

// A leaf drawn from a spare is asked for near the scale it shows at: on the move nothing
// else asks while something serves, and a spare serves a zoom poorly.
void Scene::askPastSpares() {
    for (const Drawn& d : list_) {
        if (d.op != Item::Op::Leaf || !d.raster || !rasters_.isSpare(d.raster->key)) continue;
        Placing at = placeBucket(*d.content, d.m, limit_);
        if (d.raster->key != place(*d.content, d.m, limit_).key && !rasters_.find(at.key))
            rasters_.request(d.content, at, Rasters::Need::Now);
    }
}

bool Scene::readSeeds(double budgetMs) {
    auto start = Clock::now();
    auto spent = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    if (!afterFirst_.empty() && frame_ != firstFrame_) {
        // The level held for has been drawn: the rest of what was read ahead goes on.
        seeds_.insert(seeds_.begin(), std::make_move_iterator(afterFirst_.begin()),
                      std::make_move_iterator(afterFirst_.end()));
        afterFirst_.clear();
    }
    if (seeds_.empty() && deferred_.empty() && slowSeeds_.empty()) return true;
    flatMemo_.clear();  // the symbols may have changed since the last read
    // Room for what is made ahead: its part of the budget, what has not shown for a while
    // counting as free (what has not shown longest goes first when the budget is passed).
    // The spares' share is theirs. Counting what has not shown walks every raster: it is
    // counted once something may be read, before anything is asked (most frames only
    // what waits for more room than there could be is waiting, or nothing has the time).
    const double share = kAheadPart * static_cast<double>(rasters_.budget() - rasters_.spareShare());
    const double pending = static_cast<double>(rasters_.pendingBytes());
    const double kept = static_cast<double>(rasters_.bytes()) - static_cast<double>(rasters_.spareBytes());
    const uint64_t staleFrom = frame_ - std::min(frame_, kStaleFrames);
    // No more is free than what a count a few frames ago found could have become by now
    // (the spares as they were then), nor than all that is kept.
    const double most =
        share - pending -
        (stale_.known && staleFrom <= stale_.until && stale_.spareBytes == rasters_.spareBytes()
             ? kept - static_cast<double>(stale_.bytes)
             : 0.0);
    bool counted = false;
    auto room = [&] {
        if (!counted) {
            counted = true;
            size_t soon = 0;
            const double stale = static_cast<double>(rasters_.bytesUsedBefore(staleFrom, staleFrom + kStaleBound, soon));
            stale_ = {true, staleFrom + kStaleBound, soon, rasters_.spareBytes()};
            aheadRoom_ = share - (kept - stale + pending);
        }
        return aheadRoom_;
    };
    // What found no room before comes first.
    while (!deferred_.empty() && spent() < budgetMs && deferred_.front().bytes <= most &&
           deferred_.front().bytes <= room()) {
        if (deferred_.front().leaf && !deferred_.front().text && !textKnown(*deferred_.front().leaf) &&
            budgetMs - spent() < textCost_)
            break;
        Seed s = std::move(deferred_.front());
        deferred_.pop_front();
        if (ContentPtr c = seedContent(s)) askAhead(c, place(*c, s.m, limit_), s);
    }
    // Read on when there is no room left: the spares are asked for, the rest waits. A
    // quarter of the time is kept for the one read that runs past it. A field's text laid
    // out for the first time can take longer than a frame has: it waits for idle time.
    const double until = 0.75 * budgetMs;
    // Told texts (short, in the fonts their screen shows) are measured apart from new
    // fields: counted with them, a burst of told ones would hide what a new field costs.
    auto cost = [&](const Seed& s) -> double& { return s.told ? toldCost_ : textCost_; };
    auto read = [&](const Seed& s) {
        if (s.def) {
            readSymbol(*s.def, s.m, symbols_, s.frame, s.gen, s.again, s.first);
            return;
        }
        if (s.text) {
            askLeaf(s.text, s);
            return;
        }
        auto t0 = Clock::now();
        bool slow = !textKnown(*s.leaf);
        askLeaf(leafContent(*s.leaf), s);
        if (slow) cost(s) = 0.5 * (cost(s) + std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    };
    while (!seeds_.empty() && spent() < until) {
        room();
        Seed s = std::move(seeds_.front());
        seeds_.pop_front();
        if (firstHeld_ && frame_ == firstFrame_ && !s.first) {
            // While the old screen is held for the level, only what it shows first is made:
            // the rest, made beside the old screen's rasters, would only push them out.
            afterFirst_.push_back(std::move(s));
            continue;
        }
        if (s.leaf && !s.text && !textKnown(*s.leaf)) {
            // Laying a field out loads its fonts: not before there is room for its raster.
            const Rect& box = s.leaf->textBox;
            s.bytes = box.w * box.h * 4 * std::abs(s.m.a * s.m.d - s.m.b * s.m.c);
            if (s.bytes > room() && !s.told) {
                rasters_.noteAsked(Content::ofText(s.leaf->text, s.leaf->textStyle, box, {})->hash);
                deferred_.push_back(std::move(s));
                continue;
            }
        }
        if (s.leaf && !s.text && !textKnown(*s.leaf) && until - spent() < cost(s))
            slowSeeds_.push_back(std::move(s));
        else
            read(s);
    }
    while (!slowSeeds_.empty() && until - spent() >= cost(slowSeeds_.front())) {
        room();
        Seed s = std::move(slowSeeds_.front());
        slowSeeds_.pop_front();
        read(s);
    }
    return seeds_.empty() && deferred_.empty() && slowSeeds_.empty();
}

void Scene::holdWhileReading() {
    if (!readHold_) readHold_ = std::make_unique<Rasters::Hold>(rasters_);
    readHoldUntil_ = Clock::now() + kReadingAtMost;
}

void Scene::readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols, bool shownFirst) {
    readHold_.reset();  // what was read came
    symbols_ = symbols;
    firstKeys_.clear();
    firstFrame_ = frame_;
    firstHeld_ = shownFirst;
    if (!seed(root, Matrix{})) return;
    seeds_.push_front({&root, nullptr, Matrix{}, 1, ++generation_});
    seeds_.front().first = shownFirst;
}

bool Scene::firstMade() {
    auto first = [](const Seed& s) { return s.first; };
    if (std::any_of(seeds_.begin(), seeds_.end(), first) || std::any_of(slowSeeds_.begin(), slowSeeds_.end(), first) ||
        std::any_of(deferred_.begin(), deferred_.end(), first))
        return false;
    return std::all_of(firstKeys_.begin(), firstKeys_.end(), [&](uint64_t k) { return rasters_.find(k) != nullptr; });
}

void Scene::noteText(const stage::TextField& field, const ContentPtr& c) {
    const stage::Clip* parent = field.parent();
    if (!parent || !parent->symbol() || field.name().empty()) return;
    shownText_[fieldKey(parent->symbol(), field.name())] = c;
}

// What stands on the frame only: the clip's other frames are other screens, and what of
// them was let go stays so. The rasters still kept are not asked again (see askAhead).
void Scene::readFrame(const stage::Clip& clip, int frame, const stage::Stage::FieldTexts& texts) {
    for (const auto& t : texts) {
        if (!t.symbol) continue;
        for (const auto& p : t.symbol->placements)
            if (p.kind == stage::Placement::Kind::Text && p.name == t.field) {
                stage::Placement& coming = comingText_[fieldKey(t.symbol, p.name)] = p;
                coming.text = t.text;
            }
    }
    const stage::SymbolDef* def = clip.symbol();
    if (!def) return;
    if (!symbols_) symbols_ = clip.stage().symbols();
    const Matrix m = clip.stageMatrix();
    seed(*def, m);
    std::vector<size_t> shown;
    for (size_t i = 0; i < def->placements.size(); ++i)
        if (frame >= def->placements[i].first && frame <= def->placements[i].last) shown.push_back(i);
    seedPlacements(*def, m, shown, symbols_, ++generation_, true);
}

void Scene::notePlaying(stage::Clip& clip, const Matrix& m) {
    if (clip.symbol()) playing_.push_back({clip.weak_from_this(), m});
}

void Scene::forPlayingFrames(int ahead, const std::function<void(int, const ContentPtr&, const Placing&)>& f) {
    for (int k = 1; k <= ahead; ++k)
        for (const Playing& g : playing_) {
            auto o = g.clip.lock();
            stage::Clip* clip = o ? o->asClip() : nullptr;
            if (!clip || !clip->symbol() || !clip->isPlaying() || k >= clip->totalFrames()) continue;
            const bool glows = !clip->filters().empty();
            if (k > (glows ? kGlowFramesAhead : kFramesAhead)) continue;
            const int frame = (clip->currentFrame() - 1 + k) % clip->totalFrames() + 1;
            for (const FrameLeaf& leaf : frameLeaves(*clip->symbol(), frame, clip->filters())) {
                const Matrix m = glows ? g.m : g.m * leaf.m;
                // Only what the frame would make on the crew: one too big to keep whole
                // where it shows has what stands in for it, and one off the stage nothing.
                if (deviceArea(*leaf.content, m).intersected(kStage).empty() || placeStandIn(*leaf.content, m).key)
                    continue;
                f(k, leaf.content, place(*leaf.content, m, limit_));
            }
        }
}

// The next frame's rasters stay through a trim as what shows does: made ahead, they are
// otherwise the first to go when the budget is short, the moment before they show.
void Scene::holdPlayingFrames() {
    forPlayingFrames(1, [&](int, const ContentPtr&, const Placing& at) { rasters_.touch(rasters_.find(at.key), frame_); });
}

// The frames a clip plays next, as the scene will draw them, asked as what shows next:
// without them each of its frames is made on the crew in the frame that shows it. The next
// frame of each is needed as surely as what shows now; the ones after it, soon.
void Scene::askPlayingFrames() {
    forPlayingFrames(kGlowFramesAhead, [&](int k, const ContentPtr& c, const Placing& at) {
        if (rasters_.find(at.key)) return;
        rasters_.noteAsked(c->hash);
        rasters_.request(c, at, k == 1 ? Rasters::Need::Now : Rasters::Need::Soon);
    });
    playing_.clear();
}

// A clip's frame as the scene builds it: the graphics standing on that frame, as the clip
// would hold them there. Glowing, they are built as one, and a frame that holds anything
// else (a clip, a field, a glow of its own) has none: building those would run the game's
// own code. Plain, each graphic is a leaf of its own; the rest is left to what reads the
// symbols (a clip inside plays frames of its own, a field's text is the game's).
const std::vector<Scene::FrameLeaf>& Scene::frameLeaves(const stage::SymbolDef& def, int frame,
                                                        const std::vector<stage::GlowFilter>& filters) {
    uint64_t key = mix(mix(uint64_t{0x676c6f77}, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&def))),
                       static_cast<uint64_t>(frame));
    for (const auto& f : filters) {
        for (double v : {f.color.r, f.color.g, f.color.b, f.color.a, f.alpha, f.blurX, f.blurY, f.strength})
            key = mix(key, v);
        key = mix(key, static_cast<uint64_t>(f.quality));
    }
    if (auto it = frameLeaves_.find(key); it != frameLeaves_.end()) return it->second;
    std::vector<FrameLeaf> leaves;
    auto stands = [&](const stage::Placement& p) { return frame >= p.first && frame <= p.last; };
    if (filters.empty()) {
        for (const auto& p : def.placements) {
            if (!stands(p) || p.kind != stage::Placement::Kind::Graphic || !p.visible || p.alpha <= 0) continue;
            ContentPtr c = leafContent(p);
            if (!c->ink.empty()) leaves.push_back({std::move(c), p.transform.matrix()});
        }
    } else {
        auto holder = std::make_shared<stage::Clip>();
        holder->setClipRect(def.clipRect);
        bool plain = true;
        for (const auto& p : def.placements) {
            if (!stands(p)) continue;
            if (p.kind != stage::Placement::Kind::Graphic || !p.filters.empty()) {
                plain = false;
                break;
            }
            auto g = std::make_shared<stage::Graphic>(p.shapeList());
            g->setTransform(p.transform);
            g->setVisible(p.visible);
            g->setAlpha(p.alpha);
            holder->addChild(std::move(g));
        }
        ContentPtr c = plain ? glowOf(*holder, filters) : nullptr;
        if (c && !c->ink.empty()) leaves.push_back({std::move(c), Matrix{}});
    }
    if (frameLeaves_.size() >= kFramesKept) frameLeaves_.clear();
    return frameLeaves_.emplace(key, std::move(leaves)).first->second;
}

}  // namespace render
