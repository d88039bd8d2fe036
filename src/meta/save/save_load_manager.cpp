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

// The local file and then the copy under each directory, which is the order in which they win a tie.
std::vector<Copy> readCopies(const std::vector<std::string>& directories) {
    std::vector<Copy> copies;
    copies.push_back(readCopy(localSavePath()));
    for (const std::string& directory : directories) copies.push_back(readCopy(backupPath(directory)));
    return copies;
}

size_t heaviest(const std::vector<Copy>& copies) {
    const auto lighter = [](const Copy& a, const Copy& b) { return a.weight < b.weight; };
    return static_cast<size_t>(std::max_element(copies.begin(), copies.end(), lighter) - copies.begin());
}

Copy storedState() {
    std::vector<Copy> copies = readCopies(storageDirectories());
    return std::move(copies[heaviest(copies)]);
}

// Tells for each file, in the order of readCopies, whether it was replaced.
std::vector<bool> writeCopies(const std::vector<std::string>& directories, const std::string& bytes) {
    std::vector<bool> written{writeSaveFile(localSavePath(), bytes)};
    for (const std::string& directory : directories) written.push_back(save_to_storage_android(directory, bytes));
    return written;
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
    if (bytes.empty()) return false;

    const uint32_t weight = calc_weight(game);
    const std::vector<std::string> directories = storageDirectories();
    std::vector<Copy> copies = readCopies(directories);
    if (weight < copies[heaviest(copies)].weight) {
        KAVREL_TRACE("Glintrove try to overwrite good state");
        return false;
    }

    // A file that could not be replaced may still win the next load, with an older state of the same weight.
    const std::vector<bool> written = writeCopies(directories, bytes);
    for (size_t i = 0; i < copies.size(); ++i) {
        if (written[i]) copies[i].weight = weight;
    }
    const bool stored = written[heaviest(copies)];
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
