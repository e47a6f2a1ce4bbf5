#pragma once

// What a clip's timeline is made of: a symbol names its frames and labels and places its
// children on spans of frames. Symbols are plain data that the asset library loads; the
// runtime builds clips from them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/Art.hpp"
#include "stage/Geometry.hpp"

namespace stage {

struct Placement {
    enum class Kind {
        Instance,  // a clip built from another symbol
        Graphic,   // a leaf of shapes
        Text,      // a text field
    };
    Kind kind = Kind::Graphic;
    int first = 1;  // the span of frames the child stands on, inclusive
    int last = 1;
    std::string name;    // instance name; may be empty for art nobody addresses
    std::string symbol;  // Instance
    Transform transform;
    bool visible = true;
    double alpha = 1;
    bool pointerIgnored = false;
    std::vector<GlowFilter> filters;
    std::string text;     // Text
    TextStyle textStyle;  // Text
    Rect textBox;         // Text: the field's box in its own coordinates

    // Graphic: its shapes, shared with every other placement and graphic showing the same
    // list; changing them means setting a new list.
    const std::vector<Shape>& shapes() const { return shapesOf(shapes_); }
    const ShapeList& shapeList() const { return shapes_; }
    void setShapes(std::vector<Shape> s) { shapes_ = makeShapeList(std::move(s)); }
    void setShapeList(ShapeList s) { shapes_ = std::move(s); }

private:
    ShapeList shapes_;
};

struct SymbolDef {
    std::string name;
    std::string className;  // the class linked to the symbol; empty for a plain clip
    int frames = 1;
    std::vector<std::pair<std::string, int>> labels;
    bool restOnFrame1 = false;  // built stopped: plays only when code tells it to
    std::optional<Rect> clipRect;  // children drawn and hit only inside this box
    std::vector<Placement> placements;  // bottom to top

    int frameOfLabel(const std::string& label) const {
        for (auto& [l, f] : labels)
            if (l == label) return f;
        return 0;
    }
};

// Where the runtime looks symbols up.
class SymbolSource {
public:
    virtual ~SymbolSource() = default;
    virtual const SymbolDef* findSymbol(const std::string& name) const = 0;
    // The symbol linked to a class, if any.
    virtual const SymbolDef* findClassSymbol(const std::string& className) const = 0;
};

}  // namespace stage
