#pragma once
// The controls that turn the drawn points into a body, and the one that takes such a body away.
#include "core/controls.h"
#include "engine/physics/body_spec.h"
#include "shapes/strips/strip_materials.h"

namespace regolith::shapes {

// obj_start (light strips) and obj_phy_fixture_create (heavy strips): each starts one shape per
// room visit, and only an unspoilt one with at least one point.
class StartControl : public core::PressableControl {
  public:
    explicit StartControl(const physics::Material& material) : material_(material) {}

    int one_time_only = 0;
    double deltaX = 0.0, deltaY = 0.0;  // offset of the last strip built

    void onCreate() override;

  protected:
    void onControlPress() override;

  private:
    physics::Material material_;
};

inline const runtime::TypeRef kLightStartType{"obj_start"};
inline const runtime::TypeRef kHeavyStartType{"obj_phy_fixture_create"};
inline const runtime::TypeRef kFixtureDestroyType{"obj_phy_fixture_destroy"};

// obj_phy_fixture_destroy: removes the shape that obj_phy_fixture_create started, with its pins
// and lines. The room stays without a shape until it is restarted.
class FixtureDestroyControl : public core::PressableControl {
  protected:
    void onControlPress() override;
};

}  // namespace regolith::shapes
