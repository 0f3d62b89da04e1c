#pragma once
// What each liquid scene asks of the water renderer: where its splats come from, how many layers it
// has, how hard the summed coverage is sharpened, which highlight it gets and how each layer is
// tinted onto the screen. Every scene that draws particle water has one named row here, and its
// controller hands that row to the renderer.
#include <array>
#include <span>
#include <string_view>

#include "engine/render/blend.h"
#include "engine/render/color.h"

namespace regolith::liquids {

enum class SplatSource {
    Tracked,  // the controller hands over the positions of the particles it keeps ids of
    Field,    // every particle of the layer's category, straight from the particle system
};

// Drawn with an opaque rectangle, so the source factor is zero and each pass multiplies the target
// by itself: a colour pass squares every channel, an alpha pass multiplies colour by alpha and
// squares alpha. Six passes raise the coverage to the 64th power and leave a sharp-edged shape.
struct ThresholdStep {
    render::BlendPair pair;
    int passes = 0;
};

// The water target drawn again, shifted, over a plain copy of itself.
struct HighlightStep {
    render::BlendPair pair;
    float dx = 0.0f, dy = 0.0f;
};

inline constexpr render::BlendPair kColourThresholdPair{render::BlendFactor::InvSrcAlpha,
                                                        render::BlendFactor::DstColor};
inline constexpr render::BlendPair kAlphaThresholdPair{render::BlendFactor::InvSrcAlpha,
                                                       render::BlendFactor::DstAlpha};
inline constexpr int kThresholdPasses = 6;

// The shifted copy erases where it is opaque: what is left is a rim along the upper and left edges.
inline constexpr HighlightStep kRimHighlight{
    {render::BlendFactor::Zero, render::BlendFactor::InvSrcAlpha}, 1.0f, 4.0f};
// The shifted copy keeps only what it covers: the whole body of liquid, moved up and to the left.
inline constexpr HighlightStep kBodyHighlight{
    {render::BlendFactor::SrcAlpha, render::BlendFactor::SrcAlpha}, -1.0f, -4.0f};

struct WaterLayer {
    render::Rgb tint;
    float alpha = 1.0f;
    int category = 0;  // field splats: the particle category this layer shows
};

inline constexpr int kMaxWaterLayers = 3;

struct WaterScene {
    SplatSource splats = SplatSource::Tracked;
    int layerCount = 1;
    std::array<WaterLayer, kMaxWaterLayers> layers{};
    ThresholdStep threshold;
    HighlightStep highlight;
    bool highlightPerLayer = false;  // else one highlight target serves every layer
    int width = 1024, height = 768;  // of every target

    int highlightCount() const { return highlightPerLayer ? layerCount : 1; }
};

// The rows, each named for the scene whose controller draws with it.
extern const WaterScene kArchimedesWater;     // obj_water_cntrl_surface
extern const WaterScene kVesselsWater;        // obj_connect_vesles_cntrl
extern const WaterScene kTankWater;           // obj_water_tank_cntrl
extern const WaterScene kLiftWater;           // obj_aqua_cntrl
extern const WaterScene kLiquidLabWater;      // obj_liquid_lab_cntrl
extern const WaterScene kTwoLayerWater;       // obj_water_cntrl_my_surface
extern const WaterScene kCaveDropWater;       // obj_cave_drop_cntrl
extern const WaterScene kCaveWellWater;       // obj_cave_well_cntrl
extern const WaterScene kSoftLava;            // obj_lava1_cntrl
extern const WaterScene kLava;                // obj_lava_cntrl
extern const WaterScene kCaveLotWater;        // obj_lot_water_cntrl
extern const WaterScene kWaterWarWater;       // obj_water_war_cntrl1
extern const WaterScene kSurfaceX2Water;      // obj_water_cntrl_surface_x2
extern const WaterScene kSurfaceMaxWater;     // obj_water_cntrl_surf_max
extern const WaterScene kSurfaceX2PoolWater;  // obj_water_cntrl_surface_x2_pool
extern const WaterScene kFixtureWater;        // obj_fixture_cntrl
extern const WaterScene kOil;                 // obj_oil_cntrl
extern const WaterScene kThreeGroupLiquids;   // obj_group_cntrl

// Every row above.
std::span<const WaterScene* const> waterScenes();

}  // namespace regolith::liquids
