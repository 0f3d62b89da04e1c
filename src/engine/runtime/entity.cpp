/*
 * Connects an entity's own drawing state with the services it reaches through its room: the game's
 * types, assets and canvas, and the physics world. The room pointer is null until the entity has
 * been put in a room, so a derived constructor must not call methods that use it. Position and
 * angle exist both here and in the body; moveTo and setRotation write both, while assigning x, y
 * or imageAngle directly leaves the body where it was.
 */
#include "engine/runtime/entity.h"

#include <cmath>

#include "engine/content/content_error.h"
#include "engine/platform/printable_text.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"

namespace regolith::runtime {

float Entity::numberProperty(const char* name, float fallback, const platform::Bound& bound) const {
    const auto it = properties_.find(name);
    if (it == properties_.end()) return fallback;
    auto fail = [&](const std::string& what) {
        throw content::ContentError(platform::printable(source_ != nullptr ? *source_ : typeName(), 400) +
                                    ": property '" + name + "': " + what);
    };
    if (!it->is_number()) fail("expected a number, got " + platform::printable(it->dump()));
    const double value = it->get<double>();
    // The bound is tested on the double, before narrowing to float could round it. fail throws, so
    // a value that is not a number does not get this far.
    if (!platform::within(value, bound)) fail(platform::outOfRange(value, bound));
    return static_cast<float>(value);
}

Game& Entity::game() const {
    return room_->game();
}

bool Entity::isA(const TypeRef& t) const {
    return type_->isA(game().types().resolve(t));
}

bool Entity::is(const TypeRef& t) const {
    return type_ == &game().types().resolve(t);
}

// A name that no type has gives false here rather than an error.
bool Entity::isA(std::string_view typeName) const {
    const TypeInfo* t = game().types().find(typeName);
    return t != nullptr && type_->isA(*t);
}

void Entity::setSprite(std::string_view name) {
    sprite_ = name.empty() ? nullptr : &game().assets().sprite(name);
}

int Entity::frame() const {
    if (sprite_ == nullptr) return 0;
    const int n = sprite_->frames;
    int f = static_cast<int>(std::floor(imageIndex)) % n;
    // Flooring before the remainder keeps negative indices in step: with 4 frames, -0.5 floors to
    // -1 and shows frame 3, and 5.7 shows frame 1.
    return f < 0 ? f + n : f;
}

void Entity::drawSelf() {
    if (sprite_ == nullptr) return;
    game().canvas().drawSprite(*sprite_->sprite, frame(), x, y, xscale, yscale, imageAngle,
                               {imageBlend.r, imageBlend.g, imageBlend.b}, imageAlpha);
}

physics::World& Entity::world() const {
    return room_->world();
}

void Entity::moveTo(float newX, float newY) {
    x = newX;
    y = newY;
    if (hasBody()) world().setPosition(body_, {newX, newY});
}

void Entity::setRotation(float degreesClockwise) {
    // Sprites turn counterclockwise and bodies clockwise, hence the sign: 30 here stores an
    // imageAngle of -30, which rotation() turns back into 30 when there is no body.
    imageAngle = -degreesClockwise;
    if (hasBody()) world().setRotation(body_, degreesClockwise);
}

float Entity::rotation() const {
    return hasBody() ? world().rotation(body_) : -imageAngle;
}

physics::Vec2 Entity::velocity() const {
    return hasBody() ? world().velocity(body_) : physics::Vec2{};
}

void Entity::setVelocity(physics::Vec2 pixelsPerFrame) {
    if (hasBody()) world().setVelocity(body_, pixelsPerFrame);
}

void Entity::freeze() {
    if (hasBody()) world().freeze(body_);
}

void Entity::unfreeze() {
    if (hasBody()) world().unfreeze(body_);
}

bool Entity::frozen() const {
    return hasBody() && world().isFrozen(body_);
}

void Entity::destroy() {
    // Repeated calls are harmless once the entity is no longer alive, so handlers need not check
    // first.
    if (alive_) room_->destroyEntity(*this);
}

}  // namespace regolith::runtime
