/*
 * Reads, writes, moves and removes whole files through POSIX calls, with the two base folders and
 * the test fault held in shared settings behind a mutex. Paths are resolved against the asset root
 * before use. Replacing a file goes through a draft beside it, under a lock on the folder, and the
 * folder is synced after the rename. The steps of writing, moving and retiring first ask a guard
 * that can deny them.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

#include "runtime/singleton.h"

namespace runtime {
namespace {

struct FileSettings {
    std::mutex mutex;
    // programDirectory() must not read these settings, because it runs while they are being
    // constructed.
    std::string assetRoot = programDirectory() + "data/";
    std::string writableDirectory;
    std::function<bool(WriteStep, const std::string&)> writeFault;
};

// The copy is made under the lock, so callers use the value, or call the fault function, without
// holding the mutex.
template <class T>
T setting(T FileSettings::*member) {
    FileSettings& settings = Singleton<FileSettings>::get();
    std::lock_guard lock(settings.mutex);
    return settings.*member;
}

template <class T>
void change(T FileSettings::*member, T value) {
    FileSettings& settings = Singleton<FileSettings>::get();
    std::lock_guard lock(settings.mutex);
    settings.*member = std::move(value);
}

class Descriptor {
public:
    // The mode matters only when O_CREAT makes the file, and the process's umask narrows it.
    Descriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close();
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }
    // The number is given up before closing, so the destructor cannot close it again after another
    // thread has been given the same number.
    bool close() { return ::close(std::exchange(_number, -1)) == 0; }

private:
    int _number;
};

std::string asFolder(std::string path) {
    // Otherwise the added slash would turn an unset folder into the root.
    if (path.empty()) return path;
    std::error_code ignored;
    // Made absolute now, so a later change of the working directory does not move the folder.
    path = std::filesystem::absolute(path, ignored);
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes; the loop goes on with the remainder and
        // retries when a signal interrupts.
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Asks whether a step may be taken on the file, which only a test ever denies.
auto stepGuard(const std::string& path) {
    // The fault is copied once, so all steps asked of one guard meet the same function even if it
    // is changed meanwhile.
    return [path, fault = setting(&FileSettings::writeFault)](WriteStep step) { return !fault || !fault(step, path); };
}

/// A rename would also replace a device or a write-protected file, which opening it for writing would not.
bool mayReplace(const std::string& path) {
    struct stat status;
    // A target that cannot be looked up counts as replaceable, which lets a new file be created.
    return ::stat(path.c_str(), &status) != 0 || (S_ISREG(status.st_mode) && ::access(path.c_str(), W_OK) == 0);
}

/// The folder of a file that is being replaced. Writers of one file share its draft, so they take turns, whether they
/// are threads or processes. Not every file system can lock or sync a folder, and the file is written either way.
class LockedFolder {
public:
    explicit LockedFolder(const std::string& file)
        : _folder(file.substr(0, file.rfind('/') + 1), O_RDONLY | O_DIRECTORY) {
        // Only an interrupted wait is repeated; after any other error the work goes on without the
        // lock.
        while (_folder.isOpen() && ::flock(_folder.number(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    /// A child process may have inherited the descriptor, so closing it would not be enough.
    ~LockedFolder() {
        if (_folder.isOpen()) ::flock(_folder.number(), LOCK_UN);
    }

    /// Makes a rename last through a power cut.
    void sync() const {
        if (_folder.isOpen()) ::fsync(_folder.number());
    }

private:
    Descriptor _folder;
};

}  // namespace

std::string assetRoot() {
    return setting(&FileSettings::assetRoot);
}

void setAssetRoot(std::string folder) {
    change(&FileSettings::assetRoot, asFolder(std::move(folder)));
}

std::string writableDirectory() {
    return setting(&FileSettings::writableDirectory);
}

void setWritableDirectory(std::string folder) {
    change(&FileSettings::writableDirectory, asFolder(std::move(folder)));
}

std::string programDirectory() {
    std::error_code ignored;
    // If the link cannot be read the result is empty, and the default asset root is then the
    // relative "data/".
    return asFolder(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
}

std::string resolvePath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetRoot().append(path);
}

bool fileExists(std::string_view path) {
    struct stat status;
    return ::stat(resolvePath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> readFile(std::string_view path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang before the check for
    // a regular file.
    const Descriptor file(resolvePath(path), O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t got = ::read(file.number(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        // Reaching the end early means the file shrank after its size was taken, so the partial
        // content is dropped. An empty file skips the loop and gives an empty string.
        if (got <= 0) return std::nullopt;
        filled += static_cast<size_t>(got);
    }
    return bytes;
}

bool removeFile(std::string_view path) {
    return ::unlink(resolvePath(path).c_str()) == 0;
}

bool makeDirectories(std::string_view path) {
    const std::filesystem::path folder = resolvePath(path);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // create_directories also returns false for a folder that already existed, so the outcome is
    // checked instead.
    return std::filesystem::is_directory(folder, ignored);
}

WriteResult writeFile(std::string_view path, std::string_view bytes) {
    const std::string target = resolvePath(path);
    // Being in the same folder keeps the draft on the target's file system, which rename needs.
    const std::string draft = target + ".tmp";
    const auto allowed = stepGuard(target);

    if (!allowed(WriteStep::Create) || !mayReplace(target)) return WriteResult::CannotCreate;
    // Must come before the draft is opened, since O_TRUNC would wipe the draft of another writer
    // still at work.
    const LockedFolder folder(target);
    Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return WriteResult::CannotCreate;

    // The order matters: the data is synced before the rename, or a power cut could leave the new
    // name on incomplete content. The first failure skips the remaining steps, and a close that
    // reports an error counts as one.
    const bool complete = allowed(WriteStep::Write) && writeAll(file, bytes) &&       //
                          allowed(WriteStep::Sync) && ::fsync(file.number()) == 0 &&  //
                          allowed(WriteStep::Close) && file.close() &&                //
                          allowed(WriteStep::Rename) && std::rename(draft.c_str(), target.c_str()) == 0;
    // The lock is still held here, so the draft being removed is not one that another lock holder
    // is writing.
    if (!complete) {
        ::unlink(draft.c_str());
        return WriteResult::Failed;
    }
    folder.sync();
    return WriteResult::Written;
}

bool moveFile(std::string_view path, std::string_view to) {
    const std::string target = resolvePath(path);
    const LockedFolder folder(target);
    const bool moved =
        stepGuard(target)(WriteStep::Rename) && std::rename(target.c_str(), resolvePath(to).c_str()) == 0;
    if (moved) folder.sync();
    return moved;
}

bool retireFile(std::string_view path, std::string_view aside) {
    if (moveFile(path, aside)) return true;
    const std::string target = resolvePath(path);
    // moveFile has released its lock by now. Taking this one before calling it would block
    // forever, as flock treats two separately opened descriptors as rivals even within one
    // process.
    const LockedFolder folder(target);
    const bool removed = stepGuard(target)(WriteStep::Remove) && removeFile(target);
    if (removed) folder.sync();
    return removed;
}

void setWriteFault(std::function<bool(WriteStep, const std::string&)> fails) {
    change(&FileSettings::writeFault, std::move(fails));
}

}  // namespace runtime
