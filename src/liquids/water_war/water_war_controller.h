#pragma once
// obj_water_war_cntrl1: a wide, shallow sheet of water in a room twice the field's width, a boat
// sailing on it, and at frame 150 one shell fired from the boat's cannon. The view follows the boat
// (the room's map says so); the replay control, the readouts and the water stay put on screen.
#include "engine/physics/units.h"
#include "liquids/grid_scenes/fixed_grid_scene.h"

namespace regolith::liquids {

inline const runtime::TypeRef kWaterWarType{"obj_water_war_cntrl1"};

extern const GridSetup kWaterWarGrid;

// The shell's impulse for a cannon tilted a1 degrees counterclockwise: 450 along the barrel.
physics::Vec2 shotImpulse(double a1Degrees);

class WaterWarController : public FixedGridScene {
  public:
    static constexpr int kShotTimer = 0;
    static constexpr int kShotFrame = 150;

    WaterWarController();
    void onTimer(int timer) override;
    void onDraw() override;

    float xreplay = 0.0f, yreplay = 0.0f;  // the replay control's place on screen

  protected:
    void prepare() override;
    void drawReadouts() override;

  private:
    void fire();
    void keepReplayOnScreen();
};

}  // namespace regolith::liquids
