#pragma once
// Particle water as one smooth body of liquid with a bright edge. Each frame a soft spot is splatted
// for every particle into an off-screen water target, the summed coverage is sharpened by repeated
// multiplicative passes (a metaball threshold), a highlight is cut from a shifted copy, and both are
// composed onto the screen in the scene's tints. The controller runs it from its draw handler,
// before it draws its readouts; normal blending is in force afterwards.
//
// Every pass after the splats only changes pixels that a splat reached (or, for the highlight, the
// shifted copy of them), so each pass is limited to the box the splats covered this frame, and each
// target is cleared only where the last frame drew: the picture is the same as with full-screen
// passes, at the cost of the water's area rather than the screen's.
#include <functional>
#include <memory>
#include <vector>

#include "engine/fluid/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "liquids/render/water_scene.h"

namespace regolith::runtime {
class Entity;
}

namespace regolith::liquids {

// Takes one splat at a particle's position for the layer being built, and keeps the box that the
// layer's splats cover. The layer's splats are drawn together once all are in: one draw per layer
// rather than one per particle.
class SplatPen {
  public:
    SplatPen(const render::Sprite& sprite, std::vector<Vec2>& points, render::Rect& covered)
        : sprite_(sprite), points_(points), covered_(covered) {}
    void at(float x, float y) const;

  private:
    const render::Sprite& sprite_;
    std::vector<Vec2>& points_;
    render::Rect& covered_;
};

class WaterRenderer {
  public:
    // Creates the scene's targets at once: the controller owns them for its room visit.
    WaterRenderer(render::Canvas& canvas, const WaterScene& scene, const render::Sprite& trackedSplat,
                  const render::Sprite& fieldSplat);
    ~WaterRenderer();
    WaterRenderer(const WaterRenderer&) = delete;
    WaterRenderer& operator=(const WaterRenderer&) = delete;

    // Tracked splats: splatLayer(layer, pen) is called for each layer in order and draws that layer's
    // particles through the pen; a controller takes its measurements in the same pass.
    using LayerSplats = std::function<void(int layer, const SplatPen& pen)>;
    void drawTracked(const LayerSplats& splatLayer);
    // Field splats: every live particle with all the bits of flagsMask and the layer's category.
    void drawField(const fluid::ParticleSystem& particles, unsigned flagsMask);

    const WaterScene& scene() const { return scene_; }
    render::TargetId waterTarget(int layer) const { return water_.at(static_cast<std::size_t>(layer)); }
    render::TargetId highlightTarget(int index) const {
        return highlights_.at(static_cast<std::size_t>(index));
    }

  private:
    void drawFrame(const LayerSplats& splatLayer, const render::Sprite& splat);
    void restoreLostTargets();
    render::Rect wholeTarget() const;
    void splatLayer(int layer, const LayerSplats& splat, const render::Sprite& sprite);
    void sharpen(const render::Rect& area);  // the current target
    void buildHighlight(int index);
    void composite();
    // The water targets that a highlight target is built from.
    int firstLayerOf(int highlight) const;
    int lastLayerOf(int highlight) const;

    render::Canvas& canvas_;
    const WaterScene scene_;
    const render::Sprite& trackedSplat_;
    const render::Sprite& fieldSplat_;
    std::vector<render::TargetId> water_;
    std::vector<render::TargetId> highlights_;
    // Per target, the box outside which it is clear: what the last frame drew there.
    std::vector<render::Rect> waterDrawn_;
    std::vector<render::Rect> highlightDrawn_;
    std::vector<Vec2> splats_;  // kept between frames to spare allocations
};

// The renderer of a controller's scene row, with the game's splat sprites.
std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene);

}  // namespace regolith::liquids
