/*
 * Fills a symbol's definition from its JSON object, including the placements of its children. The
 * order in readSymbol matters: labels are checked against the frame count, and the spans of
 * children against frames and labels. For each child, readChild settles the kind, reads what all
 * kinds share, then the part for that kind, and an instance of a prop is pointed at the symbol its
 * expansion made. Most faults are reported and reading goes on with the rest. Reports go through
 * error, which passes them to the library or, when reading into a record, keeps them there in
 * order.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/ReaderValues.hpp"

namespace assets {
namespace {

std::string frameCount(int n) { return std::to_string(n) + (n == 1 ? " frame" : " frames"); }

// An empty name passes, as it holds none of the three characters.
bool validInstanceName(std::string_view s) { return s.find_first_of(".@ ") == std::string_view::npos; }

}  // namespace

// With a record set, the library is left alone: the problem waits in the record, with an event
// that marks its place among the others. While ifKnown holds a symbol's name, the event is of the
// conditional kind and carries that name.
void Reader::error(const Context& ctx, const Where& where, std::string message) {
    Problem p;
    p.file = *ctx.file;
    p.symbol = ctx.symbol;
    p.pointer = where.pointer();
    p.message = std::move(message) + ctx.via;
    if (!record_) {
        lib_.report(std::move(p));
        return;
    }
    // The event refers to its problem by index, so it must be added before the problem is: the
    // size at this point is the index the problem will get.
    record_->events.push_back({record_->ifKnown.empty() ? Record::Kind::Problem : Record::Kind::IfKnown,
                               record_->problems.size(), record_->ifKnown, nullptr});
    record_->problems.push_back(std::move(p));
}

// Returns nothing, since a fault costs only the part it is in: a bad label or child is left out
// and the others are still read.
void Reader::readSymbol(const Node& obj, const Context& ctx, const Where& w, Library::Entry& entry) {
    static constexpr std::array<std::string_view, 9> kKeys = {"name", "class",  "behaviour", "frames", "labels",
                                                              "rest", "clip",   "params",    "children"};
    // These values index kKeys, so both lists must keep the same order.
    enum { kName, kClass, kBehaviour, kFrames, kLabels, kRest, kClip, kParams, kChildren };
    Fields f(*this, ctx, obj, w, kKeys);
    Values val{*this, ctx};
    stage::SymbolDef& def = entry.def;
    if (f.integer(kFrames, def.frames) && def.frames < 1) {
        f.error(kFrames, "a symbol has at least one frame");
        // Keeps the timeline from being empty, so the label and span checks below always have
        // frame 1 to allow.
        def.frames = 1;
    }
    f.boolean(kRest, def.restOnFrame1);
    if (f.has(kClip)) {
        Rect r;
        // Set only when the box could be read; otherwise the symbol keeps the clip it had.
        if (val.box(*f.get(kClip), f.at(kClip), r)) def.clipRect = r;
    }
    if (const Node* labels = f.get(kLabels)) {
        Where lw = f.at(kLabels);
        if (!labels->isObject()) {
            f.wrong(kLabels, "an object of label: frame");
        } else {
            def.labels.reserve(labels->size());
            for (size_t i = 0; i < labels->size(); ++i) {
                std::string name(labels->keyAt(i));
                const Node& v = labels->valueAt(i);
                Where at = lw.child(labels->keyAt(i));
                // Comparing with the floor turns away fractions such as 2.5, and NaN too, as it
                // never equals itself.
                if (!v.isNumber() || v.number != std::floor(v.number)) {
                    error(ctx, at, "label " + inQuotes(name) + ": expected a frame number, got " + json::brief(v));
                    continue;
                }
                // Converting a double beyond int's range is undefined, so it is clamped first:
                // 5e12 becomes 1000000000.
                int frame = static_cast<int>(std::clamp(v.number, -1e9, 1e9));
                // Frames count from 1, which leaves 0 to mean that no such label exists.
                if (def.frameOfLabel(name) != 0) {
                    error(ctx, at, "label " + inQuotes(name) + " is given twice");
                    continue;
                }
                if (frame < 1 || frame > def.frames) {
                    error(ctx, at,
                          "label " + inQuotes(name) + " is on frame " + std::to_string(frame) +
                              ", outside the timeline of " + frameCount(def.frames));
                    continue;
                }
                // A frame carries one label at most, and the first one given keeps it.
                auto same =
                    std::find_if(def.labels.begin(), def.labels.end(), [&](auto& l) { return l.second == frame; });
                if (same != def.labels.end()) {
                    error(ctx, at,
                          "frame " + std::to_string(frame) + " already carries label " + inQuotes(same->first));
                    continue;
                }
                def.labels.emplace_back(std::move(name), frame);
            }
            // Room was reserved for every label given; those turned away leave some unused.
            def.labels.shrink_to_fit();
        }
    }
    if (const Node* kids = f.get(kChildren)) {
        Where cw = f.at(kChildren);
        if (!kids->isArray()) {
            f.wrong(kChildren, "a list of children");
        } else {
            def.placements.reserve(kids->size());
            entry.origin.children.reserve(kids->size());
            for (size_t i = 0; i < kids->size(); ++i) {
                Where kw = cw.child(static_cast<long>(i));
                const Node& k = kids->at(i);
                if (!k.isObject()) {
                    error(ctx, kw, "expected a child object, got " + json::brief(k));
                    continue;
                }
                Placement p;
                // False means there is no usable child. Lesser faults, such as a wrong key for its
                // kind, are reported and the child is still placed.
                if (!readChild(k, ctx, kw, def, p)) continue;
                def.placements.push_back(std::move(p));
                // Runs in step with placements and gives each one's index in the JSON list. If the
                // second of three children is dropped, this holds 0 and 2, so a placement can
                // still be traced to its source.
                entry.origin.children.push_back(static_cast<int>(i));
            }
            // Children left out for their errors leave no room behind.
            def.placements.shrink_to_fit();
            entry.origin.children.shrink_to_fit();
        }
    }
}

// Expects a fresh placement, since keys that are not given leave its fields as they are, and a
// definition whose frames and labels are already read. False tells the caller to drop the child,
// by which time the reason has been reported.
bool Reader::readChild(const Node& obj, const Context& ctx, const Where& w, const stage::SymbolDef& def, Placement& p) {
    static constexpr std::array<std::string_view, 26> kKeys = {
        "name",  "span",          "x",    "y",      "scale", "scaleX", "scaleY",  "rotation", "visible",
        "alpha", "ignorePointer", "glow", "symbol", "args",  "shapes", "text",    "box",      "font",
        "size",  "color",         "bold", "italic", "align", "wrap",   "outline", "style"};
    // clang-format off
    enum {
        // These values index kKeys and must follow its order; a key added to one list goes in the
        // same place in the other.
        kName, kSpan, kX, kY, kScale, kScaleX, kScaleY, kRotation, kVisible, kAlpha, kIgnore, kGlow, kSymbol,
        kArgs, kShapes, kText, kBox, kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline, kStyle
    };
    // clang-format on
    Fields f(*this, ctx, obj, w, kKeys);
    Values val{*this, ctx};

    // Counts how many of the three deciding keys are there: exactly one is right, and 0 and 2 or 3
    // get different messages.
    int kinds = f.has(kSymbol) + f.has(kShapes) + f.has(kText);
    if (kinds != 1) {
        error(ctx, w,
              kinds == 0 ? "a child needs one of \"symbol\", \"shapes\" or \"text\""
                         : "a child is one of a \"symbol\" instance, \"shapes\" or \"text\", not several");
        return false;
    }
    p.kind = f.has(kSymbol)   ? Placement::Kind::Instance
             : f.has(kShapes) ? Placement::Kind::Graphic
                              : Placement::Kind::Text;
    // Reports each key that belongs to another kind. The child is kept, and those keys are not
    // read, as only the matching case below looks at them.
    auto onlyFor = [&](std::initializer_list<int> keys, const char* what) {
        for (int k : keys)
            if (f.has(static_cast<size_t>(k)))
                f.error(static_cast<size_t>(k), inQuotes(f.key(static_cast<size_t>(k))) + " belongs to " + what);
    };
    if (p.kind != Placement::Kind::Instance) onlyFor({kArgs}, "symbol instances");
    if (p.kind != Placement::Kind::Text)
        onlyFor({kBox, kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline, kStyle}, "text fields");

    if (f.string(kName, p.name) && !validInstanceName(p.name)) {
        f.error(kName, "an instance name has no '.', '@' or spaces: " + inQuotes(p.name));
    }

    // The span: all frames unless told; a number, a label, or [first, last].
    p.first = 1;
    p.last = def.frames;
    if (const Node* s = f.get(kSpan)) {
        Where sw = f.at(kSpan);
        bool ok = true;
        if (s->isArray()) {
            if (s->size() != 2) {
                ok = val.fail(sw, "expected a span [first, last], a frame or a label, got " + json::brief(*s));
            } else {
                ok = val.frame(s->at(0), sw.child(0L), def, p.first) && val.frame(s->at(1), sw.child(1L), def, p.last);
            }
        } else {
            ok = val.frame(*s, sw, def, p.first);
            // A single frame or label is a span of one frame.
            p.last = p.first;
        }
        // Checked only when the ends could be read, so a span gets one message. On a timeline of
        // 10 frames, [8, 3] ends before it starts and [8, 12] is outside.
        if (ok && (p.first < 1 || p.last > def.frames || p.first > p.last)) {
            std::string span = p.first == p.last ? "frame " + std::to_string(p.first)
                                                 : "frames " + std::to_string(p.first) + "-" + std::to_string(p.last);
            val.fail(sw, p.first > p.last ? "span " + span + " ends before it starts"
                                          : "span " + span + " is outside the timeline of " + frameCount(def.frames));
        }
        // A span that could not be read may have set one end already, so both are put back to the
        // whole timeline.
        if (!ok) p.first = 1, p.last = def.frames;
    }

    auto& t = p.transform;
    f.number(kX, t.x);
    f.number(kY, t.y);
    double scale = 1;
    // Read before scaleX and scaleY, so that either can override it: a scale of 2 with a scaleY of
    // 3 gives 2 across and 3 down.
    if (f.number(kScale, scale)) t.scaleX = t.scaleY = scale;
    f.number(kScaleX, t.scaleX);
    f.number(kScaleY, t.scaleY);
    f.number(kRotation, t.rotation);
    f.boolean(kVisible, p.visible);
    f.ranged(kAlpha, 0, 1, p.alpha);
    f.boolean(kIgnore, p.pointerIgnored);
    if (const Node* g = f.get(kGlow)) {
        Where gw = f.at(kGlow);
        // A list gives several glows and anything else is read as a single one. A glow that fails
        // is left out and the others stay.
        if (g->isArray()) {
            p.filters.reserve(g->size());
            for (size_t i = 0; i < g->size(); ++i) {
                stage::GlowFilter gf;
                if (val.glow(g->at(i), gw.child(static_cast<long>(i)), gf)) p.filters.push_back(gf);
            }
            p.filters.shrink_to_fit();
        } else {
            stage::GlowFilter gf;
            if (val.glow(*g, gw, gf)) p.filters.push_back(gf);
        }
    }

    switch (p.kind) {
        case Placement::Kind::Instance: {
            if (!f.string(kSymbol, p.symbol)) return false;
            const Node* args = f.get(kArgs);
            if (args && !args->isObject()) {
                f.wrong(kArgs, "an object of parameter: value");
                return false;
            }
            auto prop = lib_.props.find(p.symbol);
            if (prop != lib_.props.end()) {
                // The prop is worked out for these arguments, which may be null when none are
                // given. An empty result means that it failed, and the child is dropped.
                std::string made = expandProp(prop->second, args, ctx, f.at(kArgs));
                if (made.empty()) return false;
                // From here on the placement names the symbol made for it and no longer the prop.
                p.symbol = std::move(made);
            } else if (args && lib_.byName.count(p.symbol)) {
                f.error(kArgs, p.symbol + " takes no arguments: it has no \"params\"");
            } else if (args && record_) {
                // A prop's expansion, if an earlier part made it by then.
                record_->ifKnown = p.symbol;
                f.error(kArgs, p.symbol + " takes no arguments: it has no \"params\"");
                // Cleared at once: error looks at ifKnown on every call, and later problems would
                // otherwise be recorded as conditional too.
                record_->ifKnown.clear();
            }
            // An unknown symbol stays as named; the checker reports it with the others.
            break;
        }
        case Placement::Kind::Graphic: {
            Made made;
            readShapes(*f.get(kShapes), ctx, f.at(kShapes), made);
            p.setShapeList(share(std::move(made)));
            break;
        }
        case Placement::Kind::Text: {
            f.string(kText, p.text);
            if (!f.has(kBox))
                val.fail(w, "a text field needs a \"box\" [x, y, width, height]");
            else
                val.box(*f.get(kBox), f.at(kBox), p.textBox);
            // The style: a "style" object, and single keys next to the text that win over it.
            static constexpr std::array<std::string_view, 8> kStyleKeys = {"font",   "size",  "color", "bold",
                                                                           "italic", "align", "wrap",  "outline"};
            // Used twice, with idx giving where each of the eight style keys sits in the key list
            // of s. The positions follow kStyleKeys: font, size, color, bold, italic, align, wrap,
            // outline. A key that is absent leaves the style as it is, which lets the second call
            // add to the first.
            auto applyStyle = [&](const Fields& s, const std::array<size_t, 8>& idx) {
                auto& st = p.textStyle;
                s.string(idx[0], st.font);
                if (s.number(idx[1], st.size) && st.size <= 0) s.error(idx[1], "a font size is above 0");
                if (s.has(idx[2])) val.color(*s.get(idx[2]), s.at(idx[2]), st.color);
                s.boolean(idx[3], st.bold);
                s.boolean(idx[4], st.italic);
                std::string a;
                if (s.string(idx[5], a)) {
                    if (a == "left")
                        st.align = stage::TextStyle::Align::Left;
                    else if (a == "center")
                        st.align = stage::TextStyle::Align::Center;
                    else if (a == "right")
                        st.align = stage::TextStyle::Align::Right;
                    else
                        s.error(idx[5], "\"align\" is \"left\", \"center\" or \"right\"");
                }
                s.boolean(idx[6], st.wrap);
                if (const Node* o = s.get(idx[7])) {
                    Where ow = s.at(idx[7]);
                    // An explicit false lets a text field drop the outline that its style object
                    // gave it.
                    if (o->isBool() && !o->flag) {
                        st.hasOutline = false;
                    } else if (o->isString()) {
                        // A colour alone also sets the width to 2, even over a style's own: a
                        // style outline of width 5 with "outline": "#000" next to the text ends up
                        // at 2.
                        if (val.color(*o, ow, st.outline)) {
                            st.hasOutline = true;
                            st.outlineWidth = 2;
                        }
                    } else if (o->isObject()) {
                        static constexpr std::array<std::string_view, 2> kOutlineKeys = {"color", "width"};
                        Fields of(*this, ctx, *o, ow, kOutlineKeys);
                        st.hasOutline = true;
                        // The width starts again from 2 unless given, while a missing colour keeps
                        // the one already set: {"width": 4} over a red outline stays red and gets
                        // width 4.
                        st.outlineWidth = 2;
                        if (of.has(0)) val.color(*of.get(0), of.at(0), st.outline);
                        if (of.number(1, st.outlineWidth) && st.outlineWidth < 0)
                            of.error(1, "an outline's width must not be negative");
                    } else {
                        s.wrong(idx[7], "a colour, {\"color\", \"width\"} or false");
                    }
                }
            };
            if (const Node* st = f.get(kStyle)) {
                Where stw = f.at(kStyle);
                if (!st->isObject()) {
                    f.wrong(kStyle, "an object");
                } else {
                    Fields sf(*this, ctx, *st, stw, kStyleKeys);
                    applyStyle(sf, {0, 1, 2, 3, 4, 5, 6, 7});
                }
            }
            // Must come after the style object, as the later value wins: with size 20 and bold in
            // the style and size 30 next to the text, the result is 30 and bold.
            applyStyle(f, {kFont, kSize, kColor, kBold, kItalic, kAlign, kWrap, kOutline});
            break;
        }
    }
    return true;
}

}  // namespace assets
