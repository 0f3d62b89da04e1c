// The water renderer on real pixels: what the threshold keeps and drops, where the highlights
// fall, that moving water leaves no trace, and that losing every target between frames changes
// nothing on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "game/support/scene.h"
#include "liquids/render/water_renderer.h"

namespace regolith::testing {
namespace {

using liquids::SplatPen;
using liquids::SplatSource;
using liquids::WaterRenderer;
using liquids::WaterScene;
using render::Pixels;
using render::Rgba;

constexpr render::Rgb kBackground{20, 30, 40};

struct Spot {
    float x, y;
};

// Splats filling a rectangle closely enough that every pixel inside is fully covered, and so
// closely along a row that its edges come out straight to the pixel.
std::vector<Spot> pool(float left, float top, float right, float bottom, float spacing = 2.0f) {
    std::vector<Spot> spots;
    for (float y = top; y <= bottom; y += spacing)
        for (float x = left; x <= right; x += spacing) spots.push_back({x, y});
    return spots;
}

WaterScene tracked(WaterScene scene) {
    scene.splats = SplatSource::Tracked;
    return scene;
}

// The pixel rows of one column of an image whose alpha is at least half, as a list of row numbers.
std::vector<int> opaqueRows(const Pixels& image, int column) {
    std::vector<int> rows;
    for (int y = 0; y < image.height; ++y)
        if (image.at(column, y).a >= 128) rows.push_back(y);
    return rows;
}

int brightness(Rgba p) {
    return p.r + p.g + p.b;
}

class WaterRendererTest : public ::testing::Test {
  protected:
    WaterRendererTest() : scene_("room_connect_vessels", withPixels()) {}

    render::Canvas& canvas() { return scene_.canvas(); }

    std::unique_ptr<WaterRenderer> renderer(const WaterScene& row) {
        runtime::Assets& assets = scene_.game().assets();
        return std::make_unique<WaterRenderer>(canvas(), row, *assets.sprite("spr_gradient").sprite,
                                               *assets.sprite("spr_particle_splat").sprite);
    }

    // One frame: the background, then the water of `spots` as a single tracked layer.
    Pixels drawFrame(WaterRenderer& water, const std::vector<Spot>& spots) {
        canvas().beginFrame();
        canvas().clear(kBackground, 1.0f);
        water.drawTracked([&](int, const SplatPen& pen) {
            for (const Spot& s : spots) pen.at(s.x, s.y);
        });
        return canvas().readFrame();
    }

