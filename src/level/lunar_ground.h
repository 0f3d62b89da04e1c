#pragma once
// A slab of lunar ground: its top edge runs from the entity's origin half its length to either
// side, turned with the entity, and the slab reaches far below the field. Rooms give each slab
// its length, so that flats and ramps meet edge to edge.
#include "engine/runtime/entity.h"

namespace regolith::level {

inline const runtime::TypeRef kLunarGroundType{"obj_lunar_ground"};
// The lab benches stand on the same slab.
inline const runtime::TypeRef kBenchFloorType{"obj_bench_floor"};

class LunarGround : public runtime::Entity {
  public:
    void onCreate() override;
};

}  // namespace regolith::level
