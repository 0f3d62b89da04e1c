/*
 * Keeps textures in a list ordered by use, with an index from key to list position: a hit moves
 * its entry to the front, a miss rasterises, uploads and evicts from the back.
 */
#include "engine/render/text_cache.h"

#include "engine/render/font.h"

namespace regolith::render {

// The newline ends the id, so font 1 with "23" cannot be taken for font 12 with "3".
std::string TextCache::key(const Font& font, std::string_view text) {
    return std::to_string(font.id()) + '\n' + std::string(text);
}

bool TextCache::contains(const Font& font, std::string_view text) const {
    return index_.find(key(font, text)) != index_.end();
}

SDL_Texture* TextCache::texture(SDL_Renderer* renderer, const Font& font, std::string_view text) {
    std::string k = key(font, text);
    if (auto found = index_.find(k); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture.get();
    }
    const SurfacePtr surface = font.rasterise(text);
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return nullptr;
    while (!entries_.empty() && entries_.size() >= capacity_) {
        // The index entry goes first, as its key is a view into the string that pop_back frees.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
    entries_.push_front({std::move(k), std::move(texture)});
    // The view has to come from the stored entry: moving a short string copies its characters to a
    // new place.
    index_.emplace(entries_.front().key, entries_.begin());
    return entries_.front().texture.get();
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace regolith::render
