/*
 * Draws the sky sprite without the rectangles that terrain in front will cover. onDraw gathers
 * those rectangles from the path builders, areaOutside cuts the picture around them, and the
 * pieces left are filled from the same sprite. With nothing to leave out, or a sprite not laid
 * plainly at the origin, it is drawn whole.
 */
#include "level/level_backdrop.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/game.h"
#include "engine/runtime/room.h"
#include "mechanisms/terrain/path_builder.h"

namespace regolith::level {

std::vector<std::vector<Vec2>> areaOutside(const render::Rect& area, const std::vector<render::Rect>& holes) {
    // Bands between every top and bottom edge; in each band, the stretches no hole spans.
    std::vector<float> edges{area.top, area.bottom};
    // Only edges strictly inside the area cut it; one beyond the border would add a band outside
    // the area.
    for (const render::Rect& h : holes)
        for (float y : {h.top, h.bottom})
            if (y > area.top && y < area.bottom) edges.push_back(y);
    std::sort(edges.begin(), edges.end());
    // Holes that share an edge would otherwise give a band of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float top = edges[i], bottom = edges[i + 1];
        std::vector<std::pair<float, float>> spans;
        // Since hole edges inside the area are band edges too, a hole either spans a band's full
        // height or misses it, and no partial overlap needs handling.
        for (const render::Rect& h : holes)
            if (!h.empty() && h.top <= top && h.bottom >= bottom) spans.emplace_back(h.left, h.right);
        std::sort(spans.begin(), spans.end());
        float x = area.left;
        auto open = [&](float right) {
            if (right > x) pieces.push_back({{x, top}, {right, top}, {right, bottom}, {x, bottom}});
        };
        // x is the farthest right edge reached so far. In an area from 0 to 1024 with spans 100 to
        // 400 and 300 to 600, the pieces are 0 to 100 and 600 to 1024. The max keeps x from moving
        // back when a span lies inside an earlier one.
        for (const auto& [left, right] : spans) {
            open(std::min(left, area.right));
            x = std::max(x, right);
        }
        open(area.right);
    }
    return pieces;
}

void LevelBackdrop::onDraw() {
    const runtime::SpriteAsset* back = sprite();
    // Laid as it is, at the room's origin: then a window onto it shows the very pixels a copy does.
    const bool plain = back != nullptr && x == 0.0f && y == 0.0f && xscale == 1.0f && yscale == 1.0f &&
                       imageAngle == 0.0f && back->originX == 0.0f && back->originY == 0.0f;
    std::vector<render::Rect> covered;
    if (plain)
        for (runtime::Entity* e : room().entities()) {
            auto* builder = dynamic_cast<mechanisms::PathBuilder*>(e);
            // A builder counts only if it will be drawn after the sky; leaving sky out for another
            // would show a gap.
            if (builder != nullptr && builder->alive() && builder->visible && builder->depth < depth) {
                const render::Rect area = builder->coveredArea();
                if (!area.empty()) covered.push_back(area);
            }
        }
    // A missing sprite also ends here, because covered is filled only when plain holds, so back is
    // not null below.
    if (covered.empty()) {
        drawSelf();
        return;
    }
    const render::Rect whole{0.0f, 0.0f, back->width, back->height};
    game().canvas().fillConvexWithSprite(*back->sprite, frame(), areaOutside(whole, covered),
                                         {imageBlend.r, imageBlend.g, imageBlend.b}, imageAlpha);
}

}  // namespace regolith::level
