// Keeps the save game on the device and exchanges it with the cloud copy that the Java side holds. Of the stored copies
// the heaviest readable one counts, and a lighter state never replaces it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "records/save/data_game.h"

namespace game {

class SaveLoadManager {
public:
    using LoadCompletion = std::function<void(const DataGame&, DataError)>;

    static SaveLoadManager& getInstance();
    static void destroyInstance();

    /// Writes the local file and every copy, unless the stored state is heavier. True if the next load will give this
    /// state; the store is then told to consume the purchases granted so far. Once a copy is written, every file that
    /// could not be replaced and holds another state as heavy is retired, since it could win a tie. The flag has no
    /// effect.
    bool save(const DataGame& game, bool flag = false);
    /// The heaviest readable copy, the local file winning a tie; an empty state when there is none.
    DataGame load();
    bool saveFileExists();
    /// The bytes of the copy under a storage directory; empty when there is none.
    std::string loadBackup(const std::string& directory);
    /// As much as can be read from save bytes. Damage is reported to analytics.
    DataGame init(const std::string& bytes);

    /// Asks the Java side to save to the cloud, which it never confirms: `done` is not run.
    void saveAsync(std::function<void()> done);
    /// Asks the Java side for the cloud state. `done` runs once, when that has come, with the state to start from.
    void loadAsync(LoadCompletion done);
    /// The answer to loadAsync. The cloud state is used only if nothing readable is stored, or if what is stored has
    /// no stars and the cloud state has some. If no stored copy can be read, each is first moved to its unreadable
    /// path.
    void receiveCloudState(const std::string& bytes);
    void saveToAmazon(const std::string& text);
};

/// The weight of what SaveLoadManager::load() gives.
uint32_t get_local_saved_weight();
inline void onStateLoadFinish(int, const std::string&) {}

}  // namespace game
