#pragma once
// Starting a drawn shape: the frozen anchor and pins become one rigid assembly that falls and
// carries things. Every start control of the game starts a shape this way; they differ only in
// the checks they make first and in the material.
#include "core/point_list.h"
#include "engine/physics/body_spec.h"
#include "engine/runtime/room.h"
#include "shapes/strips/strip_builder.h"

namespace regolith::shapes {

// Unfreezes every anchor, marks the shape started, welds every pin of inst_id to the oldest
// anchor and builds the strips of `points` on it. Without an anchor only the mark is set.
StripBuildResult startDrawnShape(runtime::Room& room, const core::PointList& points,
                                 const physics::Material& material);

}  // namespace regolith::shapes
