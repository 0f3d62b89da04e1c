/*
 * Wraps a Box2D world so that bodies are handled through ids and in room units. An id is an index
 * into bodies_, and the same index travels in the Box2D body's user data, so lookups work both
 * ways. Calls by id go through body(), which yields nullptr for a bad or destroyed id. Records are
 * emptied but never removed, which keeps later indices valid. Code that may change a body's mass
 * calls keepPositiveMass afterwards. step() advances the simulation, and touchingPairs() then
 * reads the contacts it left.
 */
#include "engine/physics/world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

#include "engine/physics/box2d_units.h"
#include "engine/physics/fixture_builder.h"

namespace regolith::physics {

namespace {

// Box2D's recommended solver effort; fixed so that a replay steps the same way.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyType toBox2d(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static:
            return b2_staticBody;
        case BodyKind::Dynamic:
            return b2_dynamicBody;
        case BodyKind::Kinematic:
            return b2_kinematicBody;
    }
    return b2_staticBody;
}

// Box2D 2.4 leaves a dynamic body without dense fixtures at zero mass, and such a body ignores
// gravity and forces and pushes everything aside. Earlier Box2D made it 1 kg, which is what a
// shapeless pin or controller expects; Box2D recomputes mass whenever fixtures or kind change.
void keepPositiveMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() > 0.0f) return;
    // The mass sits at the body's origin with no rotational inertia, so forces move such a body
    // but torque does not turn it.
    const b2MassData standIn{1.0f, b2Vec2_zero, 0.0f};
    body.SetMassData(&standIn);
}

}  // namespace

World::World(Vec2 gravityMetresPerSecond2, float fps)
    : world_(std::make_unique<b2World>(asB2(gravityMetresPerSecond2))), fps_(fps) {}

World::~World() = default;

// The bounds check comes before record(), which indexes without one. A destroyed body's slot holds
// nullptr, so callers need only the one null test.
b2Body* World::body(BodyId id) const {
    return id.valid() && static_cast<std::size_t>(id.index()) < bodies_.size() ? record(id).body : nullptr;
}

World::BodyRecord& World::record(BodyId id) {
    return bodies_[static_cast<std::size_t>(id.index())];
}

const World::BodyRecord& World::record(BodyId id) const {
    return bodies_[static_cast<std::size_t>(id.index())];
}

// Bodies that others made in the same Box2D world (the particle fluid may) have no id here.
BodyId World::idOf(b2Body* b) const {
    // A foreign body whose user data was left at 0 would look like body 0; comparing the stored
    // pointer with b turns it away.
    const BodyId id{static_cast<std::int32_t>(b->GetUserData().pointer)};
    return body(id) == b ? id : BodyId{};
}

BodyId World::createBody(const BodySpec& desc, Vec2 positionPx, float rotationDegCw, std::uint64_t owner) {
    // The id is the slot that push_back fills below, so nothing may add to bodies_ in between.
    const BodyId id{static_cast<std::int32_t>(bodies_.size())};
    b2BodyDef def;
    def.type = toBox2d(desc.kind);
    def.position = toMetres(positionPx);
    def.angle = toRadians(rotationDegCw);
    def.linearDamping = desc.material.linearDamping;
    def.angularDamping = desc.material.angularDamping;
    def.fixedRotation = desc.fixedRotation;
    def.bullet = desc.bullet;
    def.userData.pointer = static_cast<uintptr_t>(id.index());
    b2Body* created = world_->CreateBody(&def);
    const Surface surface{desc.material, desc.filter, desc.sensor};
    for (const ShapeSpec& shape : desc.shapes) attachShape(*created, shape, surface);
    // Must follow the shapes, because each fixture attached with a density makes Box2D work out
    // the mass again.
    keepPositiveMass(*created);
    // The fixture list starts empty even when the spec has shapes: those carry no FixtureId, so
    // removeFixture cannot reach them.
    bodies_.push_back({created, owner, {}});
    return id;
}

void World::destroyBody(BodyId id) {
    b2Body* b = body(id);
    if (b == nullptr) return;
    // Box2D destroys the attached joints together with the body, so their slots are cleared first,
    // while the edges and user data can still be read.
    for (b2JointEdge* edge = b->GetJointList(); edge != nullptr; edge = edge->next)
        joints_[edge->joint->GetUserData().pointer] = nullptr;
    world_->DestroyBody(b);
    record(id) = {nullptr, 0, {}};
}

Vec2 World::position(BodyId id) const {
    const b2Body* b = body(id);
    return b != nullptr ? toPixels(b->GetPosition()) : Vec2{};
}

// Moving a body by hand wakes it: a sleeping body put in mid-air must fall.
void World::setPosition(BodyId id, Vec2 px) {
    if (b2Body* b = body(id)) {
        b->SetTransform(toMetres(px), b->GetAngle());
        b->SetAwake(true);
    }
}

float World::rotation(BodyId id) const {
    const b2Body* b = body(id);
    return b != nullptr ? toDegrees(b->GetAngle()) : 0.0f;
}

void World::setRotation(BodyId id, float degCw) {
    if (b2Body* b = body(id)) {
        b->SetTransform(b->GetPosition(), toRadians(degCw));
        b->SetAwake(true);
    }
}

Vec2 World::velocity(BodyId id) const {
    const b2Body* b = body(id);
    if (b == nullptr) return {};
    const b2Vec2 v = b->GetLinearVelocity();
    // At 30 fps, 3 m/s is 30 pixels per second, or 1 pixel per frame.
    return {toPixelsPerFrame(v.x, fps_), toPixelsPerFrame(v.y, fps_)};
}

void World::setVelocity(BodyId id, Vec2 pxPerFrame) {
    if (b2Body* b = body(id))
        b->SetLinearVelocity({toMetresPerSecond(pxPerFrame.x, fps_), toMetresPerSecond(pxPerFrame.y, fps_)});
}

