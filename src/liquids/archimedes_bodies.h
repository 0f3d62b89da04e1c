#pragma once
// The bodies of the Archimedes experiment. Each hangs frozen until chosen; the chosen one jumps to
// the drop point and waits there for the controller to let it fall into the water.
#include <array>
#include <optional>
#include <string_view>

#include "engine/runtime/entity.h"

namespace regolith::liquids {

// In the order of their choice flags in select_obj.
inline constexpr std::array<std::string_view, 6> kArchimedesBodies{
    "obj_metal_box", "obj_half_metal_box", "obj_ball",
    "obj_ball_half", "obj_ball_half1",     "obj_half_metal_box1",
};

// The body's choice flag, or none for a type that is not one of the six.
std::optional<std::size_t> bodyFlagIndex(std::string_view type);

// The six bodies.
class ArchimedesBody : public runtime::Entity {
  public:
    void onCreate() override { freeze(); }
    void onPress() override;

  private:
    bool takesPartInChoice() const;
    void choose(std::size_t flag);
};

// obj_Jar: hangs frozen until pressed, except in the gas room, where it is simulated from the start.
class Jar : public runtime::Entity {
  public:
    void onCreate() override;
    void onPress() override { unfreeze(); }
};

}  // namespace regolith::liquids
