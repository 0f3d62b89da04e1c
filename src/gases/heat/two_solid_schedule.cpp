/*
 * Steps a scene through heat, flames out and second solid by timers.
 */
#include "gases/heat/two_solid_schedule.h"

#include "gases/heat/flames.h"

namespace regolith::gases {

void TwoSolidScene::startSchedule() {
    setTimer(kHeatTimer, kHeatFrame);
    setTimer(kFlamesTimer, kFlamesFrame);
}

void TwoSolidScene::onTimer(int timer) {
    if (timer == kHeatTimer) {
        start_hot = 1;
    } else if (timer == kFlamesTimer) {
        putOutFlames(room());
        // Started only here, so the second solid arrives at 1400 + 100 = 1500.
        setTimer(kSecondSolidTimer, kSecondSolidDelay);
    } else if (timer == kSecondSolidTimer) {
        // Set before the build, so an override already sees 1.
        hard_object = 1;
        buildSecondSolid();
    }
}

}  // namespace regolith::gases
