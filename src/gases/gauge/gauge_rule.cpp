/*
 * Turns the swing of the first gauge stick into a leftward push and applies it to each stick that
 * has a body. The caller owns force1, so growth carries over from one frame to the next.
 */
#include "gases/gauge/gauge_rule.h"

#include "gases/gauge/hanging_body.h"

namespace regolith::gases {

double gaugePush(double angle, double& force1) {
    if (angle > kGaugeDeadBand && angle < kGaugeGrowthAngle) return force1;
    if (angle > kGaugeGrowthAngle) {
        // At 2.0 degrees a force1 of 10.0 becomes 10.5, and that larger value is already this
        // frame's push.
        force1 += kGaugeForceGrowth;
        return force1;
    }
    return 0.0;
}

void applyGaugeRule(runtime::Room& room, double& force1, double& pressure1) {
    auto* first = room.first<GaugeStick>(kGaugeStickType);
    if (first == nullptr) return;
    pressure1 = first->swingAngle();
    const double push = gaugePush(pressure1, force1);
    if (push == 0.0) return;
    for (runtime::Entity* stick : room.every(kGaugeStickType))
        if (stick->hasBody())
            stick->world().applyForce(stick->body(), {static_cast<float>(-push), 0.0f}, {stick->x, stick->y});
}

}  // namespace regolith::gases
