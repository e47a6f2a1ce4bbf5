/*
 * Plays script commands against a game on a stage with fake platform services and prints what
 * comes of it. runMain reads the options, then either parses a whole script before playing it or
 * takes lines one at a time from the input, and hands the commands to Session::run. From there
 * dispatch resolves object paths in the live display tree, feeds pointer events and time to the
 * stage, and compares expectations with its state or with the store file. Effect lines from the
 * fakes go through one sink, which prints them and keeps them for count checks. A renderer exists
 * only once `shot` or `bench` has asked for it; after that, `wait` and `frames` give it idle time
 * too.
 */
#include "driver/Session.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "assets/Library.hpp"
#include "assets/OnDemand.hpp"
#include "driver/BenchLog.hpp"
#include "platform/Fakes.hpp"
#include "platform/Random.hpp"
#include "platform/Settings.hpp"
#include "platform/SqliteStore.hpp"
#include "render/LevelStart.hpp"
#include "render/Renderer.hpp"

namespace driver {
namespace fs = std::filesystem;
using namespace stage;

namespace {

// Whole numbers print without a point, others with at most two decimals: 2.50 becomes 2.5, and
// 0.001 becomes 0. A failure message can therefore show a rounded value although the check
// compared the exact one.
std::string num(double v) {
    if (std::abs(v - std::round(v)) < 1e-9) {
        std::ostringstream s;
        s << static_cast<long long>(std::llround(v));
        return s.str();
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

bool isQuoted(const std::string& w) { return !w.empty() && w[0] == '"'; }
std::string unquote(const std::string& w) { return isQuoted(w) ? w.substr(1) : w; }

// Gives at least one piece, even for an empty string, so callers may read the first without a
// test. A separator at the start gives an empty first piece, which resolve uses to recognise a
// path such as `..door`.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + sep.size();
    }
}

// A text field gives its own text; a clip gives that of its `txt` field when it has one. Anything
// else counts as empty text.
std::string textOf(DisplayObject* o) {
    if (auto* t = dynamic_cast<TextField*>(o)) return t->text();
    if (auto* c = dynamic_cast<Clip*>(o))
        if (auto* t = c->textField("txt")) return t->text();
    return {};
}

// An object counts as inside itself, and a null `o` is inside nothing.
bool isInside(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// Member order matters, since members are built in the order they are declared: `opts` before
// `random`, which reads the seed, `sink` before the fakes that are given it, and `library` before
// `symbols`, which refers to it. They are destroyed in reverse, so the renderer goes before the
// game and the stage.
struct Session::Impl {
    Options opts;
    std::ostream& out;
    std::ostream& err;
    bool tempDir = false;
    bool strict = false;
    std::vector<std::string> effects;  // every effect line printed so far
    std::function<void(const std::string&)> sink;

    // The store and the adverts are pointers because they are made later, in the Session
    // constructor, once the data folder is settled and the settings are read.
    std::unique_ptr<platform::SqliteStore> store;
    platform::FakeMusic music;
    platform::FakeBrowser browser;
    std::unique_ptr<platform::FakeAdverts> adverts;
    platform::FakeDevice device;
    platform::SeededRandom random;
    platform::Settings settings;

    Stage stage;
    assets::Library library;
    // A level's art is read when the level starts; its problems are told then.
    assets::OnDemand symbols{library, [this](const std::string& line) { err << line << "\n"; }};
    GameRoot game;
    std::unique_ptr<render::Renderer> renderer;
    // A level chosen: the frames as played hold the old screen while its art comes.
    render::LevelStart levelStart;
    bool made = false;  // what the level shows first was made by the last idle time
    const std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    // Real time since the session began, not the stage's time. levelStart is given times from this
    // clock throughout, so its holding of a screen follows real waiting and not how far the script
    // has moved the stage.
    double clockMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    }

    Impl(Options o, std::ostream& out_, std::ostream& err_)
        : opts(std::move(o)),
          out(out_),
          err(err_),
          sink([this](const std::string& line) {
              effects.push_back(line);
              out << line << "\n" << std::flush;
          }),
          music(sink),
          browser(sink),
          device(sink),
          random(opts.seeded ? opts.seed : std::random_device{}()) {}

    // ---- paths ----

    DisplayObject* level() const { return game.runningLevel ? game.runningLevel() : nullptr; }

    // Climbs to the root, collecting names, and joins them in reverse. The climb stops at the
    // running level, written `bgClip`, so that resolve can start from the same word. An unnamed
    // object shows its child index: the unnamed child at index 2 of `menu` reads `menu.#2`.
    // resolve gives such a segment no special meaning.
    std::string pathOf(const DisplayObject* o) const {
        std::vector<std::string> parts;
        const DisplayObject* lvl = level();
        for (const DisplayObject* p = o; p && p != stage.root(); p = p->parent()) {
            if (p == lvl) {
                parts.push_back("bgClip");
                break;
            }
            if (p->name().empty()) {
                int idx = p->parent() ? p->parent()->childIndex(p) : 0;
                parts.push_back("#" + std::to_string(idx));
            } else {
                parts.push_back(p->name());
            }
        }
        std::string s;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) s += (s.empty() ? "" : ".") + *it;
        return s.empty() ? "root" : s;
    }

