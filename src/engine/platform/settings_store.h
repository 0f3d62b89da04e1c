#pragma once
// The INI store behind saved progress. A store is opened on one file, read or written, and closed
// within one handler. Writes go to a temporary file that is renamed into place, so that a crash
// mid-write leaves the previous file whole.
#include <filesystem>
#include <memory>
#include <string>

namespace regolith::platform {

class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Missing file, section or key, or a value that is not a number, gives the default.
    double readNumber(const std::string& section, const std::string& key, double fallback) const;
    void writeNumber(const std::string& section, const std::string& key, double value);

    // Writes pending changes; returns false (and leaves the old file untouched) when it cannot.
    bool close();

  private:
    struct Impl;
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
    bool dirty_ = false;
};

// Spells a number so that it reads back as the same number: whole numbers without decimals.
std::string spellNumber(double value);

}  // namespace regolith::platform
