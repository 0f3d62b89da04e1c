#pragma once
// Reading JSON content with errors that say where: the file and line for syntax errors, the file
// and the JSON path for values of the wrong kind.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/limits.h"

namespace regolith::content {

using Json = nlohmann::json;

Json readJsonFile(const std::filesystem::path& path);
// The same for text already read; `label` names it in messages.
Json parseJson(const std::string& text, const std::string& label);

// Typed access that throws ContentError naming `file` and `where` (a JSON path such as
// "layers[0].objects[3].x").
class JsonReader {
  public:
    JsonReader(const Json& value, std::string file, std::string where = "")
        : value_(value), file_(std::move(file)), where_(std::move(where)) {}

    const Json& json() const { return value_; }
    const std::string& file() const { return file_; }
    const std::string& where() const { return where_; }
    bool has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

    JsonReader at(const std::string& key) const;
    JsonReader at(std::size_t index) const;
    std::size_t size() const;

    double number() const;
    int integer() const;
    bool boolean() const;
    std::string string() const;

    // Finite and within the bound, or refused naming the file, the place and the value.
    double number(const platform::Bound& bound) const;
    int integer(const platform::Bound& bound) const;

    double number(const std::string& key, double fallback, const platform::Bound& bound) const;
    int integer(const std::string& key, int fallback, const platform::Bound& bound) const;
    bool boolean(const std::string& key, bool fallback) const;
    std::string string(const std::string& key, const std::string& fallback) const;

    // Text from the file in `what` is shown escaped.
    [[noreturn]] void fail(const std::string& what) const;

  private:
    const Json& value_;
    std::string file_;
    std::string where_;
};

}  // namespace regolith::content
