// The sprite image check on any bytes: a size within the bounds, or a ContentError.
#include "engine/content/image_header.h"

#include <cstdint>
#include <string_view>

#include "engine/content/content_error.h"
#include "fuzz_check.h"

using namespace regolith;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const content::ImageSize s =
            content::parseImageSize(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
        (void)s;
    } catch (const content::ContentError& e) {
        fuzz::requirePrintable(e.what());
    }
    return 0;
}
