#pragma once
// One visit of a room: its physics world, its particle fluid, and its entities in creation order.
// Destroyed entities leave their lists at safe points between phases, never mid-iteration.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/room_map.h"
#include "engine/fluid/particle_system.h"
#include "engine/physics/world.h"
#include "engine/runtime/entity.h"

namespace regolith::runtime {

class Game;

class Room {
  public:
    Room(Game& game, const content::RoomMap& map, int index);
    ~Room();
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    Game& game() const { return game_; }
    const std::string& name() const { return map_.name; }
    int index() const { return index_; }  // position in the room order
    int speed() const { return map_.speed; }
    const content::RoomMap& map() const { return map_; }
    content::View& view() { return view_; }
    const content::View& view() const { return view_; }
    // Centres the view on the first entity of the map's follow type, kept inside the room; a view
    // without one, or whose entity is gone, stays where it is. Entities placed with the property
    // keep_on_screen move with the view.
    void followView();
    long frame() const { return frame_; }  // counts from 1 at the room's first frame

    physics::World& world() { return *world_; }
    fluid::ParticleSystem& particles() { return *particles_; }
    const fluid::ParticleSystem& particles() const { return *particles_; }

    // Types are named by a TypeRef, resolved when the game started, or by a plain name. Game code
    // uses TypeRefs; a plain name that no type has finds nothing (create throws ContentError).

    // Creates an entity, runs its create handler and returns it (never null). Entities live until
    // destroyed or until the room ends; keep an entity's id, not its pointer, across frames, and
    // look it up with find().
    Entity* create(const TypeRef& type, float x, float y);
    Entity* create(std::string_view type, float x, float y);
    template <class T, class Type>
    T* create(const Type& type, float x, float y) {
        return dynamic_cast<T*>(create(type, x, y));
    }

    // The oldest live entity of the type (derived types included), or null.
    Entity* first(const TypeRef& type) const { return firstOf(&resolve(type)); }
    Entity* first(std::string_view type) const { return firstOf(typeOrNull(type)); }
    template <class T, class Type>
    T* first(const Type& type) const {
        return dynamic_cast<T*>(first(type));
    }
    // Every live entity of the type in creation order; a copy, safe to use while entities come
    // and go.
    std::vector<Entity*> every(const TypeRef& type) const { return everyOf(&resolve(type)); }
    std::vector<Entity*> every(std::string_view type) const { return everyOf(typeOrNull(type)); }
    template <class T, class Type>
    std::vector<T*> every(const Type& type) const {
        std::vector<T*> out;
        for (Entity* e : every(type))
            if (auto* t = dynamic_cast<T*>(e)) out.push_back(t);
        return out;
    }
    int count(const TypeRef& type) const { return countOf(&resolve(type)); }
    int count(std::string_view type) const { return countOf(typeOrNull(type)); }
    Entity* find(EntityId id) const;                                 // live entity by id, or null
    const std::vector<Entity*>& entities() const { return order_; }  // may hold dead ones until sweep

    // The first live entity of `type` whose sprite mask the segment meets, visible or not.
    Entity* lineTest(const TypeRef& type, physics::Vec2 a, physics::Vec2 b) const {
        return lineTestOf(&resolve(type), a, b);
    }
    Entity* lineTest(std::string_view type, physics::Vec2 a, physics::Vec2 b) const {
        return lineTestOf(typeOrNull(type), a, b);
    }
    // Entities whose sprite mask covers the point, in creation order.
    std::vector<Entity*> entitiesAt(physics::Vec2 p) const;

    // Frame-loop internals.
    void placeMapEntities();
    void beginFrame() { ++frame_; }
    void destroyEntity(Entity& e);
    void sweep();
    // One frame of simulation, in three parts so that each can be timed: the rigid bodies, then the
    // particle fluid, then entities follow their bodies.
    void stepBodies();
    void stepFluid();
    void followBodies();

  private:
    const TypeInfo* typeOrNull(std::string_view type) const;
    const TypeInfo& resolve(const TypeRef& type) const;
    // Each takes null for a type that does not exist.
    Entity* firstOf(const TypeInfo* type) const;
    std::vector<Entity*> everyOf(const TypeInfo* type) const;
    int countOf(const TypeInfo* type) const;
    Entity* lineTestOf(const TypeInfo* type, physics::Vec2 a, physics::Vec2 b) const;
    Entity* spawn(const TypeInfo& type, float x, float y, const content::PlacedEntity* placed);

    Game& game_;
    content::RoomMap map_;
    int index_;
    content::View view_;
    const TypeInfo* followType_ = nullptr;
    long frame_ = 0;
    std::unique_ptr<physics::World> world_;
    std::unique_ptr<fluid::ParticleSystem> particles_;
    std::vector<std::unique_ptr<Entity>> owned_;
    std::vector<Entity*> order_;                // creation order
    std::vector<std::vector<Entity*>> byType_;  // per type index: it and its descendants
    bool needsSweep_ = false;
};

}  // namespace regolith::runtime
