// Names one file, plain or inside a zip archive, and reads or writes it whole. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace game {

enum FileError : int {
    kFileOk = 0,
    kFileMissing = -1,
    kFileNotChanged = -1,  ///< A write or a removal failed; the old file is as it was.
    kFileEmpty = -2,       ///< The file exists but gave no bytes.
    kFileCannotCreate = -3,
};

/// Where a File's bytes are kept.
class FileImpl {
public:
    virtual ~FileImpl() = default;

    virtual bool isExists(const std::string& path, const std::string& archive) const = 0;
    /// A failure leaves `out` alone.
    virtual FileError read(const std::string& path, const std::string& archive, std::string& out) const = 0;
    virtual FileError write(const std::string& path, const std::string& archive, std::string_view data) const = 0;
    virtual FileError remove(const std::string& path, const std::string& archive) const = 0;
};

/// The file system. A write replaces the file in one step.
class RawFileImpl : public FileImpl {
public:
    bool isExists(const std::string& path, const std::string& archive) const override;
    FileError read(const std::string& path, const std::string& archive, std::string& out) const override;
    FileError write(const std::string& path, const std::string& archive, std::string_view data) const override;
    FileError remove(const std::string& path, const std::string& archive) const override;
};

/// Members of an archive, which cannot be changed.
class ZipFileImpl : public FileImpl {
public:
    bool isExists(const std::string& path, const std::string& archive) const override;
    FileError read(const std::string& path, const std::string& archive, std::string& out) const override;
    FileError write(const std::string& path, const std::string& archive, std::string_view data) const override;
    FileError remove(const std::string& path, const std::string& archive) const override;
};

class File {
public:
    File() = default;
    /// Paths are absolute or relative to the assets. With an archive, `path` names one of its members.
    explicit File(std::string path, std::string archive = {}) : _path(std::move(path)), _archive(std::move(archive)) {}

    bool empty() const { return _path.empty() && _archive.empty(); }
    void clear() { *this = File(); }
    std::string getPath() const { return _path; }
    std::string getArchive() const { return _archive; }
    void setPaht(std::string path) { _path = std::move(path); }
    void setArchive(std::string archive) { _archive = std::move(archive); }

    bool isExists() const { return backend().isExists(_path, _archive); }
    FileError read(std::string& out) const { return backend().read(_path, _archive, out); }
    FileError write(std::string_view data) const { return backend().write(_path, _archive, data); }
    FileError remove() const { return backend().remove(_path, _archive); }

    /// The path, behind a colon unless there is an archive.
    std::string str() const;
    /// The checksum of str().
    uint32_t getHash() const;

private:
    const FileImpl& backend() const;

    std::string _path;
    std::string _archive;
};

}  // namespace game
