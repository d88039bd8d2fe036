// How the game ends when one of its own files is there but cannot be read. The content is as much a part of the game
// as its code, so a damaged file is dealt with like a broken invariant: the game stops and says which file it was.
#pragma once

#include <string_view>

namespace runtime {

/// The first words of the line that `stopOnDamagedAsset` writes.
inline constexpr std::string_view kDamagedAssetReport = "The game's assets are damaged: ";

/// Writes one line to the log, naming the file as the operating system knows it and what is wrong with it, and ends
/// the process with a failure, as a failed assertion does. Safe on any thread.
[[noreturn]] void stopOnDamagedAsset(std::string_view path, std::string_view problem);

}  // namespace runtime
