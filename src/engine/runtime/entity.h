#pragma once
// The base of every entity type. Handlers are virtual functions that the frame loop calls; an
// entity type overrides the ones it handles. Entities reach each other only through the room
// (first / every entity of a type) and the game-wide variables.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/physics/world.h"
#include "engine/platform/limits.h"
#include "engine/render/color.h"
#include "engine/runtime/type_registry.h"

namespace regolith::runtime {

class Game;
class Room;
struct SpriteAsset;

using EntityId = std::int64_t;
constexpr int kTimerCount = 12;

using Rgb = render::Rgb;

class Entity {
  public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- handlers ----
    virtual void onCreate() {}
    virtual void onStep() {}
    virtual void onDraw() { drawSelf(); }
    virtual void onTimer(int /*timer*/) {}
    virtual void onPress() {}          // left press on this entity (sprite mask under the pointer)
    virtual void onGlobalPress() {}    // left press anywhere
    virtual void onGlobalRelease() {}  // left release anywhere
    virtual void onGlobalRightPress() {}
    virtual void onGlobalMiddlePress() {}
    virtual void onKeyPress(std::string_view /*key: lower-case SDL name*/) {}
    virtual void onContact(Entity& /*other*/) {}  // once per frame per touching entity
    virtual void onDestroy() {}

    // ---- identity ----
    EntityId id() const { return id_; }
    const TypeInfo& type() const { return *type_; }
    const std::string& typeName() const { return type_->name; }
    // Of the type or of one derived from it.
    bool isA(const TypeRef& t) const;
    bool isA(std::string_view typeName) const;
    bool isA(const TypeInfo& t) const { return type_->isA(t); }
    bool is(const TypeRef& t) const;  // of exactly that type
    bool alive() const { return alive_; }
    Room& room() const { return *room_; }
    Game& game() const;
    const nlohmann::json& properties() const { return properties_; }  // custom properties from the map
    // A number from the map's custom properties, or `fallback` when the map gives none. A value of
    // another type, or out of the bound, stops the program naming the room file, the object and
    // the property, before any of it reaches physics.
    float numberProperty(const char* name, float fallback, const platform::Bound& bound) const;

    // ---- drawing state ----
    float x = 0.0f, y = 0.0f;
    // Larger is drawn first; a real, so that depths worked out from a position keep their order.
    double depth = 0;
    bool visible = true;
    float imageIndex = 0.0f;
    float imageSpeed = 1.0f;
    float imageAngle = 0.0f;  // degrees counterclockwise, as sprites are drawn
    float xscale = 1.0f, yscale = 1.0f;
    float imageAlpha = 1.0f;
    Rgb imageBlend = render::kWhite;

    const SpriteAsset* sprite() const { return sprite_; }
    void setSprite(std::string_view name);  // empty: none
    int frame() const;                      // the whole frame shown now
    void drawSelf();

    // ---- timers ----
    // Armed for k frames, timer n fires k frames later; -1 is off.
    void setTimer(int n, int frames) { timers_[n] = frames; }
    int timer(int n) const { return timers_[n]; }

    // ---- body ----
    bool hasBody() const { return body_.valid(); }
    physics::BodyId body() const { return body_; }
    physics::World& world() const;
    // Moves the entity and its body.
    void moveTo(float newX, float newY);
    void setRotation(float degreesClockwise);
    float rotation() const;  // degrees clockwise (body), or -imageAngle without a body
    physics::Vec2 velocity() const;
    void setVelocity(physics::Vec2 pixelsPerFrame);
    void freeze();
    void unfreeze();
    bool frozen() const;

    void destroy();

  private:
    friend class Room;
    friend class Game;
    EntityId id_ = 0;
    const TypeInfo* type_ = nullptr;
    Room* room_ = nullptr;
    bool alive_ = true;
    const SpriteAsset* sprite_ = nullptr;
    physics::BodyId body_;
    std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    nlohmann::json properties_ = nlohmann::json::object();
    const std::string* source_ = nullptr;  // where the map placed it; null for entities made by code
};

}  // namespace regolith::runtime
