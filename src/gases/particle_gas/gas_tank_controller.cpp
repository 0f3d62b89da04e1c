/*
 * Sets up the gas tank scene and draws its particles. One pass over the emitted particles both
 * counts and draws them, so the counts are current when they are printed at the end.
 */
#include "gases/particle_gas/gas_tank_controller.h"

#include "gases/particle_gas/particle_gas.h"

namespace regolith::gases {

namespace {

constexpr render::Rgb kFollowedRed{255, 0, 0};

core::TankSceneSetup gasTank() {
    core::TankSceneSetup setup{};
    setup.lowerWall = core::TankLowerWall::Gas;
    setup.field = particleGasField();
    setup.particle = gasParticle(770.0f, 380.0f, 1000.0f, 0.0f);
    // At this rate 201 particles take about 400 frames, well before the gate frame.
    setup.emitEvery = 2;
    setup.maxWaterDrops = 200;
    setup.gateFrame = 700;
    setup.sampleEvery = 50;
    return setup;
}

}  // namespace

GasTankController::GasTankController() : TankCountScene(gasTank()) {}

void GasTankController::onDraw() {
    const GasPen pen(game());
    forEachEmitted([&](std::size_t index, float x, float y) {
        count(index, x, y);
        pen.at(x, y);
    });
    // The first particle may not exist yet or may be gone, so both are checked. Drawing it after
    // the loop puts the red on top.
    if (!pid.empty() && room().particles().exists(pid.front())) {
        const fluid::ParticleState first = room().particles().particle(pid.front());
        pen.at(first.x, first.y, kFollowedRed);
    }
    drawCountsAndGate();
}

}  // namespace regolith::gases
