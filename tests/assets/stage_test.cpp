// Loaded symbols on the runtime's stage: a clip built from a library has the children
// and labels the file drew.

#include "stage/Stage.hpp"

#include "AssetsTest.hpp"
#include "stage/Leaves.hpp"

namespace {

using namespace assettest;

class Room : public stage::Clip {
public:
    static int built;
    void constructed() override { ++built; }
};
int Room::built = 0;

TEST(OnStage, ClipsBuiltFromLoadedSymbols) {
    assets::Library lib;
    ASSERT_TRUE(lib.loadFolder(ASSET_FIXTURES "/good")) << listed(lib.errors());
    stage::Stage stage;
    stage.setSymbols(&lib);
    stage.registerClass("Room", [] { return std::make_shared<Room>(); });
    auto root = std::make_shared<stage::Clip>();
    stage.setRoot(root);

    Room::built = 0;
    auto room = std::dynamic_pointer_cast<Room>(stage.build("room"));
    ASSERT_NE(room, nullptr);  // the linked class
    EXPECT_EQ(Room::built, 1);
    root->addChild(room);
    stage.settle();

    EXPECT_EQ(room->totalFrames(), 2);
    EXPECT_EQ(room->frameOfLabel("night"), 2);
    EXPECT_EQ(room->currentLabel(), "day");
    std::vector<std::string> names;
    for (auto& c : room->children()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"wall", "lamp", "door1", "title"}));

    // The prop with its defaults, resting on its first frame until told.
    auto* door1 = room->clip("door1");
    ASSERT_NE(door1, nullptr);
    EXPECT_EQ(door1->x(), 400);
    EXPECT_EQ(door1->currentLabel(), "shut");
    EXPECT_FALSE(door1->isPlaying());
    EXPECT_NE(door1->find("panel"), nullptr);
    EXPECT_NEAR(door1->width(), 120, 1e-9);
    EXPECT_NEAR(door1->height(), 240, 1e-9);
    door1->gotoAndStop("open");
    EXPECT_EQ(door1->find("panel"), nullptr);
    EXPECT_NE(door1->find("gap"), nullptr);

    auto* title = room->textField("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "IDS_TR_ROOM");

    // Night brings the narrower door, its own expansion, and takes the title away.
    room->gotoAndStop("night");
    EXPECT_EQ(room->find("title"), nullptr);
    auto* door2 = room->clip("door2");
    ASSERT_NE(door2, nullptr);
    EXPECT_EQ(door2->symbol()->name, "door(w=80,wood=#8a6a4a)");
    EXPECT_NEAR(door2->width(), 80, 1e-9);
    EXPECT_EQ(room->clip("door1"), door1);  // kept across the frames it stands on

    // The class builds with its linked symbol too.
    auto again = stage.buildClass("Room");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::static_pointer_cast<stage::Clip>(again)->symbol(), lib.findSymbol("room"));
}

}  // namespace
