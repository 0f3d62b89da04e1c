/*
 * Turns an image file into an RGBA32 surface holding equal frames from left to right. Loading
 * checks its input before the constructor divides the width by the frame count, so the frame
 * methods can rely on one frame or more, each at least a pixel wide. Those methods accept frame
 * numbers outside the range, because the rectangle they work from is wrapped first.
 */
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <atomic>
#include <stdexcept>

namespace regolith::render {

namespace {

std::uint64_t nextSpriteId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::load(const std::string& path, int frames, float originX, float originY) {
    if (frames < 1) throw std::runtime_error("sprite " + path + ": frame count must be at least 1");
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error("cannot load sprite " + path + ": " + IMG_GetError());
    // One known layout, so that alpha can be read straight from the bytes.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error("cannot convert sprite " + path + ": " + SDL_GetError());
    // Frames are copied out straight: blending would mix their alpha into their colour.
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    // Without this check the frame width would come out as 0. Leftover columns are ignored: 100
    // pixels in 3 frames gives 33 each and leaves the last column unused.
    if (rgba->w < frames)
        throw std::runtime_error("sprite " + path + " is narrower than its " + std::to_string(frames) +
                                 " frames");
    return std::shared_ptr<Sprite>(new Sprite(std::move(rgba), frames, originX, originY));
}

// The width is read from image_, as the parameter has been moved from by then; image_ must stay
// declared before frameWidth_.
Sprite::Sprite(SurfacePtr image, int frames, float originX, float originY)
    : image_(std::move(image)),
      frames_(frames),
      frameWidth_(image_->w / frames),
      originX_(originX),
      originY_(originY),
      id_(nextSpriteId()) {}

// A remainder takes the sign of the dividend: with 4 frames, -1 gives -1 and becomes 3, while 5
// gives 1.
int Sprite::wrapFrame(int frame) const {
    const int f = frame % frames_;
    return f < 0 ? f + frames_ : f;
}

SDL_Rect Sprite::frameRect(int frame) const {
    return {wrapFrame(frame) * frameWidth_, 0, frameWidth_, image_->h};
}

SurfacePtr Sprite::frameImage(int frame) const {
    SDL_Rect r = frameRect(frame);  // the blit may clip it
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!copy) return nullptr;
    if (SDL_BlitSurface(image_.get(), &r, copy.get(), nullptr) != 0) return nullptr;
    return copy;
}

std::vector<std::uint8_t> Sprite::frameAlpha(int frame) const {
    const SDL_Rect r = frameRect(frame);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(r.w) * r.h);
    const auto* pixels = static_cast<const std::uint8_t*>(image_->pixels);
    for (int y = 0; y < r.h; ++y) {
        // Rows are stepped by the pitch, since SDL may pad them beyond width * 4 bytes.
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * image_->pitch;
        for (int x = 0; x < r.w; ++x) alpha[static_cast<std::size_t>(y) * r.w + x] = row[(r.x + x) * 4 + 3];
    }
    return alpha;
}

}  // namespace regolith::render
