/*
 * Moves a scene picture between its overview and a zoom on one zone. `zoomIn` works out the
 * target, raises the blocker, starts the tween and sets a timer; `settle`, run by that timer,
 * lifts the blocker and shows the back button. `back` and `zoomOut` differ in their hooks and in
 * how they treat a pending settle, then share the tween to the stored overview scale.
 */
#include "levels/engine/Camera.hpp"

#include "levels/engine/Names.hpp"
#include "stage/Stage.hpp"

using namespace stage;

namespace engine {

CenterPlace centerOn(const DisplayObject& clip, std::optional<Point> point, double scale, double viewW, double viewH) {
    Rect b = clip.localBounds();
    if (!point) return {0, 0, b.w, b.h, 1};
    // In the default view of 1219 by 649, point (200, 100) at scale 4 gives x 609.5 - 800 = -190.5
    // and y 324.5 - 400 = -75.5.
    return {viewW / 2 - point->x * scale, viewH / 2 - point->y * scale, b.w * scale, b.h * scale, scale};
}

Camera::Camera(Clip& level, Blockers& blockers, CameraConfig config)
    : level_(level), blockers_(blockers), cfg_(std::move(config)) {}

Clip* Camera::picture() const { return level_.clip(cfg_.picture); }

DisplayObject* Camera::zoneClip(int zone) const {
    return zone >= 1 && zone <= cfg_.zones ? level_.child(numbered(cfg_.zone, zone)) : nullptr;
}

void Camera::setShown(const std::string& name, bool shown) {
    if (DisplayObject* o = level_.child(name)) o->setVisible(shown);
}

void Camera::recordOverview() {
    // Keeps a later call, made while zoomed in, from storing the zoomed scale as the overview.
    if (recorded_) return;
    if (Clip* p = picture()) {
        sx_ = p->scaleX();
        sy_ = p->scaleY();
    }
    recorded_ = true;
}

void Camera::readOverview() {
    recorded_ = false;
    zoomvar_ = false;
    cto_ = 0;
    recordOverview();
}

double Camera::scaleOf(int zone) const {
    for (const auto& s : cfg_.scales)
        if (s.zone == zone) return s.scale;
    return cfg_.defaultScale;
}

// An anchor replaces the zone's own clip even when the anchor is not found; the result is then
// empty, and `centerOn` falls back to the origin at scale 1.
std::optional<Point> Camera::pointOf(int zone) const {
    const DisplayObject* at = zoneClip(zone);
    for (const auto& a : cfg_.anchors)
        if (a.zone == zone) at = level_.child(a.anchor);
    if (!at) return std::nullopt;
    return Point{at->x(), at->y()};
}

bool Camera::settling() const { return cto_ != 0 && level_.stage().timers().pending(cto_); }

void Camera::playTools(bool showHeld) {
    for (const auto& t : cfg_.tools)
        if (Clip* icon = level_.clip(t.icon)) {
            icon->gotoAndPlay(2);
            if (showHeld && t.held && t.held()) icon->setVisible(true);
        }
}

void Camera::zoomIn(int zone) {
    Clip* pic = picture();
    if (!pic || !zoneClip(zone)) return;
    numm_ = scaleOf(zone);
    // Read before `beforeZoom` runs, so a hook that moves clips does not shift the target.
    auto point = pointOf(zone);
    zone_ = zone;
    if (cfg_.beforeZoom) cfg_.beforeZoom(zone);
    blockers_.showStop(true);
    CenterPlace to = centerOn(*pic, point, numm_, cfg_.viewW, cfg_.viewH);
    level_.stage().tween(pic->shared_from_this(),
                         {{Prop::X, to.x}, {Prop::Y, to.y}, {Prop::ScaleX, to.scale}, {Prop::ScaleY, to.scale}},
                         cfg_.zoomInSeconds);
    zoomvar_ = true;
    playTools(false);
    // By default this hides zones 1 to 11 and leaves 12 and 13 alone. `settle` does not bring them
    // back; that is left to the level's hooks.
    for (int k = 1; k <= cfg_.hiddenAtZoom; ++k)
        if (DisplayObject* z = zoneClip(k)) z->setVisible(false);
    cto_ = level_.setTimeout(cfg_.settleMs, [this, zone] { settle(zone); });
}

void Camera::settle(int zone) {
    cto_ = 0;
    blockers_.showStop(false);
    setShown(cfg_.backButton, true);
    for (const auto& t : cfg_.tools)
        if (Clip* icon = level_.clip(t.icon)) {
            icon->gotoAndStop(1);
            icon->setVisible(false);
        }
    if (cfg_.settleExtras) cfg_.settleExtras(zone);
}

void Camera::tweenToOverview(std::function<void()> done) {
    Clip* pic = picture();
    // Without a picture there is no tween, and `done` is never called.
    if (!pic) return;
    level_.stage().tween(pic->shared_from_this(), {{Prop::X, 0}, {Prop::Y, 0}, {Prop::ScaleX, sx_}, {Prop::ScaleY, sy_}},
                         cfg_.zoomOutSeconds, std::move(done));
}

void Camera::cancelSettle() {
    // The settle would have lifted the blocker; cancelled, it must be lifted here.
    if (settling()) blockers_.showStop(false);
    // Must follow the test above, which asks whether this timer is still pending.
    level_.clearTimer(cto_);
    cto_ = 0;
}

void Camera::tweenOut(std::function<void()> done) { tweenToOverview(std::move(done)); }

void Camera::back() {
    cancelSettle();
    if (cfg_.beforeBack) cfg_.beforeBack();
    playTools(true);
    zoomvar_ = false;
    setShown(cfg_.backButton, false);
    tweenToOverview([this] {
        if (cfg_.zonesBack) cfg_.zonesBack();
    });
}

void Camera::zoomOut(const ZoomOut& how) {
    if (how.cancelsSettle) cancelSettle();
    if (how.showsBlocker) blockers_.showStop(true);
    setShown(cfg_.backButton, false);
    zoomvar_ = false;
    if (how.before) how.before();
    // Copied because the tween ends after this call has returned, when `how` may no longer exist.
    auto after = how.after;
    tweenToOverview([after] {
        if (after) after();
    });
}

}  // namespace engine
