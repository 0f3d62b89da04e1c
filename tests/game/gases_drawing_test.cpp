// What the gas scenes put on screen besides their texts: the histogram bars and the piston
// scene's measuring strip.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/canvas.h"
#include "game/support/scene.h"
#include "gases/speed/molecule_speed_scene.h"

namespace regolith::gases {
namespace {

using testing::Scene;
using testing::withPixels;

bool isRed(render::Rgba p) {
    return p.r > 200 && p.g < 60 && p.b < 60;
}

TEST(GasDrawing, HistogramBarsHangFromTheirCountsOnePixelPerMolecule) {
    Scene scene("room_speed_hot", withPixels());
    scene.run(1);
    auto& c = *scene.room().first<HotTempOnly>("obj_Hot_Temp_only_cntrl");
    const auto& counts = c.dist.Speed_capture_dist;
    // The tallest bar leaves the most room between the probes at its two ends. On a tie
    // max_element returns the first.
    const int k = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    const int height = counts[static_cast<std::size_t>(k)];
    // At height 3 the lower probe, 170 + 3 - 2, lands on row 171, the same as the upper one; a
    // shorter bar would be probed above its own start.
    ASSERT_GE(height, 3);
    const render::Pixels frame = scene.canvas().readFrame();
    ASSERT_FALSE(frame.empty());
    // Bars are 25 px apart, so k = 2 is probed at x = 270, and x + 10 falls in the gap before the
    // next bar.
    const int barX = 220 + 25 * k;
    EXPECT_TRUE(isRed(frame.at(barX, 171)));
    EXPECT_TRUE(isRed(frame.at(barX, 170 + height - 2)));
    EXPECT_FALSE(isRed(frame.at(barX, 170 + height + 3)));
    EXPECT_FALSE(isRed(frame.at(barX + 10, 171)));
}

TEST(GasDrawing, MeasuringStripIsMarkedByTwoRedLines) {
    Scene scene("room_gas_pressure_temperature", withPixels());
    scene.run(1);
    const render::Pixels frame = scene.canvas().readFrame();
    ASSERT_FALSE(frame.empty());
    // The rows sample the strip near its top, in the middle and near its bottom; x = 916 lies
    // halfway between the lines.
    for (int y : {181, 400, 767}) {
        EXPECT_TRUE(isRed(frame.at(900, y))) << y;
        EXPECT_TRUE(isRed(frame.at(932, y))) << y;
        EXPECT_FALSE(isRed(frame.at(916, y))) << y;
    }
    EXPECT_FALSE(isRed(frame.at(900, 170)));
}

}  // namespace
}  // namespace regolith::gases
