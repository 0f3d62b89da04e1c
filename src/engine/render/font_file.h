#pragma once
// Where a font family's file is: fontconfig's best match on the desktop, the fonts bundled with
// the page in a browser, which has no fontconfig.
#include <string>

namespace regolith::render {

// The file for the family and weight, or empty when there is none at all. An unknown family gets
// the nearest file there is, as a desktop program's font lookup gives.
std::string findFontFile(const std::string& family, bool bold);

}  // namespace regolith::render
