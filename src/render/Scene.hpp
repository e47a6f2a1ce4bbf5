#pragma once

// A stage's frame as a list of rasters to lay down, and what changed since the last one.
//
// Every frame the display tree becomes a display list: each shown leaf (a graphic, a text
// field, or a glowing object as a whole) is one raster of its content, with the matrix
// that takes the raster's pixels to the stage, its alpha, and the groups (an object faded
// as one) and clip rectangles around it. A raster missing at the exact scale and place
// is asked of a worker; until it comes the nearest raster of the same content is scaled
// to stand in, and where none exists the leaf is made exact at once on the crew (Mode::Fast,
// see makeOn; drawn directly that once without one, or when too big to keep whole) or
// made on the spot (Mode::Rasters, for a front end that only lays textures). Mode::Exact
// waits for nothing and draws nothing from another scale: every raster made exact now
// (shots, tests). Fields that show for the first time together (a screen, a list opened)
// are laid out on the crew when the build meets the first of them, their rasters made by
// the thread that laid each out: a text's ink is found where its raster is made, and each
// font opened by one thread. What changed is found by comparing the list with the last
// one, so a frame equals a fresh one whatever came before. The tree as the last frame
// built it is kept: the objects are checked against it, and what did not change is laid
// out from it, not built again (a camera's picture zooming is one transform changed over
// it).
//
// The idle time (prepare) collects what the workers made and asks them for what may show
// next: every placement of the symbols on the stage, at the scale they would show at (the
// rooms of a level and the screens of the shell, the one shown first). The symbols shown
// last are read first, and of a symbol the frames nearest the one it shows; each content
// read gets a small spare kept apart (see Rasters), so that a room entered before its
// rasters exist is drawn from spares, scaled, not directly. A clip whose subtree cannot
// change on its own is one leaf (see Flat).

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "render/Content.hpp"
#include "render/Rasters.hpp"
#include "stage/Stage.hpp"

namespace render {

class BandCrew;
class CrewMaker;
struct LayerWork;
class Painter;

struct Drawn {
    Item::Op op = Item::Op::Leaf;
    ContentPtr content;  // Leaf
    stage::Matrix m;     // Leaf: content to stage; PushClip: the clip's space to stage
    RasterPtr raster;    // Leaf: null when drawn directly
    stage::Matrix toStage;  // Leaf with a raster: its pixels to the stage
    bool whole = false;     // toStage moves by whole pixels only
    stage::Rect area;       // Leaf: stage pixels it covers, cut by clips; PushGroup: the group's
    stage::Rect rect;       // PushClip: in the clip's space
    double alpha = 1;       // Leaf, PopGroup
    uint64_t sig = 0;       // Leaf: what it looks like where it is
};

struct FrameStats {
    int leaves = 0;
    int direct = 0;       // leaves drawn directly: no raster of them existed yet
    // ... of which: never asked ahead, asked but not made yet, made and let go
    int directUnasked = 0, directQueued = 0, directDropped = 0;
    int inLayers = 0;     // leaves drawn directly inside layers laid this frame
    int approximate = 0;  // leaves drawn from a raster of another scale or place
    int madeNow = 0;      // rasters made on the main thread
    int madeOnCrew = 0;   // leaves drawn from rasters made for the frame on the crew (counted in direct too)
    int layersMade = 0;   // layers laid from rasters this frame
    int layerLeavesOnCrew = 0;  // leaves of those made for them on the crew (not in inLayers)
    int kept = 0;         // objects laid out again from what was kept, not built
    int regions = 0;
    double area = 0;
};

class Scene {
public:
    enum class Mode { Fast, Rasters, Exact };

    struct Options {
        size_t budgetBytes = 56u << 20;
        int workers = -1;  // -1: what the machine has to spare, at most 3
        // What did not change since the last frame is laid out again from what was kept of
        // it, not walked and built again; off, every frame builds all of it (to compare with).
        bool keepTree = true;
    };
    explicit Scene(std::string assetDir, Options o);
    explicit Scene(std::string assetDir = {}) : Scene(std::move(assetDir), Options{}) {}
    ~Scene();

