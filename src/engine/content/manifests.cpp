/*
 * Turns parsed JSON into the tables in Manifests and refuses bad input by throwing through
 * JsonReader::fail, so messages carry the file and place. The add functions take one document each
 * and write into a shared `out`, which is also how a type or sprite name already taken by an
 * earlier manifest is noticed. Names that types give each other are only stored while adding,
 * because the target may come from a manifest read later. checkManifests resolves them and so has
 * to run after the last add call, as loadManifests does.
 */
#include "engine/content/manifests.h"

#include <algorithm>
#include <set>

#include "engine/content/content_error.h"
#include "engine/content/image_header.h"
#include "engine/content/json_file.h"

namespace regolith::content {

namespace {

namespace limits = platform::limits;

// The bound is applied while the value is still a double, before it is narrowed to float, and the
// caller picks it.
physics::Vec2 readPoint(const JsonReader& r, const platform::Bound& bound) {
    if (r.size() != 2) r.fail("a point is [x, y]");
    return {static_cast<float>(r.at(0).number(bound)), static_cast<float>(r.at(1).number(bound))};
}

// Which keys are required depends on the type: a circle needs radius, a box width and height, a
// polygon points. The centre is optional and defaults to 0, 0.
physics::ShapeSpec readShape(const JsonReader& r) {
    physics::ShapeSpec shape;
    const std::string kind = r.at("type").string();
    shape.centre = {static_cast<float>(r.number("x", 0, limits::kPosition)),
                    static_cast<float>(r.number("y", 0, limits::kPosition))};
    if (kind == "circle") {
        shape.kind = physics::ShapeSpec::Kind::Circle;
        shape.radius = static_cast<float>(r.at("radius").number(limits::kSize));
    } else if (kind == "box") {
        shape.kind = physics::ShapeSpec::Kind::Box;
        // The file gives full sizes but the spec holds half extents, so a width of 3 becomes a
        // halfWidth of 1.5.
        shape.halfWidth = static_cast<float>(r.at("width").number(limits::kSize) / 2);
        shape.halfHeight = static_cast<float>(r.at("height").number(limits::kSize) / 2);
        shape.angle = static_cast<float>(r.number("angle", 0, limits::kRotation));
    } else if (kind == "polygon") {
        shape.kind = physics::ShapeSpec::Kind::Polygon;
        auto points = r.at("points");
        for (std::size_t i = 0; i < points.size(); ++i)
            shape.points.push_back(readPoint(points.at(i), limits::kPosition));
        // Counted after reading, so a malformed point is reported at its own place before the
        // total is judged.
        if (shape.points.size() < 3) r.fail("a polygon needs at least 3 points");
    } else {
        r.at("type").fail("unknown shape type '" + kind + "' (circle, box or polygon)");
    }
    return shape;
}

// Only "shapes" is required; the other keys fall back to a default. Unknown words are refused
// rather than defaulted, so a misspelt kind cannot quietly become a dynamic body.
physics::BodySpec readBody(const JsonReader& r) {
    physics::BodySpec body;
    const std::string kind = r.string("kind", "dynamic");
    if (kind == "static")
        body.kind = physics::BodyKind::Static;
    else if (kind == "dynamic")
        body.kind = physics::BodyKind::Dynamic;
    else if (kind == "kinematic")
        body.kind = physics::BodyKind::Kinematic;
    else
        r.at("kind").fail("unknown body kind '" + kind + "' (static, dynamic or kinematic)");
    // A reference, so the assignments below write into the body. Density, friction and restitution
    // fall back to the values Material itself starts with, while both dampings fall back to 0.
    physics::Material& m = body.material;
    m.density = static_cast<float>(r.number("density", m.density, limits::kDensity));
    m.friction = static_cast<float>(r.number("friction", m.friction, limits::kFriction));
    m.restitution = static_cast<float>(r.number("restitution", m.restitution, limits::kRestitution));
    m.linearDamping = static_cast<float>(r.number("linear_damping", 0, limits::kDamping));
    m.angularDamping = static_cast<float>(r.number("angular_damping", 0, limits::kDamping));
    // The integer is range-checked first and cast second, so an oversized value is reported
    // instead of being wrapped into 16 bits.
    body.filter.category =
        static_cast<std::uint16_t>(r.integer("category", body.filter.category, limits::kCategoryBits));
    body.filter.mask = static_cast<std::uint16_t>(r.integer("mask", body.filter.mask, limits::kCategoryBits));
    body.filter.group = static_cast<std::int16_t>(r.integer("group", 0, limits::kCollisionGroup));
    body.fixedRotation = r.boolean("fixed_rotation", false);
    body.bullet = r.boolean("bullet", false);
    body.sensor = r.boolean("sensor", false);
    auto shapes = r.at("shapes");
    for (std::size_t i = 0; i < shapes.size(); ++i) body.shapes.push_back(readShape(shapes.at(i)));
    if (body.shapes.empty()) r.fail("a body needs at least one shape");
    return body;
}

// Files of a manifest folder in name order, so that loading does not depend on the file system.
std::vector<std::filesystem::path> jsonFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(dir)) throw ContentError(dir.string() + ": missing content folder");
    // Looks only at the folder itself, not at subfolders. The extension must match exactly, so
    // other files can lie beside the manifests.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// If a later entry fails, the entries before it stay in `out`; loadManifests drops its whole local
// result when that happens.
void addTypes(const Json& json, const std::filesystem::path& file, Manifests& out) {
    JsonReader root(json, file.string());
    if (!json.is_object()) root.fail("expected an object of entity types");
    for (auto& [name, value] : json.items()) {
        JsonReader r = root.at(name);
        // A JSON object holds a key once, so a clash here comes from an earlier call. The stored
        // file lets the message name both manifests.
        if (out.types.count(name))
            r.fail("entity type '" + name + "' is already defined in " + out.types[name].file.string());
        EntityTypeDesc type;
        type.name = name;
        type.file = file;
        type.parent = r.string("parent", "");
        type.sprite = r.string("sprite", "");
        type.depth = r.integer("depth", 0, limits::kDepth);
        type.visible = r.boolean("visible", true);
        type.imageSpeed = static_cast<float>(r.number("image_speed", 1, limits::kImageSpeed));
        // A type without a "body" key keeps an empty optional, which is distinct from a body with
        // default values.
        if (r.has("body")) type.body = readBody(r.at("body"));
        out.types[name] = std::move(type);
    }
}

// Stops at the first fault. Types are visited in name order, so the same content gives the same
// message on each run.
void checkManifests(const Manifests& m) {
    for (const auto& [name, type] : m.types) {
        JsonReader where(Json::object(), type.file.string());
        if (!type.parent.empty() && !m.types.count(type.parent))
            where.fail(name + ": parent '" + type.parent + "' is not an entity type");
        if (!type.sprite.empty() && !m.sprites.count(type.sprite))
            where.fail(name + ": sprite '" + type.sprite + "' is not in any sprite manifest");
        // Follows the parents upwards, starting with the type's own name already seen. With a -> b
        // -> a, b is inserted, then a is refused and the loop is reported; a type that is its own
        // parent fails at the first insert. Without the set the walk would never end on such a
        // chain.
        std::set<std::string> seen{name};
        for (const EntityTypeDesc* t = &type; !t->parent.empty();) {
            if (!seen.insert(t->parent).second)
                where.fail(name + ": parent chain loops back to '" + t->parent + "'");
            // The direct parent was checked above, so this lookup catches a missing name further
            // up the chain.
            const auto parent = m.types.find(t->parent);
            if (parent == m.types.end())
                where.fail(name + ": ancestor '" + t->parent + "' is not an entity type");
            t = &parent->second;
        }
    }
}

void addSprites(const Json& json, const std::filesystem::path& file, Manifests& out) {
    JsonReader root(json, file.string());
    if (!json.is_object()) root.fail("expected an object of sprites");
    for (auto& [name, value] : json.items()) {
        JsonReader r = root.at(name);
        if (out.sprites.count(name)) r.fail("sprite '" + name + "' is already defined");
        SpriteDesc sprite;
        sprite.name = name;
        // Image paths are taken relative to the manifest's folder, not the working directory. By
        // the rules of the path operator, an absolute path in the manifest replaces that folder.
        sprite.file = file.parent_path() / r.at("file").string();
        if (!std::filesystem::is_regular_file(sprite.file))
            r.at("file").fail("no such file " + sprite.file.string());
        sprite.frames = r.integer("frames", 1, limits::kSpriteFrames);
        // The image error is thrown again through the reader, so that it also names the manifest
        // and the sprite entry that led to the image.
        try {
            checkImage(sprite.file, sprite.frames);
        } catch (const ContentError& e) {
            r.at("file").fail(e.what());
        }
        if (r.has("origin")) {
            auto o = readPoint(r.at("origin"), limits::kPosition);
            sprite.originX = o.x;
            sprite.originY = o.y;
        }
        out.sprites[name] = std::move(sprite);
    }
}

void addFonts(const Json& json, const std::filesystem::path& file, Manifests& out) {
    JsonReader root(json, file.string());
    if (!json.is_object()) root.fail("expected an object of fonts");
    for (auto& [name, value] : json.items()) {
        JsonReader r = root.at(name);
        // The family is required; size and boldness default to 16 and false. The family is not
        // looked up here, only read as text.
        FontDesc font{name, r.at("family").string(), r.integer("size", 16, limits::kFontSize),
                      r.boolean("bold", false)};
        out.fonts[name] = std::move(font);
    }
}

// The array's order becomes the order of roomOrder. The names are not matched to map files here.
void addRoomOrder(const Json& json, const std::filesystem::path& file, Manifests& out) {
    JsonReader root(json, file.string());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < root.size(); ++i) {
        std::string name = root.at(i).string();
        if (!seen.insert(name).second) root.at(i).fail("room '" + name + "' is listed twice");
        out.roomOrder.push_back(std::move(name));
    }
    if (out.roomOrder.empty()) root.fail("the room order is empty");
}

// Types may name sprites that are read after them, since nothing is resolved until checkManifests
// at the end.
Manifests loadManifests(const std::filesystem::path& contentDir) {
    Manifests m;
    for (const auto& file : jsonFilesIn(contentDir / "types")) addTypes(readJsonFile(file), file, m);
    for (const auto& file : jsonFilesIn(contentDir / "sprites")) addSprites(readJsonFile(file), file, m);
    m.spritesDir = contentDir / "sprites";
    m.fontsFile = contentDir / "fonts.json";
    addFonts(readJsonFile(m.fontsFile), m.fontsFile, m);
    const std::filesystem::path order = contentDir / "rooms" / "order.json";
    addRoomOrder(readJsonFile(order), order, m);
    checkManifests(m);
    return m;
}

}  // namespace regolith::content
