#pragma once
// The liquids of the level rooms: water dripping into a cave, a block of lava pouring in from
// beyond the right edge, and pools of lava or water filling the hollow of path asset 0. Each
// controller sets the particle field when it is made, makes its particles (at once, or one a
// period from a spout), and draws them every frame with the water renderer.
#include <memory>
#include <vector>

#include "engine/fluid/particle_types.h"
#include "engine/runtime/entity.h"
#include "liquids/render/water_renderer.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCaveDropCntrlType{"obj_cave_drop_cntrl"};
inline const runtime::TypeRef kCaveWellCntrlType{"obj_cave_well_cntrl"};
inline const runtime::TypeRef kLava1CntrlType{"obj_lava1_cntrl"};
inline const runtime::TypeRef kLavaCntrlType{"obj_lava_cntrl"};
inline const runtime::TypeRef kLotWaterCntrlType{"obj_lot_water_cntrl"};

struct CaveLiquid {
    unsigned flags;  // of every particle, and the renderer's mask for field splats
    fluid::FieldSettings field;
    const liquids::WaterScene* scene;
    bool glowsHot;  // lava: a warm glow beneath the liquid
};

extern const CaveLiquid kCaveDropWater;  // obj_cave_drop_cntrl
extern const CaveLiquid kCaveWellWater;  // obj_cave_well_cntrl
extern const CaveLiquid kLavaBlock;      // obj_lava1_cntrl
extern const CaveLiquid kLavaBasin;      // obj_lava_cntrl
extern const CaveLiquid kWaterBasin;     // obj_lot_water_cntrl

// What every controller of this family shares: the field, the renderer and the look.
class CaveLiquidController : public runtime::Entity {
  public:
    explicit CaveLiquidController(const CaveLiquid& liquid) : liquid_(liquid) {}

    void onCreate() override;

  protected:
    // White, alpha 1, category 1: the renderer gives the colour.
    int makeParticle(float x, float y, float vx, float vy);
    void drawField();
    void drawGlow();
    const CaveLiquid& liquid() const { return liquid_; }
    liquids::WaterRenderer& renderer() { return *water_; }

  private:
    const CaveLiquid& liquid_;
    std::unique_ptr<liquids::WaterRenderer> water_;
};

}  // namespace regolith::mechanisms
