// Sprites: frames cut from one strip, alpha masks without a renderer, and where a drawn sprite lands
// for its origin, scale, mirroring and rotation. Fixture strip.{svg,png}: two 20 x 10 frames; frame
// 0 is red on its left half and blue on its right, frame 1 green with a transparent top row.
#include "engine/render/sprite.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::colorNear;
using testing::dataFile;
using testing::PixelTest;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBack{0, 0, 0, 255};

class SpriteFile : public ::testing::TestWithParam<std::string> {};

TEST_P(SpriteFile, LoadsFramesAndAlphaWithoutARenderer) {
    const auto sprite = Sprite::load(dataFile(GetParam()), 2, 3.0f, 4.0f);
    EXPECT_EQ(sprite->frames(), 2);
    EXPECT_EQ(sprite->width(), 20);
    EXPECT_EQ(sprite->height(), 10);
    EXPECT_FLOAT_EQ(sprite->originX(), 3.0f);
    EXPECT_FLOAT_EQ(sprite->originY(), 4.0f);

    const std::vector<std::uint8_t> solid = sprite->frameAlpha(0);
    ASSERT_EQ(solid.size(), 200u);
    for (std::uint8_t a : solid) ASSERT_EQ(a, 255);
    const std::vector<std::uint8_t> topless = sprite->frameAlpha(1);
    ASSERT_EQ(topless.size(), 200u);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(topless[x], 0) << "top row, x " << x;
        EXPECT_EQ(topless[20 + x], 255) << "second row, x " << x;
    }
    EXPECT_EQ(sprite->frameAlpha(3), topless) << "frame numbers wrap";
}

INSTANTIATE_TEST_SUITE_P(SvgAndPng, SpriteFile, ::testing::Values("strip.svg", "strip.png"),
                         [](const auto& info) { return info.param.substr(info.param.size() - 3); });

TEST(SpriteLoad, FailureNamesTheFile) {
    const std::string path = dataFile("no_such_sprite.svg");
    try {
        Sprite::load(path, 1, 0, 0);
        FAIL() << "loading a missing file must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_THROW(Sprite::load(dataFile("strip.svg"), 0, 0, 0), std::runtime_error);
}

struct Placement {
    std::string name;
    float originX, originY, xscale, yscale, angle;
    std::vector<std::pair<SDL_Point, Rgba>> probes;
    friend void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }
};

class SpritePlacement : public PixelTest, public ::testing::WithParamInterface<Placement> {};

// Drawn at (500, 400); probes stay two pixels clear of edges, which filtering softens.
TEST_P(SpritePlacement, LandsWhereOriginScaleAndAngleSay) {
    const Placement& p = GetParam();
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, p.originX, p.originY);
    canvas.drawSprite(*sprite, 0, 500, 400, p.xscale, p.yscale, p.angle, kWhite, 1.0f);
    const Pixels frame = canvas.readFrame();
    for (const auto& [at, color] : p.probes)
        EXPECT_TRUE(colorNear(frame.at(at.x, at.y), color, 8)) << "at " << at.x << ", " << at.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePlacement,
    ::testing::Values(
        // top-left origin: the image's own layout, from (500, 400)
        Placement{"top_left_origin",
                  0,
                  0,
                  1,
                  1,
                  0,
                  {{{505, 405}, kRed},
                   {{515, 405}, kBlue},
                   {{497, 405}, kBack},
                   {{522, 405}, kBack},
                   {{505, 412}, kBack}}},
        // origin at the frame's middle, doubled: spans 480..520 by 390..410
        Placement{"centre_origin_scaled",
                  10,
                  5,
                  2,
                  2,
                  0,
                  {{{485, 395}, kRed},
                   {{515, 405}, kBlue},
                   {{477, 400}, kBack},
                   {{523, 400}, kBack},
                   {{500, 387}, kBack}}},
        // mirrored: red runs left of the origin, blue beyond it
        Placement{"mirrored", 0, 0, -1, 1, 0, {{{495, 405}, kRed}, {{485, 405}, kBlue}, {{503, 405}, kBack}}},
        // upside down: the frame hangs above the origin
        Placement{"flipped", 0, 0, 1, -1, 0, {{{505, 395}, kRed}, {{515, 395}, kBlue}, {{505, 403}, kBack}}},
        // a quarter turn counterclockwise about the left-middle origin: the image's x axis points up
        Placement{"quarter_turn_ccw",
                  0,
                  5,
                  2,
                  2,
                  90,
                  {{{500, 390}, kRed},
                   {{500, 370}, kBlue},
                   {{500, 357}, kBack},
                   {{513, 390}, kBack},
                   {{500, 403}, kBack}}},
        // clockwise is a negative angle: the image's x axis points down
        Placement{"quarter_turn_cw",
                  0,
                  5,
                  1,
                  1,
                  -90,
                  {{{500, 405}, kRed}, {{500, 415}, kBlue}, {{500, 397}, kBack}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpritePlacement, SecondFrameTintAndAlphaApply) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 0, 0);
    canvas.drawSprite(*sprite, 1, 100, 100, 1, 1, 0, {255, 255, 0}, 1.0f);
    canvas.drawSprite(*sprite, 0, 200, 100, 1, 1, 0, {0, 255, 255}, 0.5f);
    const Pixels frame = canvas.readFrame();
    EXPECT_TRUE(colorNear(frame.at(110, 105), kGreen, 2));
    EXPECT_EQ(frame.at(110, 100), kBack) << "the transparent top row stays transparent";
    EXPECT_TRUE(colorNear(frame.at(215, 105), {0, 0, 128, 191}, 2)) << "blue tinted cyan at half alpha";
    EXPECT_TRUE(colorNear(frame.at(205, 105), {0, 0, 0, 191}, 2)) << "red tinted cyan is black";
}

