#include "mechanisms/terrain/path_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "mechanisms/terrain/border_marker.h"
#include "shapes/strips/strip_builder.h"
#include "shapes/strips/strip_materials.h"

namespace regolith::mechanisms {

namespace {

constexpr int kBuildTimer = 0;

// The path as the builder copies it: at most as many points as a point list holds.
std::vector<physics::Vec2> usedPoints(const std::vector<physics::Vec2>& path) {
    const std::size_t n = std::min<std::size_t>(path.size(), core::kPointSlots);
    return {path.begin(), path.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Moves each point onto the middle of the strips that meet there, so that the rim covers them.
std::vector<physics::Vec2> rimOffsets(const std::vector<physics::Vec2>& path) {
    std::vector<physics::Vec2> offsets(path.size());
    std::vector<int> strips(path.size(), 0);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const shapes::Strip s = shapes::stripOf({path[i].x, path[i].y}, {path[i + 1].x, path[i + 1].y});
        for (std::size_t end : {i, i + 1}) {
            offsets[end].x -= static_cast<float>(s.delta.x / 2);
            offsets[end].y -= static_cast<float>(s.delta.y / 2);
            ++strips[end];
        }
    }
    for (std::size_t i = 0; i < path.size(); ++i)
        if (strips[i] > 1) offsets[i] = {offsets[i].x / 2, offsets[i].y / 2};
    return offsets;
}

}  // namespace

TerrainFill placedTerrainFill(const runtime::Entity& builder) {
    const nlohmann::json& props = builder.properties();
    const auto it = props.find(std::string(kTerrainFillProperty));
    const std::string name =
        it != props.end() && it->is_string() ? it->get<std::string>() : std::string(kDefaultTerrainFill);
    return terrainFillNamed(name).value_or(TerrainFill::Ground);
}

void PlacedPathBuilder::onCreate() {
    const nlohmann::json& props = properties();
    const auto path = props.find(std::string(kPathAssetProperty));
    const auto markers = props.find(std::string(kBorderMarkersProperty));
    setMember({&kPathTerrainType,
               path != props.end() && path->is_number_integer() ? path->get<int>() : -1,
               {static_cast<float>(x), static_cast<float>(y)},
               markers != props.end() && markers->is_boolean() && markers->get<bool>()});
    PathBuilder::onCreate();
}

void PathBuilder::onCreate() {
    shift_x = member_.anchor.x;
    shift_y = member_.anchor.y;
    fill_ = placedTerrainFill(*this);
    depth = terrainDepth(fill_);
    points.clear();
    setTimer(kBuildTimer, 1);
}

void PathBuilder::onTimer(int timer) {
    if (timer != kBuildTimer) return;
    const auto found = game().paths().find(member_.path);
    buildFrom(found != game().paths().end() ? found->second : std::vector<physics::Vec2>{});
}

// Only the first point-list's worth of points is used.
void PathBuilder::buildFrom(const std::vector<physics::Vec2>& path) {
    iN = static_cast<int>(std::min<std::size_t>(path.size(), core::kPointSlots));

    points.set(0, shift_x, shift_y);
    runtime::Entity* pin = room().create(kPin3Type, static_cast<float>(shift_x), static_cast<float>(shift_y));
    pin->visible = false;
    i1 = pin->id();
    for (int i = 0; i < iN; ++i)
        points.set(i, path[static_cast<std::size_t>(i)].x, path[static_cast<std::size_t>(i)].y);

    runtime::Entity* anchor = room().first(kPin3Type);
    shapes::StripJob job{points, *anchor, room().every(kPin3Type), shapes::kHeavyStrip};
    if (member_.laysBorderMarkers)
        job.onStrip = [this](Vec2d p0, Vec2d, const shapes::Strip& strip) {
            layBorderMarker(p0.x + shift_x, p0.y + shift_y, strip);
        };
    strips = shapes::buildStrips(job, pair_angle, core::globals(game()).fixture_bind).strips;

    const std::vector<physics::Vec2> drawn = usedPoints(path);
    art_.build(drawn, rimOffsets(drawn), fill_);
}

void PathBuilder::layBorderMarker(double x, double y, const shapes::Strip& strip) {
    const BorderMarkerPlacement m = borderMarkerOf(strip);
    line = m.line;
    k = m.k;
    real_angle = m.real_angle;
    runtime::Entity* marker =
        room().create(kPathCollisionBorderType, static_cast<float>(x), static_cast<float>(y));
    marker->imageAngle = static_cast<float>(real_angle * 180.0 / std::numbers::pi);
    marker->xscale = static_cast<float>(k);
    ip = marker->id();
}

// A room may stack several builders of one path on one spot, each laying its own strips for a
// firmer ground. Their rock and rim are one opaque picture, so the last of them drawn is all that
// shows; drawing the others too only multiplies what the rasteriser fills.
bool PathBuilder::paintedOverByTwin() const {
    const std::vector<runtime::Entity*>& order = room().entities();
    auto e = std::find(order.begin(), order.end(), this);
    if (e == order.end()) return false;
    for (++e; e != order.end(); ++e) {
        const auto* twin = dynamic_cast<const PathBuilder*>(*e);
        if (twin != nullptr && twin->alive() && twin->visible && twin->depth == depth && twin->art_ == art_)
            return true;
    }
    return false;
}

void PathBuilder::onDraw() {
    if (paintedOverByTwin()) return;
    art_.draw(*this);
}

}  // namespace regolith::mechanisms
