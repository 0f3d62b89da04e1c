#include "engine/runtime/instruments/readouts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string_view>

#include "engine/render/geometry.h"

namespace regolith::runtime {

namespace {

constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Where the plain decimal at the end of `text` starts ("-12", "0.50"), or npos. The label before
// it ends in a space, '=' or ':'; "x2" names a thing and "0,0,2" is a list, neither a readout.
std::size_t trailingNumber(std::string_view text) {
    std::size_t i = text.size();
    while (i > 0 && isDigit(text[i - 1])) --i;
    if (i == text.size()) return std::string::npos;
    if (i > 1 && text[i - 1] == '.' && isDigit(text[i - 2])) {
        --i;
        while (i > 0 && isDigit(text[i - 1])) --i;
    }
    if (i > 0 && text[i - 1] == '-') --i;
    if (i > 0 && text[i - 1] != ' ' && text[i - 1] != '=' && text[i - 1] != ':') return std::string::npos;
    return i;
}

// The number of a readout and where it ends: at the end of the text, or before a unit ("1.47
// smxsm"), a last word without digits.
struct NumberSpan {
    std::size_t start = std::string::npos, end = std::string::npos;
};

NumberSpan readoutNumber(const std::string& text) {
    if (const std::size_t start = trailingNumber(text); start != std::string::npos)
        return {start, text.size()};
    const std::size_t space = text.rfind(' ');
    if (space == std::string::npos || space + 1 == text.size()) return {};
    const std::string_view unit = std::string_view(text).substr(space + 1);
    if (std::any_of(unit.begin(), unit.end(), isDigit)) return {};
    const std::size_t start = trailingNumber(std::string_view(text).substr(0, space));
    if (start == std::string::npos) return {};
    return {start, space};
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string placeName(float x, float y) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%ld, %ld)", std::lround(x), std::lround(y));
    return buffer;
}

}  // namespace

std::vector<Readout> readoutsOf(const std::vector<render::DrawnText>& texts, float viewX, float viewY) {
    std::vector<Readout> readouts;
    std::map<std::string, int> seen;
    for (const render::DrawnText& t : texts) {
        // Off the screen (drawn at a place in the room that the view has left) it is no readout.
        const float sx = t.x - viewX, sy = t.y - viewY;
        if (sx < 0.0f || sy < 0.0f || sx >= static_cast<float>(render::kFieldWidth) ||
            sy >= static_cast<float>(render::kFieldHeight))
            continue;
        const auto [start, end] = readoutNumber(t.text);
        if (start == std::string::npos) continue;
        Readout r;
        const std::string label = trimmed(t.text.substr(0, start));
        r.name = label.empty() ? placeName(sx, sy) : label;
        if (const int n = ++seen[r.name]; n > 1) r.name += " (" + std::to_string(n) + ")";
        r.value = t.text.substr(start, end - start);
        r.number = std::strtod(r.value.c_str(), nullptr);
        r.color = t.color;
        readouts.push_back(std::move(r));
    }
    return readouts;
}

void ReadoutHistory::add(const std::vector<Readout>& readouts) {
    for (Series& s : series_) {
        s.values[next_] = kAbsent;
        s.now.clear();
    }
    for (const Readout& r : readouts) {
        auto it =
            std::find_if(series_.begin(), series_.end(), [&](const Series& s) { return s.name == r.name; });
        if (it == series_.end()) {
            series_.push_back({r.name, r.color, std::vector<double>(kFrames, kAbsent), {}});
            it = series_.end() - 1;
        }
        it->color = r.color;
        it->values[next_] = r.number;
        it->now = r.value;
    }
    next_ = (next_ + 1) % kFrames;
    frames_ = std::min(frames_ + 1, kFrames);
}

void ReadoutHistory::clear() {
    series_.clear();
    frames_ = 0;
    next_ = 0;
}

double ReadoutHistory::valueAt(const Series& series, std::size_t age) const {
    if (age >= frames_) return kAbsent;
    return series.values[(next_ + kFrames - 1 - age) % kFrames];
}

}  // namespace regolith::runtime
