#pragma once
// Particle water as one smooth body of liquid with a bright edge. Each frame a soft spot is splatted
// for every particle, the summed coverage is sharpened by repeated multiplicative passes (a
// metaball threshold), a highlight is cut from a shifted copy, and both are composed onto the screen
// in the scene's tints. The controller runs it from its draw handler, before it draws its readouts;
// normal blending is in force afterwards.
//
// The targets are built on the CPU and written into the GPU's targets, which then compose onto the
// screen as any target does. Splats, passes and the highlight are blends of one pixel with the
// pixels under it, so the CPU reproduces them pixel by pixel with the GPU's 8-bit arithmetic (the
// splats to within a thirty-second of a pixel of their place): a weak GPU's rasteriser spent most of
// its time filling thousands of small splat quads, and drawing into a target makes it rasterise
// everything queued before. Only the box the splats cover is built, only what changed is written
// and only what shows is composed.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/fluid/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "liquids/render/coverage_field.h"
#include "liquids/render/splat_stamp.h"
#include "liquids/render/target_image.h"
#include "liquids/render/water_scene.h"

namespace regolith::runtime {
class Entity;
}

namespace regolith::liquids {

// Takes one splat at a particle's position for the layer being built. The layer's splats are
// summed together once all are in.
class SplatPen {
  public:
    explicit SplatPen(std::vector<Vec2>& points) : points_(points) {}
    void at(float x, float y) const { points_.push_back({x, y}); }

  private:
    std::vector<Vec2>& points_;
};

class WaterRenderer {
  public:
    // Creates the scene's targets at once: the controller owns them for its room visit.
    WaterRenderer(render::Canvas& canvas, const WaterScene& scene, const render::Sprite& trackedSplat,
                  const render::Sprite& fieldSplat);
    WaterRenderer(const WaterRenderer&) = delete;
    WaterRenderer& operator=(const WaterRenderer&) = delete;

    // Tracked splats: splatLayer(layer, pen) is called for each layer in order and draws that layer's
    // particles through the pen; a controller takes its measurements in the same pass.
    using LayerSplats = std::function<void(int layer, const SplatPen& pen)>;
    void drawTracked(const LayerSplats& splatLayer);
    // Field splats: every live particle with all the bits of flagsMask and the layer's category.
    void drawField(const fluid::ParticleSystem& particles, unsigned flagsMask);

    const WaterScene& scene() const { return scene_; }
    render::TargetId waterTarget(int layer) const { return water_.at(static_cast<std::size_t>(layer)).id(); }
    render::TargetId highlightTarget(int index) const {
        return highlights_.at(static_cast<std::size_t>(index)).id();
    }

  private:
    void drawFrame(const LayerSplats& splatLayer, const render::Sprite& splat,
                   std::optional<SplatStamp>& stamp);
    void restoreLostTargets();
    PixelBox wholeTarget() const;
    void buildHighlight(int index);
    void composite();
    // The water targets that a highlight target is built from.
    int firstLayerOf(int highlight) const;
    int lastLayerOf(int highlight) const;

    render::Canvas& canvas_;
    const WaterScene scene_;
    const render::Sprite& trackedSplat_;
    const render::Sprite& fieldSplat_;
    // Made on the first frame with pixels: a canvas without them needs none.
    std::optional<SplatStamp> trackedStamp_, fieldStamp_;
    // The water target's pixel for each summed coverage, after the threshold passes.
    std::array<render::Rgba, 256> sharpened_{};
    std::array<std::uint32_t, 256> sharpenedArgb_{};
    std::array<std::uint8_t, 256> canonical_{};  // the least coverage that sharpens alike
    std::vector<TargetImage> water_;
    std::vector<TargetImage> highlights_;
    std::vector<CoverageField> coverage_;  // per layer, this frame's
    // Kept between frames to spare allocations.
    std::vector<Vec2> splats_;
    std::vector<std::uint64_t> keys_;
    // Highlight pixels already worked out this frame, by the key of their inputs.
    struct KnownHighlight {
        std::uint64_t key = ~std::uint64_t{0};
        std::uint32_t pixel = 0;
    };
    static constexpr int kKnownBits = 10;
    std::vector<KnownHighlight> knownHighlights_;
};

// The renderer of a controller's scene row, with the game's splat sprites.
std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene);

}  // namespace regolith::liquids
