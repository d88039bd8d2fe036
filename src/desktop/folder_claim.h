// The player's folders, checked and held by one game for as long as it runs. Two games on one data folder would each
// save their own state as they quit, the last over the other's; and in a folder that cannot be written a whole session
// would be played and nothing saved.
#pragma once

#include <string>

#include "desktop/folders.h"

namespace game {

class FolderClaim {
public:
    /// Makes the folders that the game writes to, takes the data folder's lock, and then checks that a file can be
    /// written in each. Nothing is written unless the lock has been taken.
    explicit FolderClaim(const Folders& folders);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    /// The system also drops the lock when the process dies in any way, so a killed game never blocks the next one.
    ~FolderClaim();

    /// Empty if the game may use its folders; otherwise one line that names the folder and what stands in the way.
    const std::string& refusal() const { return _refusal; }

private:
    std::string claimDataFolder(const std::string& folder);
    /// Empty once the lock file is open, otherwise the reason.
    std::string openLock(const std::string& folder);

    int _lock = -1;
    std::string _refusal;
};

}  // namespace game
