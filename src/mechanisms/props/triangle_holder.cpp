/*
 * Draws the holder only while its own body still has the fixture stored in triangle.
 */
#include "mechanisms/props/triangle_holder.h"

namespace regolith::mechanisms {

bool TriangleHolder::carriesTriangle() const {
    return hasBody() && !triangle.empty() && world().hasFixture(body(), triangle.id());
}

void TriangleHolder::onDraw() {
    if (carriesTriangle()) drawSelf();
}

}  // namespace regolith::mechanisms
