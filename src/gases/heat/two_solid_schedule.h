#pragma once
// The schedule of the two-solid heat scenes, whether their solids are jointed molecules or
// particle blocks: the heat starts on frame 150, the flames go out on frame 1400, and 100 frames
// later a second, cold solid comes down on the first.
#include "engine/runtime/entity.h"

namespace regolith::gases {

class TwoSolidScene : public runtime::Entity {
  public:
    static constexpr int kHeatTimer = 0;
    static constexpr int kHeatFrame = 150;
    static constexpr int kFlamesTimer = 1;
    static constexpr int kFlamesFrame = 1400;
    static constexpr int kSecondSolidTimer = 2;
    static constexpr int kSecondSolidDelay = 100;

    void onTimer(int timer) override;

    int start_hot = 0;
    int hard_object = 0;

  protected:
    // Called by the scene's onCreate once its first solid stands.
    void startSchedule();
    virtual void buildSecondSolid() = 0;
};

}  // namespace regolith::gases
