#pragma once
// Bodies that hang from a fixed pin above them on a free revolute joint: the gas gauge's stick
// (obj_press_measure_stick, 760 px below its pivot) and the pendulum (obj_force_to_melecula, 244 px).
// The joint holds no limits and no motor, so the body swings only under gravity and blows.
#include "core/handle_vars.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"

namespace regolith::gases {

inline const runtime::TypeRef kGaugeStickType{"obj_press_measure_stick"};
inline const runtime::TypeRef kPendulumType{"obj_force_to_melecula"};

class HangingBody : public runtime::Entity {
  public:
    void onCreate() override;
    void onDraw() override;  // the rod to the pivot, then the body

    physics::Vec2 pivot() const { return pivot_; }
    const core::JointVar& joint() const { return joint_; }

  protected:
    explicit HangingBody(float drop) : drop_(drop) {}

  private:
    float drop_;
    physics::Vec2 pivot_;
    core::JointVar joint_;
};

class GaugeStick : public HangingBody {
  public:
    static constexpr float kDrop = 760.0f;
    GaugeStick() : HangingBody(kDrop) {}
    // Degrees, growing as the lower end swings to the right (counterclockwise on screen).
    double swingAngle() const { return -rotation(); }
};

class Pendulum : public HangingBody {
  public:
    static constexpr float kDrop = 244.0f;
    Pendulum() : HangingBody(kDrop) {}
};

}  // namespace regolith::gases
