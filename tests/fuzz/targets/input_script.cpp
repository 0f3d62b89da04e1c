// The input-script parser on any text: it refuses or gives events within the stated bounds, and
// its messages show the text escaped.
#include "engine/platform/input_script.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/limits.h"
#include "fuzz_check.h"

using namespace regolith;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The length is passed explicitly because the input has no terminator and may hold zero bytes,
    // which must reach the parser.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const platform::InputScript script = platform::parseInputScript(text, "fuzz.txt");
    fuzz::requirePrintable(script.error);
    // A script is either refused or usable: with an error set, no events parsed before the fault
    // may remain.
    if (!script.error.empty()) {
        fuzz::require(script.events.empty(), "events kept beside an error");
        return 0;
    }
    // Starting at 0 lets the first event pass the order check. Equal frames are allowed, so
    // several events may share one.
    std::int64_t previous = 0;
    for (const platform::ScriptEvent& e : script.events) {
        fuzz::require(e.frame >= previous, "events out of frame order");
        fuzz::require(e.frame >= 1 && e.frame <= platform::limits::kFrame.hi + 1, "a frame out of bounds");
        fuzz::require(platform::within(e.x, platform::limits::kPosition) &&
                          platform::within(e.y, platform::limits::kPosition),
                      "a position out of bounds");
        previous = e.frame;
    }
    return 0;
}
