/*
 * Turns a path into drawable terrain. build works out the convex rock pieces, the shifted rim and,
 * for ground or ceiling, the plain rectangle past the path; draw and coveredArea only read these,
 * so a changed path or fill needs another build. The kFills table ties each fill to its name,
 * picture and rim colour, and serves both the name lookup and the drawing.
 */
#include "mechanisms/terrain/terrain_art.h"

#include <algorithm>

#include "engine/physics/convex_split.h"
#include "engine/physics/outline.h"
#include "engine/render/sprite.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"

namespace regolith::mechanisms {

namespace {

// Far enough past the field that the rock never shows an edge, even under a steep path end.
constexpr float kBeyondBottom = 900.0f;
constexpr float kBeyondTop = -200.0f;
constexpr float kRimWidth = 5.0f;
constexpr render::Rgb kRimColour{205, 210, 220};
constexpr render::Rgb kCaveRimColour{120, 112, 118};
constexpr render::Rgb kLavaRimColour{255, 150, 60};

struct FillArt {
    std::string_view name;
    TerrainFill fill;
    const char* sprite;  // laid over the room at (0, 0)
    render::Rgb rim;
};

// None stays last: artOf falls back on the last row for a fill it does not find, and a row without
// a sprite draws nothing.
constexpr std::array<FillArt, 6> kFills{{
    {"ground", TerrainFill::Ground, "spr_terrain_rock", kRimColour},
    {"ceiling", TerrainFill::Ceiling, "spr_terrain_rock", kRimColour},
    {"rock", TerrainFill::Rock, "spr_terrain_rock", kRimColour},
    {"cave", TerrainFill::Cave, "spr_cave_wall", kCaveRimColour},
    {"lava_cave", TerrainFill::LavaCave, "spr_lava_cave_wall", kLavaRimColour},
    {"none", TerrainFill::None, nullptr, {}},
}};

const FillArt& artOf(TerrainFill fill) {
    for (const FillArt& art : kFills)
        if (art.fill == fill) return art;
    return kFills.back();
}

// Rock under a ground path or over a ceiling path reaches past the field's edge. Beyond the
// path's farthest point it is one rectangle, which a rasteriser fills in whole tiles; only the band
// along the path needs the thin pieces of a convex split. Pieces of a closed path split it whole.
struct RockShape {
    std::vector<std::vector<physics::Vec2>> pieces;  // convex
    render::Rect beyondPath;                         // one of the pieces, for ground and ceiling
};

RockShape rockShape(const std::vector<physics::Vec2>& path, TerrainFill fill) {
    constexpr std::size_t kMaxCorners = 8;
    constexpr double kMinArea = 0.5;
    const bool closed = fill != TerrainFill::Ground && fill != TerrainFill::Ceiling;
    if (closed)
        return {
            physics::splitIntoConvex(physics::withoutNearDuplicates(path, 0.5f, true), kMaxCorners, kMinArea),
            {}};
    const bool ground = fill == TerrainFill::Ground;
    const float beyond = ground ? kBeyondBottom : kBeyondTop;
    // The cut is the path's farthest level: for ground points at y 400, 450 and 420 it is 450, so
    // the band reaches down to 450 and the rectangle runs from there to 900. front() needs at
    // least one point, which build makes sure of.
    float cut = path.front().y;
    for (const physics::Vec2& p : path) cut = ground ? std::max(cut, p.y) : std::min(cut, p.y);
    std::vector<physics::Vec2> band = path;
    band.push_back({path.back().x, cut});
    band.push_back({path.front().x, cut});
    RockShape shape{
        physics::splitIntoConvex(physics::withoutNearDuplicates(band, 0.5f, false), kMaxCorners, kMinArea),
        {}};
    // A path that ends at the x it started from would give a rectangle without width, so it keeps
    // only the band.
    if (path.front().x != path.back().x) {
        shape.pieces.push_back(
            {{path.front().x, cut}, {path.back().x, cut}, {path.back().x, beyond}, {path.front().x, beyond}});
        // min and max put the edges in order for paths that run right to left and for ceilings,
        // where beyond lies above the cut.
        shape.beyondPath = {std::min(path.front().x, path.back().x), std::min(cut, beyond),
                            std::max(path.front().x, path.back().x), std::max(cut, beyond)};
    }
    return shape;
}

}  // namespace

// Names must match exactly, case included. placedTerrainFill turns an empty result into Ground.
std::optional<TerrainFill> terrainFillNamed(std::string_view name) {
    for (const FillArt& art : kFills)
        if (art.name == name) return art.fill;
    return std::nullopt;
}

int terrainDepth(TerrainFill fill) {
    // The larger depth is drawn first, so ground at 500 comes before caves at 499.
    return fill == TerrainFill::Cave || fill == TerrainFill::LavaCave ? 499 : 500;
}

void TerrainArt::build(const std::vector<physics::Vec2>& path, const std::vector<physics::Vec2>& rimOffsets,
                       TerrainFill fill) {
    // The results of the last build are dropped before the early return, so a None fill or a path
    // of fewer than two points leaves nothing of them behind.
    fill_ = fill;
    pieces_.clear();
    rim_.clear();
    beyondPath_ = {};
    if (fill == TerrainFill::None || path.size() < 2) return;
    const RockShape shape = rockShape(path, fill);
    for (const std::vector<physics::Vec2>& piece : shape.pieces) {
        std::vector<Vec2>& out = pieces_.emplace_back();
        for (const physics::Vec2& p : piece) out.push_back({p.x, p.y});
    }
    beyondPath_ = shape.beyondPath;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A point without an offset of its own keeps its place on the path.
        const physics::Vec2 shift = i < rimOffsets.size() ? rimOffsets[i] : physics::Vec2{};
        rim_.push_back({path[i].x + shift.x, path[i].y + shift.y});
    }
}

render::Rect TerrainArt::coveredArea(runtime::Entity& painter) const {
    const FillArt& art = artOf(fill_);
    if (beyondPath_.empty() || art.sprite == nullptr) return {};
    const runtime::SpriteAsset& rock = painter.game().assets().sprite(art.sprite);
    if (!painter.game().canvas().spriteOpaque(*rock.sprite, 0)) return {};
    // The picture lies at (0, 0), so the rectangle is cut to its size: x -40 to 1300 and y 450 to
    // 900 over a 1280 by 720 picture give 0 to 1280 and 450 to 720.
    return {std::max(beyondPath_.left, 0.0f), std::max(beyondPath_.top, 0.0f),
            std::min(beyondPath_.right, static_cast<float>(rock.sprite->width())),
            std::min(beyondPath_.bottom, static_cast<float>(rock.sprite->height()))};
}

void TerrainArt::draw(runtime::Entity& painter) const {
    const FillArt& art = artOf(fill_);
    if (art.sprite == nullptr) return;
    render::Canvas& canvas = painter.game().canvas();
    const runtime::SpriteAsset& rock = painter.game().assets().sprite(art.sprite);
    canvas.fillConvexWithSprite(*rock.sprite, 0, pieces_, render::kWhite, 1.0f);
    canvas.setColor(art.rim);
    // The rim is closed for rock and caves, whose path is a full outline; ground and ceiling rims
    // stay open between the path's two ends.
    canvas.drawPolyline(rim_, fill_ != TerrainFill::Ground && fill_ != TerrainFill::Ceiling, kRimWidth);
}

}  // namespace regolith::mechanisms
