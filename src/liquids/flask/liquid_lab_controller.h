#pragma once
// The liquid lab: an emitter drops 151 particles into the flask, one every third frame; the
// controller draws them, follows the top of the water, and counts the particles that have reached
// the collection area to the lower right, each once. Once 150 have poured, a level line marks the
// top of the water. When the flask stands on the lift, the lift raises it and tips it out.
#include <memory>
#include <vector>

#include "engine/runtime/entity.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kLiquidLabControllerType{"obj_liquid_lab_cntrl"};

// Whether a room point lies in the collection area; its edges are not in it.
bool inCollectionArea(float x, float y);

class LiquidLabController : public runtime::Entity {
  public:
    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    int max_water_drops = 150;
    int iCnt = 0;
    std::vector<int> pid;       // emitted particles, in emission order
    std::vector<int> color_id;  // per emitted particle: 1 once counted in the collection area
    float py_min = 1000;        // top of the water
    int cnt = 0;                // particles that have reached the collection area
    int cnt_density = 0;
    int base_part_count = 0;  // live particles when the scene was made

  private:
    void drawWaterTopAndCount();
    void drawReadouts();

    std::unique_ptr<WaterRenderer> water_;
};

}  // namespace regolith::liquids
