/*
 * Looks a name up in the cache first, then in the manifests, and loads what the manifest entry
 * describes. Failures along the way, an unknown name or a file that will not load, leave as
 * ContentError. An asset enters its map only once it is complete, so a failed load leaves nothing
 * behind and the next request tries again. The manifests are held by reference and must outlive
 * this object.
 */
#include "engine/runtime/assets.h"

#include "engine/content/content_error.h"
#include "engine/platform/printable_text.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace regolith::runtime {

Assets::Assets(const content::Manifests& manifests) : manifests_(manifests) {}

// Defined here because destroying the font map needs the complete Font type, which the header only
// declares.
Assets::~Assets() = default;

const SpriteAsset& Assets::sprite(std::string_view name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return *it->second;
    auto desc = manifests_.sprites.find(std::string(name));
    if (desc == manifests_.sprites.end())
        throw content::ContentError(manifests_.spritesDir.string() + ": no sprite named '" +
                                    platform::printable(name) + "' in any sprite manifest");
    const content::SpriteDesc& d = desc->second;
    auto asset = std::make_unique<SpriteAsset>();
    asset->name = d.name;
    try {
        asset->sprite = render::Sprite::load(d.file.string(), d.frames, d.originX, d.originY);
    } catch (const std::exception& e) {
        throw content::ContentError(d.file.string() + ": " + e.what());
    }
    asset->frames = asset->sprite->frames();
    asset->width = static_cast<float>(asset->sprite->width());
    asset->height = static_cast<float>(asset->sprite->height());
    asset->originX = d.originX;
    asset->originY = d.originY;
    // Masks are cut from the image's own alpha so that presses and line tests follow the art.
    for (int f = 0; f < asset->frames; ++f) {
        // Masks are appended in frame order, so masks[f] belongs to frame f, the number that
        // Entity::frame() gives.
        const std::vector<std::uint8_t> alpha = asset->sprite->frameAlpha(f);
        asset->masks.push_back(physics::maskFromAlpha(alpha.data(), asset->sprite->width(),
                                                      asset->sprite->height(), d.originX, d.originY));
    }
    // The asset sits on the heap and is not removed while Assets lives, so callers may keep the
    // reference, as Entity::setSprite does. It is stored under d.name, which must equal the
    // manifest key for the next lookup to hit.
    return *sprites_.emplace(d.name, std::move(asset)).first->second;
}

render::Font& Assets::font(std::string_view name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return *it->second;
    auto desc = manifests_.fonts.find(std::string(name));
    if (desc == manifests_.fonts.end())
        throw content::ContentError(manifests_.fontsFile.string() + ": no font named '" +
                                    platform::printable(name) + "'");
    const content::FontDesc& d = desc->second;
    std::unique_ptr<render::Font> font;
    try {
        font = render::Font::open(d.family, d.size, d.bold);
    } catch (const std::exception& e) {
        throw content::ContentError(manifests_.fontsFile.string() + ": font '" + platform::printable(d.name) +
                                    "': " + platform::printable(e.what(), 300));
    }
    return *fonts_.emplace(d.name, std::move(font)).first->second;
}

}  // namespace regolith::runtime
