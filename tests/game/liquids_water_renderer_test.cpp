// The water renderer on real pixels: what the threshold keeps and drops, where the highlights
// fall, that moving water leaves no trace, and that losing every target between frames changes
// nothing on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Only the parts of a target that hold something visible are composed: the screen must come out as
// if every target had been drawn whole. Pools far apart along the same rows, a lone drop between
// them, and the next frame with the water elsewhere, in a scene of each highlight.
TEST_F(WaterRendererTest, ComposingTheVisiblePartsEqualsComposingWholeTargets) {
    const std::vector<Spot> apart = [] {
        std::vector<Spot> spots = pool(40, 300, 160, 420);
        for (const Spot& s : pool(820.5f, 350.5f, 980, 460)) spots.push_back(s);
        for (const Spot& s : pool(480, 330, 490, 340)) spots.push_back(s);
        return spots;
    }();
    const std::vector<Spot> moved = pool(300, 250, 700, 380, 2.5f);
    for (const WaterScene* row :
         {&liquids::kArchimedesWater, &liquids::kCaveLotWater, &liquids::kTwoLayerWater}) {
        const WaterScene scene = tracked(*row);
        auto water = renderer(scene);
        for (const std::vector<Spot>* spots : {&apart, &moved}) {
            const Pixels parts = drawFrame(*water, *spots);
            canvas().beginFrame();
            canvas().clear(kBackground, 1.0f);
            canvas().setBlend(render::kBlendAdd);
            for (int h = 0; h < scene.highlightCount(); ++h)
                canvas().drawTarget(water->highlightTarget(h), 0.0f, 0.0f, render::kWhite, 0.2f);
            canvas().setBlend(render::kBlendNormal);
            for (int layer = 0; layer < scene.layerCount; ++layer) {
                const liquids::WaterLayer& tint = scene.layers[static_cast<std::size_t>(layer)];
                canvas().drawTarget(water->waterTarget(layer), 0.0f, 0.0f, tint.tint, tint.alpha);
            }
            EXPECT_TRUE(parts.rgba == canvas().readFrame().rgba)
                << "scene of " << scene.layerCount << " layers, frame " << (spots == &apart ? 1 : 2);
        }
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

// The targets as the blends build them on the GPU, draw by draw: the splats added into a target
// cleared to transparent white, the threshold rectangles, the plain and shifted copies.
struct GpuBuilt {
    std::vector<Pixels> water, highlights;
};

GpuBuilt buildOnGpu(render::Canvas& canvas, const WaterScene& scene, const render::Sprite& splat,
                    const std::vector<std::vector<Spot>>& layers) {
    std::vector<render::TargetId> water, highlights;
    for (const std::vector<Spot>& spots : layers) {
        water.push_back(canvas.createTarget(scene.width, scene.height));
        canvas.setTarget(water.back());
        canvas.clear(render::kWhite, 0.0f);
        canvas.setBlend(render::kBlendAdd);
        std::vector<Vec2> points;
        for (const Spot& s : spots) points.push_back({s.x, s.y});
        canvas.drawSpriteCopies(splat, 0, points, render::kWhite, 1.0f);
        canvas.setBlend(scene.threshold.pair);
        for (int pass = 0; pass < scene.threshold.passes; ++pass)
            canvas.fillRect(0, 0, static_cast<float>(scene.width), static_cast<float>(scene.height));
    }
    for (int h = 0; h < scene.highlightCount(); ++h) {
        const int first = scene.highlightPerLayer ? h : 0;
        const int last = scene.highlightPerLayer ? h : scene.layerCount - 1;
        highlights.push_back(canvas.createTarget(scene.width, scene.height));
        canvas.setTarget(highlights.back());
        canvas.clear(render::kWhite, 0.0f);
        canvas.setBlend(render::kBlendNormal);
        for (int layer = first; layer <= last; ++layer)
            canvas.drawTarget(water[static_cast<std::size_t>(layer)], 0, 0, render::kWhite, 1.0f);
        canvas.setBlend(scene.highlight.pair);
        for (int layer = first; layer <= last; ++layer)
            canvas.drawTarget(water[static_cast<std::size_t>(layer)], scene.highlight.dx, scene.highlight.dy,
                              render::kWhite, 1.0f);
    }
    canvas.resetTarget();
    canvas.setBlend(render::kBlendNormal);
    GpuBuilt built;
    for (render::TargetId t : water) built.water.push_back(canvas.readTarget(t));
    for (render::TargetId t : highlights) built.highlights.push_back(canvas.readTarget(t));
    for (render::TargetId t : water) canvas.freeTarget(t);
    for (render::TargetId t : highlights) canvas.freeTarget(t);
    return built;
}

struct Difference {
    int pixels = 0;  // differing in any channel
    int inside = 0;  // differing where the GPU's pixel and its eight neighbours are all alike
    int worst = 0;
};

Difference compare(const Pixels& gpu, const Pixels& cpu) {
    Difference d;
    auto off = [](Rgba a, Rgba b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    };
    for (int y = 0; y < gpu.height; ++y)
        for (int x = 0; x < gpu.width; ++x) {
            // The colour of a transparent pixel never shows.
            if (gpu.at(x, y).a == 0 && cpu.at(x, y).a == 0) continue;
            const int o = off(gpu.at(x, y), cpu.at(x, y));
            if (o == 0) continue;
            ++d.pixels;
            d.worst = std::max(d.worst, o);
            bool flat = true;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, gpu.height - 1); ++ny)
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, gpu.width - 1); ++nx)
                    flat = flat && gpu.at(nx, ny) == gpu.at(x, y);
            d.inside += flat;
        }
    return d;
}

