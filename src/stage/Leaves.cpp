/*
 * Keeps the content of shape and text leaves and stamps each change of it with a number from one
 * atomic counter. The Graphic constructors that take shapes, and setShapes, end in setShapeList,
 * the one place where both bounds are worked out, so these cannot drift from the shapes.
 */
#include "stage/Leaves.hpp"

#include <atomic>

namespace stage {

uint64_t nextLeafVersion() {
    // Shared by every stage: a leaf's version never meets another leaf's, on any thread.
    static std::atomic<uint64_t> next{0};
    return ++next;
}

Graphic::Graphic(std::vector<Shape> shapes) { setShapes(std::move(shapes)); }

Graphic::Graphic(ShapeList shapes) { setShapeList(std::move(shapes)); }

void Graphic::setShapes(std::vector<Shape> s) { setShapeList(makeShapeList(std::move(s))); }

void Graphic::setShapeList(ShapeList s) {
    shapes_ = std::move(s);
    version_ = nextLeafVersion();
    bounds_ = {};
    hitBounds_ = {};
    for (auto& sh : shapes()) {
        Rect b = shapeBounds(sh);
        bounds_ = bounds_.united(b);
        hitBounds_ = hitBounds_.united(shapeHitBounds(sh, b));
    }
    invalidate();
}

bool Graphic::hitSelf(Point local) const {
    // One rectangle test against the union of the shapes' hit bounds spares the exact test of each
    // shape.
    if (!hitBounds_.contains(local)) return false;
    for (auto& sh : shapes())
        if (shapeContains(sh, local)) return true;
    return false;
}

TextField::TextField(std::string text, TextStyle style, Rect box)
    : text_(std::move(text)), style_(std::move(style)), box_(box) {}

void TextField::setText(std::string t) {
    // Setting equal text keeps the version and invalidates nothing; setStyle and setBox make no
    // such check.
    if (t == text_) return;
    text_ = std::move(t);
    version_ = nextLeafVersion();
    invalidate();
}

void TextField::setStyle(TextStyle s) {
    style_ = std::move(s);
    version_ = nextLeafVersion();
    invalidate();
}

void TextField::setBox(Rect b) {
    box_ = b;
    version_ = nextLeafVersion();
    invalidate();
}

}  // namespace stage
