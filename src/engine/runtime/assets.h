#pragma once
// Sprites and fonts by the names that content gives them, loaded on first use and kept for the run.
// A sprite asset carries its frames' collision masks, which work without pixels too.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/manifests.h"
#include "engine/physics/line_test.h"

namespace regolith::render {
class Sprite;
class Font;
}  // namespace regolith::render

namespace regolith::runtime {

struct SpriteAsset {
    std::string name;
    std::shared_ptr<render::Sprite> sprite;
    std::vector<physics::CollisionMask> masks;  // one per frame
    int frames = 1;
    float width = 0.0f, height = 0.0f;  // of one frame
    float originX = 0.0f, originY = 0.0f;
};

class Assets {
  public:
    explicit Assets(const content::Manifests& manifests);
    ~Assets();
    // Throw ContentError naming the sprite or font and the file.
    const SpriteAsset& sprite(std::string_view name);
    render::Font& font(std::string_view name);

  private:
    const content::Manifests& manifests_;
    std::map<std::string, std::unique_ptr<SpriteAsset>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<render::Font>, std::less<>> fonts_;
};

}  // namespace regolith::runtime
