// Render targets: made transparent, drawn with tint and alpha, lost all at once and made again,
// with or without pixels.
#include <SDL.h>

#include <vector>

#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::colorNear;
using testing::PixelTest;

class TargetTest : public PixelTest {};

TEST_F(TargetTest, NewTargetIsTransparentAndTakesDrawing) {
    // Creating a target does not make it current, so the first read below sees it before anything
    // is drawn on it.
    const TargetId t = canvas.createTarget(30, 20);
    ASSERT_TRUE(canvas.targetExists(t));
    EXPECT_EQ(canvas.readTarget(t).at(5, 5), (Rgba{0, 0, 0, 0}));
    ASSERT_TRUE(canvas.setTarget(t));
    canvas.setColor({10, 200, 30});
    canvas.fillRect(0, 0, 10, 10);
    const Pixels pixels = canvas.readTarget(t);
    EXPECT_EQ(pixels.width, 30);
    EXPECT_EQ(pixels.height, 20);
    EXPECT_EQ(pixels.at(5, 5), (Rgba{10, 200, 30, 255}));
    EXPECT_EQ(pixels.at(15, 5), (Rgba{0, 0, 0, 0}));
    // The target is still current here, so reading the frame must not return whatever is being
    // drawn on.
    EXPECT_EQ(framePixel(5, 5), (Rgba{0, 0, 0, 255})) << "drawing on a target must leave the frame alone";
}

