// A room's view that follows an entity: centred on it within the room, dragging along the entities
// placed to keep their place on screen, and a follow type that does not exist stopping the game
// at start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/runtime/room.h"
#include "engine/support/test_game.h"

namespace regolith::testing {
namespace {

using runtime::Entity;

// The fixture content with a wide second room whose view follows obj_ball.
class WideRoom : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("regolith-view-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The copy below does not overwrite, so files left from an earlier run would make it
        // throw.
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(std::filesystem::path(REGOLITH_SOURCE_DIR) / "tests/engine/data/content", dir_,
                              std::filesystem::copy_options::recursive);
        // The default room; a test may write it again before it starts its game.
        writeRoom("obj_ball");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Replaces room_b with a room 3000 px wide that holds a square kept on screen, an ordinary
    // square and the ball. The follow name is spliced in between two raw strings. The stream is a
    // temporary, so the file is complete and closed when the statement ends.
    void writeRoom(const std::string& follow) {
        std::ofstream(dir_ / "rooms/room_b.tmj") << R"({"type": "map", "width": 3000, "height": 768,
          "tilewidth": 1, "tileheight": 1,
          "properties": [{"name": "gravity_y", "type": "float", "value": 0},
                         {"name": "view_follow", "type": "string", "value": ")"
                                                 << follow << R"("}],
          "layers": [{"type": "objectgroup", "objects": [
            {"type": "obj_square", "x": 100, "y": 100,
             "properties": [{"name": "keep_on_screen", "type": "bool", "value": true}]},
            {"type": "obj_square", "x": 200, "y": 100},
            {"type": "obj_ball", "x": 1500, "y": 300}]}]})";
    }

    std::filesystem::path dir_;
};

TEST_F(WideRoom, CentresOnTheEntityWithinTheRoomAndDragsTheOnScreenControlsAlong) {
    TestGame t({}, dir_);
    t.game().gotoRoom(1);
    t.run(1);
    runtime::Room& room = t.game().room();
    // Held by reference, so the checks below see the view move from frame to frame.
    const content::View& view = room.view();
    // 512 is half the view's width of 1024, so the ball at 1500 puts the left edge at 988.
    EXPECT_FLOAT_EQ(view.x, 1500 - 512) << "centred as soon as the room is built";
    Entity& ball = *room.first("obj_ball");
    // Taken in the order of the room file: index 0 is the square with keep_on_screen, index 1 the
    // ordinary one.
    Entity& onScreen = *room.every("obj_square")[0];
    Entity& placed = *room.every("obj_square")[1];
    // The file's x of 100 counts from the view's edge, so the square stands at 988 + 100 = 1088 in
    // the room.
    EXPECT_FLOAT_EQ(onScreen.x - view.x, 100);

    const struct {
        float ballX;
        // The ball's x less 512, held between 0 and 3000 - 1024 = 1976: 2000 gives 1488, 2900
        // would give 2388 and stops at 1976, 300 would give -212 and stops at 0, and 700 gives
        // 188.
        float viewX;
    } table[] = {{2000, 1488}, {2900, 3000 - 1024}, {300, 0}, {700, 188}};
    for (const auto& row : table) {
        ball.moveTo(row.ballX, 300);
        t.run(1);
        EXPECT_FLOAT_EQ(view.x, row.viewX) << "ball at " << row.ballX;
        EXPECT_FLOAT_EQ(view.y, 0) << "a room as high as the view never scrolls";
        EXPECT_FLOAT_EQ(onScreen.x - view.x, 100) << "kept on screen";
        EXPECT_FLOAT_EQ(placed.x, 200) << "everything else stays in the room";
    }
    // The last row left the view at 188, which is the value it must keep.
    ball.destroy();
    t.run(2);
    EXPECT_FLOAT_EQ(view.x, 188) << "with nothing to follow the view stays";
}

// Script positions are room pixels, whatever the view.
TEST_F(WideRoom, ScriptedPressesLandAtTheirRoomPosition) {
    // Declared before the game, because the hook refers to it for as long as the game lives.
    std::vector<std::string> pressed;
    TestGame t(
        [&](Entity& e, const std::string& what) {
            // Presses on an entity only; the global handler reports "gpress" and is not counted.
            if (what == "press") pressed.push_back(e.typeName());
        },
        dir_);
    t.game().gotoRoom(1);
    t.run(1);
    runtime::InputEvent press;
    press.kind = runtime::InputEvent::Kind::Press;
    press.x = 200;  // the square placed at (200, 100), now far left of the view
    press.y = 100;
    press.hasPosition = true;
    press.inRoomPixels = true;
    t.run(1, {press});
    EXPECT_EQ(pressed, std::vector<std::string>{"obj_square"});
    // The pointer keeps the script's position, with no view added.
    EXPECT_FLOAT_EQ(t.game().pointer().x, 200);
    press.inRoomPixels = false;  // from the window: on the field, the view added
    press.x = 100;
    t.run(1, {press});
    // The view is at 988, so field x 100 becomes room x 1088, where the square kept on screen
    // stands.
    EXPECT_FLOAT_EQ(t.game().pointer().x, t.game().room().view().x + 100);
    EXPECT_EQ(pressed.size(), 2u) << "the square kept on screen at field x 100";
}

TEST_F(WideRoom, AFollowTypeThatIsNoTypeStopsTheGameNamingTheRoomsFile) {
    // Must come before the game is built, since the follow type is checked at start.
    writeRoom("obj_nowhere");
    try {
        TestGame t({}, dir_);
        FAIL() << "the game started";
    } catch (const content::ContentError& e) {
        // The message has to lead to the mistake: the file, the property and the bad name.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("room_b.tmj"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("view_follow"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("obj_nowhere"));
    }
}

}  // namespace
}  // namespace regolith::testing
