// The explosion effect: one shot, gone after its lifetime, sized, coloured, and polite to the
// canvas state around it.
#include "engine/render/effects.h"

#include <cmath>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::PixelTest;

// Must equal what drawFrame clears to, because inkAround compares exactly and counts any other
// value as ink.
constexpr Rgba kBack{0, 0, 0, 255};

class EffectsTest : public PixelTest {
  protected:
    // Whether anything but the background shows within the box around (x, y).
    bool inkAround(const Pixels& f, int x, int y, int half) {
        // Both ends are included, so half = 3 covers 7 × 7 pixels. Nothing is clipped here;
        // callers keep the box inside the frame.
        for (int py = y - half; py <= y + half; ++py)
            for (int px = x - half; px <= x + half; ++px)
                if (!(f.at(px, py) == kBack)) return true;
        return false;
    }

    // Clearing first means that whatever differs from the background came from the effects.
    // Drawing does not age them, only update does, so tests choose the age by counting updates.
    Pixels drawFrame(const Effects& effects) {
        canvas.beginFrame();
        canvas.clear(kBlack, 1.0f);
        effects.draw(canvas);
        return canvas.readFrame();
    }
};

TEST_F(EffectsTest, ExplosionShowsInItsColourThenEndsByItself) {
    Effects effects;
    effects.explode(300, 300, Effects::Size::Medium, {255, 0, 0});
    effects.update();
    const Pixels first = drawFrame(effects);
    EXPECT_TRUE(inkAround(first, 300, 300, 3));
    EXPECT_FALSE(inkAround(first, 600, 300, 20));
    // Starts at 1 because one update has already run. With a lifetime of 40 this loop adds 19 to
    // reach 20, and the later one adds 20 to end at exactly 40.
    for (int age = 1; age < Effects::kLifetimeFrames / 2; ++age) effects.update();
    const Pixels middle = drawFrame(effects);
    bool reddish = false;
    // Walks right from the centre and needs one pixel with clear red and little green, so a white
    // or grey flash does not pass as the explosion's colour.
    for (int x = 300; x < 400; ++x)
        reddish = reddish || (middle.at(x, 300).r > 60 && middle.at(x, 300).g < 30);
    EXPECT_TRUE(reddish) << "the ring and debris take the explosion's colour";
    for (int age = Effects::kLifetimeFrames / 2; age < Effects::kLifetimeFrames; ++age) effects.update();
    EXPECT_TRUE(effects.empty());
    EXPECT_FALSE(inkAround(drawFrame(effects), 300, 300, 60));
}

TEST_F(EffectsTest, LargerSizesReachFarther) {
    EXPECT_LT(Effects::reach(Effects::Size::Small), Effects::reach(Effects::Size::Medium));
    EXPECT_LT(Effects::reach(Effects::Size::Medium), Effects::reach(Effects::Size::Large));
    Effects small, large;
    small.explode(300, 300, Effects::Size::Small, kWhite);
    large.explode(300, 300, Effects::Size::Large, kWhite);
    for (int i = 0; i < Effects::kLifetimeFrames / 2; ++i) {
        small.update();
        large.update();
    }
    // Past the small one's reach, inside the large one's ring.
    const float between = Effects::reach(Effects::Size::Small) * 1.5f;
    // Samples the circle every 5 degrees, 72 points in all, looking at 3 × 3 pixels around each so
    // that cutting to whole pixels does not miss a thin mark.
    auto inkOnRing = [&](const Pixels& f, float r) {
        bool any = false;
        for (int deg = 0; deg < 360; deg += 5) {
            const double a = deg * 3.14159265358979 / 180.0;
            any = any || inkAround(f, static_cast<int>(300 + r * std::cos(a)),
                                   static_cast<int>(300 + r * std::sin(a)), 1);
        }
        return any;
    };
    EXPECT_FALSE(inkOnRing(drawFrame(small), between));
    EXPECT_TRUE(inkOnRing(drawFrame(large), Effects::reach(Effects::Size::Large) * 0.8f));
}

TEST_F(EffectsTest, DrawingLeavesTheCanvasStateAsItWas) {
    Effects effects;
    effects.explode(100, 100, Effects::Size::Large, {0, 0, 255});
    effects.update();
    const TargetId t = canvas.createTarget(16, 16);
    // Target, colour, alpha and blend are all set to unusual values, so a draw that put back
    // defaults instead of the caller's state would fail the comparison.
    canvas.setTarget(t);
    canvas.setColor({1, 2, 3});
    canvas.setAlpha(0.25f);
    canvas.setBlend(kBlendAdd);
    const CanvasState before = canvas.state();
    effects.draw(canvas);
    EXPECT_EQ(canvas.state(), before);
}

TEST(EffectsWithoutPixels, AgeAndClearWithoutDrawing) {
    Canvas canvas(nullptr);
    Effects effects;
    effects.explode(0, 0, Effects::Size::Small, kWhite);
    // A canvas without a renderer must accept the draw, and the explosion must outlive it, since
    // drawing does not use it up.
    effects.draw(canvas);
    EXPECT_FALSE(effects.empty());
    effects.clear();
    EXPECT_TRUE(effects.empty());
}

}  // namespace
}  // namespace regolith::render
