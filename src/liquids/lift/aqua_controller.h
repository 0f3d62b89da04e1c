#pragma once
// The bowl scene's water: an emitter pours 201 particles into the bowl, one every third frame, and
// the controller draws them, the top of the water and, from the bowl lift, its slide speed and the
// platform's height. Once 200 have poured, a level line marks the top of the water.
#include <memory>
#include <vector>

#include "engine/runtime/entity.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kAquaControllerType{"obj_aqua_cntrl"};

class AquaController : public runtime::Entity {
  public:
    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    int max_water_drops = 200;
    int iCnt = 0;
    std::vector<int> pid;  // emitted particles, in emission order
    float py_min = 1000;   // top of the water

  private:
    void drawWaterAndTop();
    void drawReadouts();

    std::unique_ptr<WaterRenderer> water_;
};

}  // namespace regolith::liquids
