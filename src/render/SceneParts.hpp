#pragma once

// What the scene keeps per display object and of the tree as last built; for the scene's
// own files only.

#include <cstdint>
#include <optional>
#include <vector>

#include "render/Hash.hpp"
#include "render/Scene.hpp"

namespace render {

// Where a raster made in strips on the crew is kept: frames as played take it for the exact
// one until a worker's comes, an exact frame never does.
inline uint64_t stripKey(uint64_t key) { return mix(key, uint64_t{0x737472697073}); }

// What the scene keeps per display object (in RenderCache::data): its content while it
// stays the same, and where it was last drawn.
struct Scene::Node {
    // What kind of object it is, found once: a tree is walked every frame.
    enum class Kind : uint8_t { Unknown, Clip, Graphic, Text, Other };
    Kind kind = Kind::Unknown;
    Kind kindOf(stage::DisplayObject& o) {
        if (kind == Kind::Unknown)
            kind = dynamic_cast<stage::Clip*>(&o)          ? Kind::Clip
                   : dynamic_cast<stage::Graphic*>(&o)   ? Kind::Graphic
                   : dynamic_cast<stage::TextField*>(&o) ? Kind::Text
                                                  : Kind::Other;
        return kind;
    }
    ContentPtr content;
    uint64_t version = 0;  // of the leaf `content` was made from
    ContentPtr filtered;
    bool placed = false;
    stage::Matrix lastM;
    bool seeded = false;
    stage::Matrix seededAt;  // where its symbol was read ahead from
    // A clip: its own matrix and its matrix to the stage last frame, whether its scale moved
    // then, and whether it was drawn as a layer (`layer`, its leaves as one content).
    stage::Matrix lastLocal, lastAt;
    bool hasLocal = false;
    bool scaling = false;
    bool layered = false;
    bool restsAsLayer = false;  // zoomed in: at rest too it is drawn as exact layers
    bool zooms = false;         // its scale moved while it held enough to be a layer
    bool hasOverview = false;
    stage::Matrix overview;            // where its last zoom in began
    // Where the last zoom in begun not zoomed in already began: a view zoomed in from
    // another one goes back there, past the view it came from.
    bool hasHome = false;
    stage::Matrix home;
    bool hasEnds = false;
    stage::Matrix endsAt;              // where the zoom on the way now will end
    // Each run of what it holds that does not animate, drawn as one layer: its leaves as
    // one content, what it was last drawn from, (a zoom out's) the picture where it will
    // end, and the key of the one made ahead there while it rested zoomed in, of what it
    // held then (a change since is laid over it at the way out's start).
    struct Run {
        ContentPtr layer;
        RasterPtr last, ends;
        uint64_t ahead = 0;
        // Laid over `last` where what it holds changed since, until the exact one comes.
        RasterPtr over;
        stage::Rect overArea;
    };
    std::vector<Run> runs;
};

// The display tree as the last frame built it: every object the build looked at, in the
// order it did, with what it read of each. A frame checks the objects against it, and lays
// out what did not change (a camera's picture zooming, the panels around it) from it: no
// lookups of each object's data, no contents found again, no still parts made into one
// again. What the build does per object (reading ahead, where each was drawn, layers) is
// done again too: the items and all else come out as a full build's would.
struct Scene::Kept {
    enum class Way : uint8_t { Hidden, Leaf, Glow, Still, Children, Inside };
    struct Obj {
        stage::DisplayObject* o = nullptr;
        std::shared_ptr<void> node;  // its Node, held so that no other takes its place meanwhile
        int parent = -1;  // index of the clip holding it, -1 for the root
        int index = 0;    // among its parent's children
        int children = -1;  // a clip whose children were looked at: how many it had
        size_t end = 0;     // past its subtree in `objs`
        Way way = Way::Hidden;
        Node::Kind kind = Node::Kind::Other;
        bool visible = true, named = false, plain = true, playing = false;
        stage::Transform tf;
        stage::Matrix local;
        double alpha = 1;
        uint64_t version = 0;
        const stage::SymbolDef* symbol = nullptr;
        int frame = 0, frames = 0;
        std::optional<stage::Rect> clipRect;
        ContentPtr content;  // Leaf, Still: what it drew
        Node& n() const { return *static_cast<Node*>(node.get()); }
    };
    std::vector<Obj> objs;
    // Of each, as the objects stand now: the same object, with the same children, drawn as
    // it was, and all below it too.
    enum : uint8_t { kSame = 1, kSameChildren = 2, kOwn = 4, kAll = 8, kBelowChanged = 16 };
    std::vector<uint8_t> state;
};

}  // namespace render
