#include "render/Rasters.hpp"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "render/Hash.hpp"
#include "render/Memory.hpp"
#include "render/Paint.hpp"
#include "render/Pool.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

namespace {

// Past this many pixels a raster is cut to what can show.
constexpr double kMaxWhole = 2.0 * 1280 * 800;
// The most pixels of a stand-in: it is scaled up while it shows, so it need not be sharp.
constexpr double kStandInPixels = 0.5 * 1280 * 800;
// Content of fewer pixels than this is its own spare: small enough to keep exact.
constexpr double kSpareFrom = 128 * 128;
// A bigger one's spare: blurred for the frame or two it shows, a sixty-fourth of the bytes.
constexpr double kSpareScale = 1.0 / 8;
// A picture of this many pixels or more is a screen's backdrop.
constexpr double kPictureSpareFrom = 0.25 * 1280 * 800;
// Rasters up to this size count as this size when the trimming weighs them.
constexpr size_t kSmallBytes = 256 * 1024;
// Small rasters let go once and made again since are what comes back again and again (a
// room's hot spots, the back button, a tray's pictures): up to this part of the budget of
// them, the latest shown first, stay while the others go, for this many frames since they
// last showed.
constexpr size_t kReturnersPart = 32;
constexpr uint64_t kReturnerFrames = 1800;
// Contents remembered as come back, at most.
constexpr size_t kReturnersRemembered = 4096;
// A picture this big is drawn once into the raster (Paint keeps only smaller ones at hand).
constexpr double kBigPicturePixels = 512 * 512;
// What librsvg holds besides while it draws one, in layers of its size: one for each faded
// group or filter step open at once. A screen's picture measures up to about five.
constexpr double kPictureLayers = 4;
// How long the workers stay idle before the heaps give back what they hold free.
constexpr std::chrono::milliseconds kQuietBeforeGivingBack{300};

double quantize(double v, double steps) { return std::round(v * steps) / steps; }

Placing placeAt(const Content& c, Matrix m, const Rect& limit) {
    // Linear part to 1/65536, place between pixels to 1/64: the same transform computed
    // along two paths gives the same raster.
    for (double* v : {&m.a, &m.b, &m.c, &m.d}) *v = quantize(*v, 65536);
    m.tx = quantize(m.tx, 64);
    m.ty = quantize(m.ty, 64);
    double ix = std::floor(m.tx), iy = std::floor(m.ty);
    Placing p;
    p.m = m;
    p.area = deviceArea(c, m);
    uint64_t k = mix(uint64_t{0x72617374}, c.hash);
    for (double v : {m.a, m.b, m.c, m.d, m.tx - ix, m.ty - iy}) k = mix(k, v);
    if (p.area.w * p.area.h > kMaxWhole) {
        // Cut to what shows, in whole pixels of the place, so the key holds for the place.
        p.area = roundOut(p.area.intersected(limit));
        for (double v : {p.area.x - ix, p.area.y - iy, p.area.w, p.area.h}) k = mix(k, v);
    }
    p.key = k;
    return p;
}

}  // namespace

Placing place(const Content& c, const Matrix& m, const Rect& limit) { return placeAt(c, m, limit); }

Placing placeBucket(const Content& c, const Matrix& m, const Rect& limit) {
    double s = m.scale();
    Matrix b = m;
    if (s > 1e-9) {
        double k = std::exp2(std::round(std::log2(s) * 4) / 4) / s;
        b.a *= k;
        b.b *= k;
        b.c *= k;
        b.d *= k;
    }
    b.tx = std::round(m.tx);
    b.ty = std::round(m.ty);
    return placeAt(c, b, limit);
}

