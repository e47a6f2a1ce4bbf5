/*
 * Finds what in a loaded asset library would fail or look wrong, and returns it as a list of
 * problems. Checker looks at each symbol's placements, then at how symbols nest on frame 1, then
 * at the chains of names the code will look up; ArtChecker looks at texts, at pick-ups that leave
 * the stage and at emoji. Both read the library, append to a vector owned by the function that
 * runs them, and report in the order of their passes. The passes of ArtChecker depend on each
 * other: the walk from the levels collects the symbols that the emoji pass then goes through.
 */
#include "assets/Check.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace assets {

void AddressBook::expect(std::string symbol, std::string frame, std::string chain, std::string from) {
    entries_.push_back({std::move(symbol), std::move(frame), std::move(chain), std::move(from)});
}

// The number is kept as decimal text, so 3 is stored as "3" and frameOf() turns it back. A label
// made of a few digits can therefore not be addressed as a label: it reads as a frame number.
void AddressBook::expect(std::string symbol, int frame, std::string chain, std::string from) {
    expect(std::move(symbol), std::to_string(frame), std::move(chain), std::move(from));
}

namespace {

using Entry = Library::Entry;
using stage::Placement;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// `placement` is an index into the symbol's placements, and the origin turns it into a pointer to
// that very child. Both checkers build their placement problems here.
Problem problemAt(const Entry& e, size_t placement, std::string msg) {
    Problem p;
    p.file = e.origin.file;
    p.symbol = e.def.name;
    p.pointer = e.origin.placementPointer(placement);
    p.message = std::move(msg);
    return p;
}

// Both ends count: 4 to 4 reads "frame 4", 2 to 6 reads "frames 2-6".
std::string spanText(const Placement& p) {
    return p.first == p.last ? "frame " + std::to_string(p.first)
                             : "frames " + std::to_string(p.first) + "-" + std::to_string(p.last);
}

// Borrows the library and the output vector, so both have to outlive it. One instance serves a
// whole check, which lets the picture lookups be shared by all symbols.
class Checker {
public:
    Checker(const Library& lib, std::vector<Problem>& out) : lib_(lib), out_(out) {}

    void symbol(const Entry& e) {
        const auto& d = e.def;
        // For each instance name, the indices of the placements already seen with it; a new one is
        // compared with those alone.
        std::unordered_map<std::string, std::vector<size_t>> named;
        for (size_t i = 0; i < d.placements.size(); ++i) {
            const Placement& p = d.placements[i];
            // An unknown symbol does not end the checks of this placement: its name can still
            // clash with another child's.
            if (p.kind == Placement::Kind::Instance && !lib_.findSymbol(p.symbol))
                add(e, i, "unknown symbol " + inQuotes(p.symbol));
            for (const auto& s : p.shapes())
                if (s.kind == stage::Shape::Kind::Picture && !pictureExists(e.origin.dir, s.file))
                    add(e, i,
                        "picture " + inQuotes(s.file) + " not found" +
                            (e.origin.dir.empty() ? "" : " in " + e.origin.dir));
            // Children without a name cannot be looked up by name, so they may overlap freely.
            if (p.name.empty()) continue;
            auto& same = named[p.name];
            for (size_t j : same) {
                const Placement& q = d.placements[j];
                // Two inclusive spans overlap when each starts no later than the other ends. With
                // p on 3-8 and q on 1-5, 1 <= 8 and 3 <= 5 hold, and the first shared frame is
                // max(3, 1) = 3.
                if (q.first <= p.last && p.first <= q.last) {
                    add(e, i,
                        "two children named " + inQuotes(p.name) + " on frame " +
                            std::to_string(std::max(p.first, q.first)) + " (the other is at " +
                            e.origin.placementPointer(j) + ")");
                    // One clash is enough for a placement, but it is still recorded below for
                    // those that follow. Three children with one name on the same frame give two
                    // problems, not three.
                    break;
                }
            }
            same.push_back(i);
        }
    }

