#include "meta/save/save_load_manager.h"

#include <algorithm>
#include <vector>

#include "host/host.h"
#include "host/java_methods.h"
#include "kavrel/log.h"
#include "meta/save/save_bytes.h"
#include "meta/save/save_files.h"
#include "runtime/files.h"
#include "runtime/singleton.h"
#include "services/analytics.h"
#include "services/billing/billing.h"
#include "services/run_once.h"

namespace game {
namespace {

constexpr int64_t kUnreadable = -1;

// Apart from the manager, so that destroying that loses nothing.
struct PendingLoad {
    SaveLoadManager::LoadCompletion _worldinit;
};

SaveLoadManager::LoadCompletion& pendingLoad() {
    return runtime::Singleton<PendingLoad>::get()._worldinit;
}

struct Copy {
    DataGame state;
    int64_t weight = kUnreadable;
};

Copy readCopy(const std::string& path) {
    DataGame state;
    if (readSaveBytes(readSaveFile(path), state) != kDataOk) return {};
    const uint32_t weight = calc_weight(state);
    return {std::move(state), weight};
}

/// Every file that a load reads, in the order in which they win a tie.
std::vector<std::string> copyPaths(const std::vector<std::string>& directories = storageDirectories()) {
    std::vector<std::string> paths{localSavePath()};
    for (const std::string& directory : directories) paths.push_back(backupPath(directory));
    for (size_t i = 0; i <= directories.size(); ++i) paths.push_back(retiredPath(paths[i]));
    return paths;
}

Copy storedState(const std::vector<std::string>& directories = storageDirectories()) {
    Copy heaviest;
    for (const std::string& path : copyPaths(directories)) {
        if (Copy copy = readCopy(path); copy.weight > heaviest.weight) heaviest = std::move(copy);
    }
    return heaviest;
}

struct WrittenCopies {
    bool any = false;
    /// Failed before the first copy that was written: each of these would win the next load on a tie.
    std::vector<std::string> failedAhead;
    /// Failed after it: each would win on a tie once the copies ahead of it are gone, as after a reinstall.
    std::vector<std::string> failedBehind;
};

WrittenCopies writeCopies(const std::vector<std::string>& directories, const std::string& bytes) {
    WrittenCopies written;
    const auto write = [&](const std::string& path, bool done) {
        if (!done) (written.any ? written.failedBehind : written.failedAhead).push_back(path);
        written.any |= done;
    };
    write(localSavePath(), writeSaveFile(localSavePath(), bytes));
    for (const std::string& directory : directories) {
        write(backupPath(directory), save_to_storage_android(directory, bytes));
    }
    return written;
}

// A file that was not replaced would win the next load with an older state of the same weight, so it has to make way.
bool makesWayFor(const DataGame& saved, const std::string& path) {
    const Copy left = readCopy(path);
    return left.weight < calc_weight(saved) || left.state == saved || retireSaveFile(path);
}

}  // namespace

SaveLoadManager& SaveLoadManager::getInstance() {
    return runtime::Singleton<SaveLoadManager>::get();
}

void SaveLoadManager::destroyInstance() {
    runtime::Singleton<SaveLoadManager>::destroy();
}

bool SaveLoadManager::save(const DataGame& game, bool) {
    const std::string bytes = toSaveBytes(game);
    if (bytes.empty()) {
        KAVREL_ERROR("Could not encode the save game");
        return false;
    }

    const std::vector<std::string> directories = storageDirectories();
    if (calc_weight(game) < storedState(directories).weight) {
        KAVREL_TRACE("Glintrove try to overwrite good state");
        return false;
    }

    const WrittenCopies written = writeCopies(directories, bytes);
    if (!written.any) return false;
    const auto makesWay = [&game](const std::string& path) { return makesWayFor(game, path); };
    // The next load gives this state even if one behind cannot make way; that one is logged.
    for (const std::string& path : written.failedBehind) makesWay(path);
    const bool stored = std::ranges::all_of(written.failedAhead, makesWay);
    if (stored) billing_consume_granted();
    return stored;
}

DataGame SaveLoadManager::load() {
    return storedState().state;
}

bool SaveLoadManager::saveFileExists() {
    return runtime::fileExists(localSavePath());
}

std::string SaveLoadManager::loadBackup(const std::string& directory) {
    return readSaveFile(backupPath(directory));
}

DataGame SaveLoadManager::init(const std::string& bytes) {
    DataGame state;
    if (!bytes.empty() && readSaveBytes(bytes, state) != kDataOk) {
        Analytics::logFlurryEvent("State file corrupted", "0", "1");
    }
    return state;
}

void SaveLoadManager::saveAsync(std::function<void()>) {
    Host::callJava(java::kSaveState);
}

void SaveLoadManager::loadAsync(LoadCompletion done) {
    pendingLoad() = std::move(done);
    Host::callJava(java::kLoadState);
}

void SaveLoadManager::receiveCloudState(const std::string& bytes) {
    DataGame cloud;
    const DataError cloudError = readSaveBytes(bytes, cloud);
    const uint32_t cloudWeight = cloudError == kDataOk ? calc_weight(cloud) : 0;
    const Copy local = storedState();
    KAVREL_TRACE("Glintrove weight_local:%u weight_cloud:%u", calc_weight(local.state), cloudWeight);

    if (local.weight == kUnreadable || (local.weight == 0 && cloudWeight > 0)) {
        KAVREL_TRACE("Glintrove load from cloud");
        // The game goes on from the cloud state or afresh, and its first save would write over whatever a repair could
        // still read; the cloud state may well be older.
        if (local.weight == kUnreadable && pendingLoad()) {
            for (const std::string& path : copyPaths()) setAsideUnreadable(path);
        }
        runOnce(pendingLoad(), cloud, cloudError);
    } else {
        KAVREL_TRACE("Glintrove load from local state");
        runOnce(pendingLoad(), local.state, kDataOk);
    }
}

void SaveLoadManager::saveToAmazon(const std::string& text) {
    Host::callJava(java::kSaveToAmazon, {text});
}

uint32_t get_local_saved_weight() {
    return calc_weight(storedState().state);
}

}  // namespace game