Placing placeStandIn(const Content& c, const Matrix& m) {
    Rect shown = deviceArea(c, m);
    Rect ink = c.ink;
    if (shown.w * shown.h <= kMaxWhole || ink.w * ink.h <= 0) return {};
    // A quarter-octave step, down, so it fits.
    double k = std::exp2(std::floor(std::log2(std::sqrt(kStandInPixels / (ink.w * ink.h))) * 4) / 4);
    Placing p = placeAt(c, Matrix{k, 0, 0, k, 0, 0}, Rect{});
    p.key = mix(p.key, uint64_t{0x7374616e64});
    return p;
}

namespace {

// Whether drawing it reads a picture file (each worker keeps those it drew).
bool drawsPicture(const Content& c) {
    for (const auto& s : c.shapes)
        if (s.kind == stage::Shape::Kind::Picture) return true;
    for (const auto& p : c.parts)
        if (p.content && drawsPicture(*p.content)) return true;
    return false;
}

}  // namespace

Placing placeSpare(const Content& c, const Matrix& m) {
    Placing exact = placeAt(c, m, Rect{});
    // Spares of every picture would keep every picture loaded in every worker; a screen's
    // backdrop gets one, or its screen comes back drawn directly.
    if (drawsPicture(c) && exact.area.w * exact.area.h < kPictureSpareFrom) return {};
    Matrix at = m;
    if (Placing standIn = placeStandIn(c, m); standIn.key)
        at = standIn.m;  // too big to keep whole where it shows: a part of its stand-in
    else if (exact.area.w * exact.area.h < kSpareFrom)
        return exact;  // small: kept as it is
    const double k = kSpareScale;
    Placing p = placeAt(c, Matrix{at.a * k, at.b * k, at.c * k, at.d * k, 0, 0}, Rect{});
    p.key = mix(p.key, uint64_t{0x7370617265});
    return p;
}

namespace {

// The layers librsvg takes for the big pictures `c` draws at `m`, inside `area`.
double pictureLayers(const Content& c, const Matrix& m, const Rect& area) {
    double most = 0;
    for (const auto& s : c.shapes) {
        if (s.kind != stage::Shape::Kind::Picture) continue;
        const double px = std::hypot(m.a, m.b) * s.box.w * std::hypot(m.c, m.d) * s.box.h;
        if (px > kBigPicturePixels && m.mapRect(s.box).overlaps(area)) most = std::max(most, px * 4 * kPictureLayers);
    }
    for (const auto& p : c.parts)
        if (p.op == Item::Op::Leaf && p.content) most = std::max(most, pictureLayers(*p.content, m * p.m, area));
    return most;
}

}  // namespace

size_t Rasters::jobBytes(const Content& c, const Placing& p) {
    return areaBytes(p.area) + scratchEstimate(c, p.m, p.area) +
           static_cast<size_t>(pictureLayers(c, p.m, p.area));
}

Rasters::Hold::Hold(Rasters& r) : rasters_(r) {
    std::lock_guard<std::mutex> lock(r.mutex_);
    ++r.holds_;
}

Rasters::Hold::~Hold() {
    {
        std::lock_guard<std::mutex> lock(rasters_.mutex_);
        --rasters_.holds_;
    }
    rasters_.wake_.notify_all();
}

Rasters::Rasters(std::string assetDir, size_t budgetBytes, int workers)
    : painter_(std::make_unique<Painter>(assetDir)), budget_(budgetBytes), assetDir_(std::move(assetDir)) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this, i] { run(i); });
}

Rasters::~Rasters() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

