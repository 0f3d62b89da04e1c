/*
 * Turns shapes into one list of vertices and one of indices, three indices to a triangle, for
 * drawing as a single batch. The add methods append, so shapes pile up until clear(). Textured
 * polygons are first clipped to the image's box, then share the fan builder with plain ones.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace regolith::render {

int discSegments(float radius) {
    // A chord of length s sags by about s^2 / (8 r); keeping s near 4 px keeps the sag below half
    // a pixel for every radius drawn on a 1024 x 768 field.
    const float circumference = 2.0f * std::numbers::pi_v<float> * radius;
    // Radius 100 gives 158 segments; radius 5 would give 8 and is raised to 12, and from a radius
    // of about 326 the count stays at 512.
    return std::clamp(static_cast<int>(std::ceil(circumference / 4.0f)), 12, 512);
}

int Mesh::addVertex(Vec2 p, SDL_Color color) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, color, SDL_FPoint{0.0f, 0.0f}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::addQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, SDL_Color color) {
    const int i0 = addVertex(p0, color), i1 = addVertex(p1, color);
    const int i2 = addVertex(p2, color), i3 = addVertex(p3, color);
    // Both triangles share the diagonal p0 to p2, so the corners must come in order around the
    // outline; a crossed order would fold the quad.
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

void Mesh::addSegment(Vec2 a, Vec2 b, float width, SDL_Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::hypot(dx, dy);
    // Also keeps the divisions by length below from dividing by zero.
    if (length <= 0.0f || width <= 0.0f) return;
    // The segment's direction turned a quarter and scaled to half the width. From (0,0) to (10,0)
    // at width 4 this is (0,2), giving a box from y = -2 to y = 2.
    const float nx = -dy / length * width * 0.5f, ny = dx / length * width * 0.5f;
    addQuad({a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}, color);
}

void Mesh::addRect(Vec2 topLeft, Vec2 bottomRight, SDL_Color color) {
    addQuad(topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}, color);
}

void Mesh::addTexturedBox(Vec2 topLeft, Vec2 size, SDL_Color color) {
    const float right = topLeft.x + size.x, bottom = topLeft.y + size.y;
    // Indices count from the start of the whole mesh, so the base is taken before the corners are
    // appended.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(SDL_Vertex{SDL_FPoint{topLeft.x, topLeft.y}, color, SDL_FPoint{0.0f, 0.0f}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{right, topLeft.y}, color, SDL_FPoint{1.0f, 0.0f}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{topLeft.x, bottom}, color, SDL_FPoint{0.0f, 1.0f}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{right, bottom}, color, SDL_FPoint{1.0f, 1.0f}});
    // The two triangles of a strip over those corners, in the order a strip hands them on.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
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
    // The modulo closes the disc: with 12 segments the last triangle joins rim vertex 11 back to
    // vertex 0.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {middle, first + i, first + (i + 1) % n});
}

namespace {

// Sutherland-Hodgman against one side of the box: keeps the part where inside(p) holds.
template <class Inside, class Cut>
std::vector<Vec2> clipSide(const std::vector<Vec2>& in, Inside inside, Cut cut) {
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % in.size()];
        // Pushing the corner before the cut on its outgoing edge keeps the result in outline
        // order, which the next pass and the fan rely on.
        if (inside(a)) out.push_back(a);
        // A cut is made only when the ends lie on opposite sides, so they differ in the tested
        // coordinate and the division in cut is never by zero.
        if (inside(a) != inside(b)) out.push_back(cut(a, b));
    }
    return out;
}

// Each pass clips what the previous one left, so a polygon wholly outside ends up empty. A convex
// input stays convex.
std::vector<Vec2> clipToBox(std::span<const Vec2> corners, Vec2 size) {
    std::vector<Vec2> p(corners.begin(), corners.end());
    const auto atX = [](float x) {
        // Interpolates along the edge: from (-2,0) to (2,4), the cut at x = 0 lands at y = 2.
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    p = clipSide(
        p, [](Vec2 q) { return q.x >= 0.0f; }, atX(0.0f));
    p = clipSide(
        p, [&](Vec2 q) { return q.x <= size.x; }, atX(size.x));
    p = clipSide(
        p, [](Vec2 q) { return q.y >= 0.0f; }, atY(0.0f));
    p = clipSide(
        p, [&](Vec2 q) { return q.y <= size.y; }, atY(size.y));
    return p;
}

}  // namespace

// Texture coordinates come from the corners before the shift, so moving the shape on screen does
// not slide the image across it.
void Mesh::addFan(std::span<const Vec2> corners, SDL_Color color, Vec2 shift, Vec2 uvPerPixel) {
    if (corners.size() < 3) return;
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2& p : corners)
        vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x - shift.x, p.y - shift.y}, color,
                                       SDL_FPoint{p.x * uvPerPixel.x, p.y * uvPerPixel.y}});
    const int n = static_cast<int>(corners.size());
    // Every triangle starts at the first corner, which covers the shape correctly only if it is
    // convex. Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
}

// Corners are in the image's own pixels: x = 16 in an image 64 wide becomes texture coordinate
// 0.25. If clipping leaves fewer than three corners, addFan adds nothing.
void Mesh::addTexturedConvex(std::span<const Vec2> corners, SDL_Color color, Vec2 shift, Vec2 imageSize) {
    if (imageSize.x <= 0.0f || imageSize.y <= 0.0f) return;
    const std::vector<Vec2> inside = clipToBox(corners, imageSize);
    // Rounding at the cut may leave a coordinate a hair past the edge, which the renderer refuses.
    const Vec2 uv{1.0f / imageSize.x, 1.0f / imageSize.y};
    std::vector<Vec2> clamped;
    for (Vec2 p : inside)
        clamped.push_back({std::clamp(p.x, 0.0f, imageSize.x), std::clamp(p.y, 0.0f, imageSize.y)});
    addFan(clamped, color, shift, uv);
}

void Mesh::addConvexPolygon(std::span<const Vec2> corners, SDL_Color color, Vec2 shift) {
    // A zero scale puts all texture coordinates at (0,0), the same as addVertex gives.
    addFan(corners, color, shift, {0.0f, 0.0f});
}

// Both lists must be emptied together, because the indices refer to positions in the vertex list.
void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace regolith::render