    // The objects under `from` (its children, or every descendant) that carry `name` as
    // their instance name; when none does, the visible ones whose class is `name`.
    std::vector<DisplayObject*> below(DisplayObject* from, const std::string& name, bool deep) const {
        std::vector<DisplayObject*> all;  // in display order, each before its children
        std::function<void(DisplayObject*)> visit = [&](DisplayObject* o) {
            auto* c = dynamic_cast<Clip*>(o);
            for (int i = 0; c && i < c->numChildren(); ++i) {
                all.push_back(c->childAt(i));
                if (deep) visit(c->childAt(i));
            }
        };
        visit(from);
        std::vector<DisplayObject*> named, classed;
        // Named objects count even when hidden, but a class match must be shown. One hidden object
        // named `door` therefore keeps the shown objects of class `door` from matching.
        for (DisplayObject* k : all) {
            if (k->name() == name) named.push_back(k);
            else if (k->shownOnStage() && k->className() == name) classed.push_back(k);
        }
        return named.empty() ? classed : named;
    }

    // Follows `names` from `start` on, one child a segment; null with the reason when a
    // segment matches nothing, or several visible objects of a class.
    DisplayObject* chain(DisplayObject* from, const std::vector<std::string>& names, size_t start, std::string* why) const {
        // With no names left from `start` on, the loop does not run and `from` itself is the
        // answer. That is how plain `bgClip` gives the level, and how a one-name piece after `..`
        // gives the candidate itself.
        DisplayObject* at = from;
        for (size_t i = start; i < names.size() && at; ++i) {
            DisplayObject* byName = nullptr;
            // A child found by name is taken at once, without a look at its siblings. The slower
            // search in below(), which falls back on class names and can find several, runs only
            // when there is none.
            if (auto* c = dynamic_cast<Clip*>(at)) byName = c->child(names[i]);
            if (byName) {
                at = byName;
                continue;
            }
            auto found = below(at, names[i], false);
            if (found.size() > 1) return several(found, why);
            at = found.empty() ? nullptr : found[0];
        }
        if (!at) *why = "no such object";
        return at;
    }

    // Returns null so that callers can pass the failure straight on. The message has to begin with
    // `several`: `expect PATH absent` tests for that word to tell an ambiguous path from a missing
    // object.
    DisplayObject* several(const std::vector<DisplayObject*>& found, std::string* why) const {
        std::string list;
        for (auto* f : found) list += (list.empty() ? "" : ", ") + pathOf(f);
        *why = "several visible objects match: " + list;
        return nullptr;
    }

    // Resolves a PATH; on failure returns null and says why.
    DisplayObject* resolve(const std::string& path, std::string* why) const {
        // A single dot steps to a direct child, a double dot searches at any depth below.
        // `bgClip.door..lock.txt` splits into `bgClip.door` and `lock.txt`: the first is followed
        // from the level, then the descendants of the door that match `lock` are tried, each
        // continued to its child `txt`.
        auto pieces = split(path, "..");
        auto first = split(pieces[0], ".");
        DisplayObject* at = nullptr;
        // An empty first piece, as in `..door`, starts the search at the root.
        if (first.size() == 1 && first[0].empty()) {
            at = stage.root();
        } else if (first[0] == "bgClip") {
            at = level();
            if (!at) {
                *why = "no level is running";
                return nullptr;
            }
            at = chain(at, first, 1, why);
        } else {
            at = stage.root() ? chain(stage.root(), first, 0, why) : nullptr;
        }
        if (!at) {
            // chain has usually given its reason already; this covers a stage without a root,
            // where chain was not called. The caller must pass an empty string for the test to
            // work.
            if (why->empty()) *why = "no such object";
            return nullptr;
        }
        for (size_t p = 1; p < pieces.size(); ++p) {
            auto names = split(pieces[p], ".");
            std::vector<DisplayObject*> found;
            for (DisplayObject* k : below(at, names[0], true)) {
                // A candidate whose remaining names lead nowhere is no error, since another may
                // fit, so its reason is thrown away. What counts is how many ends are shown on the
                // stage: exactly one is needed.
                std::string ignored;
                DisplayObject* end = chain(k, names, 1, &ignored);
                if (end && end->shownOnStage()) found.push_back(end);
            }
            if (found.empty()) {
                *why = "no visible object matches";
                return nullptr;
            }
            if (found.size() > 1) return several(found, why);
            at = found[0];
        }
        return at;
    }

