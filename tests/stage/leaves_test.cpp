// A leaf's version: what draws it compares the version it kept instead of the shapes or
// the text, so every setter that can change the look must give a new one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "stage/Leaves.hpp"
#include "stage/Stage.hpp"

namespace stagetest {
namespace {

using namespace stage;

Shape square(double size) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.box = {0, 0, size, size};
    return s;
}

// The rows run in order on the same two leaves and each starts from what the last one left. "The
// same text" relies on the row before it having set "Sortie", so moving or removing that row would
// change what it tests.
TEST(LeafVersion, EverySetterOfTheLookGivesANewOneAndSameTextKeepsIt) {
    Stage stage;
    auto g = std::make_shared<Graphic>(std::vector<Shape>{square(10)});
    auto t = std::make_shared<TextField>("Exit", TextStyle{}, Rect{0, 0, 100, 30});
    struct Case {
        const char* name;
        // A function rather than a value, because the version has to be read both before and after
        // the change.
        std::function<uint64_t()> version;
        std::function<void()> change;
        bool changes;
    };
    const Case cases[] = {
        {"shapes replaced by as many others", [&] { return g->version(); }, [&] { g->setShapes({square(12)}); }, true},
        {"the same shapes set again", [&] { return g->version(); }, [&] { g->setShapes(g->shapes()); }, true},
        {"no shapes", [&] { return g->version(); }, [&] { g->setShapes({}); }, true},
        {"other text", [&] { return t->version(); }, [&] { t->setText("Sortie"); }, true},
        {"the same text", [&] { return t->version(); }, [&] { t->setText("Sortie"); }, false},
        {"style", [&] { return t->version(); }, [&] { t->setStyle(TextStyle{}); }, true},
        {"box", [&] { return t->version(); }, [&] { t->setBox({5, 5, 90, 20}); }, true},
        {"a move", [&] { return g->version(); }, [&] { g->setPosition(40, 40); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t before = c.version();
        c.change();
        // Asks only whether the version differs, not whether it grew.
        EXPECT_EQ(c.version() != before, c.changes);
    }
}

// Versions must differ across graphics, text fields and leaves with no content, 150 in all.
TEST(LeafVersion, NoTwoLeavesShareOne) {
    Stage stage;
    std::set<uint64_t> seen;
    // The three leaves die at the end of each round while their versions stay in the set, so a
    // version taken over from a dead leaf would fail too.
    for (int i = 0; i < 50; ++i) {
        auto g = std::make_shared<Graphic>(std::vector<Shape>{square(i)});
        auto t = std::make_shared<TextField>();
        auto empty = std::make_shared<Graphic>();
        // insert() gives false in second when the set already holds the value.
        EXPECT_TRUE(seen.insert(g->version()).second);
        EXPECT_TRUE(seen.insert(t->version()).second);
        EXPECT_TRUE(seen.insert(empty->version()).second);
    }
}

}  // namespace
}  // namespace stagetest
