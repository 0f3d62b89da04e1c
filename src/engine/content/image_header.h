#pragma once
// The size a sprite image will be decoded to, read without decoding it, so that an image too large
// for memory, or a truncated file, is refused before SDL_image sees it. PNG gives its size in its
// header; an SVG gives it on its root element (width and height, or the view box), and must be
// whole: every element closed, the root last.
#include <filesystem>
#include <string>
#include <string_view>

namespace regolith::content {

struct ImageSize {
    double width = 0.0, height = 0.0;  // pixels
};

// Throws ContentError naming `label` (the file) and what is wrong.
ImageSize parseImageSize(std::string_view bytes, const std::string& label);
ImageSize readImageSize(const std::filesystem::path& file);

// Refuses an image whose sides are not within limits::kImageSide, or too narrow for its frames.
void checkImage(const std::filesystem::path& file, int frames);

}  // namespace regolith::content