    // A point inside the object's own visible area, or false when it has none.
    bool pointIn(DisplayObject* o, Point* p) const {
        if (!o->shownOnStage()) return false;
        // Clipped to the stage, so that an object half off it still gives a point that a pointer
        // could reach.
        Rect b = o->stageBounds().intersected({0, 0, Stage::kWidth, Stage::kHeight});
        if (b.empty()) return false;
        // Asks the object alone, so something lying over it makes no difference here; pointer and
        // list look at what covers the point afterwards.
        auto inside = [&](Point q) { return o->hitTest(q) != nullptr; };
        Point centre{b.x + b.w / 2, b.y + b.h / 2};
        if (inside(centre)) {
            *p = centre;
            return true;
        }
        // The centre may fall in a hole, so a grid of 9 by 9 points follows, at tenths of the
        // area. For x 100 and width 200 the columns are 120, 140 and so on to 280. A shape that
        // falls between these points counts as not shown.
        for (int gy = 1; gy < 10; ++gy)
            for (int gx = 1; gx < 10; ++gx) {
                Point q{b.x + b.w * gx / 10, b.y + b.h * gy / 10};
                if (inside(q)) {
                    *p = q;
                    return true;
                }
            }
        return false;
    }

    // ---- commands ----

    Outcome fail(const Command& c, const std::string& what) {
        // Reports and lets the script go on: the outcome is passed up to runMain, which remembers
        // it for the exit code and plays the next command.
        err << "line " << c.line << ": " << c.text << ": " << what << "\n" << std::flush;
        return Outcome::Failed;
    }

    // Whether a pointer button event on `hit` reaches a handler on its way up.
    static bool takesPresses(const DisplayObject* hit) {
        for (const DisplayObject* o = hit; o; o = o->parent())
            if (o->hasListener(EventType::Press) || o->hasListener(EventType::Release) || o->hasListener(EventType::Click))
                return true;
        return false;
    }

    // In strict mode a press that nothing takes fails the script; the game gets it all the same.
    Outcome pressFound(const Command& c, const DisplayObject* hit) {
        // The cases differ only in the message: `hit` may be null here, and pathOf would then say
        // `root`, which would be misleading.
        if (!strict || takesPresses(hit)) return Outcome::Ok;
        return fail(c, hit ? "nothing takes it: it lands on " + pathOf(hit) : "nothing is there");
    }

    // Plays press, release, click and over on the object at PATH. The events go to the stage at a
    // point of the object, not to the object itself, so whatever lies on top receives them, as it
    // would from a real pointer.
    Outcome pointer(const Command& c) {
        std::string why;
        DisplayObject* o = resolve(c.args[0], &why);
        if (!o) return fail(c, why);
        Point p;
        if (!pointIn(o, &p)) return fail(c, "not shown on the stage");
        // Handlers run during the events below and may take the object out of the tree; this
        // reference keeps it alive until the command is done.
        ObjectPtr keep = o->shared_from_this();
        DisplayObject* hit = stage.hitTest(p);
        bool blocked = !hit || !isInside(hit, o);
        // The hit object is a bare pointer with nothing keeping it alive, so its path and the
        // verdict are worked out before the events are sent. Moving this below them could read an
        // object that a handler has let go.
        std::string blocker = hit ? pathOf(hit) : std::string("nothing");
        if (blocked) out << "blocked by " << blocker << "\n";
        bool checked = c.verb == "press" || c.verb == "click";
        Outcome verdict = Outcome::Ok;
        // Outside strict mode a blocked press is printed but does not fail. In strict mode either
        // fault fails it: another object on top, or no handler on the way up from the hit. For
        // release and over the blocker is printed in both modes and the verdict stays Ok.
        if (checked && strict) verdict = blocked ? fail(c, "blocked by " + blocker) : pressFound(c, hit);
        if (c.verb == "press") stage.pointerDown(p);
        else if (c.verb == "release") stage.pointerUp(p);
        else if (c.verb == "click") {
            stage.pointerDown(p);
            stage.pointerUp(p);
        } else if (c.verb == "over") {
            stage.pointerMove(p);
        }
        out << std::flush;
        return verdict;
    }

    static Point pointArg(const Command& c) {
        Point p;
        // The results need no test, because parseLine has already refused words that are not
        // numbers.
        parseNumber(c.args[0], &p.x);
        parseNumber(c.args[1], &p.y);
        return p;
    }

