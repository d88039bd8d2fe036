/*
 * Works out the absolute folder paths for the game's files, either from the XDG variables or from
 * one given folder, and creates nothing on the disk.
 */
#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

constexpr char kFolderName[] = "voskarin";

// Joining an empty component adds the closing slash, so a file name can simply be appended: "/a/b"
// becomes "/a/b/", and "/a/b/" stays unchanged.
std::string asFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored) / "";
}

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

// XDG has a relative path in a variable ignored.
std::string inBaseDirectory(const char* variable, const char* fallbackInHome) {
    const char* value = std::getenv(variable);
    // An empty variable also falls back to the home directory, as its first character is the
    // terminator.
    const std::filesystem::path base = value && *value == '/' ? value : homeDirectory() / fallbackInHome;
    return asFolder(base / kFolderName);
}

}  // namespace

Folders Folders::ofUser() {
    return {.data = inBaseDirectory("XDG_DATA_HOME", ".local/share"),
            .config = inBaseDirectory("XDG_CONFIG_HOME", ".config"),
            .state = inBaseDirectory("XDG_STATE_HOME", ".local/state")};
}

Folders Folders::under(const std::string& folder) {
    const std::string all = asFolder(folder);
    return {all, all, all};
}

}  // namespace game
