/*
 * Hangs a body from a pin created above it, and draws the rod between them. The pivot is fixed at
 * creation, while the rod's lower end follows the body.
 */
#include "gases/gauge/hanging_body.h"

#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "shapes/rope/rope.h"

namespace regolith::gases {

namespace {
constexpr render::Rgb kRodColour{150, 160, 175};
constexpr float kRodWidth = 2.0f;
constexpr float kPivotRadius = 4.0f;
}  // namespace

void HangingBody::onCreate() {
    // y grows downward, so a stick placed at y 900 with a drop of 760 gets its pivot at y 140.
    pivot_ = {x, y - drop_};
    // The pin comes first because the joint needs its body.
    runtime::Entity& pin = *room().create(shapes::kPin1Type, pivot_.x, pivot_.y);
    physics::RevoluteSpec hinge;
    hinge.anchor = pivot_;
    hinge.collideConnected = false;
    joint_ = world().createRevolute(pin.body(), body(), hinge);
}

void HangingBody::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setColor(kRodColour);
    canvas.drawLine(pivot_.x, pivot_.y, x, y, kRodWidth);
    canvas.fillCircle(pivot_.x, pivot_.y, kPivotRadius);
    canvas.resetState();
    drawSelf();
}

}  // namespace regolith::gases
