#pragma once
// The starry sky behind a level. Where ground or ceiling rock drawn after it covers the field for
// certain, the sky is left out: on a software renderer every full-field picture costs a good part
// of the frame, and the rock would paint over it anyway.
#include <vector>

#include "engine/render/geometry.h"
#include "engine/runtime/entity.h"

namespace regolith::level {

inline const runtime::TypeRef kLevelBackType{"obj_level_back"};

class LevelBackdrop : public runtime::Entity {
  public:
    void onDraw() override;
};

// `area` less the `holes`, as rectangles that do not overlap, each as its four corners.
std::vector<std::vector<Vec2>> areaOutside(const render::Rect& area, const std::vector<render::Rect>& holes);

}  // namespace regolith::level
