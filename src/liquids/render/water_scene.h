#pragma once
// What each liquid scene asks of the water renderer: where its splats come from, how many layers it
// has, how hard the summed coverage is sharpened, which highlight it gets and how each layer is
// tinted onto the screen. Every scene that draws particle water has one row here, under its
// controller's type name, so that a controller names its row and nothing else.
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
    std::string_view controller;  // the entity type that runs the scene
    SplatSource splats = SplatSource::Tracked;
    int layerCount = 1;
    std::array<WaterLayer, kMaxWaterLayers> layers{};
    ThresholdStep threshold;
    HighlightStep highlight;
    bool highlightPerLayer = false;  // else one highlight target serves every layer
    int width = 1024, height = 768;  // of every target

    int highlightCount() const { return highlightPerLayer ? layerCount : 1; }
};

// The row of a controller type; throws std::out_of_range naming the type when it has none.
const WaterScene& waterScene(std::string_view controllerType);
std::span<const WaterScene> waterScenes();

}  // namespace regolith::liquids
