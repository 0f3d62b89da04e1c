#pragma once
// One-shot explosions: a flash, an expanding ring and flying debris that fade out over about half a
// second. The game draws them after every entity, so they sit above the scene.
#include <vector>

#include "engine/render/color.h"

namespace regolith::render {

class Canvas;

class Effects {
  public:
    enum class Size { Small, Medium, Large };

    static constexpr int kLifetimeFrames = 30;

    void explode(float x, float y, Size size, Rgb color);
    // Ages every effect by one frame and drops the finished ones.
    void update();
    // In room coordinates; leaves the canvas state as it found it.
    void draw(Canvas& canvas) const;
    void clear() { explosions_.clear(); }
    bool empty() const { return explosions_.empty(); }

    // How far an explosion of that size reaches, in pixels.
    static float reach(Size size);

    struct Explosion {
        float x, y, reach;
        Rgb color;
        int age = 0;
    };
    // The running explosions, oldest first.
    const std::vector<Explosion>& running() const { return explosions_; }

  private:
    static void drawOne(Canvas& canvas, const Explosion& e);

    std::vector<Explosion> explosions_;
};

}  // namespace regolith::render
