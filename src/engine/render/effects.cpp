/*
 * Keeps a list of running explosions and paints them from their age alone. Explosions join at age
 * 0, update() moves them on a frame and erases the finished ones, and draw() works out flash, ring
 * and debris afresh from age and reach, so no per-piece state is stored.
 */
#include "engine/render/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/canvas.h"

namespace regolith::render {

namespace {

constexpr int kDebrisPieces = 12;
constexpr int kRingPoints = 48;
// Spreads the debris evenly but not in a visible pattern, the same way every time.
constexpr float kGoldenAngle = 2.39996323f;

// Fast at first, slowing towards the end: half the time covers 0.75 of the way.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

}  // namespace

float Effects::reach(Size size) {
    switch (size) {
        case Size::Small:
            return 24.0f;
        case Size::Medium:
            return 48.0f;
        case Size::Large:
            return 96.0f;
    }
    return 48.0f;
}

void Effects::explode(float x, float y, Size size, Rgb color) {
    explosions_.push_back({x, y, reach(size), color});
}

void Effects::update() {
    for (Explosion& e : explosions_) ++e.age;
    // Erasing at 30 means draw() sees ages 0 to 29, so t stays below 1 and the fade stays above
    // zero.
    std::erase_if(explosions_, [](const Explosion& e) { return e.age >= kLifetimeFrames; });
}

void Effects::draw(Canvas& canvas) const {
    const CanvasState saved = canvas.state();
    canvas.setBlend(kBlendNormal);
    for (const Explosion& e : explosions_) drawOne(canvas, e);
    canvas.restoreState(saved);
}

void Effects::drawOne(Canvas& canvas, const Explosion& e) {
    const float t = static_cast<float>(e.age) / kLifetimeFrames;
    const float spread = easeOut(t);
    const float fade = 1.0f - t;

    // The flash: white hot at first, cooling to the explosion's colour as it shrinks.
    if (t < 0.4f) {
        // Runs from 0 to 1 over ages 0 to 11, while the radius shrinks from half the reach towards
        // a quarter.
        const float k = t / 0.4f;
        canvas.setColor(mix(kWhite, e.color, k));
        canvas.setAlpha(1.0f - k);
        canvas.fillCircle(e.x, e.y, e.reach * 0.5f * (1.0f - 0.5f * k));
    }

    // The shock ring.
    std::array<Vec2, kRingPoints> ring;
    // Starts at a fifth of the reach; a Medium ring at age 15 has spread 0.75 and radius 38.4.
    const float radius = e.reach * (0.2f + 0.8f * spread);
    for (int i = 0; i < kRingPoints; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPoints;
        ring[i] = {e.x + radius * std::cos(a), e.y + radius * std::sin(a)};
    }
    canvas.setColor(e.color);
    canvas.setAlpha(fade);
    canvas.drawPolyline(ring, true, std::max(1.0f, e.reach * 0.12f * fade));

    // Debris: small squares flung out at slightly different speeds, darker than the flash.
    canvas.setColor(mix(e.color, kBlack, 0.3f));
    const float piece = std::max(2.0f, e.reach / 16.0f);
    for (int i = 0; i < kDebrisPieces; ++i) {
        const float a = kGoldenAngle * static_cast<float>(i);
        // 7 and 12 share no factor, so each piece gets its own speed, from 0.7 to about 1.16,
        // without neighbours in sequence.
        const float speed = 0.7f + 0.5f * static_cast<float>((i * 7) % kDebrisPieces) / kDebrisPieces;
        const float d = e.reach * 1.1f * speed * spread;
        const float px = e.x + d * std::cos(a), py = e.y + d * std::sin(a);
        canvas.fillRect(px - piece / 2, py - piece / 2, px + piece / 2, py + piece / 2);
    }
}

}  // namespace regolith::render