    // tap, down, move, up: the pointer at stage coordinates.
    Outcome pointerAt(const Command& c) {
        Point p = pointArg(c);
        const std::string& v = c.verb;
        if (v == "tap" || v == "down") {
            // Judged before the event is sent, because a handler could change what lies under the
            // point.
            Outcome verdict = pressFound(c, stage.hitTest(p));
            stage.pointerDown(p);
            if (v == "tap") stage.pointerUp(p);
            return verdict;
        }
        if (v == "up") {
            stage.pointerUp(p);
            return Outcome::Ok;
        }
        // move: before each stage frame of the MS to come, the pointer goes where it is due
        // at that frame's time, so every frame sees one step; it ends on the target.
        double ms = 0;
        // Without the third argument the time stays 0, the loop is skipped and the pointer jumps
        // to the target.
        if (c.args.size() > 2) parseNumber(c.args[2], &ms);
        Point from = stage.pointer();
        double start = stage.now(), end = start + ms;
        auto at = [&](double t) { return Point{from.x + (p.x - from.x) * t, from.y + (p.y - from.y) * t}; };
        while (ms > 0) {
            uint64_t done = stage.frameCount();
            // Worked from the frame number rather than by adding intervals, so no rounding error
            // builds up. Were the rate 50 and a move of 50 ms to start at 0, frames would fall at
            // 20 and 40, with the pointer 0.4 and 0.8 of the way; the frame at 60 is past the end,
            // so the loop stops.
            double frame = (static_cast<double>(done + 1) * 1000.0) / Stage::kFrameRate;  // as the stage times it
            if (frame > end) break;
            stage.pointerMove(at(std::min(1.0, (frame - start) / ms)));
            stage.advanceTo(frame);
            // If the stage did not play the frame, the same time would come up again and the loop
            // would not end.
            if (stage.frameCount() == done) break;
        }
        // The last frame seldom falls exactly at the end, so the remaining step to the target is
        // made here, and skipped when the pointer is already there. The clock then runs out the
        // rest of the time.
        if (stage.pointer().x != p.x || stage.pointer().y != p.y) stage.pointerMove(p);
        stage.advanceTo(end);
        return Outcome::Ok;
    }

    Outcome expectCount(const Command& c) {
        std::string text = unquote(c.args[1]);
        double want = 0;
        parseNumber(c.args[2], &want);
        long seen = 0;
        // Counts over the whole session, not since the last check, and by beginning: with the
        // lines `ab`, `abc` and `b`, the text `ab` is seen twice. The number must match exactly.
        for (const auto& line : effects)
            if (line.compare(0, text.size(), text) == 0) ++seen;
        if (seen == static_cast<long>(want)) return Outcome::Ok;
        return fail(c, std::to_string(seen) + (seen == 1 ? " effect line begins" : " effect lines begin") + " with \"" +
                           text + "\"");
    }

    void frameEffects() { adverts->onFrame(); }

    // The special forms are tested in the same order as in checkExpect, which has vetted the
    // words; the two must change together. What remains is a path, a check and, except for
    // `absent`, a value.
    Outcome expect(const Command& c) {
        const auto& a = c.args;
        if (isCountCheck(a)) return expectCount(c);
        if (a[0] == "screen") {
            std::string label = stage.root() ? stage.root()->currentLabel() : "";
            if (label.empty()) label = "none";
            return label == unquote(a[1]) ? Outcome::Ok : fail(c, "screen is " + label);
        }
        if (a[0] == "store") return expectStore(c);
        std::string why;
        DisplayObject* o = resolve(a[0], &why);
        if (a[1] == "absent") {
            if (o) return fail(c, "found " + pathOf(o));
            // An ambiguous path fails, since it means that several matching objects are there.
            // Hidden objects count as found on a path of single dots, but after `..` only shown
            // ones do, so `absent` can differ between the two ways of writing a path.
            return why.rfind("several", 0) == 0 ? fail(c, why) : Outcome::Ok;
        }
        if (!o) return fail(c, why);
        const std::string& what = a[1];
        std::string want = unquote(a[2]);
        double n = 0;
        // Stays 0 for labels and texts that are no number, which is harmless: `n` is read only by
        // the numeric checks, whose words checkExpect has tested.
        parseNumber(want, &n);
        auto* clip = dynamic_cast<Clip*>(o);
        if (what == "frame") {
            // An object that is not a clip has no timeline and counts as being on frame 1.
            int f = clip ? clip->currentFrame() : 1;
            return f == static_cast<int>(n) ? Outcome::Ok : fail(c, "frame is " + std::to_string(f));
        }
        if (what == "label") {
            std::string l = clip ? clip->currentLabel() : "";
            if (l.empty()) l = "none";
            return l == want ? Outcome::Ok : fail(c, "label is " + l);
        }
        if (what == "visible") {
            bool v = o->visible();
            return (v ? "true" : "false") == want ? Outcome::Ok : fail(c, std::string("visible is ") + (v ? "true" : "false"));
        }
        if (what == "text") {
            std::string t = textOf(o);
            return t == want ? Outcome::Ok : fail(c, "text is \"" + t + "\"");
        }
        double have = what == "x" ? o->x() : what == "y" ? o->y() : o->alpha();
        // Places may be off by half a unit and alpha by a hundredth: 100.4 passes for an x of 100,
        // and 100.6 does not.
        double tol = what == "alpha" ? 0.01 : 0.5;
        return std::abs(have - n) <= tol ? Outcome::Ok : fail(c, what + " is " + num(have));
    }

