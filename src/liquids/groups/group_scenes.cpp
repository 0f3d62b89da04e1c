/*
 * Makes the same three particle blobs for two scenes that draw them differently. Both controllers
 * set the field first and then create one group for each entry of kBlobs. GroupController passes
 * the whole field to the water renderer and shows the counts. GroupNoSurface keeps the group ids,
 * draws the particles by category, measures each blob into measures_ and lays the eyes over it
 * from those measures.
 */
#include "liquids/groups/group_scenes.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/readouts.h"
#include "liquids/render/field_particles.h"

namespace regolith::liquids {

namespace {

constexpr unsigned kBlobFlags = fluid::kSpring | fluid::kElastic | fluid::kViscous;
constexpr fluid::FieldSettings kBlobField{
    .radius = 8.0f, .maxCount = 100000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f};
constexpr float kHalfSide = 100.0f;

struct Blob {
    Vec2 centre;
    int category;
};
// With a half side of 100 the blobs cover x 300 to 500, 600 to 800 and 450 to 650, the third one
// 100 pixels below the others, so none overlap at the start.
constexpr std::array<Blob, kBlobCount> kBlobs{{{{400, 100}, 1}, {{700, 100}, 2}, {{550, 400}, 3}}};

// Solid groups, made still and level.
int makeBlob(fluid::ParticleSystem& particles, const Blob& blob, unsigned flags, Rgb colour) {
    fluid::GroupDef def;
    def.x = blob.centre.x;
    def.y = blob.centre.y;
    def.halfWidth = kHalfSide;
    def.halfHeight = kHalfSide;
    def.flags = flags;
    // A rigid group would keep its shape, and the eyes would have no stretching to follow.
    def.rigid = false;
    def.color = colour;
    def.alpha = 1.0f;
    def.strength = 1.0f;
    def.category = blob.category;
    return particles.createGroup(def);
}

}  // namespace

void GroupController::onCreate() {
    water_ = makeWaterRenderer(*this, kThreeGroupLiquids);
    // These flags serve twice, for the particles made below and as the mask in onDraw.
    flags = kBlobFlags | fluid::kColorMixing;
    room().particles().setField(kBlobField);
    // White particles: the layers' tints colour the three liquids.
    for (const Blob& blob : kBlobs) makeBlob(room().particles(), blob, flags, kWhite);
    base_part_count = room().particles().count();
}

void GroupController::onDraw() {
    water_->drawField(room().particles(), flags);
    drawParticleCounts(game(), base_part_count, cnt, cnt_density);
}

void GroupNoSurface::onCreate() {
    flags = kBlobFlags;
    fluid::ParticleSystem& particles = room().particles();
    particles.setField(kBlobField);
    constexpr std::array<Rgb, kBlobCount> kColours{{{255, 0, 0}, {0, 0, 255}, {255, 255, 0}}};
    // The ids are stored in the order of kBlobs, so index k means the same blob in groups(),
    // measures_ and drawEyes.
    mLastGroup = makeBlob(particles, kBlobs[0], flags, kColours[0]);
    mLastGroup1 = makeBlob(particles, kBlobs[1], flags, kColours[1]);
    mLastGroup2 = makeBlob(particles, kBlobs[2], flags, kColours[2]);
}

void GroupNoSurface::onDraw() {
    const fluid::ParticleSystem& particles = room().particles();
    const render::Sprite& splat = *game().assets().sprite("spr_particle_splat").sprite;
    // All particles are drawn before any eyes, so no blob can cover a face.
    for (const Blob& blob : kBlobs)
        drawFieldParticles(game().canvas(), particles, splat, flags, blob.category);
    const std::array<int, kBlobCount> ids = groups();
    for (int k = 0; k < kBlobCount; ++k) {
        const int group = ids[static_cast<std::size_t>(k)];
        // An empty group gets blank measures, so sizes from an earlier frame don't linger and its
        // positions are not asked for.
        measures_[static_cast<std::size_t>(k)] =
            particles.groupCount(group) > 0 ? measureBlob(particles.groupPositions(group)) : BlobMeasures{};
    }
    for (int k = 0; k < kBlobCount; ++k) drawEyes(k, ids[static_cast<std::size_t>(k)]);
    drawReadouts();
}

// A blob too small for either measure has no face to draw.
void GroupNoSurface::drawEyes(int k, int group) {
    const BlobMeasures& m = measures(k);
    // The width decides in practice, as it needs 153 particles and the height only 9.
    if (!m.width || !m.height) return;
    const Vec2 centre = room().particles().groupCentre(group);
    const render::Sprite& eyes = *game().assets().sprite("spr_eyes").sprite;
    // The corner offset is fixed: a width of 100 spans centre.x - 50 to centre.x + 50, and a
    // larger one grows to the right only.
    game().canvas().drawSpriteStretched(eyes, 0, centre.x + kEyesOffset.x, centre.y + kEyesOffset.y, *m.width,
                                        *m.height, kWhite, 1.0f);
}

void GroupNoSurface::drawReadouts() {
    const fluid::ParticleSystem& particles = room().particles();
    // These three lines follow the first blob only: its centre x, centre y and angle.
    const Vec2 centre = particles.groupCentre(mLastGroup);
    drawReadout(game(), 32, 32, centre.x, kRed);
    drawReadout(game(), 32, 52, centre.y, kRed);
    drawReadout(game(), 32, 72, particles.groupAngle(mLastGroup), kRed);
}

}  // namespace regolith::liquids
