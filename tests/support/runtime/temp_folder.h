// A fresh folder that goes away, with all it holds, when the test is over.
#pragma once

#include <string>
#include <string_view>

namespace support {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The absolute path of something in the folder; without a name, of the folder itself, ending in a slash.
    std::string path(std::string_view name = {}) const { return _path + std::string(name); }
    /// Writes a file, making the folders above it, and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string _path;
};

}  // namespace support
