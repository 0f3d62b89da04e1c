/*
 * Keeps particles in the store in metres, converting single particles from pixels on the way in
 * and every position on the way out. Destroying a particle only marks its slot, so until the next
 * step() the queries skip dead slots themselves. step() first clears the dead out of the groups
 * and the store, then runs the solver in equal substeps, then updates the group angles.
 */
#include "engine/fluid/particle_system.h"

#include <cmath>

namespace regolith::fluid {

namespace {

bool finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

// A zero, negative or NaN rate becomes 60, because createGroup() divides by it.
ParticleSystem::ParticleSystem(b2World& world, float fps) : world_(world), fps_(fps > 0.0f ? fps : 60.0f) {}

void ParticleSystem::setField(const FieldSettings& settings) {
    field_ = settings;
}

int ParticleSystem::createParticle(const ParticleDef& def) {
    // The limit counts live particles, so destroying one makes room for another at once.
    if (count() >= field_.maxCount || !finite(def.x, def.y, def.vx, def.vy)) return -1;
    // Sized by slots, not live particles: slots are never reused, so a slot number can exceed the
    // live count.
    solver_.reserve(store_.slotCount() + 1);
    using physics::toMetres;
    return store_.add({toMetres(def.x), toMetres(def.y), toMetres(def.vx), toMetres(def.vy), def.flags,
                       def.color, def.alpha, def.category, kNoGroup});
}

bool ParticleSystem::exists(int id) const {
    return store_.alive(id);
}

ParticleState ParticleSystem::particle(int id) const {
    if (!store_.alive(id)) return {0.0f, 0.0f, 0.0f, 0.0f};
    using physics::toPixels;
    return {toPixels(store_.x[id]), toPixels(store_.y[id]), toPixels(store_.vx[id]), toPixels(store_.vy[id])};
}

std::vector<int> ParticleSystem::liveIds() const {
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(count()));
    for (int slot : store_.liveSlots())
        if (store_.alive(slot)) ids.push_back(slot);
    return ids;
}

void ParticleSystem::setParticleVelocity(int id, float vx, float vy) {
    if (!store_.alive(id) || !std::isfinite(vx) || !std::isfinite(vy)) return;
    store_.vx[id] = physics::toMetres(vx);
    store_.vy[id] = physics::toMetres(vy);
}

void ParticleSystem::destroyParticle(int id) {
    store_.kill(id);
}

int ParticleSystem::createGroup(const GroupDef& def) {
    const int id = groups_.create(def, store_, deriveParams(field_, 1.0f / fps_), field_.maxCount);
    // Only after the fill is the new slot count known.
    solver_.reserve(store_.slotCount());
    return id;
}

bool ParticleSystem::validGroup(int group) const {
    return group >= 0 && group < groups_.size();
}

std::vector<int> ParticleSystem::groupParticles(int group) const {
    std::vector<int> ids;
    if (!validGroup(group)) return ids;
    for (int slot : groups_.members(group)) {
        if (store_.alive(slot)) ids.push_back(slot);
    }
    return ids;
}

int ParticleSystem::groupCount(int group) const {
    return static_cast<int>(groupParticles(group).size());
}

std::vector<physics::Vec2> ParticleSystem::groupPositions(int group) const {
    std::vector<physics::Vec2> positions;
    for (int slot : groupParticles(group)) {
        positions.push_back({physics::toPixels(store_.x[slot]), physics::toPixels(store_.y[slot])});
    }
    return positions;
}

physics::Vec2 ParticleSystem::groupCentre(int group) const {
    if (!validGroup(group)) return {};
    const GroupPose pose = groups_.pose(group, store_);
    return {physics::toPixels(pose.x), physics::toPixels(pose.y)};
}

float ParticleSystem::groupAngle(int group) const {
    if (!validGroup(group)) return 0.0f;
    return physics::toDegrees(groups_.pose(group, store_).angle);
}

void ParticleSystem::step(float dt) {
    if (!(dt > 0.0f)) return;
    // The lengths differ only if a particle has died since the last compact().
    if (static_cast<int>(store_.liveSlots().size()) != store_.liveCount()) {
        groups_.forgetDead(store_);
        store_.compact();
    }
    // The solver's per-step rates are set for one frame; a longer step is taken as several frames.
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt * fps_ - 1e-3f)));
    // At 60 fps a dt of 0.04 s is 2.4 frames, so it runs as 3 substeps of 0.0133 s. The 1e-3 keeps
    // a dt that rounding left just over one frame from being split in two.
    const float h = dt / static_cast<float>(substeps);
    // Derived from h rather than dt, since limits such as maxSpeed are distances divided by the
    // step length.
    const SolverParams params = deriveParams(field_, h);
    const b2Vec2 gravity = field_.gravityScale * world_.GetGravity();
    for (int i = 0; i < substeps; ++i) solver_.step(world_, store_, groups_, params, gravity, h);
    groups_.trackAngles(store_);
}

}  // namespace regolith::fluid
