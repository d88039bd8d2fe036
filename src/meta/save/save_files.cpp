/*
 * Builds the paths of the save game and its copies, and reads, writes, retires or sets aside the
 * files there. An empty path stands for having no place: the path builders pass it on, reading
 * gives no bytes and writing fails. The storage directories that the host reports gather in one
 * shared list, from which the backup paths are made.
 */
#include "meta/save/save_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <mutex>

#include "host/settings.h"
#include "kavrel/log.h"
#include "meta/save/save_bytes.h"
#include "runtime/files.h"
#include "runtime/singleton.h"
#include "services/device.h"

namespace game {
namespace {

constexpr char kSaveFileName[] = "data.mp";
constexpr char kSelfTestFileName[] = "test.mp";
constexpr char kRetiredSuffix[] = ".old";
constexpr char kUnreadableSuffix[] = ".unreadable";
constexpr uint16_t kFolderMode = 0777;

// The list is touched only while the mutex is held, since directories can be reported from any
// thread.
struct ReportedStorage {
    std::mutex mutex;
    std::vector<std::string> sdcard_paths;
};

// Returns a copy, so that callers can walk the list after the lock is released.
std::vector<std::string> reportedDirectories() {
    ReportedStorage& storage = runtime::Singleton<ReportedStorage>::get();
    std::lock_guard lock(storage.mutex);
    return storage.sdcard_paths;
}

std::string writablePath(const char* name) {
    const std::string directory = runtime::writableDirectory();
    // The name is appended as it is, so the directory has to end in a slash.
    return directory.empty() ? directory : directory + name;
}

}  // namespace

std::string get_save_state_name() {
    return kSaveFileName;
}

std::string localSavePath() {
    return writablePath(kSaveFileName);
}

std::string backupPath(const std::string& directory) {
    if (directory.empty()) return {};
    return runtime::resolvePath(directory) + "/Android/data/" + settings::kBackupPackageId + "/" + kSaveFileName;
}

std::string retiredPath(const std::string& path) {
    return path.empty() ? path : path + kRetiredSuffix;
}

std::string unreadablePath(const std::string& path) {
    return path.empty() ? path : path + kUnreadableSuffix;
}

void addStorageDirectories(const std::vector<std::string>& directories) {
    ReportedStorage& storage = runtime::Singleton<ReportedStorage>::get();
    std::lock_guard lock(storage.mutex);
    // Later reports go behind earlier ones. The order matters, as a load prefers the earlier of
    // two copies with equal weight.
    storage.sdcard_paths.insert(storage.sdcard_paths.end(), directories.begin(), directories.end());
}

std::vector<std::string> storageDirectories() {
    std::vector<std::string> directories = reportedDirectories();
    directories.push_back(os_external_dir());
    return directories;
}

std::string readSaveFile(const std::string& path) {
    return path.empty() ? std::string() : runtime::readFile(path).value_or("");
}

bool writeSaveFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    if (runtime::writeFile(path, bytes) != runtime::WriteResult::Written) {
        KAVREL_ERROR("Could not write the save game to %s", path.c_str());
        return false;
    }
    // Done only after a successful write, so that a failed one leaves the retired version for the
    // next load.
    runtime::removeFile(retiredPath(path));
    return true;
}

// A load still reads the retired path, but after all the regular copies, so a state moved there
// loses ties without being lost.
bool retireSaveFile(const std::string& path) {
    if (runtime::retireFile(path, retiredPath(path))) return true;
    KAVREL_ERROR("Could not retire the outdated save game %s", path.c_str());
    return false;
}

void setAsideUnreadable(const std::string& path) {
    struct stat status;
    // An empty file holds nothing to repair, and must not take the place of one that does.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0) return;
    // The path is worked out before the move because both outcomes name it in the log.
    const std::string aside = unreadablePath(path);
    if (runtime::moveFile(path, aside)) {
        KAVREL_WARNING("The save game %s cannot be read; it was moved to %s", path.c_str(), aside.c_str());
    } else {
        KAVREL_ERROR("Could not move the unreadable save game %s to %s", path.c_str(), aside.c_str());
    }
}

bool save_to_storage_android(const std::string& directory, const std::string& bytes) {
    const std::string path = backupPath(directory);
    // A folder that cannot be made shows in the write.
    mkpath(path.c_str(), kFolderMode);
    return writeSaveFile(path, bytes);
}

int mkpath(const char* path, uint16_t mode) {
    if (!path || !*path) return -1;
    const std::string whole = path;
    // The search starts at 1 to pass over a leading slash. For /a/b/data.mp it makes /a and then
    // /a/b; the part after the last slash is taken for a file name and not made.
    for (size_t slash = whole.find('/', 1); slash != std::string::npos; slash = whole.find('/', slash + 1)) {
        // A folder that exists already is fine. Any other error ends the walk, and the parents
        // made so far remain.
        if (::mkdir(whole.substr(0, slash).c_str(), mode) != 0 && errno != EEXIST) return -1;
    }
    return 0;
}

bool test_path(const std::string& path) {
    DataGame state;
    // A missing file reads as no bytes, which counts as a missing save and so gives false.
    return readSaveBytes(readSaveFile(path), state) == kDataOk;
}

// Uses a file of its own, so the real save is not touched. True means that the file was written
// and decodes without error; a state that cannot be encoded gives an empty file and so false.
bool save_load_test(const DataGame& state) {
    const std::string path = writablePath(kSelfTestFileName);
    return writeSaveFile(path, toSaveBytes(state)) && test_path(path);
}

}  // namespace game
