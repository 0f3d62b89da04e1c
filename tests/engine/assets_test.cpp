// A sprite or font asked for by a name that no manifest gives is refused naming where it was looked for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/support/test_game.h"

namespace regolith::testing {
namespace {

using ::testing::HasSubstr;

TEST(Assets, NamesThatNoManifestGivesNameTheManifest) {
    TestGame t;
    try {
        t.game().assets().font("big_none");
        FAIL() << "a font that no manifest gives was found";
    } catch (const content::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("fonts.json: no font named 'big_none'"));
    }
    try {
        t.game().assets().sprite("spr_\x01none");
        FAIL() << "a sprite that no manifest gives was found";
    } catch (const content::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("sprites: no sprite named 'spr_\\x01none'"));
    }
}

}  // namespace
}  // namespace regolith::testing
