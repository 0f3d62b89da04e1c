#pragma once
// The cave liquids that are made all at once when their controller is made.
#include <string_view>

#include "mechanisms/cave_liquids/cave_liquid.h"

namespace regolith::mechanisms {

// obj_lava1_cntrl: 40 rows of 50 particles at rest, wholly right of the field, that fall and flow in.
class LavaBlock : public CaveLiquidController {
  public:
    LavaBlock() : CaveLiquidController(kLavaBlock) {}
    void onCreate() override;
    void onDraw() override;
};

// A pool fills path asset 0 unless its placed property `path` names another, so that a level can
// hold a pool in a hollow of its own terrain.
inline constexpr std::string_view kBasinPathProperty = "path";
inline constexpr int kDefaultBasinPath = 0;
int basinPathOf(const runtime::Entity& basin);

// obj_lava_cntrl and obj_lot_water_cntrl: the hollow of their path asset, filled at rest.
class BasinFillController : public CaveLiquidController {
  public:
    explicit BasinFillController(const CaveLiquid& liquid) : CaveLiquidController(liquid) {}

    double x_start = 0, x_end = 0;

    void onCreate() override;
    void onDraw() override;
};

}  // namespace regolith::mechanisms
