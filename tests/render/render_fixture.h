/*
 * Gives each test a cleared frame to draw on and ways to compare what landed there. SetUp opens
 * the frame, the test body draws through the shared canvas, and readFrame or framePixel brings the
 * result back for an exact or tolerant check.
 */
#pragma once
// A headless display with real pixels, and helpers to look at what was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/render/display.h"

namespace regolith::render {

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

}  // namespace regolith::render

namespace regolith::render::testing {

inline std::string dataFile(const std::string& name) {
    return std::string(REGOLITH_SOURCE_DIR) + "/tests/render/data/" + name;
}

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult colorNear(Rgba actual, Rgba expected, int tolerance) {
    // Taking the channels as int lets the difference go negative before abs.
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << actual << " is not within " << tolerance << " of " << expected;
    return ::testing::AssertionSuccess();
}

class PixelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps gtest from running the test body.
        ASSERT_TRUE(canvas.hasPixels());
        canvas.beginFrame();
        canvas.clear(kBlack, 1.0f);
    }

    Rgba framePixel(int x, int y) { return canvas.readFrame().at(x, y); }

    Display display{true, false, "render test"};
    // Refers into display, so it must stay declared after it.
    Canvas& canvas = display.canvas();
};

}  // namespace regolith::render::testing
