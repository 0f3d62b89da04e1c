// The manifest loaders on any text. The first byte picks the manifest (entity types, sprites,
// fonts, room order), the rest is its JSON; it is added to the fixture's own manifests, so that
// names can meet names that exist, and then checked. Only a ContentError may come out.
#include "engine/content/manifests.h"

#include <cstdint>
#include <string>

#include "engine/content/content_error.h"
#include "engine/content/json_file.h"
#include "fuzz_check.h"

using namespace regolith;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::filesystem::path fixture =
        std::filesystem::path(REGOLITH_FUZZ_FIXTURE);  // tests/engine/data/content
    static const content::Manifests base = content::loadManifests(fixture);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    content::Manifests m = base;
    try {
        const content::Json json = content::parseJson(text, "fuzz.json");
        switch (data[0] % 4) {
            case 0:
                content::addTypes(json, fixture / "types" / "fuzz.json", m);
                break;
            case 1:
                content::addSprites(json, fixture / "sprites" / "fuzz.json", m);
                break;
            case 2:
                content::addFonts(json, fixture / "fuzz.json", m);
                break;
            default:
                m.roomOrder.clear();
                content::addRoomOrder(json, fixture / "rooms" / "fuzz.json", m);
                break;
        }
        content::checkManifests(m);
    } catch (const content::ContentError& e) {
        fuzz::requirePrintable(e.what());
    }
    return 0;
}
