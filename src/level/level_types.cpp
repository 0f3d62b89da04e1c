/*
 * Joins the level family to the runtime: one function binds type names to classes, the other
 * checks a room's facts.
 */
#include "level/level_types.h"

#include "level/flow/arrows.h"
#include "level/flow/level_hint.h"
#include "level/flow/level_texts.h"
#include "level/flow/replay.h"
#include "level/flow/rover_start.h"
#include "level/level_backdrop.h"
#include "level/lunar_ground.h"
#include "level/title/title.h"

namespace regolith::level {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<Title>(kTitleType);
    types.registerClass<TitleCaption>(kTitleCaptionType);
    types.registerClass<Replay>(kReplayType);
    types.registerClass<LevelDraw>(kLevelDrawType);
    types.registerClass<LastRoom>(kLastRoomType);
    types.registerClass<LevelHint>(kLevelHintType);
    types.registerClass<ArrowNextRoom>(kArrowNextRoomType);
    types.registerClass<ArrowPrevRoom>(kArrowPrevRoomType);
    types.registerClass<LevelBackdrop>(kLevelBackType);
    types.registerClass<LunarGround>(kLunarGroundType);
    types.registerClass<LunarGround>(kBenchFloorType);
}

void checkRoom(const core::RoomCheck& room) {
    // Comes before the level test, because a hint can stand in a room that is not a level.
    checkLevelHints(room.map);
    if (!room.levelRoom) return;
    // The points are dropped; the calls are made for the error roverStart throws when a start is
    // missing or outside the field. Checking both sides finds a bad right start before a rover
    // ever comes back that way.
    roverStart(room.map, EntrySide::Left);
    roverStart(room.map, EntrySide::Right);
}

}  // namespace regolith::level
