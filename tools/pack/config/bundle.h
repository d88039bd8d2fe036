// Writes the configuration bundle of each language.
#pragma once

#include <set>
#include <string>

#include "pack/library/sources.h"

namespace pack {

/// `sounds` are named as records name them: "sound/sfx/move.ogg".
void packBundles(Job& job, const LibrarySources& libraries, const std::set<std::string>& sounds);

}  // namespace pack
