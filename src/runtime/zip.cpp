/*
 * Finds and unpacks archive members through minizip. Both public functions go through openAt(),
 * which opens a handle of its own and selects the member; the handle closes itself on every return
 * path.
 */
#include "runtime/zip.h"

#include <minizip/unzip.h>

#include <memory>

#include "runtime/files.h"

namespace runtime {
namespace {

constexpr int kCaseSensitive = 1;
constexpr unsigned kChunkBytes = 16 * 1024;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

/// The archive with `member` as its current file, or null.
Archive openAt(std::string_view path, const std::string& member) {
    Archive archive(unzOpen64(resolvePath(path).c_str()), &unzClose);
    // Closes the archive too, so null stands for both an unopened archive and a missing member.
    if (archive && unzLocateFile(archive.get(), member.c_str(), kCaseSensitive) != UNZ_OK) archive.reset();
    return archive;
}

}  // namespace

bool zipMemberExists(std::string_view archive, const std::string& member) {
    return openAt(archive, member) != nullptr;
}

std::optional<std::string> readZipMember(std::string_view archive, const std::string& member) {
    const Archive opened = openAt(archive, member);
    if (!opened || unzOpenCurrentFile(opened.get()) != UNZ_OK) return std::nullopt;

    std::string bytes;
    char chunk[kChunkBytes];
    int got = 0;
    while ((got = unzReadCurrentFile(opened.get(), chunk, kChunkBytes)) > 0) bytes.append(chunk, got);
    // Closing reports a checksum mismatch only after the whole member was read, so a failed read
    // needs its own test. An empty member gives an empty string.
    const bool checksumHolds = unzCloseCurrentFile(opened.get()) == UNZ_OK;
    if (got < 0 || !checksumHolds) return std::nullopt;
    return bytes;
}

}  // namespace runtime
