// Every room of the room order loads, builds and runs without a fault, and draws something a
// player can read or see.
#include <gtest/gtest.h>

#include "game/support/room_order.h"
#include "game/support/scene.h"

namespace regolith::testing {
namespace {

// Visible entities with a sprite whose origin lies in the room's view.
int spritesInView(Scene& s) {
    const content::View& view = s.room().view();
    int n = 0;
    for (const runtime::Entity* e : s.room().entities())
        if (e->alive() && e->visible && e->sprite() != nullptr && e->x >= view.x &&
            e->x <= view.x + view.width && e->y >= view.y && e->y <= view.y + view.height)
            ++n;
    return n;
}

// Scenes that show their experiment without a single readout: the heat in a solid on joints is
// read from the molecules' frames and lines alone.
bool showsNoText(const std::string& room) {
    return room == "room_hard_no_particles" || room == "room_hard_hard_no_particles";
}

class EveryRoom : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryRoom, BuildsAndRunsTwoSecondsHeadless) {
    Scene s(GetParam());
    s.run(120);
    EXPECT_FALSE(s.game().ended());
    EXPECT_GT(s.room().entities().size(), 0u);
    EXPECT_TRUE(s.game().messages().shown().empty()) << s.game().messages().shown().front();
    // What a player reads and sees in the last frame: a text, and art in the view.
    EXPECT_EQ(s.drawnText().empty(), showsNoText(GetParam())) << "texts drawn:\n" << s.drawnText();
    EXPECT_GT(spritesInView(s), 0) << "no sprite in view";
}

INSTANTIATE_TEST_SUITE_P(Order, EveryRoom, ::testing::ValuesIn(roomOrder()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(RoomOrder, LevelRoomsStandAtTheirNumbers) {
    const std::vector<std::string> order = roomOrder();
    ASSERT_GE(order.size(), 23u);
    EXPECT_EQ(order[0], "room_title");
    for (int i = 1; i <= 21; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "room_space_robot_%02d", i);
        EXPECT_EQ(order[static_cast<std::size_t>(i)], name);
    }
}

}  // namespace
}  // namespace regolith::testing
