#pragma once
// Particle water as one smooth body of liquid with a bright edge. Each frame a soft spot is splatted
// for every particle into an off-screen water target, the summed coverage is sharpened by repeated
// multiplicative passes (a metaball threshold), a highlight is cut from a shifted copy, and both are
// composed onto the screen in the scene's tints. The controller runs it from its draw handler,
// before it draws its readouts; normal blending is in force afterwards.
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

// The box that a layer's splats cover, in target pixels; empty until the first splat.
struct SplatExtent {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool empty = true;
    void cover(float x1, float y1, float x2, float y2);
};

// Draws one splat at a particle's position into the layer being built, and keeps the box that the
// splats cover so that the sharpening passes need not go over the empty rest of the target.
class SplatPen {
  public:
    SplatPen(render::Canvas& canvas, const render::Sprite& sprite) : canvas_(canvas), sprite_(sprite) {}
    void at(float x, float y) const;
    const SplatExtent& extent() const { return extent_; }
    void forget() { extent_ = {}; }

  private:
    render::Canvas& canvas_;
    const render::Sprite& sprite_;
    mutable SplatExtent extent_;  // what the drawing so far has touched, not the pen's own state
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
    void splatLayer(int layer, const LayerSplats& splat, SplatPen& pen);
    void sharpen(const SplatExtent& covered);  // the current target, where the splats reach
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
};

// The renderer of a controller's scene row, with the game's splat sprites.
std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene);

}  // namespace regolith::liquids
