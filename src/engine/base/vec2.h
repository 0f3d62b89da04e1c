#pragma once
// The one 2D point and vector type of the whole program, below every layer so that all may use it:
// the engine in floats (room pixels, as Box2D, the fluid and the renderer store them), the game's
// own geometry in doubles where its numbers are doubles.
namespace regolith {

template <class T>
struct BasicVec2 {
    T x = 0;
    T y = 0;
    friend constexpr bool operator==(const BasicVec2&, const BasicVec2&) = default;
};

using Vec2 = BasicVec2<float>;
using Vec2d = BasicVec2<double>;

}  // namespace regolith
