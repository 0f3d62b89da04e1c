/*
 * Reads a text script of timed input events and writes single events back as script lines. Loading
 * checks the path, reads the file up to a size limit and hands the text to the parser, which goes
 * line by line and sorts the events by frame at the end. Parsing is all or nothing: the first bad
 * line empties the event list and leaves a message with its line number in error. The formatter
 * keeps to what the parser accepts, so keys that could not be read back give an empty line.
 */
#include "engine/platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/limits.h"
#include "engine/platform/printable_text.h"

namespace regolith::platform {

namespace {

std::vector<std::string> words(const std::string& line) {
    // Splits at any run of white space, so tabs work and the carriage return of a Windows line
    // ending disappears.
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// An input file is a list of events; anything larger is not one, and is refused before it fills memory.
constexpr std::size_t kInputFileLimit = 64 * 1024 * 1024;

bool parseInteger(const std::string& s, std::int64_t& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be used up, so "12x" fails, as does a number too large for 64 bits.
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Any number strtod reads, infinities and NaN too, so that a bound can refuse them with their value.
// strtod, not from_chars: the browser build's standard library has no floating from_chars. A sign
// of '+' and hexadecimal stay refused, as from_chars refuses them.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty() || s[0] == '+' || s.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    // strtod sets errno on failure but never clears it, so an old ERANGE would make a good number
    // fail.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // Trailing text such as "5px" stops end short of the last character. A literal "inf" passes
    // here, but "1e999" overflows and is refused.
    return end == s.c_str() + s.size() && errno != ERANGE;
}

// The shortest text that strtof reads back as the same float (by hand: the browser build's standard
// library has no floating to_chars).
std::string spellCoordinate(float value) {
    char buffer[32];
    // Whole pixels, as a person writes them ("100", not "1e+02").
    if (std::nearbyint(value) == value && std::fabs(value) < 1e9f && !std::signbit(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    // Tries one more digit each time until the text reads back exactly: 2.25 goes through "2" and
    // "2.2" to "2.25". Nine significant digits are enough for every finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

const char* actionName(ScriptEvent::Action action) {
    using A = ScriptEvent::Action;
    switch (action) {
        case A::Press:
            return "press";
        case A::Release:
            return "release";
        case A::Right:
            return "right";
        case A::Middle:
            return "middle";
        case A::Move:
            return "move";
        case A::Key:
            return "key";
    }
    return "";
}

std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

InputScript parseInputScript(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Captures by reference, so number is the line being read at the time of the failure. Events
    // from earlier good lines are dropped too.
    auto fail = [&](const std::string& what) {
        script.events.clear();
        script.error = printable(name, 400) + ":" + std::to_string(number) + ": " + what;
        return script;
    };
    // Words of the line go into messages escaped: the file may hold anything.
    auto quoted = [](const std::string& word) {
        std::string text(1, '\'');
        text += printable(word);
        text += '\'';
        return text;
    };
    while (std::getline(in, line)) {
        ++number;
        // Cuts the comment before splitting, so a '#' works anywhere in a line, even inside a
        // word. A line that holds only a comment is then empty and gets skipped.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;
        ScriptEvent event;
        if (!parseInteger(w[0], event.frame) || !within(static_cast<double>(event.frame), limits::kFrame))
            return fail("frame must be a whole number from 1 to " + numberText(limits::kFrame.hi) + ", got " +
                        quoted(w[0]));
        // w[0] needs no escaping here: it has already parsed as an integer.
        if (w.size() < 2) return fail("missing action after frame " + w[0]);
        const std::string action = lower(w[1]);
        if (action == "key") {
            if (w.size() < 3) return fail("'key' needs a key name");
            event.action = ScriptEvent::Action::Key;
            event.key = lower(w[2]);
            // Key names may have several words, joined by single spaces: "5 key Page   Up" gives
            // "page up".
            for (std::size_t i = 3; i < w.size(); ++i) event.key.append(" ").append(lower(w[i]));
            script.events.push_back(event);
            continue;
        }
        using A = ScriptEvent::Action;
        bool click = false;
        if (action == "press")
            event.action = A::Press;
        else if (action == "release")
            event.action = A::Release;
        else if (action == "click") {
            event.action = A::Press;
            click = true;
        } else if (action == "right")
            event.action = A::Right;
        else if (action == "middle")
            event.action = A::Middle;
        else if (action == "move")
            event.action = A::Move;
        else
            return fail("unknown action " + quoted(w[1]));
        // A position is both numbers or neither: three words, or more than four, fall through to
        // the usage error.
        if (w.size() == 4) {
            double xy[2];
            for (int i = 0; i < 2; ++i) {
                if (!parseNumber(w[2 + i], xy[i]))
                    return fail("X and Y must be numbers, got " + quoted(w[2 + i]));
                if (!within(xy[i], limits::kPosition)) return fail(outOfRange(xy[i], limits::kPosition));
            }
            event.x = static_cast<float>(xy[0]);
            event.y = static_cast<float>(xy[1]);
            event.hasPosition = true;
        } else if (w.size() != 2) {
            return fail("expected FRAME ACTION [X Y]");
        }
        if (event.action == A::Move && !event.hasPosition) return fail("'move' needs X Y");
        script.events.push_back(event);
        // "10 click 5 5" becomes a press at frame 10 and a release at frame 11, both at (5, 5).
        if (click) {
            ScriptEvent release = event;
            release.action = A::Release;
            release.frame = event.frame + 1;
            script.events.push_back(release);
        }
    }
    // Lines may come in any order, and a click's release can land after later lines' events. The
    // sort must be stable so that events of one frame keep the order they were added in: "10
    // click" followed by "11 press" releases first at frame 11, then presses.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript loadInputScript(const std::string& path) {
    InputScript script;
    std::error_code ec;
    // Tested before opening, because on some systems a folder opens like a file and only fails on
    // reading. If the test itself fails it returns false, and the open below reports the problem.
    if (std::filesystem::is_directory(path, ec)) {
        script.error = printable(path, 400) + ": is a folder, not an input file";
        return script;
    }
    // Pipes are welcome (--input <(generator)); reading stops at the limit, so /dev/zero cannot
    // fill memory.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        script.error = printable(path, 400) + ": cannot open the input file";
        return script;
    }
    std::string text;
    std::vector<char> buffer(64 * 1024);
    // The last block is usually short, which makes read() report failure although bytes arrived;
    // gcount() keeps that tail from being lost.
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
        text.append(buffer.data(), static_cast<std::size_t>(file.gcount()));
        // Tested after each block, so text never exceeds the limit by more than one 64 KiB buffer.
        if (text.size() > kInputFileLimit) {
            script.error = printable(path, 400) + ": larger than " + std::to_string(kInputFileLimit >> 20) +
                           " MiB, too large for an input file";
            return script;
        }
    }
    // The loop also ends on a read error, and only bad() tells that from a normal end of file.
    // Without this test a half-read script would be parsed as if complete.
    if (file.bad()) {
        script.error = printable(path, 400) + ": cannot read the input file";
        return script;
    }
    return parseInputScript(text, path);
}

std::string formatScriptEvent(const ScriptEvent& event) {
    std::string line = std::to_string(event.frame) + " " + actionName(event.action);
    if (event.action == ScriptEvent::Action::Key) {
        // The parser would cut the name at '#', and an empty name is an error there, so neither
        // can be written as a line.
        if (event.key.empty() || event.key.find('#') != std::string::npos) return {};
        return line + " " + event.key;
    }
    if (event.hasPosition)
        line.append(" ").append(spellCoordinate(event.x)).append(" ").append(spellCoordinate(event.y));
    return line;
}

}  // namespace regolith::platform
