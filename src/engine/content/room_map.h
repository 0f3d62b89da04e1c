#pragma once
// Rooms are Tiled-compatible JSON maps (.tmj). Each object of an object layer places one entity:
// its "type" (or Tiled 1.9's "class") names the entity type, x and y are the entity's origin, and
// "rotation" is degrees clockwise. Map properties hold speed, gravity, view and background, and
// whatever facts the game keeps about its rooms: the engine keeps them all, unread, in `properties`.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/units.h"

namespace regolith::content {

struct PlacedEntity {
    std::string type;
    std::string source;  // "FILE: layers[L].objects[I]", for messages about this object
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    nlohmann::json properties = nlohmann::json::object();  // custom properties, name -> value
};

struct View {
    float x = 0.0f, y = 0.0f, width = 1024.0f, height = 768.0f;
    // An entity type whose first entity the view keeps centred, within the room; empty for a view
    // that stays where the map puts it.
    std::string follow;
};

struct RoomMap {
    std::string name;
    std::filesystem::path file;
    int width = 1024;
    int height = 768;
    int speed = 60;                      // frames per second
    physics::Vec2 gravity{0.0f, 10.0f};  // m/s²
    View view;
    std::uint8_t background[3] = {0, 0, 0};
    std::vector<PlacedEntity> entities;                    // map order: layers in order, objects in order
    nlohmann::json properties = nlohmann::json::object();  // every map property, name -> value
};

RoomMap loadRoomMap(const std::filesystem::path& file, const std::string& name);
RoomMap roomMapFromJson(const nlohmann::json& json, const std::filesystem::path& file,
                        const std::string& name);

// Path assets: polylines in a map of their own. An object named "path_N" (or with an integer
// property "index") and a "polyline" gives path N; its points are absolute room pixels.
using PathAssets = std::map<int, std::vector<physics::Vec2>>;
PathAssets loadPathAssets(const std::filesystem::path& file);
// Every .tmj file of the folder, so that each level can keep its terrain in a file of its own; a
// path number that two files define stops the load, naming both files.
PathAssets loadPathFolder(const std::filesystem::path& folder);
PathAssets pathAssetsFromJson(const nlohmann::json& json, const std::filesystem::path& file);

}  // namespace regolith::content
