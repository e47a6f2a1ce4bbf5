/*
 * Assembles a level from its settings and routes presses to the parts that handle them. The
 * constructor builds the parts over shared references and joins them with callbacks. A press on a
 * target goes through the hold to judge, one on a zone or the back button to the active camera,
 * and entering a room chooses which camera that is.
 */
#include "levels/engine/Level.hpp"

#include "levels/engine/Names.hpp"

using namespace stage;

namespace engine {

// Cameras, rooms and takenFlags stay at their defaults here. Rooms and takenFlags have to be
// filled in before the Level is built, since it gives only read access to its settings afterwards;
// cameras can also come later through addCamera.
LevelSettings settingsFor(int level) {
    LevelSettings s;
    s.level = level;
    s.tray = trayFor(level);
    s.pickUp = pickUpFor(level);
    s.hold = holdFor(level);
    s.blockers = blockersFor(level);
    s.panels = panelsFor(level);
    s.start = startFor(level);
    s.end = levelEndFor(level);
    return s;
}

namespace {

// The taken flags and the side effects go to the level unless its settings say otherwise.
PickUpConfig pickUpOf(Flags& taken, PickUpConfig c, const std::function<void(int)>& effects) {
    // The defaults capture the flags by reference, so the Flags must outlive the pick-up that
    // holds them; in Level, taken_ is declared before pick_ and so destroyed after it.
    if (!c.setTaken) c.setTaken = [&taken](int n) { taken[n] = true; };
    if (!c.isTaken) c.isTaken = [&taken](int n) { return taken[n]; };
    if (!c.effects) c.effects = effects;
    return c;
}

}  // namespace

// Members initialize in declaration order, so settings_ is filled first and the parts read it, not
// the moved-from parameter. The done flags run from 1 to the number of targets: with holdFor(3)
// that is 1 to 22.
Level::Level(std::shared_ptr<Services> services, LevelSettings settings)
    : services_(std::move(services)),
      settings_(std::move(settings)),
      taken_(settings_.takenFlags > 0 ? settings_.takenFlags : settings_.tray.items),
      use_(settings_.hold.targets),
      tray_(*this, settings_.tray),
      pick_(tray_, pickUpOf(taken_, settings_.pickUp, [this](int n) { pickUpEffects(n); })),
      hold_(tray_, settings_.hold),
      blockers_(*this, settings_.blockers),
      panels_(*this, *services_, hold_, blockers_, settings_.panels),
      start_(*this, *services_, tray_, hold_, blockers_, settings_.start),
      end_(*this, *services_, settings_.end) {
    // Hold asks this after it has made the item the held one. While a panel is open the answer is
    // no, so a press on an icon that owns a panel then only selects it.
    hold_.opensInstead = [this](int n) { return panels_.owns(n) && !panels_.panelvar1(); };
    hold_.openInstead = [this](int n) { panels_.open(n); };
    start_.wireIcon = [this](DisplayObject& icon) { icon.on(EventType::Press, this, &Level::selectfun); };
    for (auto& c : settings_.cameras) addCamera(c);
}

// Each camera sits behind its own pointer, so the returned reference stays good when the vector
// grows.
Camera& Level::addCamera(CameraConfig config) {
    cameras_.push_back(std::make_unique<Camera>(*this, blockers_, std::move(config)));
    return *cameras_.back();
}

void Level::hitobject(Event& e) {
    hold_.hitobject(e, [this](int item, int target) { judge(item, target); });
}

void Level::hitfun(Event& e) {
    // Until the start has run the level is not ready for play.
    Camera* c = activeCamera();
    if (!start_.gamestart() || !e.currentTarget || !c) return;
    if (auto z = numberAfter(e.currentTarget->name(), c->config().zone, 1, c->config().zones)) c->zoomIn(*z);
}

void Level::backfun(Event&) {
    Camera* c = activeCamera();
    const RoomConfig* r = room();
    // A room without a camera counts as not zoomed in. The early return keeps the old camera from
    // being sent back after the room has changed.
    if (r && !r->parent.empty() && (!c || !c->zoomvar())) {
        goRoom(r->parent);
        return;
    }
    if (c) c->back();
}

const RoomConfig* Level::roomOf(const std::string& label) const {
    for (const auto& r : settings_.rooms)
        if (r.label == label) return &r;
    return nullptr;
}

const RoomConfig* Level::room() const { return room_.empty() ? nullptr : roomOf(room_); }

void Level::goRoom(const std::string& label) {
    if (roomOf(label)) gotoAndStop(label);
}

void Level::wireRooms() {
    for (const auto& r : settings_.rooms) {
        std::string label = r.label;
        frameScript(label, [this, label] { enterRoom(label); });
    }
}

void Level::enterRoom(const std::string& label) {
    const RoomConfig* r = roomOf(label);
    if (!r) return;
    room_ = label;
    stop();
    tray_.wireArrows();
    if (r->camera >= 0 && static_cast<size_t>(r->camera) < cameras_.size()) {
        auto k = static_cast<size_t>(r->camera);
        setActiveCamera(k);
        // No zoom state survives a change of room: the picture is new.
        cameras_[k]->readOverview();
        showChild(cameras_[k]->config().backButton, !r->parent.empty());
        wireBackButton(k);
        wireZones(k);
    } else {
        // An index past the end makes activeCamera() return null, so hitfun does nothing here and
        // backfun can only lead to the parent.
        setActiveCamera(cameras_.size());
    }
    roomEntered(label);
    if (r->runsStart) start_.schedule();
}

void Level::offerItem(DisplayObject* pickUp) { pick_.offer(pickUp, this, &Level::addstoragefunction); }

void Level::offerTarget(DisplayObject* target) {
    if (!target) return;
    target->setButtonMode(true);
    target->on(EventType::Press, this, &Level::hitobject);
}

void Level::showChild(const std::string& path, bool shown) {
    if (DisplayObject* o = find(path)) o->setVisible(shown);
}

bool Level::shown(const std::string& path) const {
    DisplayObject* o = find(path);
    return o && o->visible();
}

void Level::goTo(const std::string& path, int frame) {
    if (Clip* c = clip(path)) c->gotoAndStop(frame);
}

void Level::playFrom(const std::string& path, int frame) {
    if (Clip* c = clip(path)) c->gotoAndPlay(frame);
}

int Level::frameOf(const std::string& path) const {
    Clip* c = clip(path);
    return c ? c->currentFrame() : 0;
}

void Level::showNumbered(const std::string& prefix, std::initializer_list<int> numbers, bool shown) {
    for (int n : numbers) showChild(numbered(prefix, n), shown);
}

void Level::wireBackButton(size_t camera) {
    if (camera >= cameras_.size()) return;
    if (DisplayObject* b = child(cameras_[camera]->config().backButton)) {
        b->setButtonMode(true);
        b->on(EventType::Press, this, &Level::backfun);
    }
}

void Level::wireZones(size_t camera) {
    if (camera >= cameras_.size()) return;
    const CameraConfig& c = cameras_[camera]->config();
    // A number with no clip is skipped, so the zones need not all be present.
    for (int z = 1; z <= c.zones; ++z)
        if (DisplayObject* zone = child(numbered(c.zone, z))) {
            zone->setPointerIgnored(false);
            zone->setButtonMode(true);
            zone->on(EventType::Press, this, &Level::hitfun);
        }
}

}  // namespace engine
