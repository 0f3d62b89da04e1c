#pragma once
// The plain values that pass between the game and the particle fluid, in room units: pixels, pixels
// per second, degrees clockwise on screen.
#include <cstdint>

#include "engine/base/rgb.h"

namespace regolith::fluid {

// The numbers are the ones the scenes combine; 0 is plain water.
enum ParticleFlags : unsigned {
    kWater = 0,
    kSpring = 8,
    kElastic = 16,
    kViscous = 32,
    kPowder = 64,
    kColorMixing = 256,
};

using regolith::Rgb;

struct FieldSettings {
    float radius = 8.0f;  // pixels
    int maxCount = 10000;
    float gravityScale = 1.0f;
    float density = 1.0f;  // kg/m² in Box2D's units, the same scale as a body's density
    float damping = 1.0f;
    // Share of its approach speed a particle gives back when it strikes a surface or another particle
    // faster than 1 m/s: 0 for a liquid, whose drops merge, up to 1 for particles that stand for a gas.
    float restitution = 0.0f;
};

struct ParticleDef {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;  // pixels per second
    float vy = 0.0f;
    unsigned flags = kWater;
    Rgb color = kWhite;
    float alpha = 1.0f;
    int category = 0;
};

struct GroupDef {
    float x = 0.0f;  // centre of the box, pixels
    float y = 0.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    float angleDeg = 0.0f;  // clockwise on screen
    float vx = 0.0f;        // pixels per second
    float vy = 0.0f;
    float angularVelocity = 0.0f;  // degrees per second, clockwise on screen
    unsigned flags = kWater;
    bool rigid = false;  // else solid: keeps out of other solid groups
    Rgb color = kWhite;
    float alpha = 1.0f;
    float strength = 1.0f;  // scales the spring and elastic stiffness
    int category = 0;
    // kg/m², on the field's scale: a rigid group lighter than the field floats with that share of it
    // under the surface, a denser one sinks. 0 (or less) makes the group as dense as the field.
    float density = 0.0f;
};

struct ParticleState {
    float x, y, vx, vy;  // pixels, pixels per second
};

}  // namespace regolith::fluid
