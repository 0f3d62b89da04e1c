/*
 * Converts Tiled map JSON into two kinds of result: a RoomMap with its placed entities, and
 * numbered polylines in room pixels. The load functions read files and hand the JSON to the
 * FromJson functions, which do the conversion and can be called on JSON already in memory. Both
 * conversions walk object layers through forEachObject and flatten Tiled's property lists with
 * propertiesOf. Values are checked against platform limits as doubles or wide integers before they
 * are narrowed, and a fault throws with the file and place.
 */
#include "engine/content/room_map.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/content/content_error.h"
#include "engine/content/json_file.h"

namespace regolith::content {

namespace {

// Tiled stores custom properties as [{"name", "type", "value"}].
Json propertiesOf(const JsonReader& r) {
    // Flattens the list into one name-to-value object so that callers can look keys up directly.
    // Without a list the result is an empty object, not null. If a name occurs twice, the later
    // value wins.
    Json out = Json::object();
    if (!r.has("properties")) return out;
    auto list = r.at("properties");
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto p = list.at(i);
        out[p.at("name").string()] = p.at("value").json();
    }
    return out;
}

namespace limits = platform::limits;

// A missing key gives the fallback, which is not itself checked against the bound. A key that is
// present must be a number in range; it never falls back. `where` supplies the place for messages,
// since `props` is a flattened copy with no path of its own.
double propertyNumber(const Json& props, const char* key, double fallback, const platform::Bound& bound,
                      const JsonReader& where) {
    if (!props.contains(key)) return fallback;
    if (!props[key].is_number()) where.fail(std::string("map property '") + key + "' must be a number");
    const double value = props[key].get<double>();
    if (!platform::within(value, bound))
        where.fail(std::string("map property '") + key + "': " + platform::outOfRange(value, bound));
    return value;
}

// Map sizes are checked in whole numbers before they are multiplied, so that no product overflows.
int mapPixels(const JsonReader& root, const char* tiles, const char* tileSize) {
    // The count is required, but a missing tile size counts as 1, so the count is then the size in
    // pixels. For example, 100 tiles of 16 px give 1600. The limit is tested on the 64-bit
    // product, so the final cast to int follows the check.
    const std::int64_t n = root.at(tiles).integer(limits::kTileCount);
    const std::int64_t size = root.integer(tileSize, 1, limits::kTileSize);
    const std::int64_t pixels = n * size;
    if (pixels > static_cast<std::int64_t>(limits::kPosition.hi))
        root.at(tiles).fail(std::to_string(n) + " tiles of " + std::to_string(size) + " px are " +
                            std::to_string(pixels) + " px, more than a map may span (" +
                            platform::numberText(limits::kPosition.hi) + " px)");
    return static_cast<int>(pixels);
}

// Every object of every object layer, in map order; other layers (tiles, images) are the editor's.
template <class Visit>
void forEachObject(const JsonReader& root, Visit&& visit) {
    auto layers = root.at("layers");
    for (std::size_t l = 0; l < layers.size(); ++l) {
        auto layer = layers.at(l);
        if (layer.string("type", "") != "objectgroup") continue;
        auto objects = layer.at("objects");
        for (std::size_t i = 0; i < objects.size(); ++i) visit(objects.at(i));
    }
}

void readBackground(const Json& props, RoomMap& room, const JsonReader& where) {
    if (!props.contains("background")) return;
    // Tiled colours are "#AARRGGBB" or "#RRGGBB".
    const Json& value = props["background"];
    // A value that is not a string becomes empty text here and is refused by the length test
    // below.
    std::string hex = value.is_string() ? value.get<std::string>() : "";
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    // Eight digits mean alpha comes first, and it is dropped: "#FF102030" becomes "102030", giving
    // red 16, green 32 and blue 48.
    if (hex.size() == 8) hex.erase(0, 2);
    unsigned rgb = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so the end pointer
    // has to be compared too; otherwise "12345g" would pass as a shorter number.
    if (hex.size() != 6 || ec != std::errc() || ptr != hex.data() + hex.size())
        where.fail("map property 'background' must be a colour \"#RRGGBB\"");
    room.background[0] = static_cast<std::uint8_t>(rgb >> 16);
    room.background[1] = static_cast<std::uint8_t>(rgb >> 8);
    room.background[2] = static_cast<std::uint8_t>(rgb);
}

}  // namespace

RoomMap loadRoomMap(const std::filesystem::path& file, const std::string& name) {
    return roomMapFromJson(readJsonFile(file), file, name);
}

