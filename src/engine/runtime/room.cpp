/*
 * Keeps the entities of one room visit and ties them to its physics world. Spawning enters an
 * entity in an owning list, a creation-order list and the lists of its type and ancestors.
 * Destroying only marks it dead and drops its body, so lookups test the alive flag until sweep()
 * removes it from all of them. Bodies move in stepBodies(), and followBodies() must run afterwards
 * for entities to show that motion.
 */
#include "engine/runtime/room.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/platform/printable_text.h"
#include "engine/runtime/game.h"

namespace regolith::runtime {

// The particle system is built on the Box2D world inside world_, so world_ must stay declared
// before particles_. byType_ gets one list per type known at this moment, so the types have to be
// bound before a room is made.
Room::Room(Game& game, const content::RoomMap& map, int index)
    : game_(game),
      map_(map),
      index_(index),
      view_(map.view),
      world_(std::make_unique<physics::World>(map.gravity, static_cast<float>(map.speed))),
      particles_(std::make_unique<fluid::ParticleSystem>(world_->box2d(), static_cast<float>(map.speed))),
      byType_(game.types().size()) {
    if (!map.view.follow.empty()) followType_ = game.types().find(map.view.follow);
}

// Entities go before the world that holds their bodies.
Room::~Room() {
    order_.clear();
    byType_.clear();
    owned_.clear();
}

// Entities placed with the custom property keep_on_screen (on-screen controls) move with the view,
// so that they stay where the player saw them.
void Room::followView() {
    const Entity* target = followType_ != nullptr ? firstOf(followType_) : nullptr;
    if (target == nullptr) return;
    // With a view 640 wide in a room 1000 wide, a target at 900 asks for 580 and gets 360, the
    // last position inside the room. When the room is smaller than the view the upper bound
    // becomes 0 instead of negative, which std::clamp needs.
    auto centred = [](float at, float size, float roomSize) {
        return std::clamp(at - size / 2.0f, 0.0f, std::max(0.0f, roomSize - size));
    };
    const float dx = centred(target->x, view_.width, static_cast<float>(map_.width)) - view_.x;
    const float dy = centred(target->y, view_.height, static_cast<float>(map_.height)) - view_.y;
    if (dx == 0.0f && dy == 0.0f) return;
    view_.x += dx;
    view_.y += dy;
    for (Entity* e : order_)
        if (e->alive() && e->properties().value("keep_on_screen", false)) e->moveTo(e->x + dx, e->y + dy);
}

void Room::placeMapEntities() {
    for (const content::PlacedEntity& placed : map_.entities) {
        const TypeInfo* type = game_.types().find(placed.type);
        if (type == nullptr)
            throw content::ContentError(platform::printable(placed.source, 400) + ": unknown entity type '" +
                                        platform::printable(placed.type) + "'");
        // The create handler runs inside this call, so it cannot find map entities listed after
        // its own.
        spawn(*type, placed.x, placed.y, &placed);
    }
}

Entity* Room::create(const TypeRef& type, float px, float py) {
    return spawn(resolve(type), px, py, nullptr);
}

Entity* Room::create(std::string_view typeName, float px, float py) {
    return spawn(game_.types().get(typeName), px, py, nullptr);
}

Entity* Room::spawn(const TypeInfo& type, float px, float py, const content::PlacedEntity* placed) {
    std::unique_ptr<Entity> owned = type.factory ? type.factory() : std::make_unique<Entity>();
    Entity* e = owned.get();
    e->id_ = game_.nextEntityId();
    e->type_ = &type;
    e->room_ = this;
    e->x = px;
    e->y = py;
    const content::EntityTypeDesc& desc = *type.desc;
    e->depth = desc.depth;
    e->visible = desc.visible;
    e->imageSpeed = desc.imageSpeed;
    if (!desc.sprite.empty()) e->setSprite(desc.sprite);
    // A placed entity's map properties and rotation reach it before its create handler runs.
    if (placed != nullptr) {
        e->properties_ = placed->properties;
        e->source_ = &placed->source;
        e->imageAngle = -placed->rotation;
    }
    // Image angles and body rotations have opposite signs. A map rotation of 30 gives an image
    // angle of -30 and a body rotation of 30, and followBodies() flips the sign back the same way.
    if (desc.body)
        e->body_ =
            world_->createBody(*desc.body, {px, py}, -e->imageAngle, static_cast<std::uint64_t>(e->id_));
    owned_.push_back(std::move(owned));
    order_.push_back(e);
    // The flags include the type itself, so a query by type reads one list and needs no walk
    // through parents.
    for (std::size_t t = 0; t < byType_.size(); ++t)
        if (type.isDescendantOf[t]) byType_[t].push_back(e);
    // Runs last, so that the handler finds its entity already listed, with its body and properties
    // set. It may create more entities, which grows order_ and byType_.
    e->onCreate();
    return e;
}

const TypeInfo* Room::typeOrNull(std::string_view type) const {
    return game_.types().find(type);
}

const TypeInfo& Room::resolve(const TypeRef& type) const {
    return game_.types().resolve(type);
}

Entity* Room::firstOf(const TypeInfo* t) const {
    if (t == nullptr) return nullptr;
    for (Entity* e : byType_[t->index])
        if (e->alive_) return e;
    return nullptr;
}

std::vector<Entity*> Room::everyOf(const TypeInfo* t) const {
    std::vector<Entity*> out;
    if (t == nullptr) return out;
    for (Entity* e : byType_[t->index])
        if (e->alive_) out.push_back(e);
    return out;
}

int Room::countOf(const TypeInfo* t) const {
    if (t == nullptr) return 0;
    return static_cast<int>(std::count_if(byType_[t->index].begin(), byType_[t->index].end(),
                                          [](Entity* e) { return e->alive_; }));
}

Entity* Room::find(EntityId id) const {
    // Ids grow with creation order, so the order list is sorted by id.
    auto it =
        std::lower_bound(order_.begin(), order_.end(), id, [](Entity* e, EntityId v) { return e->id_ < v; });
    return it != order_.end() && (*it)->id_ == id && (*it)->alive_ ? *it : nullptr;
}

namespace {
// The caller must have checked that the entity has a sprite; the mask is the one of its current
// frame.
physics::MaskPlacement placementOf(const Entity& e) {
    return {
        &e.sprite()->masks[static_cast<std::size_t>(e.frame())], e.x, e.y, e.imageAngle, e.xscale, e.yscale};
}
}  // namespace

Entity* Room::lineTestOf(const TypeInfo* t, physics::Vec2 a, physics::Vec2 b) const {
    if (t == nullptr) return nullptr;
    for (Entity* e : byType_[t->index])
        if (e->alive_ && e->sprite() != nullptr && physics::segmentHitsMask(a, b, placementOf(*e))) return e;
    return nullptr;
}

std::vector<Entity*> Room::entitiesAt(physics::Vec2 p) const {
    std::vector<Entity*> out;
    for (Entity* e : order_)
        if (e->alive_ && e->sprite() != nullptr && physics::pointInMask(p, placementOf(*e))) out.push_back(e);
    return out;
}

void Room::destroyEntity(Entity& e) {
    // Cleared before the handler runs, so lookups made from it no longer return this entity. Its
    // body is still there for the handler and goes afterwards.
    e.alive_ = false;
    e.onDestroy();
    if (e.body_.valid()) {
        world_->destroyBody(e.body_);
        e.body_ = {};
    }
    needsSweep_ = true;
}

void Room::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    auto dead = [](Entity* e) { return !e->alive_; };
    // std::remove_if keeps the survivors in order, which the binary search in find() relies on.
    order_.erase(std::remove_if(order_.begin(), order_.end(), dead), order_.end());
    for (auto& list : byType_) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    // The owning list is swept last, because the tests above read the alive flag through plain
    // pointers to these entities.
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [](auto& e) { return !e->alive_; }),
                 owned_.end());
}

void Room::stepBodies() {
    world_->step();
}

void Room::stepFluid() {
    // A room speed of 60 advances the fluid by 1/60 per call.
    particles_->step(1.0f / static_cast<float>(map_.speed));
}

void Room::followBodies() {
    for (Entity* e : order_) {
        // An entity whose body is frozen keeps the position and angle it has, instead of taking
        // the body's.
        if (!e->alive_ || !e->body_.valid() || world_->isFrozen(e->body_)) continue;
        const physics::Vec2 p = world_->position(e->body_);
        e->x = p.x;
        e->y = p.y;
        e->imageAngle = -world_->rotation(e->body_);
    }
}

}  // namespace regolith::runtime
