#pragma once
// obj_bullet and obj_shell: shots that fly freely until they reach the water band near the bottom
// of the room; inside it they stop, frozen, and sink three pixels a frame to the band's bottom,
// where they stay.
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kBulletType{"obj_bullet"};
inline const runtime::TypeRef kShellType{"obj_shell"};

// The shot sinks while top < y < bottom.
struct WaterBand {
    float top, bottom;
};
inline constexpr WaterBand kBulletBand{600.0f, 720.0f};
inline constexpr WaterBand kShellBand{610.0f, 740.0f};

class SinkingShot : public runtime::Entity {
  public:
    static constexpr float kSinkPerFrame = 3.0f;

    explicit SinkingShot(WaterBand band) : band_(band) {}
    void onStep() override;

  private:
    WaterBand band_;
};

}  // namespace regolith::mechanisms
