#include "liquids/render/water_renderer.h"

#include "engine/runtime/game.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgb kClearWhite = render::kWhite;
constexpr float kHighlightStrength = 0.2f;

}  // namespace

void SplatPen::at(float x, float y) const {
    points_.push_back({x, y});
    // A pixel of margin: a splat at a fractional position is filtered into the pixels it touches.
    const float left = x - sprite_.originX() - 1.0f, top = y - sprite_.originY() - 1.0f;
    covered_ = covered_.united({left, top, left + static_cast<float>(sprite_.width()) + 2.0f,
                                top + static_cast<float>(sprite_.height()) + 2.0f});
}

WaterRenderer::WaterRenderer(render::Canvas& canvas, const WaterScene& scene,
                             const render::Sprite& trackedSplat, const render::Sprite& fieldSplat)
    : canvas_(canvas), scene_(scene), trackedSplat_(trackedSplat), fieldSplat_(fieldSplat) {
    for (int layer = 0; layer < scene_.layerCount; ++layer)
        water_.push_back(canvas_.createTarget(scene_.width, scene_.height));
    for (int h = 0; h < scene_.highlightCount(); ++h)
        highlights_.push_back(canvas_.createTarget(scene_.width, scene_.height));
    // A new target holds whatever its memory held.
    waterDrawn_.assign(water_.size(), wholeTarget());
    highlightDrawn_.assign(highlights_.size(), wholeTarget());
}

render::Rect WaterRenderer::wholeTarget() const {
    return {0.0f, 0.0f, static_cast<float>(scene_.width), static_cast<float>(scene_.height)};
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

// A target's pixel (0, 0) is the room's point (0, 0), wherever the view stands: the targets are
// built without the view offset and composed with it, like anything drawn in the room.
void WaterRenderer::drawFrame(const LayerSplats& splat, const render::Sprite& sprite) {
    restoreLostTargets();
    canvas_.setColor(render::kWhite);
    canvas_.setAlpha(1.0f);
    const Vec2 view = canvas_.viewOffset();
    canvas_.setViewOffset(0.0f, 0.0f);
    for (int layer = 0; layer < scene_.layerCount; ++layer) splatLayer(layer, splat, sprite);
    for (int h = 0; h < scene_.highlightCount(); ++h) buildHighlight(h);
    canvas_.setViewOffset(view.x, view.y);
    composite();
    canvas_.setBlend(render::kBlendNormal);
}

// The platform may throw targets away at any time; the first one going is taken as all of them going,
// and nothing is lost by making them all again because every one is cleared before use.
void WaterRenderer::restoreLostTargets() {
    if (canvas_.targetExists(water_.front())) return;
    for (render::TargetId id : water_) canvas_.recreateTarget(id);
    for (render::TargetId id : highlights_) canvas_.recreateTarget(id);
    waterDrawn_.assign(water_.size(), wholeTarget());
    highlightDrawn_.assign(highlights_.size(), wholeTarget());
}

// Cleared to transparent white, additive splats leave the colour white and sum their coverage in alpha.
// What is clear stays clear under every pass that follows.
void WaterRenderer::splatLayer(int layer, const LayerSplats& splat, const render::Sprite& sprite) {
    const auto index = static_cast<std::size_t>(layer);
    canvas_.setTarget(water_[index]);
    canvas_.clearRect(waterDrawn_[index], kClearWhite, 0.0f);
    canvas_.setBlend(render::kBlendAdd);
    render::Rect covered;
    splats_.clear();
    splat(layer, SplatPen(sprite, splats_, covered));
    canvas_.drawSpriteCopies(sprite, 0, splats_, render::kWhite, 1.0f);
    waterDrawn_[index] = covered.wholePixels();
    sharpen(waterDrawn_[index]);
    canvas_.resetTarget();
}

void WaterRenderer::sharpen(const render::Rect& area) {
    if (area.empty()) return;
    canvas_.setBlend(scene_.threshold.pair);
    for (int pass = 0; pass < scene_.threshold.passes; ++pass)
        canvas_.fillRect(area.left, area.top, area.right, area.bottom);
}

int WaterRenderer::firstLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : 0;
}
int WaterRenderer::lastLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : scene_.layerCount - 1;
}

// The plain copy changes only what the layers drew; the shifted one also changes, for a highlight
// that keeps only what it covers, the plain copy's pixels that it does not cover. Both boxes together
// hold every pixel either can change.
void WaterRenderer::buildHighlight(int index) {
    const auto h = static_cast<std::size_t>(index);
    canvas_.setTarget(highlights_[h]);
    canvas_.clearRect(highlightDrawn_[h], kClearWhite, 0.0f);
    render::Rect plain;
    for (int layer = firstLayerOf(index); layer <= lastLayerOf(index); ++layer)
        plain = plain.united(waterDrawn_[static_cast<std::size_t>(layer)]);
    const render::Rect both = plain.united(plain.shifted(scene_.highlight.dx, scene_.highlight.dy));
    auto drawLayers = [&](float x, float y, const render::Rect& part) {
        for (int layer = firstLayerOf(index); layer <= lastLayerOf(index); ++layer)
            canvas_.drawTargetPart(water_[static_cast<std::size_t>(layer)], x, y, part, render::kWhite, 1.0f);
    };
    canvas_.setBlend(render::kBlendNormal);
    drawLayers(0.0f, 0.0f, plain);
    canvas_.setBlend(scene_.highlight.pair);
    drawLayers(scene_.highlight.dx, scene_.highlight.dy, both);
    highlightDrawn_[h] = both.wholePixels();
    canvas_.resetTarget();
}

void WaterRenderer::composite() {
    canvas_.setBlend(render::kBlendAdd);
    for (std::size_t h = 0; h < highlights_.size(); ++h)
        canvas_.drawTargetPart(highlights_[h], 0.0f, 0.0f, highlightDrawn_[h], render::kWhite,
                               kHighlightStrength);
    canvas_.setBlend(render::kBlendNormal);
    for (int layer = 0; layer < scene_.layerCount; ++layer) {
        const auto index = static_cast<std::size_t>(layer);
        const WaterLayer& look = scene_.layers[index];
        canvas_.drawTargetPart(water_[index], 0.0f, 0.0f, waterDrawn_[index], look.tint, look.alpha);
    }
}

std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene) {
    runtime::Assets& assets = controller.game().assets();
    return std::make_unique<WaterRenderer>(controller.game().canvas(), scene,
                                           *assets.sprite("spr_gradient").sprite,
                                           *assets.sprite("spr_particle_splat").sprite);
}

}  // namespace regolith::liquids
