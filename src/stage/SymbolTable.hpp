#pragma once

// Symbols kept in memory: for tools and tests that make their symbols in code.

#include <map>
#include <string>

#include "stage/Symbol.hpp"

namespace stage {

class SymbolTable : public SymbolSource {
public:
    SymbolDef& add(SymbolDef def) {
        auto& slot = byName_[def.name];
        slot = std::move(def);
        return slot;
    }
    const SymbolDef* findSymbol(const std::string& name) const override {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    const SymbolDef* findClassSymbol(const std::string& className) const override {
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
    p.shapes.push_back(s);
    return p;
}

}  // namespace stage
