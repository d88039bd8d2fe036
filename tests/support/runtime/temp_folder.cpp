/*
 * Makes a folder with a unique name, so that tests running side by side do not share files.
 */
#include "support/runtime/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "voskarin-XXXXXX") {
    // Replaces the X's in place, and needs them at the very end, so the slash is added afterwards.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    _path += '/';
}

TempFolder::~TempFolder() {
    // Taking the error this way keeps the destructor from throwing.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace support
