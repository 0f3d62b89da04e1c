#pragma once
// The plus and minus crystals. In the rooms that say so a crystal hangs from a pin of its own,
// 32 pixels above it, and falls for good once that pin is loaded too hard; elsewhere it is a free
// body from the start. A minus crystal that touches a plus crystal sets off the explosion rule.
#include "core/handle_vars.h"
#include "engine/content/room_map.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kCrystalPlusType{"obj_crystal_plus"};
inline const runtime::TypeRef kCrystalMinusType{"obj_crystal_minus"};
inline const runtime::TypeRef kPin4Type{"obj_pin4"};

// A pin holds while the vertical pull on its crystal is at most this, newtons.
inline constexpr double kCrystalBreakForce = 50.0;
bool crystalPinBreaks(double verticalReactionForce);

struct CrystalKind {
    const runtime::TypeRef* type;
    float pinShiftX;  // the pin stands 32 px above, this far to the side
    const char* hangsProperty;
};

extern const CrystalKind kPlusCrystal;
extern const CrystalKind kMinusCrystal;

// Whether the room's crystals of that kind hang from pins: its map property, false when absent.
bool crystalsHangIn(const content::RoomMap& map, const CrystalKind& kind);

class Crystal : public runtime::Entity {
  public:
    explicit Crystal(const CrystalKind& kind) : kind_(kind) {}

    core::JointVarOfCrystalsAndLift j1;  // -1: free
    runtime::EntityId ip4 = 0;

    void onCreate() override;
    void onStep() override;
    void onContact(runtime::Entity& other) override;

  private:
    const CrystalKind& kind_;
};

}  // namespace regolith::mechanisms