    // A symbol that holds an instance of itself on frame 1 would be built without end, and
    // one that nests too deep would exhaust the stack of whoever builds it.
    void cycles() {
        std::unordered_map<const Entry*, Visit> seen;
        // All entries are visited before one is reported: heldDeep is set on a child when its
        // holder is finished, and the holder may come later in the library.
        for (const Entry& e : lib_.entries()) visit(&e, seen);
        for (const Entry& e : lib_.entries()) {
            const Visit& v = seen[&e];
            if (v.depth > kMaxNesting && !v.heldDeep)
                add(e, "nests " + std::to_string(v.depth) + " symbols deep on frame 1, more than " +
                           std::to_string(kMaxNesting) + ": " + deepestChain(&e, seen));
        }
    }

    // Follows the chain as a lookup would: `cur` is the symbol searched and `frame` the frame it
    // stands on, and each segment moves both to the child found. The first step that fails adds
    // one problem and ends the address.
    void address(const AddressBook::Address& a) {
        std::string what = "code looks for " + inQuotes(a.chain) + " on " + a.symbol + " frame " + a.frame +
                           (a.from.empty() ? "" : " (" + a.from + ")") + ": ";
        const Entry* cur = lib_.entry(a.symbol);
        if (!cur) {
            // The address may give a class name instead of a symbol name. The definition found is
            // looked up again by its own name, because the Entry is what carries the origin for
            // messages.
            if (const auto* def = lib_.findClassSymbol(a.symbol)) cur = lib_.entry(def->name);
        }
        if (!cur) {
            // With no entry there is no place in the assets to point at, so only the symbol and
            // the message are filled in.
            Problem p;
            p.symbol = a.symbol;
            p.message = what + "no symbol " + inQuotes(a.symbol);
            out_.push_back(std::move(p));
            return;
        }
        int frame = 0;
        std::string err;
        if (!frameOf(cur->def, a.frame, frame, err)) {
            add(*cur, what + err);
            return;
        }
        // Leading, trailing and doubled dots are refused before the split. The test for an empty
        // chain has to come first, since front() and back() need at least one character.
        if (a.chain.empty() || a.chain.front() == '.' || a.chain.back() == '.' ||
            a.chain.find("..") != std::string::npos) {
            add(*cur, what + "an empty name in the chain");
            return;
        }
        size_t start = 0;
        while (start <= a.chain.size()) {
            size_t dot = a.chain.find('.', start);
            std::string seg = a.chain.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            bool last = dot == std::string::npos;
            // One past the end stops the loop after the last segment. For "ab.c" the start goes 0,
            // 3, then 5, which is more than the size of 4.
            start = last ? a.chain.size() + 1 : dot + 1;
            std::string name = seg, at;
            // The part after '@' is the frame the child is taken to be on for the next segment:
            // "storagedevice@open" gives the name "storagedevice" and the frame "open". The span
            // is cut from the name afterwards, so it is written before the '@', as in
            // "vam[1-6]@2".
            if (auto pos = seg.find('@'); pos != std::string::npos) name = seg.substr(0, pos), at = seg.substr(pos + 1);
            // name[F-L]: one instance across frames F to L of its holder, so that state kept
            // on it survives the holder's moves between them.
            int spanFirst = 0, spanLast = 0;
            if (auto open = name.find('['); open != std::string::npos) {
                // The span is measured against the holder's frames, not the child's. An accepted
                // span starts at 1 or more, so a nonzero spanFirst tells the code below that one
                // was given.
                if (!spanOf(name.substr(open), spanFirst, spanLast) || spanLast > cur->def.frames) {
                    add(*cur, what + "a bad span " + inQuotes(name.substr(open)) + " on " + cur->def.name);
                    return;
                }
                name = name.substr(0, open);
            }
            // Segments such as "@open" or "[1-2]" pass the test for dots and only turn out
            // nameless here.
            if (name.empty()) {
                add(*cur, what + "an empty name in the chain");
                return;
            }
            const Placement* found = nullptr;
            const Placement* elsewhere = nullptr;
            for (const auto& p : cur->def.placements) {
                if (p.name != name) continue;
                // A span needs a single placement that covers all of it: one child on 1-3 and
                // another on 4-6 do not satisfy [1-6], though the name is there on each frame. For
                // such a segment the span takes the place of the holder's current frame.
                bool holds = spanFirst ? p.first <= spanFirst && p.last >= spanLast : frame >= p.first && frame <= p.last;
                if (holds) {
                    found = &p;
                    break;
                }
                // The first child with the right name but the wrong frames is kept for the
                // message, which then tells where the name does stand.
                if (!elsewhere) elsewhere = &p;
            }
            if (!found) {
                std::string msg = what + (spanFirst ? "no one " + inQuotes(name) + " across frames " +
                                                          std::to_string(spanFirst) + "-" + std::to_string(spanLast)
                                                    : "no " + inQuotes(name) + " on " + frameText(cur->def, frame)) +
                                  " of " + cur->def.name;
                if (elsewhere) msg += " (it stands on " + spanText(*elsewhere) + ")";
                add(*cur, msg);
                return;
            }
            // The end of a chain only has to exist, so a text field or a graphic will do. With an
            // '@' it also has to be an instance that has that frame.
            if (last && at.empty()) return;
            if (found->kind != Placement::Kind::Instance) {
                add(*cur, what + inQuotes(name) + " in " + cur->def.name + " is " +
                              (found->kind == Placement::Kind::Text ? "a text field" : "a graphic") + ", not a clip");
                return;
            }
            const Entry* child = lib_.entry(found->symbol);
            if (!child) {
                add(*cur, what + inQuotes(name) + " is an instance of the unknown symbol " + inQuotes(found->symbol));
                return;
            }
            // A child is searched on its frame 1 unless the segment names another one.
            int next = 1;
            if (!at.empty() && !frameOf(child->def, at, next, err)) {
                add(*child, what + err);
                return;
            }
            // Both move together: a frame number means something only within its own symbol.
            cur = child;
            frame = next;
        }
    }

private:
    // "[F-L]" with 1 <= F <= L.
    static bool spanOf(const std::string& text, int& first, int& last) {
        // The shortest span is "[1-1]", five characters. In "[2-12]" the dash is at 2, so `a` is
        // the one character "2" and `b` the 6 - 2 - 2 = 2 characters "12". A second dash ends up
        // in `b` and fails the digit test.
        auto dash = text.find('-');
        if (text.size() < 5 || text.front() != '[' || text.back() != ']' || dash == std::string::npos) return false;
        std::string a = text.substr(1, dash - 1), b = text.substr(dash + 1, text.size() - dash - 2);
        auto digits = [](const std::string& t) {
            // Eight digits at most keep std::stoi within an int; without the limit a longer number
            // could make it throw.
            return !t.empty() && t.size() < 9 && t.find_first_not_of("0123456789") == std::string::npos;
        };
        if (!digits(a) || !digits(b)) return false;
        first = std::stoi(a);
        last = std::stoi(b);
        return first >= 1 && first <= last;
    }
    static bool frameOf(const stage::SymbolDef& d, const std::string& f, int& out, std::string& err) {
        // One to eight digits are a frame number, anything else is a label. A label that is not
        // found comes back as 0 and gets its own message; one that is found still goes through the
        // range test below.
        bool number = !f.empty() && f.find_first_not_of("0123456789") == std::string::npos && f.size() < 9;
        out = number ? std::stoi(f) : d.frameOfLabel(f);
        if (!number && out == 0) {
            err = d.name + " has no label " + inQuotes(f);
            return false;
        }
        if (out < 1 || out > d.frames) {
            err = d.name + " has no frame " + f + " (it has " + std::to_string(d.frames) + ")";
            return false;
        }
        return true;
    }
    // Adds the first label found on that frame, as in "frame 4 (open)", so that the message can be
    // matched with the assets.
    static std::string frameText(const stage::SymbolDef& d, int frame) {
        std::string s = "frame " + std::to_string(frame);
        for (auto& [l, f] : d.labels)
            if (f == frame) return s + " (" + l + ")";
        return s;
    }

