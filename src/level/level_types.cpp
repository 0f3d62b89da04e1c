#include "level/level_types.h"

#include "level/arrows.h"
#include "level/level_texts.h"
#include "level/lunar_ground.h"
#include "level/replay.h"
#include "level/title.h"

namespace regolith::level {

void registerTypes(runtime::TypeRegistry& types) {
    types.registerClass<Title>("obj_title");
    types.registerClass<TitleCaption>("obj_title_caption");
    types.registerClass<Replay>("obj_replay");
    types.registerClass<LevelDraw>("obj_level_draw");
    types.registerClass<LastRoom>("obj_last_room");
    types.registerClass<ArrowNextRoom>("obj_arrow_next_room");
    types.registerClass<ArrowPrevRoom>("obj_arrow_prev_room");
    types.registerClass<LunarGround>("obj_lunar_ground");
    types.registerClass<LunarGround>("obj_bench_floor");
}

}  // namespace regolith::level
