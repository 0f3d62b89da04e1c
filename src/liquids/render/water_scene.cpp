#include "liquids/render/water_scene.h"

#include <stdexcept>
#include <string>

namespace regolith::liquids {

namespace {

constexpr render::Rgb kCyan{0, 255, 255};
constexpr ThresholdStep kColourThreshold{kColourThresholdPair, kThresholdPasses};
constexpr ThresholdStep kAlphaThreshold{kAlphaThresholdPair, kThresholdPasses};
constexpr ThresholdStep kNoThreshold{kColourThresholdPair, 0};

constexpr WaterScene trackedCyan(std::string_view controller, ThresholdStep threshold) {
    return {.controller = controller,
            .splats = SplatSource::Tracked,
            .layers = {{{kCyan, 0.2f}}},
            .threshold = threshold,
            .highlight = kRimHighlight};
}

constexpr WaterScene fieldOneLayer(std::string_view controller, ThresholdStep threshold,
                                   HighlightStep highlight, render::Rgb tint, float alpha) {
    return {.controller = controller,
            .splats = SplatSource::Field,
            .layers = {{{tint, alpha, 1}}},
            .threshold = threshold,
            .highlight = highlight};
}

constexpr WaterScene withSize(WaterScene scene, int width, int height) {
    scene.width = width;
    scene.height = height;
    return scene;
}

constexpr std::array kScenes{
    trackedCyan("obj_water_cntrl_surface", kColourThreshold),
    trackedCyan("obj_connect_vesles_cntrl", kAlphaThreshold),
    trackedCyan("obj_water_tank_cntrl", kColourThreshold),
    trackedCyan("obj_aqua_cntrl", kColourThreshold),
    trackedCyan("obj_liquid_lab_cntrl", kColourThreshold),
    // Two layers from one grid, split by the controller; both share one highlight target.
    WaterScene{.controller = "obj_water_cntrl_my_surface",
               .splats = SplatSource::Tracked,
               .layerCount = 2,
               .layers = {{{{255, 255, 255}, 0.5f}, {kCyan, 0.3f}}},
               .threshold = kColourThreshold,
               .highlight = kRimHighlight},
    trackedCyan("obj_cave_drop_cntrl", kAlphaThreshold),
    trackedCyan("obj_cave_well_cntrl", kAlphaThreshold),
    fieldOneLayer("obj_lava1_cntrl", kNoThreshold, kBodyHighlight, {0, 100, 0}, 1.0f),
    fieldOneLayer("obj_lava_cntrl", kAlphaThreshold, kBodyHighlight, {100, 0, 0}, 1.0f),
    fieldOneLayer("obj_lot_water_cntrl", kAlphaThreshold, kBodyHighlight, {0, 0, 255}, 0.7f),
    withSize(fieldOneLayer("obj_water_war_cntrl1", kColourThreshold, kRimHighlight, kCyan, 0.2f), 2048, 768),
    fieldOneLayer("obj_water_cntrl_surface_x2", kColourThreshold, kRimHighlight, kCyan, 0.2f),
    fieldOneLayer("obj_water_cntrl_surf_max", kColourThreshold, kRimHighlight, kCyan, 0.2f),
    fieldOneLayer("obj_water_cntrl_surface_x2_pool", kColourThreshold, kRimHighlight, {0, 150, 150}, 0.7f),
    fieldOneLayer("obj_fixture_cntrl", kColourThreshold, kBodyHighlight, {0, 0, 0}, 1.0f),
    fieldOneLayer("obj_oil_cntrl", kColourThreshold, kBodyHighlight, {255, 0, 0}, 1.0f),
    // Three liquids by category, each with a highlight of its own.
    WaterScene{.controller = "obj_group_cntrl",
               .splats = SplatSource::Field,
               .layerCount = 3,
               .layers = {{{{255, 0, 0}, 0.5f, 1}, {{0, 0, 255}, 0.5f, 2}, {{0, 128, 0}, 0.5f, 3}}},
               .threshold = kColourThreshold,
               .highlight = kBodyHighlight,
               .highlightPerLayer = true},
};

}  // namespace

std::span<const WaterScene> waterScenes() {
    return kScenes;
}

const WaterScene& waterScene(std::string_view controllerType) {
    for (const WaterScene& scene : kScenes)
        if (scene.controller == controllerType) return scene;
    throw std::out_of_range("no water scene for the entity type '" + std::string(controllerType) + "'");
}

}  // namespace regolith::liquids
