#pragma once

// Leaf objects: drawn shapes and text fields.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/DisplayObject.hpp"

namespace stage {

// A fresh leaf version (see Graphic::version).
uint64_t nextLeafVersion();

// Vector art. It takes no events of its own: a press on it goes to its clip.
class Graphic : public DisplayObject {
public:
    Graphic() = default;
    explicit Graphic(std::vector<Shape> shapes);
    // Drawing a list that others share: setting new shapes later leaves theirs as they are.
    explicit Graphic(ShapeList shapes);
    std::string className() const override { return "Shape"; }

    const std::vector<Shape>& shapes() const { return shapesOf(shapes_); }
    const ShapeList& shapeList() const { return shapes_; }
    void setShapes(std::vector<Shape> s);
    void setShapeList(ShapeList s);
    // A number taken afresh whenever the shapes are set, unique for the run: what draws
    // them keeps it and compares it instead of the shapes themselves.
    uint64_t version() const { return version_; }
    Rect localBounds() const override { return bounds_; }
    bool interactive() const override { return false; }

protected:
    bool hitSelf(Point local) const override;

private:
    ShapeList shapes_;
    uint64_t version_ = nextLeafVersion();
    Rect bounds_;
    Rect hitBounds_;  // a stroke reaches half its width past the bounds
};

// A text field with a fixed box; the text is laid out inside it.
class TextField : public DisplayObject {
public:
    TextField() = default;
    TextField(std::string text, TextStyle style, Rect box);
    std::string className() const override { return "TextField"; }

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle s);
    const Rect& box() const { return box_; }
    void setBox(Rect b);
    // As a graphic's: taken afresh whenever the text, style or box is set.
    uint64_t version() const { return version_; }
    Rect localBounds() const override { return box_; }

protected:
    bool hitSelf(Point local) const override { return box_.contains(local); }

private:
    std::string text_;
    TextStyle style_;
    Rect box_{0, 0, 100, 30};
    uint64_t version_ = nextLeafVersion();
};

}  // namespace stage