bool Rasters::takeJob(Job& job) {
    if (holds_ > 0) return false;
    const size_t held = workingBytes_ + doneBytes_;
    // Past the workers' share a job waits for the room trim makes, unless it shows now.
    auto roomFor = [&](const Job& j) {
        const size_t b = j.bytes + j.scratch;
        return b <= workShare() || kept_.load(std::memory_order_relaxed) + held + b <= budget_ + workShare();
    };
    auto fits = [&](const Job& j) { return held + j.bytes + j.scratch <= workShare(); };
    // Nothing being made and nothing waiting to be collected: anything goes, alone.
    const bool alone = busy_ == 0 && doneBytes_ == 0;
    std::deque<Job>* from = nullptr;
    if (!queues_[0].empty() && (busy_ == 0 || fits(queues_[0].front()))) {
        from = &queues_[0];  // what shows now: always made, one at a time past the share
    } else if (doneBytes_ < uncollectedShare() || draining_) {
        for (int n = 1; n < 3 && !from; ++n)
            if (!queues_[n].empty() && (alone || fits(queues_[n].front()) || (draining_ && busy_ == 0)) &&
                (draining_ || roomFor(queues_[n].front())))
                from = &queues_[n];
    }
    if (!from) return false;
    job = std::move(from->front());
    from->pop_front();
    workingBytes_ += job.bytes + job.scratch;
    mostAtWork_ = std::max(mostAtWork_, workingBytes_ + doneBytes_);
    return true;
}

void Rasters::made(Job job, SurfacePtr s) {
    workingBytes_ -= job.bytes + job.scratch;
    doneBytes_ += job.bytes;
    mostAtWork_ = std::max(mostAtWork_, workingBytes_ + doneBytes_);
    done_.emplace_back(std::move(job), std::move(s));
}

void Rasters::run(int) {
    workBesideTheFrame();
    Painter painter(assetDir_);
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = [&] { return !queues_[0].empty() || !queues_[1].empty() || !queues_[2].empty(); };
    Job job;
    bool taken = false;
    // A job is taken as the worker wakes: whether one fits changes as others finish.
    auto hasWork = [&] { return stop_ || (taken = taken || takeJob(job)); };
    for (;;) {
        if (giveBackDue_ || painter.holdsPictures()) {
            // What the painters freed goes back to the system once the workers have been
            // quiet for a while. Giving it back takes the pages out of every thread's view,
            // the main thread's too, so doing it between the jobs of a busy spell costs frames.
            // The pictures each worker read go then too: every worker would otherwise keep
            // its own copy of every picture it ever drew.
            if (!wake_.wait_for(lock, kQuietBeforeGivingBack, hasWork) && busy_ == 0) {
                bool trim = giveBackDue_, pictures = painter.holdsPictures();
                giveBackDue_ = false;
                lock.unlock();
                if (pictures) painter.letGoOfPictures();
                if (trim) giveBackFreeMemory();
                lock.lock();
                // Let go of after another worker gave back: the next quiet spell gives it back.
                if (pictures && !trim) giveBackDue_ = true;
            }
        } else {
            wake_.wait(lock, hasWork);
        }
        if (stop_) return;
        if (!taken) continue;
        taken = false;
        ++busy_;
        lock.unlock();
        SurfacePtr s = painter.rasterize(*job.content, job.place.m, job.place.area);
        lock.lock();
        --busy_;
        made(std::move(job), std::move(s));
        idle_.notify_all();
        // What it held is free for another job.
        wake_.notify_all();
        if (busy_ == 0 && !queued()) giveBackDue_ = true;
    }
}

void Rasters::makeQueued() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto& q : queues_)
        while (!q.empty()) {
            Job job = std::move(q.front());
            q.pop_front();
            workingBytes_ += job.bytes + job.scratch;
            lock.unlock();
            SurfacePtr s = painter_->rasterize(*job.content, job.place.m, job.place.area);
            lock.lock();
            made(std::move(job), std::move(s));
        }
}

size_t Rasters::mostAtWork() {
    std::lock_guard<std::mutex> lock(mutex_);
    return mostAtWork_;
}

size_t Rasters::atWork() {
    std::lock_guard<std::mutex> lock(mutex_);
    return workingBytes_ + doneBytes_;
}

