// Type references: resolved and checked when the game binds its type manifests.
#include "engine/runtime/type_ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/support/test_game.h"

namespace regolith::testing {
namespace {

using runtime::Entity;
using runtime::TypeRef;

// These live for the whole run, so each game started by the tests here checks them too, and their
// names must be among the types that the test game registers.
const TypeRef kParent{"obj_parent"};
const TypeRef kChild{"obj_child"};
const TypeRef kGrandchild{"obj_grandchild"};

TEST(TypeRefs, FindWhatTheirNamesFindDerivedTypesIncluded) {
    TestGame t;
    runtime::Room& room = t.game().room();
    // Created first on purpose: the most derived entity is then the oldest, which first(kParent)
    // must return.
    Entity* grandchild = room.create(kGrandchild, 1, 0);
    room.create(kParent, 2, 0);
    room.create(kChild, 3, 0);
    EXPECT_EQ(room.count(kParent), room.count("obj_parent"));
    // The child and the grandchild, whose type derives from it.
    EXPECT_EQ(room.count(kChild), 2);
    EXPECT_EQ(room.first(kParent), grandchild) << "the oldest";
    EXPECT_EQ(room.every(kChild).size(), 2u);
    EXPECT_TRUE(grandchild->isA(kParent));
    EXPECT_FALSE(grandchild->is(kParent));
    EXPECT_TRUE(grandchild->is(kGrandchild));
    grandchild->destroy();
    // With the grandchild destroyed, the next oldest is the parent placed at x 2.
    EXPECT_EQ(room.first(kParent)->x, 2.0f);
}

TEST(TypeRefs, ANameThatNoTypeHasStopsTheGameAtStartNamingIt) {
    const TypeRef missing{"obj_nowhere"};
    try {
        // The constructor starts the game, so the error is thrown here and FAIL is reached only
        // without it.
        TestGame t;
        FAIL() << "the game started with a reference to a type that does not exist";
    } catch (const content::ContentError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("'obj_nowhere'"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("content/types"));
    }
}

TEST(TypeRefs, AReferenceGoneAgainIsNoLongerChecked) {
    { const TypeRef passing{"obj_nowhere"}; }
    // Starts only if the destroyed reference has left the set that a game checks.
    EXPECT_NO_THROW(TestGame t);
}

}  // namespace
}  // namespace regolith::testing
