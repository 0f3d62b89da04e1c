/*
 * Asks fontconfig for the file that best matches a family and weight; a failed step gives an empty
 * string, which Font::open turns into an exception.
 */
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>

#include "engine/render/font_file.h"

namespace regolith::render {

std::string findFontFile(const std::string& family, bool bold) {
    const std::string query = family + (bold ? ":weight=bold" : ":weight=regular");
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern == nullptr) return {};
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return {};
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
    return file;
}

}  // namespace regolith::render
#endif