RasterPtr Rasters::find(uint64_t key) {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

RasterPtr Rasters::nearest(const Content& c, const Matrix& m, const Rect& area) {
    auto it = byContent_.find(c.hash);
    if (it == byContent_.end()) return nullptr;
    RasterPtr best;
    double bestScore = 1e9;
    // What can show of it: its ink inside `area`. The pixel of antialiasing around the ink
    // and the rounding to whole pixels shrink with a raster drawn smaller, so that one
    // made whole at a larger scale falls short of `area` by a part of a pixel.
    Rect ink = m.mapRect(c.ink);
    if (c.kind == Content::Kind::Filtered) ink = ink.inflated(c.reach);
    const Rect shows = area.empty() ? area : area.intersected(ink);
    for (uint64_t k : it->second) {
        auto r = byKey_.find(k);
        if (r == byKey_.end() || !r->second->surface) continue;
        const Raster& ra = *r->second;
        Matrix t = m * ra.m.inverted();
        // It must hold all that shows.
        Rect covers = t.mapRect(ra.area).inflated(1);
        if (!shows.empty() && covers.intersected(shows).w * covers.intersected(shows).h < shows.w * shows.h - 0.5)
            continue;
        double s = t.scale();
        // Scaled down looks better than scaled up.
        double score = std::abs(std::log2(std::max(s, 1e-9))) * (s > 1 ? 1.5 : 1.0);
        if (score < bestScore) {
            bestScore = score;
            best = r->second;
        }
    }
    return best;
}

void Rasters::request(const ContentPtr& c, const Placing& p, Need need) {
    if (p.area.empty() || byKey_.count(p.key)) return;
    if (need == Need::Ahead) asked_.insert(c->hash);
    int n = static_cast<int>(need);
    const size_t bytes = areaBytes(p.area);
    bool fresh = true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto q = queued_.find(p.key);
        // Never more queued than the budget holds: what comes past it would only push out
        // what shows. A frame that still misses it asks again.
        if (q == queued_.end() && queuedBytes_ > 0 && queuedBytes_ + bytes > budget_) return;
        if (q != queued_.end()) {
            if (n >= q->second) return;
            // Moves up: out of its old queue (if no worker took it yet).
            auto& old = queues_[q->second];
            auto it = std::find_if(old.begin(), old.end(), [&](const Job& j) { return j.key == p.key; });
            if (it == old.end()) return;
            Job moved = std::move(*it);
            old.erase(it);
            queued_[p.key] = n;
            queues_[n].push_back(std::move(moved));
            fresh = false;
        }
    }
    if (fresh) {
        // New: what making it needs is found out of the lock. Only this thread asks, so
        // nothing queued it meanwhile.
        Job job{p.key, c, p, bytes, jobBytes(*c, p) - bytes};
        std::lock_guard<std::mutex> lock(mutex_);
        queuedBytes_ += bytes;
        queued_[p.key] = n;
        queues_[n].push_back(std::move(job));
    }
    wake_.notify_one();
}

void Rasters::requestSpare(const ContentPtr& c, const Placing& p, uint64_t rank) {
    if (!p.key || p.area.empty()) return;
    if (byKey_.count(p.key)) {
        spare(p.key, rank);
        return;
    }
    sparesWanted_[p.key] = rank;
    request(c, p, Need::Soon);
}

// Kept apart; past the share the lowest ranked go back among the others (this one, if
// it ranks lowest).
void Rasters::spare(uint64_t key, uint64_t rank) {
    auto r = byKey_.find(key);
    if (r == byKey_.end()) return;
    auto [it, fresh] = spares_.try_emplace(key, rank);
    if (fresh) {
        spareBytes_ += r->second->bytes;
        sparesByRank_.emplace(rank, key);
    } else if (rank > it->second) {
        sparesByRank_.erase({it->second, key});
        sparesByRank_.emplace(rank, key);
        it->second = rank;
    }
    // The lowest ranked first, found without a walk over all of them: a collect keeps
    // many spares at once.
    while (spareBytes_ > spareShare() && !sparesByRank_.empty()) {
        const uint64_t lowest = sparesByRank_.begin()->second;
        spareBytes_ -= byKey_.at(lowest)->bytes;
        spares_.erase(lowest);
        sparesByRank_.erase(sparesByRank_.begin());
    }
}

