#pragma once
// The rock wall at the back of a cave: a rectangle of the type's rock picture, from the entity's
// position over its placed width and height, drawn behind the terrain so that the hollows of the
// ground show cave and not sky.
#include <vector>

#include "engine/content/room_map.h"
#include "engine/render/geometry.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCaveBackType{"obj_cave_back"};
inline const runtime::TypeRef kLavaCaveBackType{"obj_lava_cave_back"};

// Checks a placed backdrop's width and height (from 1 to 2048 pixels, the room's size when absent).
void checkCaveBackdrop(const content::RoomMap& map, const content::PlacedEntity& placed);

class CaveBackdrop : public runtime::Entity {
  public:
    void onCreate() override;
    void onDraw() override;

  private:
    std::vector<std::vector<Vec2>> area_;
};

}  // namespace regolith::mechanisms
