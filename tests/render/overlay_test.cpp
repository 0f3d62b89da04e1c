// The overlay layer: drawn above the room's frame for the window and screenshots, while the frame
// and its recorded texts stay exactly what the room drew.
#include <vector>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::colorNear;
using testing::PixelTest;

constexpr Rgba kBack{0, 0, 0, 255};

class OverlayTest : public PixelTest {};

TEST_F(OverlayTest, ShowsAboveTheFrameWithoutChangingItOrItsTexts) {
    canvas.setColor({0, 0, 255});
    canvas.fillRect(0, 0, 100, 100);
    canvas.drawText(10, 10, "room text");
    EXPECT_EQ(canvas.shownTexture(), canvas.frameTexture()) << "no overlay yet: the frame shows";

    canvas.beginOverlay();
    canvas.setColor({255, 0, 0});
    canvas.fillRect(50, 50, 150, 150);
    canvas.drawText(200, 10, "overlay text");
    canvas.endOverlay();

    ASSERT_EQ(canvas.drawnTexts().size(), 1u);
    EXPECT_EQ(canvas.drawnTexts()[0].text, "room text");
    const Pixels frame = canvas.readFrame();
    EXPECT_EQ(frame.at(75, 75), (Rgba{0, 0, 255, 255})) << "the room's frame is untouched";
    EXPECT_EQ(frame.at(120, 120), kBack);
    const Pixels shown = canvas.readShown();
    EXPECT_EQ(shown.at(25, 25), (Rgba{0, 0, 255, 255})) << "the frame shows through around the overlay";
    EXPECT_EQ(shown.at(75, 75), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shown.at(120, 120), (Rgba{255, 0, 0, 255}));
}

TEST_F(OverlayTest, IsDrawnAfreshOverTheFrameEachTimeAndGoneWithTheNextFrame) {
    canvas.beginOverlay();
    canvas.setColor({255, 255, 255});
    canvas.setAlpha(0.5f);
    canvas.fillRect(0, 0, 10, 10);
    canvas.endOverlay();
    const Rgba once = canvas.readShown().at(5, 5);
    // A paused room draws no new frame; its overlay goes over the same frame again, not over
    // the last overlay, so translucent parts do not build up.
    canvas.beginOverlay();
    canvas.setColor({255, 255, 255});
    canvas.setAlpha(0.5f);
    canvas.fillRect(0, 0, 10, 10);
    canvas.endOverlay();
    EXPECT_EQ(canvas.readShown().at(5, 5), once);

    canvas.beginFrame();
    EXPECT_EQ(canvas.shownTexture(), canvas.frameTexture());
}

TEST_F(OverlayTest, ConvexPolygonFillsEvenlyInsideItsCorners) {
    const std::vector<Vec2> triangle{{100, 100}, {300, 100}, {100, 300}};
    canvas.setAlpha(0.5f);
    canvas.fillConvexPolygon(triangle);
    const Pixels f = canvas.readFrame();
    EXPECT_TRUE(colorNear(f.at(120, 120), f.at(180, 110), 0)) << "no seam between the fan's triangles";
    EXPECT_TRUE(colorNear(f.at(150, 150), {128, 128, 128, 191}, 2));
    EXPECT_EQ(f.at(250, 250), kBack) << "outside the slanted side";
}

TEST(OverlayWithoutPixels, RecordsNoTexts) {
    Display display(true, true, "no pixels");
    Canvas& canvas = display.canvas();
    canvas.beginFrame();
    canvas.drawText(1, 1, "room");
    canvas.beginOverlay();
    canvas.drawText(2, 2, "overlay");
    canvas.endOverlay();
    canvas.drawText(3, 3, "room again");
    ASSERT_EQ(canvas.drawnTexts().size(), 2u);
    EXPECT_EQ(canvas.drawnTexts()[1].text, "room again");
}

}  // namespace
}  // namespace regolith::render