float World::angularVelocity(BodyId id) const {
    const b2Body* b = body(id);
    return b != nullptr ? toDegrees(b->GetAngularVelocity()) : 0.0f;
}

void World::setAngularVelocity(BodyId id, float degPerSecond) {
    if (b2Body* b = body(id)) b->SetAngularVelocity(toRadians(degPerSecond));
}

void World::freeze(BodyId id) {
    if (b2Body* b = body(id)) b->SetEnabled(false);
}

void World::unfreeze(BodyId id) {
    if (b2Body* b = body(id)) {
        b->SetEnabled(true);
        // The body may have been asleep when it was frozen, and enabling alone would leave it so.
        b->SetAwake(true);
    }
}

bool World::isFrozen(BodyId id) const {
    const b2Body* b = body(id);
    return b != nullptr && !b->IsEnabled();
}

void World::applyForce(BodyId id, Vec2 newtons, Vec2 pointPx) {
    // The final true wakes a sleeping body, which would otherwise ignore the force. A point away
    // from the centre of mass also adds torque.
    if (b2Body* b = body(id)) b->ApplyForce(asB2(newtons), toMetres(pointPx), true);
}

void World::applyImpulse(BodyId id, Vec2 newtonSeconds, Vec2 pointPx) {
    if (b2Body* b = body(id)) b->ApplyLinearImpulse(asB2(newtonSeconds), toMetres(pointPx), true);
}

void World::applyTorque(BodyId id, float newtonMetres) {
    if (b2Body* b = body(id)) b->ApplyTorque(newtonMetres, true);
}

float World::mass(BodyId id) const {
    const b2Body* b = body(id);
    return b != nullptr ? b->GetMass() : 0.0f;
}

void World::setBodyKind(BodyId id, BodyKind kind) {
    if (b2Body* b = body(id)) {
        b->SetType(toBox2d(kind));
        keepPositiveMass(*b);
    }
}

void World::setDensity(BodyId id, float density) {
    b2Body* b = body(id);
    if (b == nullptr) return;
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) f->SetDensity(density);
    // SetDensity only stores the number on the fixture; the body's mass stays as it was until this
    // call. A density of 0 leaves no mass, which the next line makes good.
    b->ResetMassData();
    keepPositiveMass(*b);
}

void World::step() {
    world_->Step(1.0f / fps_, kVelocityIterations, kPositionIterations);
}

std::vector<ContactPair> World::touchingPairs() const {
    std::vector<std::pair<BodyId, BodyId>> touching;
    for (b2Contact* c = world_->GetContactList(); c != nullptr; c = c->GetNext()) {
        // Box2D lists a contact as soon as the fixtures' bounding boxes overlap, so the shapes
        // themselves may still be apart.
        if (!c->IsTouching()) continue;
        const BodyId a = idOf(c->GetFixtureA()->GetBody());
        const BodyId b = idOf(c->GetFixtureB()->GetBody());
        // Putting the smaller id first makes (5, 2) and (2, 5) the same pair. If bodies 2 and 5
        // touch through three fixtures, three equal entries go in, and sort and unique leave one.
        if (a.valid() && b.valid()) touching.push_back(std::minmax(a, b));
    }
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());

    std::vector<ContactPair> pairs;
    pairs.reserve(touching.size());
    // Only bodies are made unique, not owners: an owner with two bodies can appear in several
    // pairs, or be paired with itself.
    for (const auto& [a, b] : touching) pairs.push_back({record(a).owner, record(b).owner});
    return pairs;
}

FixtureId World::addFixture(const std::vector<BodyId>& bodies, const FixtureSpec& desc) {
    // The number is spent even when no listed body exists, so the id returned may be bound to
    // nothing.
    const FixtureId id{nextFixtureNumber_++};
    const Surface surface{desc.material, desc.filter, desc.sensor};
    for (BodyId bodyId : bodies) {
        b2Body* b = body(bodyId);
        if (b == nullptr) continue;
        // Box2D keeps damping on the body, so the newest fixture's material sets it.
        b->SetLinearDamping(desc.material.linearDamping);
        b->SetAngularDamping(desc.material.angularDamping);
        std::vector<b2Fixture*> pieces = desc.kind == FixtureSpec::Kind::Chain
                                             ? attachChain(*b, desc.points, desc.closed, surface)
                                             : attachPolygon(*b, desc.points, surface);
        // All pieces are kept under the one id, so that removal takes the whole outline and not
        // just one convex part.
        record(bodyId).fixtures.push_back({id, std::move(pieces)});
        keepPositiveMass(*b);
    }
    return id;
}

void World::removeFixture(BodyId bodyId, FixtureId fixture) {
    b2Body* b = body(bodyId);
    if (b == nullptr) return;
    std::vector<BoundFixture>& bound = record(bodyId).fixtures;
    // The pieces are destroyed before their entries are erased, since the entries hold the only
    // pointers to them here. A body listed twice in addFixture has two entries under the id, and
    // both go.
    for (const BoundFixture& f : bound)
        if (f.id == fixture)
            for (b2Fixture* piece : f.pieces) b->DestroyFixture(piece);
    std::erase_if(bound, [&](const BoundFixture& f) { return f.id == fixture; });
    keepPositiveMass(*b);
}

bool World::hasFixture(BodyId bodyId, FixtureId fixture) const {
    // Keeps an invalid id away from record(), which does not check its index.
    if (body(bodyId) == nullptr) return false;
    const std::vector<BoundFixture>& bound = record(bodyId).fixtures;
    return std::any_of(bound.begin(), bound.end(), [&](const BoundFixture& f) { return f.id == fixture; });
}

}  // namespace regolith::physics
