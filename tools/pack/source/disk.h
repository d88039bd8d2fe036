// The packer's three folders: the sources it reads, the results it keeps between runs, and the asset root it writes.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// The files in and beneath a folder whose names end in `suffix`, as sorted paths from it. Hidden files are left out.
std::vector<std::string> listFiles(const std::string& folder, std::string_view suffix = "");
bool isFile(const std::string& path);
/// Throws a Mistake if the file cannot be read.
std::string readSource(const std::string& path);

/// A folder that ends up holding the files of one run and nothing else. Safe on any thread.
class OutputFolder {
public:
    /// Throws if the folder holds files but was not made by the packer, since stale files get deleted.
    explicit OutputFolder(std::string path);

    /// Leaves a file alone that holds these bytes already.
    void write(const std::string& name, std::string_view bytes);
    /// Claims a file without writing it, and gives its path.
    std::string keep(const std::string& name);
    void removeStaleFiles();

private:
    std::string _path;
    std::mutex _mutex;
    std::set<std::string> _kept;
};

/// Slow results, kept under a hash of all that they are made from. Safe on any thread.
class Cache {
public:
    explicit Cache(std::string path) : _folder(std::move(path)) {}

    std::string get(std::string_view ingredients, const std::function<std::string()>& make);
    /// Forgets what this run did not ask for.
    void prune() { _folder.removeStaleFiles(); }

    static std::string digest(std::string_view bytes);

private:
    OutputFolder _folder;
};

}  // namespace pack
