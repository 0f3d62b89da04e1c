#include "level/title/title.h"

#include "core/globals.h"
#include "engine/render/canvas.h"
#include "engine/runtime/game.h"
#include "level/title/progress.h"

namespace regolith::level {

namespace {
constexpr int kTitleFrames = 100;
}

void Title::onCreate() {
    core::Globals& g = core::globals(game());
    g.luno_start_end = 0;
    // Held as the level that will open, so that the counter and the level agree from the start.
    g.progress_counter = resumePosition(loadProgress(game()));
    setTimer(0, kTitleFrames);
}

void Title::onTimer(int timer) {
    if (timer != 0) return;
    game().gotoRoom(static_cast<int>(core::globals(game()).progress_counter));
}

void TitleCaption::onDraw() {
    render::Canvas& canvas = game().canvas();
    canvas.setFont(&game().assets().font("title"));
    canvas.setTextAlign(render::HAlign::Center, render::VAlign::Middle);
    canvas.setColor({255, 160, 64});
    canvas.drawText(x, y, "REGOLITH");
}

}  // namespace regolith::level
