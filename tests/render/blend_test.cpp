// Blend pairs on real pixels: the threshold pairs that effects build masks with, squared pass after
// pass, and the named pairs on translucent shapes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace regolith::render {
namespace {

using testing::colorNear;
using testing::PixelTest;

class BlendTest : public PixelTest {};

int squaredByte(int v) {
    return static_cast<int>(std::lround(v * v / 255.0));
}

// Squares the value held in target `a` six times: b = a, then b *= a through `pair`, then a = b.
// Returns the value of `channel` after each pass.
std::vector<int> squareSixTimes(Canvas& canvas, BlendPair pair, std::uint8_t Rgba::*channel, Rgb fill,
                                float alpha) {
    const TargetId a = canvas.createTarget(4, 4);
    const TargetId b = canvas.createTarget(4, 4);
    canvas.setTarget(a);
    canvas.clear(fill, alpha);
    const BlendPair copy{BlendFactor::One, BlendFactor::Zero};
    std::vector<int> values;
    for (int pass = 0; pass < 6; ++pass) {
        canvas.setTarget(b);
        canvas.setBlend(copy);
        canvas.drawTarget(a, 0, 0, kWhite, 1.0f);
        canvas.setBlend(pair);
        canvas.drawTarget(a, 0, 0, kWhite, 1.0f);
        canvas.setTarget(a);
        canvas.setBlend(copy);
        canvas.drawTarget(b, 0, 0, kWhite, 1.0f);
        values.push_back(canvas.readTarget(a).at(2, 2).*channel);
    }
    return values;
}

void expectSquaringChain(const std::vector<int>& values, int start) {
    ASSERT_EQ(values.size(), 6u);
    int previous = start, exact = start;
    for (std::size_t pass = 0; pass < values.size(); ++pass) {
        // Each pass rounds once; compare with the rounding of what the last pass left.
        EXPECT_NEAR(values[pass], squaredByte(previous), 1) << "pass " << pass + 1;
        previous = values[pass];
        exact = squaredByte(exact);
    }
    EXPECT_NEAR(values.back(), exact, 1);
    // v^64, for the record: 242 / 255 raised to the 64th is 8.95 / 255.
    EXPECT_NEAR(values.back(), std::pow(start / 255.0, 64) * 255.0, 1.5);
}

TEST_F(BlendTest, ColourThresholdPairSquaresColourEachPass) {
    const auto values =
        squareSixTimes(canvas, {BlendFactor::DstColor, BlendFactor::Zero}, &Rgba::g, {242, 242, 242}, 1.0f);
    expectSquaringChain(values, 242);
}

TEST_F(BlendTest, AlphaThresholdPairSquaresAlphaEachPass) {
    const auto values =
        squareSixTimes(canvas, {BlendFactor::DstAlpha, BlendFactor::Zero}, &Rgba::a, kWhite, 242 / 255.0f);
    expectSquaringChain(values, 242);
}

// What a GL blend unit does with one factor, channel 3 being alpha: a colour factor's alpha part
// is the alpha it names.
float reference(BlendFactor f, const float src[4], const float dst[4], int channel) {
    switch (f) {
        case BlendFactor::Zero:
            return 0.0f;
        case BlendFactor::One:
            return 1.0f;
        case BlendFactor::SrcColor:
            return src[channel];
        case BlendFactor::InvSrcColor:
            return 1.0f - src[channel];
        case BlendFactor::SrcAlpha:
            return src[3];
        case BlendFactor::InvSrcAlpha:
            return 1.0f - src[3];
        case BlendFactor::DstColor:
            return dst[channel];
        case BlendFactor::InvDstColor:
            return 1.0f - dst[channel];
        case BlendFactor::DstAlpha:
            return dst[3];
        case BlendFactor::InvDstAlpha:
            return 1.0f - dst[3];
    }
    return 0.0f;
}

// Every factor on each side of a pair, with source and destination different in every channel so
// that a factor mapped to its neighbour shows.
TEST_F(BlendTest, EveryFactorScalesItsSideAsGlDoes) {
    const Rgb srcColor{100, 150, 200}, dstColor{200, 60, 30};
    const float srcAlpha = 0.5f, dstAlpha = 0.25f;
    const float src[4] = {100 / 255.0f, 150 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    const float dst[4] = {200 / 255.0f, 60 / 255.0f, 30 / 255.0f, 64 / 255.0f};
    const TargetId t = canvas.createTarget(4, 4);
    for (int i = 0; i <= static_cast<int>(BlendFactor::InvDstAlpha); ++i) {
        const auto f = static_cast<BlendFactor>(i);
        for (const bool onSource : {true, false}) {
            SCOPED_TRACE("factor " + std::to_string(i) + (onSource ? " as source" : " as destination"));
            canvas.setTarget(t);
            canvas.clear(dstColor, dstAlpha);
            canvas.setBlend(onSource ? BlendPair{f, BlendFactor::Zero} : BlendPair{BlendFactor::Zero, f});
            canvas.setColor(srcColor);
            canvas.setAlpha(srcAlpha);
            canvas.fillRect(0, 0, 4, 4);
            std::uint8_t expected[4];
            for (int ch = 0; ch < 4; ++ch) {
                const float v = (onSource ? src[ch] : dst[ch]) * reference(f, src, dst, ch);
                expected[ch] = static_cast<std::uint8_t>(std::lround(v * 255.0f));
            }
            EXPECT_TRUE(colorNear(canvas.readTarget(t).at(1, 1),
                                  {expected[0], expected[1], expected[2], expected[3]}, 1));
        }
    }
}

// Work done on the CPU in place of a draw must come out as the GPU's: every pair of factors, over
// pixels that differ in every channel, including the full and empty values that round exactly.
TEST_F(BlendTest, CpuBlendOfOnePixelMatchesTheGpu) {
    struct Sample {
        Rgb color;
        std::uint8_t alpha;
    };
    const Sample sources[] = {
        {{100, 150, 200}, 128}, {{255, 255, 255}, 255}, {{255, 255, 255}, 37}, {{3, 250, 77}, 0}};
    const Sample destinations[] = {
        {{200, 60, 30}, 64}, {{255, 255, 255}, 0}, {{255, 255, 255}, 242}, {{9, 99, 199}, 255}};
    const int factors = static_cast<int>(BlendFactor::InvDstAlpha) + 1;
    const TargetId t = canvas.createTarget(4, 4);
    for (int sf = 0; sf < factors; ++sf)
        for (int df = 0; df < factors; ++df)
            for (const Sample& src : sources)
                for (const Sample& dst : destinations) {
                    const BlendPair pair{static_cast<BlendFactor>(sf), static_cast<BlendFactor>(df)};
                    canvas.setTarget(t);
                    canvas.clear(dst.color, dst.alpha / 255.0f);
                    canvas.setBlend(pair);
                    canvas.setColor(src.color);
                    canvas.setAlpha(src.alpha / 255.0f);
                    canvas.fillRect(0, 0, 4, 4);
                    const Rgba gpu = canvas.readTarget(t).at(1, 1);
                    const Rgba cpu = blendPixel(pair, {src.color.r, src.color.g, src.color.b, src.alpha},
                                                {dst.color.r, dst.color.g, dst.color.b, dst.alpha});
                    const int off = std::max({std::abs(gpu.r - cpu.r), std::abs(gpu.g - cpu.g),
                                              std::abs(gpu.b - cpu.b), std::abs(gpu.a - cpu.a)});
                    EXPECT_EQ(off, 0) << "pair " << sf << ", " << df << ": gpu " << gpu << ", cpu " << cpu;
                }
}

struct NamedPairCase {
    std::string name;
    BlendPair pair;
    Rgb dst;
    float dstAlpha;
    Rgba expected;  // after a (200, 100, 0) fill at alpha 0.5
    friend void PrintTo(const NamedPairCase& c, std::ostream* out) { *out << c.name; }
};

class NamedPairTest : public PixelTest, public ::testing::WithParamInterface<NamedPairCase> {};

TEST_P(NamedPairTest, TranslucentFillBlendsColourAndAlphaAlike) {
    const NamedPairCase& c = GetParam();
    const TargetId t = canvas.createTarget(8, 8);
    canvas.setTarget(t);
    canvas.clear(c.dst, c.dstAlpha);
    canvas.setBlend(c.pair);
    canvas.setColor({200, 100, 0});
    canvas.setAlpha(0.5f);
    canvas.fillRect(0, 0, 8, 8);
    EXPECT_TRUE(colorNear(canvas.readTarget(t).at(4, 4), c.expected, 1));
}

// Alpha 0.5 is the byte 128, so the source factor is 128 / 255 and normal's destination factor 127 / 255.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NamedPairTest,
    ::testing::Values(
        // colour: 200*.502 + 0*.498, 100*.502 + 100*.498, 0 + 200*.498; alpha: .502*.502 + 1*.498
        NamedPairCase{"normal_over_opaque", kBlendNormal, {0, 100, 200}, 1.0f, {100, 100, 100, 191}},
        // alpha: .502*.502 + .251*.498
        NamedPairCase{"normal_over_translucent", kBlendNormal, {0, 100, 200}, 0.25f, {100, 100, 100, 96}},
        // colour: 100.4 + 100, 50.2 + 150, 0 + 50; alpha: .252 + .251
        NamedPairCase{"add", kBlendAdd, {100, 150, 50}, 0.25f, {200, 200, 50, 128}},
        // sums past 255 saturate
        NamedPairCase{"add_saturates", kBlendAdd, {0, 230, 250}, 1.0f, {100, 255, 250, 255}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace regolith::render
