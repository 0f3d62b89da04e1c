#pragma once
// Triangles for the canvas's shapes, drawn in one call each. Triangles that share an edge share no
// pixels along it, so a translucent disc or rectangle is evenly translucent.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render/geometry.h"

namespace regolith::render {

class Mesh {
  public:
    // A quad of `width` centred on the segment a-b; nothing for a zero-length segment.
    void addSegment(Vec2 a, Vec2 b, float width, SDL_Color color);
    void addRect(Vec2 topLeft, Vec2 bottomRight, SDL_Color color);
    void addDisc(Vec2 centre, float radius, SDL_Color color);
    // A convex polygon as a fan from its first corner, moved by -shift, cut to the image laid
    // with its top-left at (0, 0) (the renderer takes no texture coordinate outside the image),
    // each corner showing the image pixel beneath it.
    // A whole texture laid on the box, split into triangles as the renderer splits a copy of it,
    // so that it lands on exactly the pixels, with exactly the samples, of a copy.
    void addTexturedBox(Vec2 topLeft, Vec2 size, SDL_Color color);
    void addTexturedConvex(std::span<const Vec2> corners, SDL_Color color, Vec2 shift, Vec2 imageSize);
    // A convex polygon in one colour, a fan from its first corner (corners in either order), moved
    // by -shift.
    void addConvexPolygon(std::span<const Vec2> corners, SDL_Color color, Vec2 shift);

    bool empty() const { return indices_.empty(); }
    void clear();
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    void addQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, SDL_Color color);  // corners in order
    void addFan(std::span<const Vec2> corners, SDL_Color color, Vec2 shift, Vec2 uvPerPixel);
    int addVertex(Vec2 p, SDL_Color color);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Enough segments that a disc's rim deviates from the circle by well under a pixel.
int discSegments(float radius);

}  // namespace regolith::render
