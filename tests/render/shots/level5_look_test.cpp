// Level 5's picture drawn from its real art, looked at where a player looks: what the
// clips show in a state must read as that state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/Library.hpp"
#include "render/Renderer.hpp"
#include "stage/Stage.hpp"

namespace {

using namespace stage;

struct Rgb {
    int r, g, b;
    int brightest() const { return std::max({r, g, b}); }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

struct Level5Look : ::testing::Test {
    assets::Library library;
    Stage stage;
    ClipPtr level;
    render::Renderer renderer{ESCAPE_ASSET_DIR};

    void SetUp() override {
        ASSERT_TRUE(library.loadFolder(ESCAPE_ASSET_DIR));
        stage.setSymbols(&library);
        stage.registerClass("level5", [] { return std::make_shared<Clip>(); }, true);
        level = std::dynamic_pointer_cast<Clip>(stage.build("level5"));
        ASSERT_NE(level, nullptr);
        stage.setRoot(level);
        stage.settle();
    }

    Rgb at(int x, int y) {
        renderer.drawExact(stage);
        auto* row = reinterpret_cast<const uint32_t*>(renderer.pixels() + static_cast<ptrdiff_t>(y) * renderer.stride());
        uint32_t p = row[x];
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
    }

    // The centre of a clip's bounds on the stage.
    Point centreOf(const std::string& path) {
        DisplayObject* o = level->find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        Rect b = o->stageBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
};

// Wide open, the door shows the night outside where its lock and ring were: neither may
// hang in the sky. Shut, the same places show the lock's bright metal.
TEST_F(Level5Look, TheOpenDoorShowsTheNightWhereItsLockWas) {
    Clip* door = level->clip("baseImage.fdoor");
    ASSERT_NE(door, nullptr);
    struct Part {
        const char* path;
        int dx, dy;  // from its middle to its metal: the keyhole's slot and the ring's hole are dark
    };
    const Part parts[] = {{"baseImage.fdoor.vam.hitstobj13", -3, 1}, {"baseImage.fdoor.vam.hit", -4, 0}};
    for (const Part& part : parts) {
        SCOPED_TRACE(part.path);
        door->gotoAndStop(1);
        stage.settle();
        Point p = centreOf(part.path);
        int x = int(p.x) + part.dx, y = int(p.y) + part.dy;
        Rgb shut = at(x, y);
        EXPECT_GT(shut.brightest(), 60) << "shut, the lock is drawn: " << shut;
        door->gotoAndStop(6);
        stage.settle();
        Rgb open = at(x, y);
        EXPECT_LT(open.brightest(), 60) << "open, the night shows: " << open;
        EXPECT_GT(open.b, open.r) << "the night is blue: " << open;
    }
}

}  // namespace
