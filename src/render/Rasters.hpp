#pragma once

// The rasters of every content shown or about to be: kept by content and by the scale
// (and place between pixels) they were made at, never by display object, so a room built
// again, or the same art on another screen, finds them made. Made by worker threads,
// each with a painter of its own; the main thread never waits for one. One memory budget
// for all of them, what has gone longest without showing going first (the big ones sooner).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "render/Content.hpp"
#include "render/Raster.hpp"

namespace render {

class Painter;

// The bytes of a raster over `area` (device pixels, four bytes each).
inline size_t areaBytes(const stage::Rect& area) { return static_cast<size_t>(area.w * area.h * 4); }

// One raster: `content` drawn at `m` (its space to device pixels) over the device pixels
// `area`.
struct Raster {
    uint64_t key = 0;
    ContentPtr content;
    stage::Matrix m;
    stage::Rect area;
    SurfacePtr surface;
    size_t bytes = 0;
    mutable uint64_t used = 0;  // the frame that last drew it
    mutable bool shown = false;  // drawn (or kept with what is) on some frame since it came
    uint64_t serial = 0;  // unique, for a front end's textures
};
using RasterPtr = std::shared_ptr<const Raster>;

// Where a raster is made for content shown at `m`: its key and placement. A raster of a
// content at one scale and one place between pixels (to 1/64) serves every whole-pixel
// move of it. A big one is cut to what can show of it inside `limit`.
struct Placing {
    uint64_t key = 0;
    stage::Matrix m;  // the matrix it is made at (whole-pixel part of the wanted one)
    stage::Rect area;
};
Placing place(const Content& c, const stage::Matrix& m, const stage::Rect& limit);
// The same content at the scale bucket nearest `m` (steps of a quarter octave, whole
// pixels): what a zoom or a motion draws from on the way.
Placing placeBucket(const Content& c, const stage::Matrix& m, const stage::Rect& limit);
// Content too big to keep whole where it shows at `m` also gets one raster of all of it at a
// low scale of its own, whatever `m` is: what stands in, scaled, at any zoom or place until
// the exact raster comes. Its key is 0 when the content is kept whole at `m`.
Placing placeStandIn(const Content& c, const stage::Matrix& m);
// A spare of content where it shows at `m`: what an entry into a room draws until the exact
// raster comes. For big content all of it at an eighth of that scale, whatever the place,
// drawn scaled (of content with a stand-in, an eighth of the stand-in's); small content is
// its own spare, exact. Its key is 0 for content that draws a picture file.
Placing placeSpare(const Content& c, const stage::Matrix& m);

class Rasters {
public:
    Rasters(std::string assetDir, size_t budgetBytes, int workers);
    ~Rasters();
    Rasters(const Rasters&) = delete;
    Rasters& operator=(const Rasters&) = delete;

    enum class Need { Now, Soon, Ahead };  // shown, shown next, maybe shown later

    RasterPtr find(uint64_t key);
    // Another raster of the same content that covers `area` when drawn at `m`, the
    // closest in scale; null when none.
    RasterPtr nearest(const Content& c, const stage::Matrix& m, const stage::Rect& area);
    // Queued for a worker unless made or queued already (a queued one moves up to `need`).
    void request(const ContentPtr& c, const Placing& p, Need need);
    // A spare (placeSpare), asked before what is made ahead and kept apart: in its own share
    // of the budget, which the trimming does not take. When the share is full the lowest
    // `rank` leaves it (a spare asked again takes the new rank).
    void requestSpare(const ContentPtr& c, const Placing& p, uint64_t rank);
    size_t spareBytes() const { return spareBytes_; }
    bool isSpare(uint64_t key) const { return spares_.count(key) > 0; }
    size_t spareShare() const { return budget_ / 5; }
    // Made by the workers and not collected yet, at most: past it they make only what is
    // needed now until the next collect. A frame that holds the main thread long would
    // otherwise find a budget's worth made ahead on top of the budget kept.
    size_t uncollectedShare() const { return budget_ / 8; }
    // What the workers hold at once, at most: the rasters being made with the scratch they
    // need, and those made but not collected. A worker takes a job only while it fits; what
    // is needed now is made all the same, one at a time, and so is anything when nothing
    // else is being made or waits to be collected. A burst of big jobs otherwise holds as
    // much again as the rasters kept.
    size_t workShare() const { return budget_ / 4; }
    // The most the workers held at once so far, as workShare counts it.
    size_t mostAtWork();
    // What the workers hold now, as workShare counts it.
    size_t atWork();
    // While one lives the workers take no new job: what a frame makes at once on the crew
    // is not held beside what they would start meanwhile.
    class Hold {
    public:
        explicit Hold(Rasters& r);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Rasters& rasters_;
    };
    // With no worker threads: what is queued made on the calling thread, now, as the workers
    // would (it joins at the next collect). For driving the workers frame by frame.
    void makeQueued();
    // Made on the calling thread, now.
    RasterPtr makeNow(const ContentPtr& c, const Placing& p);
    // A raster made elsewhere (a layer laid from other rasters), kept as if made here.
    RasterPtr adopt(const ContentPtr& c, const stage::Matrix& m, const stage::Rect& area, uint64_t key, SurfacePtr s);
    // Rasters the workers finished since the last call join the cache; true when any did.
    bool collect();
    // Past the budget the least useful go, this frame's (`frame`) staying: the longest not
    // drawn, and of those drawn before, the big ones the sooner the bigger they are. What
    // the workers hold, about to join, counts with what is kept. A job
    // that holds more than the workers' share (a screen's picture, which librsvg draws
    // through layers of its size) gets room too: what is kept and what it holds stay within
    // the budget and the workers' share, and until then it is not taken unless shown now.
    void trim(uint64_t frame);
    // Room made, as trim makes it, for `bytes` about to be made at once in this frame: the
    // buffers of what other screens left go back before the new ones are taken, not after.
    void makeRoom(size_t bytes, uint64_t frame);
    // The same in the latest frame seen.
    void makeRoom(size_t bytes) { makeRoom(bytes, frame_); }
    // The same, and if this frame's alone pass the budget with the spares, the spares it
    // does not show (`shown`, sorted keys) go, the lowest ranked first: a burst of what
    // shows (a close view's big rasters) and what it keeps for the way back come first.
    // Those spares are asked for again (with their ranks) once there is room for them.
    void trim(uint64_t frame, const std::vector<uint64_t>& shown);
    void askLostSpares();
    void touch(const RasterPtr& r, uint64_t frame);

