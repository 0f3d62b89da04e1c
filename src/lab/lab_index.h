#pragma once
// The index room's controller: pages of tiles, one tile per lab scene (picture, name, one-line
// description); a press on a tile opens its scene, the page controls and the Left and Right keys
// turn the pages.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/runtime/entity.h"
#include "lab/lab_scenes.h"

namespace regolith::lab {

inline const runtime::TypeRef kLabIndexType{"obj_lab_index"};

struct LabTile {
    LabScene scene;
    int page = 0;
    render::Rect box;                      // the whole tile, on its page
    render::Rect picture;                  // inside it, at its top
    std::vector<std::string> description;  // as shown: two lines when one is wider than the tile
};

// A page holds a grid of five columns and three rows, so that each picture shows at about the size it
// was drawn at; tile i stands on page i / kLabTilesPerPage.
inline constexpr int kLabTilesPerPage = 15;
std::vector<render::Rect> labTileBoxes(int count);

// The page controls, below the grid, between the flag and the room arrows.
inline constexpr render::Rect kLabPreviousPage{404.0f, 690.0f, 452.0f, 734.0f};
inline constexpr render::Rect kLabNextPage{572.0f, 690.0f, 620.0f, 734.0f};

class LabIndex : public runtime::Entity {
  public:
    void onCreate() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onKeyPress(std::string_view key) override;
    void onDraw() override;

    const std::vector<LabTile>& tiles() const { return tiles_; }
    int page() const { return page_; }
    int pageCount() const;

  private:
    int tileAt(float x, float y) const;
    void turnTo(int page);
    void drawTile(const LabTile& tile, bool pressed);
    void drawPageControls();

    std::vector<LabTile> tiles_;
    int page_ = 0;
    int pressed_ = -1;
};

}  // namespace regolith::lab