TEST_F(SpritePlacement, StretchedFillsItsBoxIgnoringTheOrigin) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 10, 5);
    canvas.drawSpriteStretched(*sprite, 0, 100, 200, 100, 30, kWhite, 1.0f);
    const Pixels frame = canvas.readFrame();
    EXPECT_TRUE(colorNear(frame.at(103, 203), kRed, 8));
    EXPECT_TRUE(colorNear(frame.at(145, 225), kRed, 8));
    EXPECT_TRUE(colorNear(frame.at(155, 225), kBlue, 8));
    EXPECT_TRUE(colorNear(frame.at(196, 226), kBlue, 8));
    EXPECT_EQ(frame.at(203, 215), kBack);
    EXPECT_EQ(frame.at(150, 233), kBack);
}

TEST_F(SpritePlacement, FilteringNeverBleedsTheNeighbouringFrameIn) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 0, 0);
    // Frame 1 scaled tenfold: its left edge sits next to frame 0's blue in the image.
    canvas.drawSpriteStretched(*sprite, 1, 100, 200, 200, 100, kWhite, 1.0f);
    const Pixels frame = canvas.readFrame();
    for (int y = 220; y < 290; y += 10) EXPECT_EQ(frame.at(100, y), kGreen) << "left edge at y " << y;
}

// A copy that lands texel on pixel is drawn unfiltered, and an opaque one unblended; neither may
// leak into the draws around it: one off the texel grid in the same frame still filters across the
// frame's colour edge, a translucent one still lets the background through, and one with a tint
// still takes it.
TEST_F(SpritePlacement, OnTexelShortcutsLeaveOtherDrawsOfTheSameSpriteAlone) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 0, 0);
    canvas.clear({0, 100, 0}, 1.0f);
    canvas.drawSprite(*sprite, 0, 100, 100, 1, 1, 0, kWhite, 1.0f);
    canvas.drawSprite(*sprite, 0, 100.5f, 200, 1, 1, 0, kWhite, 1.0f);
    canvas.drawSprite(*sprite, 0, 100, 300, 1, 1, 0, kWhite, 0.5f);
    canvas.drawSprite(*sprite, 0, 100, 400, 1, 1, 0, {128, 128, 128}, 1.0f);
    const Pixels frame = canvas.readFrame();
    EXPECT_EQ(frame.at(109, 104), kRed);
    EXPECT_EQ(frame.at(110, 104), kBlue);
    const Rgba edge = frame.at(110, 204);
    EXPECT_TRUE(edge.r > 60 && edge.b > 60) << "filtered across the edge: " << edge;
    EXPECT_TRUE(colorNear(frame.at(105, 304), {128, 50, 0, 191}, 2));
    EXPECT_TRUE(colorNear(frame.at(105, 404), {128, 0, 0, 255}, 1));
}

// The image lies at room (0, 0): a polygon shows what is beneath it, and nothing past the image.
TEST_F(SpritePlacement, ConvexWindowsShowTheImageBeneathThemAndNothingPastIt) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 7, 3);  // the origin plays no part
    const std::vector<std::vector<Vec2>> pieces{{{2, 0}, {8, 0}, {8, 10}, {2, 10}},     // in the red half
                                                {{12, 2}, {30, 2}, {30, 8}, {12, 8}}};  // blue, and past it
    canvas.fillConvexWithSprite(*sprite, 0, pieces, kWhite, 1.0f);
    const Pixels frame = canvas.readFrame();
    EXPECT_TRUE(colorNear(frame.at(5, 5), kRed, 8));
    EXPECT_EQ(frame.at(0, 5), kBack) << "beside the window";
    EXPECT_TRUE(colorNear(frame.at(15, 5), kBlue, 8));
    EXPECT_EQ(frame.at(15, 0), kBack) << "above the window";
    EXPECT_EQ(frame.at(25, 5), kBack) << "past the frame's edge";
}