    // Each raster kept, until `f` returns false.
    template <class F>
    void forEach(F f) const {
        for (const auto& [k, r] : byKey_)
            if (!f(r)) return;
    }

    size_t bytes() const { return bytes_; }
    // What a job to make `p` of `c` is counted as holding: the raster and the scratch.
    static size_t jobBytes(const Content& c, const Placing& p);
    // Bytes of the rasters last drawn before `frame`, the spares kept apart not counted.
    size_t bytesUsedBefore(uint64_t frame) const;
    // The same, and in `upTo` those last drawn before `until`: as shown rasters stay newer
    // and new ones come in as of their frame, no more than that of those kept now is drawn
    // before `until - 120` at any frame up to it, spares aside.
    size_t bytesUsedBefore(uint64_t frame, uint64_t until, size_t& upTo) const;
    size_t budget() const { return budget_; }
    size_t count() const { return byKey_.size(); }
    size_t pending();  // queued or being made
    bool waiting(uint64_t key);  // this one queued or being made
    size_t pendingBytes();  // what those will hold
    bool waitIdle(double ms);
    int made() const { return made_; }

    Painter& painter() { return *painter_; }

    // Why a leaf had no raster at all (a count kept for tuning what is made ahead).
    enum class Miss { NeverAsked, Queued, Dropped };
    Miss whyMissing(uint64_t contentHash);
    // Asked for, though held back until there is room.
    void noteAsked(uint64_t contentHash) { asked_.insert(contentHash); }

private:
    struct Job {
        uint64_t key;
        ContentPtr content;
        Placing place;
        size_t bytes = 0;    // of the raster
        size_t scratch = 0;  // what making it holds besides, about
    };
    // The next job a worker may take now (then taken out of its queue), or false.
    bool takeJob(Job& job);
    void made(Job job, SurfacePtr s);
    // Made on this thread: a job for it no worker has taken yet goes.
    void unqueue(uint64_t key);
    void run(int index);
    void keep(RasterPtr r);
    void drop(uint64_t key);
    // What drop let go of is freed on the pool's thread: a trim of a screen's worth of
    // rasters would otherwise free their buffers and contents in the frame.
    void handOver();
    // The least useful not drawn in `frame` go until `downTo` bytes are kept, spares aside;
    // with `unheld`, only those shown before that nothing but this holds; with
    // `keepReturners`, the small ones that came back stay (comingBack).
    void letGo(uint64_t frame, size_t downTo, bool unheld = false, bool keepReturners = true);
    // The small rasters that came back (made again after being let go) that stay while
    // others go in `frame`.
    std::unordered_set<uint64_t> comingBack(uint64_t frame) const;
    void spare(uint64_t key, uint64_t rank);
    // After letting go of what was `before` bytes: the workers woken if it went down.
    void roomMade(size_t before);

    std::unique_ptr<Painter> painter_;  // the main thread's
    std::unordered_map<uint64_t, RasterPtr> byKey_;
    std::unordered_map<uint64_t, std::vector<uint64_t>> byContent_;
    size_t bytes_ = 0, budget_;
    uint64_t serial_ = 0;
    uint64_t frame_ = 0;  // the latest frame seen
    int made_ = 0;
    std::unordered_set<uint64_t> asked_, dropped_;  // content hashes
    std::unordered_set<uint64_t> returned_;  // content hashes: small, let go and made again
    // Spares kept apart and those asked for but not made, by key, with their ranks.
    std::unordered_map<uint64_t, uint64_t> spares_, sparesWanted_;
    std::set<std::pair<uint64_t, uint64_t>> sparesByRank_;  // rank, key: spares_ in order
    size_t spareBytes_ = 0;
    struct LostSpare {
        ContentPtr content;
        Placing place;
        uint64_t rank;
    };
    std::vector<LostSpare> sparesLost_;  // gave way to a burst, the highest ranked last
    std::vector<std::shared_ptr<const void>> gone_;  // dropped, for handOver

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queues_[3];
    std::unordered_map<uint64_t, int> queued_;  // key -> need, while queued or being made
    std::vector<std::pair<Job, SurfacePtr>> done_;
    size_t doneBytes_ = 0;  // of done_
    size_t workingBytes_ = 0;  // of the jobs being made, scratch included
    size_t mostAtWork_ = 0;
    bool draining_ = false;  // in waitIdle: made whatever is uncollected
    int busy_ = 0;
    bool giveBackDue_ = false;  // made something since the heaps last gave back memory
    int holds_ = 0;  // Hold alive
    std::atomic<size_t> kept_{0};  // bytes_, as the workers see it
    size_t queuedBytes_ = 0;
    bool stop_ = false;
    std::string assetDir_;
    std::vector<std::thread> workers_;
};

}  // namespace render