void Rasters::keep(RasterPtr r) {
    if (byKey_.count(r->key)) return;  // made twice (now and by a worker): the first stays
    // As recent as the frame before it came in: one made ahead is not the first to go, but
    // it is not held past the budget like what the frame shows.
    r->used = std::max(r->used, frame_ > 0 ? frame_ - 1 : 0);
    bytes_ += r->bytes;
    kept_.store(bytes_, std::memory_order_relaxed);
    // Made again: a miss now is not for its being let go, and a small one is kept longer.
    if (dropped_.erase(r->content->hash) && r->bytes <= kSmallBytes) {
        if (returned_.size() >= kReturnersRemembered) returned_.clear();
        returned_.insert(r->content->hash);
    }
    byContent_[r->content->hash].push_back(r->key);
    uint64_t key = r->key;
    byKey_.emplace(key, std::move(r));
    if (auto w = sparesWanted_.find(key); w != sparesWanted_.end()) {
        uint64_t rank = w->second;
        sparesWanted_.erase(w);
        spare(key, rank);
    }
}

void Rasters::unqueue(uint64_t key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto q = queued_.find(key);
    if (q == queued_.end()) return;
    auto& from = queues_[q->second];
    auto it = std::find_if(from.begin(), from.end(), [&](const Job& j) { return j.key == key; });
    if (it == from.end()) return;  // being made: it is let go when it comes in
    queuedBytes_ -= std::min(queuedBytes_, it->bytes);
    from.erase(it);
    queued_.erase(q);
}

RasterPtr Rasters::makeNow(const ContentPtr& c, const Placing& p) {
    if (auto r = find(p.key)) return r;
    unqueue(p.key);
    auto r = std::make_shared<Raster>();
    r->key = p.key;
    r->content = c;
    r->m = p.m;
    r->area = p.area;
    r->surface = painter_->rasterize(*c, p.m, p.area);
    r->bytes = areaBytes(p.area);
    r->serial = ++serial_;
    ++made_;
    keep(r);
    return r;
}

RasterPtr Rasters::adopt(const ContentPtr& c, const Matrix& m, const Rect& area, uint64_t key, SurfacePtr s) {
    if (auto r = find(key)) return r;
    unqueue(key);
    auto r = std::make_shared<Raster>();
    r->key = key;
    r->content = c;
    r->m = m;
    r->area = area;
    r->surface = std::move(s);
    r->bytes = areaBytes(area);
    r->serial = ++serial_;
    keep(r);
    return r;
}

bool Rasters::collect() {
    std::vector<std::pair<Job, SurfacePtr>> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done.swap(done_);
        doneBytes_ = 0;
        if (!done.empty()) wake_.notify_all();
        for (auto& d : done) {
            queued_.erase(d.first.key);
            queuedBytes_ -= std::min(queuedBytes_, d.first.bytes);
        }
    }
    for (auto& [job, surface] : done) {
        auto r = std::make_shared<Raster>();
        r->key = job.key;
        r->content = job.content;
        r->m = job.place.m;
        r->area = job.place.area;
        r->surface = std::move(surface);
        r->bytes = job.bytes;
        r->serial = ++serial_;
        ++made_;
        keep(std::move(r));
    }
    return !done.empty();
}

void Rasters::touch(const RasterPtr& r, uint64_t frame) {
    frame_ = std::max(frame_, frame);
    if (r) {
        r->used = frame;
        r->shown = true;
    }
}

void Rasters::drop(uint64_t key) {
    auto it = byKey_.find(key);
    bytes_ -= it->second->bytes;
    kept_.store(bytes_, std::memory_order_relaxed);
    if (auto sp = spares_.find(key); sp != spares_.end()) {
        spareBytes_ -= it->second->bytes;
        sparesByRank_.erase({sp->second, key});
        spares_.erase(sp);
    }
    auto& list = byContent_[it->second->content->hash];
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
    if (list.empty()) byContent_.erase(it->second->content->hash);
    dropped_.insert(it->second->content->hash);
    gone_.push_back(std::move(it->second));
    byKey_.erase(it);
}

