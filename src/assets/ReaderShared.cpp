// Shapes read once, held once: a graphic made the same way as one before it (a prop's parts
// that its arguments do not change, a template used on its own) gets the list already made.

#include <bit>

#include "assets/ReaderValues.hpp"

namespace assets {
namespace {

void translate(Paint& p, double dx, double dy) {
    if (p.kind != Paint::Kind::Linear && p.kind != Paint::Kind::Radial) return;
    p.from.x += dx, p.from.y += dy, p.to.x += dx, p.to.y += dy;
}

void translate(Shape& s, double dx, double dy) {
    s.box.x += dx;
    s.box.y += dy;
    for (auto& p : s.points) p.x += dx, p.y += dy;
    for (auto& c : s.path) {
        int n = c.op == stage::PathCmd::Op::Cubic   ? 6
                : c.op == stage::PathCmd::Op::Quad  ? 4
                : c.op == stage::PathCmd::Op::Close ? 0
                                                    : 2;
        for (int i = 0; i < n; i += 2) c.v[i] += dx, c.v[i + 1] += dy;
    }
    translate(s.fill, dx, dy);
    translate(s.stroke.paint, dx, dy);
}

// Every bit of a value counts: what is shared must be what nothing could tell apart, neither
// a hash of the content nor a pixel drawn from it (0 and -0 are two values here).
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

struct ExactHash {
    uint64_t h = 0xcbf29ce484222325u;
    void add(uint64_t v) {
        h = (h ^ v) * 0x100000001b3u;
        h ^= h >> 32;
    }
    void add(double v) { add(bits(v)); }
    void add(const stage::Color& c) {
        for (double v : {c.r, c.g, c.b, c.a}) add(v);
    }
    void add(const std::string& t) {
        add(static_cast<uint64_t>(t.size()));
        for (unsigned char c : t) add(uint64_t{c});
    }
    void add(const Paint& p) {
        add(static_cast<uint64_t>(p.kind));
        add(p.color);
        for (double v : {p.from.x, p.from.y, p.to.x, p.to.y, p.radius}) add(v);
        add(static_cast<uint64_t>(p.stops.size()));
        for (const auto& st : p.stops) add(st.offset), add(st.color);
    }
    void add(const Shape& s) {
        add(static_cast<uint64_t>(s.kind) << 2 | uint64_t{s.evenOdd} << 1 | uint64_t{s.hasStroke});
        for (double v : {s.box.x, s.box.y, s.box.w, s.box.h, s.radius, s.opacity, s.blur}) add(v);
        add(static_cast<uint64_t>(s.points.size()));
        for (const auto& p : s.points) add(p.x), add(p.y);
        add(static_cast<uint64_t>(s.path.size()));
        for (const auto& c : s.path) {
            add(static_cast<uint64_t>(c.op));
            for (double v : c.v) add(v);
        }
        add(s.fill);
        add(s.stroke.paint);
        add(s.stroke.width);
        add(static_cast<uint64_t>(s.stroke.join) << 8 | static_cast<uint64_t>(s.stroke.cap));
        add(s.glyph);
        add(s.file);
    }
};

bool same(double a, double b) { return bits(a) == bits(b); }
bool same(const stage::Point& a, const stage::Point& b) { return same(a.x, b.x) && same(a.y, b.y); }
bool same(const stage::Color& a, const stage::Color& b) {
    return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}
bool same(const stage::ColorStop& a, const stage::ColorStop& b) {
    return same(a.offset, b.offset) && same(a.color, b.color);
}
bool same(const stage::PathCmd& a, const stage::PathCmd& b) {
    if (a.op != b.op) return false;
    for (int i = 0; i < 6; ++i)
        if (!same(a.v[i], b.v[i])) return false;
    return true;
}

template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

bool same(const Paint& a, const Paint& b) {
    return a.kind == b.kind && same(a.color, b.color) && same(a.from, b.from) && same(a.to, b.to) &&
           same(a.radius, b.radius) && same(a.stops, b.stops);
}

bool same(const Shape& a, const Shape& b) {
    return a.kind == b.kind && a.evenOdd == b.evenOdd && a.hasStroke == b.hasStroke && same(a.box.x, b.box.x) &&
           same(a.box.y, b.box.y) && same(a.box.w, b.box.w) && same(a.box.h, b.box.h) && same(a.radius, b.radius) &&
           same(a.opacity, b.opacity) && same(a.blur, b.blur) && same(a.points, b.points) && same(a.path, b.path) &&
           same(a.fill, b.fill) && same(a.stroke.paint, b.stroke.paint) && same(a.stroke.width, b.stroke.width) &&
           a.stroke.join == b.stroke.join && a.stroke.cap == b.stroke.cap && a.glyph == b.glyph && a.file == b.file;
}

bool sameUses(const std::vector<Reader::Made::Use>& a, const std::vector<Reader::Made::Use>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].list != b[i].list || a[i].at != b[i].at || !same(a[i].dx, b[i].dx) || !same(a[i].dy, b[i].dy))
            return false;
    return true;
}

// Calls each(own index, its index in the whole list) for the shapes written out, in order.
template <class F>
void ownPlaces(const Reader::Made& made, F each) {
    size_t next = 0, at = 0;
    for (const auto& u : made.uses) {
        for (; next < u.at; ++next) each(next, at++);
        at += u.list->size();
    }
    for (; next < made.own.size(); ++next) each(next, at++);
}

}  // namespace

stage::ShapeList Reader::share(Made made) {
    if (made.uses.empty() && made.own.empty()) return nullptr;
    if (made.own.empty() && made.uses.size() == 1 && made.uses[0].dx == 0 && made.uses[0].dy == 0)
        return made.uses[0].list;

    ExactHash h;
    for (const auto& u : made.uses) {
        h.add(reinterpret_cast<uintptr_t>(u.list.get()));
        h.add(u.dx), h.add(u.dy), h.add(static_cast<uint64_t>(u.at));
    }
    h.add(static_cast<uint64_t>(made.own.size()));
    for (const auto& s : made.own) h.add(s);
    auto [from, to] = made_.equal_range(h.h);
    for (auto it = from; it != to; ++it) {
        const Recipe& r = it->second;
        if (r.own != made.own.size() || !sameUses(r.uses, made.uses)) continue;
        bool alike = true;
        ownPlaces(made, [&](size_t own, size_t at) { alike = alike && same(made.own[own], (*r.list)[at]); });
        if (alike) return r.list;
    }

    size_t own = made.own.size();
    std::vector<Shape> all;
    if (made.uses.empty()) {
        all = std::move(made.own);
        // Reserved for what the file listed; the library keeps it as long as the game runs.
        all.shrink_to_fit();
    } else {
        size_t size = own;
        for (const auto& u : made.uses) size += u.list->size();
        all.reserve(size);
        size_t next = 0;
        for (const auto& u : made.uses) {
            for (; next < u.at; ++next) all.push_back(std::move(made.own[next]));
            // In one piece: a list growing shape by shape would move all it holds again and again.
            size_t first = all.size();
            all.insert(all.end(), u.list->begin(), u.list->end());
            if (u.dx != 0 || u.dy != 0)
                for (size_t i = first; i < all.size(); ++i) translate(all[i], u.dx, u.dy);
        }
        for (; next < made.own.size(); ++next) all.push_back(std::move(made.own[next]));
    }
    stage::ShapeList list = stage::makeShapeList(std::move(all));
    made_.emplace(h.h, Recipe{std::move(made.uses), own, list});
    return list;
}

}  // namespace assets