TEST_F(TargetTest, DrawnTargetLandsAtItsPositionTintedAndFaded) {
    const TargetId t = canvas.createTarget(10, 10);
    canvas.setTarget(t);
    canvas.clear(kWhite, 1.0f);
    // Sends drawing back to the frame; without this the target would still be the destination when
    // it is itself drawn.
    canvas.resetTarget();
    canvas.drawTarget(t, 100, 50, {255, 128, 0}, 0.5f);
    // White tinted to (255, 128, 0), half over opaque black; alpha .502 * .502 + 1 * .498.
    EXPECT_TRUE(colorNear(framePixel(105, 55), {128, 64, 0, 191}, 1));
    EXPECT_EQ(framePixel(99, 55), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(framePixel(110, 55), (Rgba{0, 0, 0, 255}));
}

// Pixels made on the CPU land where they are meant to in the target, the right way up and in the
// right channels, replace what was there whatever the blend and whatever was drawn into the target
// before (still queued for the current target, or sent when the drawing moved on), and stop at the
// target's edge.
TEST_F(TargetTest, WrittenPixelsReplaceTheirRectangleAndStopAtTheEdge) {
    const TargetId left = canvas.createTarget(20, 10);
    const TargetId current = canvas.createTarget(20, 10);
    // Fills both targets with a known opaque colour, so pixels outside the written rectangles can
    // be told from untouched, transparent ones.
    for (const TargetId t : {left, current}) {
        canvas.setTarget(t);
        canvas.clear(kBlack, 1.0f);
        canvas.setColor({50, 60, 70});
        canvas.fillRect(0, 0, 20, 10);
    }
    canvas.resetTarget();
    // If writing obeyed the blend, the sums would show: red at (5, 3) would be at least 50 instead
    // of 0.
    canvas.setBlend(kBlendAdd);
    // Three by two pixels, rows four words apart, each naming its own place.
    std::vector<std::uint32_t> argb(8, 0);
    // Each word holds alpha, red, green and blue from the top byte down. The pixel at x 2, y 1 is
    // word 1 * 4 + 2 = 6 and holds 0x80140a7f: red 20, green 10. The fourth word of each row stays
    // zero, so a writer that ignored the row length would put wrong values in the second row.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            argb[static_cast<std::size_t>(y * 4 + x)] = 0x80000000u |
                                                        static_cast<std::uint32_t>(10 * x) << 16 |
                                                        static_cast<std::uint32_t>(10 * y) << 8 | 0x7f;
    for (const TargetId t : {current, left}) {
        // Covers columns 5 to 7 and rows 3 to 4, which makes (8, 4) and (5, 5) the nearest pixels
        // that must keep the old fill.
        canvas.writeTarget(t, 5, 3, 3, 2, argb, 4);
        // Only columns 18 and 19 of row 9 exist in the target. Pixel (19, 9) takes the source's
        // second pixel, hence red 10.
        canvas.writeTarget(t, 18, 9, 3, 2, argb, 4);  // only its top-left pixels fall inside
    }
    for (const TargetId t : {left, current}) {
        // Adds the target's role to any failure message, since both passes run the same checks.
        SCOPED_TRACE(t == left ? "a target left behind" : "the current target");
        const Pixels pixels = canvas.readTarget(t);
        EXPECT_EQ(pixels.at(5, 3), (Rgba{0, 0, 0x7f, 0x80}));
        EXPECT_EQ(pixels.at(7, 4), (Rgba{20, 10, 0x7f, 0x80}));
        EXPECT_EQ(pixels.at(8, 4), (Rgba{50, 60, 70, 255}));
        EXPECT_EQ(pixels.at(5, 5), (Rgba{50, 60, 70, 255}));
        EXPECT_EQ(pixels.at(19, 9), (Rgba{10, 0, 0x7f, 0x80}));
        EXPECT_EQ(pixels.at(17, 9), (Rgba{50, 60, 70, 255}));
    }
    EXPECT_EQ(framePixel(5, 3), (Rgba{0, 0, 0, 255})) << "the frame is left alone";
}

// A discarded target loses its pixels but its id stays known, which is what lets recreateTarget
// bring it back at its old size. The target is current when it is discarded, so the canvas must
// also let go of it as the drawing destination.
TEST_F(TargetTest, DiscardedTargetsAreLostUntilMadeAgainThenDrawAgain) {
    const TargetId a = canvas.createTarget(8, 8);
    const TargetId b = canvas.createTarget(16, 4);
    canvas.setTarget(a);
    canvas.clear({255, 0, 0}, 1.0f);

    canvas.discardAllTargets();
    EXPECT_FALSE(canvas.targetExists(a));
    EXPECT_FALSE(canvas.targetExists(b));
    EXPECT_FALSE(canvas.state().target.has_value()) << "drawing falls back to the frame";
    EXPECT_FALSE(canvas.setTarget(a));
    EXPECT_TRUE(canvas.readTarget(a).empty());
    canvas.drawTarget(a, 0, 0, kWhite, 1.0f);  // a lost target draws nothing
    EXPECT_EQ(framePixel(2, 2), (Rgba{0, 0, 0, 255}));

    ASSERT_TRUE(canvas.recreateTarget(a));
    EXPECT_TRUE(canvas.targetExists(a));
    EXPECT_FALSE(canvas.targetExists(b)) << "only the target asked for comes back";
    const Pixels remade = canvas.readTarget(a);
    // The width comes from the original createTarget call, as recreateTarget is given only the id.
    EXPECT_EQ(remade.width, 8);
    EXPECT_EQ(remade.at(2, 2), (Rgba{0, 0, 0, 0})) << "a remade target starts transparent";

    // Blue marks the contents before the second recreateTarget. Had that call remade the target,
    // it would be transparent and the frame would stay black at (2, 2).
    ASSERT_TRUE(canvas.setTarget(a));
    canvas.clear({0, 0, 255}, 1.0f);
    canvas.resetTarget();
    EXPECT_TRUE(canvas.recreateTarget(a)) << "remaking a target that exists keeps it";
    canvas.drawTarget(a, 0, 0, kWhite, 1.0f);
    EXPECT_EQ(framePixel(2, 2), (Rgba{0, 0, 255, 255}));
}

// Unlike a discarded target, a freed one cannot be recreated. A fresh id for the next target keeps
// a stale id from reaching somebody else's pixels.
TEST_F(TargetTest, FreedTargetIsGoneForGoodAndItsIdNotReused) {
    const TargetId a = canvas.createTarget(4, 4);
    canvas.setTarget(a);
    canvas.freeTarget(a);
    EXPECT_FALSE(canvas.targetExists(a));
    EXPECT_FALSE(canvas.state().target.has_value());
    EXPECT_FALSE(canvas.recreateTarget(a));
    EXPECT_NE(canvas.createTarget(4, 4), a);
}

TEST_F(TargetTest, TargetsResetEventLosesTargetsThroughTheEventPump) {
    const TargetId t = canvas.createTarget(4, 4);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    // The pump needs a sink for input, which plays no part here, so each handler is empty.
    struct Ignore : EventSink {
        void onKey(const std::string&) override {}
        void onPointerPress(PointerButton, float, float) override {}
        void onPointerRelease(PointerButton, float, float) override {}
        void onPointerMove(float, float) override {}
    } sink;
    EXPECT_TRUE(display.pollEvents(sink));
    // Pushing only queues the event; the targets are lost while pollEvents handles it.
    EXPECT_FALSE(canvas.targetExists(t));
    EXPECT_TRUE(canvas.recreateTarget(t));
}

TEST_F(TargetTest, AfterDeviceResetSpritesAndTextsUploadAgain) {
    const auto sprite = Sprite::load(testing::dataFile("strip.svg"), 2, 0, 0);
    const TargetId t = canvas.createTarget(4, 4);
    // Drawing the sprite and text once before the reset makes the later draws repeats. Without
    // this first round they would be first uploads and would not show that stale textures are
    // replaced.
    canvas.drawSprite(*sprite, 0, 0, 0, 1, 1, 0, kWhite, 1.0f);
    canvas.drawText(100, 100, "cached");
    canvas.onDeviceReset();
    EXPECT_FALSE(canvas.targetExists(t));

    // Starts from black again, so the ink found below can only come from the draws after the
    // reset.
    canvas.beginFrame();
    canvas.clear(kBlack, 1.0f);
    canvas.drawSprite(*sprite, 0, 0, 0, 1, 1, 0, kWhite, 1.0f);
    canvas.drawText(100, 100, "cached");
    const Pixels frame = canvas.readFrame();
    // Stops before any pixel is looked up if the frame could not be read.
    ASSERT_EQ(frame.width, kFieldWidth);
    EXPECT_EQ(frame.at(5, 5), (Rgba{255, 0, 0, 255}));
    // The exact glyph pixels depend on the font, so one bright pixel in the box where the text
    // begins is enough.
    bool textShows = false;
    for (int y = 100; y < 115; ++y)
        for (int x = 100; x < 140; ++x) textShows = textShows || frame.at(x, y).r > 128;
    EXPECT_TRUE(textShows);
}

// Ids, loss and remaking behave the same without a renderer, so code that tracks targets needs no
// special case. Only reading differs: a target that exists still reads back empty.
TEST(TargetWithoutPixels, BookkeepingMatchesThePixelCanvas) {
    Canvas canvas(nullptr);
    const TargetId t = canvas.createTarget(32, 32);
    EXPECT_TRUE(canvas.targetExists(t));
    EXPECT_TRUE(canvas.setTarget(t));
    canvas.discardAllTargets();
    EXPECT_FALSE(canvas.targetExists(t));
    EXPECT_TRUE(canvas.recreateTarget(t));
    EXPECT_TRUE(canvas.targetExists(t));
    EXPECT_TRUE(canvas.readTarget(t).empty());
    canvas.freeTarget(t);
    EXPECT_FALSE(canvas.targetExists(t));
}

}  // namespace
}  // namespace regolith::render
