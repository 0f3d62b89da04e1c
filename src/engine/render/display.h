#pragma once
// The display: SDL's video, the window and the renderer, and the canvas that draws on them. The
// logical field is letterboxed in a resizable window; headless runs use a hidden window on the
// offscreen driver, and no-pixels runs make no window at all.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/event_sink.h"
#include "engine/render/sdl_handles.h"

namespace regolith::render {

class Display {
  public:
    // Throws std::runtime_error when SDL, the window or the renderer cannot be made.
    Display(bool headless, bool noPixels, const std::string& title);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Canvas& canvas() { return *canvas_; }
    bool hasPixels() const { return renderer_ != nullptr; }
    // The name of the SDL render driver in use ("opengl", "opengles2" in a browser, or "software"
    // where GL is missing).
    std::string rendererName() const;
    // For tests and tools that need SDL itself; null without pixels.
    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    // Shows the frame drawn since the canvas's beginFrame.
    void present();
    // Hands the waiting events to `sink`; false once the window was closed or quit was asked for.
    // F11 and Alt+Enter toggle fullscreen here and are not handed on.
    bool pollEvents(EventSink& sink);
    void toggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The last frame as shown (overlay included), exactly the logical field, as an opaque PNG; false
    // without pixels or on failure.
    bool saveScreenshot(const std::string& pngPath);

  private:
    // False when the event asks the program to end.
    bool dispatch(const SDL_Event& event, EventSink& sink);

    // SDL's video subsystem for as long as the display lives; first in, so last out.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    std::optional<VideoSubsystem> video_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<Canvas> canvas_;  // after the renderer, so that its textures go first
    bool fullscreen_ = false;
};

}  // namespace regolith::render
