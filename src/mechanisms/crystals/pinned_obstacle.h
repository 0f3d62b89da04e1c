#pragma once
// Obstacles held in place by a weld pair: two pin joints to one hidden obj_pin1 at the obstacle's
// own position, at two points either side of it. They stand until something destroys them.
#include <optional>
#include <string_view>

#include "core/handle_vars.h"
#include "engine/content/room_map.h"
#include "engine/physics/units.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kRockLeafType{"obj_rock_leaf"};
inline const runtime::TypeRef kWallSpecialType{"obj_wall_special"};
inline const runtime::TypeRef kUnvWallType{"obj_unv_wall"};
inline const runtime::TypeRef kSmallUnvWallType{"obj_small_unv_wall"};

struct PinnedKind {
    physics::Vec2 anchorShift;  // the joints stand at the position plus and minus this
    bool pinShown;
    // The map property that picks the picture, or null for a type with one picture.
    const char* frameProperty;
    int frames;  // pictures the sprite holds
};

extern const PinnedKind kIceWall;
extern const PinnedKind kRockLeaf;
extern const PinnedKind kWallSpecial;
extern const PinnedKind kUnvWall;
extern const PinnedKind kSmallUnvWall;

class PinnedObstacle : public runtime::Entity {
  public:
    explicit PinnedObstacle(const PinnedKind& kind) : kind_(kind) {}

    runtime::EntityId i1 = 0;  // the pin
    core::JointVar j1, j2;

    void onCreate() override;

  private:
    const PinnedKind& kind_;
};

// A type whose picture a room chooses by a map property: that frame, or 0 when absent. The
// asteroid and the rock tree take no pin; they only choose their picture.
struct PictureChoice {
    const char* property;
    int frames;
};
inline constexpr PictureChoice kAsteroidPicture{"asteroid_frame", 4};
inline constexpr PictureChoice kRockTreePicture{"rock_tree_frame", 2};
int chosenFrame(const content::RoomMap& map, const PictureChoice& choice);

class PictureObstacle : public runtime::Entity {
  public:
    explicit PictureObstacle(const PictureChoice& choice) : choice_(choice) {}
    void onCreate() override;

  private:
    const PictureChoice& choice_;
};

inline const runtime::TypeRef kRockTreeType{"obj_rock_tree"};

}  // namespace regolith::mechanisms
