#pragma once
// Textures of recently drawn texts, so that a readout drawn every frame is rasterised once. Keyed by
// font and text only: texts are white and tinted when drawn. Least recently used entries go first.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sdl_handles.h"

namespace regolith::render {

class Font;

class TextCache {
  public:
    explicit TextCache(std::size_t capacity) : capacity_(capacity) {}

    // The texture of `text` in `font`, made on a miss; null for empty text or on failure.
    SDL_Texture* texture(SDL_Renderer* renderer, const Font& font, std::string_view text);
    bool contains(const Font& font, std::string_view text) const;
    void clear();
    std::size_t size() const { return entries_.size(); }

  private:
    static std::string key(const Font& font, std::string_view text);

    struct Entry {
        std::string key;
        TexturePtr texture;
    };

    std::size_t capacity_;
    std::list<Entry> entries_;                                                // most recent first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // views into Entry::key
};

}  // namespace regolith::render
