// The display: the OpenGL renderer, screenshots of exactly the logical field, and the event pump.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::PixelTest;

class DisplayTest : public PixelTest {};

TEST_F(DisplayTest, RendersThroughOpenGl) {
    EXPECT_EQ(display.rendererName(), "opengl");
}

TEST_F(DisplayTest, ScreenshotIsTheOpaqueLogicalField) {
    canvas.clear({10, 20, 30}, 1.0f);
    canvas.setColor({255, 0, 0});
    // Touching the last row and column makes a screenshot that is shifted, scaled or cut short
    // fail the pixel check below.
    canvas.fillRect(1014, 758, 1024, 768);  // the bottom-right corner of the field
    canvas.setAlpha(0.5f);
    canvas.fillRect(0, 0, 10, 10);  // leaves the frame's alpha below 255
    display.present();
    // The tick count varies the name, so a file left by an earlier run is unlikely to be read in
    // place of this one.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("regolith_screenshot_" + std::to_string(SDL_GetTicks64()) + ".png"))
                                 .string();
    ASSERT_TRUE(display.saveScreenshot(path));
    SurfacePtr loaded(IMG_Load(path.c_str()));
    // The image is already in memory, so the file goes before the assertions; a failed one returns
    // early and would leave it behind.
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, kFieldWidth);
    EXPECT_EQ(loaded->h, kFieldHeight);
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine, so the lambda below can
    // read them whatever format the PNG loaded as.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(rgba, nullptr);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, which is in bytes and may include padding, not by width * 4.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(1020, 764), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(500, 400), (Rgba{10, 20, 30, 255}));
    // The half-transparent fill must still be saved as opaque: the file shows what the window
    // would, not the frame's own alpha.
    EXPECT_EQ(pixel(5, 5).a, 255);
    EXPECT_FALSE(display.saveScreenshot("/nonexistent-dir/shot.png"));
}

// What the pump handed on, as text, in order.
struct Recorder : EventSink {
    std::vector<std::string> seen;
    static const char* name(PointerButton b) {
        // Any button other than left and right is written as "middle".
        return b == PointerButton::Left ? "left" : b == PointerButton::Right ? "right" : "middle";
    }
    void onKey(const std::string& key) override { seen.push_back("key " + key); }
    void onPointerPress(PointerButton b, float x, float y) override {
        // Coordinates are cut to whole pixels, so the expected strings stay free of float
        // formatting; 100.4 would read as 100.
        seen.push_back(std::string("press ") + name(b) + " " + std::to_string(int(x)) + " " +
                       std::to_string(int(y)));
    }
    void onPointerRelease(PointerButton b, float x, float y) override {
        seen.push_back(std::string("release ") + name(b) + " " + std::to_string(int(x)) + " " +
                       std::to_string(int(y)));
    }
    void onPointerMove(float x, float y) override {
        seen.push_back("move " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    }
};

// A nonzero repeat marks the event as the keyboard's auto-repeat rather than a fresh press.
SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// The position is in window coordinates, and the id says which window they belong to. The state
// follows from the type so that the two cannot disagree.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 window) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 window) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

TEST_F(DisplayTest, PumpHandsOnKeysAndPointerInOrder) {
    const Uint32 window = SDL_GetWindowID(display.window());
    // Creating the window can leave events of its own in the queue; they would mix with the ones
    // pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<SDL_Event> events{keyDown(SDLK_a),
                                  keyDown(SDLK_SPACE),
                                  keyDown(SDLK_SPACE, KMOD_NONE, 1),  // auto-repeat is not a press
                                  keyDown(SDLK_F11),                  // the display's own
                                  keyDown(SDLK_LEFT),
                                  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200, window),
                                  mouseMotion(110, 210, window),
                                  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 220, window),
                                  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2, window),
                                  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 3, 4, window)};
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on failure, so anything but 1 would make the later comparison meaningless.
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
    Recorder sink;
    EXPECT_TRUE(display.pollEvents(sink));
    // Ten events go in and eight come out, in the order pushed: the repeated space and F11 do not
    // reach the sink.
    EXPECT_EQ(sink.seen, (std::vector<std::string>{"key a", "key space", "key left", "press left 100 200",
                                                   "move 110 210", "release left 120 220", "press right 1 2",
                                                   "press middle 3 4"}));
}

TEST_F(DisplayTest, PointerIsInFieldPixelsWhenTheWindowIsLetterboxed) {
    // Twice as wide as the field's shape: scaled by 2, with 512-pixel bars left and right.
    SDL_SetWindowSize(display.window(), 3072, 1536);
    display.present();
    // Pumping first brings the resize's own events into the queue, so that the flush can drop
    // them. The other way round they would arrive after the flush, ahead of the press.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const Uint32 window = SDL_GetWindowID(display.window());
    // The field is drawn 2048 × 1536 here, leaving (3072 - 2048) / 2 = 512 on either side. The
    // press at 712, 300 is therefore (712 - 512) / 2 = 100 across and 300 / 2 = 150 down.
    SDL_Event press = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 512 + 200, 300, window);
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    Recorder sink;
    display.pollEvents(sink);
    EXPECT_EQ(sink.seen, (std::vector<std::string>{"press left 100 150"}));
}

TEST_F(DisplayTest, QuitAndWindowCloseEndThePump) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    Recorder sink;
    EXPECT_FALSE(display.pollEvents(sink));
    // A quit is reported by the poll that takes it off the queue and is not remembered; a caller
    // that ignores the false gets true next time.
    EXPECT_TRUE(display.pollEvents(sink)) << "nothing left that asks to quit";

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = SDL_GetWindowID(display.window());
    // Closing the window arrives as a window event, separate from SDL_QUIT, and has to end the
    // pump by itself.
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    EXPECT_FALSE(display.pollEvents(sink));
}

TEST_F(DisplayTest, AltEnterTogglesFullscreenBackAndForth) {
    Recorder sink;
    SDL_Event altEnter = keyDown(SDLK_RETURN, KMOD_LALT);
    ASSERT_EQ(SDL_PushEvent(&altEnter), 1);
    display.pollEvents(sink);
    EXPECT_TRUE(display.fullscreen());
    // The shortcut is used up by the display, so the room does not also see an Enter key.
    EXPECT_TRUE(sink.seen.empty());
    // The way back is a direct call, which shows that the shortcut and the method work on the same
    // state.
    display.toggleFullscreen();
    EXPECT_FALSE(display.fullscreen());
}

TEST(DisplayWithoutPixels, MakesNoWindowAndPumpsNothing) {
    // Tests run earlier in the same process may have started video already, so the check compares
    // with this value instead of expecting zero.
    const Uint32 videoBefore = SDL_WasInit(SDL_INIT_VIDEO);
    Display display(true, true, "no pixels");
    EXPECT_FALSE(display.hasPixels());
    EXPECT_EQ(display.window(), nullptr);
    EXPECT_EQ(display.renderer(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), videoBefore) << "video is not even started";
    Recorder sink;
    // With no window there is nothing to close, so the pump answers true and a loop driven by it
    // keeps running.
    EXPECT_TRUE(display.pollEvents(sink));
    // Both calls must cope with the null window and renderer, and the toggle must not claim a
    // fullscreen that does not exist.
    display.present();
    display.toggleFullscreen();
    EXPECT_FALSE(display.fullscreen());
}

}  // namespace
}  // namespace regolith::render
