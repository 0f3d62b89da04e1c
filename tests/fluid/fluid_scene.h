#pragma once
// A small world for fluid tests: a Box2D world with gravity (0, 10) m/s², the fluid on it, static
// walls in pixels, and the game's frame: one Box2D step, then the fluid step, at 60 fps.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fluid/particle_system.h"

namespace regolith::fluid::testing {

constexpr float kFrame = 1.0f / 60.0f;

// The lab's molecular gas: small drops, light gravity, that bounce off each other and the walls.
inline FieldSettings gasField(float restitution = 1.0f) {
    FieldSettings field;
    field.radius = 4.0f;
    field.maxCount = 100000;
    field.gravityScale = 0.5f;
    field.density = 0.1f;
    field.damping = 10.0f;
    field.restitution = restitution;
    return field;
}

inline ParticleDef at(float x, float y) {
    ParticleDef def;
    def.x = x;
    def.y = y;
    return def;
}

// How far the distance between any two of the particles changed from a to b: a rigid group keeps
// every distance.
inline float largestDistanceChange(const std::vector<physics::Vec2>& a, const std::vector<physics::Vec2>& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = i + 1; j < a.size(); ++j) {
            const float before = std::hypot(a[i].x - a[j].x, a[i].y - a[j].y);
            const float after = std::hypot(b[i].x - b[j].x, b[i].y - b[j].y);
            worst = std::max(worst, std::abs(after - before));
        }
    }
    return worst;
}

struct FluidScene {
    b2World world{b2Vec2(0.0f, 10.0f)};
    ParticleSystem fluid{world, 60.0f};
    b2Body* ground = nullptr;

    explicit FluidScene(FieldSettings field = {}) {
        fluid.setField(field);
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }

    static b2Vec2 metres(float x, float y) { return {physics::toMetres(x), physics::toMetres(y)}; }

    b2Fixture* addBox(b2Body* body, float x, float y, float halfWidth, float halfHeight,
                      float angleDeg = 0.0f, float density = 0.0f) {
        b2PolygonShape box;
        box.SetAsBox(physics::toMetres(halfWidth), physics::toMetres(halfHeight), metres(x, y),
                     physics::toRadians(angleDeg));
        return body->CreateFixture(&box, density);
    }
    b2Fixture* addWall(float x, float y, float halfWidth, float halfHeight, float angleDeg = 0.0f) {
        return addBox(ground, x, y, halfWidth, halfHeight, angleDeg);
    }
    // An open chain through the points, in pixels.
    b2Fixture* addChain(std::vector<b2Vec2> pixels, b2Body* body = nullptr) {
        for (b2Vec2& p : pixels) p = metres(p.x, p.y);
        b2ChainShape chain;
        chain.CreateChain(pixels.data(), static_cast<int>(pixels.size()), pixels.front(), pixels.back());
        return (body ? body : ground)->CreateFixture(&chain, 0.0f);
    }
    // A closed box of slabs 20 px thick whose inside spans [left, right] × [top, bottom].
    void addClosedBox(float left, float top, float right, float bottom) {
        const float cx = 0.5f * (left + right), cy = 0.5f * (top + bottom);
        const float hw = 0.5f * (right - left) + 20.0f, hh = 0.5f * (bottom - top) + 20.0f;
        addWall(cx, bottom + 10.0f, hw, 10.0f);
        addWall(cx, top - 10.0f, hw, 10.0f);
        addWall(left - 10.0f, cy, 10.0f, hh);
        addWall(right + 10.0f, cy, 10.0f, hh);
    }

    b2Body* addDynamicBox(float x, float y, float halfWidth, float halfHeight, float density) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = metres(x, y);
        b2Body* body = world.CreateBody(&def);
        addBox(body, 0.0f, 0.0f, halfWidth, halfHeight, 0.0f, density);
        return body;
    }

    // Particles on a grid, as the scenes make them: columns dx apart, rows dy apart.
    std::vector<int> addGrid(float x, float y, int columns, int rows, float dx, float dy,
                             unsigned flags = kWater, Rgb colour = {}) {
        std::vector<int> ids;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                ParticleDef def;
                def.x = x + dx * static_cast<float>(column);
                def.y = y + dy * static_cast<float>(row);
                def.flags = flags;
                def.color = colour;
                ids.push_back(fluid.createParticle(def));
            }
        }
        return ids;
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame, 8, 3);
            fluid.step(kFrame);
        }
    }

    std::vector<ParticleState> states(const std::vector<int>& ids) const {
        std::vector<ParticleState> out;
        for (int id : ids) out.push_back(fluid.particle(id));
        return out;
    }

    float maxSpeed(const std::vector<int>& ids) const {
        float fastest = 0.0f;
        for (const ParticleState& s : states(ids)) fastest = std::max(fastest, std::hypot(s.vx, s.vy));
        return fastest;
    }
    float meanSpeed(const std::vector<int>& ids) const {
        float sum = 0.0f;
        for (const ParticleState& s : states(ids)) sum += std::hypot(s.vx, s.vy);
        return ids.empty() ? 0.0f : sum / static_cast<float>(ids.size());
    }
};

// The highest particle (smallest y) in each vertical strip of the given width across [left, right).
inline std::vector<float> surfaceTops(const std::vector<ParticleState>& particles, float left, float right,
                                      float stripWidth) {
    const int strips = static_cast<int>((right - left) / stripWidth);
    std::vector<float> tops(strips, 1e9f);
    for (const ParticleState& p : particles) {
        const int strip = static_cast<int>((p.x - left) / stripWidth);
        if (strip >= 0 && strip < strips) tops[strip] = std::min(tops[strip], p.y);
    }
    return tops;
}

inline float spread(const std::vector<float>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low;
}

}  // namespace regolith::fluid::testing
