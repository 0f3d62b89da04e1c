// Shapes on real pixels: rectangles, wide lines, polylines, discs and the bar gauge.
#include <cmath>
#include <vector>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::colorNear;
using testing::PixelTest;

// kBack is what the clear in SetUp leaves: black, but opaque, so a comparison with it also checks
// alpha.
constexpr Rgba kBack{0, 0, 0, 255}, kWhiteInk{255, 255, 255, 255};

class ShapesTest : public PixelTest {};

TEST_F(ShapesTest, RectanglesSpanTheirCornersInAnyOrder) {
    canvas.setColor({0, 255, 0});
    // Covers columns 100 to 119 and rows 50 to 59. The far edges are exclusive, so (119, 59) is
    // inked while (120, 55) and (110, 60) are not.
    canvas.fillRect(120, 60, 100, 50);  // corners given backwards
    canvas.setColor({255, 0, 0});
    canvas.outlineRect(200, 50, 240, 80);
    const Pixels f = canvas.readFrame();
    EXPECT_EQ(f.at(100, 50), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(f.at(119, 59), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(f.at(120, 55), kBack);
    EXPECT_EQ(f.at(110, 60), kBack);
    // The outline is one pixel inside the rectangle, with nothing inside it.
    for (const auto& [x, y] :
         {std::pair{200, 50}, {239, 50}, {200, 79}, {239, 79}, {220, 50}, {200, 65}, {239, 65}})
        EXPECT_EQ(f.at(x, y), (Rgba{255, 0, 0, 255})) << x << ", " << y;
    EXPECT_EQ(f.at(201, 51), kBack);
    EXPECT_EQ(f.at(220, 65), kBack);
    EXPECT_EQ(f.at(240, 65), kBack);
}

// If two sides both covered a corner pixel, it would be blended twice: white at half alpha over
// black gives about 128 after one coat and 191 after two. Each corner is therefore compared with a
// pixel from the middle of a side.
TEST_F(ShapesTest, TranslucentOutlineCornersAreNoDarkerThanItsSides) {
    canvas.setAlpha(0.5f);
    canvas.outlineRect(300, 300, 340, 330);
    const Pixels f = canvas.readFrame();
    EXPECT_EQ(f.at(300, 300), f.at(320, 300));
    EXPECT_EQ(f.at(339, 329), f.at(339, 315));
}

TEST_F(ShapesTest, WideLineCoversItsWidthAlongItsLength) {
    canvas.drawLine(100, 200, 300, 200, 6);  // 197..203 across
    // The probe at (550, 150) lies on this line. The one at (556, 144) is about 8.5 pixels away
    // from it, well past the half width of 2.
    canvas.drawLine(500, 100, 600, 200, 4);  // diagonal
    const Pixels f = canvas.readFrame();
    EXPECT_EQ(f.at(200, 197), kWhiteInk);
    EXPECT_EQ(f.at(200, 202), kWhiteInk);
    EXPECT_EQ(f.at(200, 195), kBack);
    EXPECT_EQ(f.at(200, 204), kBack);
    EXPECT_EQ(f.at(98, 200), kBack) << "no cap past the ends";
    EXPECT_EQ(f.at(302, 200), kBack);
    EXPECT_EQ(f.at(550, 150), kWhiteInk);
    EXPECT_EQ(f.at(556, 144), kBack);
}

TEST_F(ShapesTest, PolylineClosesOnlyWhenAsked) {
    const std::vector<Vec2> square{{100, 400}, {200, 400}, {200, 500}, {100, 500}};
    canvas.drawPolyline(square, false, 3);
    // The view offset is subtracted from positions, so the second square lands 300 pixels further
    // right, at 400 to 500, and both can be checked in one frame.
    canvas.setViewOffset(-300, 0);
    canvas.drawPolyline(square, true, 3);
    const Pixels f = canvas.readFrame();
    EXPECT_EQ(f.at(150, 400), kWhiteInk);
    EXPECT_EQ(f.at(200, 450), kWhiteInk);
    EXPECT_EQ(f.at(100, 450), kBack) << "open: no side back to the start";
    EXPECT_EQ(f.at(400, 450), kWhiteInk) << "closed: the last side is drawn";
}

TEST_F(ShapesTest, DiscIsRoundAndEvenlyTranslucent) {
    canvas.setColor({255, 0, 255});
    canvas.fillCircle(512, 384, 100);
    canvas.setAlpha(0.5f);
    canvas.setColor(kWhite);
    canvas.fillCircle(200, 600, 40);
    const Pixels f = canvas.readFrame();
    // Probes 24 directions, two pixels inside and two outside the radius of 100, so that rounding
    // to whole pixels cannot move a probe across the rim.
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * 3.14159265358979 / 180.0;
        const int inX = static_cast<int>(std::lround(512 + 98 * std::cos(a)));
        const int inY = static_cast<int>(std::lround(384 + 98 * std::sin(a)));
        const int outX = static_cast<int>(std::lround(512 + 102 * std::cos(a)));
        const int outY = static_cast<int>(std::lround(384 + 102 * std::sin(a)));
        EXPECT_EQ(f.at(inX, inY), (Rgba{255, 0, 255, 255})) << deg << " degrees";
        EXPECT_EQ(f.at(outX, outY), kBack) << deg << " degrees";
    }
    // Every pixel of the translucent disc got exactly one coat, the centre where the fan meets too.
    const Rgba one = f.at(200, 600);
    // Alpha is blended like the colours: 128 * 128 / 255 + 255 * 127 / 255 is about 64 + 127 =
    // 191.
    EXPECT_TRUE(colorNear(one, {128, 128, 128, 191}, 1));
    // Looks at every third pixel and stays two pixels inside the rim. A second coat would lift a
    // channel from 128 to about 191, so an exact comparison with the centre finds overlaps between
    // the fan's triangles.
    for (int y = 570; y <= 630; y += 3)
        for (int x = 170; x <= 230; x += 3)
            if (std::hypot(x - 200, y - 600) < 38) {
                ASSERT_EQ(f.at(x, y), one) << x << ", " << y;
            }
}

// The amount is a percentage of the bar's 200 columns: 25 ends the fill at 100 + 50 = 150, and 250
// is held to 300. The fill colour mixes empty red and full green by the same share, so 25 gives
// 0.75 * 255 = 191 red and 0.25 * 255 = 64 green.
struct BarCase {
    std::string name;
    float amount;
    bool showBack, showBorder;
    int fillEnd;  // first column past the fill, the bar spanning 100..300
    Rgba fillColor;
    friend void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }
};

// PixelTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BarTest : public PixelTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarTest, FillsFromTheLeftInAColourBlendedByItsFill) {
    const BarCase& c = GetParam();
    const Rgb back{0, 0, 100}, empty{255, 0, 0}, full{0, 255, 0};
    canvas.drawBar(100, 100, 300, 120, c.amount, back, empty, full, c.showBack, c.showBorder);
    const Pixels f = canvas.readFrame();
    const Rgba backInk = c.showBack ? Rgba{0, 0, 100, 255} : kBack;
    // An empty bar has no fill to sample, so its fillColor is left blank and not compared. Two
    // columns back from the end also keeps a full bar's probe, at 298, off the border at 299.
    if (c.fillEnd > 102) {
        EXPECT_TRUE(colorNear(f.at(c.fillEnd - 2, 110), c.fillColor, 1));
    }
    // A full bar leaves no back to see; the next column would already be outside it.
    if (c.fillEnd < 298) {
        EXPECT_EQ(f.at(c.fillEnd + 1, 110), backInk);
    }
    // The border is black like the cleared frame. Without one, an edge pixel must match its
    // neighbour further in, whether that is fill, back or bare frame.
    EXPECT_EQ(f.at(150, 100), c.showBorder ? kBack : f.at(150, 110)) << "top edge";
    EXPECT_EQ(f.at(299, 110), c.showBorder ? kBack : f.at(298, 110)) << "right edge";
    EXPECT_EQ(f.at(301, 110), kBack);
}

INSTANTIATE_TEST_SUITE_P(Fills, BarTest,
                         ::testing::Values(BarCase{"empty_with_back", 0, true, false, 100, {}},
                                           BarCase{"quarter", 25, true, true, 150, {191, 64, 0, 255}},
                                           BarCase{"half_no_back", 50, false, false, 200, {128, 128, 0, 255}},
                                           BarCase{"full", 100, true, true, 300, {0, 255, 0, 255}},
                                           BarCase{
                                               "over_full_clamps", 250, false, true, 300, {0, 255, 0, 255}}),
                         [](const auto& info) { return info.param.name; });

// With a null renderer the calls have nowhere to draw. The test passes if they all return and the
// frame reads back empty.
TEST(ShapesWithoutPixels, DrawingIsHarmless) {
    Canvas canvas(nullptr);
    canvas.beginFrame();
    canvas.clear(kWhite, 1.0f);
    canvas.fillRect(0, 0, 10, 10);
    canvas.fillCircle(5, 5, 5);
    canvas.drawLine(0, 0, 10, 10, 2);
    canvas.drawBar(0, 0, 10, 10, 50, kBlack, kBlack, kWhite, true, true);
    EXPECT_TRUE(canvas.readFrame().empty());
}

}  // namespace
}  // namespace regolith::render
