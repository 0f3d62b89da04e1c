// Every number that content hands to physics, the fluid or the renderer is checked before use: one
// out of range, or a file too broken to hold one, stops the load with the file, the place and the
// value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content_error.h"
#include "engine/content/image_header.h"
#include "engine/content/manifests.h"
#include "engine/content/room_map.h"

namespace regolith::content {
namespace {

using ::testing::HasSubstr;

// GRAVITY, X and ROTATION are placeholders, so this is not JSON until room() has filled them in.
// Matching is case-sensitive, which leaves the lower-case keys "x", "rotation" and "gravity_y"
// alone.
const std::string kRoom = R"({"width": 1024, "height": 768, "tilewidth": 1, "tileheight": 1,
  "properties": [{"name": "gravity_y", "type": "float", "value": GRAVITY}],
  "layers": [{"type": "objectgroup", "objects": [{"type": "obj_a", "x": X, "y": 20, "rotation": ROTATION}]}]})";

// Replaces every occurrence of `key`, which must not be empty. The search resumes after the
// inserted value, because a value may contain its own key: ViewWithoutSize replaces `"properties":
// [` with a longer text that starts the same way, and searching from the old position would never
// end. A key that is not found leaves the text unchanged.
std::string with(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Values are pasted in as text, not numbers, so that a case can write one that no double holds,
// such as 1e400.
std::string room(const char* x, const char* rotation = "0", const char* gravity = "10") {
    return with(with(with(kRoom, "X", x), "ROTATION", rotation), "GRAVITY", gravity);
}

struct BoundCase {
    const char* name;
    const char* file;  // relative to the fixture content
    // A std::string because the content may be raw bytes: PngTooLarge has zero bytes, at which a
    // plain C string would end.
    std::string text;
    std::vector<const char*> expected;  // besides the file's name
};

// GoogleTest finds this function by its name and signature when it prints a parameter, and so
// shows the case's name instead of a dump of the struct's bytes.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case overwrites one file in its own copy of the fixture content, loads it and compares the
// error text.
class ContentBounds : public ::testing::TestWithParam<BoundCase> {
  protected:
    void SetUp() override {
        // The case name is part of the path, so cases that run at the same time do not share a
        // copy.
        dir_ = std::filesystem::temp_directory_path() / ("regolith-bounds-" + std::string(GetParam().name));
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(std::filesystem::path(REGOLITH_SOURCE_DIR) / "tests/engine/data/content", dir_,
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the message of the refusal, or an empty string when the load went through. Only
    // ContentError is caught; an exception of another type escapes and fails the test, so a
    // refusal has to come as the proper error.
    std::string loadError() {
        const std::filesystem::path file = dir_ / GetParam().file;
        // Binary mode keeps the bytes exact where text mode would translate line ends. The stream
        // is a temporary, closed at the end of this statement, so the loaders below see the
        // finished file.
        std::ofstream(file, std::ios::binary) << GetParam().text;
        try {
            // paths.tmj shares its extension with the room maps but has a loader of its own, so it
            // is told apart by name first. Types, sprites, fonts and images all go through
            // loadManifests, which takes the whole directory.
            if (file.extension() == ".tmj" && file.filename() == "paths.tmj")
                loadPathAssets(file);
            else if (file.extension() == ".tmj")
                loadRoomMap(file, "room_x");
            else
                loadManifests(dir_);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path dir_;
};

TEST_P(ContentBounds, IsRefusedWithTheFileThePlaceAndTheValue) {
    const std::string error = loadError();
    // Stops here when nothing was refused, since the comparisons below would only add noise about
    // an empty message.
    ASSERT_FALSE(error.empty()) << "loaded";
    EXPECT_THAT(error, HasSubstr(GetParam().file));
    for (const char* part : GetParam().expected) EXPECT_THAT(error, HasSubstr(part));
}

// The result replaces types/test.json as a whole, so the other types are written out again and
// only obj_ball's body comes from the caller.
std::string typeWithBody(const std::string& body) {
    return R"({"obj_recorder": {}, "obj_parent": {}, "obj_child": {"parent": "obj_parent"},
      "obj_grandchild": {"parent": "obj_child"}, "obj_square": {"sprite": "spr_square"},
      "obj_ball": {"body": )" +
           body + "}}";
}

// `extra` lands right after the closed shapes list, so it must begin with a comma, as in `,
// "density": 1e38`.
std::string circle(const std::string& extra) {
    return typeWithBody(R"({"shapes": [{"type": "circle", "radius": 10}])" + extra + "}");
}

std::string spriteOf(const std::string& entry) {
    return R"({"spr_square": )" + entry + "}";
}

// `root` holds the attributes of the <svg> element. An empty `rest` leaves that element open,
// which is how SvgTruncated gets its broken file.
std::string svg(const std::string& root, const std::string& rest = "</svg>") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + "><rect width=\"4\" height=\"4\"/>" + rest;
}

// Some limits apply to a derived value, not to the number in the file. In MapSpanOverflows, 1024
// tiles of 4000 px make 4096000 px. In PathPointFarAway, 900000 and 200000 each fit within
// 1000000, but their sum of 1100000 does not. In SvgTooLargeInInches, 100 inches at 96 px each are
// 9600 px, over the 8192 allowed. PngTooLarge puts PNG data under an .svg name, so the size must
// be found from the content, whatever the extension says.
const BoundCase kCases[] = {
    // Room maps.
    {"ObjectFarAway",
     "rooms/room_a.tmj",
     room("3.5e38"),
     {"layers[0].objects[0].x", "3.5e+38 is out of range for a position (-1000000 to 1000000 px)"}},
    {"RotationHuge",
     "rooms/room_a.tmj",
     room("10", "1e300"),
     {"layers[0].objects[0].rotation", "1e+300 is out of range for a rotation"}},
    {"GravityHuge",
     "rooms/room_a.tmj",
     room("10", "0", "1e39"),
     {"map property 'gravity_y'", "1e+39 is out of range for gravity"}},
    {"NumberTooLargeForJson", "rooms/room_a.tmj", room("1e400"), {"not valid JSON", "1e400"}},
    {"MapSpanOverflows",
     "rooms/room_a.tmj",
     with(room("10"), "\"tilewidth\": 1,", "\"tilewidth\": 4000,"),
     {"width", "1024 tiles of 4000 px are 4096000 px"}},
    {"MapWidthHuge",
     "rooms/room_a.tmj",
     with(room("10"), "\"width\": 1024", "\"width\": 2147483647"),
     {"width", "2147483647 is out of range for a map size"}},
    {"ViewWithoutSize",
     "rooms/room_a.tmj",
     with(room("10"), "\"properties\": [", R"("properties": [{"name": "view_width", "value": 0},)"),
     {"map property 'view_width'", "0 is out of range for a size"}},
    {"PathPointFarAway",
     "paths/paths.tmj",
     R"({"layers": [{"type": "objectgroup", "objects": [
        {"name": "path_1", "x": 900000, "y": 0, "polyline": [{"x": 0, "y": 0}, {"x": 200000, "y": 0}]}]}]})",
     {"objects[0].polyline[1].x", "in the room: 1100000 is out of range for a position"}},
    // Entity types.
    {"RadiusHuge",
     "types/test.json",
     typeWithBody(R"({"shapes": [{"type": "circle", "radius": 1e30}]})"),
     {"obj_ball.body.shapes[0].radius", "1e+30 is out of range for a size"}},
    {"DensityHuge",
     "types/test.json",
     circle(R"(, "density": 1e38)"),
     {"obj_ball.body.density", "1e+38 is out of range for a density"}},
    {"FrictionNegative",
     "types/test.json",
     circle(R"(, "friction": -0.5)"),
     {"obj_ball.body.friction", "-0.5 is out of range for a friction"}},
    {"RestitutionHuge", "types/test.json", circle(R"(, "restitution": 50)"), {"obj_ball.body.restitution"}},
    {"DampingHuge",
     "types/test.json",
     circle(R"(, "angular_damping": 1e9)"),
     {"obj_ball.body.angular_damping"}},
    {"CategoryTooWide",
     "types/test.json",
     circle(R"(, "category": 70000)"),
     {"obj_ball.body.category", "70000 is out of range for collision bits"}},
    {"BoxAngleHuge",
     "types/test.json",
     typeWithBody(R"({"shapes": [{"type": "box", "width": 4, "height": 4, "angle": 1e300}]})"),
     {"obj_ball.body.shapes[0].angle"}},
    {"PolygonCornerFarAway",
     "types/test.json",
     typeWithBody(R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1e7, 0], [0, 5]]}]})"),
     {"obj_ball.body.shapes[0].points[1][0]", "10000000 is out of range for a position"}},
    {"ImageSpeedHuge",
     "types/test.json",
     with(typeWithBody("{\"shapes\": [{\"type\": \"circle\", \"radius\": 1}]}"), "\"obj_recorder\": {}",
          "\"obj_recorder\": {\"image_speed\": 1e9}"),
     {"obj_recorder.image_speed"}},
    // Sprites and fonts.
    {"FramesNone",
     "sprites/test.json",
     spriteOf(R"({"file": "spr_square.svg", "frames": 0})"),
     {"spr_square.frames", "0 is out of range for a frame count"}},
    {"OriginFarAway",
     "sprites/test.json",
     spriteOf(R"({"file": "spr_square.svg", "origin": [1e7, 0]})"),
     {"spr_square.origin[0]"}},
    {"FontHuge",
     "fonts.json",
     R"({"default": {"family": "DejaVu Sans", "size": 1000000}})",
     {"default.size", "1000000 is out of range for a font size"}},
    // SVG sprites: the size and the whole file are checked before any pixel is made.
    {"SvgTooLarge",
     "sprites/spr_square.svg",
     svg(R"(width="60000" height="60000")"),
     {"60000 is out of range for an image side (1 to 8192 px)"}},
    {"SvgTooLargeInInches",
     "sprites/spr_square.svg",
     svg(R"(width="100in" height="2in")"),
     {"9600 is out of range for an image side"}},
    {"SvgTooLargeByViewBox",
     "sprites/spr_square.svg",
     svg(R"(viewBox="0 0 40 9000")"),
     {"9000 is out of range for an image side"}},
    {"SvgTruncated",
     "sprites/spr_square.svg",
     svg(R"(width="40" height="20")", ""),
     {"a truncated SVG: <svg> is never closed"}},
    {"SvgCutInATag",
     "sprites/spr_square.svg",
     R"(<svg width="40" height="20"><rect width="4)",
     {"a truncated SVG"}},
    {"SvgWithoutSize", "sprites/spr_square.svg", svg(R"(fill="red")"), {"gives its size neither"}},
    {"SvgSizeInPercent",
     "sprites/spr_square.svg",
     svg(R"(width="100%" height="20")"),
     {"width is not in px"}},
    {"SvgWithEntities",
     "sprites/spr_square.svg",
     "<!DOCTYPE svg [<!ENTITY a \"aaaa\">]>" + svg(R"(width="40" height="20")"),
     {"declares entities"}},
    {"NotAnSvg", "sprites/spr_square.svg", "GIF89a....", {"not an SVG"}},
    {"PngTooLarge",
     "sprites/spr_square.svg",
     std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\0\x10", 24),
     {"60000 is out of range for an image side"}},
    {"SpriteNarrowerThanItsFrames",
     "sprites/test.json",
     spriteOf(R"({"file": "spr_square.svg", "frames": 50})"),
     {"spr_square.svg", "40 px wide cannot hold 50 frames"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContentBounds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BoundCase>& info) {
                             // Becomes the last part of the test's name, so case names must be
                             // unique and made of letters, digits or underscores, without spaces
                             // or punctuation.
                             return std::string(info.param.name);
                         });

