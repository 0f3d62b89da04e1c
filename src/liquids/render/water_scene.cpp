/*
 * Builds the rows of the scene table as compile-time constants. Small builders fill in what the
 * single-layer rows share, for tracked or field splats, and the rows with several layers are
 * written out in full. Whatever a row doesn't name keeps the defaults of WaterScene, such as
 * targets of 1024 x 768. The list at the end holds the addresses of the rows, not copies.
 */
#include "liquids/render/water_scene.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgb kCyan{0, 255, 255};
// Each pass squares the channel, so 0.99 ends near 0.53 and 0.9 near 0.001, before 8-bit rounding.
constexpr ThresholdStep kColourThreshold{kColourThresholdPair, kThresholdPasses};
// Each pass multiplies colour by the alpha the pass before left, so six scale it by alpha to the
// power 1 + 2 + 4 + 8 + 16 + 32 = 63.
constexpr ThresholdStep kAlphaThreshold{kAlphaThresholdPair, kThresholdPasses};
// Zero passes keep the summed coverage soft; the pair only fills the field.
constexpr ThresholdStep kNoThreshold{kColourThresholdPair, 0};

constexpr WaterScene trackedCyan(ThresholdStep threshold) {
    return {.splats = SplatSource::Tracked,
            .layers = {{{kCyan, 0.2f}}},
            .threshold = threshold,
            .highlight = kRimHighlight};
}

// The layer shows category 1, so a controller's particles need that category to appear.
constexpr WaterScene fieldOneLayer(ThresholdStep threshold, HighlightStep highlight, render::Rgb tint,
                                   float alpha) {
    return {.splats = SplatSource::Field,
            .layers = {{{tint, alpha, 1}}},
            .threshold = threshold,
            .highlight = highlight};
}

constexpr WaterScene withSize(WaterScene scene, int width, int height) {
    scene.width = width;
    scene.height = height;
    return scene;
}

}  // namespace

// constexpr alone would give the rows internal linkage; the extern declarations in the included
// header let other files link to them.
constexpr WaterScene kArchimedesWater = trackedCyan(kColourThreshold);
constexpr WaterScene kVesselsWater = trackedCyan(kAlphaThreshold);
constexpr WaterScene kTankWater = trackedCyan(kColourThreshold);
constexpr WaterScene kLiftWater = trackedCyan(kColourThreshold);
constexpr WaterScene kLiquidLabWater = trackedCyan(kColourThreshold);
// Two layers from one grid, split by the controller; both share one highlight target.
constexpr WaterScene kTwoLayerWater{.splats = SplatSource::Tracked,
                                    .layerCount = 2,
                                    .layers = {{{{255, 255, 255}, 0.5f}, {kCyan, 0.3f}}},
                                    .threshold = kColourThreshold,
                                    .highlight = kRimHighlight};
constexpr WaterScene kCaveDropWater = trackedCyan(kAlphaThreshold);
constexpr WaterScene kCaveWellWater = trackedCyan(kAlphaThreshold);
constexpr WaterScene kSoftLava = fieldOneLayer(kNoThreshold, kBodyHighlight, {0, 100, 0}, 1.0f);
constexpr WaterScene kLava = fieldOneLayer(kAlphaThreshold, kBodyHighlight, {100, 0, 0}, 1.0f);
constexpr WaterScene kCaveLotWater = fieldOneLayer(kAlphaThreshold, kBodyHighlight, {0, 0, 255}, 0.7f);
constexpr WaterScene kWaterWarWater =
    withSize(fieldOneLayer(kColourThreshold, kRimHighlight, kCyan, 0.2f), 2048, 768);
constexpr WaterScene kSurfaceX2Water = fieldOneLayer(kColourThreshold, kRimHighlight, kCyan, 0.2f);
constexpr WaterScene kSurfaceMaxWater = fieldOneLayer(kColourThreshold, kRimHighlight, kCyan, 0.2f);
constexpr WaterScene kSurfaceX2PoolWater =
    fieldOneLayer(kColourThreshold, kRimHighlight, {0, 150, 150}, 0.7f);
constexpr WaterScene kFixtureWater = fieldOneLayer(kColourThreshold, kBodyHighlight, {0, 0, 0}, 1.0f);
constexpr WaterScene kOil = fieldOneLayer(kColourThreshold, kBodyHighlight, {255, 0, 0}, 1.0f);
// Three liquids by category, each with a highlight of its own.
constexpr WaterScene kThreeGroupLiquids{
    .splats = SplatSource::Field,
    .layerCount = 3,
    .layers = {{{{255, 0, 0}, 0.5f, 1}, {{0, 0, 255}, 0.5f, 2}, {{0, 128, 0}, 0.5f, 3}}},
    .threshold = kColourThreshold,
    .highlight = kBodyHighlight,
    .highlightPerLayer = true};

std::span<const WaterScene* const> waterScenes() {
    // Static, because the returned span points into this array and would dangle otherwise. A new
    // row has to be added here by hand.
    static constexpr std::array kAll{
        &kArchimedesWater, &kVesselsWater,  &kTankWater,         &kLiftWater,       &kLiquidLabWater,
        &kTwoLayerWater,   &kCaveDropWater, &kCaveWellWater,     &kSoftLava,        &kLava,
        &kCaveLotWater,    &kWaterWarWater, &kSurfaceX2Water,    &kSurfaceMaxWater, &kSurfaceX2PoolWater,
        &kFixtureWater,    &kOil,           &kThreeGroupLiquids,
    };
    return kAll;
}

}  // namespace regolith::liquids
