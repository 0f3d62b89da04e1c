/*
 * Turns the command line into an Options value, or into an error text for the caller to print.
 * Arguments are read once from left to right, an option's value being taken from the argument
 * after it, and the first mistake ends the reading. Rules about two options together wait until
 * the end, so the order in which they were given does not matter. An empty error means success.
 */
#include "engine/app/options.h"

#include <charconv>

#include "engine/platform/limits.h"
#include "engine/platform/printable_text.h"

namespace regolith::app {

namespace {
// The whole string must be the number: "12" passes, while "12x", " 12", "+12" and an empty string
// fail. A number too large for T fails too, and a minus sign is accepted only when T is signed.
template <class T>
bool parseWhole(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}
}  // namespace

// Nothing ties this text to the branches of parseOptions, so a new option has to be added in both
// places.
const char* usage() {
    return "usage: regolith [options]\n"
           "  --room NAME          start in that room instead of the title room\n"
           "  --room-index N       start in the room at position N of the room order\n"
           "  --headless           no visible window; frames run as fast as they can\n"
           "  --frames N           stop after N frames and exit 0 without saving\n"
           "  --input FILE         scripted input: FRAME ACTION [X Y] per line\n"
           "  --dump FILE          at exit, a JSON snapshot ('-' for standard output)\n"
           "  --screenshot FILE    at exit, the last frame as PNG\n"
           "  --profile            add per-phase frame timings to the dump\n"
           "  --dump-particles     the dump also lists every live particle\n"
           "  --no-pixels          run draw handlers and record texts, rasterise nothing\n"
           "  --settings-dir DIR   where the settings file lives\n"
           "  --content-dir DIR    where content is read from\n"
           "  --seed N             seed for random choices the game does not seed itself\n"
           "  --readouts FILE.csv  one row per frame of every readout series, with a header row\n"
           "  --record FILE        every pointer and key event with its frame, as --input reads\n"
           "keys in every room: P pause and resume, N one frame forward, H half speed,\n"
           "  Q quarter speed, G the readout graph; F11 toggles fullscreen in a window.\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    // Returns a copy of the result with the error set; the options read before the mistake are
    // still in it.
    auto fail = [&](std::string what) {
        parsed.error = std::move(what);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on past the value, so the loop does not read it again as an option. The value is
        // taken as it stands, even when it starts with a dash, which is what lets "--dump -"
        // through. At the end of the arguments it returns false and leaves i alone.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help does not end the reading: a mistake later on the line still sets the error, which
        // startSession looks at before help.
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--profile")
            o.profile = true;
        else if (a == "--dump-particles")
            o.dumpParticles = true;
        else if (a == "--no-pixels")
            o.noPixels = true;
        else if (a == "--room") {
            if (!value(v)) return fail("--room needs a room name");
            o.roomName = v;
        } else if (a == "--room-index") {
            int n = 0;
            // The order matters: value() fills v before parseWhole reads it, and n is compared
            // only once it has parsed.
            if (!value(v) || !parseWhole(v, n) || n < 0)
                return fail("--room-index needs a whole number >= 0");
            o.roomIndex = n;
        } else if (a == "--frames") {
            long n = 0;
            // The upper bound and the number in the message come from the same limit, so they
            // cannot drift apart.
            if (!value(v) || !parseWhole(v, n) || n < 0 || n > static_cast<long>(platform::limits::kFrame.hi))
                return fail("--frames needs a whole number from 0 to " +
                            platform::numberText(platform::limits::kFrame.hi));
            o.frames = n;
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            // The type is unsigned, so "-1" already fails to parse and needs no test of its own.
            if (!value(v) || !parseWhole(v, n)) return fail("--seed needs a whole number >= 0");
            o.seed = n;
        } else if (a == "--input") {
            if (!value(v)) return fail("--input needs a file");
            o.inputFile = v;
        } else if (a == "--readouts") {
            if (!value(v)) return fail("--readouts needs a file");
            o.readoutsFile = v;
        } else if (a == "--record") {
            if (!value(v)) return fail("--record needs a file");
            o.recordFile = v;
        } else if (a == "--dump") {
            if (!value(v)) return fail("--dump needs a file or -");
            o.dumpFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs a file");
            o.screenshotFile = v;
        } else if (a == "--settings-dir") {
            if (!value(v)) return fail("--settings-dir needs a directory");
            o.settingsDir = v;
        } else if (a == "--content-dir") {
            if (!value(v)) return fail("--content-dir needs a directory");
            o.contentDir = v;
        } else {
            return fail("unknown option '" + platform::printable(a) + "'");
        }
    }
    // An option given twice is no error, the later value wins: "--frames 5 --frames 9" leaves 9.
    // Only these two pairs are refused.
    if (o.roomName && o.roomIndex) return fail("give --room or --room-index, not both");
    if (o.screenshotFile && o.noPixels) return fail("--screenshot needs pixels; drop --no-pixels");
    return parsed;
}

}  // namespace regolith::app
