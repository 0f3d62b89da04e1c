/*
 * Runs a level room: it sets up the rover after a short timer, then changes rooms as the rover
 * crosses an exit. The globals carry what must outlive the room: luno_start_end tells the next
 * controller which side to start on, and progress_counter follows the steps until Backspace saves
 * it.
 */
#include "level/flow/replay.h"

#include "core/globals.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "level/flow/level_texts.h"
#include "level/flow/rover_start.h"
#include "level/title/progress.h"
#include "mechanisms/mechanism_types.h"
#include "rover/luno_model.h"

namespace regolith::level {

void Replay::onCreate() {
    PressableControl::onCreate();
    setTimer(0, 1);
}

void Replay::onTimer(int timer) {
    if (timer != 0) return;
    const core::Globals& g = core::globals(game());
    room().create(kLevelDrawType, 10, 10);
    const EntrySide side = g.luno_start_end == 0 ? EntrySide::Left : EntrySide::Right;
    // Ice walls bar the way back only to a rover coming from the left.
    if (side == EntrySide::Right)
        for (runtime::Entity* wall : room().every(mechanisms::kIceWallType)) wall->destroy();
    const physics::Vec2 start = roverStart(room().map(), side);
    i1 = room().create(rover::kRoverType, start.x, start.y)->id();
}

void Replay::onStep() {
    const runtime::Entity* rover = room().first(rover::kRoverType);
    // Until the timer has fired there is no rover, and so no exit to watch.
    if (rover == nullptr) return;
    core::Globals& g = core::globals(game());
    const float x = rover->x;
    // At x = 1130 with left_pressed at 0 the next room opens, a counter of 4 becomes 5 and the
    // rover will enter from the left; 1124 itself is not yet past the exit.
    if (x > kRightExitX && !game().isLastRoom() && g.left_pressed == 0) {
        game().gotoNext();
        g.progress_counter += 1;
        g.luno_start_end = 0;
    }
    if (x < kLeftExitX && !game().isFirstRoom() && g.right_pressed == 0) {
        game().gotoPrevious();
        g.progress_counter -= 1;
        // Makes the room gone back to start the rover on its right side and clear its ice walls.
        g.luno_start_end = 1;
    }
}

void Replay::onControlPress() {
    game().restartRoom();
}

void Replay::onKeyPress(std::string_view key) {
    if (key != "backspace") return;
    // A failed save was told to the player; play goes on so that nothing more is lost.
    if (saveProgress(game(), core::globals(game()).progress_counter)) game().endProgram();
}

}  // namespace regolith::level
