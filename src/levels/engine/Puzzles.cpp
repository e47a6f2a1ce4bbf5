/*
 * Runs puzzles whose state is the current frame of numbered child clips. In a PuzzleClip a timer
 * calls buttonfunc to arm the parts, click_fun turns a press into a part number, and partPressed
 * passes it to the rule object: DialLock, TileSwap or OrderedPress. When the rule reports the
 * puzzle done, succeed schedules solvedEffect. The rule objects keep only counts and the held
 * tile, and take the holder with each call.
 */
#include "levels/engine/Puzzles.hpp"

#include "levels/engine/Names.hpp"
#include "nature/randomNumber.hpp"

using namespace stage;

namespace engine {

namespace {

// A dial or tile without a listed target gets 0, which no face matches because faces count from 1,
// so the puzzle stays unsolved.
int targetOf(const std::vector<int>& targets, int k) {
    return k >= 0 && static_cast<size_t>(k) < targets.size() ? targets[static_cast<size_t>(k)] : 0;
}

// With a parent given, the lookup uses a dotted path: letter s, number 3 under "puz" becomes
// "puz.s3".
Clip* numberedPart(const Clip& holder, char letter, int k, int count, const std::string& under = {}) {
    if (k < 1 || k > count) return nullptr;
    std::string name = numbered(std::string(1, letter), k);
    return holder.clip(under.empty() ? name : under + "." + name);
}

}  // namespace

// ---- dial lock ----

DialLock::DialLock(DialConfig config) : cfg_(std::move(config)) {}

Clip* DialLock::dial(const Clip& holder, int k) const { return numberedPart(holder, cfg_.letter, k, cfg_.dials); }

void DialLock::setup(Clip& holder) {
    count_ = 0;
    for (int k = 1; k <= cfg_.dials; ++k)
        if (Clip* d = dial(holder, k)) d->gotoAndStop(1);
}

bool DialLock::onTarget(const Clip& holder, int k) const {
    Clip* d = dial(holder, k);
    return d && d->currentFrame() == targetOf(cfg_.targets, k);
}

bool DialLock::press(Clip& holder, int k) {
    if (cfg_.gate && !cfg_.gate()) return false;
    Clip* d = dial(holder, k);
    if (!d) return false;
    // With 4 faces, 3 goes to 4 and 4 goes back to 1.
    d->gotoAndStop(d->currentFrame() >= cfg_.faces ? 1 : d->currentFrame() + 1);
    switch (cfg_.test) {
        case DialTest::WholeState:
            for (int i = 1; i <= cfg_.dials; ++i)
                if (!onTarget(holder, i)) return false;
            return condition();
        case DialTest::CountEach:
        case DialTest::CountWhenFull:
            // count_ is not cleared between presses; it ends each pass as the length of the
            // matching run at the end. With 3 dials, dial 1 off and the others on, a pass gives 0,
            // 1, 2. If the next press puts dial 1 right, the count reaches 3 at the first dial and
            // the lock opens there.
            for (int i = 1; i <= cfg_.dials; ++i) {
                bool each = cfg_.test == DialTest::CountEach;
                if (onTarget(holder, i) && (!each || condition())) {
                    ++count_;
                    if (count_ == cfg_.dials && (each || condition())) return true;
                } else {
                    count_ = 0;
                }
            }
            return false;
    }
    return false;
}

// ---- tile swap ----

TileSwap::TileSwap(TileConfig config) : cfg_(std::move(config)) {}

Clip* TileSwap::tile(const Clip& holder, int k) const { return numberedPart(holder, cfg_.letter, k, cfg_.tiles); }

void TileSwap::setup(Clip& holder) {
    held_ = 0;
    heldPicture_ = 0;
    std::vector<int> start;
    if (cfg_.dealt)
        start = randomNumber::generateRandom(1, cfg_.tiles);
    else
        for (int k = 1; k <= cfg_.tiles; ++k) start.push_back(k);
    for (int k = 1; k <= cfg_.tiles && static_cast<size_t>(k) <= start.size(); ++k)
        if (Clip* t = tile(holder, k)) t->gotoAndStop(start[static_cast<size_t>(k - 1)]);
    showHeld(holder, 0);
}

void TileSwap::showHeld(const Clip& holder, int k) const {
    for (int n = 1; n <= cfg_.tiles; ++n)
        if (Clip* t = tile(holder, n))
            if (DisplayObject* look = t->child("held")) look->setVisible(n == k);
}

// True means the press was accepted, be it a pick-up or an exchange. If tile 2 shows 5 and tile 4
// shows 1, pressing 2 then 4 leaves 1 on tile 2 and 5 on tile 4. Pressing the held tile again just
// puts it down.
bool TileSwap::press(Clip& holder, int k) {
    if (cfg_.gate && !cfg_.gate()) return false;
    Clip* t = tile(holder, k);
    if (!t) return false;
    if (held_ == 0) {
        held_ = k;
        heldPicture_ = t->currentFrame();
        showHeld(holder, held_);
        return true;
    }
    Clip* h = tile(holder, held_);
    // Read before the next line overwrites the pressed tile's frame.
    int pressedPicture = t->currentFrame();
    t->gotoAndStop(heldPicture_);
    if (h) h->gotoAndStop(pressedPicture);
    held_ = 0;
    heldPicture_ = 0;
    showHeld(holder, 0);
    return true;
}

// A missing tile counts as unsolved. A held tile still counts with its own picture, as its frame
// changes only at the exchange.
bool TileSwap::solved(const Clip& holder) const {
    for (int k = 1; k <= cfg_.tiles; ++k) {
        Clip* t = tile(holder, k);
        if (!t || t->currentFrame() != targetOf(cfg_.targets, k)) return false;
    }
    return !cfg_.condition || cfg_.condition();
}

// ---- puzzle clip ----

PuzzleClip::PuzzleClip(PuzzleFrame frame) : frame_(std::move(frame)) {}

void PuzzleClip::constructed() {
    setTimeout(frame_.armDelay, [this] {
        if (!succeeded_) buttonfunc();
    });
}

Clip* PuzzleClip::part(int k) const { return numberedPart(*this, frame_.letter, k, frame_.parts, frame_.under); }

void PuzzleClip::buttonfunc() {
    armed_ = true;
    for (int k = 1; k <= frame_.parts; ++k)
        if (Clip* p = part(k)) {
            if (frame_.buttonMode) p->setButtonMode(true);
            p->on(EventType::Press, this, &PuzzleClip::click_fun);
        }
}

void PuzzleClip::click_fun(Event& e) {
    if ((succeeded_ && !frame_.keepsListening) || !e.currentTarget) return;
    // partNumber ignores which letter the name starts with, so x3 also gives 3; the pointer
    // comparison below turns such a clip away.
    auto k = partNumber(e.currentTarget->name(), frame_.parts);
    // Only our own parts, by their exact names.
    if (!k || part(*k) != e.currentTarget) return;
    partPressed(*k);
}

PuzzleHost* PuzzleClip::host() const {
    // Its own level only: a puzzle of a level left behind must not reach the next one.
    for (Clip* p = parent(); p; p = p->parent())
        if (auto* h = dynamic_cast<PuzzleHost*>(p)) return h;
    return nullptr;
}

// There are two paths: parts that keep listening schedule the effect on each completion and never
// claim the key, while the others go quiet at once and claim it. Without a host there is nothing
// to claim, and the effect still runs.
void PuzzleClip::succeed() {
    if (frame_.keepsListening) {
        // Each completion asks again; the effect's own flags keep it from acting twice.
        succeeded_ = true;
        if (frame_.interstitialAtOnce)
            if (PuzzleHost* h = host()) h->services().requestInterstitial();
        setTimeout(frame_.successDelay, [this] { solvedEffect(); });
        return;
    }
    if (succeeded_) return;
    succeeded_ = true;
    for (int k = 1; k <= frame_.parts; ++k)
        if (Clip* p = part(k)) {
            p->off(EventType::Press, this, &PuzzleClip::click_fun);
            p->setButtonMode(false);
        }
    // A copy built again (its room entered anew) while the first effect waits: no second.
    if (PuzzleHost* h = host(); h && !h->claimSuccess(frame_.key.empty() ? className() : frame_.key)) return;
    if (frame_.interstitialAtOnce)
        if (PuzzleHost* h = host()) h->services().requestInterstitial();
    setTimeout(frame_.successDelay, [this] { solvedEffect(); });
}

OrderedPress::OrderedPress(OrderConfig config) : cfg_(std::move(config)) {}

Clip* OrderedPress::part(const Clip& holder, int k) const {
    return numberedPart(holder, cfg_.letter, k, cfg_.parts, cfg_.under);
}

void OrderedPress::reset(Clip& holder) {
    count_ = 1;
    for (int i = 1; i <= cfg_.parts; ++i)
        if (Clip* p = part(holder, i)) p->clearFilters();
}

// The mark is set before the order is judged, so a wrong press glows on only if progress is kept;
// otherwise reset clears it. A wrong press does not count as a new first one: after 1, 2, a press
// on 1 resets the count to 1, and part 1 must be pressed again.
bool OrderedPress::press(Clip& holder, int k) {
    Clip* p = part(holder, k);
    if (!p) return false;
    if (cfg_.playsFrom2) p->gotoAndPlay(2);
    if (cfg_.marks) p->setFilters({cfg_.mark});
    if (cfg_.returnDelay >= 0) {
        // The holder's own delay: it goes with the holder.
        std::weak_ptr<DisplayObject> weak = holder.weak_from_this();
        // The rule's values are copied into the callback, so it does not depend on this object.
        holder.setTimeout(cfg_.returnDelay, [weak, letter = cfg_.letter, parts = cfg_.parts, under = cfg_.under] {
            auto h = std::dynamic_pointer_cast<Clip>(weak.lock());
            if (!h) return;
            for (int i = 1; i <= parts; ++i)
                if (Clip* q = numberedPart(*h, letter, i, parts, under)) q->gotoAndStop(1);
        });
    }
    if (k == count_ && (!cfg_.gate || cfg_.gate())) {
        ++count_;
        // With 10 parts the tenth right press makes the count 11. No part has that number, so a
        // further press cannot complete the order again without a reset.
        return count_ == cfg_.parts + 1;
    }
    if (!cfg_.keepsProgress) reset(holder);
    return false;
}

// The order's letter, count and parent replace those in the frame, so both address the same clips.
// The base is built before order_, so order is still intact when the lambda reads it.
OrderedPuzzle::OrderedPuzzle(OrderConfig order, PuzzleFrame frame)
    : PuzzleClip([&] {
          frame.letter = order.letter;
          frame.parts = order.parts;
          frame.under = order.under;
          return frame;
      }()),
      order_(std::move(order)) {}

void OrderedPuzzle::buttonfunc() {
    for (int k = 1; k <= order_.config().parts; ++k)
        if (Clip* p = part(k)) p->frameScript(1, [p] { p->stop(); });
    PuzzleClip::buttonfunc();
}

void OrderedPuzzle::partPressed(int k) {
    if (order_.press(*this, k)) succeed();
}

DialPuzzle::DialPuzzle(DialConfig dials, PuzzleFrame frame)
    : PuzzleClip([&] {
          frame.letter = dials.letter;
          frame.parts = dials.dials;
          return frame;
      }()),
      lock_(std::move(dials)) {}

void DialPuzzle::partPressed(int k) {
    if (lock_.press(*this, k)) succeed();
}

TilePuzzle::TilePuzzle(TileConfig tiles, PuzzleFrame frame, double testDelay)
    : PuzzleClip([&] {
          frame.letter = tiles.letter;
          frame.parts = tiles.tiles;
          return frame;
      }()),
      swap_(std::move(tiles)),
      testDelay_(testDelay) {}

// The tiles get their start pictures only at arming, before any of them can be pressed.
void TilePuzzle::buttonfunc() {
    swap_.setup(*this);
    PuzzleClip::buttonfunc();
}

void TilePuzzle::partPressed(int k) {
    if (!swap_.press(*this, k)) return;
    if (testDelay_ < 0) {
        if (swap_.solved(*this)) succeed();
        return;
    }
    // The delayed test judges the tiles as they stand when it fires, not as they stood at the
    // press. Two quick presses schedule two tests, and if both find the puzzle solved, succeed
    // ignores the second unless the parts keep listening.
    setTimeout(testDelay_, [this] {
        if (swap_.solved(*this)) succeed();
    });
}

}  // namespace engine
