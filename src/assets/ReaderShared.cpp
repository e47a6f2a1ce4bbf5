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

bool same(const Shape& a, const Shape& b);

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

// Calls each(own index, its index in the whole list) for the `own` shapes written out
// between `uses`, in order.
template <class F>
void ownPlaces(const std::vector<Reader::Made::Use>& uses, size_t own, F each) {
    size_t next = 0, at = 0;
    for (const auto& u : uses) {
        for (; next < u.at; ++next) each(next, at++);
        at += u.list->size();
    }
    for (; next < own; ++next) each(next, at++);
}

// The list made before by the recipe hashed `h`, from `uses` and `own` shapes of its own
// that `alike` finds the same in it; null when there is none.
template <class Recipes, class Alike>
const stage::ShapeList* madeBefore(const Recipes& made, uint64_t h, const std::vector<Reader::Made::Use>& uses,
                                   size_t own, Alike alike) {
    auto [from, to] = made.equal_range(h);
    for (auto it = from; it != to; ++it) {
        const auto& r = it->second;
        if (r.own == own && sameUses(r.uses, uses) && alike(r.list)) return &r.list;
    }
    return nullptr;
}

// A hash of how a list is made: of its own shapes, `own(i)` the i-th of them, and then of
// its uses with it. The first does not depend on which lists the uses are.
template <class Own>
uint64_t ownHash(size_t count, Own own) {
    ExactHash h;
    h.add(static_cast<uint64_t>(count));
    for (size_t i = 0; i < count; ++i) h.add(own(i));
    return h.h;
}

uint64_t recipeHash(const std::vector<Reader::Made::Use>& uses, uint64_t own) {
    ExactHash h;
    for (const auto& u : uses) {
        h.add(reinterpret_cast<uintptr_t>(u.list.get()));
        h.add(u.dx), h.add(u.dy), h.add(static_cast<uint64_t>(u.at));
    }
    h.add(own);
    return h.h;
}

}  // namespace

stage::ShapeList Reader::share(Made made) {
    if (made.uses.empty() && made.own.empty()) return nullptr;
    if (made.own.empty() && made.uses.size() == 1 && made.uses[0].dx == 0 && made.uses[0].dy == 0)
        return made.uses[0].list;

    const size_t own = made.own.size();
    uint64_t ownPart = ownHash(own, [&](size_t i) -> const Shape& { return made.own[i]; });
    uint64_t h = recipeHash(made.uses, ownPart);
    auto alike = [&](const stage::ShapeList& l) {
        bool all = true;
        ownPlaces(made.uses, own, [&](size_t i, size_t at) { all = all && same(made.own[i], (*l)[at]); });
        return all;
    };
    if (const stage::ShapeList* before = madeBefore(made_, h, made.uses, own, alike)) {
        stage::ShapeList list = *before;
        recordShare(std::move(made.uses), own, ownPart, list);
        return list;
    }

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
    recordShare(made.uses, own, ownPart, list);
    made_.emplace(h, Recipe{std::move(made.uses), own, list});
    return list;
}

stage::ShapeList Reader::adopt(std::vector<Made::Use> uses, size_t own, uint64_t ownPart, const stage::ShapeList& list) {
    // Where the list's own shapes sit in it, between the uses.
    std::vector<size_t> places;
    places.reserve(own);
    ownPlaces(uses, own, [&](size_t, size_t at) { places.push_back(at); });
    size_t size = places.size();
    for (const auto& u : uses) size += u.list->size();
    // Null: the list is not one made so (a part's template came out otherwise).
    if (size != list->size() || places.size() != own) return nullptr;
    auto alike = [&](const stage::ShapeList& l) {
        if (l == list) return true;
        for (size_t at : places)
            if (!same((*list)[at], (*l)[at])) return false;
        return true;
    };
    const uint64_t h = recipeHash(uses, ownPart);
    if (const stage::ShapeList* before = madeBefore(made_, h, uses, own, alike)) return *before;
    made_.emplace(h, Recipe{std::move(uses), own, list});
    return list;
}

void Reader::recordShare(std::vector<Made::Use> uses, size_t own, uint64_t ownPart, const stage::ShapeList& list) {
    if (!record_) return;
    record_->events.push_back({Record::Kind::Shared, record_->shares.size(), {}, nullptr});
    record_->shares.push_back({std::move(uses), own, ownPart, list});
}

