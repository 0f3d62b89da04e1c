#pragma once
// obj_level_hint: one short line that tells a new player what to try in an early level. The line
// is the placed property `text`, drawn centred on the hint's position in the level's orange, so
// that the room places it outside its drawing band.
#include <cstddef>
#include <string>

#include "engine/content/room_map.h"
#include "engine/runtime/entity.h"

namespace regolith::level {

inline const runtime::TypeRef kLevelHintType{"obj_level_hint"};

// Long enough for one line across the field in the default font, and no more.
inline constexpr std::size_t kLevelHintMaxLength = 110;

class LevelHint : public runtime::Entity {
  public:
    void onCreate() override;
    void onDraw() override;

  private:
    std::string text_;
};

// Stops the load when a hint of the room has no text, more than one line or a line too long.
void checkLevelHints(const content::RoomMap& map);

}  // namespace regolith::level
