/*
 * Configures the shared tank scene for water and draws it. The constructor hands the base the
 * values from waterTank(), onCreate() adds the renderer, and each onDraw() walks the emitted
 * particles before the counts are drawn.
 */
#include "liquids/tank/water_tank_controller.h"

namespace regolith::liquids {

namespace {

core::TankSceneSetup waterTank() {
    core::TankSceneSetup setup{};
    setup.lowerWall = core::TankLowerWall::Water;
    // maxCount has to stay above what the emitter makes: 800 here against maxWaterDrops = 600.
    setup.field = {.radius = 8.0f, .maxCount = 800, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f};
    setup.particle.x = 760.0f;
    setup.particle.y = 225.0f;
    setup.particle.vx = -0.5f;
    setup.particle.vy = 300.0f;  // pixels per second
    setup.particle.flags = fluid::kColorMixing;
    setup.particle.category = 1;
    setup.emitEvery = 1;
    setup.maxWaterDrops = 600;
    setup.gateFrame = 1000;
    setup.sampleEvery = 50;
    return setup;
}

}  // namespace

WaterTankController::WaterTankController() : TankCountScene(waterTank()) {}

void WaterTankController::onCreate() {
    TankCountScene::onCreate();
    water_ = makeWaterRenderer(*this, kTankWater);
}

// The counts are taken in the same pass over the particles as the splats.
void WaterTankController::onDraw() {
    water_->drawTracked([&](int, const SplatPen& pen) {
        forEachEmitted([&](std::size_t index, float x, float y) {
            count(index, x, y);
            pen.at(x, y);
        });
    });
    // Has to follow the pass above, which gathers this frame's counts.
    drawCountsAndGate();
}

}  // namespace regolith::liquids