    Outcome expectStore(const Command& c) {
        const std::string& key = unquote(c.args[1]);
        const std::string& raw = c.args[2];
        // Reads the store file back instead of asking the store object the game writes to, so the
        // check is about what has reached the disk. If nothing can be read, the key counts as
        // none.
        auto onDisk = platform::readStoreFile(dataDir(), "Lanterns");
        std::optional<platform::StoreValue> v;
        if (onDisk) {
            auto it = onDisk->find(key);
            if (it != onDisk->end()) v = it->second;
        }
        auto show = [](const std::optional<platform::StoreValue>& x) -> std::string {
            if (!x) return "none";
            if (auto* d = std::get_if<double>(&*x)) return num(*d);
            return "\"" + std::get<std::string>(*x) + "\"";
        };
        // Quotes decide here: a bare `none` asks for the key to be missing, while "none" in quotes
        // is compared as a text.
        if (!isQuoted(raw) && raw == "none") return v ? fail(c, key + " is " + show(v)) : Outcome::Ok;
        if (!v) return fail(c, key + " is none");
        double want;
        // A bare 6 needs a stored number equal to it, with no tolerance, and "6" needs a stored
        // text. A bare word that is no number is compared as a text too.
        if (!isQuoted(raw) && parseNumber(raw, &want)) {
            auto* d = std::get_if<double>(&*v);
            return d && *d == want ? Outcome::Ok : fail(c, key + " is " + show(v));
        }
        auto* s = std::get_if<std::string>(&*v);
        return s && *s == unquote(raw) ? Outcome::Ok : fail(c, key + " is " + show(v));
    }

    // One line of key=value pairs. An empty label is written `-` so that the field is not left
    // blank, and the text comes last because it may hold spaces.
    std::string describe(DisplayObject* o) const {
        auto* clip = dynamic_cast<Clip*>(o);
        std::string label = clip ? clip->currentLabel() : "";
        Rect b = o->stageBounds();
        std::ostringstream s;
        s << "path=" << pathOf(o) << " class=" << o->className() << " frame=" << (clip ? clip->currentFrame() : 1)
          << " label=" << (label.empty() ? "-" : label) << " visible=" << (o->visible() ? "true" : "false")
          << " x=" << num(o->x()) << " y=" << num(o->y()) << " scaleX=" << num(o->scaleX())
          << " scaleY=" << num(o->scaleY()) << " alpha=" << num(o->alpha()) << " bounds=" << num(b.x) << ","
          << num(b.y) << "," << num(b.w) << "," << num(b.h) << " text=\"" << textOf(o) << "\"";
        return s.str();
    }

    void list() {
        std::vector<DisplayObject*> stack;
        if (stage.root()) stack.push_back(stage.root());
        std::vector<DisplayObject*> order;
        while (!stack.empty()) {
            DisplayObject* o = stack.back();
            stack.pop_back();
            // Skipping here also leaves out everything below a hidden object, since its children
            // are not put on the stack.
            if (!o->visible()) continue;
            order.push_back(o);
            // Children go on in reverse, so the first is taken off first and the order is that of
            // the display tree, parents before children.
            if (auto* c = dynamic_cast<Clip*>(o))
                for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->childAt(i));
        }
        for (DisplayObject* o : order) {
            if (!o->hasListener(EventType::Press) && !o->hasListener(EventType::Click) &&
                !o->hasListener(EventType::Release))
                continue;
            Point p;
            if (!pointIn(o, &p)) continue;
            // Uses the same point as the pointer commands would, so a `press` on a listed path
            // right afterwards is not blocked. An object covered at that point is left out.
            DisplayObject* hit = stage.hitTest(p);
            if (!hit || !isInside(hit, o)) continue;
            Rect b = o->stageBounds();
            out << pathOf(o) << " " << num(b.x) << " " << num(b.y) << " " << num(b.w) << " " << num(b.h) << "\n";
        }
        // The closing line tells whoever reads the output as it comes that the list is complete,
        // even when it is empty.
        out << "end\n" << std::flush;
    }

    // Makes the renderer at the first call and returns the same one later. Its existence changes
    // other commands: `wait` and `frames` then spend idle time on it, and run() stops throwing
    // away the stage's change records, which it needs.
    render::Renderer& ensureRenderer() {
        if (!renderer) {
            renderer = std::make_unique<render::Renderer>(opts.assetDir);
            std::string missing = render::Renderer::checkFonts();
            if (!missing.empty()) err << missing << "\n";
            // As the app starts: what the root shows is asked of the workers before the first
            // frame, and they have the moment a window takes to open to make it.
            if (const stage::SymbolDef* def = game.root ? game.root->symbol() : nullptr) {
                renderer->readAhead(*def, &symbols);
                renderer->prepare(stage, 50);
                renderer->waitIdle(render::Renderer::kFirstScreenMs);
            }
        }
        return *renderer;
    }