    // Counts symbols, the outermost included: a chain of 64 passes and one of 65 is reported.
    static constexpr int kMaxNesting = 64;

    // Looking up an entry for the first time creates it with these defaults: not visited, and one
    // symbol deep.
    struct Visit {
        int state = 0;          // 1: on the path, 2: done
        int depth = 1;          // the symbol and its deepest chain of frame-1 instances
        bool heldDeep = false;  // a symbol that nests too deep holds it: that one is reported
    };

    // The symbols one builds at once: its instances on frame 1.
    template <class Fn>
    void frameOneChildren(const Entry* e, Fn&& fn) const {
        // Only instances whose span includes frame 1 count: 1-9 does, 2-9 does not. Unknown
        // symbols are left out, as symbol() reports them. A child placed twice is passed twice,
        // which changes nothing for callers that take a maximum or set a flag.
        for (const auto& p : e->def.placements) {
            if (p.kind != Placement::Kind::Instance || p.first > 1 || p.last < 1) continue;
            if (const Entry* c = lib_.entry(p.symbol)) fn(c);
        }
    }

    // Depth first without recursion: however deep the assets nest, the checker does not.
    void visit(const Entry* root, std::unordered_map<const Entry*, Visit>& seen) {
        // A symbol finished under an earlier root is not walked again.
        if (seen[root].state == 2) return;
        // One level of the walk; `next` is the placement to go on with once the child above it is
        // done.
        struct Step {
            const Entry* e;
            size_t next = 0;
        };
        std::vector<Step> path{{root}};
        seen[root].state = 1;
        while (!path.empty()) {
            // A reference into `path`, so it may not be used after a push or a pop below.
            Step& top = path.back();
            const auto& placements = top.e->def.placements;
            const Entry* child = nullptr;
            while (!child && top.next < placements.size()) {
                const Placement& p = placements[top.next++];
                if (p.kind != Placement::Kind::Instance || p.first > 1 || p.last < 1) continue;
                child = lib_.entry(p.symbol);
            }
            if (!child) {
                // The lookups of children below may add to the map, but references into an
                // unordered_map stay valid when it grows.
                Visit& v = seen[top.e];
                v.state = 2;
                frameOneChildren(top.e, [&](const Entry* c) {
                    const Visit& cv = seen[c];
                    // A child that is not done here is still on the path, so it closes a loop and
                    // has no depth yet. Leaving it out keeps the depth finite.
                    if (cv.state == 2) v.depth = std::max(v.depth, cv.depth + 1);
                });
                // Children that are themselves too deep are marked, so that one long chain gives
                // one problem. At the top of 66 nested symbols the depth is 66; its child at 65 is
                // marked and stays silent, and the next one at 64 is within the limit.
                if (v.depth > kMaxNesting)
                    frameOneChildren(top.e, [&](const Entry* c) {
                        if (seen[c].depth > kMaxNesting) seen[c].heldDeep = true;
                    });
                path.pop_back();
                continue;
            }
            Visit& cv = seen[child];
            if (cv.state == 2) continue;
            // The child is on the path already, so the steps from it up to the top form the loop.
            // With A holding B and B holding A, the path is A, B and the text becomes "A > B > A".
            // The walk does not enter the child again, which is what ends it.
            if (cv.state == 1) {
                std::string loop;
                auto it = std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.e == child; });
                for (; it != path.end(); ++it) loop += it->e->def.name + " > ";
                add(*child, "contains itself on frame 1: " + loop + child->def.name);
                continue;
            }
            // Marked before the push, so that an instance of it further down is recognised as a
            // loop.
            cv.state = 1;
            path.push_back({child});
        }
    }

    // The first few names of a symbol's deepest chain, for the message.
    std::string deepestChain(const Entry* e, std::unordered_map<const Entry*, Visit>& seen) const {
        // Each step goes to the first child that is exactly one less deep than its holder, which
        // is a child that gave the holder its depth. Four names are shown at most, then "...".
        std::string chain = e->def.name;
        for (int shown = 1; shown < 4; ++shown) {
            const Entry* deepest = nullptr;
            frameOneChildren(e, [&](const Entry* c) {
                if (seen[c].depth + 1 == seen[e].depth && !deepest) deepest = c;
            });
            if (!deepest) return chain;
            chain += " > " + deepest->def.name;
            e = deepest;
        }
        return chain + " > ...";
    }

    bool pictureExists(const std::string& dir, const std::string& file) {
        std::filesystem::path full = dir.empty() ? std::filesystem::path(file) : std::filesystem::path(dir) / file;
        // try_emplace leaves an existing answer alone and tells through `fresh` whether this path
        // is new, so a picture used by many symbols is looked up on disk once.
        auto [it, fresh] = pictures_.try_emplace(full.string(), false);
        if (fresh) {
            // With an error code passed in, a path that cannot be examined gives false instead of
            // an exception that would end the whole check.
            std::error_code ec;
            it->second = std::filesystem::is_regular_file(full, ec);
        }
        return it->second;
    }

    void add(const Entry& e, size_t placement, std::string msg) {
        out_.push_back(problemAt(e, placement, std::move(msg)));
    }
    // For problems of a symbol as a whole: the pointer leads to the symbol, not to one of its
    // placements.
    void add(const Entry& e, std::string msg) {
        Problem p;
        p.file = e.origin.file;
        p.symbol = e.def.name;
        p.pointer = e.origin.pointer;
        p.message = std::move(msg);
        out_.push_back(std::move(p));
    }

    const Library& lib_;
    std::vector<Problem>& out_;
    std::unordered_map<std::string, bool> pictures_;
};

}  // namespace

