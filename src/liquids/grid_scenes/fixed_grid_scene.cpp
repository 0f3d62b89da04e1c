/*
 * Fills one block of particles when a scene is created and redraws it every frame. Creation runs
 * the prepare hook, makes the renderer, sets the field, places the block and only then takes the
 * particle count. The setups defined here supply size, origin and flags, while FixtureController
 * uses the hook to give its triangle holders their outline.
 */
#include "liquids/grid_scenes/fixed_grid_scene.h"

#include "core/globals.h"
#include "core/outline.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/readouts.h"
#include "mechanisms/props/triangle_holder.h"

namespace regolith::liquids {

namespace {

constexpr float kBoxGridDy = -100.0f;  // see boxGridOrigin
constexpr physics::Vec2 kBenchGridOrigin{288.0f, 314.0f};

fluid::FieldSettings fieldFor(const GridSetup& setup) {
    return {
        .radius = 8.0f, .maxCount = setup.maxCount, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f};
}

// In the triangle holder's own coordinates; closed, so the edge back to the first point holds too.
const core::Outline& triangleOutline() {
    static const core::Outline triangle{{{75, 0}, {50, 43}, {1, 44}}, true};
    return triangle;
}

constexpr physics::Material kTriangleMaterial{
    .density = 500.0f, .friction = 0.5f, .restitution = 0.1f, .linearDamping = 0.1f, .angularDamping = 0.1f};

}  // namespace

// A scene keeps a reference to its setup, not a copy, so these objects must outlive it. This one
// asks for 30 * 40 = 1200 particles, far below the default maxCount.
const GridSetup kSurfaceX2Grid{30, 40, std::nullopt, fluid::kColorMixing};
const GridSetup kFixtureGrid{35, 40, kBenchGridOrigin, fluid::kViscous | fluid::kColorMixing};
const GridSetup kOilGrid{35, 40, kBenchGridOrigin, fluid::kViscous | fluid::kColorMixing};
const GridSetup kSurfaceX2PoolGrid{35, 40, kBenchGridOrigin, fluid::kColorMixing};
const GridSetup kSurfaceMaxGrid{50, 80, physics::Vec2{100.0f, 50.0f}, fluid::kColorMixing};

void FixedGridScene::onCreate() {
    prepare();
    renderer_ = makeWaterRenderer(*this, water_);
    // The same flags go to the particles and to drawField, so the mask matches what was filled.
    flags = setup_.flags;
    room().particles().setField(fieldFor(setup_));
    const std::optional<physics::Vec2> origin =
        setup_.origin ? setup_.origin : boxGridOrigin(room(), kBoxGridDy);
    if (origin) {
        x2 = origin->x;
        y2 = origin->y;
        fluid::ParticleDef particle;
        particle.flags = flags;
        particle.category = 1;
        pid.fill(room().particles(), *origin, particle);
    }
    base_part_count = room().particles().count();
}

void FixedGridScene::onDraw() {
    drawWater();
    drawReadouts();
}

void FixedGridScene::drawWater() {
    renderer_->drawField(room().particles(), flags);
}

void FixedGridScene::drawReadouts() {
    drawParticleCounts(game(), base_part_count, cnt, cnt_density);
}

FixtureController::FixtureController() : FixedGridScene(kFixtureGrid, kFixtureWater) {}

void FixtureController::prepare() {
    // A reference, so the assignment below writes the global itself; the loop then hands the same
    // id to the holders found in the room at this moment.
    core::FixtureVar& bound = core::globals(game()).fixture_bind;
    bound = core::bindOutlineToType(room(), mechanisms::kTriangleHolderType, triangleOutline(),
                                    kTriangleMaterial);
    for (auto* holder : room().every<mechanisms::TriangleHolder>(mechanisms::kTriangleHolderType))
        holder->triangle = bound;
}

}  // namespace regolith::liquids
