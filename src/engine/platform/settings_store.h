#pragma once
// The INI store behind saved progress. A store is opened on one file, read or written, and closed
// within one handler. A file that cannot be read is never merged into or overwritten: the store
// says why it could not read it, and a save sets it aside under a new name before writing.
#include <filesystem>
#include <memory>
#include <string>

namespace regolith::platform {

struct SaveOutcome {
    bool saved = true;
    std::string problem;           // why nothing was saved; the old file is then as it was
    std::filesystem::path keptAs;  // where an unreadable file in the way was set aside
};

class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Empty when the file was read or does not exist; otherwise why it could not be read.
    const std::string& readProblem() const { return readProblem_; }

    // Missing file, section or key, or a value that is not a number, gives the default.
    double readNumber(const std::string& section, const std::string& key, double fallback) const;
    // The value's text as stored, or nothing when the section or key is missing.
    const char* rawValue(const std::string& section, const std::string& key) const;
    void writeNumber(const std::string& section, const std::string& key, double value);

    // Writes pending changes: the whole file replaced at once, without a byte-order mark.
    SaveOutcome close();

  private:
    struct Impl;
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
    std::string readProblem_;
    bool dirty_ = false;
};

// Spells a number so that it reads back as the same number: whole numbers without decimals.
std::string spellNumber(double value);

// The number a stored value spells, or nothing: text around it, NaN and infinities are no number.
bool parseStoredNumber(const char* text, double& out);

}  // namespace regolith::platform
