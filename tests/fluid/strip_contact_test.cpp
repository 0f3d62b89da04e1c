// Particles made touching the thin walls the path builders lay: polygon strips 4 px thick and chains,
// alone or laid both ways. However a particle touches a wall, it stays on its own side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fluid/fluid_scene.h"

namespace regolith::fluid {
namespace {

using testing::FluidScene;

enum class Wall { Strip, Chain, ChainBothWays };

const char* nameOf(Wall wall) {
    switch (wall) {
        case Wall::Strip:
            return "strip";
        case Wall::Chain:
            return "chain";
        case Wall::ChainBothWays:
            return "chain laid both ways";
    }
    return "";
}

// A wall 400 px long through (500, 400), leaning by `lean` degrees from the vertical; `across` is its
// normal. A strip is 4 px thick, centred on the line.
void addWall(FluidScene& scene, Wall wall, float lean, b2Vec2 along) {
    const b2Vec2 centre(500.0f, 400.0f);
    const b2Vec2 top = centre - 200.0f * along, bottom = centre + 200.0f * along;
    switch (wall) {
        case Wall::Strip:
            scene.addWall(centre.x, centre.y, 2.0f, 200.0f, -lean);
            break;
        case Wall::Chain:
            scene.addChain({top, bottom});
            break;
        case Wall::ChainBothWays:
            scene.addChain({top, bottom});
            scene.addChain({bottom, top});
            break;
    }
}

FieldSettings lava() {
    FieldSettings field;
    field.radius = 8.0f;
    field.gravityScale = 0.5f;
    field.density = 10.0f;
    field.damping = 1.0f;
    return field;
}

// A row of particles made along the wall at a distance from its line, in weightlessness so that only
// the wall and each other move them: the ones made exactly on a strip's face once took a rounding
// error for their way out, went into the strip with a whole clearance and left it by the far face.
TEST(StripContact, ParticlesMadeTouchingAThinWallStayOnTheirSide) {
    for (const Wall wall : {Wall::Strip, Wall::Chain, Wall::ChainBothWays}) {
        for (const float lean : {0.0f, 20.0f, 60.0f}) {
            const float a = physics::toRadians(lean);
            const b2Vec2 along(std::sin(a), std::cos(a)), across(std::cos(a), -std::sin(a));
            for (const float side : {-1.0f, 1.0f}) {
                // From a hair off the line to past the reach of its clearance; 2 is a strip's face.
                for (const float distance : {0.01f, 1.0f, 1.99f, 2.0f, 2.01f, 3.0f, 6.0f, 9.0f}) {
                    FluidScene scene(lava());
                    scene.world.SetGravity(b2Vec2(0.0f, 0.0f));
                    addWall(scene, wall, lean, along);
                    std::vector<int> ids;
                    for (int k = -5; k <= 5; ++k) {
                        const b2Vec2 p =
                            b2Vec2(500.0f, 400.0f) + (10.0f * static_cast<float>(k)) * along + (side * distance) * across;
                        ids.push_back(scene.fluid.createParticle(testing::at(p.x, p.y)));
                    }
                    scene.run(120);
                    for (const ParticleState& p : scene.states(ids)) {
                        const float now = b2Dot(b2Vec2(p.x, p.y) - b2Vec2(500.0f, 400.0f), across);
                        ASSERT_GT(side * now, 0.0f) << nameOf(wall) << " leaning " << lean << "°, made at "
                                                    << side * distance << " px, now at " << now;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace regolith::fluid