    Scene scene_;
};

TEST_F(WaterRendererTest, NoParticlesDrawNothingInAnyScene) {
    const Rgba background{kBackground.r, kBackground.g, kBackground.b, 255};
    for (std::size_t i = 0; i < liquids::waterScenes().size(); ++i) {
        auto water = renderer(tracked(*liquids::waterScenes()[i]));
        const Pixels frame = drawFrame(*water, {});
        ASSERT_FALSE(frame.empty());
        const std::size_t changed = static_cast<std::size_t>(std::count_if(
            frame.rgba.begin(), frame.rgba.end(), [&, i = std::size_t{0}](std::uint8_t v) mutable {
                const std::uint8_t want[4] = {background.r, background.g, background.b, background.a};
                return v != want[i++ % 4];
            }));
        EXPECT_EQ(changed, 0u) << "water scene row " << i;
    }
}

TEST_F(WaterRendererTest, LoneSplatFallsBelowThresholdWhilePackedPoolShowsAtFullStrength) {
    auto water = renderer(liquids::kArchimedesWater);
    std::vector<Spot> spots = pool(400, 300, 600, 400);
    spots.push_back({200, 200});
    const Pixels frame = drawFrame(*water, spots);
    const Pixels target = canvas().readTarget(water->waterTarget(0));

    EXPECT_EQ(target.at(200, 200).a, 0) << "a single splat is not liquid";
    EXPECT_EQ(frame.at(200, 200), (Rgba{kBackground.r, kBackground.g, kBackground.b, 255}));

    EXPECT_EQ(target.at(500, 350).a, 255);
    // Full-strength cyan at 0.2 over the background, and no highlight inside the pool.
    const Rgba inside = frame.at(500, 350);
    EXPECT_NEAR(inside.r, 0.8 * kBackground.r, 2);
    EXPECT_NEAR(inside.g, 0.8 * kBackground.g + 0.2 * 255, 2);
    EXPECT_NEAR(inside.b, 0.8 * kBackground.b + 0.2 * 255, 2);
}

TEST_F(WaterRendererTest, RimHighlightIsAFourPixelBandAlongTheTopOfAFlatPool) {
    auto water = renderer(liquids::kArchimedesWater);
    const Pixels frame = drawFrame(*water, pool(300, 400, 700, 500));
    const std::vector<int> liquid = opaqueRows(canvas().readTarget(water->waterTarget(0)), 500);
    const std::vector<int> rim = opaqueRows(canvas().readTarget(water->highlightTarget(0)), 500);
    ASSERT_FALSE(liquid.empty());
    const int top = liquid.front();
    EXPECT_EQ(rim, (std::vector<int>{top, top + 1, top + 2, top + 3}));
    // On screen the band is brighter than the liquid under it, and nothing shows above the liquid.
    EXPECT_GT(brightness(frame.at(500, top + 1)), brightness(frame.at(500, top + 8)) + 30);
    EXPECT_EQ(brightness(frame.at(500, top - 2)), kBackground.r + kBackground.g + kBackground.b);
}

TEST_F(WaterRendererTest, BodyHighlightBrightensAllButAFourPixelBandAlongTheBottom) {
    auto water = renderer(tracked(liquids::kCaveLotWater));
    const Pixels frame = drawFrame(*water, pool(300, 400, 700, 500));
    const std::vector<int> liquid = opaqueRows(canvas().readTarget(water->waterTarget(0)), 500);
    const std::vector<int> lit = opaqueRows(canvas().readTarget(water->highlightTarget(0)), 500);
    ASSERT_FALSE(liquid.empty());
    const int top = liquid.front();
    const int bottom = liquid.back();
    ASSERT_EQ(static_cast<int>(liquid.size()), bottom - top + 1);
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(lit.front(), top - 4) << "a faint band lies above the top";
    EXPECT_EQ(lit.back(), bottom - 4);
    EXPECT_EQ(static_cast<int>(lit.size()), bottom - top + 1);

    const int middle = (top + bottom) / 2;
    EXPECT_GT(brightness(frame.at(500, middle)), brightness(frame.at(500, bottom - 1)) + 10);
    EXPECT_GT(brightness(frame.at(500, top - 2)), kBackground.r + kBackground.g + kBackground.b + 30);
}

// Each pass only touches the box the splats cover, and a target is cleared only where the frame
// before drew: water that moves, shrinks or vanishes must leave no trace, in a scene of each
// highlight, so a frame comes out as it would from a renderer that had drawn nothing before.
TEST_F(WaterRendererTest, WaterThatMovesAwayLeavesNoTrace) {
    const std::vector<Spot> before = pool(150, 150, 450, 300);
    const std::vector<Spot> after = pool(350, 260, 650, 420);  // overlapping the first
    struct Case {
        const char* name;
        const WaterScene& row;
    };
    for (const Case c :
         {Case{"rim highlight", liquids::kArchimedesWater}, Case{"body highlight", liquids::kCaveLotWater}}) {
        auto moved = renderer(tracked(c.row));
        drawFrame(*moved, before);
        const Pixels frame = drawFrame(*moved, after);
        auto fresh = renderer(tracked(c.row));
        EXPECT_EQ(frame.rgba, drawFrame(*fresh, after).rgba) << c.name;
        drawFrame(*moved, before);
        EXPECT_EQ(drawFrame(*moved, {}).rgba, drawFrame(*fresh, {}).rgba) << c.name << ": all water gone";
    }
}

TEST_F(WaterRendererTest, ZeroPassSceneShowsSoftCoverage) {
    runtime::Room& room = scene_.room();
    fluid::ParticleDef def;
    def.x = 300;
    def.y = 300;
    def.category = 1;
    room.particles().createParticle(def);

    auto soft = renderer(liquids::kSoftLava);
    canvas().beginFrame();
    soft->drawField(room.particles(), 0);
    const Pixels target = canvas().readTarget(soft->waterTarget(0));
    // Coverage falls off smoothly from the middle of the splat, without a hard edge.
    std::vector<int> alongRadius;
    for (int r = 0; r <= 20; r += 2) alongRadius.push_back(target.at(300 + r, 300).a);
    EXPECT_GT(alongRadius.front(), 150);
    EXPECT_LT(alongRadius.front(), 255);
    EXPECT_EQ(alongRadius.back(), 0);
    EXPECT_TRUE(std::is_sorted(alongRadius.rbegin(), alongRadius.rend()));
    EXPECT_GE(std::set<int>(alongRadius.begin(), alongRadius.end()).size(), 8u);

    auto sharp = renderer(liquids::kLava);
    canvas().beginFrame();
    sharp->drawField(room.particles(), 0);
    EXPECT_EQ(canvas().readTarget(sharp->waterTarget(0)).at(300, 300).a, 0);
}

TEST_F(WaterRendererTest, FieldLayersShowTheirOwnCategoryOnly) {
    runtime::Room& room = scene_.room();
    fluid::ParticleDef def;
    def.category = 2;
    for (const Spot& s : pool(400, 300, 440, 340, 6)) {
        def.x = s.x;
        def.y = s.y;
        room.particles().createParticle(def);
    }
    auto water = renderer(liquids::kThreeGroupLiquids);
    canvas().beginFrame();
    water->drawField(room.particles(), 0);
    for (int layer = 0; layer < 3; ++layer) {
        const bool shown = layer == 1;
        EXPECT_EQ(canvas().readTarget(water->waterTarget(layer)).at(420, 320).a, shown ? 255 : 0) << layer;
        EXPECT_EQ(canvas().readTarget(water->highlightTarget(layer)).at(420, 316).a, shown ? 255 : 0)
            << layer;
    }
}

// A target's pixel is the room's point whatever the view: the pool lands in the target where it
// lies in the room and on screen where the view shows it, shifted once, not twice.
TEST_F(WaterRendererTest, TargetsHoldRoomPointsAndComposeThroughTheView) {
    auto water = renderer(liquids::kArchimedesWater);
    canvas().beginFrame();
    canvas().clear(kBackground, 1.0f);
    canvas().setViewOffset(200.0f, 0.0f);
    water->drawTracked([&](int, const SplatPen& pen) {
        for (const Spot& s : pool(600, 300, 700, 400)) pen.at(s.x, s.y);
    });
    canvas().setViewOffset(0.0f, 0.0f);
    const Pixels frame = canvas().readFrame();
    EXPECT_EQ(canvas().readTarget(water->waterTarget(0)).at(650, 350).a, 255);
    EXPECT_EQ(canvas().readTarget(water->waterTarget(0)).at(450, 350).a, 0);
    EXPECT_GT(frame.at(450, 350).g, kBackground.g + 40) << "the pool on screen";
    EXPECT_EQ(frame.at(250, 350), (Rgba{kBackground.r, kBackground.g, kBackground.b, 255}));
    EXPECT_EQ(frame.at(650, 350), (Rgba{kBackground.r, kBackground.g, kBackground.b, 255}));
}

// The controller finds its targets gone and makes them again before anything is shown: two runs
// of the same scene, one of which loses every target just before its last frame, end alike.
TEST(WaterRendererLostTargets, DiscardingEveryTargetBetweenFramesLeavesTheNextFrameIdentical) {
    Scene kept("room_connect_vessels", withPixels());
    Scene lost("room_connect_vessels", withPixels());
    kept.run(40);
    lost.run(39);
    lost.canvas().discardAllTargets();
    lost.run(1);
    const Pixels a = kept.canvas().readFrame();
    const Pixels b = lost.canvas().readFrame();
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a.rgba == b.rgba);
    // And there is water to see: the poured stream tints the board cyan.
    int tinted = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) tinted += b.at(x, y).g - b.at(x, y).r > 40;
    EXPECT_GT(tinted, 100);
}

}  // namespace
}  // namespace regolith::testing
