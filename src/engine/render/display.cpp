#include "engine/render/display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/render/geometry.h"
#include "engine/render/leak_attribution.h"

namespace regolith::render {

namespace {

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

int renderDriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
    }
    return -1;
}

// OpenGL for custom blend pairs (OpenGL ES 2 where that is all there is: WebGL in a browser); the
// software renderer only where there is no GL at all, which draws everything but blends every pair
// as normal.
SDL_Renderer* makeRenderer(SDL_Window* window) {
    // We never mix raw GL calls with SDL's, so SDL may batch draws even with a driver named.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const char* driver : {"opengl", "opengles2"})
        if (const int gl = renderDriverIndex(driver); gl >= 0)
            if (SDL_Renderer* r =
                    SDL_CreateRenderer(window, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
                return r;
    const int software = renderDriverIndex("software");
    return software < 0
               ? nullptr
               : SDL_CreateRenderer(window, software, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

PointerButton pointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return PointerButton::Left;
    }
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace

Display::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("cannot start SDL video");
}

Display::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(bool headless, bool noPixels, const std::string& title) {
    if (noPixels) {
        canvas_ = std::make_unique<Canvas>(nullptr);
        return;
    }
#ifndef __EMSCRIPTEN__
    // A normal-priority hint: SDL_VIDEODRIVER in the environment still wins. A page has only its
    // canvas; headless there means only that nobody waits at a message box.
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#endif
    video_.emplace();
#ifdef __EMSCRIPTEN__
    // The window is the page's canvas, kept at the field's size; the page scales it with its aspect.
    const Uint32 flags = 0;
    static_cast<void>(headless);
#else
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (headless ? SDL_WINDOW_HIDDEN : 0);
#endif
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFieldWidth,
                                   kFieldHeight, flags));
    if (!window_) throw sdlError("cannot open the window");
    renderer_.reset(makeRenderer(window_.get()));
    if (!renderer_) throw sdlError("cannot make a renderer");
    keepLoadedLibrariesMappedForLeakChecks();
    // Letterboxing, and pointer events scaled back to the field's pixels, come with the logical size.
    SDL_RenderSetLogicalSize(renderer_.get(), kFieldWidth, kFieldHeight);
    canvas_ = std::make_unique<Canvas>(renderer_.get());
}

Display::~Display() = default;

std::string Display::rendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) return {};
    return info.name;
}

void Display::present() {
    if (!hasPixels()) return;
    SDL_Renderer* r = renderer_.get();
    SDL_Texture* frame = canvas_->shownTexture();
    SDL_SetRenderTarget(r, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    // A window of the field's size shows the frame pixel for pixel: nothing is left over for the
    // letterbox bars, and filtering would change nothing but the cost of a copy.
    const bool fieldSized = w == kFieldWidth && h == kFieldHeight;
    if (!fieldSized) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // The frame's alpha is whatever the blend pairs left there; the window shows its colour.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame, fieldSized ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(r, frame, nullptr, nullptr);
    SDL_RenderPresent(r);
}

bool Display::pollEvents(EventSink& sink) {
    if (!hasPixels()) return true;
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) running = dispatch(event, sink) && running;
    return running;
}

bool Display::dispatch(const SDL_Event& event, EventSink& sink) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            return event.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_RENDER_TARGETS_RESET:
            canvas_->onTargetsReset();
            break;
        case SDL_RENDER_DEVICE_RESET:
            canvas_->onDeviceReset();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat != 0) break;
            if (isFullscreenToggle(event.key)) {
                toggleFullscreen();
            } else if (const std::string name = SDL_GetKeyName(event.key.keysym.sym); !name.empty()) {
                sink.onKey(lowerCase(name));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            sink.onPointerPress(pointerButton(event.button.button), static_cast<float>(event.button.x),
                                static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            sink.onPointerRelease(pointerButton(event.button.button), static_cast<float>(event.button.x),
                                  static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            sink.onPointerMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        default:
            break;
    }
    return true;
}

void Display::toggleFullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
        fullscreen_ = !fullscreen_;
}

bool Display::saveScreenshot(const std::string& pngPath) {
    Pixels frame = canvas_->readShown();
    if (frame.empty()) return false;
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(frame.rgba.data(), frame.width, frame.height, 32,
                                                          frame.width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), pngPath.c_str()) == 0;
}

}  // namespace regolith::render
