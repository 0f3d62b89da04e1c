#pragma once
// A font found by family name (font_file.h), so that content names a family and the system
// supplies the file. Text is rasterised white; the canvas tints it, which lets one texture serve
// a readout in every colour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sdl_handles.h"

typedef struct _TTF_Font TTF_Font;

namespace regolith::render {

struct TextSize {
    int width = 0, height = 0;
};

class Font {
  public:
    // The best match for the family, in pixels; throws std::runtime_error naming the family when
    // there is no file for it or the file does not open.
    static std::unique_ptr<Font> open(const std::string& family, int size, bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const { return family_; }
    const std::string& file() const { return file_; }
    int size() const { return size_; }
    int lineHeight() const;
    // Lines split at '\n'; the width of the widest.
    TextSize measure(std::string_view text) const;
    // White text on transparent; null for empty text.
    SurfacePtr rasterise(std::string_view text) const;
    // Distinguishes fonts for texture caches; never reused within a run.
    std::uint64_t id() const { return id_; }

  private:
    Font(TTF_Font* font, std::string family, std::string file, int size);

    TTF_Font* font_;
    std::string family_, file_;
    int size_;
    std::uint64_t id_;
};

}  // namespace regolith::render
