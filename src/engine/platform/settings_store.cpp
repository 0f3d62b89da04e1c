/*
 * Holds one INI file in memory between opening and saving. The constructor loads it or records a
 * readProblem_; readNumber and writeNumber then work on the copy in memory alone, and close()
 * writes it back if a number was written. The destructor does not save, so changes not passed
 * through close() are lost. Numbers go out through spellNumber and come back through
 * parseStoredNumber.
 */
#include "engine/platform/settings_store.h"

// Settings are plain ASCII numbers: no wide-character conversion is needed.
#define SI_NO_CONVERSION
// Debian ships the template bodies behind this switch; we compile the ASCII store ourselves.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/platform/limits.h"
#include "engine/platform/settings_file.h"

namespace regolith::platform {

struct SettingsStore::Impl {
    CSimpleIniA ini{/*isUtf8=*/true};
};

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), impl_(std::make_unique<Impl>()) {
    const SmallFile read = readSmallFile(file_);
    if (read.status == SmallFile::Status::Unreadable) {
        readProblem_ = read.reason;
    } else if (read.status == SmallFile::Status::Read) {
        // Tested first, so that data holding a NUL byte is turned down before the INI parser sees
        // it.
        if (read.text.find('\0') != std::string::npos)
            readProblem_ = "is not a text file";
        else if (impl_->ini.LoadData(read.text) < 0)
            readProblem_ = "is not an INI file";
    }
    // Nothing of a file we could not read may leak into what we write in its place.
    if (!readProblem_.empty()) impl_->ini.Reset();
}

SettingsStore::~SettingsStore() = default;

const char* SettingsStore::rawValue(const std::string& section, const std::string& key) const {
    return impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
}

double SettingsStore::readNumber(const std::string& section, const std::string& key, double fallback) const {
    double value = fallback;
    return parseStoredNumber(rawValue(section, key), value) ? value : fallback;
}

void SettingsStore::writeNumber(const std::string& section, const std::string& key, double value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), spellNumber(value).c_str());
    dirty_ = true;
}

SaveOutcome SettingsStore::close() {
    SaveOutcome outcome;
    if (!dirty_) return outcome;
    auto fail = [&](std::string problem) {
        outcome.saved = false;
        outcome.problem = std::move(problem);
        return outcome;
    };
    std::string text;
    // No byte-order mark: common INI readers take it as part of the first section's name.
    if (impl_->ini.Save(text, /*addSignature=*/false) < 0) return fail("cannot spell out the settings");
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as something in the
    // way. If an earlier save set the file aside and then failed, a retry finds the name free and
    // skips this step.
    if (!readProblem_.empty() &&
        std::filesystem::symlink_status(file_, ec).type() != std::filesystem::file_type::not_found) {
        const SetAside aside = setAside(file_);
        if (!aside.error.empty()) return fail(aside.error);
        outcome.keptAs = aside.keptAs;
    }
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), ec);
        if (ec) return fail("cannot make the folder " + file_.parent_path().string() + ": " + ec.message());
    }
    if (std::string problem = replaceFile(file_, text); !problem.empty()) return fail(std::move(problem));
    // Both are cleared only once the replacement has succeeded, so after a failure close() can be
    // called again with the changes still pending.
    dirty_ = false;
    readProblem_.clear();
    return outcome;
}

std::string spellNumber(double value) {
    return numberText(value);
}

bool parseStoredNumber(const char* text, double& out) {
    if (text == nullptr) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so a stale ERANGE would reject a
    // good number.
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || errno == ERANGE || !std::isfinite(value)) return false;
    while (*end == ' ' || *end == '\t' || *end == '"') ++end;
    // Other leftovers refuse the value: 12abc stops at the a, while 12 followed by a blank passes.
    if (*end != '\0') return false;
    out = value;
    return true;
}

}  // namespace regolith::platform
