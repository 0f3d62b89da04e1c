#pragma once
// The liquid box: a floor plank that puts up its two side walls and locks them to itself. A press on
// a wall of the first box swaps it for a wall with a hole, once per wall.
#include <string_view>

#include "core/handle_vars.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"
#include "liquids/liquid_types.h"

namespace regolith::liquids {

inline const runtime::TypeRef kLiquidBoxBaseType{"obj_liquid_box_base"};
inline const runtime::TypeRef kSmallLiquidBoxBaseType{"obj_liquid_small_box_base"};
inline const runtime::TypeRef kLiquidWallType{"obj_liquid_wall_const"};
inline const runtime::TypeRef kLiquidBoxPartsType{"obj_liquid_box_parts"};
inline const runtime::TypeRef kHoleControllerType{"obj_hole_cntrl"};

// How a box variant builds its walls from the plank's sprite size.
struct BoxLayout {
    const runtime::TypeRef& wallType;
    float inset = 10.0f;              // how far each wall overlaps the plank's end
    bool wallsAsLongAsPlank = false;  // else as long as the big wall sprite
};

inline const BoxLayout kLiquidBox{kLiquidBoxPartsType, 10.0f, false};
inline const BoxLayout kSmallLiquidBox{kSmallLiquidBoxPartsType, 5.0f, true};

// obj_liquid_box_base, obj_liquid_small_box_base
class LiquidBoxBase : public runtime::Entity {
  public:
    explicit LiquidBoxBase(const BoxLayout& layout) : layout_(layout) {}
    void onCreate() override;

    runtime::EntityId i1 = 0, i2 = 0;  // left and right wall
    core::JointVar jpr1, jpr2;

  private:
    const BoxLayout& layout_;
};

// obj_liquid_wall_const, and obj_liquid_box_parts which derives from it
class LiquidWall : public runtime::Entity {
  public:
    void onPress() override;

  private:
    void swapFor(const runtime::TypeRef& holeWallType, runtime::Entity& partner);
};

// obj_hole_cntrl: puts the two hole walls up at fixed places, locked to each other.
class HoleController : public runtime::Entity {
  public:
    void onCreate() override;
};

}  // namespace regolith::liquids