// The renderer builds its targets on the CPU; they must be what the blends would have built on the
// GPU: the same inside the liquid and in its tints, edges off by a level or two where the splats'
// sub-pixel places are rounded. Pools at fractional positions, lone splats, splats hanging over
// every edge of the target, layers that overlap, in a scene of each threshold and highlight.
TEST_F(WaterRendererTest, TargetsMatchWhatTheBlendsBuildOnTheGpu) {
    runtime::Assets& assets = scene_.game().assets();
    const render::Sprite& gradient = *assets.sprite("spr_gradient").sprite;
    const render::Sprite& fieldSplat = *assets.sprite("spr_particle_splat").sprite;
    std::vector<Spot> edges = pool(-8.3f, 300.4f, 30.0f, 360.0f, 2.6f);
    for (const Spot& s : pool(990.7f, 740.2f, 1030.0f, 775.0f, 2.9f)) edges.push_back(s);
    for (const Spot& s : pool(500.25f, -10.0f, 560.0f, 12.0f, 3.1f)) edges.push_back(s);
    edges.push_back({1025.5f, 100.0f});
    edges.push_back({200.6f, 200.3f});
    const std::vector<Spot> slanted = [] {
        std::vector<Spot> spots;
        for (float y = 400.13f; y < 520.0f; y += 2.7f)
            for (float x = 300.31f + (y - 400.0f) * 0.37f; x < 700.0f; x += 2.45f) spots.push_back({x, y});
        return spots;
    }();
    const std::vector<Spot> sparse = pool(120.5f, 500.5f, 260.0f, 600.0f, 7.3f);
    struct Case {
        const char* name;
        WaterScene row;
        const render::Sprite& splat;
        std::vector<std::vector<Spot>> layers;
    };
    const Case cases[] = {
        {"colour threshold, rim", liquids::kArchimedesWater, gradient, {slanted}},
        {"alpha threshold, rim, over the edges", liquids::kVesselsWater, gradient, {edges}},
        {"alpha threshold, body", liquids::kCaveLotWater, fieldSplat, {slanted}},
        {"no threshold, body", liquids::kSoftLava, fieldSplat, {sparse}},
        {"two layers, one highlight",
         liquids::kTwoLayerWater,
         gradient,
         {slanted, pool(350.5f, 380.5f, 520.0f, 450.0f)}},
        {"three layers, a highlight each",
         liquids::kThreeGroupLiquids,
         fieldSplat,
         {edges, slanted, pool(600.5f, 430.5f, 700.0f, 470.0f, 3.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaterScene row = tracked(c.row);
        const GpuBuilt gpu = buildOnGpu(canvas(), row, c.splat, c.layers);
        WaterRenderer water(canvas(), row, c.splat, c.splat);
        canvas().beginFrame();
        water.drawTracked([&](int layer, const SplatPen& pen) {
            for (const Spot& s : c.layers[static_cast<std::size_t>(layer)]) pen.at(s.x, s.y);
        });
        // The pixels the liquid covers, to weigh the edge differences against.
        int covered = 0;
        for (const Pixels& target : gpu.water)
            for (int y = 0; y < target.height; ++y)
                for (int x = 0; x < target.width; ++x) covered += target.at(x, y).a > 0;
        ASSERT_GT(covered, 1000);
        auto check = [&](const char* what, int index, const Pixels& expected, const Pixels& got,
                         int softWorst) {
            ASSERT_EQ(got.width, expected.width);
            const Difference d = compare(expected, got);
            EXPECT_EQ(d.inside, 0) << what << " " << index << ": a difference away from every edge";
            if (row.threshold.passes > 0)
                EXPECT_LE(d.pixels, covered / 100) << what << " " << index;
            else
                EXPECT_LE(d.worst, softWorst) << what << " " << index << ": soft coverage off";
        };
        for (int layer = 0; layer < row.layerCount; ++layer)
            check("water", layer, gpu.water[static_cast<std::size_t>(layer)],
                  canvas().readTarget(water.waterTarget(layer)), 4);
        // A body highlight adds the shifted copy to the plain one: twice the water's difference.
        for (int h = 0; h < row.highlightCount(); ++h)
            check("highlight", h, gpu.highlights[static_cast<std::size_t>(h)],
                  canvas().readTarget(water.highlightTarget(h)), 9);
    }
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
