#include "render/Compositor.hpp"

#include <cairo.h>

#include "render/Paint.hpp"

namespace render {

using stage::Matrix;
using stage::Rect;

namespace {

void layLeaf(cairo_t* cr, const Drawn& d, Painter& painter) {
    if (!d.raster) {
        painter.draw(cr, *d.content, d.m, d.alpha);
        return;
    }
    cairo_surface_t* s = d.raster->surface.get();
    if (d.whole) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, s, d.toStage.tx, d.toStage.ty);
        cairo_paint_with_alpha(cr, d.alpha);
        return;
    }
    const Matrix& t = d.toStage;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, d.area.x, d.area.y, d.area.w, d.area.h);
    cairo_clip(cr);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cr, d.alpha);
    cairo_restore(cr);
}

void layRegion(cairo_t* cr, const std::vector<Drawn>& list, const Rect& region, Painter& painter) {
    // Groups wholly outside the region are skipped with all they hold.
    int skip = 0;
    for (const auto& d : list) {
        if (skip > 0) {
            if (d.op == Item::Op::PushGroup) ++skip;
            if (d.op == Item::Op::PopGroup) --skip;
            continue;
        }
        switch (d.op) {
            case Item::Op::Leaf:
                if (d.area.overlaps(region)) layLeaf(cr, d, painter);
                break;
            case Item::Op::PushGroup: {
                Rect r = d.area.intersected(region);
                if (r.empty()) {
                    skip = 1;
                    break;
                }
                cairo_save(cr);
                cairo_identity_matrix(cr);
                cairo_rectangle(cr, r.x, r.y, r.w, r.h);
                cairo_clip(cr);
                cairo_push_group(cr);
                break;
            }
            case Item::Op::PopGroup:
                cairo_pop_group_to_source(cr);
                cairo_identity_matrix(cr);
                cairo_paint_with_alpha(cr, d.alpha);
                cairo_restore(cr);
                break;
            case Item::Op::PushClip: {
                cairo_save(cr);
                cairo_matrix_t cm;
                cairo_matrix_init(&cm, d.m.a, d.m.b, d.m.c, d.m.d, d.m.tx, d.m.ty);
                cairo_set_matrix(cr, &cm);
                cairo_new_path(cr);
                cairo_rectangle(cr, d.rect.x, d.rect.y, d.rect.w, d.rect.h);
                cairo_identity_matrix(cr);
                cairo_clip(cr);
                break;
            }
            case Item::Op::PopClip:
                cairo_restore(cr);
                break;
        }
    }
}

}  // namespace

void composite(cairo_surface_t* target, const std::vector<Drawn>& list, const std::vector<Rect>& regions,
               const stage::Color& background, Painter& painter) {
    cairo_t* cr = cairo_create(target);
    for (const auto& r : regions) {
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        layRegion(cr, list, r, painter);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

}  // namespace render
