#include "engine/platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace regolith::platform {

namespace {

std::string systemError(int error) {
    return std::strerror(error);
}

// Why a thing that is not a regular file cannot be the settings file.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

SmallFile unreadable(std::string reason) {
    SmallFile result;
    result.status = SmallFile::Status::Unreadable;
    result.reason = std::move(reason);
    return result;
}

// Closes a descriptor once, on every path out of a function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and says whether the close succeeded: a failed close can mean lost data.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string tooLarge(std::size_t limit) {
    return "is larger than " + std::to_string(limit / 1024) + " KiB, too large for a settings file";
}

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& file, std::size_t limit) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        if (errno == ENOTDIR) return unreadable("lies in a folder that is a file");
        return unreadable(systemError(errno));
    }
    if (!S_ISREG(info.st_mode)) return unreadable(notAFile(info.st_mode));
    if (static_cast<std::size_t>(info.st_size) > limit) return unreadable(tooLarge(limit));

    // O_NONBLOCK keeps a pipe swapped in after the check from blocking the open; fstat then
    // checks the very file that was opened.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return unreadable(systemError(errno));
    if (::fstat(fd.get(), &info) != 0) return unreadable(systemError(errno));
    if (!S_ISREG(info.st_mode)) return unreadable(notAFile(info.st_mode));

    std::string text;
    std::vector<char> buffer(16 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable(systemError(errno));
        if (n == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(n));
        if (text.size() > limit) return unreadable(tooLarge(limit));
    }
    SmallFile result;
    result.status = SmallFile::Status::Read;
    result.text = std::move(text);
    return result;
}

std::string replaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string temporary = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    Descriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0) {
        const int error = errno;
        return "cannot create a file in " + folder.string() + ": " + systemError(error);
    }

    // Takes errno before anything else can change it.
    auto fail = [&](const char* what, const std::string& name) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(what) + name + ": " + systemError(error);
    };
    // mkstemp makes the file private; a settings file is as readable as any other file of the user.
    if (::fchmod(fd.get(), 0644) != 0) return fail("cannot write ", temporary);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd.get(), text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot write ", temporary);
        written += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the name points at it, or a crash could leave an empty file.
    if (::fsync(fd.get()) != 0) return fail("cannot write ", temporary);
    if (!fd.close()) return fail("cannot write ", temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) return fail("cannot replace ", file.string());

    // Makes the rename itself durable. Some file systems cannot sync a folder; the file is in
    // place either way, so this is best effort.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return {};
}

SetAside setAside(const std::filesystem::path& file) {
    for (int n = 1; n <= 100; ++n) {
        std::filesystem::path candidate = file;
        candidate += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        if (errno != ENOENT || ::rename(file.c_str(), candidate.c_str()) != 0) {
            const int error = errno;
            return {{}, "cannot set " + file.string() + " aside: " + systemError(error)};
        }
        return {candidate, {}};
    }
    return {{}, "cannot set " + file.string() + " aside: too many unreadable files beside it"};
}

}  // namespace regolith::platform
