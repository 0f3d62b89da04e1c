#pragma once
// A path builder: one frame after it is made it places a hidden obj_pin3 at its anchor position,
// copies its path asset into its point list and builds the path's strips onto the room's oldest
// obj_pin3, bound to every obj_pin3 there is by then. Some also lay a border marker over every
// strip. It draws the terrain's rock along the path.
#include "core/point_list.h"
#include "engine/runtime/entity.h"
#include "mechanisms/terrain/path_members.h"
#include "mechanisms/terrain/terrain_art.h"
#include "shapes/strips/strip_geometry.h"

namespace regolith::mechanisms {

inline const runtime::TypeRef kPin3Type{"obj_pin3"};

class PathBuilder : public runtime::Entity {
  public:
    explicit PathBuilder(const PathMember& member) : member_(member) {}

    core::PointList points;  // point_x, point_y
    int iN = 0;              // points in the path asset
    double shift_x = 0, shift_y = 0;
    runtime::EntityId i1 = 0;  // the anchor it made
    double pair_angle = 0;
    // Of the last border marker laid (marker builders only).
    double line = 0, k = 0, real_angle = 0;
    runtime::EntityId ip = 0;
    int strips = 0;  // built onto each anchor

    // What the build timer does with the member's path asset; any path, for a room or a test.
    void buildFrom(const std::vector<physics::Vec2>& path);

    const PathMember& member() const { return member_; }
    // What its rock surely covers once drawn (see TerrainArt::coveredArea).
    render::Rect coveredArea() { return art_.coveredArea(*this); }

    void onCreate() override;
    void onTimer(int timer) override;
    void onDraw() override;

  protected:
    void setMember(const PathMember& member) { member_ = member; }

  private:
    void layBorderMarker(double x, double y, const shapes::Strip& strip);
    // Another builder drawn after this one, in the same place, paints the same rock over it.
    bool paintedOverByTwin() const;

    PathMember member_;
    TerrainFill fill_ = TerrainFill::Ground;
    TerrainArt art_;
};

// A builder of any path asset, so that a level can have terrain of its own without code: its
// placed properties name the asset (`path`) and whether it lays border markers
// (`border_markers`), and its anchor is where it is placed.
class PlacedPathBuilder : public PathBuilder {
  public:
    PlacedPathBuilder() : PathBuilder({&kPathTerrainType, -1, {0, 0}, false}) {}
    void onCreate() override;
};

// The fill a placed builder asks for; the room check has made sure the name is known.
TerrainFill placedTerrainFill(const runtime::Entity& builder);

}  // namespace regolith::mechanisms
