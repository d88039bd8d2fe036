// Whole files. A path is absolute or relative to the asset root. Everything here is safe on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Both folders end in a slash, and go back to their defaults with resetAll(). The asset root is "data/" beside the
/// running program unless it is set; the writable folder is empty until the host sets it.
std::string assetRoot();
void setAssetRoot(std::string folder);
std::string writableDirectory();
void setWritableDirectory(std::string folder);

/// The folder of the running program, ending in a slash.
std::string programDirectory();

/// The path as the operating system knows it.
std::string resolvePath(std::string_view path);

/// True for a regular file only.
bool fileExists(std::string_view path);
/// Nothing if the file is missing or cannot be read to its end.
std::optional<std::string> readFile(std::string_view path);
bool removeFile(std::string_view path);
/// Makes a folder and those above it. True if it is there afterwards.
bool makeDirectories(std::string_view path);

enum class WriteResult { Written, CannotCreate, Failed };

/// The bytes are written beside the target, synced and renamed over it, so a failure or a crash leaves the old file or
/// the new one.
WriteResult writeFile(std::string_view path, std::string_view bytes);

/// Renames a file to `to`, in the same folder, in a way that lasts through a power cut. A file at `to` is replaced.
bool moveFile(std::string_view path, std::string_view to);
/// Takes a file from its path in a way that lasts through a power cut: it is renamed to `aside`, in the same folder, or
/// removed if that fails. False if it is still there.
bool retireFile(std::string_view path, std::string_view aside);

enum class WriteStep { Create, Write, Sync, Close, Rename, Remove };

/// Lets a test fail steps of writeFile and retireFile as a bad disk would, until the next resetAll().
void setWriteFault(std::function<bool(WriteStep step, const std::string& path)> fails);

}  // namespace runtime