// The counterpart to the refusals above: well-formed headers in various spellings must yield the
// right size in px.
TEST(ImageSize, ReadsTheSizesSdlImageRasterisesTo) {
    struct Case {
        std::string text;
        double width, height;
    };
    // Units convert at 96 px to the inch, so 72pt and 1in both give 96. The viewBox supplies the
    // size when width and height are absent, and its numbers may be separated by commas. Single
    // quotes, spaces around `=`, a self-closing root and an XML declaration with a comment before
    // the root are accepted too.
    for (const Case& c : {
             Case{svg(R"(width="128" height="64" viewBox="0 0 128 64")"), 128, 64},
             Case{"<?xml version=\"1.0\"?>\n<!-- art -->\n" + svg(R"(width="72pt" height="1in")"), 96, 96},
             Case{svg(R"(viewBox="0,0,30,20")"), 30, 20},
             Case{svg(R"(width='10px'  height = "12")"), 10, 12},
             Case{"<svg width=\"8\" height=\"8\"/>", 8, 8},
         }) {
        const ImageSize size = parseImageSize(c.text, "x.svg");
        // EXPECT_DOUBLE_EQ allows a difference of 4 ULPs, which leaves room for rounding in the
        // unit conversion.
        EXPECT_DOUBLE_EQ(size.width, c.width) << c.text;
        EXPECT_DOUBLE_EQ(size.height, c.height) << c.text;
    }
}

}  // namespace
}  // namespace regolith::content
