#pragma once
// obj_triangle_holder: carries the triangle outline of the viscous-liquid scene, and shows the
// triangle for as long as it carries it. The star takes the outline away.
#include "core/handle_vars.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kTriangleHolderType{"obj_triangle_holder"};

class TriangleHolder : public runtime::Entity {
  public:
    void onDraw() override;

    // The outline whose art this holder shows; set by whoever binds it.
    core::FixtureVar triangle;

    bool carriesTriangle() const;
};

}  // namespace regolith::mechanisms