    Outcome shot(const Command& c) {
        fs::path file = unquote(c.args[0]);
        // A relative name goes under the shots folder when one was given; an absolute one is used
        // as it is. An error in making folders is ignored here because writing the picture then
        // fails and is reported.
        if (file.is_relative() && !opts.shotsDir.empty()) file = fs::path(opts.shotsDir) / file;
        std::error_code ec;
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        auto& r = ensureRenderer();
        // Every raster at its exact scale and place: a shot shows the state, not the history.
        r.drawExact(stage);
        if (!r.writePng(file.string())) return fail(c, "cannot write " + file.string());
        return Outcome::Ok;
    }

    BenchLog benchLog;  // what `bench` measured, for the summary at the end
    std::optional<std::chrono::steady_clock::time_point> benchNext;  // when the next bench frame is due

    // Frames as the app plays them: the stage frame, the draw, then the idle time's
    // main-thread part (what the workers made joins, the next screens are asked for),
    // all of it counted in the frame.
    Outcome bench(const Command& c) {
        double n = 0;
        parseNumber(c.args[0], &n);
        // At least one frame is played, even for `bench 0`, so the means below do not divide by
        // zero.
        int frames = std::max(1, static_cast<int>(n));
        auto& r = ensureRenderer();
        using clock = std::chrono::steady_clock;
        double update = 0, draw = 0, drawMax = 0;
        int direct = 0;
        for (int i = 0; i < frames; ++i) {
            // The frame comes at its real time, the workers going on meanwhile. A command
            // between benches (a press) so comes where the app takes its input, right after
            // a frame's stage time; what it starts on a thread of its own (a level's art
            // read ahead) has the rest of that frame, as in the app.
            if (benchNext) std::this_thread::sleep_until(*benchNext);
            auto t0 = clock::now();
            // Counted from when this frame really began, not from when it was due. After a slow
            // frame the next ones keep their distance instead of rushing to catch up.
            benchNext = t0 + std::chrono::microseconds(16667);
            if (levelStart.holding() && levelStart.holds(made, clockMs())) {
                // The old screen stays, as the app leaves it: only the idle time's part.
                readAhead();
                made = r.prepare(stage, 4.0);
                // Either sign is enough: prepare reporting it done, or the scene already having
                // its first content. The next frame passes the result to levelStart.holds.
                made = made || r.scene().firstMade();
                const double all = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
                // A held frame has no stage time, so its whole cost goes to the draw. The means
                // still divide by all frames: with 10 frames, 4 of them held, the update mean is
                // the sum of 6 divided by 10.
                draw += all;
                drawMax = std::max(drawMax, all);
                benchLog.frame(render::DrawStats{}, 0, 0, all, c.line, r.scene().rasters().bytes());
                continue;
            }
            stage.advanceFrames(1);
            auto t1 = clock::now();
            render::DrawStats s = r.draw(stage);
            const double u = std::chrono::duration<double, std::milli>(t1 - t0).count();
            const double d = std::chrono::duration<double, std::milli>(clock::now() - t1).count();
            readAhead();
            // The stage, the draw and this idle part share 4 ms: after 1.5 ms of update and 1 ms
            // of draw, 1.5 ms are left. A frame that has used up its share passes 0, not a
            // negative time.
            r.prepare(stage, std::max(0.0, 4.0 - u - d));  // the rest of the frame's main-thread share
            // The stage's frame is main-thread work too: a level built in it counts.
            const double all = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
            update += u;
            // Includes the idle part, so the printed draw figures are everything in the frame
            // except the stage's own time.
            draw += all - u;
            drawMax = std::max(drawMax, all - u);
            if (benchLog.frame(s, u, d, all, c.line, r.scene().rasters().bytes())) ++direct;
        }
        benchLog.addDirect(direct);
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "bench: %d frames, update mean %.3f ms, draw mean %.3f ms, draw max %.3f ms, %d drawn directly",
                      frames, update / frames, draw / frames, drawMax, direct);
        out << buf << "\n" << std::flush;
        return Outcome::Ok;
    }

    // A level's art read ahead: as the app does, its first screen is asked of the workers.
    void readAhead() {
        for (const std::string& cls : symbols.takeReadAhead()) {
            // levelStart is told of the art even when there is no renderer or no symbol for the
            // class. Its answer, whether this class is being held for, is passed on to the
            // renderer with the request.
            const bool held = levelStart.read(cls, clockMs());
            if (const SymbolDef* def = symbols.findClassSymbol(cls); def && renderer)
                renderer->readAhead(*def, &symbols, held);
        }
    }

    void benchSummary() {
        // Called from the Session destructor, while the renderer still exists, for the raster
        // bytes. Without a bench command the summary is empty and nothing is printed.
        std::string total = benchLog.summary(renderer ? renderer->scene().rasters().bytes() : 0);
        if (total.empty()) return;
        out << total << "\n" << std::flush;
        // For tuning what is made ahead, not part of the figures.
        if (std::getenv("ESCAPE_BENCH_MISSES")) std::fprintf(stderr, "%s\n", benchLog.misses().c_str());
    }

    const std::string& dataDir() const { return opts.dataDir; }

    Outcome run(const Command& c) {
        Outcome o = dispatch(c);
        // Without a renderer nobody reads the change records: let them go.
        if (!renderer) {
            stage.takeDirty();
            stage.takeDamage();
        }
        out << std::flush;
        if (device.quitRequested()) return Outcome::Quit;
        return o;
    }

    Outcome dispatch(const Command& c) {
        const std::string& v = c.verb;
        double n = 0;
        // Only frames as played hold the old screen: any other command sees the stage as
        // it stands and moves it on as before.
        if (v != "bench") levelStart.release();
        if (v == "wait") {
            parseNumber(c.args[0], &n);
            // The stage moves first, because the frames played may ask for art, which readAhead
            // then hands to the renderer.
            stage.advanceBy(n);
            readAhead();
            if (renderer) {
                // The idle time the app would have had, its workers busy meanwhile.
                renderer->prepare(stage, n);
                // The real wait gives the workers time to finish; the short prepare after it lets
                // what they made join before the next command.
                renderer->waitIdle(n);
                renderer->prepare(stage, 1);
            }
        } else if (v == "frames") {
            parseNumber(c.args[0], &n);
            stage.advanceFrames(static_cast<int>(n));
            readAhead();
            // Unlike `wait`, this does not pause for the workers: the renderer gets a budget as
            // long as the frames played, and no more.
            if (renderer) renderer->prepare(stage, n * stage.frameInterval());
        } else if (v == "press" || v == "release" || v == "click" || v == "over") {
            return pointer(c);
        } else if (v == "out") {
            std::string why;
            // The object only has to exist. The pointer then moves to a place off the stage, where
            // nothing is hit, so it leaves whatever it was over, not just this object.
            if (!resolve(c.args[0], &why)) return fail(c, why);
            stage.pointerMove({-10, -10});
        } else if (v == "tap" || v == "down" || v == "move" || v == "up") {
            return pointerAt(c);
        } else if (v == "strict") {
            strict = c.args[0] == "on";
        } else if (v == "back") {
            stage.dispatchApp(AppEvent::Back);
        } else if (v == "deactivate") {
            stage.dispatchApp(AppEvent::Deactivate);
        } else if (v == "activate") {
            stage.dispatchApp(AppEvent::Activate);
        } else if (v == "expect") {
            return expect(c);
        } else if (v == "print") {
            // `stage` is taken as a word of its own, before any path is tried, and prints the
            // stage's size.
            if (unquote(c.args[0]) == "stage") {
                out << "stage " << num(Stage::kWidth) << " " << num(Stage::kHeight) << "\n";
            } else {
                std::string why;
                DisplayObject* o = resolve(unquote(c.args[0]), &why);
                if (!o) return fail(c, why);
                out << describe(o) << "\n";
            }
        } else if (v == "list") {
            list();
        } else if (v == "shot") {
            return shot(c);
        } else if (v == "bench") {
            return bench(c);
        }
        return Outcome::Ok;
    }
};

