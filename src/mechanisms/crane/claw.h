#pragma once
// The crane's claws. One frame after it is made each claw gives itself its outline as strip
// fixtures: a spoke from its origin to the outline, then the closed outline of its jaw.
#include <cstdint>
#include <span>

#include "core/point_list.h"
#include "engine/physics/units.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCapturerType{"obj_capturer"};
inline const runtime::TypeRef kCapturer1Type{"obj_capturer1"};

// The crane's parts never meet each other: the claws' jaws cross like a pair of tongs.
inline constexpr std::int16_t kCraneCollisionGroup = -4;

struct ClawShape {
    std::span<const physics::Vec2> outline;  // from the claw's origin, point 0 first
    double minus_x, minus_y;                 // where the outline's drawn coordinates begin
    bool left;                               // the controller keeps it in i4, else in i5
};

extern const ClawShape kLeftClaw;   // obj_capturer
extern const ClawShape kRightClaw;  // obj_capturer1

class Claw : public runtime::Entity {
  public:
    explicit Claw(const ClawShape& shape) : shape_(shape) {}

    core::PointList points;  // point_x, point_y
    double minus_x = 0, minus_y = 0;
    double pair_angle = 0;

    void onCreate() override;
    void onTimer(int timer) override;

  private:
    physics::Vec2 ownPosition() const;

    const ClawShape& shape_;
};

}  // namespace regolith::mechanisms
