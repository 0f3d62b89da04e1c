/*
 * Holds the tank's outlines as fixed point lists, binds them to the holders and later takes the
 * gate away again. Building stores the id of each binding in the globals, and opening the gate
 * removes the outline by the id stored there, so the build must come first. The holder's art frame
 * carries both the kind of tank and the state of the gate, and changes together with the outlines.
 */
#include "core/tank/tank_holder.h"

#include <vector>

#include "core/outline.h"

namespace regolith::core {

namespace {

using Points = std::vector<physics::Vec2>;

const Points& lowerWallPoints(TankLowerWall lowerWall) {
    // Static, so the lists are built once and the references handed out in TankOutlines stay valid
    // after the call.
    static const Points water{{40, 325},  {40, 316},  {100, 316}, {109, 345},
                              {126, 373}, {148, 395}, {172, 412}, {203, 427}};
    static const Points gas{{40, 325}, {40, 316}, {100, 316}, {114, 335}, {146, 392}, {188, 418}, {225, 432}};
    return lowerWall == TankLowerWall::Water ? water : gas;
}

const Points& tankWallPoints() {
    static const Points points{{300, 431}, {356, 407}, {401, 365}, {428, 309}, {433, 248}, {422, 199},
                               {398, 156}, {358, 119}, {312, 96},  {255, 89},  {202, 100}, {156, 125},
                               {125, 155}, {103, 193}, {94, 219},  {40, 217},  {41, 204}};
    return points;
}

const Points& gatePoints() {
    static const Points points{{40, 217}, {40, 315}};
    return points;
}

// The holder's art: one frame per lower wall with the gate shut, the next one with it open.
constexpr int kArtFramesPerTank = 2;

int artFrame(TankLowerWall lowerWall, bool gateOpen) {
    // Water gives 0 shut and 1 open, gas 2 shut and 3 open.
    return (lowerWall == TankLowerWall::Water ? 0 : kArtFramesPerTank) + (gateOpen ? 1 : 0);
}

}  // namespace

TankOutlines tankOutlines(TankLowerWall lowerWall) {
    return {lowerWallPoints(lowerWall), tankWallPoints(), gatePoints()};
}

void buildTankOutlines(runtime::Room& room, Globals& globals, TankLowerWall lowerWall) {
    const TankOutlines outlines = tankOutlines(lowerWall);
    globals.fixture_bind = bindOutlineToType(room, kTankHolderType, {outlines.lowerWall}, kGlassMaterial);
    globals.fixture_bind1 = bindOutlineToType(room, kTankHolderType, {outlines.tankWall}, kGlassMaterial);
    globals.fixture_bind2 = bindOutlineToType(room, kTankHolderType, {outlines.gate}, kGlassMaterial);
    for (runtime::Entity* holder : room.every(kTankHolderType))
        holder->imageIndex = static_cast<float>(artFrame(lowerWall, false));
}

void openTankGate(runtime::Room& room, const Globals& globals) {
    for (runtime::Entity* holder : room.every(kTankHolderType)) {
        removeOutline(*holder, globals.fixture_bind2.id());
        // Whole-number division finds the pair's shut frame without being told which tank it is: 2
        // / 2 * 2 = 2, then 3 is shown. An open frame 3 also gives 2 and then 3, so a second call
        // leaves the art as it is.
        const int shut = static_cast<int>(holder->imageIndex) / kArtFramesPerTank * kArtFramesPerTank;
        holder->imageIndex = static_cast<float>(shut + 1);
    }
}

}  // namespace regolith::core
