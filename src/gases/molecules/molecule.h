#pragma once
// obj_water5: the molecule of every molecular gas, a small rigid ball. Its animation frame is a
// state that controllers set, so it never animates on its own.
#include "engine/runtime/entity.h"

namespace regolith::gases {

// What a molecule's animation frame shows.
enum MoleculeFrame : int {
    kFrameSlow = 0,
    kFrameFast = 1,
    kFrameMarkedSlow = 2,
    kFrameMarkedFast = 3,
    kFrameWarm = 4,
    // The heat scenes read the same frames as temperatures.
    kFrameCold = kFrameSlow,
    kFrameHot = kFrameFast,
    kFrameBlockHot = kFrameMarkedSlow,  // hot water once the cold block is in it
};

inline const runtime::TypeRef kMoleculeType{"obj_water5"};
inline constexpr const char* kMoleculeSprite = "spr_water5";

class Molecule : public runtime::Entity {
  public:
    void onCreate() override;
};

// The length of a body's velocity, in pixels per frame, and its square.
double speedOf(const runtime::Entity& entity);
double squaredSpeedOf(const runtime::Entity& entity);

}  // namespace regolith::gases
