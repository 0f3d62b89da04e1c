/*
 * Gives a crane claw its physical outline. onCreate() only copies the drawing offsets and arms a
 * timer; when that fires, onTimer() shifts the outline to the claw's place in the room and has
 * buildStrips() turn it into fixtures. The claw's place is looked up through the ids the crane
 * controller keeps.
 */
#include "mechanisms/crane/claw.h"

#include <array>

#include "core/globals.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "mechanisms/crane/crane_controller.h"
#include "shapes/strips/strip_builder.h"

namespace regolith::mechanisms {

namespace {

constexpr int kOutlineTimer = 0;

constexpr physics::Material kClawStrip{
    .density = 0.5f, .friction = 2.0f, .restitution = 0.0f, .linearDamping = 0.1f, .angularDamping = 0.1f};

// Point 1, {37, -29}, comes again as the last point and closes the jaw, so the two must change
// together. The array size must match the list too: missing entries would become {0, 0} and draw a
// line back to the origin.
constexpr std::array<physics::Vec2, 30> kLeftOutline{{
    {0, 0},    {37, -29}, {-22, 7},  {-31, 0},   {-37, 4},   {-37, 19},  {-43, 24}, {-56, 23},
    {-60, 30}, {-52, 41}, {-54, 49}, {-65, 55},  {-65, 63},  {-55, 69},  {-51, 77}, {-59, 87},
    {-56, 94}, {-41, 93}, {-35, 99}, {-37, 112}, {-31, 116}, {-19, 109}, {-4, 111}, {-18, 94},
    {-36, 78}, {-42, 53}, {-30, 33}, {-9, 19},   {45, -16},  {37, -29},
}};

constexpr std::array<physics::Vec2, 31> kRightOutline{{
    {0, 0},   {-45, -16}, {23, 28},  {35, 40},  {40, 56}, {40, 72},   {29, 87},   {18, 94},
    {6, 110}, {19, 108},  {30, 116}, {37, 112}, {36, 99}, {41, 93},   {56, 94},   {60, 87},
    {52, 76}, {54, 69},   {66, 63},  {66, 54},  {55, 48}, {52, 40},   {60, 29},   {56, 23},
    {42, 23}, {37, 18},   {37, 4},   {31, 0},   {21, 6},  {-37, -30}, {-45, -16},
}};

}  // namespace

const ClawShape kLeftClaw{kLeftOutline, 67, 31, true};
const ClawShape kRightClaw{kRightOutline, 46, 31, false};

void Claw::onCreate() {
    minus_x = shape_.minus_x;
    minus_y = shape_.minus_y;
    // The wait gives makeClaws() time to store this claw's id in i4 or i5, which ownPosition()
    // reads.
    setTimer(kOutlineTimer, 1);
}

physics::Vec2 Claw::ownPosition() const {
    const auto* crane = room().first<CraneController>(kCraneControllerType);
    const runtime::Entity* self =
        crane != nullptr ? room().find(shape_.left ? crane->i4 : crane->i5) : nullptr;
    // Without a crane, or with an id that finds nothing, the claw uses its own x and y.
    return self != nullptr ? physics::Vec2{self->x, self->y} : physics::Vec2{x, y};
}

void Claw::onTimer(int timer) {
    if (timer != kOutlineTimer) return;
    points.clear();
    // Taken once for the whole outline. With the claw at (445, 270), point 1 of the left outline
    // lands at (482, 241).
    const physics::Vec2 at = ownPosition();
    for (std::size_t i = 0; i < shape_.outline.size(); ++i)
        points.set(static_cast<int>(i), at.x + shape_.outline[i].x, at.y + shape_.outline[i].y);
    shapes::StripJob job{points, *this, {this}, kClawStrip};
    // Has to be set before buildStrips() takes the job.
    job.filter.group = kCraneCollisionGroup;
    shapes::buildStrips(job, pair_angle, core::globals(game()).fixture_bind);
}

}  // namespace regolith::mechanisms
