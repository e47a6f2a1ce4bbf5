/*
 * Plays a board of sliding tokens whose state is the frame each cell shows: frame 1 is empty,
 * other frames are tokens. `SlidingTokens` holds the rules: it deals, works out moves, compares
 * with the goal and searches for a goal that can be reached. `SlidingClip` turns a press into a
 * move, lets an overlay carry the token across while the cells are disarmed, then fills the target
 * cell and tests the board. An unsolved board is armed again; a solved one stays closed and
 * schedules its effect. Presses and resets are ignored during a slide and after the solution.
 */
#include "levels/engine/Sliding.hpp"

#include <deque>
#include <set>

#include "levels/engine/Blockers.hpp"
#include "levels/engine/Names.hpp"
#include "levels/engine/Puzzles.hpp"
#include "levels/engine/Scene.hpp"
#include "nature/randomNumber.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace engine {

namespace {

// Far more than any board of a few cells has; a bigger one is taken as reachable.
constexpr size_t kMaxStates = 200000;

}  // namespace

SlidingTokens::SlidingTokens(SlidingConfig config) : cfg_(std::move(config)) {}

// Returns a reference, so a cell without a row gets a shared empty list that lives as long as the
// program.
const std::vector<int>& SlidingTokens::neighboursOf(int k) const {
    static const std::vector<int> none;
    if (k < 1 || static_cast<size_t>(k) >= cfg_.neighbours.size()) return none;
    return cfg_.neighbours[static_cast<size_t>(k)];
}

Clip* SlidingTokens::cell(const Clip& holder, int k) const {
    if (k < 1 || k > cfg_.cells) return nullptr;
    return holder.clip(numbered(std::string(1, cfg_.letter), k));
}

// A fixed frame of 0, or none, takes the next dealt number, and 1 once those run out. With 3
// cells, fixed 0, 1, 0, 0 and a deal of 3, 2, the result is 0, 1, 3, 2: index 0 is unused, cell 1
// is empty, and cells 2 and 3 hold tokens 3 and 2.
std::vector<int> SlidingTokens::arrange(const Arrangement& a) const {
    std::vector<int> out(static_cast<size_t>(cfg_.cells) + 1, 1);
    out[0] = 0;
    std::vector<int> dealt = a.dealt() ? randomNumber::generateRandom(a.dealLo, a.dealHi) : std::vector<int>{};
    size_t next = 0;
    for (int k = 1; k <= cfg_.cells; ++k) {
        int f = static_cast<size_t>(k) < a.fixed.size() ? a.fixed[static_cast<size_t>(k)] : 0;
        if (f == 0) f = next < dealt.size() ? dealt[next++] : 1;
        out[static_cast<size_t>(k)] = f;
    }
    return out;
}

void SlidingTokens::deal(Clip& holder) {
    // A half-made choice from the previous deal must not pair with the first press of this one.
    selected_ = 0;
    selectedFrame_ = 0;
    std::vector<int> start = arrange(cfg_.start);
    std::vector<int> goal = arrange(cfg_.goal);
    // Only a dealt goal is adjusted to the start; a fixed goal is used as written.
    goal_ = cfg_.goal.dealt() ? reachableGoal(cfg_.neighbours, start, goal) : goal;
    for (int k = 1; k <= cfg_.cells; ++k)
        if (Clip* c = cell(holder, k)) c->gotoAndStop(start[static_cast<size_t>(k)]);
}

std::vector<int> SlidingTokens::cellsOf(const Clip& holder) const {
    std::vector<int> out{0};
    for (int k = 1; k <= cfg_.cells; ++k) {
        Clip* c = cell(holder, k);
        // A missing cell is recorded as 0, so index k still means cell k.
        out.push_back(c ? c->currentFrame() : 0);
    }
    return out;
}

// With two empty neighbours the order of the neighbour list decides: for 2, 4 the token goes to 2.
std::optional<int> SlidingTokens::destination(const Clip& holder, int a) const {
    for (int b : neighboursOf(a))
        if (Clip* c = cell(holder, b); c && c->currentFrame() == 1) return b;
    return std::nullopt;
}

