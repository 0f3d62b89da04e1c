#pragma once
// Level rooms as plain ground, for tests of the rover, the drawn shapes and the level flow that
// need a known surface rather than a designed level: a copy of the game's content in which room 02
// is flat ground, room 05 flat ground with fragile wheels and room 20 one straight ramp of about
// 20 degrees (tests/game/data/plain_levels). Every other room is the game's own.
#include "game/support/scene.h"

namespace regolith::testing {

// `base` with its content folder set to the copy, which is made once per test program.
SceneOptions plainLevels(SceneOptions base = {});

}  // namespace regolith::testing
