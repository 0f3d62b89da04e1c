// The lab as a teacher meets it: "Lab" in a level room, the index of every lab scene, a scene
// paused, stepped and graphed, and the ways back.
#include "lab/lab_index.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/assets.h"
#include "game/level_test_helpers.h"
#include "lab/lab_controls.h"
#include "lab/lab_scenes.h"

namespace regolith::testing {
namespace {

// Drives the lab's rooms through keys and pointer presses and checks the index against the game's
// own list of rooms. The tests read tiles and the current page from the live index object and
// compare them with the texts drawn in the latest frames. That object belongs to its room, so what
// is needed after a tile opens must be copied or looked up again. Later tests walk from a level
// into a scene, pause, step and graph it, and come back by way of the index.
lab::LabIndex& indexOf(Scene& s) {
    lab::LabIndex* index = s.room().first<lab::LabIndex>(lab::kLabIndexType);
    if (index == nullptr) throw std::runtime_error("no lab index in " + s.room().name());
    return *index;
}

void key(Scene& s, const std::string& name) {
    // Spends one frame on each key, so presses in a row arrive in separate frames.
    s.run(1, inFrames(s, 1, "key " + name));
}

TEST(LabIndex, HasATileWithNameDescriptionAndPictureForEveryRoomAfterTheLevelGame) {
    Scene s("room_lab_index");
    s.run(1);
    const runtime::Game& game = s.game();
    std::vector<std::string> expected;
    // The expected list is the game's room order after room_last, without the index itself. A room
    // added there without a tile makes the test fail.
    for (int i = game.roomIndex("room_last") + 1; i < game.roomCount(); ++i)
        if (game.roomName(i) != "room_lab_index") expected.push_back(game.roomName(i));
    // Page by page, as a teacher turns them with the Right key: each page draws its own tiles only.
    std::vector<std::string> shown;
    for (int page = 0; page < indexOf(s).pageCount(); ++page) {
        // Also proves that the Right key at the end of the previous round turned exactly one page.
        ASSERT_EQ(indexOf(s).page(), page);
        // The list holds the tiles of every page, so those of other pages are used to check that
        // their names are not drawn now.
        for (const lab::LabTile& tile : indexOf(s).tiles()) {
            if (tile.page != page) {
                EXPECT_FALSE(s.drew(tile.scene.name)) << tile.scene.name << " is on page " << tile.page;
                continue;
            }
            shown.push_back(game.roomName(tile.scene.room));
            EXPECT_FALSE(tile.scene.name.empty()) << shown.back();
            EXPECT_FALSE(tile.scene.description.empty()) << shown.back();
            EXPECT_NO_THROW(s.game().assets().sprite(tile.scene.picture)) << shown.back();
            EXPECT_TRUE(s.drew(tile.scene.name)) << shown.back();
            for (const std::string& line : tile.description) EXPECT_TRUE(s.drew(line)) << shown.back();
        }
        key(s, "right");
    }
    // Compares order as well as content, since shown was filled page by page in tile order.
    EXPECT_EQ(shown, expected);
    // The tiles of a page stay inside the field, clear of each other and of the controls at the bottom.
    const auto& tiles = indexOf(s).tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_GE(tiles[i].box.left, 0.0f);
        EXPECT_LE(tiles[i].box.right, 1024.0f);
        EXPECT_LE(tiles[i].box.bottom, 676.0f);
        // Visits each pair once. Two boxes are apart when one ends before the other begins,
        // sideways or up and down; touching edges are allowed, and tiles on different pages may
        // share a place.
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_TRUE(tiles[i].page != tiles[j].page || tiles[i].box.right <= tiles[j].box.left || tiles[j].box.right <= tiles[i].box.left ||
                        tiles[i].box.bottom <= tiles[j].box.top || tiles[j].box.bottom <= tiles[i].box.top)
                << i << " and " << j;
    }
}

// The pictures show at about their drawn 160 x 120, and a press only reaches the page on show.
TEST(LabIndex, PagesTurnByTheirControlsAndKeysAndStopAtTheEnds) {
    Scene s("room_lab_index");
    s.run(1);
    lab::LabIndex& index = indexOf(s);
    // Must stop the test on failure: the tile read below, just past the first page, exists only if
    // there is a second page.
    ASSERT_GE(index.pageCount(), 2) << "more scenes than one page holds";
    EXPECT_GE(index.tiles().front().picture.bottom - index.tiles().front().picture.top, 100.0f);
    const auto centre = [](const render::Rect& r) { return Vec2{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
    // A copy: the click leaves the room, and the index with it.
    const lab::LabTile second = index.tiles()[lab::kLabTilesPerPage];
    // Pages count from 0 in code and from 1 on screen, so this tile is on the page shown as "Page
    // 2".
    ASSERT_EQ(second.page, 1);

    clickAt(s, centre(lab::kLabPreviousPage).x, centre(lab::kLabPreviousPage).y);
    EXPECT_EQ(index.page(), 0) << "no page before the first";
    // A page of -1 would have been shown as "Page 0".
    EXPECT_FALSE(s.drew("Page 0 of " + std::to_string(index.pageCount())));
    clickAt(s, centre(lab::kLabNextPage).x, centre(lab::kLabNextPage).y);
    EXPECT_EQ(index.page(), 1);
    // The page has already turned; this frame draws its new number.
    s.run(1);
    EXPECT_TRUE(s.drew("Page 2 of " + std::to_string(index.pageCount())));
    // More presses than there are pages, so the last ones must leave the page where it is.
    for (int i = 0; i < index.pageCount() + 2; ++i) key(s, "page down");
    EXPECT_EQ(index.page(), index.pageCount() - 1) << "no page after the last";
    key(s, "left");
    // With only two pages this is page 0, which is why the loop below may have to turn either way
    // to reach page 1.
    EXPECT_EQ(index.page(), index.pageCount() - 2);

    while (index.page() != 1) key(s, index.page() > 1 ? "left" : "right");
    clickAt(s, centre(second.box).x, centre(second.box).y);
    EXPECT_EQ(s.room().name(), s.game().roomName(second.scene.room)) << "the first tile of page 2 opens";
}

// The path of the issue, as a new user walks it.
TEST(LabIndex, FromLevelOneToAScenePausedSteppedAndGraphedAndBack) {
    // Pixels are needed because the graph is checked further down by reading colours from the
    // canvas.
    Scene s("room_space_robot_01", withPixels());
    s.run(2);
    pressOn(s, "obj_lab_button");
    releasePointer(s);
    ASSERT_EQ(s.room().name(), "room_lab_index");

    const auto& tiles = indexOf(s).tiles();
    const auto gas = std::find_if(tiles.begin(), tiles.end(), [&](const lab::LabTile& t) {
        return s.game().roomName(t.scene.room) == "room_gas_pressure";
    });
    ASSERT_NE(gas, tiles.end());
    // The index opens on page 0, so the tile's page number is also the number of presses needed.
    for (int page = 0; page < gas->page; ++page) key(s, "right");
    // This press leaves the index, and gas points into its tiles, so gas must not be used after
    // it.
    clickAt(s, (gas->box.left + gas->box.right) / 2, (gas->box.top + gas->box.bottom) / 2);
    ASSERT_EQ(s.room().name(), "room_gas_pressure");
    s.run(20);

    key(s, "p");
    // Taken after the pause. The frame counter then has to stand still for ten runs and go up by
    // one for each press of n.
    const long paused = s.room().frame();
    s.run(10);
    EXPECT_EQ(s.room().frame(), paused) << "a paused room runs no frames";
    EXPECT_TRUE(s.game().instruments().pace().paused());
    for (int i = 0; i < 3; ++i) key(s, "n");
    EXPECT_EQ(s.room().frame(), paused + 3) << "three steps, three frames";
    EXPECT_TRUE(s.game().instruments().pace().paused()) << "and still paused";

    key(s, "g");
    EXPECT_TRUE(s.game().instruments().graphShown());
    // The overlay is drawn by hand here. The scene's own picture and the shown picture are then
    // read apart, so one point under the graph must differ and one at the left must agree.
    s.game().drawOverlay();
    const render::Pixels frame = s.canvas().readFrame();
    const render::Pixels shown = s.canvas().readShown();
    EXPECT_NE(frame.at(800, 100), shown.at(800, 100)) << "the graph shows above the scene";
    EXPECT_EQ(frame.at(300, 300), shown.at(300, 300)) << "and leaves the scene's left side clear";
    EXPECT_TRUE(s.drew("Pressure is 1")) << "the scene's own texts are untouched";

    key(s, "p");
    pressOn(s, "obj_lab_return");
    releasePointer(s);
    ASSERT_EQ(s.room().name(), "room_lab_index");
    EXPECT_FALSE(s.game().instruments().pace().paused()) << "every room starts running";

    pressOn(s, "obj_lab_to_level");
    releasePointer(s);
    EXPECT_EQ(s.room().name(), "room_space_robot_01") << "nothing saved yet: the first level";
}

TEST(LabIndex, TheLKeyOpensItFromTheTitleAndFromAScene) {
    // A fresh scene for each starting room keeps one case from affecting the next.
    for (const char* room : {"room_title", "room_last", "room_archimedes"}) {
        Scene s(room);
        s.run(1);
        key(s, lab::kLabKey);
        EXPECT_EQ(s.room().name(), "room_lab_index") << room;
    }
}

TEST(LabIndex, BackToTheSavedLevel) {
    // Declared before the scene, so the folder is destroyed after it.
    SettingsDir dir;
    // Level 5 differs from the first level, which is where the button leads when nothing is saved.
    writeProgressFile(dir.path, "5");
    Scene s("room_lab_index", dir.options());
    s.run(1);
    pressOn(s, "obj_lab_to_level");
    EXPECT_EQ(s.room().name(), "room_space_robot_05");
}

}  // namespace
}  // namespace regolith::testing