std::vector<Problem> check(const Library& library, const AddressBook& book) {
    // The checker appends to this same vector, so the load errors stay in front and the findings
    // follow in the order of the three passes.
    std::vector<Problem> out = library.errors();
    Checker c(library, out);
    for (const auto& e : library.entries()) c.symbol(e);
    c.cycles();
    for (const auto& a : book.entries()) c.address(a);
    return out;
}

namespace {

// The code points of emoji and pictographs, the variation selector that asks for the emoji
// look included.
bool isEmoji(char32_t c) {
    // Whole ranges rather than a list of emoji, so plain arrows count too: U+2192 is caught by
    // 0x2190 to 0x21FF. The last two values are the variation selector and the zero-width joiner
    // that glues emoji into one.
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) ||
           (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF) || c == 0xFE0F || c == 0x200D;
}

// Decodes UTF-8 loosely: a bad byte counts as itself.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte tell how many bytes follow, and the mask below keeps its
        // payload. For E2 86 92 two bytes follow: 2, then 2 * 64 + 6 = 134, then 134 * 64 + 18 =
        // 8594, which is U+2192. A sequence cut off by the end of the string gives the value
        // gathered so far.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 0;
        char32_t c = n == 0 ? b : b & (0x3F >> n);
        size_t j = i + 1;
        for (int k = 0; k < n && j < s.size(); ++k, ++j) c = (c << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        out.push_back(c);
        i = j;
    }
    return out;
}

