#ifdef __EMSCRIPTEN__
#include <filesystem>

#include "engine/render/font_file.h"

namespace regolith::render {

namespace {

// The page build copies, for every family that content/fonts.json names, the file that
// fontconfig picks on the build machine, so the browser draws text with the same outlines.
const std::filesystem::path kBundledFonts = "/fonts";

std::string bundledName(const std::string& family, bool bold) {
    return family + (bold ? "-Bold" : "-Regular") + ".ttf";
}

}  // namespace

std::string findFontFile(const std::string& family, bool bold) {
    std::error_code ec;
    const std::filesystem::path exact = kBundledFonts / bundledName(family, bold);
    if (std::filesystem::is_regular_file(exact, ec)) return exact.string();
    // A family the page does not carry: the first bundled file of the same weight, else any.
    const std::string weight = bold ? "-Bold.ttf" : "-Regular.ttf";
    std::string any;
    for (const auto& entry : std::filesystem::directory_iterator(kBundledFonts, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > weight.size() && name.ends_with(weight)) return entry.path().string();
        if (any.empty()) any = entry.path().string();
    }
    return any;
}

}  // namespace regolith::render
#endif
