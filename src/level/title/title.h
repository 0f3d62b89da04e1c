#pragma once
// The title room: it loads the saved progress and, 100 frames later, opens that level.
#include "engine/runtime/entity.h"

namespace regolith::level {

inline const runtime::TypeRef kTitleType{"obj_title"};
inline const runtime::TypeRef kTitleCaptionType{"obj_title_caption"};

class Title : public runtime::Entity {
  public:
    void onCreate() override;
    void onTimer(int timer) override;
};

// The game's name over the title picture.
class TitleCaption : public runtime::Entity {
  public:
    void onDraw() override;
};

}  // namespace regolith::level
