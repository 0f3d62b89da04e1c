#pragma once
// The lab lifts. A motorised slide raises a platform, with a holder welded onto it, 400 pixels
// straight up; at the end of the lift the slide lets go, the platform turns on a motorised hinge at
// where it stands, and tips the holder. obj_lift_cntrl raises the liquid lab's flask at one speed and
// tips it one way; obj_lift_cntrl_aqua raises the bowl along a speed profile by height, notices the
// top, and rocks the bowl one way and later back the other.
#include <optional>

#include "core/handle_vars.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

inline const runtime::TypeRef kFlaskLiftType{"obj_lift_cntrl"};
inline const runtime::TypeRef kBowlLiftType{"obj_lift_cntrl_aqua"};

// How far the slide raises the platform, pixels.
inline constexpr float kLiftTravel = 400.0f;

// The values that tell the two lifts apart.
struct LiftSetup {
    physics::Vec2 start;             // hidden pin and platform
    const runtime::TypeRef& holder;  // the carried holder: the first of its type
    int startAfter;                  // frames from create to the lift start
    float liftSpeed;                 // slide motor speed at the lift start, m/s
    float lowerAngle, upperAngle;    // hinge limits, degrees
    int tipAfter;                    // frames from the hinge to the first tip
};

extern const LiftSetup kFlaskLift;  // obj_lift_cntrl
extern const LiftSetup kBowlLift;   // obj_lift_cntrl_aqua

// The bowl lift's slide speed for a platform y, by bands 58 pixels high counted up from the start
// height; nothing below the first band, where the speed stays as the lift start set it.
std::optional<float> bowlLiftSpeedAt(float platformY);

class LiftController : public runtime::Entity {
  public:
    explicit LiftController(const LiftSetup& setup) : setup_(setup) {}
    void onCreate() override;
    void onTimer(int timer) override;

    // The physics y of this lift's platform; the start height while it has none.
    float platformY() const;

    float motor_speed = 0.0f;                 // of the slide, m/s
    float rotate_speed = 0.0f;                // of the hinge, rad/s
    runtime::EntityId i1 = 0;                 // hidden pin (obj_pin1)
    runtime::EntityId i2 = 0;                 // platform (obj_motor_platform)
    runtime::EntityId i3 = 0;                 // hinge pin (obj_pin2), made when the lift ends
    core::JointVarOfCrystalsAndLift jprism1;  // the slide
    core::JointVarOfCrystalsAndLift j1, j2;   // the weld pair
    core::JointVarOfCrystalsAndLift jrev1;    // the hinge

  protected:
    static constexpr int kLiftStartTimer = 0;
    static constexpr int kLiftEndTimer = 1;
    static constexpr int kTipTimer = 2;
    static constexpr int kTipBackTimer = 3;

    virtual void liftStarted() = 0;
    virtual void tipStarted() {}
    void setSlideSpeed(float speed);
    void setHingeSpeed(float speed);

  private:
    void weldHolder(runtime::Entity& platform);
    void endLift();

    const LiftSetup& setup_;
};

// obj_lift_cntrl: the lift ends 300 frames after it starts, wherever the platform is then.
class FlaskLiftController final : public LiftController {
  public:
    FlaskLiftController() : LiftController(kFlaskLift) {}

  private:
    void liftStarted() override;
};

// obj_lift_cntrl_aqua: follows the height profile every frame and ends the lift one frame after
// it first finds the platform at the top.
class BowlLiftController final : public LiftController {
  public:
    BowlLiftController() : LiftController(kBowlLift) {}
    void onStep() override;
    void onTimer(int timer) override;

    int start_up = 0;             // 1 once the lift has started
    int one_time_only_start = 0;  // 1 once the top has been reached

  private:
    void liftStarted() override;
    void tipStarted() override;
};

}  // namespace regolith::liquids
