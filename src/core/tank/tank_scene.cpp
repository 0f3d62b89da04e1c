/*
 * Drives a tank scene by three timers: creation sets them all and builds the tank, and each timer
 * event then emits a particle, opens the gate or takes a sample. Emission and sampling set their
 * own timers again; the gate's is not set again here.
 */
#include "core/tank/tank_scene.h"

#include "core/globals.h"

namespace regolith::core {

TankScene::TankScene(const TankSceneSetup& setup) : max_water_drops(setup.maxWaterDrops), setup_(setup) {}

void TankScene::onCreate() {
    setTimer(kGateTimer, setup_.gateFrame);
    setTimer(kSampleTimer, 1);
    buildTankOutlines(room(), globals(game()), setup_.lowerWall);
    room().particles().setField(setup_.field);
    setTimer(kEmitTimer, 1);
}

void TankScene::onTimer(int timer) {
    if (timer == kEmitTimer) {
        emit();
    } else if (timer == kGateTimer) {
        openGate();
    } else if (timer == kSampleTimer) {
        sample();
        setTimer(kSampleTimer, setup_.sampleEvery);
    }
}

// Keeps going while no more than max_water_drops are out, so one more than that comes out.
void TankScene::emit() {
    pid.push_back(room().particles().createParticle(setup_.particle));
    ++iCnt;
    // Tested after counting: with a limit of 100, the 100th particle still sets the timer, and the
    // 101st does not.
    if (iCnt <= max_water_drops) setTimer(kEmitTimer, setup_.emitEvery);
}

void TankScene::openGate() {
    openTankGate(room(), globals(game()));
    jar_closed = 0;
}

}  // namespace regolith::core
