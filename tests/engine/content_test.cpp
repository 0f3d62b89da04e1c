// Bad content stops the program with a message that names the file and the fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/content/manifests.h"
#include "engine/content/room_map.h"

namespace regolith::content {
namespace {

using ::testing::HasSubstr;

// Every test works on its own copy of the fixture content, so it can overwrite or add files
// without changing the source tree. SetUp makes the copy, write() damages it, loadError() loads it
// and TearDown deletes it.
class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the folder name, so two different tests run at the
        // same time by separate processes do not share a folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("regolith-content-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removing first matters twice: an aborted run may have left the folder behind, and
        // FaultsNameTheFileAndThePlace calls SetUp again with the folder in place. The recursive
        // copy has no overwrite option, so it would throw on the first file already there.
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(std::filesystem::path(REGOLITH_SOURCE_DIR) / "tests/engine/data/content", dir_,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Replaces the whole file, or creates it if its folder exists. The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before a loader opens it.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }
    // Turns the outcome of a load into text: the message of a ContentError, or an empty string
    // when nothing was thrown. Exceptions of other types pass through and fail the test. Since the
    // expected fragments are not empty, a load that wrongly succeeds fails the checks too.
    std::string loadError() {
        try {
            loadManifests(dir_);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path dir_;
};

TEST_F(ContentTest, TheFixtureLoads) {
    const Manifests m = loadManifests(dir_);
    EXPECT_EQ(m.roomOrder, (std::vector<std::string>{"room_a", "room_b"}));
    EXPECT_EQ(m.types.at("obj_grandchild").parent, "obj_child");
    // This has to be an ASSERT, because the next line dereferences the body and must not run
    // without one.
    ASSERT_TRUE(m.types.at("obj_ball").body);
    EXPECT_FLOAT_EQ(m.types.at("obj_ball").body->shapes.at(0).radius, 10.0f);
    EXPECT_EQ(m.sprites.at("spr_square").originX, 20.0f);
}

TEST_F(ContentTest, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    for (const Case c : {
             Case{"types/test.json", "{\n  \"obj_a\": {},\n  \"obj_b\": {,}\n}",
                  "types/test.json:3: not valid JSON"},
             Case{"types/test.json", "{\"obj_a\": {\"parent\": \"obj_none\"}}",
                  "parent 'obj_none' is not an entity type"},
             Case{"types/test.json",
                  "{\"obj_a\": {\"parent\": \"obj_b\"}, \"obj_b\": {\"parent\": \"obj_a\"}}",
                  "parent chain loops back"},
             Case{"types/test.json",
                  "{\"obj_a\": {\"parent\": \"obj_b\"}, \"obj_b\": {\"parent\": \"obj_none\"}}",
                  "'obj_none' is not an entity type"},
             Case{"types/test.json", "{\"obj_a\": {\"sprite\": \"spr_none\"}}",
                  "sprite 'spr_none' is not in any"},
             Case{"types/test.json", "{\"obj_a\": {\"body\": {\"shapes\": [{\"type\": \"blob\"}]}}}",
                  "unknown shape type 'blob'"},
             Case{"types/test.json",
                  "{\"obj_a\": {\"body\": {\"shapes\": [{\"type\": \"circle\", \"radius\": -1}]}}}",
                  "radius: -1 is out of range for a size"},
             Case{"types/other.json", "{\"obj_recorder\": {}}",
                  "entity type 'obj_recorder' is already defined"},
             Case{"sprites/test.json", "{\"spr_square\": {\"file\": \"missing.svg\"}}", "no such file"},
             Case{"rooms/order.json", "[]", "the room order is empty"},
             Case{"rooms/order.json", "[\"room_a\", \"room_a\"]", "room 'room_a' is listed twice"},
             Case{"fonts.json", "{\"default\": {\"size\": 12}}", "family"},
         }) {
        // The framework calls SetUp once per test, not once per row. Calling it here puts the
        // intact fixture back; otherwise the bad types/test.json of the earlier rows would still
        // be there when types/other.json is tried, and its fault could be the one reported.
        SetUp();
        write(c.file, c.text);
        const std::string error = loadError();
        EXPECT_THAT(error, HasSubstr(c.expected)) << c.file << ": " << c.text;
        // Checked apart from the fault, because most expected fragments do not contain the file
        // name themselves.
        EXPECT_THAT(error, HasSubstr(c.file)) << c.text;
    }
}

TEST_F(ContentTest, RoomMapsReadSpeedGravityViewAndObjects) {
    write("rooms/room_c.tmj", R"({"width": 64, "height": 48, "tilewidth": 16, "tileheight": 16,
      "properties": [{"name": "speed", "type": "int", "value": 30}, {"name": "gravity_y", "type": "float", "value": 5},
                     {"name": "view_x", "type": "int", "value": 100}, {"name": "background", "type": "color", "value": "#ff102030"}],
      "layers": [{"type": "tilelayer"}, {"type": "objectgroup", "objects": [
        {"type": "obj_a", "x": 10, "y": 20, "rotation": 45, "properties": [{"name": "n", "type": "int", "value": 3}]},
        {"class": "obj_b", "x": 30, "y": 40}]}]})");
    const RoomMap room = loadRoomMap(dir_ / "rooms/room_c.tmj", "room_c");
    // The map gives its size in tiles and the room holds pixels: 64 * 16 = 1024 wide and 48 * 16 =
    // 768 high.
    EXPECT_EQ(room.width, 1024);
    EXPECT_EQ(room.height, 768);
    EXPECT_EQ(room.speed, 30);
    EXPECT_FLOAT_EQ(room.gravity.y, 5.0f);
    EXPECT_FLOAT_EQ(room.view.x, 100.0f);
    // The colour has four bytes, ff 10 20 30, with alpha in front. Index 2 is 0x30 only if the
    // alpha is left out of the count; counted as the first channel it would give 0x20.
    EXPECT_EQ(room.background[2], 0x30);
    // The tile layer adds no entities, so only the two objects count. One names its type under
    // "type" and the other under "class", and both spellings must work.
    ASSERT_EQ(room.entities.size(), 2u);
    EXPECT_EQ(room.entities[0].properties["n"], 3);
    EXPECT_FLOAT_EQ(room.entities[0].rotation, 45.0f);
    EXPECT_EQ(room.entities[1].type, "obj_b");

    write("rooms/room_d.tmj",
          R"({"width": 1, "height": 1, "layers": [{"type": "objectgroup", "objects": [{"x": 1, "y": 2}]}]})");
    try {
        loadRoomMap(dir_ / "rooms/room_d.tmj", "room_d");
        // FAIL returns from the test without throwing a ContentError, so the handler below cannot
        // swallow it.
        FAIL() << "an object without a type loaded";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("room_d.tmj"));
        EXPECT_THAT(e.what(), HasSubstr("no type"));
    }
}

TEST_F(ContentTest, PathAssetsAreAbsolutePolylinesByNumber) {
    // The two objects cover both ways to number a path: the first takes 3 from its name, the
    // second takes 7 from its "index" property because its name holds no number.
    write("paths/paths.tmj", R"({"layers": [{"type": "objectgroup", "objects": [
        {"name": "path_3", "x": 100, "y": 50, "polyline": [{"x": 0, "y": 0}, {"x": 10, "y": -5}]},
        {"name": "ridge", "x": 0, "y": 0, "properties": [{"name": "index", "type": "int", "value": 7}],
         "polyline": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 5, "y": 6}]}]}]})");
    const PathAssets paths = loadPathAssets(dir_ / "paths/paths.tmj");
    ASSERT_EQ(paths.count(3), 1u);
    // Points are stored relative to their object and loaded as absolute: 100 + 10 = 110 across and
    // 50 - 5 = 45 down.
    EXPECT_FLOAT_EQ(paths.at(3)[1].x, 110.0f);
    EXPECT_FLOAT_EQ(paths.at(3)[1].y, 45.0f);
    EXPECT_EQ(paths.at(7).size(), 3u);
}

}  // namespace
}  // namespace regolith::content
