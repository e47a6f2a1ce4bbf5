#pragma once

// What one raster shows, as plain data a worker thread can draw from: a graphic's shapes,
// a text field, or a glowing object's parts with its filters. Shared read-only between
// the main thread and the workers; equal content hashes the same, whichever object and
// whichever screen it came from.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/Art.hpp"
#include "stage/Geometry.hpp"

namespace render {

struct Content;
using ContentPtr = std::shared_ptr<const Content>;

// One step of a display list: a leaf's content at its device matrix, or the start or end
// of a group faded as one, or of a clip rectangle.
struct Item {
    enum class Op { Leaf, PushGroup, PopGroup, PushClip, PopClip };
    Op op = Op::Leaf;
    ContentPtr content;  // Leaf
    stage::Matrix m;     // Leaf: content to device; PushClip: the clip's space to device
    stage::Rect rect;    // PushClip: the clip rectangle in its space; PushGroup: device pixels it covers
    double alpha = 1;    // Leaf, PopGroup
    // The depth in the tree of the nearest clip above it (or itself) that animates: playing,
    // or moved by a tween; 0 when none. Not part of what it looks like.
    int liveFrom = 0;
};

// The shapes a content draws: the list the art holds, shared, never copied. Reads as a
// constant vector.
class SharedShapes {
public:
    SharedShapes() = default;
    explicit SharedShapes(stage::ShapeList list) : list_(std::move(list)) {}

    const std::vector<stage::Shape>& all() const { return stage::shapesOf(list_); }
    const stage::ShapeList& list() const { return list_; }
    auto begin() const { return all().begin(); }
    auto end() const { return all().end(); }
    size_t size() const { return all().size(); }
    bool empty() const { return all().empty(); }
    const stage::Shape& operator[](size_t i) const { return all()[i]; }

private:
    stage::ShapeList list_;
};

struct Content {
    enum class Kind { Shapes, Text, Filtered };
    Kind kind = Kind::Shapes;
    SharedShapes shapes;                       // Shapes
    std::string text;                          // Text
    stage::TextStyle style;                    // Text
    stage::Rect box;                           // Text
    std::vector<Item> parts;                   // Filtered: its list, relative to its own space
    std::vector<stage::GlowFilter> filters;    // Filtered
    stage::Rect ink;  // what it may paint in its own space (Filtered: glow not included)
    int reach = 0;    // Filtered: how far the glow spreads, in device pixels
    uint64_t hash = 0;

    // Holds the list itself: every content of the same graphic shares its shapes.
    static ContentPtr ofShapes(stage::ShapeList shapes);
    static ContentPtr ofShapes(std::vector<stage::Shape> shapes);
    static ContentPtr ofText(std::string text, const stage::TextStyle& style, const stage::Rect& box,
                             const stage::Rect& ink);
    // parts: a list in the object's own space (the object's device matrix applied later).
    static ContentPtr ofFiltered(std::vector<Item> parts, std::vector<stage::GlowFilter> filters);
};

// Whole device pixels the content covers at `m`, a pixel more for antialiasing.
stage::Rect deviceArea(const Content& c, const stage::Matrix& m);

// Whole pixels covering r.
stage::Rect roundOut(const stage::Rect& r);

}  // namespace render
