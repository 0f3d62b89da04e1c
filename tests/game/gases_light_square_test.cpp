// The light square scenes: the strips beside the square and their entry averages, the gas that
// spreads through the room and presses on both faces, and the external force that pushes the
// square to the left once the stream is out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/support/scene.h"
#include "gases/gas_types.h"
#include "gases/particle_gas/light_square_controller.h"

namespace regolith::gases {
namespace {

using testing::Scene;

LightSquareController& controllerOf(Scene& s) {
    for (const char* type : {"obj_light_square_cntrl", "obj_external_force_gas_cntrl"})
        if (auto* c = s.room().first<LightSquareController>(type)) return *c;
    throw std::runtime_error("no light square controller in the room");
}

runtime::Entity& squareOf(Scene& s) {
    return *s.room().first(kLightSquareType.name());
}

// A still particle the controller follows as one of its own; no frame runs, so it stays put.
int follow(Scene& s, LightSquareController& c, float x, float y) {
    fluid::ParticleDef def;
    def.x = x;
    def.y = y;
    const int id = s.room().particles().createParticle(def);
    c.pid.push_back(id);
    return id;
}

// Where the square must stand for the particle at (x, y) to lie `intoLeftStrip` pixels left of its
// left face, at its centre height.
void putSquareRightOf(runtime::Entity& square, float x, float y, float intoLeftStrip) {
    square.moveTo(x + LightSquareController::kHalfSide + intoLeftStrip, y);
}

TEST(LightSquareStrips, AWindowWithoutEntriesAveragesZeroAndTwoEntriesIntoAnEmptyStripAverageOne) {
    Scene s("room_light_square");
    LightSquareController& c = controllerOf(s);
    runtime::Entity& square = squareOf(s);
    c.onTimer(LightSquareController::kSampleTimer);
    EXPECT_EQ(c.cnt_average, 0);
    EXPECT_EQ(c.cnt_average1, 0);

    // The square stands still; two particles come into its left strip one after the other.
    square.moveTo(760.0f, 600.0f);
    const float stripX = 760.0f - LightSquareController::kHalfSide - 8.0f;
    follow(s, c, stripX, 560.0f);
    c.onDraw();
    follow(s, c, stripX, 640.0f);
    c.onDraw();
    EXPECT_EQ(c.pressure1, 2);
    EXPECT_EQ(c.sum, 1 + 2);
    EXPECT_EQ(c.num_sum, 3);
    c.onTimer(LightSquareController::kSampleTimer);
    EXPECT_EQ(c.cnt_average, 1);
    EXPECT_EQ(c.cnt_average1, 0);
    EXPECT_EQ(c.sum, 0);
    EXPECT_EQ(c.num_sum, 1);
}

TEST(LightSquareStrips, AnAverageExactlyHalfwayRoundsAwayFromZero) {
    Scene s("room_light_square");
    LightSquareController& c = controllerOf(s);
    runtime::Entity& square = squareOf(s);
    square.moveTo(760.0f, 600.0f);
    const float stripX = 760.0f + LightSquareController::kHalfSide + 8.0f;
    for (float y : {500.0f, 540.0f, 580.0f, 620.0f}) follow(s, c, stripX, y);
    c.onDraw();
    c.onTimer(LightSquareController::kSampleTimer);
    EXPECT_EQ(c.cnt_average1, 2) << "(1 + 2 + 3 + 4) / 5";
    follow(s, c, stripX, 660.0f);
    c.onDraw();
    c.onTimer(LightSquareController::kSampleTimer);
    EXPECT_EQ(c.cnt_average1, 3) << "5 / 2";
}

struct EdgeCase {
    const char* where;
    float intoLeftStrip;  // pixels left of the left face
    float aboveCentre;
    bool inside;
};

TEST(LightSquareStrips, AParticleOnAStripsEdgeIsOutside) {
    const EdgeCase cases[] = {
        {"on the square's face", 0.0f, 0.0f, false},       {"just off the face", 0.5f, 0.0f, true},
        {"on the strip's outer edge", 16.0f, 0.0f, false}, {"just inside the outer edge", 15.5f, 0.0f, true},
        {"on the top edge", 8.0f, 128.0f, false},          {"on the bottom edge", 8.0f, -128.0f, false},
        {"just under the top edge", 8.0f, 127.5f, true},
    };
    for (const EdgeCase& k : cases) {
        Scene s("room_light_square");
        LightSquareController& c = controllerOf(s);
        const int id = follow(s, c, 600.0f, 600.0f);
        const fluid::ParticleState p = s.room().particles().particle(id);
        putSquareRightOf(squareOf(s), p.x, p.y + k.aboveCentre, k.intoLeftStrip);
        c.onDraw();
        EXPECT_EQ(c.pressure1, k.inside ? 1 : 0) << k.where;
        EXPECT_EQ(c.pressure2, 0) << k.where;
    }
}

TEST(LightSquareStrips, TheStripsFollowTheSquareAndAParticleTheyPassOverHasEntered) {
    Scene s("room_light_square");
    LightSquareController& c = controllerOf(s);
    runtime::Entity& square = squareOf(s);
    const int id = follow(s, c, 600.0f, 600.0f);
    const fluid::ParticleState p = s.room().particles().particle(id);
    const struct {
        float squareX;
        int left, right, entries;
    } steps[] = {
        {p.x + 200.0f, 0, 0, 0},  // the particle is far left of the square
        {p.x + 136.0f, 1, 0, 1},  // the left strip has moved onto it
        {p.x + 100.0f, 0, 0, 1},  // now under the square itself
        {p.x - 136.0f, 0, 1, 1},  // the right strip has come over it
        {p.x + 136.0f, 1, 0, 2},  // and back: the left strip counts it again
    };
    for (const auto& step : steps) {
        square.moveTo(step.squareX, p.y);
        c.onDraw();
        EXPECT_EQ(c.pressure1, step.left) << "square at " << step.squareX;
        EXPECT_EQ(c.pressure2, step.right) << "square at " << step.squareX;
        EXPECT_EQ(c.num_sum - 1, step.entries) << "square at " << step.squareX;
    }
}

// Entries into each strip, counted from the windows' divisors, frame by frame.
struct EntryTally {
    int left = 0, right = 0;
    int lastNum = 1, lastNum1 = 1;

