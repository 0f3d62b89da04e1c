/*
 * Walks a point list two neighbours at a time and makes one polygon for each filled pair. Points
 * are made relative to the anchor, stripOf shapes the strip, and polygonOf turns it into a fixture
 * with the job's material and filter. The outputs are overwritten on each pass.
 */
#include "shapes/strips/strip_builder.h"

namespace regolith::shapes {

namespace {

std::vector<physics::BodyId> bodiesOf(const std::vector<runtime::Entity*>& entities) {
    std::vector<physics::BodyId> bodies;
    for (const runtime::Entity* e : entities)
        if (e != nullptr && e->alive() && e->hasBody()) bodies.push_back(e->body());
    return bodies;
}

physics::World::FixtureSpec polygonOf(const Strip& strip, const StripJob& job) {
    physics::World::FixtureSpec desc;
    desc.kind = physics::World::FixtureSpec::Kind::Polygon;
    desc.material = job.material;
    desc.filter = job.filter;
    for (const Vec2d& p : strip.points)
        desc.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return desc;
}

}  // namespace

StripBuildResult buildStrips(const StripJob& job, double& pairAngle, core::FixtureVar& fixtureBind) {
    StripBuildResult result;
    const std::vector<physics::BodyId> bodies = bodiesOf(job.bindTo);
    const double ax = job.anchor.x;
    const double ay = job.anchor.y;
    const core::PointList& list = job.points;
    // An empty slot only drops the two strips that would touch it; the walk goes on past it.
    for (int i = 0; i < core::kPointSlots; ++i) {
        if (list.isEmpty(i) || list.isEmpty(i + 1)) continue;
        const auto a = static_cast<std::size_t>(i);
        // With the anchor at (100, 50), a point at (130, 50) becomes (30, 0).
        const Vec2d p0{list.point_x[a] - ax, list.point_y[a] - ay};
        const Vec2d p1{list.point_x[a + 1] - ax, list.point_y[a + 1] - ay};
        const Strip strip = stripOf(p0, p1);
        pairAngle = strip.angle;
        // With no live body to bind to, strips are still counted and reported to onStrip, but
        // fixtureBind keeps its old value.
        if (!bodies.empty()) fixtureBind = job.anchor.world().addFixture(bodies, polygonOf(strip, job));
        result.lastDelta = strip.delta;
        ++result.strips;
        if (job.onStrip) job.onStrip(p0, p1, strip);
    }
    return result;
}

}  // namespace regolith::shapes
