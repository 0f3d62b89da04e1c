#pragma once
// The gauge rule that balances the gas gauge: while the stick swings out past a dead band it is
// pushed back to the left, and while it swings out further still the push grows. The push never
// shrinks, so it ends as the smallest force that holds the gas back: the pressure reading.
#include "engine/runtime/room.h"

namespace regolith::gases {

inline constexpr double kGaugeDeadBand = 0.5;     // degrees
inline constexpr double kGaugeGrowthAngle = 1.5;  // degrees
inline constexpr double kGaugeForceGrowth = 0.5;  // newtons per frame

// The leftward push, in newtons, for a swing of `angle` degrees; 0 for none. Grows force1 first
// when the swing is beyond the growth angle. Exact band edges push nothing.
double gaugePush(double angle, double& force1);

// Reads the first gauge stick's swing into pressure1 and pushes every gauge stick at its own
// position. A room without a stick leaves both untouched.
void applyGaugeRule(runtime::Room& room, double& force1, double& pressure1);

}  // namespace regolith::gases
