#pragma once
// Turns a point list into strip fixtures on a body: every segment between two filled
// neighbouring slots becomes its own thin polygon. The drawn shapes, the path terrain, the stone
// ring and the crane's claws all build their solid matter through this one function.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/handle_vars.h"
#include "core/point_list.h"
#include "engine/physics/body_spec.h"
#include "engine/runtime/entity.h"
#include "shapes/strips/strip_geometry.h"

namespace regolith::shapes {

struct StripJob {
    const core::PointList& points;
    // Its position is the origin of the strips' local coordinates.
    const runtime::Entity& anchor;
    // Each entity's body gets its own copy of every strip, at the same local coordinates.
    std::vector<runtime::Entity*> bindTo;
    physics::Material material;
    physics::CollisionFilter filter = {};
    // Told of each strip as it is built, with the segment's two points in local coordinates.
    std::function<void(Vec2d p0, Vec2d p1, const Strip& strip)> onStrip = {};
};

struct StripBuildResult {
    int strips = 0;
    Vec2d lastDelta;  // the offset of the last strip built
};

// Runs the whole build. `pairAngle` receives each strip's angle and `fixtureBind` each bound
// fixture's id, so that afterwards they describe the last strip.
StripBuildResult buildStrips(const StripJob& job, double& pairAngle, core::FixtureVar& fixtureBind);

}  // namespace regolith::shapes