// The order of these steps matters: the store needs the data folder, the adverts need the
// settings, and the game needs them all. The callbacks and services refer into Impl, which sits
// behind a pointer and so keeps its address.
Session::Session(Options opts, RootFactory factory, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(std::move(opts), out, err)) {
    Impl& m = *impl_;
    if (m.opts.dataDir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "escape-run-XXXXXX").string();
        // mkdtemp writes the final name into the string it is given, so `tmpl` must be a writable
        // copy. tempDir is set only here, which keeps the destructor from deleting a folder the
        // user named.
        if (char* made = mkdtemp(tmpl.data())) {
            m.opts.dataDir = made;
            m.tempDir = true;
        }
    }
    std::error_code ec;
    fs::create_directories(m.opts.dataDir, ec);
    auto log = [&m](const std::string& line) { m.err << line << "\n"; };
    m.store = std::make_unique<platform::SqliteStore>(m.opts.dataDir, "Lanterns", log);
    std::vector<std::string> messages;
    m.settings = m.opts.settingsFile.empty() ? platform::placeholderSettings()
                                             : platform::loadSettings(m.opts.settingsFile, messages);
    for (auto& msg : messages) m.err << msg << "\n";
    m.adverts = std::make_unique<platform::FakeAdverts>(m.sink, m.settings.bannerEnabled, m.settings.interstitialsEnabled);
    if (!m.opts.assetDir.empty()) {
        m.symbols.loadFolder(m.opts.assetDir, assets::OnDemand::isLevelFile);
        for (auto& e : m.library.errors()) m.err << e.str() << "\n";
        m.stage.setSymbols(&m.symbols);
        // A level chosen is built a moment later: its art is read meanwhile, as in the app.
        m.stage.onBuildSoon([&m](const std::string& cls) {
            // The time of choosing is noted only when readAhead says yes, so a screen is not held
            // for art that no one is reading.
            if (m.symbols.readAhead(cls)) m.levelStart.chosen(cls, m.clockMs());
            if (m.renderer) m.renderer->holdWhileReading();
        });
    }
    // A screen shown again soon (a level's end): what of it was let go is made meanwhile.
    m.stage.onShowSoon([&m](const Clip& clip, int frame, const Stage::FieldTexts& texts) {
        if (m.renderer) m.renderer->readFrame(clip, frame, texts);
    });

    platform::Services services;
    services.store = m.store.get();
    services.music = &m.music;
    services.browser = &m.browser;
    services.adverts = m.adverts.get();
    services.device = &m.device;
    services.random = &m.random;
    services.settings = &m.settings;
    m.stage.setOffStageHitsNothing(true);  // scripts may point anywhere
    m.stage.addFrameCallback(HandlerKey::named(this, "adverts"), [&m] { m.frameEffects(); });
    // Comes after the symbols, the hooks and the services are in place, because the factory
    // receives the stage and the services and may use them straight away.
    m.game = factory(m.stage, services);
    if (m.game.root) m.stage.setRoot(m.game.root);
}

