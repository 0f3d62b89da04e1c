// The room-map and path-asset loaders on any text: they refuse it with a ContentError, or every
// number they give is within the stated bounds. Any other exception is a fault: it would reach the
// player without the file's name.
#include "engine/content/room_map.h"

#include <cstdint>
#include <string>

#include "engine/content/content_error.h"
#include "engine/content/json_file.h"
#include "fuzz_check.h"

using namespace regolith;
namespace limits = platform::limits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    content::Json json;
    try {
        json = content::parseJson(text, "fuzz.tmj");
    } catch (const content::ContentError& e) {
        fuzz::requirePrintable(e.what());
        return 0;
    }
    try {
        const content::RoomMap room = content::roomMapFromJson(json, "fuzz.tmj", "room_fuzz");
        fuzz::require(platform::within(room.gravity.x, limits::kGravity) &&
                          platform::within(room.gravity.y, limits::kGravity),
                      "gravity out of bounds");
        for (const content::PlacedEntity& e : room.entities)
            fuzz::require(platform::within(e.x, limits::kPosition) &&
                              platform::within(e.y, limits::kPosition) &&
                              platform::within(e.rotation, limits::kRotation),
                          "an object out of bounds");
    } catch (const content::ContentError& e) {
        fuzz::requirePrintable(e.what());
    }
    try {
        for (const auto& [index, points] : content::pathAssetsFromJson(json, "fuzz.tmj"))
            for (const auto& p : points)
                fuzz::require(
                    platform::within(p.x, limits::kPosition) && platform::within(p.y, limits::kPosition),
                    "a path point out of bounds");
    } catch (const content::ContentError& e) {
        fuzz::requirePrintable(e.what());
    }
    return 0;
}