void Rasters::handOver() {
    if (!gone_.empty()) letGoElsewhere(std::move(gone_));
    gone_.clear();
}

void Rasters::trim(uint64_t frame) {
    frame_ = std::max(frame_, frame);
    const size_t before = bytes_;
    // Only the jobs first in their queues can be taken next.
    size_t big = 0, held = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int n = 0; n < 3; ++n)
            if (!queues_[n].empty()) big = std::max(big, queues_[n].front().bytes + queues_[n].front().scratch);
        held = workingBytes_ + doneBytes_;
    }
    // Down to nine tenths, so that the next few frames do not trim again; what the workers
    // hold, about to join, counted in.
    if (bytes_ + held > budget_) letGo(frame, budget_ / 10 * 9 - std::min(held, budget_ / 10 * 9));
    if (big > workShare() && bytes_ + held + big > budget_ + workShare())
        letGo(frame, budget_ + workShare() - std::min(big + held, budget_ + workShare()));
    roomMade(before);
}

void Rasters::makeRoom(size_t bytes, uint64_t frame) {
    frame_ = std::max(frame_, frame);
    // What earlier trims let go of is given back before the new ones are taken, whether or
    // not the pool's thread had its turn yet (the workers and the crew take the CPUs).
    releaseHere();
    // What the workers made and nobody collected yet comes too; what they are making is
    // not counted here (the frame's trim counts it): its scratch passes, and counted here it
    // would take most of what is kept each time they are busy.
    size_t done = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done = doneBytes_;
    }
    const size_t coming = bytes + done;
    if (bytes_ + coming <= budget_) return;
    // Only what other screens left: the rasters the frame before drew are held by its list
    // until this one replaces it, and letting them go would give nothing back now; those
    // made ahead and not shown yet are there for what shows next. What came back gives way
    // too: this is the moment a frame holds the most.
    const size_t before = bytes_;
    letGo(frame, budget_ / 10 * 9 - std::min(coming, budget_ / 10 * 9), true, false);
    // Given back here and now, not on the pool's thread: the new ones are taken next.
    gone_.clear();
    releaseHere();
    roomMade(before);
}

void Rasters::roomMade(size_t before) {
    handOver();
    if (bytes_ >= before) return;
    // A job held back for room may fit now; the lock, so that no worker is between looking
    // and waiting.
    { std::lock_guard<std::mutex> lock(mutex_); }
    wake_.notify_all();
}

void Rasters::letGo(uint64_t frame, size_t downTo, bool unheld, bool keepReturners) {
    // Frames not drawn, times the bytes, the small ones counted as kSmallBytes: a view left
    // behind, a zoom's passing scales and a layer whose content changed since go before the
    // small rasters of what animates around them (cheap to keep, and each one let go is a
    // frame that makes it anew). One made ahead and not drawn yet goes by its age alone: it
    // is there for what shows next. The small ones that came back before stay (comingBack).
    const std::unordered_set<uint64_t> back = keepReturners ? comingBack(frame) : std::unordered_set<uint64_t>{};
    std::vector<std::pair<uint64_t, uint64_t>> byUse;  // weight, key
    byUse.reserve(byKey_.size());
    for (const auto& [k, r] : byKey_) {
        if (r->used >= frame || spares_.count(k) || (unheld && (r.use_count() > 1 || !r->shown)) || back.count(k))
            continue;
        const uint64_t size = r->shown ? std::max(r->bytes, kSmallBytes) : kSmallBytes;
        byUse.emplace_back((frame - r->used) * (size / 1024), k);
    }
    std::sort(byUse.begin(), byUse.end(), std::greater<>());
    for (const auto& [weight, k] : byUse) {
        if (bytes_ <= downTo) break;
        drop(k);
    }
}

