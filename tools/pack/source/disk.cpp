/*
 * Reads sources, and writes results so that a folder ends up with just the files of the current
 * run. Writing or keeping a name claims it, and removeStaleFiles then deletes the listed files
 * that nobody claimed, so it must come after the last claim. The cache is built on the same folder
 * type and claims a record whether it finds or makes it.
 */
#include "pack/source/disk.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "pack/source/problems.h"
#include "runtime/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// The leading dot hides the mark from listFiles, so it is neither deleted as stale nor counted as
// a foreign file.
constexpr const char* kOwnershipMark = ".packed";
/// Raise it when the same ingredients would give another result.
constexpr const char* kCacheVersion = "1";

std::optional<std::string> readIfPresent(const std::string& path) {
    return runtime::readFile(fs::absolute(path).string());
}

/// An interrupted run leaves no half of a file. Nothing is synced, since all of it can be made again.
void replaceFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<unsigned> drafts = 0;
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays on one file system and swaps the file
    // in at once. The counter gives threads that write the same path separate drafts.
    const std::string draft = path.string() + ".draft" + std::to_string(drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so the test below also catches a failure of the last bytes.
    file.close();
    if (!file) {
        throw Mistake(Location(path.string()), "cannot be written");
    }
    fs::rename(draft, path);
}

}  // namespace

std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) {
        return names;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
            names.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    // Directories are walked in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

bool isFile(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string readSource(const std::string& path) {
    std::optional<std::string> bytes = readIfPresent(path);
    if (!bytes) {
        throw Mistake(Location(path), "cannot be read");
    }
    return std::move(*bytes);
}

OutputFolder::OutputFolder(std::string path) : _path(std::move(path)) {
    const fs::path mark = fs::path(_path) / kOwnershipMark;
    if (fs::exists(mark)) {
        return;
    }
    // A missing folder lists no files and passes; replaceFile then creates it along with the mark.
    if (!listFiles(_path).empty()) {
        throw Mistake(Location(_path), "holds files that the packer did not write; name an empty folder");
    }
    replaceFile(mark, "");
}

void OutputFolder::write(const std::string& name, std::string_view bytes) {
    const std::string path = keep(name);
    if (readIfPresent(path) != bytes) {
        replaceFile(path, bytes);
    }
}

std::string OutputFolder::keep(const std::string& name) {
    std::lock_guard lock(_mutex);
    _kept.insert(name);
    return _path + "/" + name;
}

void OutputFolder::removeStaleFiles() {
    for (const std::string& name : listFiles(_path)) {
        // Names are compared as text with the relative paths from listFiles, so a claim must be
        // spelt the same way: "icons/a.png" matches, "./icons/a.png" would not.
        if (!_kept.contains(name)) {
            fs::remove(fs::path(_path) / name);
        }
    }
}

std::string Cache::get(std::string_view ingredients, const std::function<std::string()>& make) {
    const std::string path = _folder.keep(kCacheVersion + digest(ingredients));
    // An empty record counts as missing and is made again. If making it throws, nothing is stored,
    // and the next request tries afresh.
    if (std::optional<std::string> known = readIfPresent(path); known && !known->empty()) {
        return std::move(*known);
    }
    std::string made = make();
    replaceFile(path, made);
    return made;
}

std::string Cache::digest(std::string_view bytes) {
    return "-" + std::to_string(std::hash<std::string_view>()(bytes));
}

}  // namespace pack
