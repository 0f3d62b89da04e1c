#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace regolith::render {

int discSegments(float radius) {
    // A chord of length s sags by about s^2 / (8 r); keeping s near 4 px keeps the sag below half
    // a pixel for every radius drawn on a 1024 x 768 field.
    const float circumference = 2.0f * std::numbers::pi_v<float> * radius;
    return std::clamp(static_cast<int>(std::ceil(circumference / 4.0f)), 12, 512);
}

int Mesh::addVertex(Vec2 p, SDL_Color color) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::addQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, SDL_Color color) {
    const int i0 = addVertex(p0, color), i1 = addVertex(p1, color);
    const int i2 = addVertex(p2, color), i3 = addVertex(p3, color);
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

void Mesh::addSegment(Vec2 a, Vec2 b, float width, SDL_Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    if (length <= 0.0f || width <= 0.0f) return;
    const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    addQuad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, color);
}

void Mesh::addRect(Vec2 topLeft, Vec2 bottomRight, SDL_Color color) {
    addQuad(topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}, color);
}

void Mesh::addDisc(Vec2 centre, float radius, SDL_Color color) {
    if (radius <= 0.0f) return;
    const int n = discSegments(radius);
    const int middle = addVertex(centre, color);
    const int first = static_cast<int>(vertices_.size());
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        addVertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, color);
    }
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {middle, first + i, first + (i + 1) % n});
}

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace regolith::render
