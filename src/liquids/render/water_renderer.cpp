#include "liquids/render/water_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/game.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgba kClear{255, 255, 255, 0};  // every target is cleared to transparent white
constexpr float kHighlightStrength = 0.2f;

std::uint32_t argb(render::Rgba p) {
    return static_cast<std::uint32_t>(p.a) << 24 | static_cast<std::uint32_t>(p.r) << 16 |
           static_cast<std::uint32_t>(p.g) << 8 | p.b;
}

// Each pass draws an opaque white rectangle over the target in the threshold pair.
std::array<render::Rgba, 256> sharpenedCoverage(const ThresholdStep& threshold) {
    std::array<render::Rgba, 256> table{};
    for (int a = 0; a < 256; ++a) {
        render::Rgba p{255, 255, 255, static_cast<std::uint8_t>(a)};
        for (int pass = 0; pass < threshold.passes; ++pass)
            p = render::blendPixel(threshold.pair, {255, 255, 255, 255}, p);
        table[static_cast<std::size_t>(a)] = p;
    }
    return table;
}

}  // namespace

WaterRenderer::WaterRenderer(render::Canvas& canvas, const WaterScene& scene,
                             const render::Sprite& trackedSplat, const render::Sprite& fieldSplat)
    : canvas_(canvas),
      scene_(scene),
      trackedSplat_(trackedSplat),
      fieldSplat_(fieldSplat),
      sharpened_(sharpenedCoverage(scene.threshold)) {
    // Coverages that sharpen alike give the same highlight: the first of each run stands for all.
    for (std::size_t a = 0; a < canonical_.size(); ++a)
        canonical_[a] =
            static_cast<std::uint8_t>(a > 0 && sharpened_[a] == sharpened_[a - 1] ? canonical_[a - 1] : a);
    for (std::size_t a = 0; a < sharpened_.size(); ++a) sharpenedArgb_[a] = argb(sharpened_[a]);
    for (int layer = 0; layer < scene_.layerCount; ++layer)
        water_.emplace_back(canvas_, scene_.width, scene_.height);
    for (int h = 0; h < scene_.highlightCount(); ++h)
        highlights_.emplace_back(canvas_, scene_.width, scene_.height);
    coverage_.resize(water_.size());
}

PixelBox WaterRenderer::wholeTarget() const {
    return {0, 0, scene_.width, scene_.height};
}

void WaterRenderer::drawTracked(const LayerSplats& splatLayer) {
    drawFrame(splatLayer, trackedSplat_, trackedStamp_);
}

void WaterRenderer::drawField(const fluid::ParticleSystem& particles, unsigned flagsMask) {
    drawFrame(
        [&](int layer, const SplatPen& pen) {
            const int category = scene_.layers[static_cast<std::size_t>(layer)].category;
            particles.forEachMatching(flagsMask, category,
                                      [&](float x, float y, fluid::Rgb, float) { pen.at(x, y); });
        },
        fieldSplat_, fieldStamp_);
}

// A target's pixel (0, 0) is the room's point (0, 0), wherever the view stands: the targets are
// built without the view offset and composed with it, like anything drawn in the room.
void WaterRenderer::drawFrame(const LayerSplats& splat, const render::Sprite& sprite,
                              std::optional<SplatStamp>& stamp) {
    restoreLostTargets();
    canvas_.setColor(render::kWhite);
    canvas_.setAlpha(1.0f);
    const bool pixels = canvas_.hasPixels();
    if (pixels && !stamp) stamp.emplace(sprite, 0);
    for (int layer = 0; layer < scene_.layerCount; ++layer) {
        const auto index = static_cast<std::size_t>(layer);
        splats_.clear();
        splat(layer, SplatPen(splats_));
        if (!pixels) continue;
        CoverageField& field = coverage_[index];
        field.build(*stamp, splats_, wholeTarget());
        water_[index].update(field.box(), [&](int y, std::uint32_t* row) {
            const std::uint8_t* coverage = field.row(y);
            for (int x = 0; x < field.box().width(); ++x) row[x] = sharpenedArgb_[coverage[x]];
        });
    }
    if (pixels) {
        for (int h = 0; h < scene_.highlightCount(); ++h) buildHighlight(h);
        composite();
    }
    canvas_.setBlend(render::kBlendNormal);
}

// The platform may throw targets away at any time; the first one going is taken as all of them going,
// and nothing is lost by making them all again because every one is cleared before use.
void WaterRenderer::restoreLostTargets() {
    if (water_.front().exists()) return;
    for (TargetImage& target : water_) target.recreate();
    for (TargetImage& target : highlights_) target.recreate();
}

int WaterRenderer::firstLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : 0;
}
int WaterRenderer::lastLayerOf(int highlight) const {
    return scene_.highlightPerLayer ? highlight : scene_.layerCount - 1;
}

