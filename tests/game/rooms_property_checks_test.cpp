// A room object's custom properties are checked when the entity reads them, before any of it
// reaches physics: a value of the wrong type, or out of range, stops the program naming the room
// file, the object and the property.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/content/content_error.h"
#include "game/support/scene.h"

namespace regolith::testing {
namespace {

using ::testing::HasSubstr;

// Starts rooms from a copy of the content directory in which one piece of text has been swapped,
// and expects the scene to stop with a ContentError. Each case carries the room, the text to find,
// its replacement and the fragments the message must hold. The fixture makes the copy before the
// test body and removes it afterwards. The edit must come before the Scene is constructed, because
// the scene is pointed at that copy.
struct PropertyCase {
    const char* name;
    const char* room;
    const char* from;  // text of the room file ...
    const char* to;    // ... replaced by this
    std::vector<const char*> expected;
};

void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class RoomProperties : public ::testing::TestWithParam<PropertyCase> {
  protected:
    // Edits go to a temporary copy, so the source tree's rooms stay as they are for the other
    // tests.
    void SetUp() override {
        content_ = makeTempDir("regolith-properties");
        std::filesystem::copy(std::filesystem::path(REGOLITH_SOURCE_DIR) / "content", content_,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(content_); }
    // Replaces only the first match, so the text has to be one whose first occurrence in the room
    // file is the intended property.
    void edit(const std::string& room, const std::string& from, const std::string& to) const {
        const std::filesystem::path file = content_ / "rooms" / (room + ".tmj");
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The whole file is already in memory, so truncating it here loses nothing. The temporary
        // stream closes at the end of the statement, before the scene opens the file.
        std::ofstream(file) << text;
    }
    std::filesystem::path content_;
};

TEST_P(RoomProperties, AreRefusedNamingTheFileTheObjectAndTheProperty) {
    const PropertyCase& c = GetParam();
    edit(c.room, c.from, c.to);
    SceneOptions options;
    options.contentDir = content_;
    try {
        Scene s(c.room, options);
        // An error may come from building the room or from its first two frames; both are inside
        // the try block.
        s.run(2);
        FAIL() << "the room ran";
    } catch (const content::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string(c.room) + ".tmj: layers[0].objects["));
        for (const char* part : c.expected) EXPECT_THAT(e.what(), HasSubstr(part));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomProperties,
    ::testing::Values(PropertyCase{"GroundTooLong",
                                   "room_last",
                                   R"("name": "length", "type": "float", "value": 1624.0)",
                                   R"("name": "length", "type": "float", "value": 1e30)",
                                   {"property 'length': 1e+30 is out of range for a size"}},
                      PropertyCase{"GroundLengthAsText",
                                   "room_last",
                                   R"("name": "length", "type": "float", "value": 1624.0)",
                                   R"("name": "length", "type": "string", "value": "long")",
                                   {"property 'length': expected a number, got \"long\""}},
                      PropertyCase{"WallWithoutWidth",
                                   "room_gas_pressure_temperature",
                                   R"("value": 964)",
                                   R"("value": 0)",
                                   {"property 'width': 0 is out of range for a size"}},
                      PropertyCase{"UnknownTypeWithControlBytes",
                                   "room_gas_pressure_temperature",
                                   R"("type": "obj_gas_wall")",
                                   R"("type": "obj_\u0007wall")",
                                   {"unknown entity type 'obj_\\x07wall'"}}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace regolith::testing
