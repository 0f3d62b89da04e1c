#pragma once
// How a path builder's terrain looks: the rock on the solid side of its path, cut out of a
// room-sized rock picture, and a light rim along the strips where the ground meets the air. The
// strips themselves are invisible; this is all the player sees of them.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/units.h"
#include "engine/render/canvas.h"
#include "engine/render/geometry.h"
#include "engine/runtime/entity.h"

namespace regolith::mechanisms {

// Which side of a path is rock, and what rock it is.
enum class TerrainFill {
    Ground,    // rock below the path, down past the room's bottom
    Ceiling,   // rock above the path, up past the room's top
    Rock,      // the path closed on itself is rock (an island, a boulder)
    Cave,      // the path closed on itself is a hollow in the rock: the dark cave wall behind
    LavaCave,  // the same, lit from below by lava
    None,      // nothing drawn
};

// The fill a builder's placed property "fill" names; empty for a name that is none of
// ground, ceiling, rock, cave, lava_cave, none.
std::optional<TerrainFill> terrainFillNamed(std::string_view name);
inline constexpr std::string_view kTerrainFillProperty = "fill";
inline constexpr std::string_view kDefaultTerrainFill = "ground";

class TerrainArt {
  public:
    // `path` in room pixels; `rimOffsets` moves each point of the rim onto the middle of the
    // strips beside it.
    void build(const std::vector<physics::Vec2>& path, const std::vector<physics::Vec2>& rimOffsets,
               TerrainFill fill);
    void draw(runtime::Entity& painter) const;
    bool empty() const { return pieces_.empty(); }
    // Where the drawn rock surely covers everything beneath it: the rectangle of ground or ceiling
    // rock past the path's farthest point, as far as the rock picture reaches, when that picture
    // is opaque. Empty for any other fill.
    render::Rect coveredArea(runtime::Entity& painter) const;
    // The same rock and rim (what lies beyond the path follows from them).
    friend bool operator==(const TerrainArt& a, const TerrainArt& b) {
        return a.fill_ == b.fill_ && a.pieces_ == b.pieces_ && a.rim_ == b.rim_;
    }

  private:
    TerrainFill fill_ = TerrainFill::None;
    std::vector<std::vector<Vec2>> pieces_;  // convex, covering the rock
    std::vector<Vec2> rim_;
    render::Rect beyondPath_;  // the rectangle piece of ground or ceiling rock
};

// Where the builders draw: ground before caves, so that a cave's hollow shows over the ground
// around it.
int terrainDepth(TerrainFill fill);

}  // namespace regolith::mechanisms
