#pragma once
// A sprite: one image holding its frames side by side, and the origin that lands on the drawing
// position. The image stays in memory as a surface: collision masks come from its alpha, and the
// canvas uploads each frame as a texture of its own on first draw (again after a device reset), so
// that filtering never pulls in the neighbouring frame's edge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace regolith::render {

class Sprite {
  public:
    // Needs no renderer. Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<Sprite> load(const std::string& path, int frames, float originX, float originY);

    int width() const { return frameWidth_; }  // of one frame
    int height() const { return image_->h; }
    int frames() const { return frames_; }
    float originX() const { return originX_; }
    float originY() const { return originY_; }

    // Row-major alpha of one frame, width() * height() bytes.
    std::vector<std::uint8_t> frameAlpha(int frame) const;

    // Frame numbers wrap around, as an animation does.
    int wrapFrame(int frame) const;
    SDL_Rect frameRect(int frame) const;
    // A copy of one frame, RGBA32; null if SDL runs out of memory.
    SurfacePtr frameImage(int frame) const;
    // Distinguishes sprites for texture caches; never reused within a run.
    std::uint64_t id() const { return id_; }

  private:
    Sprite(SurfacePtr image, int frames, float originX, float originY);

    SurfacePtr image_;  // RGBA32
    int frames_;
    int frameWidth_;
    float originX_, originY_;
    std::uint64_t id_;
};

}  // namespace regolith::render
