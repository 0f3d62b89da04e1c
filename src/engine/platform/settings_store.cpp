#include "engine/platform/settings_store.h"

// Settings are plain ASCII numbers: no wide-character conversion is needed.
#define SI_NO_CONVERSION
// Debian ships the template bodies behind this switch; we compile the ASCII store ourselves.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace regolith::platform {

struct SettingsStore::Impl {
    CSimpleIniA ini{/*isUtf8=*/true};
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) impl_->ini.LoadFile(file_.string().c_str());
}

SettingsStore::~SettingsStore() = default;

double SettingsStore::readNumber(const std::string& section, const std::string& key, double fallback) const {
    const char* text = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (text == nullptr) return fallback;
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(value)) return fallback;
    while (*end == ' ' || *end == '\t' || *end == '"') ++end;
    return *end == '\0' ? value : fallback;
}

void SettingsStore::writeNumber(const std::string& section, const std::string& key, double value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), spellNumber(value).c_str());
    dirty_ = true;
}

bool SettingsStore::close() {
    if (!dirty_) return true;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    if (impl_->ini.SaveFile(temporary.string().c_str()) < 0) return false;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    dirty_ = false;
    return true;
}

std::string spellNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // Shortest text that parses back to the same double (by hand: the browser build's standard
    // library has no floating to_chars).
    char buffer[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace regolith::platform