std::unordered_set<uint64_t> Rasters::comingBack(uint64_t frame) const {
    std::unordered_set<uint64_t> keys;
    if (returned_.empty()) return keys;
    std::vector<std::pair<uint64_t, uint64_t>> byUse;  // frame last drawn, key
    for (const auto& [k, r] : byKey_)
        if (r->shown && r->used < frame && frame - r->used <= kReturnerFrames && r->bytes <= kSmallBytes &&
            !spares_.count(k) && returned_.count(r->content->hash))
            byUse.emplace_back(r->used, k);
    std::sort(byUse.begin(), byUse.end(), std::greater<>());
    size_t room = budget_ / kReturnersPart;
    for (const auto& [used, k] : byUse) {
        const size_t b = byKey_.at(k)->bytes;
        if (b > room) break;
        room -= b;
        keys.insert(k);
    }
    return keys;
}

void Rasters::trim(uint64_t frame, const std::vector<uint64_t>& shown) {
    trim(frame);
    if (bytes_ <= budget_) return;
    // What came back gives way before the spares do: they are what a screen entered shows.
    letGo(frame, budget_, false, false);
    handOver();
    if (bytes_ <= budget_) return;
    // What the frame shows and keeps for its way back comes before the spares of screens
    // not shown: the lowest ranked go first.
    std::vector<std::pair<uint64_t, uint64_t>> byRank;  // rank, key
    for (const auto& [k, rank] : spares_)
        if (!std::binary_search(shown.begin(), shown.end(), k)) byRank.emplace_back(rank, k);
    std::sort(byRank.begin(), byRank.end());
    for (const auto& [rank, k] : byRank) {
        if (bytes_ <= budget_) break;
        const Raster& r = *byKey_.at(k);
        sparesLost_.push_back({r.content, Placing{k, r.m, r.area}, rank});
        drop(k);
    }
    handOver();
    std::sort(sparesLost_.begin(), sparesLost_.end(),
              [](const LostSpare& a, const LostSpare& b) { return a.rank < b.rank; });
}

void Rasters::askLostSpares() {
    if (sparesLost_.empty()) return;
    size_t room = budget_ / 10 * 9;
    size_t used = bytes_ + pendingBytes();
    while (!sparesLost_.empty()) {
        const LostSpare& s = sparesLost_.back();
        const size_t b = areaBytes(s.place.area);
        if (used + b > room || spareBytes_ + b > spareShare()) break;
        used += b;
        requestSpare(s.content, s.place, s.rank);
        sparesLost_.pop_back();
    }
}

size_t Rasters::bytesUsedBefore(uint64_t frame) const {
    size_t upTo = 0;
    return bytesUsedBefore(frame, frame, upTo);
}

size_t Rasters::bytesUsedBefore(uint64_t frame, uint64_t until, size_t& upTo) const {
    size_t n = 0;
    upTo = 0;
    for (const auto& [k, r] : byKey_)
        if (r->used < std::max(frame, until) && !spares_.count(k)) {
            if (r->used < frame) n += r->bytes;
            if (r->used < until) upTo += r->bytes;
        }
    return n;
}

Rasters::Miss Rasters::whyMissing(uint64_t contentHash) {
    if (dropped_.count(contentHash)) return Miss::Dropped;
    return asked_.count(contentHash) ? Miss::Queued : Miss::NeverAsked;
}

size_t Rasters::pendingBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queuedBytes_;
}

bool Rasters::waiting(uint64_t key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.count(key) > 0;
}

size_t Rasters::pending() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.size();
}

bool Rasters::waitIdle(double ms) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Nothing is collected while this waits: the workers make all that is queued.
    draining_ = true;
    wake_.notify_all();
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(std::max(0.0, ms));
    bool idle = idle_.wait_until(lock, until, [&] {
        return busy_ == 0 && queues_[0].empty() && queues_[1].empty() && queues_[2].empty();
    });
    draining_ = false;
    return idle;
}

}  // namespace render
