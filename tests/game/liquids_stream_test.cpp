// The swinging streams: the water stream and the particle gas release 601 particles, one every
// second frame, their launch direction flipping every 100 frames, and draw each particle white
// on a frame on which its motion changes sharply.
#include <gtest/gtest.h>

#include "engine/runtime/room.h"
#include "game/support/scene.h"
#include "liquids/lab_colours.h"
#include "liquids/stream/swinging_stream.h"

namespace regolith::testing {
namespace {

using liquids::SwingingStream;

struct StreamCase {
    const char* room;
    const char* controller;
    float speed;      // |vx| at launch
    float downSpeed;  // vy at launch
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.controller;
}

class Streams : public ::testing::TestWithParam<StreamCase> {
  protected:
    Streams() : s_(GetParam().room) {}
    SwingingStream& stream() { return *s_.room().first<SwingingStream>(GetParam().controller); }
    Scene s_;
};

TEST_P(Streams, ReleaseSixHundredAndOneParticlesOnOddFrames) {
    for (long frame : {1L, 2L, 3L, 101L, 1199L, 1201L}) {
        s_.run(frame - s_.room().frame());
        EXPECT_EQ(stream().iCnt, (frame + 1) / 2) << "frame " << frame;
    }
    s_.run(100);
    EXPECT_EQ(stream().iCnt, 601);
    EXPECT_EQ(s_.room().particles().count(), 601);
    EXPECT_EQ(stream().pid.size(), 601u);
}

// The particle of frame 1 leaves before the first flip; the flips then come every 100 frames,
// each after that frame's particle.
TEST_P(Streams, TheLaunchDirectionFlipsEveryHundredFrames) {
    const StreamCase c = GetParam();
    std::vector<fluid::ParticleState> launched;  // each particle in its first frame
    for (int frame = 1; frame <= 305; ++frame) {
        s_.run(1);
        if (frame % 2 == 1) launched.push_back(s_.room().particles().particle(stream().pid.back()));
    }
    auto launchedOnFrame = [&](int frame) { return launched[static_cast<std::size_t>(frame / 2)]; };
    const struct {
        int frame;
        float sign;
    } table[] = {{1, 1}, {3, -1}, {101, -1}, {103, 1}, {201, 1}, {203, -1}, {301, -1}, {303, 1}};
    // Its first step among the particles before it may bend a particle's course, not turn it.
    for (const auto& row : table)
        EXPECT_GT(row.sign * launchedOnFrame(row.frame).vx, 0.7f * c.speed) << "frame " << row.frame;
    EXPECT_NEAR(launchedOnFrame(1).vy, c.downSpeed, 5.0f);
}

TEST_P(Streams, ANewParticleIsDrawnAsChangedSinceItStartsFromRest) {
    s_.run(1);
    ASSERT_EQ(stream().watch.size(), 1);
    EXPECT_TRUE(stream().watch.changedSharply(0, SwingingStream::kSharpChange));
    EXPECT_NEAR(stream().watch.speed_up_id_x[0], GetParam().speed, 0.1f * GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Streams,
                         ::testing::Values(StreamCase{"room_water_real", "obj_cntrl_water_real", 100, 0},
                                           StreamCase{"room_particle_gas", "obj_cntrl_gas", 500, 500}),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                             return std::string(info.param.controller + 4);
                         });

TEST(Streams, TheirReadouts) {
    Scene water("room_water_real");
    water.run(11);
    ASSERT_EQ(water.canvas().drawnTexts().size(), 1u);
    EXPECT_EQ(water.canvas().drawnTexts()[0].text, "6");
    Scene gas("room_particle_gas");
    gas.run(11);
    const auto& texts = gas.canvas().drawnTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "0") << "no particle before the controller";
    EXPECT_EQ(texts[1].text, "0");
    EXPECT_EQ(texts[2].text, "0");
    EXPECT_EQ(texts[0].color, liquids::kRed);
}

}  // namespace
}  // namespace regolith::testing
