// The particle group scenes: three square blobs, their measures and the eyes stretched over them,
// and blobs that squash and spring back.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "engine/runtime/room.h"
#include "game/support/scene.h"
#include "liquids/groups/blob_measures.h"
#include "liquids/groups/group_scenes.h"
#include "liquids/lab_colours.h"

namespace regolith::testing {
namespace {

using liquids::BlobMeasures;
using liquids::GroupNoSurface;
using liquids::measureBlob;

// A blob as the group scenes fill it: 17 rows of 17, 12 pixels apart, numbered row by row.
std::vector<Vec2> lattice(float sx = 1, float sy = 1, float turnDeg = 0) {
    const float a = turnDeg * std::numbers::pi_v<float> / 180;
    std::vector<Vec2> out;
    for (int row = 0; row < 17; ++row)
        for (int col = 0; col < 17; ++col) {
            // Column and row 8 are the middle, so unscaled offsets run from -96 to 96 around the
            // centre at (500, 300).
            const float x = (static_cast<float>(col) - 8) * 12 * sx,
                        y = (static_cast<float>(row) - 8) * 12 * sy;
            // Scaling comes before turning, so sx and sy stretch the blob along its own rows and
            // columns.
            out.push_back({500 + x * std::cos(a) - y * std::sin(a), 300 + x * std::sin(a) + y * std::cos(a)});
        }
    return out;
}

// Half of 16 gaps of 12 pixels is 96; scaled by 1.25 and 0.5 that gives 120 and 48. At 45 degrees
// a corner points straight up, 96 times the root of two from the centre, about 135.8.
TEST(BlobMeasures, HalfTheHeightAndWidthOfAnUprightBlobAndMoreForATurnedOne) {
    const struct {
        const char* what;
        std::vector<Vec2> blob;
        float height, width;
    } table[] = {
        {"upright", lattice(), 96, 96},
        {"squashed to half its height", lattice(1.25f, 0.5f), 48, 120},
        {"turned 45 degrees", lattice(1, 1, 45), 96 * std::numbers::sqrt2_v<float>,
         96 * std::numbers::sqrt2_v<float>},
        {"turned a quarter", lattice(1, 1, 90), 96, 96},
    };
    for (const auto& row : table) {
        const BlobMeasures m = measureBlob(row.blob);
        // Both measures are optional, so the test stops here before an empty one is dereferenced.
        ASSERT_TRUE(m.height && m.width) << row.what;
        EXPECT_NEAR(*m.height, row.height, 0.01f) << row.what;
        EXPECT_NEAR(*m.width, row.width, 0.01f) << row.what;
    }
}

TEST(BlobMeasures, ABlobTooSmallForAMeasureHasNone) {
    const std::vector<Vec2> blob = lattice();
    // The limits follow the row-by-row numbering: 9 particles reach the middle of the top row, and
    // 153, nine full rows of 17, reach the end of the middle row. One fewer in either case leaves
    // that measure empty.
    for (const std::size_t n : {0u, 8u}) {
        const BlobMeasures m = measureBlob(std::span(blob).first(n));
        EXPECT_FALSE(m.height) << n;
        EXPECT_FALSE(m.width) << n;
    }
    for (const std::size_t n : {9u, 152u}) {
        const BlobMeasures m = measureBlob(std::span(blob).first(n));
        EXPECT_TRUE(m.height) << n;
        EXPECT_FALSE(m.width) << n;
    }
    EXPECT_TRUE(measureBlob(std::span(blob).first(153)).width);
}

TEST(GroupScenes, BothMakeThreeBlobsOfTwoHundredAndEightyNineByCategory) {
    for (const char* room : {"room_group_liquids", "room_group_no_surface"}) {
        Scene s(room);
        const fluid::ParticleSystem& particles = s.room().particles();
        EXPECT_EQ(particles.count(), 3 * 289) << room;
        for (int category = 1; category <= 3; ++category) {
            int n = 0;
            particles.forEachMatching(0, category, [&](float, float, Rgb, float) { ++n; });
            // Each blob is 17 * 17 = 289 particles, and three of them make the 867 that the
            // readout shows below.
            EXPECT_EQ(n, 289) << room << " category " << category;
        }
    }
    Scene s("room_group_liquids");
    s.run(1);
    EXPECT_TRUE(s.drew("867"));
    const auto& c = *s.room().first<liquids::GroupController>("obj_group_cntrl");
    // The flags are compared as a whole, so an extra flag fails the test as much as a missing one.
    EXPECT_EQ(c.flags, fluid::kSpring | fluid::kElastic | fluid::kViscous | fluid::kColorMixing);
}

TEST(GroupNoSurface, ReadsOutTheFirstBlobsCentreAndAngle) {
    Scene s("room_group_no_surface");
    s.run(30);
    const auto& c = *s.room().first<GroupNoSurface>("obj_group_no_surface");
    const fluid::ParticleSystem& particles = s.room().particles();
    const auto& texts = s.canvas().drawnTexts();
    // An assertion that ends the test, as the lines below index the three texts.
    ASSERT_EQ(texts.size(), 3u);
    // The expected text goes through the same number formatting, so this checks which value is
    // shown and in which order, not how numbers are written.
    EXPECT_EQ(texts[0].text, core::numberToText(particles.groupCentre(c.mLastGroup).x));
    EXPECT_EQ(texts[1].text, core::numberToText(particles.groupCentre(c.mLastGroup).y));
    EXPECT_EQ(texts[2].text, core::numberToText(particles.groupAngle(c.mLastGroup)));
    EXPECT_EQ(texts[2].y, 72);
    EXPECT_EQ(texts[2].color, liquids::kRed);
}

// The middle blob lands first, on the floor; pushed down hard from above it squashes, and its
// elastic lattice brings it back to its square.
TEST(GroupNoSurface, TheEyesFollowABlobThatSquashesAndSpringsBack) {
    Scene s("room_group_no_surface");
    const auto& c = *s.room().first<GroupNoSurface>("obj_group_no_surface");
    // One frame is enough to have measures, while the blobs are still square.
    s.run(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(*c.measures(k).height, 96, 0.01f) << "unrotated: half of 192";
        EXPECT_NEAR(*c.measures(k).width, 96, 0.01f);
    }
    s.run(200);
    fluid::ParticleSystem& particles = s.room().particles();
    const std::vector<int> middle = particles.groupParticles(c.mLastGroup2);
    ASSERT_EQ(middle.size(), 289u);
    ASSERT_NEAR(*c.measures(2).height, 96, 4) << "resting on the floor";
    // Numbering starts at the top row, so these 102 particles are the upper six rows of 17.
    // Positive y is downwards, which drives them into the rows resting on the floor.
    for (std::size_t k = 0; k < 6 * 17; ++k) particles.setParticleVelocity(middle[k], 0, 1500);
    // The smallest height over 20 frames is kept, since the blob may already be springing back by
    // the last of them.
    float lowest = 96;
    for (int frame = 0; frame < 20; ++frame) {
        s.run(1);
        lowest = std::min(lowest, *c.measures(2).height);
    }
    EXPECT_LT(lowest, 88) << "squashed";
    s.run(200);
    EXPECT_NEAR(*c.measures(2).height, 96, 3) << "sprung back";
    EXPECT_NEAR(*c.measures(2).width, 96, 3);
}

// The eyes' whites lie where the stretched art puts them: top-left at the centre less (50, 40).
TEST(GroupNoSurface, DrawsTheEyesOverEachBlob) {
    // This scene is made with pixels because the test reads colours back from the frame, not just
    // the drawn texts.
    Scene s("room_group_no_surface", withPixels());
    s.run(1);
    const render::Pixels frame = s.canvas().readFrame();
    const auto& c = *s.room().first<GroupNoSurface>("obj_group_no_surface");
    const Vec2 centre = s.room().particles().groupCentre(c.mLastGroup2);
    // At rest the measure is 96, so the art is drawn at 0.96 of its size.
    const float scale = 96.0f / 100.0f;  // the art's box is 100 pixels
    // The point (20, 30) in the art becomes (19.2, 28.8), which is 30.8 pixels left of the centre
    // and 11.2 above it.
    const auto white =
        frame.at(static_cast<int>(centre.x - 50 + 20 * scale), static_cast<int>(centre.y - 40 + 30 * scale));
    EXPECT_GT(white.r + white.g + white.b, 3 * 240) << "an eye's white";
    // The scaled art ends 46 pixels right of the centre and 56 below it, so 60 each way misses the
    // eyes yet stays within the blob's 96.
    const auto blob = frame.at(static_cast<int>(centre.x + 60), static_cast<int>(centre.y + 60));
    EXPECT_GT(blob.r, 200);
    EXPECT_GT(blob.g, 200);
    EXPECT_LT(blob.b, 60) << "the yellow blob around it";
}

}  // namespace
}  // namespace regolith::testing
