/*
 * Opens a font through SDL_ttf and measures or rasterises text with it. Each Font pairs one
 * TTF_Init with one TTF_Quit, whether opening fails or the object is destroyed later.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/render/font_file.h"

namespace regolith::render {

namespace {

// Ids start at 1, and the atomic counter keeps them distinct even when fonts are opened on several
// threads.
std::uint64_t nextFontId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

std::unique_ptr<Font> Font::open(const std::string& family, int size, bool bold) {
    const std::string file = findFontFile(family, bold);
    if (file.empty()) throw std::runtime_error("no font file for family \"" + family + "\"");
    // SDL_ttf counts its users; every font holds one, released in the destructor.
    if (TTF_Init() != 0) throw std::runtime_error("font \"" + family + "\": " + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (font == nullptr) {
        // Copied before TTF_Quit, so that shutting down cannot disturb the message.
        const std::string error = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("font \"" + family + "\" (" + file + "): " + error);
    }
    return std::unique_ptr<Font>(new Font(font, family, file, size));
}

Font::Font(TTF_Font* font, std::string family, std::string file, int size)
    : font_(font), family_(std::move(family)), file_(std::move(file)), size_(size), id_(nextFontId()) {}

Font::~Font() {
    // The font must be closed while SDL_ttf is still running, since the last TTF_Quit shuts it
    // down.
    TTF_CloseFont(font_);
    TTF_Quit();
}

int Font::lineHeight() const {
    return TTF_FontLineSkip(font_);
}

TextSize Font::measure(std::string_view text) const {
    TextSize size;
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no further newline, find gives npos and min turns it into the text's end; start
        // then passes the size and the loop stops. Empty text still counts as one line, and a
        // trailing newline adds another.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font_, line.c_str(), &w, &h) == 0)
            size.width = std::max(size.width, w);
        // The first line takes the font's height and later ones the line skip: 20 and 24 give 68
        // for three lines.
        size.height += start == 0 ? TTF_FontHeight(font_) : lineHeight();
        start = end + 1;
    }
    return size;
}

SurfacePtr Font::rasterise(std::string_view text) const {
    if (text.empty()) return nullptr;
    const std::string s(text);
    // Wrap length 0: lines break at '\n' only.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font_, s.c_str(), SDL_Color{255, 255, 255, 255}, 0));
}

}  // namespace regolith::render