Session::~Session() {
    // First, because it still needs the renderer and the log. Of the data folders, only one made
    // by the constructor is removed, and the error code keeps a failed removal from throwing out
    // of a destructor.
    impl_->benchSummary();
    if (impl_->tempDir) {
        std::error_code ec;
        fs::remove_all(impl_->opts.dataDir, ec);
    }
}

Outcome Session::run(const Command& c) { return impl_->run(c); }
Stage& Session::stage() { return impl_->stage; }
const std::string& Session::dataDir() const { return impl_->opts.dataDir; }

// Exit codes: 2 for a bad option or a malformed line, 1 when a command failed in a run played to
// its end, and 0 when none did.
int runMain(int argc, char** argv, RootFactory factory, std::istream& in, std::ostream& out, std::ostream& err) {
    Options opts;
    opts.assetDir = ESCAPE_ASSET_DIR;
    opts.settingsFile = ESCAPE_DEFAULT_SETTINGS;
    auto usage = [&](const std::string& why) {
        err << "escape-run: " << why << "\n"
            << "usage: escape-run [--data-dir DIR] [--seed N] [--settings FILE] [--script FILE] [--shots DIR]\n";
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not see it as an option.
        // The word is taken whatever it looks like, even when it begins with two dashes.
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) return false;
            *into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data-dir") {
            if (!value(&opts.dataDir)) return usage("--data-dir needs a folder");
        } else if (a == "--seed") {
            if (!value(&v)) return usage("--seed needs a number");
            char* end = nullptr;
            unsigned long long s = std::strtoull(v.c_str(), &end, 10);
            // The empty word needs its own test, since strtoull stops at its end just as it does
            // after a good number. `12x` stops at the x and is refused.
            if (v.empty() || *end) return usage("--seed needs a whole number, not '" + v + "'");
            opts.seed = s;
            opts.seeded = true;
        } else if (a == "--settings") {
            if (!value(&opts.settingsFile)) return usage("--settings needs a file");
        } else if (a == "--script") {
            if (!value(&opts.scriptFile)) return usage("--script needs a file");
        } else if (a == "--shots") {
            if (!value(&opts.shotsDir)) return usage("--shots needs a folder");
        } else {
            return usage("unknown option '" + a + "'");
        }
    }

    std::vector<Command> commands;
    std::ifstream file;
    bool interactive = opts.scriptFile.empty();
    if (!interactive) {
        file.open(opts.scriptFile);
        if (!file) return usage("cannot read script " + opts.scriptFile);
        std::string line;
        int n = 0;
        bool bad = false;
        // The whole file is parsed before a session exists, so every malformed line is reported in
        // one go and a script with a mistake plays nothing. Blank and comment lines count in the
        // numbers, which thus match the file.
        while (std::getline(file, line)) {
            ParseResult r = parseLine(++n, line);
            if (!r.error.empty()) {
                err << opts.scriptFile << ": line " << n << ": " << r.error << ": " << line << "\n";
                bad = true;
            } else if (r.command) {
                commands.push_back(*r.command);
            }
        }
        if (bad) return 2;
    }

    Session session(opts, std::move(factory), out, err);
    bool failed = false;
    auto runOne = [&](const Command& c) {
        Outcome o = session.run(c);
        if (o == Outcome::Failed) failed = true;
        return o != Outcome::Quit;
    };
    if (!interactive) {
        for (auto& c : commands)
            if (!runOne(c)) return 0;
    } else {
        std::string line;
        int n = 0;
        // Here commands take effect as their lines arrive, so a malformed line ends the run after
        // the earlier ones have been played.
        while (std::getline(in, line)) {
            ParseResult r = parseLine(++n, line);
            if (!r.error.empty()) {
                err << "line " << n << ": " << r.error << ": " << line << "\n";
                return 2;
            }
            if (r.command && !runOne(*r.command)) return 0;
        }
    }
    return failed ? 1 : 0;
}

}  // namespace driver
