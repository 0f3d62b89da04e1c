#include "gases/particle_gas/light_square_controller.h"

#include "core/number_text.h"
#include "core/room_properties.h"
#include "core/tank/count_region.h"
#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "gases/gas_types.h"
#include "gases/particle_gas/particle_gas.h"

namespace regolith::gases {

namespace {

constexpr render::Rgb kReadoutRed{255, 0, 0};
constexpr render::Rgb kLineWhite{255, 255, 255};
constexpr float kCentreX = 512.0f;
constexpr float kArrowHeight = 20.0f;
constexpr float kForceArrowLength = 120.0f;

core::TankSceneSetup lightSquareTank() {
    core::TankSceneSetup setup{};
    setup.lowerWall = core::TankLowerWall::Gas;
    setup.field = particleGasField();
    setup.particle = gasParticle(512.0f, 700.0f, 0.5f, -1000.0f);
    setup.emitEvery = 2;
    setup.maxWaterDrops = 800;
    setup.gateFrame = 700;
    setup.sampleEvery = 100;
    return setup;
}

void drawStretched(runtime::Game& game, const char* sprite, int frame, float x, float y, float width) {
    if (width <= 0.0f) return;
    const runtime::SpriteAsset& asset = game.assets().sprite(sprite);
    game.canvas().drawSpriteStretched(*asset.sprite, frame, x, y, width, kArrowHeight, render::kWhite, 1.0f);
}

}  // namespace

bool drawsCentreLine(const content::RoomMap& map) {
    return core::RoomProperties(map).flag("centre_line", false);
}

LightSquareController::LightSquareController() : TankScene(lightSquareTank()) {}

void LightSquareController::onCreate() {
    TankScene::onCreate();
    centreLine_ = drawsCentreLine(room().map());
}

// Each average is the mean, over the window's entries, of the strip's count just after each entry,
// divided by one more than the number of entries; halves round away from zero.
void LightSquareController::sample() {
    cnt_average = static_cast<int>(core::roundHalfAway(static_cast<double>(sum) / num_sum));
    cnt_average1 = static_cast<int>(core::roundHalfAway(static_cast<double>(sum1) / num_sum1));
    sum = 0;
    num_sum = 1;
    sum1 = 0;
    num_sum1 = 1;
}

void LightSquareController::onDraw() {
    const runtime::Entity* square = room().first(kLightSquareType);
    const GasPen pen(game());
    forEachEmitted([&](std::size_t index, float x, float y) {
        if (square != nullptr) followStrips(index, x, y, square->x, square->y);
        pen.at(x, y);
    });
    drawReadouts();
    if (centreLine_) {
        game().canvas().setColor(kLineWhite);
        game().canvas().drawLine(kCentreX, 0.0f, kCentreX, 768.0f, 1.0f);
    }
    if (square == nullptr) return;
    drawArrows(square->x, square->y);
    drawOnTop(square->x, square->y);
}

// The strips move with the square: a particle that a moving strip passes over has entered it.
void LightSquareController::followStrips(std::size_t index, float x, float y, float lx, float ly) {
    if (index >= press_id1.size()) {
        press_id1.resize(index + 1, 0);
        press_id2.resize(index + 1, 0);
    }
    const core::CountRegion left{lx - kHalfSide - kStripWidth, ly - kHalfSide, lx - kHalfSide,
                                 ly + kHalfSide};
    const core::CountRegion right{lx + kHalfSide, ly - kHalfSide, lx + kHalfSide + kStripWidth,
                                  ly + kHalfSide};
    if (core::followRegion(press_id1[index], pressure1, left.holds(x, y))) {
        sum += pressure1;
        ++num_sum;
    }
    if (core::followRegion(press_id2[index], pressure2, right.holds(x, y))) {
        sum1 += pressure2;
        ++num_sum1;
    }
}

void LightSquareController::drawReadouts() {
    render::Canvas& canvas = game().canvas();
    canvas.setAlpha(1.0f);
    canvas.setColor(kReadoutRed);
    canvas.drawText(32, 32, core::numberToText(iCnt));
    canvas.drawText(32, 52, core::numberToText(pressure1));
    canvas.drawText(32, 72, core::numberToText(pressure2));
    canvas.drawText(200, 52, core::numberToText(cnt_average));
    canvas.drawText(775, 52, core::numberToText(cnt_average1));
}

// The left arrow starts at the left face and reaches into the square; the right one ends at the
// right face.
void LightSquareController::drawArrows(float lx, float ly) {
    drawStretched(game(), "spr_arrow", 0, lx - kHalfSide, ly, cnt_average * kArrowPixelsPerUnit);
    const float rightLength = cnt_average1 * kArrowPixelsPerUnit;
    drawStretched(game(), "spr_arrow_inv", 0, lx + kHalfSide - rightLength, ly, rightLength);
}

void ExternalForceGasController::onTimer(int timer) {
    if (timer == kForceTimer) {
        force_enable = 0;
        return;
    }
    LightSquareController::onTimer(timer);
}

// From the frame of the last release: the force and its arrow, which ends at the square's left
// face, for kForceFrames frames and never again.
void ExternalForceGasController::drawOnTop(float lx, float ly) {
    if (iCnt != max_water_drops + 1 || force_enable != 1) return;
    drawStretched(game(), "spr_arrow_inv", 1, lx - kHalfSide - kForceArrowLength, ly, kForceArrowLength);
    for (runtime::Entity* square : room().every(kLightSquareType))
        if (square->hasBody()) world().applyForce(square->body(), {kForce, 0.0f}, {lx, ly});
    if (timer(kForceTimer) == -1) setTimer(kForceTimer, kForceFrames);
}

}  // namespace regolith::gases
