// Writes the asset libraries: a data file and the textures of each.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "pack/library/sources.h"

namespace pack {

/// The folder beneath the asset root that holds the libraries, the sounds and the font.
constexpr const char* kAssetFolder = "assets/assets/";

/// By library, the bytes that its own textures take once they are loaded.
using TextureBytes = std::map<std::string, size_t>;

TextureBytes packLibraries(Job& job, const LibrarySources& sources);

}  // namespace pack