    // Builds this frame's list; false when it looks as the last one did (nothing to draw).
    // `full`: all of it counts as changed.
    bool update(stage::Stage& stage, Mode mode, bool full = false);
    const std::vector<Drawn>& list() const { return list_; }
    // Stage pixels that changed, whole pixels, a few rectangles.
    const std::vector<stage::Rect>& damage() const { return damage_; }
    const FrameStats& stats() const { return stats_; }

    // Idle time: what the workers made, and what to ask of them. True when nothing is
    // left to make.
    bool prepare(stage::Stage& stage, double budgetMs);
    // Before the stage holds anything: what a root built from `root` will show. With
    // `shownFirst` (the old screen held until it is made) what it shows first is asked as
    // shown, room or not.
    void readAhead(const stage::SymbolDef& root, const stage::SymbolSource* symbols, bool shownFirst = false);
    // Word that `clip` is about to show `frame` (a screen last shown long ago): what stands
    // on that frame is read again, though read before, and of it what was let go meanwhile
    // is asked of the workers again, before what was waiting; the fields in `texts` ask for
    // the texts they will show.
    void readFrame(const stage::Clip& clip, int frame, const stage::Stage::FieldTexts& texts = {});
    // Reads the symbols waiting to be read, for about `budgetMs`, asking the workers for
    // their rasters; true when none is left.
    bool readSeeds(double budgetMs);
    // Waits for the workers, up to `ms`.
    bool waitIdle(double ms) { return rasters_.waitIdle(ms); }

    Rasters& rasters() { return rasters_; }
    uint64_t frame() const { return frame_; }

    // Threads to make a Fast frame's missing rasters on, exact, before it is laid, and a
    // layer's, and to lay the layer on (null: such leaves are drawn directly, the layer laid
    // on the calling thread). The crew must outlive the scene's use of it.
    void makeOn(BandCrew* crew);

private:
    // A leaf of the list being built that has no raster, to be made on the crew.
    struct Missing {
        size_t at;     // in the list
        uint64_t sig;  // what it looks like, but for its raster
        Placing place;
        ContentPtr content;
    };
    void makeOnCrew(std::vector<Drawn>& list, const std::vector<Missing>& missing);
    // A field met by the build with a text not laid out yet.
    void layOutComing(stage::TextField& field);
    // A leaf that had no raster when the frame began, and why.
    void countDirect(const Content& c);
    struct Node;
    struct Kept;
    Node& node(stage::DisplayObject& o);
    void seedClip(stage::Clip& clip, Node& n, const stage::Matrix& at);
    // The tree kept as built (see Kept in Scene.cpp).
    void record(stage::DisplayObject& o, stage::Clip* clip);
    void recordInside(stage::Clip& clip, int at);
    bool check(Kept& k, stage::DisplayObject& root) const;
    void moveKept(Kept& k, size_t i, Kept& next, int parent);
    void replay(const Kept& k, size_t i, const stage::Matrix& parent, double alpha, uint64_t path,
                std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>& info);
    ContentPtr contentOf(stage::DisplayObject& o, Node& n);
    ContentPtr textContent(const std::string& text, const stage::TextStyle& style, const stage::Rect& box);
    // `from`: what was kept, where entry `at` is this same object.
    void build(stage::DisplayObject& o, const stage::Matrix& parent, double alpha, uint64_t path, bool self,
               std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>* info, Kept* from = nullptr,
               size_t at = 0);
    void asLayer(stage::DisplayObject& o, Node& n, const stage::Matrix& local, const stage::Matrix& m, int depth,
                 size_t first, std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>& info);
    void drawAsLayer(Node& n, const stage::Matrix& m, int depth, const stage::Matrix* rested, const stage::Matrix* ends,
                     bool scaling, size_t first, std::vector<Item>& out,
                     std::vector<std::pair<Node*, uint64_t>>& info);
    bool overlay(Node& n, size_t run, const ContentPtr& c, const stage::Matrix& m, const stage::Rect& over,
                 LayerWork& work);
    void layOver(const stage::Rect& over, const stage::Matrix& m, const RasterPtr& last, const RasterPtr& now,
                 uint64_t path, Node* n, size_t from, size_t end, std::vector<Item>& out,
                 std::vector<std::pair<Node*, uint64_t>>& info);
    void diff(const std::vector<Drawn>& before, bool full);
    // Whether the symbol at `m` is new to what is read ahead.
    bool seed(const stage::SymbolDef& def, const stage::Matrix& m);
    // `again`: what it places is read though seen before. `first`: it shows that frame as
    // soon as its root is built.
    void readSymbol(const stage::SymbolDef& def, const stage::Matrix& m, const stage::SymbolSource* symbols,
                    int frame, uint64_t gen, bool again = false, bool first = false);
    // The first `firstOnes` of `which` show as soon as the root is built.
    void seedPlacements(const stage::SymbolDef& def, const stage::Matrix& m, const std::vector<size_t>& which,
                        const stage::SymbolSource* symbols, uint64_t gen, bool again, size_t firstOnes = 0);
    ContentPtr leafContent(const stage::Placement& p);
    bool textKnown(const stage::Placement& p) const;

