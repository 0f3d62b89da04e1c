#pragma once
// The content manifests: entity types, sprites, fonts and the room order.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body_spec.h"

namespace regolith::content {

struct EntityTypeDesc {
    std::string name;
    std::filesystem::path file;  // the manifest that defines it
    std::string parent;          // empty: no parent
    std::string sprite;          // empty: no sprite
    int depth = 0;
    bool visible = true;
    float imageSpeed = 1.0f;  // animation frames per game frame
    std::optional<physics::BodySpec> body;
};

struct SpriteDesc {
    std::string name;
    std::filesystem::path file;  // absolute
    int frames = 1;
    float originX = 0.0f;
    float originY = 0.0f;
};

struct FontDesc {
    std::string name;    // the game's name, such as big_num
    std::string family;  // found through fontconfig
    int size = 16;
    bool bold = false;
};

struct Manifests {
    std::map<std::string, EntityTypeDesc> types;
    std::map<std::string, SpriteDesc> sprites;
    std::map<std::string, FontDesc> fonts;
    std::vector<std::string> roomOrder;
    // Where the names came from, for messages about a name that is not there.
    std::filesystem::path spritesDir;
    std::filesystem::path fontsFile;
};

// Reads every content/types/*.json (entity types), every content/sprites/*.json (sprites, files
// relative to the manifest), content/fonts.json and content/rooms/order.json under `contentDir`. Throws
// ContentError naming the file and the place of the fault.
Manifests loadManifests(const std::filesystem::path& contentDir);

// The steps of loadManifests: one manifest's JSON added to `out` (`file` names it in messages and
// locates sprite files), then the check of the names the manifests give each other.
void addTypes(const nlohmann::json& json, const std::filesystem::path& file, Manifests& out);
void addSprites(const nlohmann::json& json, const std::filesystem::path& file, Manifests& out);
void addFonts(const nlohmann::json& json, const std::filesystem::path& file, Manifests& out);
void addRoomOrder(const nlohmann::json& json, const std::filesystem::path& file, Manifests& out);
void checkManifests(const Manifests& m);

}  // namespace regolith::content
