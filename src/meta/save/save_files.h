// Where the save game lies: one local file, and a copy under each storage directory. Every file is replaced atomically.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/save/data_game.h"

namespace game {

std::string get_save_state_name();

/// Empty while the host has given no writable directory.
std::string localSavePath();
/// Empty for an empty storage directory, which must not be taken for the file system's root.
std::string backupPath(const std::string& directory);
/// Where a file that was outdated and could not be replaced waits, as a last resort. Empty for an empty path.
std::string retiredPath(const std::string& path);
/// Where a copy that could not be read is kept for repair once a fresh game is about to replace it.
std::string unreadablePath(const std::string& path);

/// Adds to the storage directories that the host has reported. Safe on any thread.
void addStorageDirectories(const std::vector<std::string>& directories);
/// The reported directories in order, then the external one.
std::vector<std::string> storageDirectories();

/// Empty when the file is missing or unreadable.
std::string readSaveFile(const std::string& path);
/// A failure is logged. A success also drops the file's retired version.
bool writeSaveFile(const std::string& path, const std::string& bytes);
/// Moves the file to its retired path, or failing that removes it. False, and logged, if it is still there.
bool retireSaveFile(const std::string& path);
/// Moves a file that holds any bytes to its unreadable path, which then holds only the newest such file. Logs where it
/// went, or that it could not be moved.
void setAsideUnreadable(const std::string& path);
/// Writes the copy under a storage directory, making its folder first.
bool save_to_storage_android(const std::string& directory, const std::string& bytes);

/// Makes each directory whose name in `path` ends in a slash. Gives 0, or -1 on failure.
int mkpath(const char* path, uint16_t mode);

/// Whether the file holds a readable state. Safe on any thread.
bool test_path(const std::string& path);
/// Whether the state survives a trip through a file beside the save.
bool save_load_test(const DataGame& state);

}  // namespace game
