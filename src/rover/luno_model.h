#pragma once
// The lunar rover: a hull that builds its wheel cover, four sprung, motorised wheels and a solar
// panel when it is made, and joins them to itself.
#include <array>
#include <optional>

#include "core/handle_vars.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/room.h"

namespace regolith::rover {

inline const runtime::TypeRef kRoverType{"obj_luno_model"};

// A wheel comes off only when its joint pulls the hull down harder than this: the wheel hangs
// from the hull, or something tears it away.
inline constexpr double kWheelBreakForce = 10.0;
bool wheelBreaks(double reactionForceY);
// Whether the room's rovers lose wheels that way: its map property wheels_break, which every level
// room holds; elsewhere wheels hold.
inline constexpr std::string_view kWheelsBreakProperty = "wheels_break";
bool wheelsBreakIn(const content::RoomMap& map);
// A room whose rover drives on damaged wheels gives them their own density, its map property
// rover_wheel_density; elsewhere the wheels keep the density of their type.
inline constexpr std::string_view kWheelDensityProperty = "rover_wheel_density";
inline constexpr double kLightestWheelDensity = 0.05;
inline constexpr double kHeaviestWheelDensity = 10.0;
std::optional<float> wheelDensityIn(const content::RoomMap& map);

class LunoModel : public runtime::Entity {
  public:
    runtime::EntityId icov = 0;
    core::JointVar jc1, jc2;
    float w1_x_shift = 0, w1_y_shift = 0, w2_x_shift = 0, w2_y_shift = 0;
    float w3_x_shift = 0, w3_y_shift = 0, w4_x_shift = 0, w4_y_shift = 0;
    float wheel_speed = 0;
    runtime::EntityId i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    core::JointVar j1, j2, j3, j4;  // -5 when the wheel has come off
    runtime::EntityId i5 = 0;
    core::JointVar jsun;
    // The vertical pull of each wheel joint on the hull, newtons, y down; read only where wheels
    // can break.
    std::optional<double> reactionForceY1, reactionForceY2, reactionForceY3, reactionForceY4;

    void onCreate() override;
    void onStep() override;

    std::array<core::JointVar*, 4> wheelJoints() { return {&j1, &j2, &j3, &j4}; }

  private:
    void buildCover();
    void buildWheels();
    void buildPanel();

    bool wheelsBreak_ = false;
};

// Gives every existing wheel joint of every rover in the room this motor speed.
void setWheelSpeeds(runtime::Room& room, float speed);

}  // namespace regolith::rover