RoomMap roomMapFromJson(const Json& json, const std::filesystem::path& file, const std::string& name) {
    JsonReader root(json, file.string());
    RoomMap room;
    room.name = name;
    room.file = file;
    room.width = mapPixels(root, "width", "tilewidth");
    room.height = mapPixels(root, "height", "tileheight");
    const Json props = propertiesOf(root);
    // A fractional speed is cut to a whole number after the range check, so 59.9 becomes 59.
    room.speed = static_cast<int>(propertyNumber(props, "speed", 60, limits::kRoomSpeed, root));
    room.gravity.x = static_cast<float>(propertyNumber(props, "gravity_x", 0, limits::kGravity, root));
    room.gravity.y = static_cast<float>(propertyNumber(props, "gravity_y", 10, limits::kGravity, root));
    room.view.x = static_cast<float>(propertyNumber(props, "view_x", 0, limits::kPosition, root));
    room.view.y = static_cast<float>(propertyNumber(props, "view_y", 0, limits::kPosition, root));
    room.view.width = static_cast<float>(propertyNumber(props, "view_width", 1024, limits::kSize, root));
    room.view.height = static_cast<float>(propertyNumber(props, "view_height", 768, limits::kSize, root));
    // Whether the named type exists is not checked here, as this code has no access to the
    // manifests.
    if (props.contains("view_follow")) {
        if (!props["view_follow"].is_string() || props["view_follow"].get<std::string>().empty())
            root.fail("map property 'view_follow' must name an entity type");
        room.view.follow = props["view_follow"].get<std::string>();
    }
    readBackground(props, room, root);
    // Kept whole, including the keys already read above.
    room.properties = props;

    forEachObject(root, [&](const JsonReader& o) {
        PlacedEntity e;
        // An empty "type" counts as absent, so "class" is then tried.
        e.type =
            o.has("type") && !o.at("type").string().empty() ? o.at("type").string() : o.string("class", "");
        if (e.type.empty()) o.fail("object has no type naming its entity type");
        e.source = o.file() + ": " + o.where();
        e.x = static_cast<float>(o.at("x").number(limits::kPosition));
        e.y = static_cast<float>(o.at("y").number(limits::kPosition));
        e.rotation = static_cast<float>(o.number("rotation", 0, limits::kRotation));
        e.properties = propertiesOf(o);
        room.entities.push_back(std::move(e));
    });
    return room;
}

PathAssets loadPathAssets(const std::filesystem::path& file) {
    return pathAssetsFromJson(readJsonFile(file), file);
}

// Paths from the whole folder share one number space. A folder with no .tmj files gives an empty
// result, while one that cannot be listed is an error.
PathAssets loadPathFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".tmj") files.push_back(entry.path());
    // With an error code the iterator does not throw when the folder cannot be opened; it acts as
    // an empty range, so the failure has to be looked for after the loop.
    if (error) throw ContentError(folder.string() + ": cannot list the path folder: " + error.message());
    // Sorted, so that the file named in a clash does not depend on the file system's order.
    std::sort(files.begin(), files.end());
    PathAssets all;
    std::map<int, std::filesystem::path> definedIn;
    for (const std::filesystem::path& file : files) {
        // The returned map lives until the loop ends and is not const, so its point lists can be
        // moved out instead of copied.
        for (auto& [index, points] : loadPathAssets(file)) {
            if (const auto it = definedIn.find(index); it != definedIn.end())
                throw ContentError(file.string() + ": path " + std::to_string(index) +
                                   " is already defined in " + it->second.string());
            definedIn[index] = file;
            all[index] = std::move(points);
        }
    }
    return all;
}

PathAssets pathAssetsFromJson(const Json& json, const std::filesystem::path& file) {
    JsonReader root(json, file.string());
    PathAssets paths;
    forEachObject(root, [&](const JsonReader& o) {
        // Objects without a polyline are passed over, so a path map may hold other things as well.
        if (!o.has("polyline")) return;
        const Json props = propertiesOf(o);
        // Stays -1 unless a number is found. An integer property "index" wins over the name;
        // otherwise the digits after the five characters of "path_" are read, so "path_12" gives
        // 12. Negative numbers are refused along with missing ones.
        int index = -1;
        if (props.contains("index") && props["index"].is_number_integer())
            index = props["index"].get<int>();
        else {
            const std::string name = o.string("name", "");
            if (name.rfind("path_", 0) == 0)
                std::from_chars(name.data() + 5, name.data() + name.size(), index);
        }
        if (index < 0) o.fail("a path needs the name path_N or an integer property 'index'");
        if (paths.count(index)) o.fail("path " + std::to_string(index) + " is defined twice");
        const double ox = o.at("x").number(limits::kPosition), oy = o.at("y").number(limits::kPosition);
        auto line = o.at("polyline");
        std::vector<physics::Vec2> points;
        // Points are relative to the object; the room position they give must be in bounds too.
        auto inRoom = [](double origin, const JsonReader& r) {
            // Origin and offset can each be in bounds while their sum is not, so the sum is
            // checked again, still as a double. An object at x 100 with a point at -10 gives 90.
            const double v = origin + r.number(limits::kPosition);
            if (!platform::within(v, limits::kPosition))
                r.fail("in the room: " + platform::outOfRange(v, limits::kPosition));
            return static_cast<float>(v);
        };
        for (std::size_t p = 0; p < line.size(); ++p)
            points.push_back({inRoom(ox, line.at(p).at("x")), inRoom(oy, line.at(p).at("y"))});
        paths[index] = std::move(points);
    });
    return paths;
}

}  // namespace regolith::content
