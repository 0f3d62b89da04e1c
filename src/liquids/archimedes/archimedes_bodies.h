#pragma once
// The bodies of the Archimedes experiment. Each hangs frozen until chosen; the chosen one jumps to
// the drop point and waits there for the controller to let it fall into the water.
#include <array>
#include <optional>

#include "engine/content/room_map.h"
#include "engine/runtime/entity.h"

namespace regolith::liquids {

inline const runtime::TypeRef kMetalBoxType{"obj_metal_box"};
inline const runtime::TypeRef kHalfMetalBoxType{"obj_half_metal_box"};
inline const runtime::TypeRef kBallType{"obj_ball"};
inline const runtime::TypeRef kBallHalfType{"obj_ball_half"};
inline const runtime::TypeRef kBallHalf1Type{"obj_ball_half1"};
inline const runtime::TypeRef kHalfMetalBox1Type{"obj_half_metal_box1"};
inline const runtime::TypeRef kJarType{"obj_Jar"};

// In the order of their choice flags in select_obj.
inline const std::array<const runtime::TypeRef*, 6> kArchimedesBodies{
    &kMetalBoxType, &kHalfMetalBoxType, &kBallType, &kBallHalfType, &kBallHalf1Type, &kHalfMetalBox1Type,
};

// The plain ball serves most rooms as a ball that drops when pressed; in a room whose map property
// ball_is_measured is true it is one of the six bodies to choose from.
bool ballIsMeasured(const content::RoomMap& map);
// The jar hangs frozen until pressed, except in a room whose map property jar_starts_free is true.
bool jarStartsFree(const content::RoomMap& map);

// The entity's choice flag, or none for an entity that is not one of the six bodies.
std::optional<std::size_t> bodyFlagIndex(const runtime::Entity& body);

// The six bodies.
class ArchimedesBody : public runtime::Entity {
  public:
    void onCreate() override { freeze(); }
    void onPress() override;

  private:
    bool takesPartInChoice() const;
    void choose(std::size_t flag);
};

// obj_Jar: hangs frozen until pressed, or is simulated from the start where the room says so.
class Jar : public runtime::Entity {
  public:
    void onCreate() override;
    void onPress() override { unfreeze(); }
};

}  // namespace regolith::liquids
