/*
 * Runs two heated-water scenes on a shared base that calls back into them. The base binds the
 * vessel walls, sets the field, has the subclass make its water and counts it; each frame it
 * advances the front, spins the water by a rule built from that front and draws the readouts. The
 * heat timer only raises start_hot, which the next rule picks up. The group scene adds a second
 * timer that puts out the flames and brings in a block.
 */
#include "liquids/hot_water/hot_water_scene.h"

#include "core/readouts.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "gases/heat/flames.h"
#include "gases/heat/hot_water_holder.h"
#include "gases/molecules/molecule.h"
#include "gases/solids/heat_readouts.h"

namespace regolith::liquids {

namespace {

constexpr render::Rgb kBlockOutline{255, 255, 0};
constexpr physics::Vec2 kGridTopLeft{410.0f, 300.0f};
constexpr float kGridSpacing = 26.0f;

}  // namespace

void HotWaterScene::onCreate() {
    gases::bindHolderWalls(room(), gases::kFlaredWalls);
    setTimer(kHeatTimer, kHeatFrame);
    room().particles().setField(gases::heatField());
    makeWater();
    // Must follow makeWater, or the base count would leave the water out.
    base_part_count = room().particles().count();
}

void HotWaterScene::onTimer(int timer) {
    if (timer == kHeatTimer) start_hot = 1;
}

void HotWaterScene::onDraw() {
    // The front moves before the rule is built, so the spin uses this frame's level. The cast
    // drops any fraction: a rot_speed of 2.7 advances it by 2.
    front.advance(static_cast<int>(rot_speed));
    water.spin(game(), ruleWithHotFrame(hotFrame()), rot_speed, blend_color);
    drawAfterWater();
    gases::drawHeatReadouts(game(), {.base_part_count = static_cast<double>(base_part_count),
                                     .cnt = static_cast<double>(cnt),
                                     .cnt_density = static_cast<double>(cnt_density),
                                     .rot_speed = rot_speed});
    drawOwnReadouts();
}

int HotWaterScene::hotFrame() const {
    return gases::kFrameHot;
}

gases::SpinRule HotWaterScene::ruleWithHotFrame(int frame) const {
    // Built afresh on each call, so a change of start_hot or of the front takes effect at the next
    // spin. Each rate is paired with its own frame, and only the hot frame varies by caller.
    return {front.y_level, start_hot == 1, {kColdRate, gases::kFrameCold}, {kHotRate, frame}};
}

void HotWaterCntrl::makeWater() {
    fluid::ParticleSystem& particles = room().particles();
    platform::Random& random = game().random();
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            fluid::ParticleDef def;
            // Neighbours stand 26 pixels apart: i = 1 gives x = 436, and j = 1 gives y = 326.
            def.x = kGridTopLeft.x + kGridSpacing * static_cast<float>(i);
            def.y = kGridTopLeft.y + kGridSpacing * static_cast<float>(j);
            def.flags = fluid::kColorMixing;
            def.color = {255, 255, 255};
            def.alpha = 1.0f;
            def.category = 1;
            const int id = particles.createParticle(def);
            // The grid is indexed row first. The id also goes into water, the collection that
            // onDraw spins.
            grid[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = id;
            water.add(id, random);
        }
}

void HotWaterCntrl::drawOwnReadouts() {
    core::Readouts out(game());
    // Both lines show constants; nothing measured in this scene feeds them.
    out.valueAt(gases::kHeatReadoutX, 102.0f, "", 0, core::kReadoutYellow);
    out.textAt(gases::kHeatReadoutX, 122.0f, "---", core::kReadoutYellow);
}

void HotWaterGrpCntrl::onCreate() {
    HotWaterScene::onCreate();
    setTimer(kBlockTimer, kBlockFrame);
}

void HotWaterGrpCntrl::onTimer(int timer) {
    // The base handles the heat timer; without this call start_hot would stay down and the water
    // would never turn hot.
    HotWaterScene::onTimer(timer);
    if (timer != kBlockTimer) return;
    // From here on hotFrame gives the water the same hot frame as the block.
    hard_object = 1;
    gases::putOutFlames(room());
    block.density = kBlockDensity;
    block.make(room(), kBlockAt, 2);
}

void HotWaterGrpCntrl::makeWater() {
    gases::makeSpinningGroup(room(), gases::heatGroup(kWaterAt, kWaterHalfWidth, kWaterHalfHeight, false, 1),
                             water);
}

int HotWaterGrpCntrl::hotFrame() const {
    return hard_object == 1 ? gases::kFrameBlockHot : gases::kFrameHot;
}

void HotWaterGrpCntrl::drawAfterWater() {
    // This also runs in the frames before the block timer has fired, when block.make has not yet
    // been called.
    block.molecules.spin(game(), ruleWithHotFrame(gases::kFrameBlockHot), rot_speed, blend_color);
    // The corners are recorded before the outline is drawn, so that it follows the block's place
    // in this frame.
    block.recordCorners(room().particles());
    block.drawOutline(game().canvas(), kBlockOutline);
}

}  // namespace regolith::liquids
