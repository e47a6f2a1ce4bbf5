/*
 * Drives the bats and the bow through scripts on their clips' frames, while the shared shooting
 * game decides which bat flies and when the game is over. start() attaches those scripts before it
 * starts the tick. The first load of the bow adds a per-frame test that looks for an arrow
 * touching a bat and hands the struck bat to hit(). The bow's current frame is the state of a
 * shot: empty on 1, loaded on 2, in flight from 3, spent on 22 and at its closing look on 23.
 */
#include "levels/level5/BowGame.hpp"

#include <string>
#include <vector>

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace level5game {

namespace {
// Built from the object and a fixed name, so adding, querying and removing the test all address
// the same callback.
HandlerKey testKey(const BowGame* self) { return HandlerKey::named(self, "level5.callFun"); }
}  // namespace

BowGame::BowGame(Clip& level, BowHooks hooks)
    : level_(level),
      hooks_(std::move(hooks)),
      game_(level, kBowGameSettings, {.isHit = {}, .show = [this](int k) { show(k); }, .ended = [this] { ended(); }}) {}

Clip* BowGame::bow() const { return level_.clip("baseImage.vill"); }

Clip* BowGame::flight(int bat) const { return level_.clip("baseImage." + engine::numbered("bat", bat) + ".bat"); }

void BowGame::start() {
    wireBow();
    game_.start();
}

void BowGame::wireBow() {
    if (wired_) return;
    wired_ = true;
    for (int n = 1; n <= kBowGameSettings.targets; ++n)
        if (Clip* f = flight(n)) {
            f->frameScript(1, [f] { f->stop(); });
            f->frameScript(2, [f] {
                f->stop();
                // The path clip carries the bat along its course and, at its end, home.
                if (Clip* fly = f->clip("fly")) {
                    // The path clip reaches its last frame later, so its script holds the bat
                    // weakly and does nothing if the bat has gone by then.
                    std::weak_ptr<DisplayObject> home = f->weak_from_this();
                    fly->frameScript(fly->totalFrames(), [home] {
                        if (auto h = std::dynamic_pointer_cast<Clip>(home.lock())) h->gotoAndStop(1);
                    });
                }
            });
            f->frameScript(downedFrame(n), [f] { f->stop(); });
        }
    Clip* b = bow();
    if (!b) return;
    b->frameScript(1, [b] { b->stop(); });
    b->frameScript(kBowLoaded, [this, b] {
        b->stop();
        // The bow's target stays hidden while an arrow is loaded or flying, and comes back when a
        // miss or a hit returns the bow to frame 1.
        if (DisplayObject* t = b->find("hitstobj7")) t->setVisible(false);
        if (Clip* fire = b->clip("finalf1")) {
            fire->setButtonMode(true);
            fire->on(EventType::Press, HandlerKey::named(this, "level5.finalfun21"), [b](Event&) {
                // A press counts only on the loaded frame, so pressing during the flight cannot
                // restart the arrow.
                if (b->currentFrame() == kBowLoaded) b->gotoAndPlay(kFirstTested);
            });
        }
    });
    b->frameScript(kBowSpent, [this, b] {
        b->stop();
        // The hit on the sixth bat sends the bow back to frame 1, so this branch belongs to a
        // further shot, fired with count_ already at 6. With a lower count the shot was a miss and
        // the bow becomes loadable again.
        if (count_ == kBowGameSettings.targets) {
            offerBowItem(true);
            return;
        }
        b->gotoAndStop(1);
        if (DisplayObject* t = b->find("hitstobj7")) t->setVisible(true);
    });
    b->frameScript(kBowEnd, [this, b] {
        b->stop();
        offerBowItem(false);
    });
}

void BowGame::offerBowItem(bool hideTarget6) {
    if (hideTarget6)
        if (DisplayObject* t6 = level_.find("baseImage.hitstobj6")) t6->setVisible(false);
    if (Clip* b = bow())
        if (DisplayObject* t = b->find("thing5"); t && hooks_.offer) hooks_.offer(t);
}

void BowGame::show(int bat) {
    if (Clip* f = flight(bat)) f->gotoAndPlay(2);
}

void BowGame::load() {
    // Later loads leave the faster tick and the test as they are, and a game that is over gets no
    // second phase.
    if (secondPhase_ || game_.over()) return;
    secondPhase_ = true;
    game_.setPeriod(kSecondPeriod);
    level_.stage().addFrameCallback(testKey(this), [this] { test(); }, &level_);
}

bool BowGame::testing() const { return level_.stage().hasFrameCallback(testKey(this)); }

void BowGame::test() {
    Clip* b = bow();
    if (!b || b->currentFrame() < kFirstTested || b->currentFrame() > kLastTested) return;
    const DisplayObject* arrow = b->find("arro.hit");
    if (!arrow) return;
    std::vector<const DisplayObject*> bats;
    // Bats go in by number, and one that is not found still takes its slot, so positions keep
    // matching bat numbers.
    for (int n = 1; n <= kBowGameSettings.targets; ++n)
        bats.push_back(level_.find("baseImage." + engine::numbered("bat", n)));
    auto k = engine::ShootingGame::firstOverlap(*arrow, bats, [this](int n) { return !game_.hitMarked(n); });
    if (k) hit(*k);
}

void BowGame::hit(int bat) {
    Clip* f = flight(bat);
    if (!f) return;
    if (hooks_.batDown) hooks_.batDown(bat);
    game_.hit(bat);  // out of the pool at once
    // The downed frame has to be shown before `ba` is looked up, because the hit clip sits on that
    // frame.
    f->gotoAndStop(downedFrame(bat));
    // The hit clip's frame 3 counts the bat; the one that makes six offers item 8.
    if (Clip* ba = f->clip("ba")) {
        ba->gotoAndStop(3);
        ++count_;
        if (DisplayObject* fang = ba->find("thing8")) {
            bool last = count_ == kBowGameSettings.targets;
            fang->setVisible(last);
            if (last && hooks_.offer) hooks_.offer(fang);
        }
    }
    if (Clip* b = bow()) {
        if (DisplayObject* t = b->find("hitstobj7")) t->setVisible(true);
        b->gotoAndStop(1);  // the arrow is spent
    }
}

void BowGame::fangTaken() {
    // A tick may have ended the game before item 8 is taken; then only the closing look is applied
    // again.
    if (!game_.over()) {
        game_.finish();
        return;
    }
    endLook();
}

void BowGame::ended() {
    stopTest();
    endLook();
}

void BowGame::endLook() {
    // The script on this frame offers the bow's item, so sending the bow here also brings out
    // `thing5`.
    if (Clip* b = bow()) b->gotoAndStop(kBowEnd);
    if (DisplayObject* v = level_.find("baseImage.vam.v")) v->setVisible(true);
}

void BowGame::stopTest() {
    level_.stage().removeFrameCallback(testKey(this));
}

}  // namespace level5game
