// The dump's particle list, as the browser test and the water scenes' checks read it: every live
// particle once, in creation order, with the state the fluid reports for it.
#include <gtest/gtest.h>

#include "engine/app/dump.h"
#include "engine/fluid/particle_system.h"
#include "game/support/scene.h"

namespace regolith::testing {
namespace {

TEST(ParticleDump, ListsEveryLiveParticleInCreationOrder) {
    Scene s("room_connect_vessels");
    s.run(120);
    const nlohmann::json dump = app::makeDump(s.game(), {.timing = false, .particles = true});
    const nlohmann::json& list = dump.at("particle_list");
    ASSERT_GT(dump["particles"].get<int>(), 0);
    ASSERT_EQ(list.size(), dump["particles"].get<std::size_t>());
    const fluid::ParticleSystem& particles = s.room().particles();
    int lastId = -1;
    for (const nlohmann::json& p : list) {
        const int id = p["id"];
        EXPECT_GT(id, lastId);
        lastId = id;
        const fluid::ParticleState state = particles.particle(id);
        EXPECT_FLOAT_EQ(p["x"].get<float>(), state.x);
        EXPECT_FLOAT_EQ(p["vy"].get<float>(), state.vy);
        EXPECT_EQ(p["flags"].get<unsigned>(), particles.flags(id));
    }
}

TEST(ParticleDump, OnlyWhenAskedFor) {
    Scene s("room_connect_vessels");
    s.run(2);
    EXPECT_FALSE(app::makeDump(s.game(), {}).contains("particle_list"));
}

}  // namespace
}  // namespace regolith::testing
