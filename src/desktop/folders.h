// Where the game keeps the player's files on a desktop.
#pragma once

#include <string>

namespace game {

/// Each is absolute and ends in a slash.
struct Folders {
    std::string data;    ///< The save game and its copies, the user id, undelivered purchases.
    std::string config;  ///< "remote.json".
    std::string state;   ///< The event log.

    /// The game's own folders in the user's XDG base directories.
    static Folders ofUser();
    /// One folder for everything.
    static Folders under(const std::string& folder);
};

}  // namespace game
