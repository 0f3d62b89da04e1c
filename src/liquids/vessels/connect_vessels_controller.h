#pragma once
// Communicating vessels: five outlines on the vessels' holder make a row of vessels joined below; an
// emitter pours water into the first, one particle a frame, and the controller follows the top of
// the water in four lanes, drawing a level line across each once the pouring is done.
#include <array>
#include <memory>
#include <vector>

#include "engine/runtime/entity.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline constexpr int kVesselLanes = 4;

// The lane of a room x, or -1 on a lane border or beyond the last lane.
int vesselLane(float x);

inline const runtime::TypeRef kConnectVesselsType{"obj_connect_vesles_cntrl"};

class ConnectVesselsController : public runtime::Entity {
  public:
    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

    int max_water_drops = 800;
    int iCnt = 0;
    std::vector<int> pid;  // emitted particles, in emission order
    std::array<float, kVesselLanes> py_min{1000, 1000, 1000, 1000};

  private:
    void buildOutlines();
    void drawWaterAndLaneTops();
    void drawReadouts();
    void drawLevelLines();

    std::unique_ptr<WaterRenderer> water_;
};

}  // namespace regolith::liquids
