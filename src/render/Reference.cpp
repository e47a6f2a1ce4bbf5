/*
 * Draws the stage's display tree into a fresh surface, walking it from the root and composing
 * matrix and alpha on the way down. A clip without filters is drawn by drawObject straight onto
 * cairo, its children in order, so later ones lie on top. A leaf or an object with filters is
 * first flattened by collect into a list of items, which the painter then draws. Filters nest
 * through collect and partsOf calling each other.
 */
#include "render/Reference.hpp"

#include <cairo.h>

#include <algorithm>

#include "render/Content.hpp"
#include "render/Paint.hpp"

namespace render {

using stage::Clip;
using stage::DisplayObject;
using stage::Matrix;
using stage::Rect;

namespace {

void drawObject(cairo_t* cr, DisplayObject& o, const Matrix& parent, double alpha, Painter& p);

// A glowing object as one content: its parts drawn, its glows put under them.
ContentPtr partsOf(DisplayObject& o);

// With `self` the object's own visibility, matrix, alpha and filters are passed over, since
// whoever draws the finished content applies them. Skipping the filters also ends the recursion:
// partsOf would otherwise call itself on the same object forever.
void collect(DisplayObject& o, const Matrix& parent, double alpha, bool self, std::vector<Item>& out) {
    if (!self && (!o.visible() || o.alpha() <= 0)) return;
    Matrix m = self ? parent : parent * o.matrix();
    double a = self ? alpha : alpha * std::min(1.0, o.alpha());
    if (!self && !o.filters().empty()) {
        out.push_back(Item{Item::Op::Leaf, partsOf(o), m, {}, a});
        return;
    }
    if (auto* g = dynamic_cast<stage::Graphic*>(&o)) {
        out.push_back(Item{Item::Op::Leaf, Content::ofShapes(g->shapeList()), m, {}, a});
        return;
    }
    if (auto* t = dynamic_cast<stage::TextField*>(&o)) {
        // The ink only bounds a group or a glow: the whole box and more will do.
        Rect ink = t->box().inflated(t->style().size + t->style().outlineWidth + 4);
        out.push_back(Item{Item::Op::Leaf, Content::ofText(t->text(), t->style(), t->box(), ink), m, {}, a});
        return;
    }
    auto* c = dynamic_cast<Clip*>(&o);
    if (!c) return;
    // Two overlapping opaque children at alpha 0.5 each would cover 0.75 where they overlap; as a
    // group they are drawn at 1 and faded once, to 0.5. A single child just takes the alpha.
    bool group = a < 1 && c->numChildren() > 1;
    size_t start = out.size();
    if (group) out.push_back(Item{Item::Op::PushGroup, nullptr, m, {}, a});
    if (c->clipRect()) out.push_back(Item{Item::Op::PushClip, nullptr, m, *c->clipRect(), 1});
    for (const auto& ch : c->children()) collect(*ch, m, group ? 1.0 : a, false, out);
    if (c->clipRect()) out.push_back(Item{Item::Op::PopClip, nullptr, m, {}, 1});
    if (group) {
        Rect r;
        // The group's extent is known only once its children are listed, so its opening item is
        // filled in afterwards, by index because `out` may have reallocated.
        for (size_t i = start; i < out.size(); ++i)
            if (out[i].op == Item::Op::Leaf) r = r.united(deviceArea(*out[i].content, out[i].m));
        out[start].rect = r;
        out.push_back(Item{Item::Op::PopGroup, nullptr, m, {}, a});
    }
}

ContentPtr partsOf(DisplayObject& o) {
    std::vector<Item> parts;
    collect(o, Matrix{}, 1.0, true, parts);
    return Content::ofFiltered(std::move(parts), o.filters());
}

// Replaces cairo's matrix rather than multiplying into it: `m` already holds every ancestor's
// transform.
void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

void drawObject(cairo_t* cr, DisplayObject& o, const Matrix& parent, double alpha, Painter& p) {
    if (!o.visible() || o.alpha() <= 0) return;
    Matrix m = parent * o.matrix();
    double a = alpha * std::min(1.0, o.alpha());
    auto* c = dynamic_cast<Clip*>(&o);
    if (!c || !o.filters().empty()) {
        std::vector<Item> one;
        // Given `parent` and `alpha`, not `m` and `a`: collect applies the object's own matrix and
        // alpha itself.
        collect(o, parent, alpha, false, one);
        p.drawList(cr, one, Matrix{});
        return;
    }
    bool group = a < 1 && c->numChildren() > 1;
    cairo_save(cr);
    if (c->clipRect()) {
        setMatrix(cr, m);
        const Rect& r = *c->clipRect();
        cairo_new_path(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        // The path was fixed in device space when the rectangle was added, so resetting the matrix
        // leaves the clip as it is.
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    if (group) cairo_push_group(cr);
    for (const auto& ch : c->children()) drawObject(cr, *ch, m, group ? 1.0 : a, p);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, a);
    }
    cairo_restore(cr);
}

}  // namespace

SurfacePtr drawReference(const stage::Stage& st, Painter& painter, stage::Color background) {
    SurfacePtr img = makeSurface(static_cast<int>(stage::Stage::kWidth), static_cast<int>(stage::Stage::kHeight));
    if (!img) return img;
    cairo_t* cr = cairo_create(img.get());
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    // SOURCE replaces the pixels, so a translucent background is stored as given; the tree is then
    // blended with OVER.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (Clip* root = st.root()) drawObject(cr, *root, Matrix{}, 1.0, painter);
    cairo_destroy(cr);
    cairo_surface_flush(img.get());
    return img;
}

}  // namespace render