    void after(const LightSquareController& c) {
        left += c.num_sum >= lastNum ? c.num_sum - lastNum : c.num_sum - 1;
        right += c.num_sum1 >= lastNum1 ? c.num_sum1 - lastNum1 : c.num_sum1 - 1;
        lastNum = c.num_sum;
        lastNum1 = c.num_sum1;
    }
};

// Without the force, the gas spreads through the whole room and reaches both faces of the square
// alike; the square stays where it is; and nothing gets out of the room's walls.
TEST(LightSquareScene, WithoutTheForceTheGasPressesOnBothFacesAlikeAndTheSquareStays) {
    Scene s("room_light_square");
    LightSquareController& c = controllerOf(s);
    const float startX = squareOf(s).x;
    s.run(1000);
    EntryTally tally;
    for (int frame = 1001; frame <= 1600; ++frame) {
        s.run(1);
        tally.after(c);
    }
    EXPECT_GT(tally.left, 100);
    EXPECT_GT(tally.right, 100);
    EXPECT_LE(tally.left, 2 * tally.right);
    EXPECT_LE(tally.right, 2 * tally.left);
    s.run(1400);
    EXPECT_NEAR(squareOf(s).x, startX, 3.0f);
}

TEST(LightSquareScene, TheForceActsFromTheLastReleaseForFourHundredFramesAndMovesTheSquareLeft) {
    Scene s("room_light_square2");
    auto& c = dynamic_cast<ExternalForceGasController&>(controllerOf(s));
    const float startX = squareOf(s).x;
    s.run(1600);
    EXPECT_EQ(c.iCnt, 800);
    const float restX = squareOf(s).x;
    EXPECT_NEAR(restX, startX, 1.0f) << "not before the force";
    EXPECT_EQ(c.timer(ExternalForceGasController::kForceTimer), -1);
    s.run(1);
    EXPECT_EQ(c.iCnt, 801);
    EXPECT_EQ(c.force_enable, 1);
    EXPECT_EQ(c.timer(ExternalForceGasController::kForceTimer), ExternalForceGasController::kForceFrames);
    s.run(100);
    EXPECT_LT(squareOf(s).x, restX - 1.0f) << "the square moves left while the force acts";
    s.run(299);  // frame 2000, the last one with the force
    EXPECT_EQ(c.force_enable, 1);
    EXPECT_LT(squareOf(s).x, restX - 10.0f);
    s.run(1);
    EXPECT_EQ(c.force_enable, 0);
    s.run(999);
    EXPECT_EQ(c.force_enable, 0) << "the force never comes back";
    EXPECT_EQ(c.timer(ExternalForceGasController::kForceTimer), -1);
}

}  // namespace
}  // namespace regolith::gases