// The target is cleared, the layers drawn on it in the normal pair, then drawn again shifted in the
// highlight pair where the shifted copy lands. A pixel's result depends only on the water pixels under
// it and under its shifted copy, which inside and outside the liquid stay the same along a row: each
// pixel gets a key naming its inputs, and a run of equal keys is worked out once.
void WaterRenderer::buildHighlight(int index) {
    const int first = firstLayerOf(index), last = lastLayerOf(index);
    const int dx = static_cast<int>(std::lround(scene_.highlight.dx));
    const int dy = static_cast<int>(std::lround(scene_.highlight.dy));
    PixelBox plain;
    for (int layer = first; layer <= last; ++layer)
        plain = plain.united(coverage_[static_cast<std::size_t>(layer)].box());
    const PixelBox target = wholeTarget();
    const PixelBox both = plain.united(plain.shifted(dx, dy)).cut(target);
    const int layers = last - first + 1;
    // An input is a water pixel by its coverage, kOutside where the layer drew nothing, or kAway
    // where the shifted copy does not reach because its source lies beyond the target's edge.
    constexpr std::uint64_t kOutside = 256, kAway = 257, kBits = 9;
    keys_.resize(static_cast<std::size_t>(std::max(both.width(), 0)));
    // Keys are of this highlight's layers only.
    knownHighlights_.assign(std::size_t{1} << kKnownBits, KnownHighlight{});
    // Adds input `input` of every pixel of row y to the keys: the layer's coverage at (x - sx, y - sy).
    auto addInput = [&](int layer, int input, int y, int sx, int sy) {
        const int shift = static_cast<int>(kBits) * input;
        const CoverageField& field = coverage_[static_cast<std::size_t>(layer)];
        const PixelBox& box = field.box();
        const int sourceY = y - sy;
        // Source columns x - sx that lie in the target, and in the layer's box.
        const int reachLeft = std::max(both.left, target.left + sx),
                  reachRight = std::min(both.right, target.right + sx);
        const bool rowReaches = sourceY >= target.top && sourceY < target.bottom;
        const bool rowInBox = sourceY >= box.top && sourceY < box.bottom;
        const int boxLeft = rowInBox ? std::max(reachLeft, box.left + sx) : reachRight;
        const int boxRight = rowInBox ? std::min(reachRight, box.right + sx) : reachRight;
        for (int x = both.left; x < both.right; ++x) {
            const bool away = !rowReaches || x < reachLeft || x >= reachRight;
            keys_[static_cast<std::size_t>(x - both.left)] |= (away ? kAway : kOutside) << shift;
        }
        if (boxLeft >= boxRight) return;
        const std::uint8_t* cells = field.row(sourceY) + (boxLeft - sx - box.left);
        std::uint64_t* key = &keys_[static_cast<std::size_t>(boxLeft - both.left)];
        for (int i = 0; i < boxRight - boxLeft; ++i)
            key[i] = (key[i] & ~(std::uint64_t{511} << shift)) | std::uint64_t{canonical_[cells[i]]} << shift;
    };
    auto pixelOf = [&](std::uint64_t code) {
        return code == kOutside ? kClear : sharpened_[static_cast<std::size_t>(code)];
    };
    highlights_[static_cast<std::size_t>(index)].update(both, [&](int y, std::uint32_t* out) {
        std::fill(keys_.begin(), keys_.end(), 0);
        for (int i = 0; i < layers; ++i) {
            addInput(first + i, i, y, 0, 0);
            addInput(first + i, layers + i, y, dx, dy);
        }
        std::uint64_t lastKey = ~std::uint64_t{0};
        std::uint32_t result = 0;
        for (std::size_t x = 0; x < keys_.size(); ++x) {
            const std::uint64_t key = keys_[x];
            if (key != lastKey) {
                // Along an edge the same few inputs come back pixel after pixel.
                KnownHighlight& known = knownHighlights_[(key * 0x9e3779b97f4a7c15ull) >> (64 - kKnownBits)];
                if (known.key != key) {
                    render::Rgba p = kClear;
                    for (int i = 0; i < layers; ++i)
                        p = render::blendPixel(render::kBlendNormal, pixelOf(key >> (kBits * i) & 511), p);
                    for (int i = layers; i < 2 * layers; ++i) {
                        const std::uint64_t code = key >> (kBits * i) & 511;
                        if (code != kAway) p = render::blendPixel(scene_.highlight.pair, pixelOf(code), p);
                    }
                    known = {key, argb(p)};
                }
                result = known.pixel;
                lastKey = key;
            }
            out[x] = result;
        }
    });
}

void WaterRenderer::composite() {
    canvas_.setBlend(render::kBlendAdd);
    for (TargetImage& highlight : highlights_) highlight.compose(render::kWhite, kHighlightStrength);
    canvas_.setBlend(render::kBlendNormal);
    for (std::size_t layer = 0; layer < water_.size(); ++layer)
        water_[layer].compose(scene_.layers[layer].tint, scene_.layers[layer].alpha);
}

std::unique_ptr<WaterRenderer> makeWaterRenderer(runtime::Entity& controller, const WaterScene& scene) {
    runtime::Assets& assets = controller.game().assets();
    return std::make_unique<WaterRenderer>(controller.game().canvas(), scene,
                                           *assets.sprite("spr_gradient").sprite,
                                           *assets.sprite("spr_particle_splat").sprite);
}

}  // namespace regolith::liquids
