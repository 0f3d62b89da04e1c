#pragma once
// The logical field that every frame is drawn in; points are regolith::Vec2.
#include "engine/base/vec2.h"

namespace regolith::render {

inline constexpr int kFieldWidth = 1024;
inline constexpr int kFieldHeight = 768;

}  // namespace regolith::render
