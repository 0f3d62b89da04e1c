#include "liquids/render/water_renderer.h"

#include "engine/runtime/game.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgb kClearWhite = render::kWhite;
constexpr float kHighlightStrength = 0.2f;

}  // namespace

void SplatPen::at(float x, float y) const {
    canvas_.drawSprite(sprite_, 0, x, y, 1.0f, 1.0f, 0.0f, render::kWhite, 1.0f);
}

WaterRenderer::WaterRenderer(render::Canvas& canvas, const WaterScene& scene,
                             const render::Sprite& trackedSplat, const render::Sprite& fieldSplat)
    : canvas_(canvas), scene_(scene), trackedSplat_(trackedSplat), fieldSplat_(fieldSplat) {
    for (int layer = 0; layer < scene_.layerCount; ++layer)
        water_.push_back(canvas_.createTarget(scene_.width, scene_.height));
    for (int h = 0; h < scene_.highlightCount(); ++h)
        highlights_.push_back(canvas_.createTarget(scene_.width, scene_.height));
}

WaterRenderer::~WaterRenderer() {
    for (render::TargetId id : water_) canvas_.freeTarget(id);
    for (render::TargetId id : highlights_) canvas_.freeTarget(id);
}

void WaterRenderer::drawTracked(const LayerSplats& splatLayer) {
    drawFrame(splatLayer, trackedSplat_);
}

void WaterRenderer::drawField(const fluid::ParticleSystem& particles, unsigned flagsMask) {
    drawFrame(
        [&](int layer, const SplatPen& pen) {
            const int category = scene_.layers[static_cast<std::size_t>(layer)].category;
            particles.forEachMatching(flagsMask, category,
                                      [&](float x, float y, fluid::Rgb, float) { pen.at(x, y); });
        },
        fieldSplat_);
}

void WaterRenderer::drawFrame(const LayerSplats& splat, const render::Sprite& sprite) {
    restoreLostTargets();
    const SplatPen pen(canvas_, sprite);
    canvas_.setColor(render::kWhite);
    canvas_.setAlpha(1.0f);
    for (int layer = 0; layer < scene_.layerCount; ++layer) splatLayer(layer, splat, pen);
    for (int h = 0; h < scene_.highlightCount(); ++h) buildHighlight(h);
    composite();
    canvas_.setBlend(render::kBlendNormal);
}

// The platform may throw targets away at any time; the first one going is taken as all of them going,
// and nothing is lost by making them all again because every one is cleared before use.
void WaterRenderer::restoreLostTargets() {
    if (canvas_.targetExists(water_.front())) return;
    for (render::TargetId id : water_) canvas_.recreateTarget(id);
    for (render::TargetId id : highlights_) canvas_.recreateTarget(id);
}

// Cleared to transparent white, additive splats leave the colour white and sum their coverage in alpha.
void WaterRenderer::splatLayer(int layer, const LayerSplats& splat, const SplatPen& pen) {
    const render::TargetId target = water_[static_cast<std::size_t>(layer)];
    canvas_.setTarget(target);
    canvas_.clear(kClearWhite, 0.0f);
    canvas_.setBlend(render::kBlendAdd);
    splat(layer, pen);
    sharpen();
    canvas_.resetTarget();
}

void WaterRenderer::sharpen() {
    canvas_.setBlend(scene_.threshold.pair);
    const auto w = static_cast<float>(scene_.width);
    const auto h = static_cast<float>(scene_.height);
    for (int pass = 0; pass < scene_.threshold.passes; ++pass) canvas_.fillRect(0.0f, 0.0f, w, h);
}

int WaterRenderer::firstLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : 0;
}
int WaterRenderer::lastLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : scene_.layerCount - 1;
}

void WaterRenderer::buildHighlight(int index) {
    canvas_.setTarget(highlights_[static_cast<std::size_t>(index)]);
    canvas_.clear(kClearWhite, 0.0f);
    auto drawLayers = [&](float x, float y) {
        for (int layer = firstLayerOf(index); layer <= lastLayerOf(index); ++layer)
            canvas_.drawTarget(water_[static_cast<std::size_t>(layer)], x, y, render::kWhite, 1.0f);
    };
    canvas_.setBlend(render::kBlendNormal);
    drawLayers(0.0f, 0.0f);
    canvas_.setBlend(scene_.highlight.pair);
    drawLayers(scene_.highlight.dx, scene_.highlight.dy);
    canvas_.resetTarget();
}

void WaterRenderer::composite() {
    canvas_.setBlend(render::kBlendAdd);
    for (render::TargetId id : highlights_)
        canvas_.drawTarget(id, 0.0f, 0.0f, render::kWhite, kHighlightStrength);
    canvas_.setBlend(render::kBlendNormal);
    for (int layer = 0; layer < scene_.layerCount; ++layer) {
        const WaterLayer& look = scene_.layers[static_cast<std::size_t>(layer)];
        canvas_.drawTarget(water_[static_cast<std::size_t>(layer)], 0.0f, 0.0f, look.tint, look.alpha);
    }
}

std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene) {
    runtime::Assets& assets = controller.game().assets();
    return std::make_unique<WaterRenderer>(controller.game().canvas(), scene,
                                           *assets.sprite("spr_gradient").sprite,
                                           *assets.sprite("spr_particle_splat").sprite);
}

}  // namespace regolith::liquids