// Works outward from the empty cells, and a cell beside two of them is listed once.
std::vector<int> SlidingTokens::liveCells(const Clip& holder) const {
    std::vector<int> out;
    for (int e = 1; e <= cfg_.cells; ++e) {
        Clip* c = cell(holder, e);
        if (!c || c->currentFrame() != 1) continue;
        for (int n : neighboursOf(e))
            if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    }
    return out;
}

// In the two-press style the first press just remembers a cell and its frame. If cell 5 shows
// frame 3 and its neighbour 2 is empty, pressing 5 and then 2 gives the move 5 to 2 with token 3.
// The board itself is not changed here.
std::optional<TokenMove> SlidingTokens::press(const Clip& holder, int k) {
    Clip* c = cell(holder, k);
    if (!c) return std::nullopt;
    if (cfg_.move == MoveStyle::OnePress) {
        auto b = destination(holder, k);
        if (!b) return std::nullopt;
        return TokenMove{k, *b, c->currentFrame()};
    }
    if (selected_ == 0) {
        selected_ = k;
        selectedFrame_ = c->currentFrame();
        return std::nullopt;
    }
    int a = selected_;
    int token = selectedFrame_;
    // The choice is cleared before the move is judged, so after a wrong second press the next one
    // starts a new choice.
    selected_ = 0;
    selectedFrame_ = 0;
    const auto& ns = neighboursOf(a);
    if (std::find(ns.begin(), ns.end(), k) == ns.end() || c->currentFrame() != 1) return std::nullopt;
    return TokenMove{a, k, token};
}

void SlidingTokens::apply(Clip& holder, const TokenMove& m) const {
    if (Clip* a = cell(holder, m.from)) a->gotoAndStop(1);
    if (Clip* b = cell(holder, m.to)) b->gotoAndStop(m.token);
}

bool SlidingTokens::solved(const Clip& holder) const {
    // Before the first deal there is no goal to index, so the board counts as unsolved.
    if (goal_.empty()) return false;
    for (int k = 1; k <= cfg_.cells; ++k) {
        Clip* c = cell(holder, k);
        if (!c || c->currentFrame() != goal_[static_cast<size_t>(k)]) return false;
    }
    return !cfg_.condition || cfg_.condition();
}

// Breadth-first search over whole arrangements, where a step swaps an empty cell with a
// neighbouring token. On three cells in a row, 1, 2, 3 leads to 2, 1, 3 and 2, 3, 1 but never to
// 1, 3, 2, because the tokens cannot pass each other; the queue runs dry and the answer is false.
bool SlidingTokens::reachable(const std::vector<std::vector<int>>& neighbours, const std::vector<int>& from,
                              const std::vector<int>& to) {
    if (from == to) return true;
    std::set<std::vector<int>> seen{from};
    std::deque<std::vector<int>> queue{from};
    while (!queue.empty()) {
        std::vector<int> s = std::move(queue.front());
        queue.pop_front();
        for (size_t e = 1; e < s.size() && e < neighbours.size(); ++e) {
            if (s[e] != 1) continue;
            for (int n : neighbours[e]) {
                // Swapping two empty cells would give the same arrangement, so such pairs are
                // passed over.
                if (n < 1 || static_cast<size_t>(n) >= s.size() || s[static_cast<size_t>(n)] == 1) continue;
                std::vector<int> t = s;
                std::swap(t[e], t[static_cast<size_t>(n)]);
                if (t == to) return true;
                if (seen.size() >= kMaxStates) return true;
                // The set stores its own copy, which leaves `t` free to be moved into the queue.
                if (seen.insert(t).second) queue.push_back(std::move(t));
            }
        }
    }
    return false;
}

// On three cells in a row with start 1, 2, 3, a goal of 3, 1, 2 cannot be reached. Exchanging its
// two tokens gives 2, 1, 3, which can, and that is returned.
std::vector<int> SlidingTokens::reachableGoal(const std::vector<std::vector<int>>& neighbours,
                                              const std::vector<int>& start, std::vector<int> goal) {
    if (reachable(neighbours, start, goal)) return goal;
    // One exchange of two different tokens flips the arrangement's parity, which is what
    // a board whose moves always change the empty cell's side asks for.
    for (size_t i = goal.size(); i-- > 2;)
        for (size_t j = i; j-- > 1;) {
            // Empty cells keep their place in the goal, and exchanging equal tokens would change
            // nothing.
            if (goal[i] == 1 || goal[j] == 1 || goal[i] == goal[j]) continue;
            std::swap(goal[i], goal[j]);
            if (reachable(neighbours, start, goal)) return goal;
            // Undone before the next try, so a candidate differs from the dealt goal by one
            // exchange and not by several.
            std::swap(goal[i], goal[j]);
        }
    return goal;
}

