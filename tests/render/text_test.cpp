// Text: fonts by family through fontconfig, texts recorded with or without pixels, drawn in the
// current colour and alignment, and rasterised once while they keep being drawn.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_cache.h"
#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::PixelTest;

// The box around every pixel brighter than the background, or an empty box.
struct Ink {
    // The bounds start inside out, so the first inked pixel replaces all four through min and max.
    // If none is found, right stays at -1, which is what empty() tests.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// The search box excludes x1 and y1, while the bounds returned include the last inked column and
// row.
Ink inkOf(const Pixels& p, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba c = p.at(x, y);
            // Skips the background and the faintest edge pixels of smoothed glyphs: (30, 30, 30)
            // sums to 90 and is ignored. This relies on a dark background.
            if (c.r + c.g + c.b < 96) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y)};
        }
    return ink;
}

TEST(FontOpen, FindsTheFamilyThroughFontconfigAndMeasures) {
    const auto regular = Font::open("DejaVu Sans", 20, false);
    const auto bold = Font::open("DejaVu Sans", 20, true);
    EXPECT_NE(regular->file().find("DejaVuSans"), std::string::npos) << regular->file();
    EXPECT_NE(bold->file().find("Bold"), std::string::npos) << bold->file();
    const TextSize one = regular->measure("Regolith");
    EXPECT_GT(one.width, 40);
    EXPECT_GT(bold->measure("Regolith").width, one.width);
    const TextSize two = regular->measure("Regolith\nRegolith rover");
    EXPECT_GT(two.width, one.width) << "the widest line counts";
    // A second line adds one line height, not a second measured text height.
    EXPECT_EQ(two.height, one.height + regular->lineHeight());
    // The surface must have exactly the measured size, since callers place text by measuring it.
    const SurfacePtr surface = regular->rasterise("Regolith");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, one.width);
    EXPECT_EQ(surface->h, one.height);
}

TEST(TextWithoutPixels, RecordsEveryTextInColourUntilTheNextFrame) {
    // The second flag is what takes the pixels away; PixelTest passes false there.
    Display display(true, true, "no pixels");
    Canvas& canvas = display.canvas();
    EXPECT_FALSE(canvas.hasPixels());
    EXPECT_FALSE(display.saveScreenshot("/nonexistent/never.png"));
    canvas.beginFrame();
    canvas.drawText(10, 20, "Score: 3");
    canvas.setColor({255, 0, 0});
    canvas.setViewOffset(500, 0);  // texts are recorded where they were asked for
    // An empty text is recorded too, so the count below is two.
    canvas.drawText(30.5f, 40, "");
    ASSERT_EQ(canvas.drawnTexts().size(), 2u);
    EXPECT_EQ(canvas.drawnTexts()[0].text, "Score: 3");
    EXPECT_FLOAT_EQ(canvas.drawnTexts()[0].x, 10.0f);
    EXPECT_FLOAT_EQ(canvas.drawnTexts()[0].y, 20.0f);
    // The colour is stored when the text is drawn, so the later change to red does not reach the
    // first entry.
    EXPECT_EQ(canvas.drawnTexts()[0].color, kWhite);
    EXPECT_FLOAT_EQ(canvas.drawnTexts()[1].x, 30.5f);
    EXPECT_EQ(canvas.drawnTexts()[1].color, (Rgb{255, 0, 0}));
    canvas.beginFrame();
    EXPECT_TRUE(canvas.drawnTexts().empty());
}

class TextTest : public PixelTest {};

TEST_F(TextTest, DrawsInTheCurrentColourFontAndAlignment) {
    const auto font = Font::open("DejaVu Sans", 24, false);
    const TextSize size = font->measure("Moon");
    // The canvas gets a plain pointer, so the font must outlive the draws that use it.
    canvas.setFont(font.get());
    canvas.setColor({255, 200, 0});
    canvas.drawText(100, 100, "Moon");
    // The given point is now the bottom right corner of the text, so the ink must end by (600,
    // 300).
    canvas.setTextAlign(HAlign::Right, VAlign::Bottom);
    canvas.drawText(600, 300, "Moon");
    canvas.setTextAlign(HAlign::Center, VAlign::Middle);
    canvas.drawText(800, 500, "Moon");
    const Pixels frame = canvas.readFrame();
    ASSERT_EQ(canvas.drawnTexts().size(), 3u);

    // The search box reaches ten pixels past the measured text on each side, so ink that strays
    // slightly is found and fails the bounds.
    const Ink left = inkOf(frame, 90, 90, 100 + size.width + 10, 100 + size.height + 10);
    ASSERT_FALSE(left.empty());
    EXPECT_GE(left.left, 100);
    EXPECT_GE(left.top, 100);
    EXPECT_EQ(frame.at(left.left, (left.top + left.bottom) / 2).b, 0) << "yellow ink has no blue";

    const Ink right = inkOf(frame, 590 - size.width, 290 - size.height, 610, 310);
    ASSERT_FALSE(right.empty());
    EXPECT_LE(right.right, 600);
    EXPECT_LE(right.bottom, 300);
    // The ink should start about one text width left of the anchor; two pixels of slack are
    // allowed.
    EXPECT_GT(right.left, 600 - size.width - 2);

    const Ink centred =
        inkOf(frame, 790 - size.width, 490 - size.height, 810 + size.width, 510 + size.height);
    ASSERT_FALSE(centred.empty());
    // Glyphs carry uneven blank margins, so the ink may sit slightly off the centre of the
    // measured box.
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 800, 3);
    // Vertically the ink only has to straddle the anchor: "Moon" has no descenders, so its ink is
    // not centred in the line height.
    EXPECT_LT(centred.top, 500);
    EXPECT_GT(centred.bottom, 500);
}

// Neither SetUp nor this test calls setFont, so any ink proves that the canvas supplied a font
// itself.
TEST_F(TextTest, DefaultFontIsUsedWhenNoneIsSet) {
    canvas.drawText(50, 50, "Hello");
    EXPECT_FALSE(inkOf(canvas.readFrame(), 50, 50, 120, 70).empty());
}

TEST_F(TextTest, CacheKeepsRecentTextsAndDropsTheLeastRecent) {
    const auto font = Font::open("DejaVu Sans", 12, false);
    // Room for two texts, so the third distinct one must push another out.
    TextCache cache(2);
    SDL_Renderer* renderer = display.renderer();
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* first = cache.texture(renderer, *font, "fuel 10");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.texture(renderer, *font, "fuel 10"), first) << "a repeat is a hit";
    cache.texture(renderer, *font, "fuel 9");
    // Using "fuel 10" again leaves "fuel 9" as the least recent, so "fuel 8" displaces that one.
    // Dropping by age of insertion would have removed "fuel 10" instead.
    cache.texture(renderer, *font, "fuel 10");  // now the most recent
    cache.texture(renderer, *font, "fuel 8");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.contains(*font, "fuel 10"));
    EXPECT_FALSE(cache.contains(*font, "fuel 9"));
    EXPECT_TRUE(cache.contains(*font, "fuel 8"));
    // An empty text yields no texture and must not take a slot, or one of the two kept texts would
    // be lost.
    EXPECT_EQ(cache.texture(renderer, *font, ""), nullptr);
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace regolith::render
