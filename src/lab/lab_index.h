#pragma once
// The index room's controller: a grid of tiles, one per lab scene (picture, name, one-line
// description); a press on a tile opens its scene.
#include <string>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/runtime/entity.h"
#include "lab/lab_scenes.h"

namespace regolith::lab {

inline const runtime::TypeRef kLabIndexType{"obj_lab_index"};

struct LabTile {
    LabScene scene;
    render::Rect box;                      // the whole tile
    render::Rect picture;                  // inside it, at its top
    std::vector<std::string> description;  // as shown: two lines when one is wider than the tile
};

// The grid for `count` tiles: four columns, more when the scenes outgrow four rows.
std::vector<render::Rect> labTileBoxes(int count);

class LabIndex : public runtime::Entity {
  public:
    void onCreate() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onDraw() override;

    const std::vector<LabTile>& tiles() const { return tiles_; }

  private:
    int tileAt(float x, float y) const;
    void drawTile(const LabTile& tile, bool pressed);

    std::vector<LabTile> tiles_;
    int pressed_ = -1;
};

}  // namespace regolith::lab