// ---- the puzzle clip ----

SlidingClip::SlidingClip(SlidingClipConfig config) : cfg_(std::move(config)), tokens_(cfg_.tokens) {}

// With no box name the puzzle clip itself holds the cells.
Clip* SlidingClip::box() const { return cfg_.box.empty() ? const_cast<SlidingClip*>(this) : clip(cfg_.box); }

Clip* SlidingClip::cell(int k) const {
    Clip* b = box();
    return b ? tokens_.cell(*b, k) : nullptr;
}

Blockers* SlidingClip::blockers() const {
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* h = dynamic_cast<SceneHost*>(p)) return &h->blockers();
    return nullptr;
}

DisplayObject* SlidingClip::overlay() {
    // Remembered after the first search because `press` moves the overlay between layers. The
    // reference is weak, so the name is looked up again if the overlay is gone.
    if (auto o = overlay_.lock()) return o.get();
    Clip* b = box();
    if (!b || cfg_.overlay.empty()) return nullptr;
    // It may stand in the box or in any of its layers.
    DisplayObject* o = b->find(cfg_.overlay);
    for (size_t i = 1; !o && i < cfg_.layerOf.size(); ++i)
        if (Clip* layer = b->clip(cfg_.layerOf[i])) o = layer->find(cfg_.overlay);
    if (o) overlay_ = o->weak_from_this();
    return o;
}

void SlidingClip::constructed() {
    if (DisplayObject* o = overlay()) o->setVisible(false);
    setTimeout(cfg_.armDelay, [this] { startfun(); });
}

// Serves both the first deal and a reset, so it must clear what the previous round left on the
// cells.
void SlidingClip::startfun() {
    Clip* b = box();
    if (!b || solved_ || moving()) return;
    tokens_.deal(*b);
    for (int k = 1; k <= cfg_.tokens.cells; ++k)
        if (Clip* c = cell(k)) {
            // A tilt still running would go on turning the cell after its rotation is set to 0.
            stage().tweens().killOf(c);
            c->setRotation(0);
        }
    if (!cfg_.goalPrefix.empty())
        for (int k = 1; k <= cfg_.tokens.cells; ++k)
            if (Clip* g = b->clip(numbered(cfg_.goalPrefix, k))) g->gotoAndStop(tokens_.goal()[static_cast<size_t>(k)]);
    // On a reset the cells are still armed; removing the handlers first keeps them from being
    // added twice.
    disarm();
    arm();
    if (!cfg_.reset.empty())
        if (DisplayObject* r = find(cfg_.reset)) {
            r->setButtonMode(true);
            r->on(EventType::Press, this, &SlidingClip::click_fun1);
        }
}

void SlidingClip::disarm() {
    for (int k = 1; k <= cfg_.tokens.cells; ++k)
        if (Clip* c = cell(k)) {
            c->off(EventType::Press, this, &SlidingClip::click_fun);
            c->setButtonMode(false);
        }
}

void SlidingClip::arm() {
    Clip* b = box();
    if (!b) return;
    std::vector<int> live;
    if (cfg_.liveOnly)
        live = tokens_.liveCells(*b);
    else
        for (int k = 1; k <= cfg_.tokens.cells; ++k) live.push_back(k);
    // The tilts of the empty cell's row, in its neighbours' order.
    for (int e = 1; e <= cfg_.tokens.cells && static_cast<size_t>(e) < cfg_.tilts.size(); ++e) {
        Clip* ec = cell(e);
        if (!ec || ec->currentFrame() != 1 || static_cast<size_t>(e) >= cfg_.tokens.neighbours.size()) continue;
        const auto& ns = cfg_.tokens.neighbours[static_cast<size_t>(e)];
        const auto& row = cfg_.tilts[static_cast<size_t>(e)];
        // Neighbours and tilts pair up by position: if empty cell 5 has neighbours 2, 4 and the
        // row 10, -10, cell 2 turns to 10 and cell 4 to -10. The shorter list sets the end.
        for (size_t i = 0; i < ns.size() && i < row.size(); ++i)
            if (Clip* c = cell(ns[i])) stage().tween(c->shared_from_this(), {{Prop::Rotation, row[i]}}, cfg_.tiltSeconds);
    }
    for (int k : live)
        if (Clip* c = cell(k)) {
            c->setButtonMode(true);
            c->on(EventType::Press, this, &SlidingClip::click_fun);
        }
}

