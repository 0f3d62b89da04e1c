#pragma once
// obj_gas_wall: a wall of a gas vessel, an axis-aligned static box whose size the room gives in
// the custom properties "width" and "height" (pixels, centred on the wall's position). Elastic and
// frictionless, so that a gas inside keeps its heat.
#include "engine/runtime/entity.h"

namespace regolith::gases {

inline const runtime::TypeRef kGasWallType{"obj_gas_wall"};

class GasWall : public runtime::Entity {
  public:
    void onCreate() override;
    void onDraw() override;

    float width() const { return width_; }
    float height() const { return height_; }

  private:
    float width_ = 16.0f;
    float height_ = 16.0f;
};

}  // namespace regolith::gases
