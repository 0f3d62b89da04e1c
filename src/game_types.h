#pragma once
// Every entity class of the game and the game-wide variables, as the engine is given them.
#include "engine/app/app.h"

namespace regolith {

app::GameHooks gameHooks();

}  // namespace regolith