    Rasters rasters_;
    std::string assetDir_;
    BandCrew* crew_ = nullptr;
    std::unique_ptr<CrewMaker> maker_;  // on crew_
    std::vector<Drawn> list_;
    std::vector<stage::Rect> damage_;
    FrameStats stats_;
    Mode mode_ = Mode::Fast;
    Mode buildMode_ = Mode::Fast;
    // This frame's layers: what each is drawn from, and whether that is exact.
    std::unordered_map<const Content*, std::pair<RasterPtr, bool>> layerPicks_;
    std::unordered_set<const stage::DisplayObject*> tweened_;   // what tweens move this frame
    stage::Stage* stage_ = nullptr;                              // while building
    int depth_ = 0, liveFrom_ = 0;                               // while building
    bool keepTree_ = true;
    std::unique_ptr<Kept> kept_, next_;  // the tree as the last frame built it; the next one's, while building
    Kept* rec_ = nullptr;                // what the build keeps, while building
    int recParent_ = -1, recIndex_ = 0;  // where the next object kept stands in it
    uint64_t frame_ = 0;
    const stage::Stage* lastStage_ = nullptr;
    bool arrived_ = false;  // rasters came since the list was built
    bool approximate_ = false;  // the list draws something from another scale or not at all
    stage::Rect limit_;
    std::unordered_map<uint64_t, stage::Rect> textInk_;
    // Rasters made on the crew as the build met their fields: counted as made for the frame
    // where the list draws them.
    std::unordered_set<uint64_t> madeForFrame_;  // their keys

    // Made ahead: symbols waiting to be read (the first first), and those read.
    struct Seed {
        const stage::SymbolDef* def = nullptr;   // a symbol to read, or
        const stage::Placement* leaf = nullptr;  // a leaf of one to ask for
        stage::Matrix m;
        int frame = 1;  // the symbol's frame shown
        uint64_t gen = 0;  // which showing it is read for: the later, the sooner it shows
        bool whole = false;  // the symbol is one leaf
        double bytes = 0;    // what its raster holds, once known
        bool again = false;  // read though seen before: a screen coming back
        ContentPtr text = nullptr;  // a field's text as it last showed, not the one its symbol holds
        bool first = false;  // shows as soon as what was read ahead is built: asked as shown
        bool told = false;   // a field's text told with the word that its screen comes: asked as shown next
    };
    ContentPtr seedContent(const Seed& s);
    Seed leafSeed(const stage::SymbolDef& def, const stage::Placement& p, const stage::Matrix& m, uint64_t gen,
                  bool again) const;
    void askPastSpares();
    void askLeaf(const ContentPtr& c, Seed s);
    uint64_t generation_ = 0, spareAsks_ = 0;
    std::deque<Seed> slowSeeds_;  // fields to lay out in idle time
    double textCost_ = 4;         // ms, what laying out a new field's text takes
    double toldCost_ = 1;         // ms, the same of a text told with the word of its screen
    std::deque<Seed> seeds_;
    bool askAhead(const ContentPtr& c, const Placing& at, const Seed& from);
    std::deque<Seed> deferred_;  // asked ahead when room comes
    double aheadRoom_ = 0;
    // What the last count of stale rasters bounds: those drawn before `until`, while the
    // spares hold what they did.
    struct StaleCount {
        bool known = false;
        uint64_t until = 0;
        size_t bytes = 0, spareBytes = 0;
    } stale_;
    std::unordered_set<uint64_t> seen_;
    // A named field's text as it last showed, by the symbol placing it and its name: a
    // screen read again asks for what it showed (a caption in the player's language), not
    // the text its symbol holds.
    void noteText(const stage::TextField& field, const ContentPtr& c);
    std::unordered_map<uint64_t, ContentPtr> shownText_;
    // A field as it will show, told with the word that its frame shows soon: over what it showed.
    std::unordered_map<uint64_t, stage::Placement> comingText_;
    const stage::SymbolSource* symbols_ = nullptr;
    // Which symbols stay as built (drawn as one leaf), for one read of the seeds.
    std::unordered_map<const stage::SymbolDef*, bool> flatMemo_;

