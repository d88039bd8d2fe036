/*
 * Reads, writes and removes whole files through one of two stateless backends. File picks the
 * backend on each call by whether it has an archive name, so changing the archive redirects later
 * calls. Reads share one helper that turns absent or empty contents into an error, and archive
 * members refuse every change.
 */
#include "resources/file.h"

#include <optional>

#include "kavrel/crc.h"
#include "kavrel/log.h"
#include "runtime/files.h"
#include "runtime/zip.h"

namespace game {
namespace {

// A failed read and a file of zero length both end as kFileEmpty; `out` is assigned only on
// success.
FileError takeBytes(std::optional<std::string> bytes, std::string& out) {
    if (!bytes || bytes->empty()) return kFileEmpty;
    out = std::move(*bytes);
    return kFileOk;
}

}  // namespace

bool RawFileImpl::isExists(const std::string& path, const std::string& /*archive*/) const {
    return runtime::fileExists(path);
}

FileError RawFileImpl::read(const std::string& path, const std::string& archive, std::string& out) const {
    // Existence is tested first, so that a missing file is told apart from one that yields
    // nothing.
    return isExists(path, archive) ? takeBytes(runtime::readFile(path), out) : kFileMissing;
}

FileError RawFileImpl::write(const std::string& path, const std::string& /*archive*/, std::string_view data) const {
    const runtime::WriteResult result = runtime::writeFile(path, data);
    if (result == runtime::WriteResult::CannotCreate) return kFileCannotCreate;
    return result == runtime::WriteResult::Written ? kFileOk : kFileNotChanged;
}

FileError RawFileImpl::remove(const std::string& path, const std::string& /*archive*/) const {
    return runtime::removeFile(path) ? kFileOk : kFileNotChanged;
}

bool ZipFileImpl::isExists(const std::string& path, const std::string& archive) const {
    return runtime::zipMemberExists(archive, path);
}

FileError ZipFileImpl::read(const std::string& path, const std::string& archive, std::string& out) const {
    if (!isExists(path, archive)) return kFileMissing;
    const FileError error = takeBytes(runtime::readZipMember(archive, path), out);
    // Only a member that exists but gives no bytes is logged; a missing one returns earlier,
    // silently.
    if (error) KAVREL_ERROR("Error reading archive path(%s:%s)", archive.c_str(), path.c_str());
    return error;
}

FileError ZipFileImpl::write(const std::string& /*path*/, const std::string& /*archive*/,
                             std::string_view /*data*/) const {
    return kFileNotChanged;
}

FileError ZipFileImpl::remove(const std::string& /*path*/, const std::string& /*archive*/) const {
    return kFileNotChanged;
}

std::string File::str() const {
    // Path "a/b.txt" gives ":a/b.txt" alone and "a/b.txt" inside an archive, whose own name does
    // not appear.
    return _archive.empty() ? ':' + _path : _path;
}

uint32_t File::getHash() const {
    return crc32(str());
}

const FileImpl& File::backend() const {
    // Function-local statics are initialized once even when several threads arrive together, and
    // the backends hold no state to share.
    static const RawFileImpl raw;
    static const ZipFileImpl zip;
    if (_archive.empty()) return raw;
    return zip;
}

}  // namespace game
