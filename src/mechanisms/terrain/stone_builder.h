#pragma once
// obj_stone_fixture_cntrl: one frame after it is made, it places the stone ring's anchor, an
// obj_big_rock_hole, and builds the ring's fourteen strips onto it. The ring closes on itself.
#include "core/point_list.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kStoneFixtureCntrlType{"obj_stone_fixture_cntrl"};
inline const runtime::TypeRef kBigRockHoleType{"obj_big_rock_hole"};

class StoneFixtureCntrl : public runtime::Entity {
  public:
    core::PointList points;  // point_x, point_y
    double shift_x = 600, shift_y = 370, minus_y = 120, result_y = 250;
    double pair_angle = 0;
    int strips = 0;  // built onto each anchor

    void onCreate() override;
    void onTimer(int timer) override;
};

}  // namespace regolith::mechanisms