    // Clips that play: each of their next frames shows what stands on it, at the clip's
    // place. A glowing one's frame is one content no symbol holds; a plain one's graphics
    // were read with its symbol, but maybe where it no longer shows (a view zoomed into)
    // or let go since. Those this frame's build drew, and their next frames asked of the
    // workers in the idle time (see Ahead.cpp).
    struct Playing {
        std::weak_ptr<stage::DisplayObject> clip;
        stage::Matrix m;  // where it shows
    };
    void notePlaying(stage::Clip& clip, const stage::Matrix& m);
    // Each leaf of the frames they play next, up to `ahead` frames on (the nearest first),
    // where it will show.
    void forPlayingFrames(int ahead, const std::function<void(int, const ContentPtr&, const Placing&)>& f);
    void holdPlayingFrames();
    void askPlayingFrames();
    // A frame's leaves as the build draws them: contents at their matrices in the clip.
    struct FrameLeaf {
        ContentPtr content;
        stage::Matrix m;
    };
    const std::vector<FrameLeaf>& frameLeaves(const stage::SymbolDef& def, int frame,
                                              const std::vector<stage::GlowFilter>& filters);
    // What a glowing object draws as: the build's rule, for a frame made ahead too.
    ContentPtr glowOf(stage::DisplayObject& o, const std::vector<stage::GlowFilter>& filters);
    std::vector<Playing> playing_;
    std::unordered_map<uint64_t, std::vector<FrameLeaf>> frameLeaves_;  // by symbol, frame and glow

public:
    // A level's file is being read (what reading it holds for a moment is as much as a
    // few screens' rasters): the workers start no job until its symbols come (readAhead)
    // or a little longer than a read takes has passed.
    void holdWhileReading();
    // Whether what the last root read ahead as shown first is made (see Seed::first).
    bool firstMade();

private:
    std::unique_ptr<Rasters::Hold> readHold_;
    std::chrono::steady_clock::time_point readHoldUntil_;
    std::vector<uint64_t> firstKeys_;  // asked as what shows first
    uint64_t firstFrame_ = 0;          // the frame they were asked in
    bool firstHeld_ = false;           // the old screen held until they are made
    std::deque<Seed> afterFirst_;      // what else was read ahead meanwhile, waiting for a frame

    // A screen come in drawn from what stood in: the rasters asked for it come in over a
    // few frames, each a repaint of much of the stage. They are laid together once all have
    // come (see Arrivals.cpp).
    bool holdArrivals();
    // While held: what the leaf of `sig` was drawn from last frame, its exact raster (`key`)
    // come meanwhile; null when it is drawn as it comes.
    RasterPtr heldBack(uint64_t sig, uint64_t key);
    std::vector<uint64_t> awaited_;  // keys asked for the still leaves drawn from others
    int held_ = 0;                   // frames the arrivals were held in a row
    std::unordered_map<uint64_t, RasterPtr> standing_;  // the last frame's leaves drawn from others, by sig
};

}  // namespace render
