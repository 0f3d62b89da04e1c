#pragma once
// The file operations behind the saved progress, made so that progress is never lost: a file in
// the settings file's place that is not a small regular text file is never opened, and a new file
// replaces the old one only once it is written whole and on the disk.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace regolith::platform {

// A settings file holds a few lines; anything larger is not ours.
inline constexpr std::size_t kSettingsFileLimit = 64 * 1024;

struct SmallFile {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    std::string text;    // when Read
    std::string reason;  // when Unreadable: why, for the player ("is a folder", a system error)
};

// Reads a regular text file of at most `limit` bytes. Folders, pipes and devices in its place are
// Unreadable without being opened, so that none of them can hang or flood the reader.
SmallFile readSmallFile(const std::filesystem::path& file, std::size_t limit = kSettingsFileLimit);

// Writes `text` to a new temporary file in `file`'s folder, checks every write, syncs it to the
// disk, closes it and renames it over `file`. Returns an empty string on success; otherwise why
// it failed, with `file` left as it was and the temporary file removed.
std::string replaceFile(const std::filesystem::path& file, std::string_view text);

struct SetAside {
    std::filesystem::path keptAs;  // empty when it failed
    std::string error;
};
// Renames whatever stands at `file` (file, folder, pipe, device) to the first free name of
// FILE.unreadable, FILE.unreadable-2, ..., so that a new file can take its place.
SetAside setAside(const std::filesystem::path& file);

}  // namespace regolith::platform
