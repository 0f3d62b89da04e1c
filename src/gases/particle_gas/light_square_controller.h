#pragma once
// The light square scenes: 801 gas particles released upward from (512, 700), one every two frames,
// fill the tank and the room around it; the tank's gate opens at frame 700. A 16-pixel strip along
// each side face of the first light square counts the particles in it, and every 100 frames the
// controller turns the window's entries into an average, drawn as an arrow into the square, 20
// pixels per unit. obj_external_force_gas_cntrl then pushes the square to the left with 100 N for
// the 400 frames after the last release; obj_light_square_cntrl leaves it alone.
#include <vector>

#include "core/tank/tank_scene.h"
#include "engine/content/room_map.h"

namespace regolith::gases {

inline const runtime::TypeRef kLightSquareControllerType{"obj_light_square_cntrl"};
inline const runtime::TypeRef kExternalForceGasControllerType{"obj_external_force_gas_cntrl"};

// Whether the room draws the white line down its centre, x = 512.
bool drawsCentreLine(const content::RoomMap& map);

class LightSquareController : public core::TankScene {
  public:
    static constexpr float kHalfSide = 128.0f;  // the square is taken as 256 × 256 around its position
    static constexpr float kStripWidth = 16.0f;
    static constexpr float kArrowPixelsPerUnit = 20.0f;

    LightSquareController();

    void onCreate() override;
    void onDraw() override;

    std::vector<int> press_id1, press_id2;  // per particle: 1 while inside the left, the right strip
    int pressure1 = 0, pressure2 = 0;       // particles in the left and right strip now
    int sum = 0, num_sum = 1;               // left: counts at entry over the window, and the divisor
    int sum1 = 0, num_sum1 = 1;             // the same for the right
    int cnt_average = 0, cnt_average1 = 0;  // the shown averages

  protected:
    void sample() override;
    // After the arrows, with the first light square at (lx, ly).
    virtual void drawOnTop(float /*lx*/, float /*ly*/) {}

  private:
    void followStrips(std::size_t index, float x, float y, float lx, float ly);
    void drawReadouts();
    void drawArrows(float lx, float ly);

    bool centreLine_ = false;
};

class ExternalForceGasController : public LightSquareController {
  public:
    static constexpr int kForceTimer = 4;
    static constexpr int kForceFrames = 400;
    static constexpr float kForce = -100.0f;  // newtons, along x

    void onTimer(int timer) override;

    int force_enable = 1;  // 0 once the force has run its course

  protected:
    void drawOnTop(float lx, float ly) override;
};

}  // namespace regolith::gases
