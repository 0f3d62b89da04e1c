/*
 * Lays out four buttons in a row at the top of the field, finds the one under a point, and draws
 * them with an indicator of the pace. Hit testing and drawing both take their rectangles from
 * buttonRect, so the two cannot drift apart. No state is kept here: lit buttons, icons and
 * indicator text are worked out on each draw from the Pace passed in, and the pressed button comes
 * from the caller.
 */
#include "engine/runtime/instruments/pace_bar.h"

#include <array>

#include "engine/render/canvas.h"
#include "engine/runtime/instruments/overlay_style.h"

namespace regolith::runtime {

namespace {

constexpr float kTop = 6.0f;
constexpr float kHeight = 26.0f;
constexpr float kWidth = 32.0f;
constexpr float kGap = 4.0f;
constexpr float kRight = 584.0f;  // clear of the scenes' own controls at the top right
// Slots from left to right; buttonRect and the loops below count on exactly four entries.
constexpr std::array kButtons{PaceButton::Pause, PaceButton::Step, PaceButton::Half, PaceButton::Quarter};

// Counts back from the right edge: slot 3 spans 584 - 32 = 552 to 584, and slot 0 starts at 584 -
// 4 * 32 - 3 * 4 = 444.
render::Rect buttonRect(int slot) {
    const float left = kRight - (4 - slot) * kWidth - (3 - slot) * kGap;
    return {left, kTop, left + kWidth, kTop + kHeight};
}

bool isLit(PaceButton button, const Pace& pace) {
    switch (button) {
        case PaceButton::Pause:
            return pace.paused();
        // A step leaves the pace paused, so after it the pause button is the one that lights up.
        case PaceButton::Step:
            return false;
        case PaceButton::Half:
            return pace.speed() == Speed::Half;
        case PaceButton::Quarter:
            return pace.speed() == Speed::Quarter;
    }
    return false;
}

void drawIcon(render::Canvas& canvas, PaceButton button, const Pace& pace, const render::Rect& r) {
    const float cx = (r.left + r.right) / 2.0f, cy = (r.top + r.bottom) / 2.0f;
    switch (button) {
        case PaceButton::Pause:
            if (pace.paused()) {  // the way back: play
                const std::array<Vec2, 3> play{Vec2{cx - 5, cy - 7}, Vec2{cx + 7, cy}, Vec2{cx - 5, cy + 7}};
                canvas.fillConvexPolygon(play);
            } else {
                canvas.fillRect(cx - 6, cy - 7, cx - 2, cy + 7);
                canvas.fillRect(cx + 2, cy - 7, cx + 6, cy + 7);
            }
            return;
        case PaceButton::Step: {
            const std::array<Vec2, 3> play{Vec2{cx - 7, cy - 7}, Vec2{cx + 4, cy}, Vec2{cx - 7, cy + 7}};
            canvas.fillConvexPolygon(play);
            canvas.fillRect(cx + 4, cy - 7, cx + 7, cy + 7);
            return;
        }
        case PaceButton::Half:
        case PaceButton::Quarter:
            canvas.setTextAlign(render::HAlign::Center, render::VAlign::Middle);
            canvas.drawText(cx, cy, button == PaceButton::Half ? "1/2" : "1/4");
            canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);
            return;
    }
}

// Pause wins over speed: a room paused at half speed shows PAUSED, while the 1/2 button stays lit
// because pausing keeps the speed.
const char* indicatorText(const Pace& pace) {
    if (pace.paused()) return "PAUSED";
    if (pace.speed() == Speed::Half) return "1/2 SPEED";
    if (pace.speed() == Speed::Quarter) return "1/4 SPEED";
    return nullptr;
}

}  // namespace

std::optional<PaceButton> paceButtonAt(float x, float y) {
    for (int slot = 0; slot < 4; ++slot) {
        const render::Rect r = buttonRect(slot);
        // The right and bottom edges are left out and the 4 pixel gaps match no button, so a press
        // there is not taken from the room.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return kButtons[static_cast<std::size_t>(slot)];
    }
    return std::nullopt;
}

void drawPaceBar(render::Canvas& canvas, const Pace& pace, std::optional<PaceButton> pressed) {
    for (int slot = 0; slot < 4; ++slot) {
        const PaceButton button = kButtons[static_cast<std::size_t>(slot)];
        const render::Rect r = buttonRect(slot);
        const bool down = pressed == button;
        const float shift = down ? 1.0f : 0.0f;  // a pressed button sinks by a pixel
        // Only the drawn face moves; the area that paceButtonAt tests stays where it is.
        const render::Rect face{r.left + shift, r.top + shift, r.right + shift, r.bottom + shift};
        canvas.setAlpha(kPanelAlpha);
        canvas.setColor(down ? kPanelPressed : kPanel);
        canvas.fillRect(face.left, face.top, face.right, face.bottom);
        canvas.setAlpha(1.0f);
        canvas.setColor(isLit(button, pace) ? kLit : kPanelEdge);
        canvas.outlineRect(face.left, face.top, face.right, face.bottom);
        canvas.setColor(isLit(button, pace) ? kLit : kInk);
        drawIcon(canvas, button, pace, face);
    }
    if (const char* text = indicatorText(pace)) {
        const render::Rect first = buttonRect(0);
        const float right = first.left - 8.0f;
        // The indicator ends 8 pixels left of the first button and is 96 wide: from 340 to 436.
        const float left = right - 96.0f;
        canvas.setAlpha(kPanelAlpha);
        canvas.setColor(kPanel);
        canvas.fillRect(left, first.top, right, first.bottom);
        canvas.setAlpha(1.0f);
        canvas.setColor(kLit);
        canvas.outlineRect(left, first.top, right, first.bottom);
        canvas.setTextAlign(render::HAlign::Center, render::VAlign::Middle);
        canvas.drawText((left + right) / 2.0f, (first.top + first.bottom) / 2.0f, text);
        canvas.setTextAlign(render::HAlign::Left, render::VAlign::Top);
    }
}

}  // namespace regolith::runtime
