/*
 * Keeps symbol definitions in a map by name and answers the SymbolSource lookups by name or by
 * linked class. Code fills it through define, which packs its arguments into a definition and
 * passes it to add, where it is stored. The free helpers below build the placements that define
 * takes as children. Lookups hand out pointers into the map, so they last only as long as the
 * table.
 */
#pragma once

// Symbols kept in memory: for tools and tests that make their symbols in code.

#include <map>
#include <string>
#include <vector>

#include "stage/Symbol.hpp"

namespace stage {

class SymbolTable : public SymbolSource {
public:
    // A symbol in one line: name, frame count, children, linked class, built stopped.
    SymbolDef& define(std::string name, int frames, std::vector<Placement> kids, std::string className = "",
                      bool rest = true) {
        SymbolDef d;
        d.name = std::move(name);
        d.className = std::move(className);
        d.frames = frames;
        d.restOnFrame1 = rest;
        d.placements = std::move(kids);
        return add(std::move(d));
    }
    SymbolDef& add(SymbolDef def) {
        // The key is read before def is moved from. A second symbol of the same name overwrites
        // the first in place, so references given out earlier then see the new definition; adding
        // other names does not move it.
        auto& slot = byName_[def.name];
        slot = std::move(def);
        return slot;
    }
    const SymbolDef* findSymbol(const std::string& name) const override {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    const SymbolDef* findClassSymbol(const std::string& className) const override {
        // Classes have no index, so this walks the map in name order: if "a" and "b" link the same
        // class, "a" is found.
        for (auto& [n, d] : byName_)
            if (d.className == className) return &d;
        return nullptr;
    }

private:
    std::map<std::string, SymbolDef> byName_;
};

// Shorthands for building placements in code.
inline Placement instance(std::string symbol, std::string name, int first = 1, int last = 1, double x = 0,
                          double y = 0) {
    Placement p;
    p.kind = Placement::Kind::Instance;
    p.symbol = std::move(symbol);
    p.name = std::move(name);
    p.first = first;
    p.last = last;
    p.transform.x = x;
    p.transform.y = y;
    return p;
}

inline Placement textPlacement(std::string name, std::string text, Rect box, int first = 1, int last = 1) {
    Placement p;
    p.kind = Placement::Kind::Text;
    p.name = std::move(name);
    p.text = std::move(text);
    p.textBox = box;
    p.first = first;
    p.last = last;
    return p;
}

inline Placement box(std::string name, Rect r, Color c, int first = 1, int last = 1) {
    Placement p;
    p.kind = Placement::Kind::Graphic;
    p.name = std::move(name);
    p.first = first;
    p.last = last;
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = r;
    s.fill = Paint::solid(c);
    p.setShapes({s});
    return p;
}

}  // namespace stage
