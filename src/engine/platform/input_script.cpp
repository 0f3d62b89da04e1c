#include "engine/platform/input_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace regolith::platform {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool parseInteger(const std::string& s, std::int64_t& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool parseCoordinate(const std::string& s, float& out) {
    // strtof, not from_chars: the browser build's standard library has no floating from_chars.
    // A sign of '+' and hexadecimal stay refused, as from_chars refuses them.
    if (s.empty() || s[0] == '+' || s.find_first_of("xX") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtof(s.c_str(), &end);
    return end == s.c_str() + s.size() && errno != ERANGE && std::isfinite(out);
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

InputScript parseInputScript(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& what) {
        script.events.clear();
        script.error = name + ":" + std::to_string(number) + ": " + what;
        return script;
    };
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;
        ScriptEvent event;
        if (!parseInteger(w[0], event.frame) || event.frame < 1)
            return fail("frame must be a whole number >= 1, got '" + w[0] + "'");
        if (w.size() < 2) return fail("missing action after frame " + w[0]);
        const std::string action = lower(w[1]);
        if (action == "key") {
            if (w.size() != 3) return fail("'key' takes exactly one key name");
            event.action = ScriptEvent::Action::Key;
            event.key = lower(w[2]);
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
            return fail("unknown action '" + w[1] + "'");
        if (w.size() == 4) {
            if (!parseCoordinate(w[2], event.x) || !parseCoordinate(w[3], event.y))
                return fail("X and Y must be numbers");
            event.hasPosition = true;
        } else if (w.size() != 2) {
            return fail("expected FRAME ACTION [X Y]");
        }
        if (event.action == A::Move && !event.hasPosition) return fail("'move' needs X Y");
        script.events.push_back(event);
        if (click) {
            ScriptEvent release = event;
            release.action = A::Release;
            release.frame = event.frame + 1;
            script.events.push_back(release);
        }
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript loadInputScript(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        InputScript script;
        script.error = path + ": cannot open the input file";
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parseInputScript(text.str(), path);
}

}  // namespace regolith::platform
