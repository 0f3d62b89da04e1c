// The level sky: left out only where the rock drawn after it covers the field for certain.
#include "level/level_backdrop.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/level_test_helpers.h"
#include "mechanisms/mechanism_types.h"

namespace regolith::testing {
namespace {

using level::areaOutside;
using render::Rect;

float areaOf(const std::vector<Vec2>& box) {
    return (box[2].x - box[0].x) * (box[2].y - box[0].y);
}

bool overlaps(const std::vector<Vec2>& box, const Rect& r) {
    return box[0].x < r.right && box[2].x > r.left && box[0].y < r.bottom && box[2].y > r.top;
}

// The pieces cover the area less the holes exactly: nothing in a hole, no overlaps, nothing lost.
TEST(LevelBackdrop, TheSkyOutsideTheRockIsTheFieldLessItsHoles) {
    const Rect field{0, 0, 1024, 768};
    struct Case {
        const char* name;
        std::vector<Rect> holes;
        float holeArea;  // of the holes inside the field, not counting overlaps twice
    };
    const std::vector<Case> cases{
        {"none", {}, 0},
        {"ground", {{200, 600.5f, 860, 900}}, 660 * 167.5f},
        {"ground and ceiling", {{0, 610, 1024, 900}, {470, -200, 1024, 380.25f}}, 1024 * 158 + 554 * 380.25f},
        {"two that overlap", {{100, 100, 300, 300}, {200, 200, 400, 400}}, 2 * 200 * 200 - 100 * 100},
        {"empty", {{300, 300, 300, 400}}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::vector<Vec2>> pieces = areaOutside(field, c.holes);
        float sum = 0;
        for (const std::vector<Vec2>& p : pieces) {
            sum += areaOf(p);
            EXPECT_GT(areaOf(p), 0.0f) << c.name;
            for (const Rect& h : c.holes) {
                if (!h.empty()) {
                    EXPECT_FALSE(overlaps(p, h)) << c.name;
                }
            }
            for (const std::vector<Vec2>& q : pieces) {
                if (&q != &p) {
                    EXPECT_FALSE(overlaps(p, Rect{q[0].x, q[0].y, q[2].x, q[2].y})) << c.name;
                }
            }
        }
        EXPECT_NEAR(sum, 1024.0f * 768.0f - c.holeArea, 1.0f) << c.name;
    }
}

// Ground rock covers the field for certain below its path's lowest point, between its ends; the
// band along the path, where the sky still shows between the points, does not count.
TEST(LevelBackdrop, GroundRockCoversTheFieldBelowItsPathsLowestPoint) {
    Scene s("room_space_robot_01", withPixels());
    auto* builder =
        dynamic_cast<mechanisms::PathBuilder*>(s.room().create(mechanisms::kPathSmallHoleCntrlType, 0, 0));
    s.run(2);  // past its own build, from a path asset this room lacks
    builder->buildFrom({{200, 200}, {460, 260}, {600, 240}, {860, 230}});
    const Rect area = builder->coveredArea();
    EXPECT_FLOAT_EQ(area.left, 200);
    EXPECT_FLOAT_EQ(area.top, 260);
    EXPECT_FLOAT_EQ(area.right, 860);
    EXPECT_GE(area.bottom, 768.0f) << "down to the field's bottom";
    EXPECT_LT(area.bottom, 900.0f) << "no further than the rock picture reaches";
    Scene blind("room_space_robot_01");
    auto* unseen = dynamic_cast<mechanisms::PathBuilder*>(
        blind.room().create(mechanisms::kPathSmallHoleCntrlType, 0, 0));
    blind.run(2);
    unseen->buildFrom({{200, 200}, {860, 230}});
    EXPECT_TRUE(unseen->coveredArea().empty()) << "without pixels nothing is known to be opaque";
}

}  // namespace
}  // namespace regolith::testing