void Reader::forgetBatch() {
    made_.clear();
    madeFromTemplates_.clear();
    joined_.clear();
    joinedNames_.clear();
    expanding_.clear();
    expansions_ = templateShapes_ = 0;
    expansionsReported_ = templateShapesReported_ = false;
}

void Reader::endJoin() { joined_.clear(); }

void Reader::publishJoined() {
    lib_.byName.merge(joinedNames_);
    joinedNames_.clear();
}

bool Reader::join(Record& r, const std::vector<Library::Entry*>& symbols) {
    // The list of the batch for one a part made; false when there is none (yet).
    auto batchList = [&](stage::ShapeList& l) {
        if (!l) return true;
        auto it = joined_.find(l.get());
        if (it == joined_.end()) return false;
        l = it->second;
        return true;
    };
    auto stands = [&](const stage::ShapeList& local, const stage::ShapeList& kept) {
        auto [it, fresh] = joined_.try_emplace(local.get(), kept);
        return fresh || it->second == kept;
    };
    using Kind = Record::Kind;
    std::vector<bool> open;  // per expansion open: dropped, as an earlier part made it
    size_t dropping = 0;
    std::vector<Library::Entry*> made;
    for (auto& ev : r.events) {
        bool keep = dropping == 0;
        switch (ev.kind) {
            case Kind::Problem:
                if (keep) lib_.report(std::move(r.problems[ev.index]));
                break;
            case Kind::IfKnown:
                if (keep && madeSoFar(ev.key)) lib_.report(std::move(r.problems[ev.index]));
                break;
            case Kind::PropMade: {
                bool drop = !keep || madeSoFar(ev.key);
                if (!drop) {
                    Library::Entry& e = lib_.entries.emplace_back(std::move(r.entries[ev.index]));
                    joinedNames_[e.def.name] = &e;
                    ++expansions_;
                    made.push_back(&e);
                }
                open.push_back(drop);
                dropping += drop;
                break;
            }
            case Kind::TemplateMade: {
                bool drop = !keep || madeFromTemplates_.count(ev.key);
                open.push_back(drop);
                dropping += drop;
                break;
            }
            case Kind::End:
            case Kind::TemplateEnd: {
                if (open.empty()) return false;
                bool dropped = open.back();
                open.pop_back();
                dropping -= dropped;
                if (ev.kind == Kind::End) break;
                if (!dropped) {
                    stage::ShapeList kept = ev.list;
                    if (!batchList(kept)) return false;
                    madeFromTemplates_.emplace(ev.key, kept);
                    break;
                }
                // Worked out before: the part's shapes are the same, but not the same list.
                // Not the same shapes (arguments spelled alike): the part went otherwise.
                auto it = madeFromTemplates_.find(ev.key);
                if (it == madeFromTemplates_.end() || ev.list == it->second) break;
                if (!ev.list || !it->second || !same(*ev.list, *it->second)) return false;
                if (!stands(ev.list, it->second)) return false;
                break;
            }
            case Kind::PropFound:
                if (keep && !madeSoFar(ev.key)) return false;
                break;
            case Kind::TemplateFound:
                if (keep && !madeFromTemplates_.count(ev.key)) return false;
                break;
            case Kind::Used:
                if (keep) templateShapes_ += ev.index;
                break;
            case Kind::Shared: {
                if (!keep) break;
                Record::Share& sh = r.shares[ev.index];
                for (auto& u : sh.uses)
                    if (!batchList(u.list)) return false;
                stage::ShapeList kept = adopt(std::move(sh.uses), sh.own, sh.ownHash, sh.list);
                if (!kept || !stands(sh.list, kept)) return false;
                break;
            }
        }
    }
    if (!open.empty()) return false;
    auto relink = [&](Library::Entry& e) {
        for (auto& p : e.def.placements) {
            stage::ShapeList l = p.shapeList();
            if (!l) continue;
            if (!batchList(l)) return false;
            p.setShapeList(std::move(l));
        }
        return true;
    };
    for (auto* e : symbols)
        if (!relink(*e)) return false;
    for (auto* e : made)
        if (!relink(*e)) return false;
    return true;
}

}  // namespace assets