void SlidingClip::click_fun(Event& e) {
    if (!e.currentTarget) return;
    auto k = partNumber(e.currentTarget->name(), cfg_.tokens.cells);
    if (!k || cell(*k) != e.currentTarget) return;
    press(*k);
}

void SlidingClip::press(int k) {
    Clip* b = box();
    if (!b || solved_ || moving()) return;
    auto m = tokens_.press(*b, k);
    if (!m) return;
    Clip* layer = static_cast<size_t>(m->to) < cfg_.layerOf.size() ? b->clip(cfg_.layerOf[static_cast<size_t>(m->to)]) : nullptr;
    DisplayObject* overlay = this->overlay();
    Clip* from = cell(m->from);
    Clip* to = cell(m->to);
    // Without an overlay or one of the cells there is nothing to animate, so the token changes
    // place at once and no blocker run begins.
    if (!overlay || !from || !to) {
        tokens_.apply(*b, *m);
        afterMove(*m);
        return;
    }
    // Recorded before the slide starts; from here `press` and `startfun` turn away until
    // `delayfun` clears it.
    moving_ = *m;
    overlay->setVisible(true);
    // The source cell empties now and the target fills at the end, so in between the token is seen
    // on the overlay alone.
    from->gotoAndStop(1);
    // Owns the overlay while it changes parents, and is what the tween is given.
    ObjectPtr keep = overlay->shared_from_this();
    // The layer is chosen by the cell the token is going to, not the one it leaves.
    if (layer) layer->addChild(keep);
    if (auto* oc = dynamic_cast<Clip*>(overlay)) oc->gotoAndStop(m->token);
    // The layers stand at the box's origin, so a cell's place is the overlay's place.
    overlay->setPosition(from->x(), from->y());
    overlay->setRotation(from->rotation());
    disarm();
    if (Blockers* bl = blockers()) bl->beginRun(cfg_.blockerRun);
    stage().tween(keep, {{Prop::X, to->x()}, {Prop::Y, to->y()}}, cfg_.slideSeconds, [this] { delayfun(); });
}

void SlidingClip::delayfun() {
    if (!moving()) return;
    TokenMove m = moving_;
    // Cleared before `afterMove`, because a pending move would keep the board closed to the next
    // press.
    moving_ = {};
    if (Blockers* bl = blockers()) bl->endRun(cfg_.blockerRun);
    if (DisplayObject* o = overlay()) {
        o->setVisible(false);
        o->setPosition(cfg_.parked.x, cfg_.parked.y);
    }
    // Must come before `afterMove`, which reads the cells' frames to decide whether the board is
    // solved.
    if (Clip* to = cell(m.to)) to->gotoAndStop(m.token);
    afterMove(m);
}

void SlidingClip::afterMove(const TokenMove& m) {
    Clip* b = box();
    if (!b) return;
    // The empty cell has moved, so the pressable cells and the tilts are worked out afresh.
    if (!tokens_.solved(*b)) {
        disarm();
        arm();
        return;
    }
    (void)m;
    // Set before success is claimed, so this board stays closed even when the claim is refused.
    solved_ = true;
    disarm();
    if (!cfg_.reset.empty())
        if (DisplayObject* r = find(cfg_.reset)) r->off(EventType::Press, this, &SlidingClip::click_fun1);
    PuzzleHost* host = nullptr;
    for (Clip* p = parent(); p && !host; p = p->parent()) host = dynamic_cast<PuzzleHost*>(p);
    // A box built again while the first one's effect waits: no second success.
    if (host && !host->claimSuccess(cfg_.key.empty() ? className() : cfg_.key)) return;
    if (host) host->services().requestInterstitial();
    // Reached without a host as well: then no claim is made and no advert requested, but the
    // effect still follows.
    setTimeout(cfg_.successDelay, [this] { solvedEffect(); });
}

void SlidingClip::click_fun1(Event&) {
    if (solved_ || moving()) return;
    startfun();
}

}  // namespace engine
