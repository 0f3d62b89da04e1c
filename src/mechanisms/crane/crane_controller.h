#pragma once
// The grabber crane: a balloon carriage that hangs from a hidden pin through one prismatic joint
// at a time (horizontal or vertical), a chain base held rigidly under it by four pins, and two
// claws on motorised hinges at the chain's foot. The controller builds it all when it is made,
// makes the four direction buttons, and draws a red dashed line across the room at y = 600.
#include "core/handle_vars.h"
#include "engine/runtime/entity.h"
#include "mechanisms/crane/crane_layout.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCraneControllerType{"obj_platform_2_dir_cntrl"};
inline const runtime::TypeRef kBaloonType{"obj_baloon"};
inline const runtime::TypeRef kChainBaseType{"obj_chain_base"};

// Joint limits of the claw hinges, degrees; a positive angle turns the claw clockwise.
inline constexpr float kClawOpening = 25.0f;

class CraneController : public runtime::Entity {
  public:
    runtime::EntityId i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0;  // pin, balloon, chain base, claws
    runtime::EntityId ib_u = 0, ib_d = 0, ib_r = 0, ib_l = 0;
    core::JointVar jprism0, jprism1;  // horizontal, vertical: at most one holds a joint
    core::JointVar jrev1, jrev2, jrev3, jrev4;
    core::JointVar jrev_cap1, jrev_cap2;  // left and right claw hinges
    double x_r_lim = -512, x_l_lim = 512, y_u_lim = 0, y_d_lim = 0;
    double y_max = 600, next_x = 0, next_y = 20;

    void onCreate() override;
    void onDraw() override;

    // A direction button pressed: switch to that direction's joint if need be and drive.
    void press(CraneDirection direction);
    // A pressed direction button released: the carriage holds where it is.
    void hold();
    // The claw button: swing the claws apart (open) or back together.
    void swingClaws(bool open);

  private:
    void enterHorizontalMode();
    void enterVerticalMode(float maxForce);
    void makeButtons();
    void makeCarriage();
    void makeClaws();
    void makeHorizontalJoint(double lower, double upper);
    void makeVerticalJoint(double lower, double upper, float maxForce);
    runtime::Entity* pin() const;
    runtime::Entity* balloon() const;
};

}  // namespace regolith::mechanisms
