#include "assets/Check.hpp"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

namespace assets {

void AddressBook::expect(std::string symbol, std::string frame, std::string chain, std::string from) {
    entries_.push_back({std::move(symbol), std::move(frame), std::move(chain), std::move(from)});
}

void AddressBook::expect(std::string symbol, int frame, std::string chain, std::string from) {
    expect(std::move(symbol), std::to_string(frame), std::move(chain), std::move(from));
}

namespace {

using Entry = Library::Entry;
using stage::Placement;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string spanText(const Placement& p) {
    return p.first == p.last ? "frame " + std::to_string(p.first)
                             : "frames " + std::to_string(p.first) + "-" + std::to_string(p.last);
}

class Checker {
public:
    Checker(const Library& lib, std::vector<Problem>& out) : lib_(lib), out_(out) {}

    void symbol(const Entry& e) {
        const auto& d = e.def;
        std::unordered_map<std::string, std::vector<size_t>> named;
        for (size_t i = 0; i < d.placements.size(); ++i) {
            const Placement& p = d.placements[i];
            if (p.kind == Placement::Kind::Instance && !lib_.findSymbol(p.symbol))
                add(e, i, "unknown symbol " + inQuotes(p.symbol));
            for (const auto& s : p.shapes)
                if (s.kind == stage::Shape::Kind::Picture && !pictureExists(e.origin.dir, s.file))
                    add(e, i,
                        "picture " + inQuotes(s.file) + " not found" +
                            (e.origin.dir.empty() ? "" : " in " + e.origin.dir));
            if (p.name.empty()) continue;
            auto& same = named[p.name];
            for (size_t j : same) {
                const Placement& q = d.placements[j];
                if (q.first <= p.last && p.first <= q.last) {
                    add(e, i,
                        "two children named " + inQuotes(p.name) + " on frame " +
                            std::to_string(std::max(p.first, q.first)) + " (the other is at " +
                            e.origin.placementPointer(j) + ")");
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
        for (const Entry& e : lib_.entries()) visit(&e, seen);
        for (const Entry& e : lib_.entries()) {
            const Visit& v = seen[&e];
            if (v.depth > kMaxNesting && !v.heldDeep)
                add(e, "nests " + std::to_string(v.depth) + " symbols deep on frame 1, more than " +
                           std::to_string(kMaxNesting) + ": " + deepestChain(&e, seen));
        }
    }

    void address(const AddressBook::Address& a) {
        std::string what = "code looks for " + inQuotes(a.chain) + " on " + a.symbol + " frame " + a.frame +
                           (a.from.empty() ? "" : " (" + a.from + ")") + ": ";
        const Entry* cur = lib_.entry(a.symbol);
        if (!cur) {
            if (const auto* def = lib_.findClassSymbol(a.symbol)) cur = lib_.entry(def->name);
        }
        if (!cur) {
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
            start = last ? a.chain.size() + 1 : dot + 1;
            std::string name = seg, at;
            if (auto pos = seg.find('@'); pos != std::string::npos) name = seg.substr(0, pos), at = seg.substr(pos + 1);
            if (name.empty()) {
                add(*cur, what + "an empty name in the chain");
                return;
            }
            const Placement* found = nullptr;
            const Placement* elsewhere = nullptr;
            for (const auto& p : cur->def.placements) {
                if (p.name != name) continue;
                if (frame >= p.first && frame <= p.last) {
                    found = &p;
                    break;
                }
                if (!elsewhere) elsewhere = &p;
            }
            if (!found) {
                std::string msg =
                    what + "no " + inQuotes(name) + " on " + frameText(cur->def, frame) + " of " + cur->def.name;
                if (elsewhere) msg += " (it stands on " + spanText(*elsewhere) + ")";
                add(*cur, msg);
                return;
            }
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
            int next = 1;
            if (!at.empty() && !frameOf(child->def, at, next, err)) {
                add(*child, what + err);
                return;
            }
            cur = child;
            frame = next;
        }
    }

private:
    static bool frameOf(const stage::SymbolDef& d, const std::string& f, int& out, std::string& err) {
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
    static std::string frameText(const stage::SymbolDef& d, int frame) {
        std::string s = "frame " + std::to_string(frame);
        for (auto& [l, f] : d.labels)
            if (f == frame) return s + " (" + l + ")";
        return s;
    }

    static constexpr int kMaxNesting = 64;

    struct Visit {
        int state = 0;          // 1: on the path, 2: done
        int depth = 1;          // the symbol and its deepest chain of frame-1 instances
        bool heldDeep = false;  // a symbol that nests too deep holds it: that one is reported
    };

    // The symbols one builds at once: its instances on frame 1.
    template <class Fn>
    void frameOneChildren(const Entry* e, Fn&& fn) const {
        for (const auto& p : e->def.placements) {
            if (p.kind != Placement::Kind::Instance || p.first > 1 || p.last < 1) continue;
            if (const Entry* c = lib_.entry(p.symbol)) fn(c);
        }
    }

    // Depth first without recursion: however deep the assets nest, the checker does not.
    void visit(const Entry* root, std::unordered_map<const Entry*, Visit>& seen) {
        if (seen[root].state == 2) return;
        struct Step {
            const Entry* e;
            size_t next = 0;
        };
        std::vector<Step> path{{root}};
        seen[root].state = 1;
        while (!path.empty()) {
            Step& top = path.back();
            const auto& placements = top.e->def.placements;
            const Entry* child = nullptr;
            while (!child && top.next < placements.size()) {
                const Placement& p = placements[top.next++];
                if (p.kind != Placement::Kind::Instance || p.first > 1 || p.last < 1) continue;
                child = lib_.entry(p.symbol);
            }
            if (!child) {
                Visit& v = seen[top.e];
                v.state = 2;
                frameOneChildren(top.e, [&](const Entry* c) {
                    const Visit& cv = seen[c];
                    if (cv.state == 2) v.depth = std::max(v.depth, cv.depth + 1);
                });
                if (v.depth > kMaxNesting)
                    frameOneChildren(top.e, [&](const Entry* c) {
                        if (seen[c].depth > kMaxNesting) seen[c].heldDeep = true;
                    });
                path.pop_back();
                continue;
            }
            Visit& cv = seen[child];
            if (cv.state == 2) continue;
            if (cv.state == 1) {
                std::string loop;
                auto it = std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.e == child; });
                for (; it != path.end(); ++it) loop += it->e->def.name + " > ";
                add(*child, "contains itself on frame 1: " + loop + child->def.name);
                continue;
            }
            cv.state = 1;
            path.push_back({child});
        }
    }

    // The first few names of a symbol's deepest chain, for the message.
    std::string deepestChain(const Entry* e, std::unordered_map<const Entry*, Visit>& seen) const {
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
        auto [it, fresh] = pictures_.try_emplace(full.string(), false);
        if (fresh) {
            std::error_code ec;
            it->second = std::filesystem::is_regular_file(full, ec);
        }
        return it->second;
    }

    void add(const Entry& e, size_t placement, std::string msg) {
        Problem p;
        p.file = e.origin.file;
        p.symbol = e.def.name;
        p.pointer = e.origin.placementPointer(placement);
        p.message = std::move(msg);
        out_.push_back(std::move(p));
    }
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
    std::vector<Problem> out = library.errors();
    Checker c(library, out);
    for (const auto& e : library.entries()) c.symbol(e);
    c.cycles();
    for (const auto& a : book.entries()) c.address(a);
    return out;
}

}  // namespace assets
