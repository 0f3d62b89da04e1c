/*
 * Turns JSON text into checked values and reports faults as ContentError with the file and the
 * place. readJsonFile() loads the whole file and passes it to parseJson(). A JsonReader then walks
 * the parsed tree: each at() returns a reader for the child with its path extended, and the typed
 * reads at the end of the walk use that path when they fail.
 */
#include "engine/content/json_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"
#include "engine/platform/printable_text.h"

namespace regolith::content {

namespace {
int lineOfOffset(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}
}  // namespace

Json readJsonFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(path.string() + ": cannot open the file");
    std::ostringstream buffer;
    buffer << file.rdbuf();
    return parseJson(buffer.str(), path.string());
}

Json parseJson(const std::string& text, const std::string& label) {
    const std::string name = platform::printable(label, 400);
    try {
        // parse_error is caught before its base class because it alone carries the byte offset
        // that the line number needs.
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw ContentError(name + ":" + std::to_string(lineOfOffset(text, e.byte)) + ": not valid JSON (" +
                           platform::printable(e.what(), 300) + ")");
    } catch (const Json::exception& e) {
        // A number too large for a double, among others: the parser gives no place for these.
        throw ContentError(name + ": not valid JSON (" + platform::printable(e.what(), 300) + ")");
    }
}

JsonReader JsonReader::at(const std::string& key) const {
    if (!value_.is_object()) fail("expected an object");
    auto it = value_.find(key);
    if (it == value_.end()) fail("missing '" + key + "'");
    // Builds the path shown in messages: "rooms", then index 2, then "name" becomes rooms[2].name.
    return JsonReader(*it, file_, where_.empty() ? key : where_ + "." + key);
}

JsonReader JsonReader::at(std::size_t index) const {
    if (!value_.is_array()) fail("expected an array");
    if (index >= value_.size()) fail("index " + std::to_string(index) + " out of range");
    return JsonReader(value_[index], file_, where_ + "[" + std::to_string(index) + "]");
}

std::size_t JsonReader::size() const {
    if (!value_.is_array()) fail("expected an array");
    return value_.size();
}

double JsonReader::number() const {
    if (!value_.is_number()) fail("expected a number");
    double v = value_.get<double>();
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
}

int JsonReader::integer() const {
    double v = number();
    // 3.0 passes as 3 and 2.5 fails. The 2e9 limit lies below the largest 32-bit int, 2147483647,
    // so the cast cannot overflow.
    if (v != std::floor(v) || std::fabs(v) > 2e9) fail("expected a whole number");
    return static_cast<int>(v);
}

bool JsonReader::boolean() const {
    if (!value_.is_boolean()) fail("expected true or false");
    return value_.get<bool>();
}

std::string JsonReader::string() const {
    if (!value_.is_string()) fail("expected a string");
    return value_.get<std::string>();
}

double JsonReader::number(const platform::Bound& bound) const {
    const double v = number();
    if (!platform::within(v, bound)) fail(platform::outOfRange(v, bound));
    return v;
}

int JsonReader::integer(const platform::Bound& bound) const {
    // The range is checked before wholeness. The bound is also what keeps the cast within int, so
    // it must itself lie in that range.
    const double v = number(bound);
    if (v != std::floor(v)) fail("expected a whole number, got " + platform::numberText(v));
    return static_cast<int>(v);
}

double JsonReader::number(const std::string& key, double fallback, const platform::Bound& bound) const {
    // The fallback stands in only when has() finds no key; a value of the wrong type or out of
    // range still fails. The fallback itself is not checked against the bound.
    return has(key) ? at(key).number(bound) : fallback;
}
int JsonReader::integer(const std::string& key, int fallback, const platform::Bound& bound) const {
    return has(key) ? at(key).integer(bound) : fallback;
}
bool JsonReader::boolean(const std::string& key, bool fallback) const {
    return has(key) ? at(key).boolean() : fallback;
}
std::string JsonReader::string(const std::string& key, const std::string& fallback) const {
    return has(key) ? at(key).string() : fallback;
}

void JsonReader::fail(const std::string& what) const {
    // At the root the path is empty and its part is left out; deeper down a message reads like
    // "a.json: rooms[2].name: expected a string".
    throw ContentError(platform::printable(file_, 400) + ": " +
                       (where_.empty() ? "" : platform::printable(where_, 200) + ": ") +
                       platform::printable(what, 600));
}

}  // namespace regolith::content
