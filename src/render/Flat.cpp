#include "render/Flat.hpp"

#include <algorithm>

#include "stage/Leaves.hpp"

namespace render {

using stage::Clip;
using stage::DisplayObject;
using stage::Matrix;
using stage::Placement;
using stage::Rect;
using stage::SymbolDef;

namespace {

bool onFirstFrame(const Placement& p) { return p.first <= 1 && p.last >= 1; }

const SymbolDef* symbolOf(const Placement& p, const stage::SymbolSource* symbols) {
    return p.kind == Placement::Kind::Instance && symbols ? symbols->findSymbol(p.symbol) : nullptr;
}

// Whether a symbol and all it places stay as built: names inside it do not matter, as no
// chain of names reaches past a child without one. A symbol placed inside itself counts as
// changing: the walk would not end.
bool staysAsBuilt(const SymbolDef& def, const stage::SymbolSource* symbols, FlatMemo& memo) {
    if (auto it = memo.find(&def); it != memo.end()) return it->second;
    memo[&def] = false;
    bool still = def.frames <= 1 && def.className.empty();
    for (const auto& p : def.placements) {
        if (!still) break;
        if (!onFirstFrame(p)) continue;
        if (!p.filters.empty() || p.kind == Placement::Kind::Text) still = false;
        else if (const SymbolDef* d = symbolOf(p, symbols)) still = staysAsBuilt(*d, symbols, memo);
    }
    memo[&def] = still;
    return still;
}

// Nothing the game can reach by name: the clip's own children have none.
bool unnamed(const SymbolDef& def) {
    return std::none_of(def.placements.begin(), def.placements.end(),
                        [](const Placement& p) { return onFirstFrame(p) && !p.name.empty(); });
}

struct Out {
    std::vector<Item> items;
    int leaves = 0;
};

// A clip's children at `m` (the clip's space to the content's), faded by `a`: the items
// the scene's own walk of the display tree would give, the same groups, clips and alphas,
// so that the content drawn from it looks as the leaves did. False when something in it
// may change.
template <class Tree>
bool walk(const Tree& t, const typename Tree::Node& clip, const Matrix& m, double a, bool root, Out& out) {
    const bool group = !root && a < 1 && t.numChildren(clip) > 1;
    const size_t start = out.items.size();
    if (group) out.items.push_back(Item{Item::Op::PushGroup, nullptr, m, {}, a});
    const std::optional<Rect> cr = t.clipRect(clip);
    if (cr) out.items.push_back(Item{Item::Op::PushClip, nullptr, m, *cr, 1});
    bool any = false;
    bool still = t.forChildren(clip, [&](const typename Tree::Node& ch) {
        if (!t.still(ch) || (root && t.named(ch))) return false;
        if (!t.visible(ch) || t.alpha(ch) <= 0) return true;
        const Matrix cm = m * t.matrix(ch);
        const double ca = (group ? 1.0 : a) * std::min(1.0, t.alpha(ch));
        const size_t before = out.items.size();
        if (t.isClip(ch)) {
            if (!walk(t, ch, cm, ca, false, out)) return false;
        } else if (ContentPtr c = t.leaf(ch); c && !c->ink.empty()) {
            out.items.push_back(Item{Item::Op::Leaf, std::move(c), cm, {}, ca});
            ++out.leaves;
        }
        any = any || out.items.size() > before;
        return true;
    });
    if (!still) return false;
    if (!any) {
        out.items.resize(start);
        return true;
    }
    if (cr) out.items.push_back(Item{Item::Op::PopClip, nullptr, m, {}, 1});
    if (group) {
        Rect r;
        for (size_t i = start; i < out.items.size(); ++i)
            if (out.items[i].op == Item::Op::Leaf) r = r.united(deviceArea(*out.items[i].content, out.items[i].m));
        out.items[start].rect = r;
        out.items.push_back(Item{Item::Op::PopGroup, nullptr, m, {}, a});
    }
    return true;
}

ContentPtr contentOf(Out out) {
    if (out.leaves < 2) return nullptr;
    return Content::ofFiltered(std::move(out.items), {});
}

// The symbol definitions, as the clips built from them would stand on their one frame.
struct Symbols {
    struct Node {
        const Placement* p;  // null for the symbol walked
        const SymbolDef* def;  // an instance's symbol
    };
    const stage::SymbolSource* symbols;
    FlatMemo& memo;

