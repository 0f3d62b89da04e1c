/*
 * Holds the settings of the cave liquids and the base behaviour their controllers build on. A
 * controller is given one CaveLiquid; onCreate() applies its field and makes its renderer,
 * makeParticle() gives every particle its flags, and the drawing methods use the same flags to
 * find those particles again.
 */
#include "mechanisms/cave_liquids/cave_liquid.h"

#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"

namespace regolith::mechanisms {

namespace {

constexpr unsigned kLavaFlags = fluid::kViscous | fluid::kColorMixing;
constexpr int kCategory = 1;
// Only every few particles glow: the glows overlap far more than that anyway.
constexpr int kGlowEvery = 3;
constexpr float kGlowAlpha = 0.5f;

}  // namespace

const CaveLiquid kCaveDropWater{
    fluid::kWater,
    {.radius = 8, .maxCount = 10000, .gravityScale = 0.5f, .density = 2, .damping = 1},
    &liquids::kCaveDropWater,
    false};
const CaveLiquid kCaveWellWater{
    fluid::kWater,
    {.radius = 8, .maxCount = 10000, .gravityScale = 0.5f, .density = 3, .damping = 1},
    &liquids::kCaveWellWater,
    false};
const CaveLiquid kLavaBlock{
    kLavaFlags,
    {.radius = 8, .maxCount = 10000, .gravityScale = 0.5f, .density = 10, .damping = 1},
    &liquids::kSoftLava,
    true};
const CaveLiquid kLavaBasin{
    kLavaFlags,
    {.radius = 8, .maxCount = 100000, .gravityScale = 0.5f, .density = 10, .damping = 1},
    &liquids::kLava,
    true};
// Water, yet made with kLavaFlags; creation and drawing both read the flags from here, so they
// agree.
const CaveLiquid kWaterBasin{
    kLavaFlags,
    {.radius = 8, .maxCount = 100000, .gravityScale = 0.5f, .density = 3, .damping = 1},
    &liquids::kCaveLotWater,
    false};

// An override has to call this before it draws: until then water_ is null, and drawField() and
// renderer() dereference it.
void CaveLiquidController::onCreate() {
    // The field belongs to the room's particle system, which is shared by everything in the room.
    room().particles().setField(liquid_.field);
    water_ = liquids::makeWaterRenderer(*this, *liquid_.scene);
}

int CaveLiquidController::makeParticle(float px, float py, float vx, float vy) {
    fluid::ParticleDef def;
    def.x = px;
    def.y = py;
    def.vx = vx;
    def.vy = vy;
    def.flags = liquid_.flags;
    def.color = {255, 255, 255};
    def.alpha = 1.0f;
    def.category = kCategory;
    return room().particles().createParticle(def);
}

void CaveLiquidController::drawField() {
    water_->drawField(room().particles(), liquid_.flags);
}

// The renderer's tint alone leaves lava a flat colour; a warm glow under it lights its edges and
// the rock around it.
void CaveLiquidController::drawGlow() {
    if (!liquid_.glowsHot) return;
    render::Canvas& canvas = game().canvas();
    if (!canvas.hasPixels()) return;
    const runtime::SpriteAsset& glow = game().assets().sprite("spr_lava_glow");
    canvas.setBlend(render::kBlendAdd);
    int n = 0;
    // n counts the matching particles in the order visited, and numbers 0, 3, 6 and so on glow:
    // ten particles give four glows.
    room().particles().forEachMatching(liquid_.flags, kCategory, [&](float px, float py, fluid::Rgb, float) {
        if (n++ % kGlowEvery == 0)
            canvas.drawSprite(*glow.sprite, 0, px, py, 1.0f, 1.0f, 0.0f, render::kWhite, kGlowAlpha);
    });
    // Puts normal blending back, or whatever is drawn next would be added to the picture too. Both
    // early returns come before the blend is changed.
    canvas.setBlend(render::kBlendNormal);
}

}  // namespace regolith::mechanisms
