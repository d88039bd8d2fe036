#include "desktop/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "kavrel/log.h"

namespace game {
namespace {

constexpr char kLockName[] = "voskarin.lock";
constexpr char kTrialName[] = "voskarin.trial";
// A block of the disk: a full disk refuses it.
constexpr size_t kTrialBytes = 4096;

std::string messageOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string lastError() {
    return messageOf(errno);
}

std::string cannotWrite(const std::string& folder, const std::string& reason) {
    return "cannot keep the game's files in " + folder + ": " + reason;
}

/// Empty if the folder is there afterwards, otherwise the reason.
std::string makeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::error_code ignored; std::filesystem::is_directory(folder, ignored)) return {};
    return !error || error == std::errc::file_exists ? "it is not a folder" : error.message();
}

bool fill(int file, size_t bytes) {
    const std::string zeros(bytes, '\0');
    for (size_t done = 0; done < bytes;) {
        const ssize_t written = ::write(file, zeros.data() + done, bytes - done);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

/// Empty if a file can be made there, filled, synced and removed, as each save does with its draft.
std::string tryWriting(const std::string& folder) {
    const std::string path = folder + kTrialName;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return lastError();
    std::string reason = fill(file, kTrialBytes) && ::fsync(file) == 0 ? "" : lastError();
    if (::close(file) != 0 && reason.empty()) reason = lastError();
    ::unlink(path.c_str());
    return reason;
}

std::string checkFolder(const std::string& folder) {
    std::string reason = makeFolder(folder);
    if (reason.empty()) reason = tryWriting(folder);
    return reason.empty() ? reason : cannotWrite(folder, reason);
}

}  // namespace

FolderClaim::FolderClaim(const Folders& folders) {
    // The configuration folder is only read.
    _refusal = claimDataFolder(folders.data);
    if (_refusal.empty() && folders.state != folders.data) _refusal = checkFolder(folders.state);
}

FolderClaim::~FolderClaim() {
    if (_lock >= 0) ::close(_lock);
}

std::string FolderClaim::claimDataFolder(const std::string& folder) {
    if (const std::string reason = makeFolder(folder); !reason.empty()) return cannotWrite(folder, reason);
    if (const std::string reason = openLock(folder); !reason.empty()) return cannotWrite(folder, reason);
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return "the game is already running on the data folder " + folder;
        KAVREL_WARNING("The data folder %s cannot be locked (%s): keep to one game on it", folder.c_str(),
                       lastError().c_str());
    }
    return checkFolder(folder);
}

std::string FolderClaim::openLock(const std::string& folder) {
    const std::string lock = folder + kLockName;
    // Closed on exec, so that a program that the game starts cannot hold the folder after the game has ended.
    _lock = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lock >= 0) return {};
    const int error = errno;
    // Without a lock file there, the folder is what cannot be written.
    if (struct stat status; ::lstat(lock.c_str(), &status) != 0) return messageOf(error);
    // Only some network file systems need it writable to lock it, so one left read-only by an earlier run serves; on a
    // read-only disk the trial names the folder.
    if (error == EACCES || error == EROFS) _lock = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    return _lock >= 0 ? "" : std::string(kLockName) + ": " + messageOf(error);
}

}  // namespace game
