/*
 * Gives each stage test a fresh stage and symbol table, with the class names "Probe" and "Level"
 * registered to build clips that log their name and frame number when a frame script runs. Tests
 * describe symbols with symbol(), build them through buildInto() or the stage itself, then compare
 * log with the expected order. Probes reach the log through one static pointer, which the fixture
 * sets on construction and clears on destruction. square() makes hand-built clips that need no
 * symbol.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Stage.hpp"
#include "stage/SymbolTable.hpp"

namespace stagetest {

using namespace stage;

// A clip class whose frame scripts write to a shared log, so tests can read the order.
class Probe : public Clip {
public:
    static std::vector<std::string>* log;
    void constructed() override {
        for (int f = 1; f <= totalFrames(); ++f)
            frameScript(f, [this, f] {
                // The name is read when the script runs, so a clip renamed after it was built logs
                // under its new name.
                if (log) log->push_back(name() + ":" + std::to_string(f));
            });
    }
};

struct StageTest : ::testing::Test {
    Stage stage;
    SymbolTable symbols;
    std::vector<std::string> log;

    StageTest() {
        Probe::log = &log;
        stage.setSymbols(&symbols);
        stage.registerClass("Probe", [] { return std::make_shared<Probe>(); });
        // Builds the same Probe as above; only the owner scope flag differs.
        stage.registerClass("Level", [] { return std::make_shared<Probe>(); }, /*ownerScope=*/true);
    }
    // This body runs before the members are destroyed, and log is the first of them to go, so the
    // pointer must be cleared here.
    ~StageTest() override { Probe::log = nullptr; }

    SymbolDef& symbol(const std::string& name, int frames, std::vector<Placement> kids = {},
                      const std::string& cls = "", bool rest = false) {
        SymbolDef d;
        d.name = name;
        d.className = cls;
        d.frames = frames;
        d.restOnFrame1 = rest;
        d.placements = std::move(kids);
        return symbols.add(std::move(d));
    }

    // A root clip on the stage, as the shell would be.
    ClipPtr makeRoot() {
        auto root = std::make_shared<Clip>();
        root->setName("root");
        stage.setRoot(root);
        return root;
    }

    ClipPtr buildInto(Clip& parent, const std::string& symbolName, const std::string& name = "") {
        auto obj = std::dynamic_pointer_cast<Clip>(stage.build(symbolName));
        if (!obj) return nullptr;
        // Named before settle(), so a script run from there logs this name. An empty name leaves
        // the one the build gave.
        if (!name.empty()) obj->setName(name);
        parent.addChild(obj);
        stage.settle();
        return obj;
    }

    // A solid square leaf at (x, y) inside a new clip named `name`.
    ClipPtr square(Clip& parent, const std::string& name, double x, double y, double size = 10) {
        auto c = std::make_shared<Clip>();
        c->setName(name);
        Shape s;
        s.kind = Shape::Kind::Rect;
        s.box = {0, 0, size, size};
        s.fill = Paint::solid(Color::rgb(0x808080));
        c->addChild(std::make_shared<Graphic>(std::vector<Shape>{s}));
        // The shape starts at the clip's own origin, so x and y are the square's top left corner
        // in the parent.
        c->setPosition(x, y);
        parent.addChild(c);
        return c;
    }
};

inline std::vector<std::string>* Probe::log = nullptr;

}  // namespace stagetest
