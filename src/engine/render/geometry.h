#pragma once
// Plain points and the logical field that every frame is drawn in.
namespace regolith::render {

struct Point {
    float x = 0.0f, y = 0.0f;
};

inline constexpr int kFieldWidth = 1024;
inline constexpr int kFieldHeight = 768;

}  // namespace regolith::render
