#include "liquids/render/water_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/game.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgb kClearWhite = render::kWhite;
constexpr float kHighlightStrength = 0.2f;

// A splat lands with linear filtering at a fractional place, so it may reach a pixel beyond its box.
constexpr float kSplatMargin = 2.0f;

}  // namespace

void SplatExtent::cover(float x1, float y1, float x2, float y2) {
    if (empty) {
        *this = {x1, y1, x2, y2, false};
        return;
    }
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
}

void SplatPen::at(float x, float y) const {
    canvas_.drawSprite(sprite_, 0, x, y, 1.0f, 1.0f, 0.0f, render::kWhite, 1.0f);
    const float left = x - sprite_.originX(), top = y - sprite_.originY();
    extent_.cover(left - kSplatMargin, top - kSplatMargin,
                  left + static_cast<float>(sprite_.width()) + kSplatMargin,
                  top + static_cast<float>(sprite_.height()) + kSplatMargin);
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
    SplatPen pen(canvas_, sprite);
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
void WaterRenderer::splatLayer(int layer, const LayerSplats& splat, SplatPen& pen) {
    const render::TargetId target = water_[static_cast<std::size_t>(layer)];
    canvas_.setTarget(target);
    canvas_.clear(kClearWhite, 0.0f);
    canvas_.setBlend(render::kBlendAdd);
    pen.forget();
    splat(layer, pen);
    sharpen(pen.extent());
    canvas_.resetTarget();
}

// Only where splats landed: elsewhere the target holds no coverage, which the passes would keep at
// none, and each full-target pass is a large share of a frame on a software GPU.
void WaterRenderer::sharpen(const SplatExtent& covered) {
    if (covered.empty) return;
    // Whole pixels, in the same coordinates as the splats; the target clips what lies outside it.
    const float left = std::floor(covered.left), top = std::floor(covered.top);
    const float right = std::ceil(covered.right), bottom = std::ceil(covered.bottom);
    canvas_.setBlend(scene_.threshold.pair);
    for (int pass = 0; pass < scene_.threshold.passes; ++pass) canvas_.fillRect(left, top, right, bottom);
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
