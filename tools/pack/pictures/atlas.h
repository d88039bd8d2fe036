// Arranges pictures on the texture files of a library.
#pragma once

#include <string>
#include <vector>

#include "pack/pictures/picture.h"

namespace pack {

/// One texture file.
struct Page {
    struct Spot {
        const Picture* picture = nullptr;
        int x = 0;  ///< The picture's top-left pixel.
        int y = 0;
    };

    /// The bytes of the file.
    std::string encode(Cache& cache) const;

    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Spot> spots;
};

/// As few pages as hold the pictures, each no larger than it must be.
std::vector<Page> arrangePages(const std::vector<const Picture*>& pictures);

}  // namespace pack