bool hasEmoji(const std::string& s) {
    for (char32_t c : codePoints(s))
        if (isEmoji(c)) return true;
    return false;
}

// A word of some script: an ASCII letter or any character past Latin-1's symbols that is
// not an emoji (digits, signs and punctuation are not words).
bool hasLetter(const std::string& s) {
    for (char32_t c : codePoints(s)) {
        // std::isalpha is asked only below 0x80, where its argument is in range. Past that,
        // general punctuation is excluded, so "Go" has a letter while "12:30" and a lone ellipsis
        // have none.
        if (c < 0x80 ? std::isalpha(static_cast<int>(c)) != 0 : c >= 0xC0 && !isEmoji(c) && c != 0x2026 &&
                                                                     !(c >= 0x2000 && c <= 0x206F))
            return true;
    }
    return false;
}

// A prefix and then digits only, at least one.
bool prefixAndNumber(const std::string& s, const std::string& prefix) {
    // For the prefix "object", "object12" fits; "object" fails for want of a digit and "object12a"
    // for its last letter.
    return s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0 &&
           s.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool isPickUpName(const std::string& name) {
    return prefixAndNumber(name, "object") || prefixAndNumber(name, "thing");
}

bool isLevelClass(const std::string& name) { return prefixAndNumber(name, "level"); }

// Borrows the library, the rules and the output vector for the length of one run. What it collects
// on the way is shared by all levels: the symbols seen, the placements already reported and the
// bounds already measured.
class ArtChecker {
public:
    ArtChecker(const Library& lib, const ArtRules& rules, std::vector<Problem>& out)
        : lib_(lib), rules_(rules), out_(out) {}

    void run() {
        for (const Entry& e : lib_.entries()) texts(e);
        for (const Entry& e : lib_.entries())
            if (isLevelClass(e.def.className)) level(e);
        // This has to follow the levels, whose walk fills scene_. Going through the library's
        // entries instead of the set keeps the order stable, since a set of pointers has none.
        for (const Entry& e : lib_.entries())
            if (scene_.count(&e)) emoji(e);
    }

private:
    bool isNameSymbol(const std::string& name) const {
        // With "logo" as a rule, "logo" and "logo(red)" match, but "logotype" does not: a longer
        // name has to go on with '('.
        for (const auto& n : rules_.nameSymbols)
            if (name == n || (name.size() > n.size() && name.compare(0, n.size(), n) == 0 && name[n.size()] == '('))
                return true;
        return false;
    }

    void texts(const Entry& e) {
        if (isNameSymbol(e.def.name)) return;
        for (size_t i = 0; i < e.def.placements.size(); ++i) {
            const Placement& p = e.def.placements[i];
            // A text passes if it has no letter, such as "100%", or if the whole of it is a key of
            // the tables.
            if (p.kind != Placement::Kind::Text || !hasLetter(p.text) || rules_.textKeys.count(p.text)) continue;
            add(e, i, "the text " + inQuotes(p.text) +
                          " is drawn in every language: give the field a key of the language tables, or draw it");
        }
    }

    // Walks what a level shows, every frame of every clip, with the transform to the stage.
    // A clip placed wholly off the stage waits there for the code to bring it in (a panel
    // that slides in): the pick-ups it holds are measured by where it is brought, which
    // only playing shows, so they are not measured here.
    void level(const Entry& root) {
        std::vector<const Entry*> path;
        walk(root, stage::Matrix{}, false, path);
    }

    // `m` takes the coordinates of `e` to the stage, and `parked` says that a holder further up
    // stands off the stage. `path` holds the symbols from the level down to the holder of `e`.
    void walk(const Entry& e, const stage::Matrix& m, bool parked, std::vector<const Entry*>& path) {
        // The visits are counted over all levels together, since a symbol is walked anew for each
        // placement and the number can multiply with every layer. Reaching either limit ends the
        // branch without a problem.
        if (++visits_ > kMaxVisits || path.size() >= kMaxDepth) return;
        // A symbol that is its own ancestor is not entered again, on whichever frame the loop
        // closes.
        if (std::find(path.begin(), path.end(), &e) != path.end()) return;
        scene_.insert(&e);
        path.push_back(&e);
        const stage::Rect stageRect{0, 0, rules_.stageWidth, rules_.stageHeight};
        for (size_t i = 0; i < e.def.placements.size(); ++i) {
            const Placement& p = e.def.placements[i];
            if (p.kind != Placement::Kind::Instance) continue;
            const Entry* child = lib_.entry(p.symbol);
            if (!child) continue;
            // The child's own transform applies first and the holder's after it, so the order of
            // the factors matters.
            stage::Matrix cm = m * p.transform.matrix();
            stage::Rect local = content(*child);
            // Off the stage is inherited by all that the clip holds. On a stage 1280 wide, a panel
            // at x 1300 to 1500 is away and its pick-ups go unmeasured, while one at 1200 to 1500
            // overlaps and they are measured. A clip with nothing to show on frame 1 does not
            // count as away.
            bool away = parked || (!local.empty() && !cm.mapRect(local).overlaps(stageRect));
            if (!away && isPickUpName(p.name)) pickUp(e, i, local, cm);
            // A symbol made from arguments is reported where the arguments are given.
            if (isMade(child->def.name) && holdsEmoji(*child) && reported_.insert("emoji " + key(e, i)).second)
                add(e, i, "an emoji in a scene, through the arguments of " + inQuotes(p.symbol) +
                              ": draw the thing instead");
            walk(*child, cm, away, path);
        }
        // Leaves only ancestors in `path`, so a symbol placed twice side by side is walked twice,
        // each time with its own matrix.
        path.pop_back();
    }

    static bool isMade(const std::string& name) { return name.find('(') != std::string::npos; }
    // Names a placement, such as "door/3", for reported_. Emoji findings put "emoji " in front, so
    // that a pick-up problem on the same placement does not silence them.
    static std::string key(const Entry& e, size_t placement) { return e.def.name + "/" + std::to_string(placement); }

    static bool emojiIn(const Placement& p) {
        if (p.kind == Placement::Kind::Text && hasEmoji(p.text)) return true;
        for (const auto& s : p.shapes())
            if (s.kind == stage::Shape::Kind::Glyph && hasEmoji(s.glyph)) return true;
        return false;
    }
    // Looks at the symbol's own placements only; the walk comes to nested symbols by itself.
    static bool holdsEmoji(const Entry& e) {
        for (const auto& p : e.def.placements)
            if (emojiIn(p)) return true;
        return false;
    }

    // What a clip shows on its first frame, in its own coordinates.
    stage::Rect content(const Entry& e, int depth = 0) {
        // The bounds are in the symbol's own coordinates and do not depend on where it is placed,
        // so one result serves every placement.
        if (auto it = content_.find(&e); it != content_.end()) return it->second;
        stage::Rect r{};
        // Ends loops that run through several symbols; the test against `e` below catches only a
        // symbol that directly holds itself.
        if (depth > static_cast<int>(kMaxDepth)) return r;
        for (const auto& p : e.def.placements) {
            if (p.first > 1 || !p.visible) continue;
            stage::Rect b{};
            if (p.kind == Placement::Kind::Graphic) {
                for (const auto& s : p.shapes()) b = b.united(stage::shapeBounds(s));
            } else if (p.kind == Placement::Kind::Text) {
                b = p.textBox;
            } else if (const Entry* c = lib_.entry(p.symbol); c && c != &e) {
                b = content(*c, depth + 1);
            }
            if (!b.empty()) r = r.united(p.transform.matrix().mapRect(b));
        }
        // Clipped after all children are joined, so a masked clip is measured by what shows
        // through its mask.
        if (e.def.clipRect) r = r.intersected(*e.def.clipRect);
        content_[&e] = r;
        return r;
    }

    void pickUp(const Entry& holder, size_t placement, const stage::Rect& local, const stage::Matrix& toStage) {
        if (local.empty()) return;
        stage::Rect b = toStage.mapRect(local);
        // Half a unit is forgiven on each side: with a width of 1280, a right edge at 1280.4
        // passes and one at 1280.6 is reported.
        const double slack = 0.5;
        if (b.x >= -slack && b.y >= -slack && b.right() <= rules_.stageWidth + slack &&
            b.bottom() <= rules_.stageHeight + slack)
            return;
        // Several levels may lead to the same placement; it is reported once, with the bounds of
        // the first way that found it outside.
        if (!reported_.insert(key(holder, placement)).second) return;
        std::ostringstream msg;
        msg << "the pick-up " << inQuotes(holder.def.placements[placement].name) << " reaches past the stage: x "
            << b.x << " .. " << b.right() << ", y " << b.y << " .. " << b.bottom() << " (the stage is 0 .. "
            << rules_.stageWidth << ", 0 .. " << rules_.stageHeight << ")";
        add(holder, placement, msg.str());
    }

    void emoji(const Entry& e) {
        // For a symbol made from arguments the walk has already reported the placement that gives
        // them.
        if (isMade(e.def.name)) return;
        for (size_t i = 0; i < e.def.placements.size(); ++i)
            if (emojiIn(e.def.placements[i])) add(e, i, "an emoji in a scene: draw the thing instead");
    }

    void add(const Entry& e, size_t placement, std::string msg) {
        out_.push_back(problemAt(e, placement, std::move(msg)));
    }

    static constexpr size_t kMaxDepth = 48;
    static constexpr long kMaxVisits = 2'000'000;

    const Library& lib_;
    const ArtRules& rules_;
    std::vector<Problem>& out_;
    std::unordered_set<const Entry*> scene_;
    std::unordered_set<std::string> reported_;
    std::unordered_map<const Entry*, stage::Rect> content_;
    long visits_ = 0;
};

}  // namespace

std::set<std::string> tableKeys(const std::string& table) {
    std::set<std::string> keys;
    std::istringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        // Only lines that begin with the prefix and have a '=' count. The key ends at the first
        // '=', so "IDS_TR_A=b=c" gives "IDS_TR_A", and a repeated key is kept once.
        if (line.rfind("IDS_TR_", 0) != 0) continue;
        auto eq = line.find('=');
        if (eq != std::string::npos) keys.insert(line.substr(0, eq));
    }
    return keys;
}

// Unlike check(), this leaves out the library's load errors.
std::vector<Problem> checkArt(const Library& library, const ArtRules& rules) {
    std::vector<Problem> out;
    ArtChecker(library, rules, out).run();
    return out;
}

}  // namespace assets
