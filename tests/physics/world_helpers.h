#pragma once
// Small builders shared by the physics tests. Sizes are in pixels: a 10 × 10 px box is 1 m² and,
// at density 1, weighs 1 kg.
#include <ostream>
#include <vector>

#include "engine/physics/world.h"

namespace regolith::physics {

// Handles print as their kind and number in test failures.
template <class Kind>
void PrintTo(const Handle<Kind>& handle, std::ostream* out) {
    *out << "handle " << handle.index();
}

}  // namespace regolith::physics

namespace regolith::physics::testing {

inline BodySpec boxBody(BodyKind kind, float halfWidth, float halfHeight, float density = 1.0f) {
    BodySpec desc;
    desc.kind = kind;
    ShapeSpec box;
    box.kind = ShapeSpec::Kind::Box;
    box.halfWidth = halfWidth;
    box.halfHeight = halfHeight;
    desc.shapes.push_back(box);
    desc.material.density = density;
    return desc;
}

inline BodySpec shapelessBody(BodyKind kind) {
    BodySpec desc;
    desc.kind = kind;
    return desc;
}

inline BodySpec polygonBody(std::vector<Vec2> outline) {
    BodySpec desc;
    ShapeSpec polygon;
    polygon.kind = ShapeSpec::Kind::Polygon;
    polygon.points = std::move(outline);
    desc.shapes.push_back(polygon);
    return desc;
}

inline void stepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.step();
}

// Keeps what debugDraw sends, for checking where fixtures and joints are.
struct RecordingDrawer : DebugDrawer {
    struct Outline {
        std::vector<Vec2> points;
        bool closed;
    };
    std::vector<Outline> outlines;
    std::vector<std::pair<Vec2, float>> circles;
    std::vector<std::pair<Vec2, Vec2>> segments;

    void polygon(const std::vector<Vec2>& px, bool closed) override { outlines.push_back({px, closed}); }
    void circle(Vec2 c, float r) override { circles.emplace_back(c, r); }
    void segment(Vec2 a, Vec2 b) override { segments.emplace_back(a, b); }
};

}  // namespace regolith::physics::testing
