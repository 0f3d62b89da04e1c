/*
 * Ties the type names that rooms use to the classes behind them, and checks a room's properties
 * against what those classes need. registerTypes hands one registry to five helpers, which
 * register a class directly or, where the constructor takes a row of constants, through a lambda
 * that passes it. checkRoom looks at the placed objects first and then at the properties of the
 * room as a whole. For the latter it calls the same functions that the crystals and obstacles call
 * in onCreate, so check and play agree on property names and defaults.
 */
#include "mechanisms/mechanism_types.h"

#include <memory>
#include <string_view>

#include "core/placed_properties.h"
#include "mechanisms/cave_liquids/drip_emitter.h"
#include "mechanisms/cave_liquids/still_liquids.h"
#include "mechanisms/crane/claw_button.h"
#include "mechanisms/crane/crane_layout.h"
#include "mechanisms/crane/direction_button.h"
#include "mechanisms/props/boat.h"
#include "mechanisms/props/bricks.h"
#include "mechanisms/props/light_ball.h"
#include "mechanisms/props/sinking_shot.h"
#include "mechanisms/props/star.h"
#include "mechanisms/props/triangle_holder.h"
#include "mechanisms/terrain/cave_backdrop.h"
#include "mechanisms/terrain/path_members.h"

namespace regolith::mechanisms {

namespace {

void registerTerrain(runtime::TypeRegistry& types) {
    // Each lambda keeps a reference to its row of kPathMembers, not a copy, so the table must live
    // for as long as the registry can create builders.
    for (const PathMember& member : kPathMembers)
        types.registerClass(*member.type, [&member] { return std::make_unique<PathBuilder>(member); });
    types.registerClass<PlacedPathBuilder>(kPathTerrainType);
    types.registerClass<PathCollisionBorder>(kPathCollisionBorderType);
    types.registerClass<StoneFixtureCntrl>(kStoneFixtureCntrlType);
    types.registerClass<CaveBackdrop>(kCaveBackType);
    types.registerClass<CaveBackdrop>(kLavaCaveBackType);
}

void registerCrane(runtime::TypeRegistry& types) {
    types.registerClass<CraneController>(kCraneControllerType);
    types.registerClass<DirectionButton>(kDirButtonType);
    // The two claws differ only in the constant they are given: kCapturerType makes the left one
    // and kCapturer1Type the right one.
    types.registerClass(kCapturerType, [] { return std::make_unique<Claw>(kLeftClaw); });
    types.registerClass(kCapturer1Type, [] { return std::make_unique<Claw>(kRightClaw); });
    types.registerClass<ClawButton>(kCapturerCloseType);
}

// Crystal, PinnedObstacle and PictureObstacle store a reference to the constant they are given.
// Whatever is passed here must therefore outlive the objects made from it; a local variable in the
// lambda would leave them with a dangling reference.
void registerObstacles(runtime::TypeRegistry& types) {
    types.registerClass(kCrystalPlusType, [] { return std::make_unique<Crystal>(kPlusCrystal); });
    types.registerClass(kCrystalMinusType, [] { return std::make_unique<Crystal>(kMinusCrystal); });
    types.registerClass(kIceWallType, [] { return std::make_unique<PinnedObstacle>(kIceWall); });
    types.registerClass(kRockLeafType, [] { return std::make_unique<PinnedObstacle>(kRockLeaf); });
    types.registerClass(kWallSpecialType, [] { return std::make_unique<PinnedObstacle>(kWallSpecial); });
    types.registerClass(kUnvWallType, [] { return std::make_unique<PinnedObstacle>(kUnvWall); });
    types.registerClass(kSmallUnvWallType, [] { return std::make_unique<PinnedObstacle>(kSmallUnvWall); });
    types.registerClass(kAsteroidType, [] { return std::make_unique<PictureObstacle>(kAsteroidPicture); });
    types.registerClass(kRockTreeType, [] { return std::make_unique<PictureObstacle>(kRockTreePicture); });
}

void registerLiquids(runtime::TypeRegistry& types) {
    types.registerClass(kCaveDropCntrlType,
                        [] { return std::make_unique<DripEmitter>(kCaveDropWater, kCaveDropSpout); });
    types.registerClass(kCaveWellCntrlType,
                        [] { return std::make_unique<DripEmitter>(kCaveWellWater, kCaveWellSpout); });
    types.registerClass<LavaBlock>(kLava1CntrlType);
    types.registerClass(kLavaCntrlType, [] { return std::make_unique<BasinFillController>(kLavaBasin); });
    types.registerClass(kLotWaterCntrlType,
                        [] { return std::make_unique<BasinFillController>(kWaterBasin); });
}

void registerProps(runtime::TypeRegistry& types) {
    types.registerClass<Bricks>(kBricksType);
    types.registerClass<Star>(kStarType);
    types.registerClass<TriangleHolder>(kTriangleHolderType);
    types.registerClass<LightBall>(kLightBallType);
    types.registerClass<Boat>(kBoatType);
    types.registerClass(kBulletType, [] { return std::make_unique<SinkingShot>(kBulletBand); });
    types.registerClass(kShellType, [] { return std::make_unique<SinkingShot>(kShellBand); });
}

void checkFill(const core::PlacedProperties& props) {
    // An object that names no fill is tested with kDefaultTerrainFill, so the default has to be a
    // known name too. The names in the message are written out by hand and need the same change
    // whenever terrainFillNamed learns a new one.
    const std::string fill = props.text(kTerrainFillProperty, kDefaultTerrainFill);
    if (!terrainFillNamed(fill))
        props.fail(kTerrainFillProperty,
                   "is '" + fill + "', not one of ground, ceiling, rock, cave, lava_cave, none");
}

// A placed object's path asset: a whole number of a path that exists. `absent` is the path taken
// when the object names none, or -1 when it must name one.
void checkNamedPath(const core::RoomCheck& room, const core::PlacedProperties& props, std::string_view name,
                    int absent) {
    const double path = props.number(name, absent, 0, 1e6);
    // The fallback of -1 lies outside the bounds 0 to 1e6, which is how a missing property is told
    // apart from path 0.
    if (path < 0) props.fail(name, "is missing: the number of the path asset to build");
    // The cast drops the fraction, so 12.5 becomes 12, differs from the original and is reported.
    // The upper bound of 1e6 also keeps the value within the range of int.
    if (path != static_cast<int>(path)) props.fail(name, "must be a whole number");
    if (!room.paths.count(static_cast<int>(path)))
        props.fail(name, "names path " + std::to_string(static_cast<int>(path)) + ", which does not exist");
}

void checkPlacedPath(const core::RoomCheck& room, const core::PlacedProperties& props) {
    checkNamedPath(room, props, kPathAssetProperty, -1);
    // The value is not needed here; the call is made only so that the property is read during the
    // check.
    props.flag(kBorderMarkersProperty, false);
}

// A builder needs its path, and names a fill that the terrain art knows.
void checkPlacedTerrain(const core::RoomCheck& room) {
    for (const content::PlacedEntity& placed : room.map.entities) {
        if (placed.type == kCaveBackType.name() || placed.type == kLavaCaveBackType.name())
            checkCaveBackdrop(room.map, placed);
        const core::PlacedProperties props(room.map, placed);
        if (placed.type == kPathTerrainType.name()) {
            checkFill(props);
            checkPlacedPath(room, props);
        }
        // A basin may leave its path out, and then kDefaultBasinPath is looked up instead, so that
        // path must exist as well.
        if (placed.type == kLavaCntrlType.name() || placed.type == kLotWaterCntrlType.name())
            checkNamedPath(room, props, kBasinPathProperty, kDefaultBasinPath);
        // These types take their path from the table and not from a property, so a path that does
        // not exist is reported against the object's type.
        for (const PathMember& member : kPathMembers) {
            if (placed.type != member.type->name()) continue;
            checkFill(props);
            if (!room.paths.count(member.path))
                props.fail("type", "builds path " + std::to_string(member.path) + ", which does not exist");
        }
    }
}

}  // namespace

void registerTypes(runtime::TypeRegistry& types) {
    registerTerrain(types);
    registerCrane(types);
    registerObstacles(types);
    registerLiquids(types);
    registerProps(types);
}

void checkRoom(const core::RoomCheck& room) {
    checkPlacedTerrain(room);
    // The results of these calls are dropped, as only the reading matters: a frame number such as
    // 1.5, for example, is reported here and not first when the obstacle is created.
    craneButtonsLeft(room.map);
    crystalsHangIn(room.map, kPlusCrystal);
    crystalsHangIn(room.map, kMinusCrystal);
    chosenFrame(room.map, kAsteroidPicture);
    chosenFrame(room.map, kRockTreePicture);
    // These are the two pinned kinds with a frame property; the other three hold null there and
    // must stay out of the list. A new kind with a choice of pictures has to be added, or its
    // frame goes unchecked until onCreate.
    for (const PinnedKind* kind : {&kIceWall, &kRockLeaf})
        chosenFrame(room.map, {kind->frameProperty, kind->frames});
}

}  // namespace regolith::mechanisms
