#pragma once

// The camera on a level's scene picture. A press on a hot zone tweens the picture so that a
// point of it lies in the middle of the view at the zone's scale; `stop_mc` blocks the
// scene from the press until the zoom has settled, 1000 ms later, when the back button
// shows and the level's per-zone extras run. The back button, or a clip through one of the
// level's zoom-out entry points, tweens the picture back to the overview: x 0, y 0 at the
// scale it had at the level start.
//
// A level keeps one Camera per scene picture: one in most levels, one per room where each
// room has its own picture and back button. Its values and hooks are the level's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/engine/Blockers.hpp"
#include "stage/Clip.hpp"

namespace engine {

// Where `centerOn` would put a clip: position and size at the zoom scale.
struct CenterPlace {
    double x = 0, y = 0, width = 0, height = 0, scale = 1;
};

// Brings the clip's point `point` (its own coordinates) to the middle of a view of
// viewW by viewH at the absolute `scale`; with no point, the clip at the origin at scale 1.
// The clip itself is left as it is.
CenterPlace centerOn(const stage::DisplayObject& clip, std::optional<stage::Point> point, double scale = 1,
                     double viewW = 1219, double viewH = 649);

struct ZoneScale {
    int zone;
    double scale;
};

// A zone that zooms onto another clip's position instead of its own.
struct ZoneAnchor {
    int zone;
    const char* anchor;
};

// A tool held outside the tray whose icon animates while the camera moves.
struct ToolIcon {
    std::string icon{};
    std::function<bool()> held{};
};

struct CameraConfig {
    std::string picture = "baseImage";
    std::string zone = "hit";  // zone N is zone + N on the level
    std::string backButton = "back_btn";
    int zones = 13;
    int hiddenAtZoom = 11;  // zones 1 .. this hide at every zoom in
    double viewW = 1219, viewH = 649;
    double zoomInSeconds = 0.7;
    double settleMs = 1000;
    double zoomOutSeconds = 0.5;
    double defaultScale = 4;
    std::vector<ZoneScale> scales;
    std::vector<ZoneAnchor> anchors;
    std::vector<ToolIcon> tools;
    // Before the tween of a zoom in; the zone's extras at its settle; after a zoom-out by
    // the back button (`fun1`).
    std::function<void(int)> beforeZoom;
    std::function<void(int)> settleExtras;
    std::function<void()> zonesBack;
    // By the back button, after the settle is cancelled and before the tween (level 4
    // puts its hall's moved clips back here).
    std::function<void()> beforeBack;
};

// A scripted zoom-out: what it does before its tween and after.
struct ZoomOut {
    std::function<void()> before{};
    std::function<void()> after{};
    bool showsBlocker = false;  // later levels' entry points block the scene meanwhile
    bool cancelsSettle = false;  // a pending settle is dropped, as the back button does
};

class Camera {
public:
    Camera(stage::Clip& level, Blockers& blockers, CameraConfig config);

    // The overview scale (`sx`, `sy`): read once, before any zone can be pressed.
    void recordOverview();
    // Read again: a room's picture is built afresh at every entry.
    void readOverview();
    bool overviewRecorded() const { return recorded_; }
    double sx() const { return sx_; }
    double sy() const { return sy_; }

    double scaleOf(int zone) const;
    // The point a zone zooms onto: its anchor's position or its own.
    std::optional<stage::Point> pointOf(int zone) const;

    // `hitfun` for zone n.
    void zoomIn(int zone);
    // `backfun`: cancels a pending settle (and lifts its blocker), plays the tools, zooms
    // out, then the zones come back.
    void back();
    // An entry point for clips: no tool played, and no settle cancelled unless it says so.
    void zoomOut(const ZoomOut& how);
    // The tween back to the overview alone: the zoom state and the back button stay as
    // they are (a closing sequence that only moves the picture).
    void tweenOut(std::function<void()> done = {});

    bool zoomvar() const { return zoomvar_; }
    double numm() const { return numm_; }
    int lastZone() const { return zone_; }
    stage::TimerId cto() const { return cto_; }
    bool settling() const;
    stage::Clip* picture() const;
    stage::DisplayObject* zoneClip(int zone) const;
    const CameraConfig& config() const { return cfg_; }

private:
    void settle(int zone);
    void cancelSettle();
    void tweenToOverview(std::function<void()> done);
    void setShown(const std::string& name, bool shown);
    void playTools(bool showHeld);

    stage::Clip& level_;
    Blockers& blockers_;
    CameraConfig cfg_;
    bool recorded_ = false;
    double sx_ = 1, sy_ = 1;
    bool zoomvar_ = false;
    double numm_ = 1;
    int zone_ = 0;
    stage::TimerId cto_ = 0;
};

}  // namespace engine
