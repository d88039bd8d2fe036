// Turns the sources of the content into the asset root that the game reads. docs/content.md describes the formats.
#pragma once

#include <string>
#include <vector>

#include "pack/library/libraries.h"

namespace pack {

struct Options {
    std::string content;
    std::string output;
    std::string cache;
    std::string font;  ///< A TrueType file.
    unsigned threads = 1;
};

struct Outcome {
    std::vector<std::string> mistakes;  ///< Each "file:line: reason". With any, the output is not to be used.
    TextureBytes textureBytes;
};

Outcome packContent(const Options& options);

}  // namespace pack