// A window over the whole image shows what a copy of the image there shows, pixel for pixel: on
// whole pixels and off them, opaque and with a transparent row, at full alpha and below, and in
// another blend pair, over a background that a wrongly blended fill would let through or hide.
TEST_F(SpritePlacement, AWindowOverTheWholeImageShowsWhatACopyShows) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 0, 0);
    const std::vector<std::vector<Vec2>> whole{{{0, 0}, {20, 0}, {20, 10}, {0, 10}}};
    struct Case {
        int frame;
        Vec2 view;
        float alpha;
        BlendPair blend;
    };
    for (const Case c : {Case{0, {0, 0}, 1.0f, kBlendNormal}, Case{0, {-3, -2}, 1.0f, kBlendNormal},
                         Case{0, {-3.5f, -2.25f}, 1.0f, kBlendNormal}, Case{0, {-3, -2}, 0.5f, kBlendNormal},
                         Case{0, {-3, -2}, 1.0f, kBlendAdd}, Case{1, {-3, -2}, 1.0f, kBlendNormal},
                         Case{1, {-3.5f, -2.25f}, 0.6f, kBlendNormal}}) {
        auto draw = [&](bool window) {
            canvas.beginFrame();
            canvas.clear({40, 90, 160}, 1.0f);
            canvas.setViewOffset(c.view.x, c.view.y);
            canvas.setBlend(c.blend);
            if (window) {
                canvas.fillConvexWithSprite(*sprite, c.frame, whole, {200, 255, 120}, c.alpha);
            } else {
                canvas.drawSprite(*sprite, c.frame, 0, 0, 1, 1, 0, {200, 255, 120}, c.alpha);
            }
            canvas.setViewOffset(0, 0);
            return canvas.readFrame();
        };
        const Pixels copy = draw(false);
        const Pixels window = draw(true);
        ASSERT_FALSE(window.empty());
        EXPECT_TRUE(window.rgba == copy.rgba)
            << "frame " << c.frame << " at " << c.view.x << ", " << c.view.y << " alpha " << c.alpha;
        EXPECT_NE(window.at(8, 6), copy.at(40, 40)) << "the image was drawn";
    }
}

// Copies drawn in one go must land on the very pixels, with the very samples, that drawing each in
// turn gives: overlapping, at fractional positions that filter across the frame's colour edge,
// added up, under a fractional view offset.
TEST_F(SpritePlacement, CopiesInOneDrawMatchDrawingEachInTurn) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 9.5f, 4.25f);
    const std::vector<Vec2> points{{30.3f, 20.7f}, {37.85f, 22.1f}, {33.5f, 26.5f}, {60.0f, 40.0f}, {61.2f, 40.9f}};
    auto draw = [&](bool together) {
        canvas.beginFrame();
        canvas.clear(kBlack, 1.0f);
        canvas.setViewOffset(0.4f, -0.3f);
        canvas.setBlend(kBlendAdd);
        if (together) {
            canvas.drawSpriteCopies(*sprite, 0, points, Rgb{200, 255, 120}, 0.6f);
        } else {
            for (const Vec2& p : points)
                canvas.drawSprite(*sprite, 0, p.x, p.y, 1.0f, 1.0f, 0.0f, Rgb{200, 255, 120}, 0.6f);
        }
        canvas.setViewOffset(0.0f, 0.0f);
        return canvas.readFrame();
    };
    const Pixels oneByOne = draw(false);
    const Pixels together = draw(true);
    ASSERT_FALSE(together.empty());
    EXPECT_TRUE(together.rgba == oneByOne.rgba);
    EXPECT_NE(together.at(35, 23), kBack) << "the copies were drawn";
}

TEST_F(SpritePlacement, ViewOffsetMovesEverythingDrawn) {
    const auto sprite = Sprite::load(dataFile("strip.svg"), 2, 0, 0);
    canvas.setViewOffset(1000, 2000);
    canvas.drawSprite(*sprite, 0, 1100, 2100, 1, 1, 0, kWhite, 1.0f);
    canvas.fillRect(1300, 2300, 1310, 2310);
    canvas.setViewOffset(0, 0);
    const Pixels frame = canvas.readFrame();
    EXPECT_TRUE(colorNear(frame.at(105, 105), kRed, 8));
    EXPECT_EQ(frame.at(305, 305), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace regolith::render
