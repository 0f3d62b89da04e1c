#include "mechanisms/mechanism_types.h"

#include <memory>

#include "mechanisms/props/boat.h"
#include "mechanisms/props/bricks.h"
#include "mechanisms/props/light_ball.h"
#include "mechanisms/props/sinking_shot.h"
#include "mechanisms/props/star.h"
#include "mechanisms/props/triangle_holder.h"

namespace regolith::mechanisms {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<Bricks>(kBricksType);
    types.registerClass<Star>(kStarType);
    types.registerClass<TriangleHolder>(kTriangleHolderType);
    types.registerClass<LightBall>(kLightBallType);
    types.registerClass<Boat>(kBoatType);
    types.registerClass(kBulletType, [] { return std::make_unique<SinkingShot>(kBulletBand); });
    types.registerClass(kShellType, [] { return std::make_unique<SinkingShot>(kShellBand); });
}

}  // namespace regolith::mechanisms
