#include "liquids/vessels/connect_vessels_controller.h"

#include <limits>

#include "core/globals.h"
#include "core/number_text.h"
#include "core/outline.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "liquids/lab_colours.h"
#include "liquids/liquid_types.h"

namespace regolith::liquids {

namespace {

constexpr int kEmitTimer = 0;
constexpr physics::Vec2 kSpout{180.0f, 50.0f};
constexpr physics::Vec2 kPourVelocity{-0.5f, 300.0f};  // pixels per second

struct Lane {
    float left, right;       // the lane holds left < x < right
    float lineFrom, lineTo;  // where its level line runs
    render::Rgb colour;
};

// Lane 0 has no left border; its level line starts at the first vessel's outer wall.
constexpr std::array<Lane, kVesselLanes> kLanes{{
    {-std::numeric_limits<float>::infinity(), 320, 70, 320, kRed},
    {320, 520, 320, 520, kYellow},
    {520, 760, 520, 760, kPurple},
    {760, 930, 760, 930, kWhite},
}};

using OutlinePoints = std::vector<physics::Vec2>;

// In the holder's own coordinates: the two outer walls and three open-topped troughs between them.
const std::array<OutlinePoints, 5>& vesselOutlines() {
    static const std::array<OutlinePoints, 5> outlines{{
        {{2, 2}, {2, 182}, {2, 355}},
        {{90, 0}, {90, 182}, {90, 254}, {200, 254}, {322, 2}},
        {{348, 0}, {290, 254}, {440, 254}, {440, 0}},
        {{598, 1}, {527, 254}, {653, 254}, {668, 3}},
        {{721, 1}, {726, 170}, {722, 353}},
    }};
    return outlines;
}

}  // namespace

int vesselLane(float x) {
    for (int lane = 0; lane < kVesselLanes; ++lane)
        if (kLanes[static_cast<std::size_t>(lane)].left < x &&
            x < kLanes[static_cast<std::size_t>(lane)].right)
            return lane;
    return -1;
}

void ConnectVesselsController::onCreate() {
    buildOutlines();
    water_ = makeWaterRenderer(*this, kVesselsWater);
    room().particles().setField(
        {.radius = 8.0f, .maxCount = 10000, .gravityScale = 0.5f, .density = 0.1f, .damping = 1.0f});
    setTimer(kEmitTimer, 1);
}

void ConnectVesselsController::buildOutlines() {
    const physics::Material material{.density = 0.5f,
                                     .friction = 0.5f,
                                     .restitution = 0.1f,
                                     .linearDamping = 0.1f,
                                     .angularDamping = 0.1f};
    core::Globals& globals = core::globals(game());
    std::array<core::FixtureVar*, 5> binds{&globals.fixture_bind, &globals.fixture_bind1,
                                           &globals.fixture_bind2, &globals.fixture_bind3,
                                           &globals.fixture_bind4};
    for (std::size_t i = 0; i < binds.size(); ++i)
        *binds[i] =
            core::bindOutlineToType(room(), kVesselsHolderType, {vesselOutlines()[i], false}, material);
}

void ConnectVesselsController::onTimer(int timer) {
    if (timer == kEmitTimer) emit();
}

// Keeps pouring while no more than max_water_drops have come out, so one more than that pours.
void ConnectVesselsController::emit() {
    fluid::ParticleDef def;
    def.x = kSpout.x;
    def.y = kSpout.y;
    def.vx = kPourVelocity.x;
    def.vy = kPourVelocity.y;
    def.flags = fluid::kWater;
    def.category = 1;
    pid.push_back(room().particles().createParticle(def));
    ++iCnt;
    if (iCnt <= max_water_drops) setTimer(kEmitTimer, 1);
}

void ConnectVesselsController::onDraw() {
    drawWaterAndLaneTops();
    drawReadouts();
    if (iCnt >= max_water_drops) drawLevelLines();
}

// Every frame the tops start again from the first particle's height, whatever its lane, so a lane
// with no water shows that height.
void ConnectVesselsController::drawWaterAndLaneTops() {
    const fluid::ParticleSystem& particles = room().particles();
    water_->drawTracked([&](int, const SplatPen& pen) {
        bool first = true;
        for (int id : pid) {
            if (!particles.exists(id)) continue;
            const fluid::ParticleState p = particles.particle(id);
            if (first) py_min.fill(p.y);
            first = false;
            const int lane = vesselLane(p.x);
            if (lane >= 0 && p.y < py_min[static_cast<std::size_t>(lane)])
                py_min[static_cast<std::size_t>(lane)] = p.y;
            pen.at(p.x, p.y);
        }
    });
}

void ConnectVesselsController::drawReadouts() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kRed);
    canvas.drawText(32, 32, core::numberToText(iCnt));
    for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
        canvas.setColor(kLanes[lane].colour);
        canvas.drawText(32, 72 + 20 * static_cast<float>(lane), core::numberToText(py_min[lane]));
    }
}

void ConnectVesselsController::drawLevelLines() {
    render::Canvas& canvas = game().canvas();
    canvas.setAlpha(1.0f);
    for (std::size_t lane = 0; lane < kLanes.size(); ++lane) {
        canvas.setColor(kLanes[lane].colour);
        canvas.drawLine(kLanes[lane].lineFrom, py_min[lane], kLanes[lane].lineTo, py_min[lane], 2);
    }
}

}  // namespace regolith::liquids
