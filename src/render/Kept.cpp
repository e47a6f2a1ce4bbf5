// The scene's tree as last built, kept: what a frame finds unchanged is laid out from it.

#include <cstring>
#include <optional>

#include "render/Flat.hpp"
#include "render/Hash.hpp"
#include "render/SceneParts.hpp"

namespace render {

using stage::Clip;
using stage::DisplayObject;
using stage::Matrix;
using stage::Rect;
using stage::TextField;

namespace {

// Bit for bit: what is hashed or multiplied must not differ even in the sign of a zero.
template <class T>
bool sameBits(const T& p, const T& q) {
    // Compares raw bytes, so T must have no padding; a NaN with the same bits counts as unchanged,
    // where == would report a change every time.
    return std::memcmp(&p, &q, sizeof(T)) == 0;
}

// Two absent rectangles match and one absent does not; both are dereferenced only when both are
// there.
bool sameClipRect(const std::optional<Rect>& p, const std::optional<Rect>& q) {
    return p.has_value() == q.has_value() && (!p || sameBits(*p, *q));
}

}  // namespace

// Appends one entry in paint order, parent before children. The object must already have its node
// in renderCache.data, since the kind is read through it. How the entry was drawn and where its
// subtree ends are not set here; recordInside fills them in after the call.
void Scene::record(DisplayObject& o, Clip* clip) {
    Kept::Obj e;
    e.o = &o;
    e.node = o.renderCache.data;
    e.parent = recParent_;
    e.index = recIndex_;
    e.kind = static_cast<Node*>(e.node.get())->kind;
    e.visible = o.visible();
    e.named = !o.name().empty();
    e.tf = o.transform();
    e.local = o.matrix();
    e.alpha = o.alpha();
    if (e.kind == Node::Kind::Graphic) e.version = static_cast<stage::Graphic&>(o).version();
    if (e.kind == Node::Kind::Text) e.version = static_cast<TextField&>(o).version();
    if (clip) {
        e.symbol = clip->symbol();
        e.frame = clip->currentFrame();
        e.frames = clip->totalFrames();
        e.clipRect = clip->clipRect();
        e.playing = clip->isPlaying();
    }
    e.plain = o.filters().empty();
    rec_->objs.push_back(std::move(e));
}

// What a still clip's one content was made from: all flatOfClip looks at, below the clip.
void Scene::recordInside(Clip& clip, int at) {
    // Put back at the end, so that the caller's next sibling is recorded under its own parent and
    // not under this clip.
    const int parent = recParent_, index = recIndex_;
    recParent_ = at;
    // Entries are reached by index, never by a held reference: record() appends to the same vector
    // and may move it.
    rec_->objs[static_cast<size_t>(at)].children = clip.numChildren();
    for (size_t i = 0; i < clip.children().size(); ++i) {
        DisplayObject& ch = *clip.children()[i];
        Node& n = node(ch);
        recIndex_ = static_cast<int>(i);
        const int me = static_cast<int>(rec_->objs.size());
        Clip* c = n.kindOf(ch) == Node::Kind::Clip ? static_cast<Clip*>(&ch) : nullptr;
        record(ch, c);
        rec_->objs.back().way = Kept::Way::Inside;
        // A child that is hidden or fully transparent gets an entry of its own but nothing below
        // it is recorded, so later changes under it do not count.
        if (c && ch.visible() && ch.alpha() > 0) recordInside(*c, me);
        // One past the last entry of the child's subtree, known only once the recursion has
        // returned; a leaf at 7 gets 8.
        rec_->objs[static_cast<size_t>(me)].end = rec_->objs.size();
    }
    recParent_ = parent;
    recIndex_ = index;
}

// Which of the objects kept still stand as they were built: the same children in the same
// places, transforms, alphas, contents and frames, nothing moved by a tween, no clip
// playing; true when all do.
bool Scene::check(Kept& k, DisplayObject& root) const {
    // Works in two passes over the entries. Forward, each object is compared with its entry,
    // parents first; backward, a change is passed up from child to parent. An empty record gives
    // false.
    const size_t count = k.objs.size();
    k.state.assign(count, 0);
    bool tweenedInside = false;
    // Walks up from each tweened object to see if any lies under root; when none does, the lookup
    // per object below is skipped.
    for (const DisplayObject* t : tweened_)
        for (const DisplayObject* up = t; up && !tweenedInside; up = up->parent())
            tweenedInside = up == &root;
    for (size_t i = 0; i < count; ++i) {
        const Kept::Obj& e = k.objs[i];
        // Without the same number of children the stored index may be past the end of the parent's
        // list, so the entry keeps state 0, and so does everything under it.
        if (e.parent >= 0 && !(k.state[static_cast<size_t>(e.parent)] & Kept::kSameChildren)) continue;
        // The kept pointer is only compared here, against what the live tree holds at that place;
        // it is dereferenced after it matches, as the object may be gone by now.
        if (e.parent < 0 ? e.o != &root
                         : static_cast<Clip*>(k.objs[static_cast<size_t>(e.parent)].o)
                                   ->children()[static_cast<size_t>(e.index)]
                                   .get() != e.o)
            continue;
        DisplayObject& o = *e.o;
        uint8_t st = Kept::kSame;
        // A glow never counts as unchanged, whatever its fields say, so it is not laid out from
        // the record.
        bool own = o.renderCache.data == e.node && o.visible() == e.visible && sameBits(o.alpha(), e.alpha) &&
                   sameBits(o.transform(), e.tf) && o.filters().empty() == e.plain &&
                   o.name().empty() != e.named && e.way != Kept::Way::Glow &&
                   !(tweenedInside && tweened_.count(&o));
        switch (e.kind) {
            case Node::Kind::Graphic:
                own = own && static_cast<stage::Graphic&>(o).version() == e.version;
                break;
            case Node::Kind::Text:
                own = own && static_cast<TextField&>(o).version() == e.version;
                break;
            case Node::Kind::Clip: {
                auto& c = static_cast<Clip&>(o);
                if (e.children >= 0 && c.numChildren() == e.children) st |= Kept::kSameChildren;
                // A playing clip fails even on the same frame, unless it was hidden when recorded.
                // A negative child count means its children were not recorded, so they are not
                // compared.
                own = own && c.symbol() == e.symbol && c.currentFrame() == e.frame && c.totalFrames() == e.frames &&
                      c.isPlaying() == e.playing && !(e.playing && e.way != Kept::Way::Hidden) &&
                      sameClipRect(c.clipRect(), e.clipRect) && (e.children < 0 || (st & Kept::kSameChildren));
                break;
            }
            default:
                break;
        }
        if (own) st |= Kept::kOwn;
        k.state[i] = st;
    }
    bool all = count > 0;
    // Children come after their parent, so going backward settles a whole subtree before its top.
    // With root 0, clip 1 and a changed graphic 2, entry 2 marks 1, 1 marks 0, and none of the
    // three gets kAll.
    for (size_t i = count; i-- > 0;) {
        uint8_t& st = k.state[i];
        if ((st & Kept::kOwn) && !(st & Kept::kBelowChanged)) st |= Kept::kAll;
        if (st & Kept::kAll) continue;
        all = false;
        if (k.objs[i].parent >= 0) k.state[static_cast<size_t>(k.objs[i].parent)] |= Kept::kBelowChanged;
    }
    return all;
}

// The kept subtree at `i` moved to `next`, under what stands at `parent` there (the last
// frame's is not looked at again but for where its subtrees end).
void Scene::moveKept(Kept& k, size_t i, Kept& next, int parent) {
    const size_t end = k.objs[i].end;
    // Signed, as the subtree may move to a lower place: from 5 to 2 the shift is -3, so a child's
    // parent 5 becomes 2 and an end of 8 becomes 5.
    const long shift = static_cast<long>(next.objs.size()) - static_cast<long>(i);
    for (size_t j = i; j < end; ++j) {
        Kept::Obj e = std::move(k.objs[j]);
        k.objs[j].end = e.end;
        e.parent = j == i ? parent : static_cast<int>(e.parent + shift);
        e.end = static_cast<size_t>(static_cast<long>(e.end) + shift);
        next.objs.push_back(std::move(e));
    }
}

// The kept object `i` built again at `parent`, as build would: the same items, in the same
// order, with the same reading ahead and record of where it was drawn.
void Scene::replay(const Kept& k, size_t i, const Matrix& parent, double alpha, uint64_t path,
                   std::vector<Item>& out, std::vector<std::pair<Node*, uint64_t>>& info) {
    const Kept::Obj& e = k.objs[i];
    DisplayObject& o = *e.o;
    Node& n = e.n();
    ++stats_.kept;
    // Takes the depth back on each of the returns below.
    struct Depth {
        Scene& s;
        ~Depth() { --s.depth_; }
    } depthGuard{*this};
    const int depth = ++depth_;
    // Comes before the hidden return, so a hidden clip with a symbol is seeded too.
    if (e.kind == Node::Kind::Clip && e.symbol) seedClip(static_cast<Clip&>(o), n, parent * e.local);
    if (e.way == Kept::Way::Hidden) {
        o.renderCache.hasDrawn = false;
        return;
    }
    const Matrix m = parent * e.local;
    const double a = alpha * std::min(1.0, e.alpha);
    auto drawnAt = [&](const Rect& r) {
        o.renderCache.drawn = r;
        o.renderCache.hasDrawn = !r.empty();
    };
    // Items and info grow together, one entry each; whatever cuts one must cut the other to the
    // same length.
    auto push = [&](Item it, Node* leafNode) {
        it.liveFrom = liveFrom_;
        out.push_back(std::move(it));
        info.emplace_back(leafNode, path);
    };
    // Drawn as a single content, or as none: entries recorded inside it are not visited, and
    // missing or inkless content adds no item and clears the drawn mark.
    if (e.way != Kept::Way::Children) {
        const ContentPtr& c = e.content;
        const bool ink = c && !c->ink.empty();
        if (ink) push(Item{Item::Op::Leaf, c, m, {}, a}, &n);
        drawnAt(ink ? deviceArea(*c, m) : Rect{});
        return;
    }
    const size_t start = out.size();
    // Several children under a fade are faded once as a group, else overlaps would show through
    // each other: at 0.5 the children get 1.0 and the group 0.5. A lone child takes the 0.5
    // itself.
    const bool group = a < 1 && e.children > 1;
    if (group) push(Item{Item::Op::PushGroup, nullptr, m, {}, a}, nullptr);
    if (e.clipRect) push(Item{Item::Op::PushClip, nullptr, m, *e.clipRect, 1}, nullptr);
    const size_t first = out.size();
    bool any = false;
    Rect drawn;
    // Steps from sibling to sibling by subtree end: with children at 1 (end 4) and 4 (end 6), it
    // visits 1 and then 4, and the recursion handles 2, 3 and 5.
    for (size_t c = i + 1; c < e.end; c = k.objs[c].end) {
        const size_t before = out.size();
        replay(k, c, m, group ? 1.0 : a, mix(path, static_cast<uint64_t>(k.objs[c].index + 1)), out, info);
        any = any || out.size() > before;
        const auto& rc = k.objs[c].o->renderCache;
        if (rc.hasDrawn) drawn = drawn.united(rc.drawn);
    }
    drawnAt(e.clipRect ? drawn.intersected(m.mapRect(*e.clipRect)) : drawn);
    // Given the place after the group and clip starts, so it is pointed at the children's items
    // alone, before the closing items are added.
    asLayer(o, n, e.local, m, depth, first, out, info);
    // No child added an item, so the group and clip starts are taken back too; otherwise they
    // would stay without their ends.
    if (!any) {
        out.resize(start);
        info.resize(start);
        return;
    }
    if (e.clipRect) push(Item{Item::Op::PopClip, nullptr, m, {}, 1}, nullptr);
    if (group) {
        // The group's start was pushed before its leaves were known, so its rectangle is filled in
        // now as the union of their stage areas.
        Rect r;
        for (size_t j = start; j < out.size(); ++j)
            if (out[j].op == Item::Op::Leaf) r = r.united(deviceArea(*out[j].content, out[j].m));
        out[start].rect = r;
        push(Item{Item::Op::PopGroup, nullptr, m, {}, a}, nullptr);
    }
}

}  // namespace render