    int numChildren(const Node& n) const {
        // What the clip would hold: instances of symbols that exist, graphics, fields.
        return static_cast<int>(std::count_if(n.def->placements.begin(), n.def->placements.end(), [&](const auto& p) {
            return onFirstFrame(p) && (p.kind != Placement::Kind::Instance || symbolOf(p, symbols));
        }));
    }
    std::optional<Rect> clipRect(const Node& n) const { return n.def->clipRect; }
    template <class F>
    bool forChildren(const Node& n, F f) const {
        for (const auto& p : n.def->placements) {
            if (!onFirstFrame(p)) continue;
            const SymbolDef* d = symbolOf(p, symbols);
            if (p.kind == Placement::Kind::Instance && !d) continue;  // never built
            if (!f(Node{&p, d})) return false;
        }
        return true;
    }
    bool still(const Node& n) const {
        const Placement& p = *n.p;
        if (!p.filters.empty() || p.kind == Placement::Kind::Text) return false;
        return !n.def || staysAsBuilt(*n.def, symbols, memo);
    }
    bool named(const Node& n) const { return !n.p->name.empty(); }
    bool visible(const Node& n) const { return n.p->visible; }
    double alpha(const Node& n) const { return n.p->alpha; }
    Matrix matrix(const Node& n) const { return n.p->transform.matrix(); }
    bool isClip(const Node& n) const { return n.def != nullptr; }
    ContentPtr leaf(const Node& n) const { return Content::ofShapes(n.p->shapeList()); }
};

// The display objects as they stand.
struct Objects {
    using Node = DisplayObject*;
    const std::function<ContentPtr(DisplayObject&)>& content;
    const std::unordered_set<const DisplayObject*>& tweened;

    static Clip* asClip(Node n) { return n->asClip(); }
    int numChildren(Node n) const { return asClip(n)->numChildren(); }
    std::optional<Rect> clipRect(Node n) const { return asClip(n)->clipRect(); }
    template <class F>
    bool forChildren(Node n, F f) const {
        for (const auto& ch : asClip(n)->children())
            if (!f(ch.get())) return false;
        return true;
    }
    // A clip of one frame from a symbol without a class, or a graphic; neither glowing nor
    // moved by a tween.
    bool still(Node n) const {
        if (!n->filters().empty() || tweened.count(n)) return false;
        if (Clip* c = asClip(n))
            return c->symbol() && !c->isPlaying() && c->totalFrames() == 1 && c->symbol()->className.empty();
        return dynamic_cast<stage::Graphic*>(n) != nullptr;
    }
    bool named(Node n) const { return !n->name().empty(); }
    bool visible(Node n) const { return n->visible(); }
    double alpha(Node n) const { return n->alpha(); }
    Matrix matrix(Node n) const { return n->matrix(); }
    bool isClip(Node n) const { return asClip(n) != nullptr; }
    ContentPtr leaf(Node n) const { return content(*n); }
};

}  // namespace

ContentPtr flatOfSymbol(const SymbolDef& def, const stage::SymbolSource* symbols, FlatMemo& memo) {
    if (!unnamed(def) || !staysAsBuilt(def, symbols, memo)) return nullptr;
    Symbols t{symbols, memo};
    Out out;
    if (!walk(t, Symbols::Node{nullptr, &def}, Matrix{}, 1.0, true, out)) return nullptr;
    return contentOf(std::move(out));
}

ContentPtr flatOfClip(Clip& clip, const std::function<ContentPtr(DisplayObject&)>& leaf,
                      const std::unordered_set<const DisplayObject*>& tweened) {
    const SymbolDef* def = clip.symbol();
    if (!def || def->frames > 1 || !def->className.empty() || clip.isPlaying() || clip.totalFrames() != 1 ||
        !clip.filters().empty() || tweened.count(&clip))
        return nullptr;
    // What its symbol places decides first: most clips have a named child and fail there.
    if (!unnamed(*def)) return nullptr;
    for (const auto& p : def->placements)
        if (onFirstFrame(p) && (!p.filters.empty() || p.kind == Placement::Kind::Text)) return nullptr;
    Objects t{leaf, tweened};
    Out out;
    if (!walk(t, &clip, Matrix{}, 1.0, true, out)) return nullptr;
    return contentOf(std::move(out));
}

}  // namespace render
